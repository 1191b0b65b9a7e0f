// SPDX-License-Identifier: GPL-3.0-or-later
#include "beheervenster.h"

#include "csv.h"
#include "grafiek.h"
#include "groep.h"
#include "lezer.h"
#include "tekst.h"
#include "twips.h"
#include "verwijderen.h"
#include "vormhulp.h"
#include "vragen.h"
#include "woordenvak.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace beheer {

namespace {
const QString kTitel = QStringLiteral("Tuimel \u2013 eigen woorden");
// The window's size at scale 1, in logical pixels: within an 800 x 600 screen
// with the window manager's frame around it.
constexpr int kBreedte = 780;
constexpr int kHoogte = 540;
// A list file larger than this is shown in part and not changed here: saving
// what the box holds would cut off the rest.
constexpr qint64 kMaxTonen = 16 * eigenlijst::MaxBytes;

QString schoon(const QString &pad)
{
    return QDir::cleanPath(QDir(pad).absolutePath());
}

QString woordenTekst(int n)
{
    return n == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(n);
}

QTableWidgetItem *cel(const QString &tekst, bool getal = false)
{
    auto *c = new QTableWidgetItem(tekst);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (getal)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

QTableWidget *maakTabel(QWidget *ouder, const char *naam, const QStringList &koppen)
{
    auto *t = new QTableWidget(0, int(koppen.size()), ouder);
    t->setObjectName(QLatin1String(naam));
    t->setHorizontalHeaderLabels(koppen);
    t->verticalHeader()->hide();
    // Rows as high as their text, at any scale.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < koppen.size(); ++i)
        t->horizontalHeader()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    return t;
}

QLabel *maakTekst(QWidget *ouder, const char *naam, const QString &tekst = {})
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(QLatin1String(naam));
    // Names of lists, children and folders come from outside: text, never markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}
} // namespace

Plek plekVan(const eigenlijst::Lijst &lijst, const Opslag &opslag)
{
    // The user's own folder comes first, then the class folder's when there is one.
    const QString map = schoon(lijst.map);
    const QStringList mappen = opslag.woordlijstMappen();
    if (map == schoon(mappen.value(0)))
        return Plek::Eigen;
    if (opslag.klasGebruikt() && map == schoon(mappen.value(1)))
        return Plek::Klas;
    return Plek::Iedereen;
}

QString plekTekst(Plek plek)
{
    switch (plek) {
    case Plek::Eigen: return QStringLiteral("eigen map");
    case Plek::Klas: return QStringLiteral("klasmap");
    case Plek::Iedereen: return QStringLiteral("voor iedereen");
    }
    return {};
}

BeheerVenster::BeheerVenster(Opslag opslag, Vragen &vragen, std::function<QDateTime()> nu, QWidget *ouder)
    : QMainWindow(ouder)
    , m_opslag(std::move(opslag))
    , m_vragen(vragen)
    , m_nu(std::move(nu))
{
    setObjectName(QStringLiteral("beheerVenster"));
    setWindowTitle(kTitel);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(bouwLijstenTab(), QStringLiteral("Woordlijsten"));
    // The other two tabs get their controls when first shown: the window is on
    // screen sooner, and what they show is read only then anyway.
    m_voortgangTab = new QWidget;
    m_voortgangTab->setObjectName(QStringLiteral("voortgangTab"));
    m_tabs->addTab(m_voortgangTab, QStringLiteral("Voortgang"));
    m_groepTab = new QWidget;
    m_groepTab->setObjectName(QStringLiteral("groepTab"));
    m_tabs->addTab(m_groepTab, QStringLiteral("Groep"));
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &BeheerVenster::tabGetoond);
    bouwMenus();
    statusBar();
    schaalNaar(veldSchaal(screen()));
    laadLijsten();
    if (!m_lijsten.isEmpty())
        kiesLijst(m_lijsten.first().naam);
    else
        toonOpen();
}

BeheerVenster::~BeheerVenster() = default;

// --- Building -------------------------------------------------------------------

