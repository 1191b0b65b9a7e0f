// SPDX-License-Identifier: GPL-3.0-or-later
#include "voortgangtab.h"

#include "gedeeld.h"
#include "grafiek.h"
#include "lezer.h"
#include "nietgelezen.h"
#include "overzichtvenster.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

VoortgangTab::VoortgangTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "voortgangTab", ouder)
{
    connect(&gedeeld.verslag, &VerslagBron::veranderd, this, [this] { m_geladen = false; });
}

void VoortgangTab::bouw()
{
    if (m_kind)
        return;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindKeuze"));
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Shown cut, kept whole: the item's data is the name as the records give it.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            toonKind(m_kind->itemData(i).toString());
    });
    auto *kindLabel = maakTekst(this, "kindLabel", QStringLiteral("Kind:"));
    kindLabel->setWordWrap(false);
    kindLabel->setBuddy(m_kind);
    m_samenvatting = maakTekst(this, "kindSamenvatting");
    m_nietGelezen = new NietGelezenRegel(m_gedeeld, this);
    m_overzicht = new QPushButton(QStringLiteral("&Overzicht afdrukken / opslaan als PDF\u2026"), this);
    m_overzicht->setObjectName(QStringLiteral("overzichtKnop"));
    m_overzicht->setEnabled(false);
    connect(m_overzicht, &QPushButton::clicked, this, [this] { openOverzicht(); });
    m_grafiek = new GrafiekVeld(this);
    m_grafiek->setObjectName(QStringLiteral("grafiek"));
    m_gemist = maakTabel(this, "gemistTabel", {QStringLiteral("Meest gemist"), QStringLiteral("Keer")});
    m_gespeeld = maakTabel(this, "gespeeldTabel",
                           {QStringLiteral("Gespeelde lijst"), QStringLiteral("Reeksen"), QStringLiteral("Oefeningen")});

    auto *boven = new QHBoxLayout;
    boven->addWidget(kindLabel);
    boven->addWidget(m_kind);
    boven->addWidget(m_samenvatting, 1);
    boven->addWidget(m_overzicht);
    auto *naast = new QVBoxLayout;
    naast->addWidget(m_gemist, 3);
    naast->addWidget(m_gespeeld, 2);
    auto *midden = new QHBoxLayout;
    midden->addWidget(m_grafiek, 3);
    midden->addLayout(naast, 2);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(boven);
    lay->addWidget(m_nietGelezen);
    lay->addLayout(midden, 1);
    zetKopLetters();
}

void VoortgangTab::getoond()
{
    if (!m_geladen)
        laadKinderen();
}

void VoortgangTab::laadKinderen()
{
    bouw();
    m_geladen = true;
    const QString was = kind();
    const QSignalBlocker stil(m_kind);
    m_kind->clear();
    for (const QString &speler : m_gedeeld.verslag.lezer().spelers())
        m_kind->addItem(toonNaam(speler), speler);
    const int terug = m_kind->findData(was);
    m_kind->setCurrentIndex(terug >= 0 ? terug : (m_kind->count() ? 0 : -1));
    m_overzicht->setEnabled(m_kind->count() > 0);
    if (m_kind->count()) {
        toonKind(kind());
    } else {
        m_nietGelezen->toon(m_gedeeld.verslag.lezer().nietGelezen());
        m_samenvatting->setText(m_gedeeld.opslag.klasGebruikt() ? QStringLiteral("Er is nog niets gespeeld in deze klas.")
                                                                 : QStringLiteral("Er is nog niets gespeeld op deze computer."));
        m_grafiek->zetData({});
        m_gemist->setRowCount(0);
        m_gespeeld->setRowCount(0);
    }
}

QString VoortgangTab::kind() const
{
    return m_kind ? m_kind->currentData().toString() : QString();
}

OverzichtVenster *VoortgangTab::openOverzicht()
{
    getoond();
    if (kind().isEmpty()) {
        meld(QStringLiteral("Overzicht"), QStringLiteral("Er is nog niets gespeeld, dus er is nog geen overzicht te maken."),
             false);
        return nullptr;
    }
    auto *venster = new OverzichtVenster(m_gedeeld, kind(), window());
    venster->setAttribute(Qt::WA_DeleteOnClose);
    connect(venster, &OverzichtVenster::gemeld, this, &Tab::gemeld);
    venster->open();
    return venster;
}

void VoortgangTab::toonKind(const QString &speler)
{
    bouw();
    if (kind() != speler) {
        const int i = m_kind->findData(speler);
        if (i >= 0) {
            m_kind->setCurrentIndex(i); // shows it through currentTextChanged
            return;
        }
    }
    Lezer &lezer = m_gedeeld.verslag.lezer();
    const QList<ReeksCijfers> reeksen = lezer.reeksen(speler);
    m_grafiek->zetData(maakGrafiek(reeksen));
    if (reeksen.isEmpty()) {
        m_samenvatting->setText(QStringLiteral("Nog geen reeksen."));
    } else {
        const QString dag = QLocale(QLocale::Dutch).toString(reeksen.last().begin.date(), QStringLiteral("d MMMM yyyy"));
        m_samenvatting->setText(reeksen.size() == 1
                                    ? QStringLiteral("1 reeks op %1").arg(dag)
                                    : QStringLiteral("%1 reeksen, de laatste op %2").arg(reeksen.size()).arg(dag));
    }
    const QList<WoordTelling> gemist = lezer.meestGemist(speler, 20);
    m_gemist->setRowCount(int(gemist.size()));
    for (int i = 0; i < gemist.size(); ++i) {
        m_gemist->setItem(i, 0, cel(leesbaar(gemist[i].woord)));
        m_gemist->setItem(i, 1, cel(QString::number(gemist[i].aantal), true));
    }
    const QList<LijstTelling> lijsten = lezer.lijsten(speler);
    m_gespeeld->setRowCount(int(lijsten.size()));
    for (int i = 0; i < lijsten.size(); ++i) {
        m_gespeeld->setItem(i, 0, cel(leesbaar(lijsten[i].lijst)));
        m_gespeeld->setItem(i, 1, cel(QString::number(lijsten[i].reeksen), true));
        m_gespeeld->setItem(i, 2, cel(QString::number(lijsten[i].oefeningen), true));
    }
    m_nietGelezen->toon(lezer.nietGelezen());
}

} // namespace beheer
