// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voortgang: one child's progress from the records. In a period chosen (this
// week, four weeks, everything): where the spelling goes wrong, the line that
// names it first, and the time practised per week; whatever the period: the
// missed words to practise now (which a grown-up may clear), a chart of every
// series in time and the lists played; the child's overview on paper from here. The children are read when the tab is
// first shown, and again after the records changed.

#include "spellingbeeld.h"
#include "tab.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace beheer {

class GrafiekVeld;
class NietGelezenRegel;
class OverzichtVenster;
class MissersVak;
class SpellingVak;

class VoortgangTab : public Tab {
    Q_OBJECT
public:
    explicit VoortgangTab(Gedeeld &gedeeld, QWidget *ouder = nullptr);

    void getoond() override;
    // Shows this child's progress (chosen in the tab's list of children).
    void toonKind(const QString &speler);
    // The child on show; empty while none.
    QString kind() const;
    // "Overzicht afdrukken / opslaan als PDF…" for the child on show: the
    // dialog, opened over the window; none (and a message) without a child.
    OverzichtVenster *openOverzicht();
    // The period of the spelling and the time practised (Vier weken at first).
    void kiesPeriode(Periode periode);
    Periode periode() const;
    // What the tab shows of the child's spelling, as read.
    const KindSpelling &spelling() const;

private:
    void bouw();
    void laadKinderen();
    void toonSpelling(const QString &speler);

    bool m_geladen = false;
    QString m_getoond; // the child whose progress is on show
    QComboBox *m_kind = nullptr;
    QPushButton *m_overzicht = nullptr;
    QComboBox *m_periode = nullptr;
    QLabel *m_samenvatting = nullptr;
    NietGelezenRegel *m_nietGelezen = nullptr;
    SpellingVak *m_spelling = nullptr;
    MissersVak *m_missers = nullptr;
    GrafiekVeld *m_grafiek = nullptr;
    QTableWidget *m_tijd = nullptr;
    QTableWidget *m_gespeeld = nullptr;
};

} // namespace beheer
