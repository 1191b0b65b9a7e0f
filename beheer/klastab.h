// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Klas: what a teacher sets up once for every computer of the class. The
// settings the game's settings panel starts with (and whether the music plays
// at start, and this week's list), each with where its value comes from now,
// so that a teacher sees why a computer does what it does; and the class's
// names, typed or pasted, with what is left out of them and why.
//
// Saved for the class (klas::bewaar, klas::bewaarNamen): in the class folder,
// or without one in this user's data folder; whole or not at all. Only the
// values the teacher sets are the class's; the others stay with tuimel.conf
// and the game. Unsaved changes are asked about before the window closes.

#include "instellingen.h"
#include "tab.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace beheer {

class KlasTab : public Tab {
    Q_OBJECT
public:
    explicit KlasTab(Gedeeld &gedeeld, QWidget *ouder = nullptr);

    // The settings, one row each.
    enum Rij { Muziek, Geluid, Oefeningen, Snel, WeekLijst, AantalRijen };
    // Where a row's value comes from now.
    enum class Herkomst { Klas, Computer, Spel };
    Herkomst herkomst(Rij rij) const;
    static QString herkomstTekst(Herkomst herkomst);

    // What the class sets, as the tab holds it now (saved or not).
    const klas::Instellingen &klasInstellingen() const { return m_klas; }
    // The names the tab would save, and what it leaves out.
    QStringList namen() const;

    void getoond() override;
    bool magDoor() override;
    bool heeftWijzigingen() const override;
    // Saves the settings and the names; false after telling why.
    bool bewaar();
    // Reads the class's files again (what is not saved is dropped).
    void leesOpnieuw();

private:
    void bouw();
    void vulWeekLijsten();
    // The controls show what the game starts with: the class's value, else
    // the computer's, else the game's own.
    void toonWaarden();
    void werkStatusBij();
    void werkNamenBij();
    void zet(Rij rij, bool klasWaarde);
    klas::WeekLijst gekozenWeekLijst() const;

    klas::Plaatsen m_plaatsen;
    klas::Lagen m_lagen;           // as read
    klas::Instellingen m_klas;     // the class's, as set in the tab
    bool m_gebouwd = false;
    bool m_vullen = false;         // the tab itself sets its controls

    QLabel *m_uitleg = nullptr;
    QGroupBox *m_instellingenVak = nullptr;
    QGroupBox *m_namenVak = nullptr;
    QCheckBox *m_muziek = nullptr;
    QCheckBox *m_geluid = nullptr;
    QComboBox *m_oefeningen = nullptr;
    QCheckBox *m_snel = nullptr;
    QComboBox *m_weekLijst = nullptr;
    std::array<QLabel *, AantalRijen> m_herkomst{};
    std::array<QPushButton *, AantalRijen> m_wis{};
    QPlainTextEdit *m_namen = nullptr;
    QTableWidget *m_weggelaten = nullptr;
    QLabel *m_namenTelling = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_bewaarKnop = nullptr;
    QAction *m_bewaarActie = nullptr;
};

} // namespace beheer
