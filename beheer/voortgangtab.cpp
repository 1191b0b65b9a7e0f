// SPDX-License-Identifier: GPL-3.0-or-later
#include "voortgangtab.h"

#include "gedeeld.h"
#include "grafiek.h"
#include "lezer.h"
#include "missersvak.h"
#include "nietgelezen.h"
#include "overzichtvenster.h"
#include "spellingvak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

// Shows one child's records in a tab whose controls and contents are made only when needed.
// getoond starts a read when m_geladen is false: laadKinderen fills the combo box and hands the
// child to toonKind, which fills the chart, the summary and the table of lists, then calls
// toonSpelling for the parts that follow the period. Choosing another child runs toonKind again;
// choosing another period runs only toonSpelling, for the child kept in m_getoond. The controls
// come from bouw, which does its work once; before that, kind, periode and spelling answer with
// defaults.
VoortgangTab::VoortgangTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "voortgangTab", ouder)
{
    // Only marks the list as stale. The reading waits for the next getoond, so several changes in
    // a row cost one read.
    connect(&gedeeld.verslag, &VerslagBron::veranderd, this, [this] { m_geladen = false; });
}

// Makes the controls on the first call and returns at once on later ones, with m_kind as the sign
// that they exist, so a method that needs them can simply call this first.
void VoortgangTab::bouw()
{
    if (m_kind)
        return;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindKeuze"));
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Shown cut, kept whole: the item's data is the name as the records give it.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 means that nothing is chosen, so there is no child to show.
        if (i >= 0)
            toonKind(m_kind->itemData(i).toString());
    });
    auto *kindLabel = maakTekst(this, "kindLabel", QStringLiteral("Kind:"));
    kindLabel->setWordWrap(false);
    kindLabel->setBuddy(m_kind);
    m_periode = new QComboBox(this);
    m_periode->setObjectName(QStringLiteral("periodeKeuze"));
    m_periode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each item carries its Periode as an int, which periode() casts back. The items stand in the
    // order of perioden(), so an index found there is also an index in the box.
    for (const Periode p : perioden())
        m_periode->addItem(periodeNaam(p), int(p));
    // Chosen before the connect below, so that the starting period does not run toonSpelling on a
    // half-built tab.
    m_periode->setCurrentIndex(int(perioden().indexOf(Periode::VierWeken)));
    m_periode->setToolTip(QStringLiteral("De periode van de spelling en de tijd geoefend: deze week (vanaf maandag), "
                                         "deze week en de drie weken ervoor, of alles"));
    connect(m_periode, &QComboBox::currentIndexChanged, this, [this] { toonSpelling(m_getoond); });
    auto *periodeLabel = maakTekst(this, "periodeLabel", QStringLiteral("Periode:"));
    periodeLabel->setWordWrap(false);
    periodeLabel->setBuddy(m_periode);
    m_samenvatting = maakTekst(this, "kindSamenvatting");
    m_nietGelezen = new NietGelezenRegel(m_gedeeld, this);
    m_overzicht = new QPushButton(QStringLiteral("&Overzicht afdrukken / opslaan als PDF\u2026"), this);
    m_overzicht->setObjectName(QStringLiteral("overzichtKnop"));
    m_overzicht->setEnabled(false);
    connect(m_overzicht, &QPushButton::clicked, this, [this] { openOverzicht(); });

    m_spelling = new SpellingVak(this);
    m_spelling->setObjectName(QStringLiteral("spellingVak"));
    m_missers = new MissersVak(m_gedeeld, this);
    m_missers->setObjectName(QStringLiteral("missersVak"));
    connect(m_missers, &MissersVak::gewist, this, [this](const QString &gedaan) {
        // The records were told to be read again: this tab is in view.
        getoond();
        emit gemeld(gedaan);
    });
    m_grafiek = new GrafiekVeld(this);
    m_grafiek->setObjectName(QStringLiteral("grafiek"));
    m_tijd = maakTabel(this, "tijdTabel", {QStringLiteral("Week van"), QStringLiteral("Tijd"), QStringLiteral("Reeksen")});
    // maakTabel stretches the first column; here the short week column fits its text and the time
    // takes the spare width.
    m_tijd->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tijd->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int i = 0; i < 3; ++i)
        m_tijd->horizontalHeaderItem(i)->setToolTip(tijdUitleg());
    m_gespeeld = maakTabel(this, "gespeeldTabel",
                           {QStringLiteral("Lijst"), QStringLiteral("Reeksen"), QStringLiteral("Oefeningen")});

    auto *boven = new QHBoxLayout;
    boven->addWidget(kindLabel);
    boven->addWidget(m_kind);
    boven->addSpacing(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 2);
    boven->addWidget(periodeLabel);
    boven->addWidget(m_periode);
    boven->addWidget(m_samenvatting, 1);
    boven->addWidget(m_overzicht);
    // What goes wrong first, where the eye starts; the missed words beside it.
    auto *spelling = new QHBoxLayout;
    spelling->addWidget(m_spelling, 3);
    spelling->addWidget(m_missers, 1);
    auto *naast = new QVBoxLayout;
    naast->addWidget(m_tijd, 1);
    naast->addWidget(m_gespeeld, 1);
    auto *onder = new QHBoxLayout;
    onder->addWidget(m_grafiek, 3);
    onder->addLayout(naast, 2);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(boven);
    lay->addWidget(m_nietGelezen);
    lay->addLayout(spelling, 1);
    lay->addLayout(onder, 1);
    // Comes last because the tables must exist before their heads can be given a font.
    zetKopLetters();
}

