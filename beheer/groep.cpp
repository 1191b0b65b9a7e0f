// SPDX-License-Identifier: GPL-3.0-or-later
#include "groep.h"

#include "tab.h"

#include <QLocale>

#include <cmath>

namespace beheer {

namespace {
// Rows without a trend sort below all that have one, in both directions' sense of "lowest".
constexpr double kGeenTrend = -1e9;

QString metTeken(long waarde)
{
    // A real minus sign: it reads as one beside a plus.
    return waarde > 0 ? QStringLiteral("+%1").arg(waarde)
                      : waarde < 0 ? QStringLiteral("\u2212%1").arg(-waarde) : QStringLiteral("0");
}
} // namespace

Trend trendVan(const GroepsRij &rij)
{
    const bool nu = rij.dezeWeek.reeksen > 0;
    const bool toen = rij.vorigeWeek.reeksen > 0;
    if (!nu && !toen)
        return {kGeenTrend, QStringLiteral("niet gespeeld")};
    if (!nu)
        return {kGeenTrend, QStringLiteral("deze week nog niet gespeeld")};
    if (!toen)
        return {kGeenTrend + 1, QStringLiteral("vorige week niet gespeeld")};
    const long goed = std::lround((rij.dezeWeek.aandeelGoed - rij.vorigeWeek.aandeelGoed) * 100);
    const long snel = std::lround(rij.dezeWeek.lettersPerMinuut - rij.vorigeWeek.lettersPerMinuut);
    QString oordeel;
    if (goed >= 0 && snel >= 0)
        oordeel = goed == 0 && snel == 0 ? QStringLiteral("gelijk") : QStringLiteral("beter");
    else if (goed <= 0 && snel <= 0)
        oordeel = QStringLiteral("minder");
    else
        oordeel = QStringLiteral("wisselend");
    return {double(goed) + double(snel) / 1000.0,
            QStringLiteral("%1 (%2 % goed, %3 letters/min)").arg(oordeel, metTeken(goed), metTeken(snel))};
}

void GroepsModel::zetRijen(QList<GroepsRij> rijen)
{
    beginResetModel();
    m_rijen = std::move(rijen);
    endResetModel();
}

int GroepsModel::rowCount(const QModelIndex &ouder) const
{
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
        return index.column() == Kind || index.column() == TrendKolom ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (rol == SpelerRol)
        return r.speler;
    if (rol != Qt::DisplayRole && rol != SorteerRol && rol != Qt::ToolTipRole)
        return {};
    const bool tonen = rol != SorteerRol;
    switch (index.column()) {
    case Kind:
        return tonen ? toonNaam(r.speler) : r.speler;
    case Reeksen:
        return r.dezeWeek.reeksen;
    case Goed:
        if (tonen)
            return gespeeld ? QStringLiteral("%1 %").arg(std::lround(r.dezeWeek.aandeelGoed * 100)) : QStringLiteral("\u2013");
        return gespeeld ? r.dezeWeek.aandeelGoed : -1.0;
    case Snelheid:
        if (tonen)
            return gespeeld ? QString::number(std::lround(r.dezeWeek.lettersPerMinuut)) : QStringLiteral("\u2013");
        return gespeeld ? r.dezeWeek.lettersPerMinuut : -1.0;
    case TrendKolom: {
        const Trend t = trendVan(r);
        if (tonen)
            return t.tekst;
        return t.waarde;
    }
    default:
        return {};
    }
}

QVariant GroepsModel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sectie, richting, rol);
    switch (sectie) {
    case Kind: return QStringLiteral("Kind");
    case Reeksen: return QStringLiteral("Reeksen deze week");
    case Goed: return QStringLiteral("Goed");
    case Snelheid: return QStringLiteral("Letters per minuut");
    case TrendKolom: return QStringLiteral("Vergeleken met vorige week");
    default: return {};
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
    setSortRole(GroepsModel::SorteerRol);
}

bool GroepsSortering::lessThan(const QModelIndex &links, const QModelIndex &rechts) const
{
    const QVariant a = links.data(GroepsModel::SorteerRol);
    const QVariant b = rechts.data(GroepsModel::SorteerRol);
    if (links.column() == GroepsModel::Kind)
        return m_volgorde.compare(a.toString(), b.toString()) < 0;
    return a.toDouble() < b.toDouble();
}

} // namespace beheer
