// SPDX-License-Identifier: GPL-3.0-or-later
#include "beheervenster.h"

#include "dialogen.h"
#include "exporteren.h"
#include "exportvoortgang.h"
#include "groeptab.h"
#include "hernoemen.h"
#include "kinderen.h"
#include "klastab.h"
#include "lijstentab.h"
#include "twips.h"
#include "voortgangtab.h"
#include "vormhulp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace beheer {

namespace {
// The window's size at scale 1, in logical pixels: within an 800 x 600 screen
// with the window manager's frame around it.
constexpr int kBreedte = 780;
// 540 at scale 1 leaves 60 pixels of a 600-pixel screen for the frame. schaalNaar() multiplies
// both sizes by the factor and then caps them to the real screen.
constexpr int kHoogte = 540;
} // namespace

// The order of the steps matters. The Woordlijsten tab comes first because bouwMenus() puts that
// tab's own actions in the menus, and scaling comes after the tabs and menus because it lays out
// what exists by then. The title is set once more at the end, when the lists tab can say whether a
// list is open.
BeheerVenster::BeheerVenster(Opslag opslag, Dialogen &dialogen, std::function<QDateTime()> nu, QWidget *ouder)
    : QMainWindow(ouder)
    , m_gedeeld(std::move(opslag), dialogen, std::move(nu))
{
    setObjectName(QStringLiteral("beheerVenster"));
    setWindowTitle(vensterTitel());
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    setCentralWidget(m_tabs);
    m_lijsten = new LijstenTab(m_gedeeld);
    voegTabToe(m_lijsten, QStringLiteral("Woordlijsten"));
    // The other tabs get their controls when first shown: the window is on
    // screen sooner, and what they show is read only then anyway.
    m_voortgang = new VoortgangTab(m_gedeeld);
    voegTabToe(m_voortgang, QStringLiteral("Voortgang"));
    m_groep = new GroepTab(m_gedeeld);
    voegTabToe(m_groep, QStringLiteral("Groep"));
    // A child picked in the group overview opens in Voortgang: toonKind() switches the tab as well
    // as the child.
    connect(m_groep, &GroepTab::kindGekozen, this, &BeheerVenster::toonKind);
    m_klas = new KlasTab(m_gedeeld);
    voegTabToe(m_klas, QStringLiteral("Klas"));
    connect(m_lijsten, &LijstenTab::staatVeranderd, this, &BeheerVenster::werkTitelBij);
    // Connected only after the four tabs were added. Adding the first tab to an empty QTabWidget
    // makes it current and emits currentChanged, which would call getoond() while the window is
    // still being built.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (auto *tab = qobject_cast<Tab *>(m_tabs->widget(i)))
            tab->getoond();
    });
    bouwMenus();
    statusBar();
    // m_schaal starts at 0, so this first call gets past the check for an unchanged factor and
    // gives the window its size and fonts.
    schaalNaar(veldSchaal(screen()));
    werkTitelBij();
}

// An export still running is a child of this window and is deleted with it; its destructor sets
// the stop flag and joins the thread. By then m_gedeeld is already gone, which is why the work
// carries its own copy of the Opslag.
BeheerVenster::~BeheerVenster() = default;

void BeheerVenster::voegTabToe(Tab *tab, const QString &naam)
{
    // magDoor() and heeftWijzigingen() go through this list, so a tab added to m_tabs without it
    // could lose its changes at closing without a question.
    m_alleTabs.append(tab);
    m_tabs->addTab(tab, naam);
    connect(tab, &Tab::gemeld, this, &BeheerVenster::meld);
    // Lets a tab bring itself to the front without knowing the window; the switch goes through
    // currentChanged like a click on the tab.
    connect(tab, &Tab::wilInBeeld, this, [this, tab] { m_tabs->setCurrentWidget(tab); });
}

