// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportvoortgang.h"

#include "tab.h"
#include "vormhulp.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace beheer {

ExportTaak::ExportTaak(ExportWerk werk, QString pad, QObject *ouder)
    : QObject(ouder)
    , m_werk(std::move(werk))
    , m_pad(std::move(pad))
{
}

ExportTaak::~ExportTaak()
{
    stop();
    wacht();
}

void ExportTaak::start()
{
    if (m_bezig || m_draad.joinable())
        return;
    m_bezig = true;
    m_draad = std::thread([this] {
        const verslag::ExportUitslag uitslag = m_werk(
            m_pad,
            [this](qint64 gedaan, qint64 totaal) {
                m_gedaan = gedaan;
                m_totaal = totaal;
                if (!m_gemeld.exchange(true))
                    QMetaObject::invokeMethod(this, &ExportTaak::meldVoortgang, Qt::QueuedConnection);
            },
            &m_stop);
        // Dropped with the object when the window has gone meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, uitslag] {
                wacht();
                m_bezig = false;
                emit klaar(uitslag);
            },
            Qt::QueuedConnection);
    });
}

void ExportTaak::stop()
{
    m_stop = true;
}

void ExportTaak::wacht()
{
    if (m_draad.joinable())
        m_draad.join();
}

void ExportTaak::meldVoortgang()
{
    m_gemeld = false;
    if (m_bezig)
        emit voortgang(m_gedaan.load(), m_totaal.load());
}

namespace {
// Steps of the bar: a count of exercises may pass what an int holds.
constexpr int kStappen = 1000;
// The file's name in the dialog, never wider than this.
constexpr qsizetype kLangsteNaam = 40;
} // namespace

ExportDialoog::ExportDialoog(ExportTaak &taak, const QString &titel, QWidget *ouder)
    : QProgressDialog(ouder)
    , m_taak(taak)
{
    setObjectName(QStringLiteral("exportVoortgang"));
    setWindowTitle(titel);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoClose(false);
    setAutoReset(false);
    // Shown at once: an export of a few rows ends before it would be read,
    // one of years takes seconds and is to be seen from the click on.
    setMinimumDuration(0);
    setRange(0, kStappen);
    setValue(0);
    m_naam = leesbaar(QFileInfo(taak.pad()).fileName());
    if (m_naam.size() > kLangsteNaam)
        m_naam = m_naam.left(kLangsteNaam / 2 - 1) + QChar(0x2026) + m_naam.right(kLangsteNaam / 2);
    // The file's name is the grown-up's or a child's: text, never markup.
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    setLabel(label);
    setCancelButtonText(QStringLiteral("Stoppen"));
    toon(0, 0);
    neemSchaalOver(this, ouder);
    schaalKnopIconen(this);
    connect(&taak, &ExportTaak::voortgang, this, &ExportDialoog::toon);
    connect(this, &QProgressDialog::canceled, this, [this] {
        m_taak.stop();
        setLabelText(QStringLiteral("Bezig met stoppen\u2026"));
        if (auto *knop = findChild<QPushButton *>())
            knop->setEnabled(false);
    });
}

void ExportDialoog::toon(qint64 gedaan, qint64 totaal)
{
    if (m_taak.gestopt())
        return;
    const QLocale nl(QLocale::Dutch);
    if (totaal <= 0) {
        setLabelText(QStringLiteral("De oefeningen voor %1 worden geteld\u2026").arg(m_naam));
        return;
    }
    setLabelText(QStringLiteral("Oefeningen naar %1 schrijven: %2 van %3").arg(m_naam, nl.toString(gedaan),
                                                                               nl.toString(totaal)));
    setValue(int(std::clamp<qint64>(gedaan * kStappen / totaal, 0, kStappen)));
}

} // namespace beheer
