// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's window: own word lists, one child's progress, the whole
// group, and the records as CSV. A program of its own (tuimel-beheer) with its
// own desktop entry, so a child playing never finds it.
//
// Lists are saved as the top ten is (eigenlijst::bewaar): whole or not at all,
// and a save after another window's save of the same list is noticed; the text
// typed stays in the box whatever the disk says. Unsaved changes are asked
// about before another list opens and before the window closes.
//
// The records are read read-only (Lezer), and only once a tab or command needs
// them, so the window is on screen first. The only write to a record is the
// grown-up's removal of a child, on this computer's own databases.
//
// The window follows the game's scale: its fonts and the style's sizes at the
// factor the game form takes on the same screen.

#include "eigenlijst.h"
#include "opslag.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class Lezer;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class Vragen;

namespace beheer {

class GrafiekVeld;
class GroepsModel;
class WoordenVak;

// Where a list lives, as the window names it.
enum class Plek { Eigen, Klas, Iedereen };
Plek plekVan(const eigenlijst::Lijst &lijst, const Opslag &opslag);
QString plekTekst(Plek plek);

class BeheerVenster : public QMainWindow {
    Q_OBJECT
public:
    BeheerVenster(Opslag opslag, Vragen &vragen, std::function<QDateTime()> nu = &QDateTime::currentDateTime,
                  QWidget *ouder = nullptr);
    ~BeheerVenster() override;

    // Reads the list folders again; the open list stays open when it is still there.
    void laadLijsten();
    // Opens a list by name, after asking about unsaved changes. False when it
    // stayed on the list it had (the grown-up cancelled, or no such list).
    bool kiesLijst(const QString &naam);
    // The commands of the menus and buttons; each returns whether it was done.
    bool nieuweLijst();
    bool bewaar();
    bool hernoemLijst();
    bool verwijderLijst();
    bool importeer();
    bool kopieerNaarEigen();
    bool exporteerCsv();
    bool verwijderKind();
    // Reads the records again and shows them.
    void vernieuwVerslag();
    // The child whose progress the Voortgang tab shows.
    void toonKind(const QString &speler);
    // Unsaved changes: asked about; true when the window may go on (saved,
    // thrown away, or nothing to ask).
    bool magDoor();

    // The open list; nothing while none is open.
    std::optional<eigenlijst::Lijst> openLijst() const;
    bool openIsSchrijfbaar() const;
    bool heeftWijzigingen() const;
    // The lists the window shows, in its order.
    const QList<eigenlijst::Lijst> &lijsten() const { return m_lijsten; }

    // Lays the window out at `factor` (the game form's scale on its screen).
    void schaalNaar(double factor);
    double schaal() const { return m_schaal; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void bouwMenus();
    QWidget *bouwLijstenTab();
    // Fill the Voortgang and Groep tabs, once.
    void bouwVoortgangTab();
    void bouwGroepTab();
    void zetKopLetters(QWidget *binnen);
    // Opens the list of `item`; `gevraagd`: unsaved changes were asked about already.
    void openItem(QTreeWidgetItem *item, bool gevraagd = false);
    void toonOpen();
    void werkStatusBij();
    void tabGetoond(int index);
    Lezer &lezer();
    // A new list's name: asked until it can be one and is not taken in `map`;
    // nothing for Annuleren.
    std::optional<QString> vraagNieuweNaam(const QString &titel, const QString &voorstel, const QString &map,
                                           bool nietBijAnderen);
    // The folder new lists go in, made when missing; empty, after telling why, when it cannot be.
    QString eigenMapKlaar();
    // Writes a new list file; false after telling why.
    bool schrijfNieuw(const QString &pad, const QByteArray &bytes);

    Opslag m_opslag;
    Vragen &m_vragen;
    std::function<QDateTime()> m_nu;
    double m_schaal = 0;
    bool m_volgtScherm = false;

    QList<eigenlijst::Lijst> m_lijsten;
    struct Open {
        eigenlijst::Lijst lijst;
        eigenlijst::Stand stand;
        bool schrijfbaar = false;
    };
    std::optional<Open> m_open;
    bool m_wissel = false;

    std::unique_ptr<Lezer> m_lezer;
    bool m_voortgangGeladen = false;
    bool m_groepGeladen = false;

    QTabWidget *m_tabs = nullptr;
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

    QWidget *m_voortgangTab = nullptr;
    QWidget *m_groepTab = nullptr;
    QComboBox *m_kind = nullptr;
    QLabel *m_kindSamenvatting = nullptr;
    GrafiekVeld *m_grafiek = nullptr;
    QTableWidget *m_gemist = nullptr;
    QTableWidget *m_gespeeld = nullptr;

    QLabel *m_week = nullptr;
    GroepsModel *m_groep = nullptr;
    QSortFilterProxyModel *m_groepSortering = nullptr;
    QTableView *m_groepTabel = nullptr;

    QAction *m_actBewaar = nullptr;
    QAction *m_actHernoem = nullptr;
    QAction *m_actVerwijder = nullptr;
    QAction *m_actKopieer = nullptr;
    QAction *m_actOngedaan = nullptr;
    QAction *m_actOpnieuw = nullptr;
    QAction *m_actKnip = nullptr;
    QAction *m_actKopie = nullptr;
    QAction *m_actPlak = nullptr;
};

} // namespace beheer
