// SPDX-License-Identifier: GPL-3.0-or-later
#include "groeptab.h"

#include "gedeeld.h"
#include "groep.h"
#include "leesdraad.h"
#include "lezer.h"
#include "nietgelezen.h"
#include "spellingvak.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beheer {

// Shows the class's spelling over a chosen period and a sortable table of children. The first
// getoond() builds the widgets, fills the table at once and hands the slower spelling read to the
// records' thread, whose answer comes back through toonSpelling(). m_geladen steers it all: it is
// false until the tab is shown and again after the records change, and while it is false no
// spelling is read. The view works on the sorting model, so a row number taken from the view must
// be looked up there and not in m_groep.
GroepTab::GroepTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "groepTab", ouder)
{
    connect(&gedeeld.verslag, &VerslagBron::veranderd, this, [this] {
        // A read that ran was stopped with the records: read again when shown.
        m_geladen = false;
        // toonSpelling() is the other place that clears this, and a stopped read does not get that
        // far.
        m_leest = false;
    });
}

void GroepTab::bouw()
{
    // m_tabel doubles as the mark that the widgets exist: getoond() and kiesPeriode() both call
    // this, in either order.
    if (m_tabel)
        return;
    m_periode = new QComboBox(this);
    m_periode->setObjectName(QStringLiteral("klasPeriodeKeuze"));
    m_periode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Periode p : perioden())
        m_periode->addItem(periodeNaam(p), int(p));
    // The items were added in the order of perioden(), so an index in that list is also the index
    // in the box. Set before the signal is connected, so that building starts no read.
    m_periode->setCurrentIndex(int(perioden().indexOf(Periode::VierWeken)));
    m_periode->setToolTip(QStringLiteral("De periode van de spelling: deze week (vanaf maandag), deze week en de drie "
                                         "weken ervoor, of alles"));
    connect(m_periode, &QComboBox::currentIndexChanged, this, [this] { leesSpelling(); });
    auto *periodeLabel = maakTekst(this, "klasPeriodeLabel", QStringLiteral("Spelling van de klas:"));
    periodeLabel->setWordWrap(false);
    periodeLabel->setBuddy(m_periode);
    m_klasKop = maakTekst(this, "klasKop");
    m_klasKop->setFont(kopLetter(font()));
    m_categorieen = maakCategorieTabel(this, "klasCategorieTabel");

    m_week = maakTekst(this, "weekLabel");
    m_groep = new GroepsModel(this);
    m_sortering = new GroepsSortering(this);
    m_sortering->setSourceModel(m_groep);
    m_tabel = new QTableView(this);
    m_tabel->setObjectName(QStringLiteral("groepTabel"));
    m_tabel->setModel(m_sortering);
    m_tabel->setSortingEnabled(true);
    m_tabel->sortByColumn(GroepsModel::Kind, Qt::AscendingOrder);
    m_tabel->verticalHeader()->hide();
    m_tabel->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The names as wide as they are, up to a bound: a long one (32 characters of
    // another computer's file) is shown cut, and the figures stay in view.
    m_tabel->horizontalHeader()->setSectionResizeMode(GroepsModel::Kind, QHeaderView::Interactive);
    m_tabel->setTextElideMode(Qt::ElideRight);
    m_tabel->horizontalHeader()->setStretchLastSection(true);
    // The index comes from the sorted view, so its row is looked up in m_sortering; the column is
    // replaced by Kind, so a double-click on any cell of the row gives the child.
    connect(m_tabel, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        emit kindGekozen(m_sortering->index(i.row(), GroepsModel::Kind).data(GroepsModel::SpelerRol).toString());
    });
    m_nietGelezen = new NietGelezenRegel(m_gedeeld, this);

    auto *keuze = new QHBoxLayout;
    keuze->addWidget(periodeLabel);
    keuze->addWidget(m_periode);
    keuze->addStretch(1);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(keuze);
    lay->addWidget(m_klasKop);
    lay->addWidget(m_categorieen, 2);
    lay->addWidget(m_week);
    lay->addWidget(m_nietGelezen);
    lay->addWidget(m_tabel, 3);
    zetKopLetters();
}

