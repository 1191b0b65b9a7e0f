// SPDX-License-Identifier: GPL-3.0-or-later
#include "missersvak.h"

#include "dialogen.h"
#include "gedeeld.h"
#include "gewist.h"
#include "logboek.h"
#include "schijf.h"
#include "tab.h"

#include <QKeyEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

// Shows one child's missed words in a two-column table and lets a grown-up clear the selected word
// or the whole list. zetWoorden replaces the child, the words and the rows together, because
// gekozenWoord uses a table row as an index into m_woorden. Both buttons and the Delete key lead
// to wis, which asks, writes the clearing, has the records read again and then emits gewist.
// werkKnoppenBij follows both the selection and the list.
MissersVak::MissersVak(Gedeeld &gedeeld, QWidget *ouder)
    : QWidget(ouder)
    , m_gedeeld(gedeeld)
{
    m_tabel = maakTabel(this, "missersTabel", {QStringLiteral("Mijn missers"), QStringLiteral("Laatst getypt")});
    m_tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabel->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tabel->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tabel->horizontalHeaderItem(0)->setToolTip(
        QStringLiteral("De woorden die het kind nu nog moet oefenen: fout getypt of gevallen, en sindsdien niet in "
                       "twee latere reeksen goed. Het spel biedt ze aan als de lijst 'mijn missers'."));
    m_tabel->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Wat het kind typte toen het het woord de laatste keer miste"));
    m_wisWoord = new QPushButton(QStringLiteral("Woord wi&ssen\u2026"), this);
    m_wisWoord->setObjectName(QStringLiteral("wisWoordKnop"));
    m_wisWoord->setToolTip(QStringLiteral("Haalt het gekozen woord van de missers van dit kind; er wordt geen oefening verwijderd"));
    m_wisAlles = new QPushButton(QStringLiteral("&Alles wissen\u2026"), this);
    m_wisAlles->setObjectName(QStringLiteral("wisAllesKnop"));
    m_wisAlles->setToolTip(QStringLiteral("Haalt alle missers van dit kind van de lijst; er wordt geen oefening verwijderd"));
    connect(m_wisWoord, &QPushButton::clicked, this, [this] {
        // To wis an empty word means the whole list, so a click without a selection has to stop
        // here or it would ask to clear everything.
        if (const QString w = gekozenWoord(); !w.isEmpty())
            wis(w);
    });
    connect(m_wisAlles, &QPushButton::clicked, this, [this] { wis(QString()); });
    connect(m_tabel, &QTableWidget::itemSelectionChanged, this, &MissersVak::werkKnoppenBij);
    // Delete in the list does what the button does.
    m_tabel->installEventFilter(this);

    auto *knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->addWidget(m_wisWoord);
    knoppen->addWidget(m_wisAlles);
    knoppen->addStretch(1);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_tabel, 1);
    lay->addLayout(knoppen);
    werkKnoppenBij();
}

void MissersVak::zetWoorden(const QString &speler, QList<GemistWoord> woorden)
{
    m_speler = speler;
    m_woorden = std::move(woorden);
    // The selection belongs to row positions, not to words: without this, a selected third row
    // would stay selected and stand for whatever word lands there next.
    m_tabel->clearSelection();
    m_tabel->setRowCount(int(m_woorden.size()));
    for (int i = 0; i < m_woorden.size(); ++i) {
        m_tabel->setItem(i, 0, cel(m_woorden[i].woord));
        // A word that fell through holds no answer.
        auto *getypt = cel(m_woorden[i].laatstGetypt.isEmpty() ? QStringLiteral("(gevallen)") : m_woorden[i].laatstGetypt);
        if (m_woorden[i].laatstGetypt.isEmpty())
            getypt->setToolTip(QStringLiteral("Het woord viel naar beneden voordat er een antwoord was"));
        m_tabel->setItem(i, 1, getypt);
    }
    // Called outright, because no selection signal comes when nothing was selected, while the list
    // may just have become empty or filled.
    werkKnoppenBij();
}

bool MissersVak::eventFilter(QObject *object, QEvent *e)
{
    // click() does nothing on a disabled button, so Delete without a chosen word has no effect.
    // The key is still reported as handled and does not reach the table.
    if (object == m_tabel && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Delete)) {
        m_wisWoord->click();
        return true;
    }
    return QWidget::eventFilter(object, e);
}