void BeheerVenster::bouwMenus()
{
    const auto actie = [this](QMenu *menu, const QString &tekst, auto doe, const QKeySequence &toets = {}) {
        auto *a = menu->addAction(tekst);
        if (!toets.isEmpty())
            a->setShortcut(toets);
        connect(a, &QAction::triggered, this, doe);
        return a;
    };
    QMenu *bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    actie(bestand, QStringLiteral("&Nieuwe lijst\u2026"), [this] { nieuweLijst(); }, QKeySequence::New);
    actie(bestand, QStringLiteral("Lijst &importeren\u2026"), [this] { importeer(); }, QKeySequence::Open);
    m_actBewaar = actie(bestand, QStringLiteral("&Bewaren"), [this] { bewaar(); }, QKeySequence::Save);
    m_actKopieer = actie(bestand, QStringLiteral("&Kopi\u00ebren naar mijn lijsten\u2026"), [this] { kopieerNaarEigen(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("&Exporteren als CSV\u2026"), [this] { exporteerCsv(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("&Afsluiten"), [this] { close(); }, QKeySequence::Quit);

    QMenu *bewerken = menuBar()->addMenu(QStringLiteral("Be&werken"));
    m_actOngedaan = actie(bewerken, QStringLiteral("&Ongedaan maken"), [this] { m_vak->undo(); }, QKeySequence::Undo);
    m_actOpnieuw = actie(bewerken, QStringLiteral("&Herhalen"), [this] { m_vak->redo(); }, QKeySequence::Redo);
    bewerken->addSeparator();
    m_actKnip = actie(bewerken, QStringLiteral("K&nippen"), [this] { m_vak->cut(); }, QKeySequence::Cut);
    m_actKopie = actie(bewerken, QStringLiteral("&Kopi\u00ebren"), [this] { m_vak->copy(); }, QKeySequence::Copy);
    m_actPlak = actie(bewerken, QStringLiteral("&Plakken"), [this] { m_vak->paste(); }, QKeySequence::Paste);
    bewerken->addSeparator();
    m_actHernoem = actie(bewerken, QStringLiteral("Naam &wijzigen\u2026"), [this] { hernoemLijst(); }, Qt::Key_F2);
    m_actVerwijder = actie(bewerken, QStringLiteral("Lijst &verwijderen\u2026"), [this] { verwijderLijst(); },
                           QKeySequence::Delete);
    // Delete removes a list only where the list of lists has the focus; in the
    // text box it deletes a character, as everywhere.
    m_actVerwijder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_boom->addAction(m_actVerwijder);
    // The text box's own shortcuts do the typing work; the menu items show them.
    for (QAction *a : {m_actOngedaan, m_actOpnieuw, m_actKnip, m_actKopie, m_actPlak})
        a->setShortcutContext(Qt::WidgetShortcut);
    m_actOngedaan->setEnabled(false);
    m_actOpnieuw->setEnabled(false);
    m_actKnip->setEnabled(false);
    m_actKopie->setEnabled(false);
    connect(m_vak, &QPlainTextEdit::undoAvailable, m_actOngedaan, &QAction::setEnabled);
    connect(m_vak, &QPlainTextEdit::redoAvailable, m_actOpnieuw, &QAction::setEnabled);
    connect(m_vak, &QPlainTextEdit::copyAvailable, m_actKopie, &QAction::setEnabled);
    connect(m_vak, &QPlainTextEdit::copyAvailable, this,
            [this](bool ja) { m_actKnip->setEnabled(ja && !m_vak->isReadOnly()); });

    QMenu *kind = menuBar()->addMenu(QStringLiteral("&Kind"));
    actie(kind, QStringLiteral("&Voortgang van een kind"), [this] { m_tabs->setCurrentIndex(1); });
    actie(kind, QStringLiteral("De hele &groep"), [this] { m_tabs->setCurrentIndex(2); });
    actie(kind, QStringLiteral("Opnieuw &inlezen"), [this] { vernieuwVerslag(); }, QKeySequence::Refresh);
    kind->addSeparator();
    actie(kind, QStringLiteral("Gegevens van een kind ver&wijderen\u2026"), [this] { verwijderKind(); });

    QMenu *hulp = menuBar()->addMenu(QStringLiteral("&Help"));
    actie(hulp, QStringLiteral("&Uitleg"), [this] {
        m_vragen.meld(this, QStringLiteral("Uitleg"),
                      QStringList({
                          QStringLiteral("Een lijst is een tekstbestand met \u00e9\u00e9n woord per regel."),
                          QStringLiteral("Het spel speelt woorden van 1 tot 20 tekens: letters (ook met accent),"),
                          QStringLiteral("cijfers, spatie, streepje, apostrof en punt. Wat het spel weglaat, staat"),
                          QStringLiteral("gekleurd met de reden ernaast; het blijft bewaard zoals u het typte."),
                          QString(),
                          QStringLiteral("In het spel: instellingen, 'eigen woorden ?' aanvinken en de lijst kiezen."),
                      }).join(QLatin1Char('\n')),
                      false);
    }, QKeySequence::HelpContents);
    actie(hulp, QStringLiteral("&Over Tuimel \u2013 eigen woorden"), [this] {
        m_vragen.meld(this, QStringLiteral("Over"),
                      QStringLiteral("Tuimel \u2013 eigen woorden\n\nWoordlijsten en voortgang voor ouders en "
                                     "leerkrachten bij het typespel Tuimel.\nGNU General Public License, versie 3 of later."),
                      false);
    });
    for (QMenu *m : menuBar()->findChildren<QMenu *>())
        m->setAttribute(Qt::WA_WindowPropagation);
}

QWidget *BeheerVenster::bouwLijstenTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("lijstenTab"));

    m_boom = new QTreeWidget(tab);
    m_boom->setObjectName(QStringLiteral("lijstenBoom"));
    m_boom->setHeaderLabels({QStringLiteral("Lijst"), QStringLiteral("Waar"), QStringLiteral("Woorden")});
    m_boom->setRootIsDecorated(false);
    m_boom->setAllColumnsShowFocus(true);
    m_boom->header()->setStretchLastSection(false);
    m_boom->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_boom->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_boom->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(m_boom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *nu, QTreeWidgetItem *) {
        if (!m_wissel && nu)
            openItem(nu);
    });
    m_mapMelding = maakTekst(tab, "mapMelding");
    m_mapMelding->hide();

    const auto knop = [tab](const char *naam, const QString &tekst) {
        auto *k = new QPushButton(tekst, tab);
        k->setObjectName(QLatin1String(naam));
        return k;
    };
    QPushButton *nieuw = knop("nieuwKnop", QStringLiteral("Nieuw\u2026"));
    QPushButton *importeren = knop("importeerKnop", QStringLiteral("Importeren\u2026"));
    m_hernoemKnop = knop("hernoemKnop", QStringLiteral("Naam wijzigen\u2026"));
    m_verwijderKnop = knop("verwijderKnop", QStringLiteral("Verwijderen\u2026"));
    connect(nieuw, &QPushButton::clicked, this, [this] { nieuweLijst(); });
    connect(importeren, &QPushButton::clicked, this, [this] { importeer(); });
    connect(m_hernoemKnop, &QPushButton::clicked, this, [this] { hernoemLijst(); });
    connect(m_verwijderKnop, &QPushButton::clicked, this, [this] { verwijderLijst(); });

    auto *links = new QVBoxLayout;
    links->addWidget(m_boom, 1);
    links->addWidget(m_mapMelding);
    auto *knoppen = new QGridLayout;
    knoppen->addWidget(nieuw, 0, 0);
    knoppen->addWidget(importeren, 0, 1);
    knoppen->addWidget(m_hernoemKnop, 1, 0);
    knoppen->addWidget(m_verwijderKnop, 1, 1);
    links->addLayout(knoppen);

    m_kop = maakTekst(tab, "lijstKop");
    QFont vet = m_kop->font();
    vet.setBold(true);
    m_kop->setFont(vet);
    m_alleenLezen = maakTekst(tab, "alleenLezen");
    m_kopieer = knop("kopieerKnop", QStringLiteral("Kopi\u00ebren naar mijn lijsten\u2026"));
    connect(m_kopieer, &QPushButton::clicked, this, [this] { kopieerNaarEigen(); });
    m_vak = new WoordenVak(tab);
    m_vak->setObjectName(QStringLiteral("woordenVak"));
    connect(m_vak, &WoordenVak::nagekeken, this, &BeheerVenster::werkStatusBij);
    connect(m_vak, &QPlainTextEdit::cursorPositionChanged, this, &BeheerVenster::werkStatusBij);
    connect(m_vak, &QPlainTextEdit::modificationChanged, this, [this] { werkStatusBij(); });
    m_status = maakTekst(tab, "statusRegel");
    m_bewaarKnop = knop("bewaarKnop", QStringLiteral("Bewaren"));
    connect(m_bewaarKnop, &QPushButton::clicked, this, [this] { bewaar(); });

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(m_kop);
    auto *alleen = new QHBoxLayout;
    alleen->addWidget(m_alleenLezen, 1);
    alleen->addWidget(m_kopieer, 0, Qt::AlignTop);
    rechts->addLayout(alleen);
    rechts->addWidget(m_vak, 1);
    auto *onder = new QHBoxLayout;
    onder->addWidget(m_status, 1);
    onder->addWidget(m_bewaarKnop, 0, Qt::AlignTop);
    rechts->addLayout(onder);

    auto *lay = new QHBoxLayout(tab);
    lay->addLayout(links, 4);
    lay->addLayout(rechts, 7);
    return tab;
}

void BeheerVenster::bouwVoortgangTab()
{
    if (m_kind)
        return;
    QWidget *tab = m_voortgangTab;
    m_kind = new QComboBox(tab);
    m_kind->setObjectName(QStringLiteral("kindKeuze"));
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_kind, &QComboBox::currentTextChanged, this, [this](const QString &s) {
        if (!s.isEmpty())
            toonKind(s);
    });
    auto *kindLabel = maakTekst(tab, "kindLabel", QStringLiteral("Kind:"));
    kindLabel->setWordWrap(false);
    kindLabel->setBuddy(m_kind);
    m_kindSamenvatting = maakTekst(tab, "kindSamenvatting");
    m_grafiek = new GrafiekVeld(tab);
    m_grafiek->setObjectName(QStringLiteral("grafiek"));
    m_gemist = maakTabel(tab, "gemistTabel", {QStringLiteral("Meest gemist"), QStringLiteral("Keer")});
    m_gespeeld = maakTabel(tab, "gespeeldTabel",
                           {QStringLiteral("Gespeelde lijst"), QStringLiteral("Reeksen"), QStringLiteral("Oefeningen")});

    auto *boven = new QHBoxLayout;
    boven->addWidget(kindLabel);
    boven->addWidget(m_kind);
    boven->addWidget(m_kindSamenvatting, 1);
    auto *naast = new QVBoxLayout;
    naast->addWidget(m_gemist, 3);
    naast->addWidget(m_gespeeld, 2);
    auto *midden = new QHBoxLayout;
    midden->addWidget(m_grafiek, 3);
    midden->addLayout(naast, 2);
    auto *lay = new QVBoxLayout(tab);
    lay->addLayout(boven);
    lay->addLayout(midden, 1);
    zetKopLetters(tab);
}