void GroepTab::changeEvent(QEvent *e)
{
    Tab::changeEvent(e);
    if (e->type() != QEvent::FontChange)
        return;
    // A font change can arrive before bouw() has run, when both pointers are still null.
    if (m_klasKop)
        m_klasKop->setFont(kopLetter(font()));
    // The bound on the name column is counted in characters of the font, so a new font needs a new
    // width.
    if (m_tabel)
        begrensNamen();
}

void GroepTab::getoond()
{
    // Showing the tab again costs nothing until the records change.
    if (m_geladen)
        return;
    bouw();
    // Set after bouw() and before leesSpelling(), which returns at once while this is false.
    m_geladen = true;
    const QDate vandaag = m_gedeeld.nu().date();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 1 - 3 = -2 days, a
    // Sunday 1 - 7 = -6, a Monday 0.
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    m_week->setText(QStringLiteral("Week van maandag %1, vergeleken met de week ervoor. Klik op een kop om te "
                                   "sorteren; dubbelklik op een kind om de voortgang van dat kind te zien.")
                        .arg(QLocale(QLocale::Dutch).toString(maandag, QStringLiteral("d MMMM yyyy"))));
    Lezer &lezer = m_gedeeld.verslag.lezer();
    m_groep->zetRijen(lezer.groep(vandaag));
    m_groep->zetTijden(leesGroepTijd(lezer, vandaag));
    // Measured only after the rows are in, since the width follows the contents.
    begrensNamen();
    m_nietGelezen->toon(lezer.nietGelezen());
    leesSpelling();
}

void GroepTab::begrensNamen()
{
    m_tabel->resizeColumnToContents(GroepsModel::Kind);
    // With an average character of 7 pixels the column gets at most 168; a narrower one keeps its
    // own width. The user can still drag it wider.
    const int hoogstens = QFontMetrics(m_tabel->font()).averageCharWidth() * 24;
    if (m_tabel->columnWidth(GroepsModel::Kind) > hoogstens)
        m_tabel->setColumnWidth(GroepsModel::Kind, hoogstens);
}

QString GroepTab::kind() const
{
    if (!m_tabel || !m_tabel->selectionModel() || !m_tabel->currentIndex().isValid())
        return {};
    return m_sortering->index(m_tabel->currentIndex().row(), GroepsModel::Kind).data(GroepsModel::SpelerRol).toString();
}

void GroepTab::kiesPeriode(Periode periode)
{
    // The tab may not have been shown yet: the box must exist to hold the choice. The index change
    // then reads the spelling if the tab is loaded, and otherwise getoond() reads it later.
    // Choosing the period already set reads nothing.
    bouw();
    m_periode->setCurrentIndex(int(perioden().indexOf(periode)));
}

Periode GroepTab::periode() const
{
    // Before the box exists this gives the same period that bouw() selects.
    return m_periode ? Periode(m_periode->currentData().toInt()) : Periode::VierWeken;
}

void GroepTab::leesSpelling()
{
    // Not shown yet: read when it is.
    if (!m_geladen)
        return;
    m_leest = true;
    m_klasKop->setText(QStringLiteral("bezig met lezen\u2026"));
    // The figures of the previous period go at once, so they are not taken for those of the new
    // one.
    m_categorieen->setRowCount(0);
    m_groep->zetTeOefenenBezig();
    // Period and day are taken here and copied into the job, so that the work on the other thread
    // touches no widget of this tab.
    const Periode p = periode();
    const QDate vandaag = m_gedeeld.nu().date();
    // The tab can be destroyed while the read runs; the QPointer is then null and the result is
    // dropped.
    m_gedeeld.verslag.draad().lees<KlasSpelling>(
        [p, vandaag](const Lezer &lezer) { return leesKlasSpelling(lezer, p, vandaag); },
        [tab = QPointer<GroepTab>(this)](KlasSpelling klas) {
            if (tab)
                tab->toonSpelling(std::move(klas));
        });
}

void GroepTab::toonSpelling(KlasSpelling klas)
{
    m_leest = false;
    // The argument has been moved from after this, so the lines below read m_klas.
    m_klas = std::move(klas);
    m_klasKop->setText(klasKop(m_klas));
    vulCategorieTabel(m_categorieen, m_klas.cijfers.categorieen);
    m_groep->zetTeOefenen(m_klas.cijfers.teOefenen);
    // Comes last, so that a listener finds leestNog() false and klasSpelling() filled.
    emit spellingGelezen();
}

} // namespace beheer
