// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Groep: every child in one table, this week beside the week before, sorted
// by any column. A double-click on a child asks for that child's progress.

#include "tab.h"

class QLabel;
class QSortFilterProxyModel;
class QTableView;

namespace beheer {

class GroepsModel;
class NietGelezenRegel;

class GroepTab : public Tab {
    Q_OBJECT
public:
    explicit GroepTab(Gedeeld &gedeeld, QWidget *ouder = nullptr);

    void getoond() override;
    // The child of the row chosen; empty while none.
    QString kind() const;

signals:
    void kindGekozen(const QString &speler);

protected:
    void changeEvent(QEvent *e) override;

private:
    void bouw();
    void begrensNamen();

    bool m_geladen = false;
    QLabel *m_week = nullptr;
    NietGelezenRegel *m_nietGelezen = nullptr;
    GroepsModel *m_groep = nullptr;
    QSortFilterProxyModel *m_sortering = nullptr;
    QTableView *m_tabel = nullptr;
};

} // namespace beheer