void BeheerVenster::bouwGroepTab()
{
    if (m_groepTabel)
        return;
    QWidget *tab = m_groepTab;
    m_week = maakTekst(tab, "weekLabel");
    m_groep = new GroepsModel(this);
    m_groepSortering = new GroepsSortering(this);
    m_groepSortering->setSourceModel(m_groep);
    m_groepTabel = new QTableView(tab);
    m_groepTabel->setObjectName(QStringLiteral("groepTabel"));
    m_groepTabel->setModel(m_groepSortering);
    m_groepTabel->setSortingEnabled(true);
    m_groepTabel->sortByColumn(GroepsModel::Kind, Qt::AscendingOrder);
    m_groepTabel->verticalHeader()->hide();
    m_groepTabel->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_groepTabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_groepTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_groepTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_groepTabel->horizontalHeader()->setStretchLastSection(true);
    connect(m_groepTabel, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // The tab first: opened for the first time, it fills its list of
        // children and shows the first; the child clicked comes after.
        const QString kind = m_groepSortering->index(i.row(), GroepsModel::Kind).data().toString();
        m_tabs->setCurrentIndex(1);
        toonKind(kind);
    });
    auto *lay = new QVBoxLayout(tab);
    lay->addWidget(m_week);
    lay->addWidget(m_groepTabel, 1);
    zetKopLetters(tab);
}

