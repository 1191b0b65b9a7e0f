// SPDX-License-Identifier: GPL-3.0-or-later
#include "groeptab.h"

#include "gedeeld.h"
#include "groep.h"
#include "lezer.h"
#include "nietgelezen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

namespace beheer {

GroepTab::GroepTab(Gedeeld &gedeeld, QWidget *ouder)
    : Tab(gedeeld, "groepTab", ouder)
{
    connect(&gedeeld.verslag, &VerslagBron::veranderd, this, [this] { m_geladen = false; });
}

void GroepTab::bouw()
{
    if (m_tabel)
        return;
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
    connect(m_tabel, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        emit kindGekozen(m_sortering->index(i.row(), GroepsModel::Kind).data(GroepsModel::SpelerRol).toString());
    });
    m_nietGelezen = new NietGelezenRegel(m_gedeeld, this);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(m_week);
    lay->addWidget(m_nietGelezen);
    lay->addWidget(m_tabel, 1);
    zetKopLetters();
}

void GroepTab::getoond()
{
    if (m_geladen)
        return;
    bouw();
    m_geladen = true;
    const QDate vandaag = m_gedeeld.nu().date();
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    m_week->setText(QStringLiteral("Week van maandag %1, vergeleken met de week ervoor. Klik op een kop om te "
                                   "sorteren; dubbelklik op een kind om de voortgang van dat kind te zien.")
                        .arg(QLocale(QLocale::Dutch).toString(maandag, QStringLiteral("d MMMM yyyy"))));
    const Lezer &lezer = m_gedeeld.verslag.lezer();
    m_groep->zetRijen(lezer.groep(vandaag));
    begrensNamen();
    m_nietGelezen->toon(lezer.nietGelezen());
}

void GroepTab::changeEvent(QEvent *e)
{
    Tab::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_tabel)
        begrensNamen();
}

void GroepTab::begrensNamen()
{
    m_tabel->resizeColumnToContents(GroepsModel::Kind);
    const int hoogstens = QFontMetrics(m_tabel->font()).averageCharWidth() * 24;
    if (m_tabel->columnWidth(GroepsModel::Kind) > hoogstens)
        m_tabel->setColumnWidth(GroepsModel::Kind, hoogstens);
}

QString GroepTab::kind() const
{
    if (!m_tabel || !m_tabel->selectionModel() || !m_tabel->currentIndex().isValid())
        return {};
    return m_sortering->index(m_tabel->currentIndex().row(), GroepsModel::Kind).data().toString();
}

} // namespace beheer
