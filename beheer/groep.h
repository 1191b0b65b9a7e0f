// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole group at a glance: one row a child, this week beside the week
// before, the time practised in both (one column), and the child's one category to
// practise in the period the spelling is shown for. A table model without a
// view, so the rows, their order and the trend texts are tested as figures.
// Every column sorts by its value (SorteerRol): numbers as numbers, names as a
// Dutch reader sorts them, and a child without a figure below those with one.

#include "lezer.h"
#include "spellingbeeld.h"

#include <QHash>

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
    // The comparison in words last: it takes the room left, on two lines if it must.
    enum Kolom { Kind, Reeksen, Goed, Snelheid, Tijd, TeOefenen, TrendKolom, AantalKolommen };
    static constexpr int SorteerRol = Qt::UserRole + 1;
    // The child's name as the records give it (the column shows it cut).
    static constexpr int SpelerRol = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;
    void zetRijen(QList<GroepsRij> rijen);
    const QList<GroepsRij> &rijen() const { return m_rijen; }
    // Each child's time practised this week and the week before (none: 0).
    void zetTijden(QHash<QString, KindTijd> tijden);
    // Each child's category to practise; while it is being read, none is known.
    void zetTeOefenen(const QList<std::pair<QString, std::optional<spelling::Categorie>>> &teOefenen);
    void zetTeOefenenBezig();

    int rowCount(const QModelIndex &ouder = {}) const override;
    int columnCount(const QModelIndex &ouder = {}) const override;
    QVariant data(const QModelIndex &index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

private:
    void kolomVeranderd(int kolom);

    QList<GroepsRij> m_rijen;
    QHash<QString, KindTijd> m_tijden;
    QHash<QString, std::optional<spelling::Categorie>> m_teOefenen;
    bool m_teOefenenBezig = false;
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