void BeheerVenster::zetKopLetters(QWidget *binnen)
{
    // A table view's column heads take the application's font for their class,
    // not the window's: given it here.
    for (QHeaderView *kop : binnen->findChildren<QHeaderView *>())
        kop->setFont(font());
}

void BeheerVenster::schaalNaar(double factor)
{
    if (factor == m_schaal)
        return;
    m_schaal = factor;
    // The style's sizes read the factor from the window; the fonts follow it.
    legUit(this, Schaal(factor));
    setFont(geschaald(QApplication::font(this), factor));
    QFont vet = geschaald(QApplication::font(this), factor);
    vet.setBold(true);
    m_kop->setFont(vet);
    zetKopLetters(this);
    const int pictogram = std::max(1, int(std::lround(style()->pixelMetric(QStyle::PM_SmallIconSize) * factor)));
    m_tabs->setIconSize(QSize(pictogram, pictogram));
    QSize maat(int(std::lround(kBreedte * factor)), int(std::lround(kHoogte * factor)));
    if (const QScreen *s = screen())
        maat = maat.boundedTo(s->availableGeometry().size() * 0.96);
    resize(maat);
}

// --- Word lists -----------------------------------------------------------------

void BeheerVenster::laadLijsten()
{
    const QString open = m_open ? m_open->lijst.naam : QString();
    m_lijsten = eigenlijst::zoek(m_opslag.woordlijstMappen(), m_opslag.eigenWoordlijstMap());
    m_wissel = true;
    m_boom->clear();
    QTreeWidgetItem *terug = nullptr;
    for (const eigenlijst::Lijst &l : m_lijsten) {
        eigenlijst::Inhoud inhoud;
        QString reden;
        const bool gelezen = eigenlijst::lees(l.pad, inhoud, &reden);
        auto *item = new QTreeWidgetItem(m_boom, {l.naam, plekTekst(plekVan(l, m_opslag)),
                                                  gelezen ? QString::number(inhoud.woorden.size()) : QStringLiteral("?")});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, QDir::toNativeSeparators(l.pad));
        item->setToolTip(1, QDir::toNativeSeparators(l.map));
        item->setToolTip(2, gelezen ? QStringLiteral("%1 die het spel speelt").arg(woordenTekst(int(inhoud.woorden.size())))
                                    : reden);
        item->setData(0, Qt::UserRole, l.naam);
        if (l.naam == open)
            terug = item;
    }
    if (terug)
        m_boom->setCurrentItem(terug);
    m_wissel = false;
    if (m_open && !terug)
        m_open.reset();

    // A folder of lists that is a file holds none: said, so the grown-up knows where they went.
    QStringList problemen;
    for (const QString &map : m_opslag.woordlijstMappen()) {
        const QFileInfo f(map);
        if (f.exists() && !f.isDir())
            problemen << QStringLiteral("De lijstenmap %1 is een bestand, geen map: daar kunnen geen lijsten staan.")
                             .arg(QDir::toNativeSeparators(map));
    }
    m_mapMelding->setText(problemen.join(QLatin1Char('\n')));
    m_mapMelding->setVisible(!problemen.isEmpty());
    if (!m_open)
        toonOpen();
}

bool BeheerVenster::kiesLijst(const QString &naam)
{
    for (int i = 0; i < m_boom->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_boom->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() != naam)
            continue;
        if (m_open && m_open->lijst.naam == naam)
            return true;
        if (!magDoor())
            return false;
        m_wissel = true;
        m_boom->setCurrentItem(item);
        m_wissel = false;
        openItem(item, true);
        return true;
    }
    return false;
}

void BeheerVenster::openItem(QTreeWidgetItem *item, bool gevraagd)
{
    const QString naam = item->data(0, Qt::UserRole).toString();
    if (m_open && m_open->lijst.naam == naam)
        return;
    if (!gevraagd && !magDoor()) {
        // Back to the list that stays open.
        m_wissel = true;
        for (int i = 0; i < m_boom->topLevelItemCount(); ++i) {
            if (m_open && m_boom->topLevelItem(i)->data(0, Qt::UserRole).toString() == m_open->lijst.naam)
                m_boom->setCurrentItem(m_boom->topLevelItem(i));
        }
        m_wissel = false;
        return;
    }
    const auto l = std::find_if(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &x) { return x.naam == naam; });
    if (l == m_lijsten.cend())
        return;
    m_open = Open{*l, {}, plekVan(*l, m_opslag) != Plek::Iedereen};
    toonOpen();
}

