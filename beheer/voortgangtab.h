// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voortgang: one child's progress from the records. A chart of every series
// in time, the words missed most, and the lists played; the child's overview
// on paper from here. The children are read when the tab is first shown, and
// again after the records changed.

#include "tab.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace beheer {

class GrafiekVeld;
class NietGelezenRegel;
class OverzichtVenster;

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

private:
    void bouw();
    void laadKinderen();

    bool m_geladen = false;
    QComboBox *m_kind = nullptr;
    QPushButton *m_overzicht = nullptr;
    QLabel *m_samenvatting = nullptr;
    NietGelezenRegel *m_nietGelezen = nullptr;
    GrafiekVeld *m_grafiek = nullptr;
    QTableWidget *m_gemist = nullptr;
    QTableWidget *m_gespeeld = nullptr;
};

} // namespace beheer
