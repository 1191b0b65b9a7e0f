// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Groep: where the class's spelling goes wrong in a period chosen (the
// categories most wrong first, the worst named in a line), and every child in
// one table: this week beside the week before, the time practised in both, the
// child's one category to practise; sorted by any column. A double-click on a
// child asks for that child's progress.
//
// The class's spelling reads every row of the period (over all the years of a
// school, seconds), so it is read on the records' thread for long reads: the
// tab says it is reading, and the window answers meanwhile; the rest is read
// when the tab is shown.

#include "spellingbeeld.h"
#include "tab.h"

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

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
    // The period of the class's spelling (Vier weken at first).
    void kiesPeriode(Periode periode);
    Periode periode() const;
    // The class's spelling as last read; leestNog() while a read runs.
    const KlasSpelling &klasSpelling() const { return m_klas; }
    bool leestNog() const { return m_leest; }

signals:
    void kindGekozen(const QString &speler);
    // The class's spelling has been read and is shown.
    void spellingGelezen();

protected:
    void changeEvent(QEvent *e) override;

private:
    void bouw();
    void begrensNamen();
    void leesSpelling();
    void toonSpelling(KlasSpelling klas);

    bool m_geladen = false;
    bool m_leest = false;
    KlasSpelling m_klas;
    QComboBox *m_periode = nullptr;
    QLabel *m_klasKop = nullptr;
    QTableWidget *m_categorieen = nullptr;
    QLabel *m_week = nullptr;
    NietGelezenRegel *m_nietGelezen = nullptr;
    GroepsModel *m_groep = nullptr;
    QSortFilterProxyModel *m_sortering = nullptr;
    QTableView *m_tabel = nullptr;
};

} // namespace beheer