void BeheerVenster::toonOpen()
{
    QString tekst;
    QString leesFout;
    if (m_open) {
        QByteArray bytes;
        QString reden;
        // What the window shows is the whole file, as it was typed; the game's
        // reading limits are marks on the lines beyond them.
        if (tekst::leesBestand(m_open->lijst.pad, bytes, nullptr, &reden, kMaxTonen)) {
            tekst = eigenlijst::decodeer(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // A save checks the file is still what was shown. (A file too
            // large to show whole is never saved over.)
            m_open->stand = eigenlijst::standVan(bytes);
        } else {
            leesFout = eigenlijst::leesReden(m_open->lijst.pad, reden);
        }
    }
    m_vak->setPlainText(tekst);
    m_vak->document()->setModified(false);
    const bool teGroot = m_open && QFileInfo(m_open->lijst.pad).size() > kMaxTonen;
    const bool schrijfbaar = m_open && m_open->schrijfbaar && leesFout.isEmpty() && !teGroot;
    m_vak->setReadOnly(!schrijfbaar);
    m_vak->setEnabled(m_open.has_value());
    if (!m_open) {
        m_kop->setText(m_lijsten.isEmpty() ? QStringLiteral("Nog geen lijsten. Maak er een met \"Nieuw\u2026\".")
                                           : QStringLiteral("Kies een lijst."));
        m_alleenLezen->hide();
        m_kopieer->hide();
    } else {
        const Plek plek = plekVan(m_open->lijst, m_opslag);
        m_kop->setText(QStringLiteral("%1 (%2: %3)").arg(m_open->lijst.naam, plekTekst(plek),
                                                         QDir::toNativeSeparators(m_open->lijst.map)));
        if (!leesFout.isEmpty()) {
            m_alleenLezen->setText(QStringLiteral("Deze lijst kan niet gelezen worden: %1.").arg(leesFout));
        } else if (teGroot) {
            m_alleenLezen->setText(QStringLiteral("Dit bestand is te groot om hier te veranderen (%1 KB); hier staat "
                                                  "het begin. Het spel leest er de eerste %2 regels van.")
                                       .arg(QFileInfo(m_open->lijst.pad).size() / 1024)
                                       .arg(eigenlijst::MaxRegels));
        } else if (!m_open->schrijfbaar) {
            m_alleenLezen->setText(QStringLiteral("Deze lijst is voor iedereen op deze computer en kan hier niet "
                                                  "veranderd worden. Maak een kopie om hem aan te passen."));
        }
        m_alleenLezen->setVisible(!schrijfbaar);
        m_kopieer->setVisible(!m_open->schrijfbaar && leesFout.isEmpty() && !teGroot);
    }
    werkStatusBij();
}

void BeheerVenster::werkStatusBij()
{
    const bool open = m_open.has_value();
    const bool schrijfbaar = open && !m_vak->isReadOnly();
    QString s = open ? statusTekst(m_vak->nazicht()) : QString();
    if (open) {
        const QString reden = m_vak->reden(m_vak->textCursor().blockNumber());
        if (!reden.isEmpty())
            s += QStringLiteral("\nRegel %1: %2").arg(m_vak->textCursor().blockNumber() + 1).arg(reden);
    }
    m_status->setText(s);
    const bool gewijzigd = heeftWijzigingen();
    m_bewaarKnop->setEnabled(schrijfbaar && gewijzigd);
    m_actBewaar->setEnabled(schrijfbaar);
    m_actHernoem->setEnabled(open && m_open->schrijfbaar);
    m_actVerwijder->setEnabled(open && m_open->schrijfbaar);
    m_hernoemKnop->setEnabled(open && m_open->schrijfbaar);
    m_verwijderKnop->setEnabled(open && m_open->schrijfbaar);
    m_actKopieer->setEnabled(open && !m_open->schrijfbaar);
    m_actPlak->setEnabled(schrijfbaar);
    setWindowTitle(open ? QStringLiteral("%1%2 \u2013 %3").arg(m_open->lijst.naam, gewijzigd ? QStringLiteral(" *") : QString(), kTitel)
                        : kTitel);
}

std::optional<eigenlijst::Lijst> BeheerVenster::openLijst() const
{
    return m_open ? std::optional(m_open->lijst) : std::nullopt;
}

bool BeheerVenster::openIsSchrijfbaar() const
{
    return m_open && m_open->schrijfbaar && !m_vak->isReadOnly();
}

bool BeheerVenster::heeftWijzigingen() const
{
    return m_open && m_vak->document()->isModified();
}

bool BeheerVenster::magDoor()
{
    if (!heeftWijzigingen())
        return true;
    switch (m_vragen.bewaren(this, kTitel,
                             QStringLiteral("De lijst '%1' is veranderd.\nWilt u de veranderingen bewaren?")
                                 .arg(m_open->lijst.naam))) {
    case Vragen::Bewaren::Bewaren: return bewaar();
    case Vragen::Bewaren::NietBewaren: return true;
    case Vragen::Bewaren::Annuleren: return false;
    }
    return false;
}

bool BeheerVenster::bewaar()
{
    if (!openIsSchrijfbaar())
        return false;
    const QByteArray bytes = eigenlijst::naarBestand(m_vak->toPlainText());
    QString reden;
    eigenlijst::Bewaard uit = eigenlijst::bewaar(m_open->lijst.pad, bytes, m_open->stand, &reden);
    if (uit == eigenlijst::Bewaard::Ingehaald) {
        const bool toch = m_vragen.jaNee(
            this, kTitel,
            QStringLiteral("De lijst '%1' is intussen in een ander venster bewaard.\n\n"
                           "Ja: uw tekst komt in de plaats van die andere.\n"
                           "Nee: de lijst blijft zoals het andere venster hem bewaarde; uw tekst blijft hier staan.")
                .arg(m_open->lijst.naam));
        if (!toch)
            return false;
        uit = eigenlijst::bewaar(m_open->lijst.pad, bytes, eigenlijst::stand(m_open->lijst.pad), &reden);
    }
    if (uit != eigenlijst::Bewaard::Ja) {
        m_vragen.meld(this, kTitel,
                      QStringLiteral("De lijst '%1' is niet bewaard: %2.\nUw tekst staat nog in het venster.")
                          .arg(m_open->lijst.naam, reden),
                      true);
        return false;
    }
    m_open->stand = eigenlijst::standVan(bytes);
    m_vak->document()->setModified(false);
    const Nazicht n = m_vak->nazicht();
    if (QTreeWidgetItem *item = m_boom->currentItem())
        item->setText(2, QString::number(n.woorden));
    statusBar()->showMessage(QStringLiteral("'%1' bewaard: %2").arg(m_open->lijst.naam, statusTekst(n)), 8000);
    werkStatusBij();
    return true;
}

QString BeheerVenster::eigenMapKlaar()
{
    const QString map = m_opslag.eigenWoordlijstMap();
    const QFileInfo info(map);
    if (info.exists() && !info.isDir()) {
        m_vragen.meld(this, kTitel,
                      QStringLiteral("Uw lijsten horen in de map\n%1\nmaar daar staat een bestand met die naam.\n"
                                     "Verplaats of hernoem dat bestand; er is niets veranderd.")
                          .arg(QDir::toNativeSeparators(map)),
                      true);
        return {};
    }
    if (!QDir().mkpath(map)) {
        m_vragen.meld(this, kTitel,
                      QStringLiteral("De map voor uw lijsten kan niet gemaakt worden:\n%1").arg(QDir::toNativeSeparators(map)),
                      true);
        return {};
    }
    return map;
}

std::optional<QString> BeheerVenster::vraagNieuweNaam(const QString &vraagTitel, const QString &voorstel,
                                                      const QString &map, bool nietBijAnderen)
{
    QString naam = voorstel;
    for (;;) {
        const std::optional<QString> antwoord =
            m_vragen.naam(this, vraagTitel, QStringLiteral("Naam van de lijst:"), naam);
        if (!antwoord)
            return std::nullopt;
        naam = *antwoord;
        QString waarom = eigenlijst::waaromGeenNaam(naam);
        if (waarom.isEmpty()) {
            const bool bijAnderen = nietBijAnderen
                && std::any_of(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &l) { return l.naam == naam; });
            if (bijAnderen || QFileInfo::exists(QDir(map).filePath(eigenlijst::bestandsnaam(naam))))
                waarom = QStringLiteral("er is al een lijst met die naam");
        }
        if (waarom.isEmpty())
            return naam;
        m_vragen.meld(this, vraagTitel, QStringLiteral("Die naam kan niet: %1.").arg(waarom), true);
    }
}