void VoortgangTab::getoond()
{
    if (!m_geladen)
        laadKinderen();
}

// Reads the children again and keeps the same one chosen where possible: the old choice if it is
// still in the records, else the first, else none (-1), in which case each part is emptied.
void VoortgangTab::laadKinderen()
{
    bouw();
    // Set before the reading, so a change reported during it clears the flag again and the next
    // getoond reads afresh.
    m_geladen = true;
    // Taken before clear(), which drops the choice.
    const QString was = kind();
    // Clearing, adding the first item and choosing an index would each signal a new child and read
    // its records. With the box silent until this method ends, the one toonKind call below does it
    // once.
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
        const QString niets = m_gedeeld.opslag.klasGebruikt() ? QStringLiteral("Er is nog niets gespeeld in deze klas.")
                                                               : QStringLiteral("Er is nog niets gespeeld op deze computer.");
        // With no name here, a later change of period makes toonSpelling return at once instead of
        // reading records for a child who is gone.
        m_getoond.clear();
        m_samenvatting->setText(niets);
        m_spelling->zetLeeg();
        m_missers->zetWoorden(QString(), {});
        m_grafiek->zetData({});
        m_tijd->setRowCount(0);
        m_gespeeld->setRowCount(0);
    }
}

// Gives the item's data, not its text, because toonNaam may have changed the text on show. An
// empty box gives an empty string.
QString VoortgangTab::kind() const
{
    return m_kind ? m_kind->currentData().toString() : QString();
}

// Calls getoond first, so it also works before the tab was ever in view or after the records
// changed. open() returns without waiting for the dialog, which deletes itself on closing: the
// returned pointer is good only until then.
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

// A period other than the current one reaches toonSpelling through the box's signal; the same
// period again changes no index and reads nothing.
void VoortgangTab::kiesPeriode(Periode periode)
{
    bouw();
    m_periode->setCurrentIndex(int(perioden().indexOf(periode)));
}

Periode VoortgangTab::periode() const
{
    return m_periode ? Periode(m_periode->currentData().toInt()) : Periode::VierWeken;
}

// Returns a reference, so the empty answer given before bouw is a static that outlives the call.
const KindSpelling &VoortgangTab::spelling() const
{
    static const KindSpelling geen;
    return m_spelling ? m_spelling->spelling() : geen;
}

// Works in two passes when the child is not the one chosen in the box: setting the index signals,
// the handler calls this method again with the names now equal, and that second call does the
// filling.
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
        // Takes the last series in the list as the latest, so it relies on the reader giving them
        // in order of time.
        const QString dag = QLocale(QLocale::Dutch).toString(reeksen.last().begin.date(), QStringLiteral("d MMMM yyyy"));
        m_samenvatting->setText(reeksen.size() == 1
                                    ? QStringLiteral("1 reeks op %1").arg(dag)
                                    : QStringLiteral("%1 reeksen, de laatste op %2").arg(reeksen.size()).arg(dag));
    }
    const QList<LijstTelling> lijsten = lezer.lijsten(speler);
    m_gespeeld->setRowCount(int(lijsten.size()));
    for (int i = 0; i < lijsten.size(); ++i) {
        // List names come from outside, so invisible characters are made visible first. The table
        // owns the cells it is given and deletes the ones they replace.
        m_gespeeld->setItem(i, 0, cel(leesbaar(lijsten[i].lijst)));
        m_gespeeld->setItem(i, 1, cel(QString::number(lijsten[i].reeksen), true));
        m_gespeeld->setItem(i, 2, cel(QString::number(lijsten[i].oefeningen), true));
    }
    m_nietGelezen->toon(lezer.nietGelezen());
    m_getoond = speler;
    toonSpelling(speler);
}

// Fills the missed words, the weeks and the spelling from one reading, for the period now chosen
// and counted back from today by the shared clock.
void VoortgangTab::toonSpelling(const QString &speler)
{
    if (speler.isEmpty())
        return;
    const QDate vandaag = m_gedeeld.nu().date();
    KindSpelling k = leesKindSpelling(m_gedeeld.verslag.lezer(), speler, periode(), vandaag);
    m_missers->zetWoorden(speler, k.cijfers.teOefenen);
    const QLocale nl(QLocale::Dutch);
    m_tijd->setRowCount(int(k.weken.size()));
    for (int i = 0; i < k.weken.size(); ++i) {
        const WeekTijd &w = k.weken[i];
        // Short: the year only for a week of a year before the four weeks.
        const bool lang = w.maandag.year() != vandaag.year() && w.maandag.daysTo(vandaag) > 35;
        // On 10 January, a Monday 25 days back lies in the old year but within 35 days, so it
        // shows without its year; one 39 days back shows with it. The tooltip always has the full
        // date.
        auto *week = cel(nl.toString(w.maandag, lang ? QStringLiteral("d MMM yyyy") : QStringLiteral("d MMM")));
        week->setToolTip(QStringLiteral("De week van maandag %1").arg(nl.toString(w.maandag, QStringLiteral("d MMMM yyyy"))));
        m_tijd->setItem(i, 0, week);
        auto *tijd = cel(minutenKort(w.ms), true);
        tijd->setToolTip(tijdUitleg());
        m_tijd->setItem(i, 1, tijd);
        m_tijd->setItem(i, 2, cel(QString::number(w.reeksen), true));
    }
    // Handed over last: the move empties k, and the words and weeks above are read from it.
    m_spelling->zetSpelling(std::move(k));
}

} // namespace beheer
