// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's window: own word lists, one child's progress, the whole
// group, the class set up once, and the records as CSV. A program of its own (tuimel-beheer) with its
// own desktop entry, so a child playing never finds it.
//
// The window itself holds only the menus, the tabs, the status bar and the
// scale; each tab is a class of its own, given what they share (Gedeeld): the
// Opslag, the one dialog seam, the clock and one reader of the records. The
// records are read read-only, and only once a tab or command needs them, so
// the window is on screen first. The only write to a record is the
// grown-up's removal of a child, on this computer's own databases.
//
// The window follows the game's scale: its fonts and the style's sizes at the
// factor the game form takes on the same screen.

#include "gedeeld.h"

#include <QMainWindow>
#include <QPointer>

class Dialogen;
class QAction;
class QTabWidget;

namespace beheer {

class ExportTaak;
struct ExportSoort;
class GroepTab;
class KlasTab;
class LijstenTab;
class Tab;
class VoortgangTab;

class BeheerVenster : public QMainWindow {
    Q_OBJECT
public:
    BeheerVenster(Opslag opslag, Dialogen &dialogen, std::function<QDateTime()> nu = &QDateTime::currentDateTime,
                  QWidget *ouder = nullptr);
    ~BeheerVenster() override;

    LijstenTab &lijstenTab() const { return *m_lijsten; }
    VoortgangTab &voortgangTab() const { return *m_voortgang; }
    GroepTab &groepTab() const { return *m_groep; }
    KlasTab &klasTab() const { return *m_klas; }
    // What the tabs share; a test puts the game's files where it wants them.
    Gedeeld &gedeeld() { return m_gedeeld; }

    // The commands of the menus that belong to no tab; each returns whether it
    // was done. The export is started, off the window's thread: exportKlaar()
    // says how it ended.
    bool exporteerVoorSpreadsheet();
    bool exporteerCsv();
    bool hernoemKind();
    bool voegKinderenSamen();
    bool verwijderKind();
    // The export that runs now; null when none.
    ExportTaak *lopendeExport() const;
    // Where the game keeps this user's top ten (Paden::scoresBestand()); the
    // removal of a child takes the name out of it and of the own lists' top
    // tens beside it. By default <own folder>/scores1.dat.
    void zetTopTien(const QString &scoresBestand);
    // Reads the records again and shows them.
    void vernieuwVerslag();
    // The Voortgang tab, showing this child.
    void toonKind(const QString &speler);
    // Unsaved changes in any tab: asked about; true when the window may go on
    // (saved, thrown away, or nothing to ask).
    bool magDoor();
    bool heeftWijzigingen() const;

    // Lays the window out at `factor` (the game form's scale on its screen).
    void schaalNaar(double factor);
    double schaal() const { return m_schaal; }

signals:
    // An export has ended: written (true), stopped or failed (false).
    void exportKlaar(bool gelukt);

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool exporteer(const ExportSoort &soort);
    void bouwMenus();
    void voegTabToe(Tab *tab, const QString &naam);
    void werkTitelBij();
    void meld(const QString &tekst);
    // The child a command about one child starts with: the one chosen in the tab in view.
    QString gekozenKind() const;
    // A rename or a merge (beheer::hernoemKind, beheer::voegKinderenSamen) of
    // the child chosen; the child in view stays in view under its new name.
    bool noemKindAnders(bool (*doe)(Gedeeld &, QWidget *, const QString &, QString *, QString *, QString *));

    Gedeeld m_gedeeld;
    double m_schaal = 0;
    bool m_volgtScherm = false;

    QTabWidget *m_tabs = nullptr;
    QList<Tab *> m_alleTabs;
    KlasTab *m_klas = nullptr;
    LijstenTab *m_lijsten = nullptr;
    VoortgangTab *m_voortgang = nullptr;
    GroepTab *m_groep = nullptr;
    QPointer<ExportTaak> m_export;
    // Off while an export runs: one at a time, and no removal under it.
    QList<QAction *> m_nietTijdensExport;
};

} // namespace beheer