bool BeheerVenster::schrijfNieuw(const QString &pad, const QByteArray &bytes)
{
    QString reden;
    // Saved only while no file has that name: one made meanwhile by another window stays.
    const eigenlijst::Bewaard uit = eigenlijst::bewaar(pad, bytes, eigenlijst::Stand{}, &reden);
    if (uit == eigenlijst::Bewaard::Ja)
        return true;
    if (uit == eigenlijst::Bewaard::Ingehaald)
        reden = QStringLiteral("er is intussen een lijst met die naam gemaakt");
    m_vragen.meld(this, kTitel, QStringLiteral("De lijst is niet gemaakt: %1.").arg(reden), true);
    return false;
}

bool BeheerVenster::nieuweLijst()
{
    if (!magDoor())
        return false;
    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    const std::optional<QString> naam = vraagNieuweNaam(QStringLiteral("Nieuwe lijst"), QString(), map, true);
    if (!naam || !schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), QByteArray()))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    m_tabs->setCurrentIndex(0);
    m_vak->setFocus();
    return true;
}

bool BeheerVenster::hernoemLijst()
{
    if (!m_open || !m_open->schrijfbaar)
        return false;
    const QString map = QFileInfo(m_open->lijst.pad).absolutePath();
    QString naam = m_open->lijst.naam;
    for (;;) {
        const std::optional<QString> antwoord =
            m_vragen.naam(this, QStringLiteral("Naam wijzigen"), QStringLiteral("Nieuwe naam van de lijst:"), naam);
        if (!antwoord || *antwoord == m_open->lijst.naam)
            return false;
        naam = *antwoord;
        QString waarom;
        QString nieuwPad;
        if (std::any_of(m_lijsten.cbegin(), m_lijsten.cend(), [&](const auto &l) { return l.naam == naam; }))
            waarom = QStringLiteral("er is al een lijst met die naam");
        else if (eigenlijst::hernoem(m_open->lijst.pad, naam, &nieuwPad, &waarom))
            break;
        m_vragen.meld(this, QStringLiteral("Naam wijzigen"), QStringLiteral("Die naam kan niet: %1.").arg(waarom), true);
    }
    // The text in the box, changed or not, stays as it is: only the name moved.
    m_open->lijst.naam = naam;
    m_open->lijst.pad = QDir(map).filePath(eigenlijst::bestandsnaam(naam));
    laadLijsten();
    werkStatusBij();
    return true;
}