QString MissersVak::gekozenWoord() const
{
    const QList<QTableWidgetItem *> gekozen = m_tabel->selectedItems();
    if (gekozen.isEmpty())
        return {};
    // Only the row of the first selected item counts, so either column leads to the same word. A
    // row outside m_woorden gives an empty string, the same answer as no selection.
    const int rij = gekozen.front()->row();
    return rij >= 0 && rij < m_woorden.size() ? m_woorden[rij].woord : QString();
}

void MissersVak::werkKnoppenBij()
{
    m_wisWoord->setEnabled(!gekozenWoord().isEmpty());
    m_wisAlles->setEnabled(!m_woorden.isEmpty());
}

bool MissersVak::wis(const QString &woord)
{
    // Without a child or without words there is nothing to clear, so this returns before any
    // question is shown.
    if (m_speler.isEmpty() || m_woorden.isEmpty())
        return false;
    const bool alles = woord.isEmpty();
    const QString titel = alles ? QStringLiteral("Alle missers wissen") : QStringLiteral("Gemist woord wissen");
    QString tekst;
    // Word and name go into one arg() call, which fills both places in a single pass: a word that
    // itself contains "%2" is left as it is. In the plural text the number goes in first for the
    // same reason, since digits cannot form a placeholder.
    if (!alles)
        tekst = QStringLiteral("'%1' van de lijst 'mijn missers' van '%2' halen?").arg(woord, m_speler);
    else if (m_woorden.size() == 1)
        tekst = QStringLiteral("Het enige woord ('%1') van de lijst 'mijn missers' van '%2' halen?")
                    .arg(m_woorden.front().woord, m_speler);
    else
        tekst = QStringLiteral("Alle %1 woorden van de lijst 'mijn missers' van '%2' halen?").arg(m_woorden.size()).arg(m_speler);
    // arg() applies to this added literal alone, not to tekst, so a percent sign in the word or
    // name already placed there is not touched.
    tekst += QStringLiteral("\n\nEr wordt geen oefening verwijderd: de voortgang, de spelling en de export blijven tonen "
                            "wat '%1' typte. Mist '%1' %2 later weer, dan komt het terug op de lijst.")
                 .arg(m_speler, alles ? QStringLiteral("een woord") : QStringLiteral("het woord"));
    if (m_gedeeld.opslag.klasGebruikt())
        tekst += QStringLiteral("\n\nDat geldt op elke computer van de klas.");
    if (!m_gedeeld.dialogen.jaNee(window(), titel, tekst))
        return false;
    QString reden;
    // `woord` is handed on unchanged, so an empty one clears all here too. Nothing in this widget
    // has changed yet, and a failure leaves the table as it was.
    if (!verslag::wisMissers(m_gedeeld.opslag, m_speler, woord, m_gedeeld.nu(), &reden)) {
        // The records' reason is English: said in Dutch, kept in the log.
        qCWarning(lcVerslag) << "Missed words not cleared:" << reden;
        const QString map = verslag::gewistSchrijfMap(m_gedeeld.opslag);
        const QString waarom = schijf::waaromNietGeschreven(
            map, 256, QStringLiteral("er kon niets geschreven worden in %1").arg(QDir::toNativeSeparators(map)));
        m_gedeeld.dialogen.meld(window(), titel,
                                QStringLiteral("%1 is niet gewist: %2. Probeer het later opnieuw.")
                                    .arg(alles ? QStringLiteral("De lijst") : QStringLiteral("'%1'").arg(woord), waarom),
                                true);
        return false;
    }
    // Copied before the refresh, which can come back through zetWoorden and overwrite m_speler;
    // the message must name the child whose words were cleared.
    const QString speler = m_speler;
    // Every view reads the records again, this one too.
    m_gedeeld.verslag.vernieuw();
    emit gewist(alles ? QStringLiteral("De missers van '%1' zijn gewist").arg(speler)
                      : QStringLiteral("'%1' is van de missers van '%2' gehaald").arg(woord, speler));
    return true;
}

} // namespace beheer
