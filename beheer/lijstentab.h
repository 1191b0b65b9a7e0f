// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Woordlijsten: the own word lists and their editor. The lists of every list
// folder on the left; the open list's words on the right, every line checked
// as the game reads it.
//
// Lists are saved as the top ten is (eigenlijst::bewaar): whole or not at all,
// and a save after another window's save of the same list is noticed; the text
// typed stays in the box whatever the disk says. Unsaved changes are asked
// about before another list opens (and, through the window, before it closes).
//
// The tab's commands are actions the window puts in its menus; the tab keeps
// them enabled as the open list allows.

#include "eigenlijst.h"
#include "tab.h"

#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Opslag;

namespace beheer {

class WoordenVak;

// Where a list lives, as the window names it.
enum class Plek { Eigen, Klas, Iedereen };
Plek plekVan(const eigenlijst::Lijst &lijst, const Opslag &opslag);
// Short, for the list of lists; `lang`, for the open list's heading.
QString plekTekst(Plek plek, bool lang);

class LijstenTab : public Tab {
    Q_OBJECT
public:
    explicit LijstenTab(Gedeeld &gedeeld, QWidget *ouder = nullptr);

    // Reads the list folders again; the open list stays open when it is still there.
    void laadLijsten();
    // Opens a list by name, after asking about unsaved changes. False when it
    // stayed on the list it had (the grown-up cancelled, or no such list).
    bool kiesLijst(const QString &naam);
    // The commands; each returns whether it was done.
    bool nieuweLijst();
    bool bewaar();
    bool hernoemLijst();
    bool verwijderLijst();
    bool importeer();
    bool kopieerNaarEigen();
    // A list of the game's words by spelling category and length (LijstMaker).
    bool maakUitSpel();

    bool magDoor() override;
    bool heeftWijzigingen() const override;

    // The open list; nothing while none is open.
    std::optional<eigenlijst::Lijst> openLijst() const;
    bool openIsSchrijfbaar() const;
    // The lists the tab shows, in its order.
    const QList<eigenlijst::Lijst> &lijsten() const { return m_lijsten; }

    struct Acties {
        QAction *nieuw = nullptr;
        QAction *importeer = nullptr;
        QAction *maak = nullptr;
        QAction *bewaar = nullptr;
        QAction *kopieer = nullptr;
        QAction *hernoem = nullptr;
        QAction *verwijder = nullptr;
        // The text box's own: its shortcuts do the work, the menu items show them.
        QAction *ongedaan = nullptr;
        QAction *opnieuw = nullptr;
        QAction *knip = nullptr;
        QAction *kopie = nullptr;
        QAction *plak = nullptr;
    };
    const Acties &acties() const { return m_acties; }

signals:
    // The open list, or whether it has unsaved changes, changed.
    void staatVeranderd();

protected:
    void changeEvent(QEvent *e) override;

private:
    void bouw();
    void maakActies();
    // Opens the list of `item`; `gevraagd`: unsaved changes were asked about already.
    void openItem(QTreeWidgetItem *item, bool gevraagd = false);
    void toonOpen();
    void werkKopBij();
    void werkStatusBij();
    // A new list's name: asked until it can be one and is not taken in `map`;
    // nothing for Annuleren.
    std::optional<QString> vraagNieuweNaam(const QString &titel, const QString &voorstel, const QString &map,
                                           bool nietBijAnderen);
    // The folder new lists go in, made when missing; empty, after telling why, when it cannot be.
    QString eigenMapKlaar();
    // Writes a new list file; false after telling why.
    bool schrijfNieuw(const QString &pad, const QByteArray &bytes);

    QList<eigenlijst::Lijst> m_lijsten;
    struct Open {
        eigenlijst::Lijst lijst;
        eigenlijst::Stand stand;
        bool schrijfbaar = false;
    };
    std::optional<Open> m_open;
    bool m_wissel = false;

    Acties m_acties;
    QTreeWidget *m_boom = nullptr;
    QLabel *m_mapMelding = nullptr;
    QLabel *m_kop = nullptr;
    QLabel *m_alleenLezen = nullptr;
    QPushButton *m_kopieer = nullptr;
    WoordenVak *m_vak = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_bewaarKnop = nullptr;
    QPushButton *m_hernoemKnop = nullptr;
    QPushButton *m_verwijderKnop = nullptr;
};

} // namespace beheer