bool BeheerVenster::verwijderLijst()
{
    if (!m_open || !m_open->schrijfbaar)
        return false;
    const QString naam = m_open->lijst.naam;
    if (!m_vragen.jaNee(this, QStringLiteral("Lijst verwijderen"),
                        QStringLiteral("De lijst '%1' (%2) verwijderen?\nDit kan niet ongedaan gemaakt worden.")
                            .arg(naam, woordenTekst(m_vak->nazicht().woorden))))
        return false;
    QString reden;
    if (!eigenlijst::verwijder(m_open->lijst.pad, &reden)) {
        m_vragen.meld(this, QStringLiteral("Lijst verwijderen"), reden, true);
        return false;
    }
    m_open.reset();
    laadLijsten();
    if (!m_lijsten.isEmpty())
        kiesLijst(m_lijsten.first().naam);
    statusBar()->showMessage(QStringLiteral("'%1' verwijderd").arg(naam), 8000);
    return true;
}

bool BeheerVenster::kopieerNaarEigen()
{
    if (!m_open || m_open->schrijfbaar || QFileInfo(m_open->lijst.pad).size() > kMaxTonen || !magDoor())
        return false;
    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    const std::optional<QString> naam =
        vraagNieuweNaam(QStringLiteral("Kopi\u00ebren naar mijn lijsten"), m_open->lijst.naam, map, false);
    if (!naam)
        return false;
    // A copy of the file as it is, byte for byte, so nothing in it changes on the way.
    QByteArray bytes;
    QString reden;
    if (!tekst::leesBestand(m_open->lijst.pad, bytes, nullptr, &reden, kMaxTonen)) {
        m_vragen.meld(this, kTitel, QStringLiteral("De lijst kan niet gelezen worden: %1.").arg(reden), true);
        return false;
    }
    if (!schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), bytes))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    return true;
}

bool BeheerVenster::importeer()
{
    if (!magDoor())
        return false;
    const QString bron = m_vragen.openBestand(this, QStringLiteral("Lijst importeren"),
                                              QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    if (bron.isEmpty())
        return false;
    const QFileInfo info(bron);
    QByteArray bytes;
    QString reden;
    if (!tekst::leesBestand(bron, bytes, nullptr, &reden, eigenlijst::MaxBytes)) {
        m_vragen.meld(this, QStringLiteral("Lijst importeren"),
                      QStringLiteral("%1 is niet ge\u00efmporteerd: %2.")
                          .arg(QDir::toNativeSeparators(bron), eigenlijst::leesReden(bron, reden)),
                      true);
        return false;
    }
    // Only what the game would read is taken: its first lines and bytes.
    QStringList regels = eigenlijst::regels(eigenlijst::decodeer(bytes));
    const bool teVeelBytes = info.size() > eigenlijst::MaxBytes;
    bool teVeelRegels = false;
    if (regels.size() > eigenlijst::MaxRegels) {
        regels.resize(eigenlijst::MaxRegels);
        teVeelRegels = true;
    } else if (teVeelBytes && !regels.isEmpty() && !bytes.endsWith('\n')) {
        // The line the limit cut through is not taken half.
        regels.removeLast();
    }
    const QString tekst = regels.join(QLatin1Char('\n'));

    const QString map = eigenMapKlaar();
    if (map.isEmpty())
        return false;
    QString voorstel = info.completeBaseName();
    if (!eigenlijst::waaromGeenNaam(voorstel).isEmpty())
        voorstel.clear();
    const std::optional<QString> naam = vraagNieuweNaam(QStringLiteral("Lijst importeren"), voorstel, map, true);
    if (!naam || !schrijfNieuw(QDir(map).filePath(eigenlijst::bestandsnaam(*naam)), eigenlijst::naarBestand(tekst)))
        return false;
    m_open.reset();
    laadLijsten();
    kiesLijst(*naam);
    if (teVeelRegels || teVeelBytes) {
        m_vragen.meld(this, QStringLiteral("Lijst importeren"),
                      QStringLiteral("Het bestand is groter dan een lijst kan zijn (het spel leest hoogstens %1 regels "
                                     "en %2 KB).\nAlleen de eerste %3 regels zijn overgenomen in '%4'.")
                          .arg(eigenlijst::MaxRegels)
                          .arg(eigenlijst::MaxBytes / 1024)
                          .arg(regels.size())
                          .arg(*naam),
                      false);
    }
    return true;
}

// --- Records ----------------------------------------------------------------------

Lezer &BeheerVenster::lezer()
{
    if (!m_lezer)
        m_lezer = std::make_unique<Lezer>(m_opslag);
    return *m_lezer;
}

void BeheerVenster::tabGetoond(int index)
{
    if (index == 1 && !m_voortgangGeladen) {
        bouwVoortgangTab();
        m_voortgangGeladen = true;
        const QString was = m_kind->currentText();
        const QSignalBlocker stil(m_kind);
        m_kind->clear();
        m_kind->addItems(lezer().spelers());
        const int terug = m_kind->findText(was);
        m_kind->setCurrentIndex(terug >= 0 ? terug : (m_kind->count() ? 0 : -1));
        if (m_kind->count())
            toonKind(m_kind->currentText());
        else {
            m_kindSamenvatting->setText(QStringLiteral("Er is nog niets gespeeld op deze computer."));
            m_grafiek->zetData({});
            m_gemist->setRowCount(0);
            m_gespeeld->setRowCount(0);
        }
    }
    if (index == 2 && !m_groepGeladen) {
        bouwGroepTab();
        m_groepGeladen = true;
        const QDate vandaag = m_nu().date();
        const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
        m_week->setText(QStringLiteral("Week van maandag %1, vergeleken met de week ervoor. "
                                       "Klik op een kop om te sorteren; dubbelklik op een kind voor zijn voortgang.")
                            .arg(QLocale(QLocale::Dutch).toString(maandag, QStringLiteral("d MMMM yyyy"))));
        m_groep->zetRijen(lezer().groep(vandaag));
    }
}

void BeheerVenster::vernieuwVerslag()
{
    m_lezer.reset();
    m_voortgangGeladen = false;
    m_groepGeladen = false;
    tabGetoond(m_tabs->currentIndex());
}

void BeheerVenster::toonKind(const QString &speler)
{
    bouwVoortgangTab();
    if (m_kind->currentText() != speler) {
        const int i = m_kind->findText(speler);
        if (i >= 0) {
            m_kind->setCurrentIndex(i); // shows it through currentTextChanged
            return;
        }
    }
    const QList<ReeksCijfers> reeksen = lezer().reeksen(speler);
    m_grafiek->zetData(maakGrafiek(reeksen));
    if (reeksen.isEmpty()) {
        m_kindSamenvatting->setText(QStringLiteral("Nog geen reeksen."));
    } else {
        const QString dag = QLocale(QLocale::Dutch).toString(reeksen.last().begin.date(), QStringLiteral("d MMMM yyyy"));
        m_kindSamenvatting->setText(reeksen.size() == 1
                                        ? QStringLiteral("1 reeks op %1").arg(dag)
                                        : QStringLiteral("%1 reeksen, de laatste op %2").arg(reeksen.size()).arg(dag));
    }
    const QList<WoordTelling> gemist = lezer().meestGemist(speler, 20);
    m_gemist->setRowCount(int(gemist.size()));
    for (int i = 0; i < gemist.size(); ++i) {
        m_gemist->setItem(i, 0, cel(gemist[i].woord));
        m_gemist->setItem(i, 1, cel(QString::number(gemist[i].aantal), true));
    }
    const QList<LijstTelling> lijsten = lezer().lijsten(speler);
    m_gespeeld->setRowCount(int(lijsten.size()));
    for (int i = 0; i < lijsten.size(); ++i) {
        m_gespeeld->setItem(i, 0, cel(lijsten[i].lijst));
        m_gespeeld->setItem(i, 1, cel(QString::number(lijsten[i].reeksen), true));
        m_gespeeld->setItem(i, 2, cel(QString::number(lijsten[i].oefeningen), true));
    }
}

bool BeheerVenster::exporteerCsv()
{
    const QString pad = m_vragen.bewaarBestand(this, QStringLiteral("Exporteren als CSV"),
                                               QStringLiteral("tuimel-verslag.csv"),
                                               QStringLiteral("CSV-bestanden (*.csv);;Alle bestanden (*)"));
    if (pad.isEmpty())
        return false;
    const QList<Oefening> oefeningen = lezer().oefeningen();
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(verslag::naarCsv(oefeningen)) < 0 || !f.commit()) {
        m_vragen.meld(this, QStringLiteral("Exporteren als CSV"),
                      QStringLiteral("%1 is niet geschreven: %2.").arg(QDir::toNativeSeparators(pad), f.errorString()),
                      true);
        return false;
    }
    statusBar()->showMessage(
        QStringLiteral("%1 oefeningen ge\u00ebxporteerd naar %2").arg(oefeningen.size()).arg(QDir::toNativeSeparators(pad)),
        8000);
    return true;
}

