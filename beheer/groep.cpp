// SPDX-License-Identifier: GPL-3.0-or-later
#include "groep.h"

#include "tab.h"

#include <QLocale>

#include <cmath>

namespace beheer {

namespace {
// Rows without a trend sort below all that have one, in both directions' sense of "lowest".
constexpr double kGeenTrend = -1e9;

// The minus is written as a character of its own, hence the negated number after it. Zero gets no
// sign.
QString metTeken(long waarde)
{
    // A real minus sign: it reads as one beside a plus.
    return waarde > 0 ? QStringLiteral("+%1").arg(waarde)
                      : waarde < 0 ? QStringLiteral("\u2212%1").arg(-waarde) : QStringLiteral("0");
}
} // namespace

// Deals first with the weeks that cannot be compared, then rounds both differences to whole
// numbers. The verdict, the text and the sort value all come from those rounded figures, so they
// cannot contradict each other.
Trend trendVan(const GroepsRij &rij)
{
    const bool nu = rij.dezeWeek.reeksen > 0;
    const bool toen = rij.vorigeWeek.reeksen > 0;
    if (!nu && !toen)
        return {kGeenTrend, QStringLiteral("niet gespeeld")};
    if (!nu)
        return {kGeenTrend, QStringLiteral("deze week nog niet gespeeld")};
    // One above the rows not played this week, yet still far below any real comparison.
    if (!toen)
        return {kGeenTrend + 1, QStringLiteral("vorige week niet gespeeld")};
    // In whole percentage points: 0.80 after 0.75 gives 5. A change of less than half a point
    // becomes 0 and counts as equal.
    const long goed = std::lround((rij.dezeWeek.aandeelGoed - rij.vorigeWeek.aandeelGoed) * 100);
    // A week without a right answer has no speed: the share right alone is compared.
    const bool snelheden = rij.dezeWeek.snelheid && rij.vorigeWeek.snelheid;
    // The 0 used without two speeds is neutral in the verdict and the sort value, which then rest
    // on the share right alone.
    const long snel = snelheden ? std::lround(*rij.dezeWeek.snelheid - *rij.vorigeWeek.snelheid) : 0;
    QString oordeel;
    // Order matters: past this test at least one figure is negative. So 0 and -3 is "minder", +5
    // and 0 "beter", and +5 and -3 "wisselend".
    if (goed >= 0 && snel >= 0)
        oordeel = goed == 0 && snel == 0 ? QStringLiteral("gelijk") : QStringLiteral("beter");
    else if (goed <= 0 && snel <= 0)
        oordeel = QStringLiteral("minder");
    else
        oordeel = QStringLiteral("wisselend");
    const QString tekst = snelheden ? QStringLiteral("%1 (%2 % goed, %3 letters/min)").arg(oordeel, metTeken(goed), metTeken(snel))
                                    : QStringLiteral("%1 (%2 % goed)").arg(oordeel, metTeken(goed));
    // Speed counts in thousandths: +5 points and -3 letters give 4.997, just below +5 and 0. Speed
    // changes under 500 cannot outweigh a whole point.
    return {double(goed) + double(snel) / 1000.0, tekst};
}

void GroepsModel::zetRijen(QList<GroepsRij> rijen)
{
    // The rows may change only between these two calls, which tell views to drop their indexes.
    // The times and categories are kept by name, not by row, and so survive new rows.
    beginResetModel();
    m_rijen = std::move(rijen);
    endResetModel();
}

void GroepsModel::kolomVeranderd(int kolom)
{
    // Without rows there is no last row to name, so nothing is sent. No roles are given, which
    // means that all may have changed, the sort value included.
    if (!m_rijen.isEmpty())
        emit dataChanged(index(0, kolom), index(int(m_rijen.size()) - 1, kolom));
}

void GroepsModel::zetTijden(QHash<QString, KindTijd> tijden)
{
    m_tijden = std::move(tijden);
    kolomVeranderd(Tijd);
}

void GroepsModel::zetTeOefenen(const QList<std::pair<QString, std::optional<spelling::Categorie>>> &teOefenen)
{
    // The new list replaces the old one whole: a child not in it loses its category. If a name
    // occurs twice, the last entry counts.
    m_teOefenen.clear();
    for (const auto &[speler, categorie] : teOefenen)
        m_teOefenen.insert(speler, categorie);
    // Off before the signal, because views read the cells again in answer to it.
    m_teOefenenBezig = false;
    kolomVeranderd(TeOefenen);
}

void GroepsModel::zetTeOefenenBezig()
{
    m_teOefenen.clear();
    m_teOefenenBezig = true;
    kolomVeranderd(TeOefenen);
}

int GroepsModel::rowCount(const QModelIndex &ouder) const
{
    // A flat table: a valid parent is a cell, and cells have no rows beneath them.
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

int GroepsModel::columnCount(const QModelIndex &ouder) const
{
    return ouder.isValid() ? 0 : AantalKolommen;
}

QVariant GroepsModel::data(const QModelIndex &index, int rol) const
{
    if (!index.isValid() || index.row() >= m_rijen.size())
        return {};
    const GroepsRij &r = m_rijen[index.row()];
    const bool gespeeld = r.dezeWeek.reeksen > 0;
    if (rol == Qt::TextAlignmentRole)
        return index.column() == Kind || index.column() == TrendKolom || index.column() == TeOefenen
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Answered before the column is looked at, so any cell of a row gives its child's name.
    if (rol == SpelerRol)
        return r.speler;
    if (rol != Qt::DisplayRole && rol != SorteerRol && rol != Qt::ToolTipRole)
        return {};
    // True for the tooltip as well: a column without a tooltip of its own shows its cell text
    // there.
    const bool tonen = rol != SorteerRol;
    switch (index.column()) {
    case Kind:
        if (rol == Qt::ToolTipRole)
            return tipTekst(toonNaam(r.speler));
        // Sorts by the full name, so names that look alike once cut still keep their order.
        return tonen ? toonNaam(r.speler) : r.speler;
    case Reeksen:
        return r.dezeWeek.reeksen;
    case Goed:
        if (tonen)
            return gespeeld ? QStringLiteral("%1 %").arg(std::lround(r.dezeWeek.aandeelGoed * 100)) : QStringLiteral("\u2013");
        // Below 0, so a child who did not play sorts under one who had every word wrong.
        return gespeeld ? r.dezeWeek.aandeelGoed : -1.0;
    case Snelheid:
        // None without a right answer, as in the chart.
        if (tonen)
            return r.dezeWeek.snelheid ? QString::number(std::lround(*r.dezeWeek.snelheid)) : QStringLiteral("\u2013");
        return r.dezeWeek.snelheid.value_or(-1.0);
    case TrendKolom: {
        const Trend t = trendVan(r);
        if (tonen)
            return t.tekst;
        return t.waarde;
    }
    case Tijd: {
        // A child missing from the table gets a default KindTijd instead of an error.
        const KindTijd t = m_tijden.value(r.speler);
        if (rol == Qt::ToolTipRole)
            return QStringLiteral("Deze week %1, vorige week %2.\n\n%3")
                .arg(minutenLang(t.dezeWeekMs), minutenLang(t.vorigeWeekMs), tijdUitleg());
        if (tonen)
            return QStringLiteral("%1 (%2)").arg(minutenKort(t.dezeWeekMs), minutenKort(t.vorigeWeekMs));
        // By this week's; the week before decides between equals.
        return double(t.dezeWeekMs) + double(t.vorigeWeekMs) / 1e12;
    }
    case TeOefenen: {
        // An empty sort text for every row: while the categories are being read, no row ranks
        // above another here.
        if (m_teOefenenBezig)
            return tonen ? QVariant(QStringLiteral("…")) : QVariant(QString());
        // A child not in the table and a child stored without a category both come out empty, and
        // show the same dash.
        const std::optional<spelling::Categorie> c = m_teOefenen.value(r.speler);
        if (!c)
            return tonen ? QVariant(QStringLiteral("–")) : QVariant(QString());
        // Comes after the two returns above, so the ellipsis and the dash serve as their own
        // tooltips.
        if (rol == Qt::ToolTipRole)
            return spelling::naam(*c) + QStringLiteral(": ") + spelling::uitleg(*c);
        if (rol == SorteerRol)
            return meervoud(*c);
        // "klankgroepwoorden / met korte klank": as narrow as its longest word.
        QString naam = meervoud(*c);
        // Breaks at the first space only; a name of one word stays on one line.
        if (const qsizetype spatie = naam.indexOf(QLatin1Char(' ')); spatie > 0)
            naam[spatie] = QLatin1Char('\n');
        return naam;
    }
    default:
        return {};
    }
}

QVariant GroepsModel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    // Row heads and the other roles, such as alignment, keep the base class's answer.
    if (richting != Qt::Horizontal || (rol != Qt::DisplayRole && rol != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(sectie, richting, rol);
    // Short heads on one line, what they mean in their tooltips: the whole
    // table in view on the smallest screen (a sorted view's heads keep room
    // for the sort mark as wide as the heads are high).
    const bool uitleg = rol == Qt::ToolTipRole;
    switch (sectie) {
    case Kind:
        return QStringLiteral("Kind");
    case Reeksen:
        return uitleg ? QStringLiteral("Het aantal reeksen deze week") : QStringLiteral("Reeksen");
    case Goed:
        return uitleg ? QStringLiteral("Het deel van de woorden dat deze week goed was") : QStringLiteral("Goed");
    case Snelheid:
        return uitleg ? QStringLiteral("Letters per minuut van de goede antwoorden, deze week")
                      : QStringLiteral("Letters/min");
    case Tijd:
        return uitleg ? QStringLiteral("Tijd geoefend deze week, en tussen haakjes de week ervoor.\n\n") + tijdUitleg()
                      : QStringLiteral("Tijd (vorige)");
    case TeOefenen:
        return uitleg ? QStringLiteral("De spellingcategorie die voor dit kind in de gekozen periode het vaakst fout "
                                       "ging, als dat minstens 3 keer was")
                      : QStringLiteral("Te oefenen");
    case TrendKolom:
        return uitleg ? QStringLiteral("Deze week vergeleken met vorige week: het deel goed en de letters per minuut")
                      : QStringLiteral("Vergeleken");
    default:
        return {};
    }
}

} // namespace beheer

namespace beheer {

GroepsSortering::GroepsSortering(QObject *ouder)
    : QSortFilterProxyModel(ouder)
    , m_volgorde(QLocale(QLocale::Dutch, QLocale::Netherlands))
{
    m_volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    m_volgorde.setNumericMode(true);
    // lessThan() asks for this role by name as well, so the two must change together.
    setSortRole(GroepsModel::SorteerRol);
}

// Both cells come from the column being sorted, so looking at the left one is enough. Equal values
// must give false both ways round, as a sort requires.
bool GroepsSortering::lessThan(const QModelIndex &links, const QModelIndex &rechts) const
{
    const QVariant a = links.data(GroepsModel::SorteerRol);
    const QVariant b = rechts.data(GroepsModel::SorteerRol);
    if (links.column() == GroepsModel::Kind)
        return m_volgorde.compare(a.toString(), b.toString()) < 0;
    if (links.column() == GroepsModel::TeOefenen) {
        // Nothing to practise counts as lowest, as a child without a figure does in the other columns.
        const QString x = a.toString();
        const QString y = b.toString();
        // Compares "has a category" as false below true: empty against filled is less, filled
        // against empty is not, and two empty ones are equal.
        if (x.isEmpty() || y.isEmpty())
            return !x.isEmpty() < !y.isEmpty();
        return m_volgorde.compare(x, y) < 0;
    }
    // Every remaining column must give a number for SorteerRol; text that is no number would count
    // as 0.
    return a.toDouble() < b.toDouble();
}

} // namespace beheer