void BeheerVenster::bouwMenus()
{
    // Makes one menu entry. The window is the context of the connection, so `doe` is no longer
    // called once the window is gone. The action is returned for callers that must switch it off
    // later.
    const auto actie = [this](QMenu *menu, const QString &tekst, auto doe, const QKeySequence &toets = {}) {
        auto *a = menu->addAction(tekst);
        if (!toets.isEmpty())
            a->setShortcut(toets);
        connect(a, &QAction::triggered, this, doe);
        return a;
    };
    // These actions belong to the lists tab and are shared, not copied: when the tab enables or
    // disables one, the menu entry follows.
    const LijstenTab::Acties &lijst = m_lijsten->acties();
    QMenu *bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    bestand->addActions({lijst.nieuw, lijst.importeer, lijst.maak, lijst.bewaar, lijst.kopieer});
    bestand->addSeparator();
    // The sheet a Dutch spreadsheet opens in columns first: what a teacher wants;
    // the plain CSV for other programs.
    m_nietTijdensExport << actie(bestand, QStringLiteral("&Exporteren voor een spreadsheet\u2026"),
                                 [this] { exporteerVoorSpreadsheet(); })
                        << actie(bestand, QStringLiteral("Exporteren als &CSV\u2026"), [this] { exporteerCsv(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("&Afsluiten"), [this] { close(); }, QKeySequence::Quit);

    QMenu *bewerken = menuBar()->addMenu(QStringLiteral("Be&werken"));
    bewerken->addActions({lijst.ongedaan, lijst.opnieuw});
    bewerken->addSeparator();
    bewerken->addActions({lijst.knip, lijst.kopie, lijst.plak});
    bewerken->addSeparator();
    bewerken->addActions({lijst.hernoem, lijst.verwijder});

    QMenu *kind = menuBar()->addMenu(QStringLiteral("&Kind"));
    actie(kind, QStringLiteral("&Voortgang van een kind"), [this] { m_tabs->setCurrentWidget(m_voortgang); });
    actie(kind, QStringLiteral("De hele &groep"), [this] { m_tabs->setCurrentWidget(m_groep); });
    actie(kind, QStringLiteral("&Overzicht afdrukken / opslaan als PDF\u2026"), [this] {
        // When another tab was in view, the switch runs getoond() first, so the tab has its
        // controls and its child before the overview is opened.
        m_tabs->setCurrentWidget(m_voortgang);
        m_voortgang->openOverzicht();
    }, QKeySequence::Print);
    actie(kind, QStringLiteral("Opnieuw &inlezen"), [this] { vernieuwVerslag(); }, QKeySequence::Refresh);
    actie(kind, QStringLiteral("De &klas instellen"), [this] { m_tabs->setCurrentWidget(m_klas); });
    actie(kind, QStringLiteral("Naam wij&zigen\u2026"), [this] { hernoemKind(); });
    actie(kind, QStringLiteral("&Samenvoegen met\u2026"), [this] { voegKinderenSamen(); });
    kind->addSeparator();
    // Kept in the same list as the two exports, so it turns grey while one runs; verwijderKind()
    // refuses then as well.
    m_nietTijdensExport << actie(kind, QStringLiteral("Gegevens van een kind ver&wijderen\u2026"),
                                 [this] { verwijderKind(); });

    QMenu *hulp = menuBar()->addMenu(QStringLiteral("&Help"));
    actie(hulp, QStringLiteral("&Uitleg"), [this] {
        // The longest word allowed is filled in from eigenlijst::MaxTekens, so this text follows
        // the limit when it changes.
        m_gedeeld.dialogen.meld(
            this, QStringLiteral("Uitleg"),
            QStringLiteral("Een lijst is een tekstbestand met \u00e9\u00e9n woord per regel. Meer woorden op een regel "
                           "kan ook, met komma's, puntkomma's of tabs ertussen.\n\n"
                           "Het spel speelt woorden van 1 tot en met %1 tekens: letters (ook met accent), cijfers, "
                           "spatie, koppelteken, apostrof en punt. Wat het spel weglaat, is gekleurd, met de reden "
                           "ernaast. Het blijft wel bewaard zoals u het typte, zodat u het later kunt verbeteren.\n\n"
                           "In het spel: open de instellingen, vink bij 'eigen woorden ?' het vakje aan en kies de lijst.")
                .arg(eigenlijst::MaxTekens),
            false);
    }, QKeySequence::HelpContents);
    actie(hulp, QStringLiteral("&Over Tuimel \u2013 eigen woorden"), [this] {
        m_gedeeld.dialogen.meld(this, QStringLiteral("Over"),
                                QStringLiteral("Tuimel \u2013 eigen woorden\n\nWoordlijsten en voortgang voor ouders en "
                                               "leerkrachten bij het typespel Tuimel.\n\nVrije software onder de GNU "
                                               "General Public License, versie 3 of later."),
                                false);
    });
    // A menu is a top-level window and does not inherit its parent's font by default; without this
    // attribute the menus would stay small when schaalNaar() sets the scaled font. It must come
    // after the last menu is added, as it reaches only those that exist now.
    for (QMenu *m : menuBar()->findChildren<QMenu *>())
        m->setAttribute(Qt::WA_WindowPropagation);
}

void BeheerVenster::werkTitelBij()
{
    const std::optional<eigenlijst::Lijst> open = m_lijsten->openLijst();
    setWindowTitle(open ? QStringLiteral("%1%2 \u2013 %3")
                              .arg(open->naam, m_lijsten->heeftWijzigingen() ? QStringLiteral(" *") : QString(),
                                   vensterTitel())
                        : vensterTitel());
}

void BeheerVenster::meld(const QString &tekst)
{
    // The message goes after 8 seconds, or sooner when a next one replaces it.
    statusBar()->showMessage(tekst, 8000);
}

void BeheerVenster::schaalNaar(double factor)
{
    // An unchanged factor leaves the window alone, so a move between two screens of the same scale
    // keeps the size the user gave it.
    if (factor == m_schaal)
        return;
    m_schaal = factor;
    // The style's sizes read the factor from the window; the fonts follow it.
    legUit(this, Schaal(factor));
    // Scaled from the application's font, not from the window's present one: going from 1.5 to 2
    // gives twice the base size, not three times.
    setFont(geschaald(QApplication::font(this), factor));
    // The metric is asked without a widget, so there is no window to take a scale from and the
    // factor is applied here. An icon of 16 pixels becomes 20 at 1.25.
    const int pictogram = std::max(1, int(std::lround(style()->pixelMetric(QStyle::PM_SmallIconSize) * factor)));
    m_tabs->setIconSize(QSize(pictogram, pictogram));
    // At 1.5 this is 1170 x 810. With 1024 x 768 available, the cap below brings it to 983 x 737,
    // each side on its own, and leaves some room for the frame.
    QSize maat(int(std::lround(kBreedte * factor)), int(std::lround(kHoogte * factor)));
    if (const QScreen *s = screen())
        maat = maat.boundedTo(s->availableGeometry().size() * 0.96);
    resize(maat);
}

// --- The records ----------------------------------------------------------------

void BeheerVenster::vernieuwVerslag()
{
    // The shared reader is refreshed before the tab is shown again, or the tab would fill itself
    // from the old records. The other tabs catch up through getoond() when they are next opened.
    m_gedeeld.verslag.vernieuw();
    if (auto *tab = qobject_cast<Tab *>(m_tabs->currentWidget()))
        tab->getoond();
}

void BeheerVenster::toonKind(const QString &speler)
{
    // The tab first: opened for the first time, it fills its list of children
    // and shows the first; the child asked for comes after.
    m_tabs->setCurrentWidget(m_voortgang);
    m_voortgang->toonKind(speler);
}

bool BeheerVenster::exporteerVoorSpreadsheet()
{
    return exporteer(spreadsheetExport(m_gedeeld));
}

bool BeheerVenster::exporteerCsv()
{
    return exporteer(csvExport(m_gedeeld));
}

// True means started, not written. The outcome comes later through exportKlaar(), after the menu
// entries are enabled again.
bool BeheerVenster::exporteer(const ExportSoort &soort)
{
    if (m_export)
        return false;
    // The callback arrives through the event loop on the window's thread, so it cannot run before
    // m_export has been assigned here.
    m_export = beginExport(m_gedeeld, this, soort, [this](bool gelukt, const QString &gedaan) {
        // The task is only marked for deletion at this point, so the QPointer would not be null
        // yet. Cleared by hand, it lets a receiver of exportKlaar() start the next export at once.
        m_export = nullptr;
        for (QAction *a : std::as_const(m_nietTijdensExport))
            a->setEnabled(true);
        // Empty after a failure: the grown-up has then already read the reason in a message.
        if (!gedaan.isEmpty())
            meld(gedaan);
        emit exportKlaar(gelukt);
    });
    // No file was chosen: the callback will never come, so the entries must not be disabled.
    if (!m_export)
        return false;
    for (QAction *a : std::as_const(m_nietTijdensExport))
        a->setEnabled(false);
    return true;
}

ExportTaak *BeheerVenster::lopendeExport() const
{
    return m_export;
}

void BeheerVenster::zetTopTien(const QString &scoresBestand)
{
    m_gedeeld.topTien = scoresBestand;
}

bool BeheerVenster::verwijderKind()
{
    // The export reads the records on its own thread; a removal waits until it has ended.
    if (m_export)
        return false;
    QString gedaan;
    // The qualifier is needed: inside this class the plain name means the method itself, not the
    // function that asks and removes.
    const bool klaar = beheer::verwijderKind(m_gedeeld, this, m_voortgang->kind(), &gedaan);
    if (klaar)
        meld(gedaan);
    // Done whatever the answer was, so the tab in view never keeps showing a child that has just
    // gone.
    if (auto *tab = qobject_cast<Tab *>(m_tabs->currentWidget()))
        tab->getoond();
    return klaar;
}

QString BeheerVenster::gekozenKind() const
{
    // Groep counts only while it is in view and has a child chosen. In every other case, also from
    // Woordlijsten or Klas, the command starts with the child of Voortgang.
    if (m_tabs->currentWidget() == m_groep && !m_groep->kind().isEmpty())
        return m_groep->kind();
    return m_voortgang->kind();
}

// The child in view renamed or merged: Voortgang goes on with it under its
// name of now, not with whichever child comes first.
bool BeheerVenster::hernoemKind()
{
    return noemKindAnders(&beheer::hernoemKind);
}

bool BeheerVenster::voegKinderenSamen()
{
    return noemKindAnders(&beheer::voegKinderenSamen);
}

// Shared course of renaming and merging; `doe` is the function that asks and carries it out, and
// fills in the old name, the new name and the text for the status bar.
bool BeheerVenster::noemKindAnders(bool (*doe)(Gedeeld &, QWidget *, const QString &, QString *, QString *, QString *))
{
    // Remembered beforehand, because getoond() below may fill Voortgang again and move it to
    // another child once the old name is gone.
    const QString getoond = m_voortgang->kind();
    QString gedaan, van, naar;
    const bool klaar = doe(m_gedeeld, this, gekozenKind(), &gedaan, &van, &naar);
    if (klaar)
        meld(gedaan);
    if (auto *tab = qobject_cast<Tab *>(m_tabs->currentWidget()))
        tab->getoond();
    // If Voortgang showed "Jan" and "Jan" became "Jan B", it goes on with "Jan B". If another
    // child was renamed from Groep, it stays as it was. The tab's own toonKind() is called, not
    // the window's, so the tab in view does not change.
    if (klaar && getoond == van)
        m_voortgang->toonKind(naar);
    return klaar;
}

// --- Closing ----------------------------------------------------------------------

bool BeheerVenster::magDoor()
{
    // Asked in the order of the tabs and ended at the first refusal: after one "cancel" the later
    // tabs ask nothing.
    return std::all_of(m_alleTabs.cbegin(), m_alleTabs.cend(), [](Tab *t) { return t->magDoor(); });
}

bool BeheerVenster::heeftWijzigingen() const
{
    return std::any_of(m_alleTabs.cbegin(), m_alleTabs.cend(), [](const Tab *t) { return t->heeftWijzigingen(); });
}

// The native window, and with it windowHandle(), is there only once the window is shown, so the
// constructor cannot make this connection. m_volgtScherm keeps a later show from connecting a
// second time.
void BeheerVenster::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Moved to another screen, the window takes the scale the game would take there.
    if (!m_volgtScherm && windowHandle()) {
        m_volgtScherm = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *s) { schaalNaar(veldSchaal(s)); });
    }
}

void BeheerVenster::closeEvent(QCloseEvent *e)
{
    // Both questions come before anything is stopped: whoever says no here, or cancels at the
    // unsaved changes, keeps a running export.
    if (m_export && !m_gedeeld.dialogen.jaNee(this, vensterTitel(),
                                              QStringLiteral("De export is nog bezig. Stoppen en het venster sluiten?\n\n"
                                                             "Er blijft dan geen half bestand achter."))) {
        e->ignore();
        return;
    }
    if (!magDoor()) {
        e->ignore();
        return;
    }
    // Looked at again because the export can end while a question is open; its callback has then
    // cleared m_export.
    if (m_export) {
        m_export->stop();
        // Joins the thread, so the window is held until the work has seen the stop flag and
        // returned.
        m_export->wacht();
    }
    e->accept();
}

} // namespace beheer