bool BeheerVenster::verwijderKind()
{
    const QStringList spelers = lezer().spelers();
    const QString vraagTitel = QStringLiteral("Gegevens van een kind verwijderen");
    if (spelers.isEmpty()) {
        m_vragen.meld(this, vraagTitel, QStringLiteral("Er zijn nog geen gegevens van kinderen."), false);
        return false;
    }
    QStringList keuzes = spelers;
    // The child on show comes first.
    if (const QString nu = m_kind ? m_kind->currentText() : QString(); keuzes.removeOne(nu))
        keuzes.prepend(nu);
    const std::optional<QString> kind =
        m_vragen.kies(this, vraagTitel, QStringLiteral("Van welk kind?"), keuzes);
    if (!kind)
        return false;
    QString tekst = QStringLiteral("Alle oefeningen van '%1' worden verwijderd: de reeksen, de gemiste woorden en "
                                   "de cijfers. Dit kan niet ongedaan gemaakt worden.")
                        .arg(*kind);
    if (!m_opslag.bron().klasMap.isEmpty()) {
        tekst += QStringLiteral("\n\nDeze computer gebruikt de klasmap %1. Op deze computer zijn de gegevens meteen "
                                "weg. De andere computers van de klas wissen ze zelf zodra Tuimel daar weer start; "
                                "tot dan laat elk venster als dit ze al weg.")
                     .arg(QDir::toNativeSeparators(m_opslag.bron().klasMap));
    }
    tekst += QStringLiteral("\n\nSpeelt '%1' daarna weer, dan wordt dat gewoon bewaard.\n\nVerwijderen?").arg(*kind);
    if (!m_vragen.jaNee(this, vraagTitel, tekst))
        return false;
    // The window's own read-only connections go first.
    m_lezer.reset();
    QString reden;
    const bool gedaan = verslag::verwijderSpeler(m_opslag, *kind, m_nu(), &reden);
    if (!gedaan)
        m_vragen.meld(this, vraagTitel, QStringLiteral("Niet alles is verwijderd: %1").arg(reden), true);
    else
        statusBar()->showMessage(QStringLiteral("De gegevens van '%1' zijn verwijderd").arg(*kind), 8000);
    vernieuwVerslag();
    return gedaan;
}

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
    if (magDoor())
        e->accept();
    else
        e->ignore();
}

} // namespace beheer
