// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole group at a glance: one row a child, this week beside the week
// before. A table model without a view, so the rows, their order and the trend
// texts are tested as figures. Every column sorts by its value (SorteerRol):
// numbers as numbers, names as a Dutch reader sorts them.

#include "lezer.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QSortFilterProxyModel>
#include <QList>
#include <QString>

namespace beheer {

// How this week went against the week before.
struct Trend {
    // For sorting: the change in share right (percentage points), with the
    // change in speed deciding between equal ones. Rows without two weeks to
    // compare sort below every row that has them.
    double waarde = 0;
    QString tekst;
};
Trend trendVan(const GroepsRij &rij);

class GroepsModel : public QAbstractTableModel {
public:
    enum Kolom { Kind, Reeksen, Goed, Snelheid, TrendKolom, AantalKolommen };
    static constexpr int SorteerRol = Qt::UserRole + 1;
    // The child's name as the records give it (the column shows it cut).
    static constexpr int SpelerRol = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;
    void zetRijen(QList<GroepsRij> rijen);
    const QList<GroepsRij> &rijen() const { return m_rijen; }

    int rowCount(const QModelIndex &ouder = {}) const override;
    int columnCount(const QModelIndex &ouder = {}) const override;
    QVariant data(const QModelIndex &index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

private:
    QList<GroepsRij> m_rijen;
};

} // namespace beheer

namespace beheer {

// Sorts the group by SorteerRol: names as a Dutch reader sorts them (accents
// and capitals aside, "Kind 2" before "Kind 10"), whatever the locale the
// window runs in; every other column by its number.
class GroepsSortering : public QSortFilterProxyModel {
public:
    explicit GroepsSortering(QObject *ouder = nullptr);

protected:
    bool lessThan(const QModelIndex &links, const QModelIndex &rechts) const override;

private:
    QCollator m_volgorde;
};

} // namespace beheer
