// SPDX-License-Identifier: GPL-3.0-or-later
// The class set up in the grown-up's window: its settings with where each
// value comes from, saved for the class and read back as the game reads them;
// its names pasted, with what is left out; a child renamed or two merged; a
// list made from the game's words.

#include "../verslag/verslaghulp.h"
#include "beheervenster.h"
#include "hernoemd.h"
#include "klastab.h"
#include "lezer.h"
#include "lijstentab.h"
#include "lijstmaker.h"
#include "namen.h"
#include "nepvragen.h"
#include "schrijver.h"
#include "spelwoorden.h"
#include "voortgangtab.h"
#include "woordenvak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace beheer;
using Herkomst = KlasTab::Herkomst;

namespace {
// Makes the folders on the way first, because opening a QFile for writing creates the file but not
// its folder. An existing file is emptied. Gives false when the file cannot be opened or not every
// byte was taken, so callers can wrap it in QVERIFY.
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text instead of nothing, so a missing file and an
// empty one do not compare equal, and a failed comparison shows which it was.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

// The window's clock, handed to its constructor and standing still. The moment written with a
// rename can therefore be compared exactly.
QDateTime nu()
{
    return hulp::lokaal(2026, 3, 5, 15, 0);
}

// A teacher's login: its own data folder, its own tuimel.conf (the only
// configuration the class's settings read here), and a class folder or not.
struct Klas {
    // Removed with everything in it when the Klas goes. Tests declare the Klas before the Venster,
    // so the window is destroyed first and its folders outlive it.
    QTemporaryDir map;
    // Set this before opslag() is called or a Venster is built: both the folders made and the
    // class folder passed on depend on it at that moment.
    bool metKlasmap = true;

    QString eigen() const { return map.filePath(QStringLiteral("eigen")); }
    QString klasmap() const { return map.filePath(QStringLiteral("klas")); }
    // Where the window saves for the class.
    QString klasBestanden() const { return metKlasmap ? klasmap() : eigen(); }
    QString conf() const { return map.filePath(QStringLiteral("config/tuimel/tuimel.conf")); }
    // Makes the folders anew at each call, so asking for the storage after a test has removed the
    // class folder would quietly bring it back.
    Opslag opslag() const
    {
        QDir().mkpath(eigen());
        if (metKlasmap)
            QDir().mkpath(klasmap());
        // Without a class folder its place is passed as an empty string, not as a path that does
        // not exist.
        return Opslag(Opslag::Bron{eigen(), {}, metKlasmap ? klasmap() : QString(), QStringLiteral("pc1")});
    }
};

// The window with only this test's tuimel.conf, on its Klas tab.
struct Venster {
    // Must stay above v: members are built in the order they are declared and destroyed in
    // reverse, and the window is given a reference to these questions.
    NepVragen vragen;
    BeheerVenster v;
    explicit Venster(const Klas &k)
        : v(k.opslag(), vragen, nu)
    {
    }
    // Brings the Klas tab to the front as a user would, then hands it over. Tests that need the
    // game's words on this tab set gedeeld().paden before calling it.
    KlasTab &tab()
    {
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->setCurrentWidget(&v.klasTab());
        return v.klasTab();
    }
    // Looks a control up by object name and type, and gives null when no child has both. Callers
    // use the result at once, so the names written in these tests must stay equal to those set in
    // the window.
    template <typename T>
    T *c(const char *naam)
    {
        return v.findChild<T *>(QLatin1String(naam));
    }
};

// Words of the game's four lists in a Data folder of the test's own.
QString spelMap(const QTemporaryDir &map)
{
    // The words are chosen for their counts. Six are verkleinwoorden: boompje and huisjes in the
    // list of 7, stoeltje and koninkje in that of 8, vingertje in that of 9 and verjaardagje in
    // that of 10-12. eenLijstUitDeWoordenVanHetSpel relies on 6 in all and 4 in the first two
    // lists, so a word added here can change its expected texts.
    const QString programma = map.filePath(QStringLiteral("spel"));
    schrijf(programma + QStringLiteral("/Data/woord7.dat"), "boompje\r\nlachend\r\ntrein\r\nhuisjes\r\n");
    schrijf(programma + QStringLiteral("/Data/woord8.dat"), "stoeltje\r\nkoninkje\r\nkikkers\r\n");
    schrijf(programma + QStringLiteral("/Data/woord9.dat"), "vingertje\r\nvoetballen\r\n");
    schrijf(programma + QStringLiteral("/Data/woord10-12.dat"), "verjaardagje\r\nvriendelijk\r\n");
    // The folder above Data is what Paden is given, not Data itself.
    return programma;
}
} // namespace

// Qt Test runs the private slots in the order they are declared and takes the rows for each from
// the slot of the same name ending in _data. The tests share only m_config; each makes its own
// Klas and window.
class TstKlasVenster : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every row of every test, so the environment is in place before a
    // window is built.
    void init()
    {
        // The class's settings read no tuimel.conf of the machine running the test.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8() + "/config");
        // Nothing here creates this folder, so there is no system-wide configuration to be found
        // after the user's own.
        qputenv("XDG_CONFIG_DIRS", m_config.path().toUtf8() + "/geen");
    }

    void waarElkeWaardeVandaanKomt_data();
    void waarElkeWaardeVandaanKomt();
    void bewaartAlleenWatDeKlasInstelt_data();
    void bewaartAlleenWatDeKlasInstelt();
    void eenWeeklijstDieErNietMeerIsBlijftStaan();
    void namenGeplaktMetWatWegvalt();
    void nietBewaardWordtGevraagd_data();
    void nietBewaardWordtGevraagd();
    void eenKlasmapDieErNietIsVerliestNiets();
    void eenKindHernoemenOfSamenvoegen_data();
    void eenKindHernoemenOfSamenvoegen();
    void eenLijstUitDeWoordenVanHetSpel();

private:
    // One folder for the whole run, not one for each test. A tuimel.conf written in it would still
    // be there for the next row, which is why the tests that write one remove it at their end.
    QTemporaryDir m_config;
};

void TstKlasVenster::waarElkeWaardeVandaanKomt_data()
{
    // For this column and the next, empty bytes mean that the file is not written at all, which is
    // not the same as a file with nothing in it.
    QTest::addColumn<QByteArray>("klasIni");
    QTest::addColumn<QByteArray>("conf");
    // muziek, geluid, oefeningen, snel, weeklijst: where from, and what the controls show
    QTest::addColumn<QList<int>>("herkomst");
    // The text of the five controls joined by spaces, in the same order as the origins. One
    // control's text may itself hold spaces, such as "geen lijst".
    QTest::addColumn<QString>("getoond");
    const int K = int(Herkomst::Klas), C = int(Herkomst::Computer), S = int(Herkomst::Spel);
    QTest::newRow("nothing set: as the game starts")
        << QByteArray() << QByteArray() << QList<int>{S, S, S, S, S} << QStringLiteral("aan aan 10 uit geen lijst");
    QTest::newRow("this computer's tuimel.conf")
        << QByteArray() << QByteArray("[General]\ngeluid=uit\noefeningen=20\nweeklijst=categorie:ei-ij\n")
        << QList<int>{S, C, C, S, C} << QStringLiteral("aan uit 20 uit ei/ij-woorden");
    // An empty weeklijst in the class's file is a value of its own: it means no list, and it wins
    // from the computer's "eigen:Week 3". The exercises are in neither file, so they stay at the
    // game's 10. The keys stand here without a [General] line and must be read just the same.
    QTest::newRow("the class's over the computer's")
        << QByteArray("muziek=uit\ngeluid=aan\nweeklijst=\n") << QByteArray("geluid=uit\nsnel=ja\nweeklijst=eigen:Week 3\n")
        << QList<int>{K, K, S, C, K} << QStringLiteral("uit aan 10 aan geen lijst");
    // A typo in the class's file is no value: the next place decides.
    QTest::newRow("a class's value that cannot be read")
        << QByteArray("muziek=misschien\noefeningen=alle\n") << QByteArray("muziek=uit\n")
        << QList<int>{C, S, K, S, S} << QStringLiteral("uit aan alle woorden \u00e9\u00e9n keer uit geen lijst");
}

void TstKlasVenster::waarElkeWaardeVandaanKomt()
{
    QFETCH(QByteArray, klasIni);
    QFETCH(QByteArray, conf);
    QFETCH(QList<int>, herkomst);
    QFETCH(QString, getoond);
#ifdef Q_OS_WIN
    // Only the rows that need a tuimel.conf are skipped; those with the class's file alone still
    // run.
    if (!conf.isEmpty())
        QSKIP("tuimel.conf's places are XDG's here: tst_winopslag reads ProgramData's");
#endif
    Klas k;
    if (!klasIni.isEmpty())
        QVERIFY(schrijf(k.klasmap() + QStringLiteral("/klas.ini"), klasIni));
    if (!conf.isEmpty())
        QVERIFY(schrijf(m_config.path() + QStringLiteral("/config/tuimel/tuimel.conf"), conf));
    // The computer's value in the third row names this list. Because it exists, "geen lijst" there
    // can only come from the class's empty value and not from a list that was not found.
    QVERIFY(schrijf(k.klasmap() + QStringLiteral("/woordlijsten/Week 3.txt"), "fiets\n"));
    QTemporaryDir spel;
    Venster w(k);
    w.v.gedeeld().paden = Paden(spelMap(spel));
    KlasTab &tab = w.tab();

    // The whole list is compared, its length included, so a row added to KlasTab fails here until
    // the expected origins are extended.
    QList<int> gezien;
    for (int r = 0; r < KlasTab::AantalRijen; ++r)
        gezien << int(tab.herkomst(KlasTab::Rij(r)));
    QCOMPARE(gezien, herkomst);
    const auto aanUit = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("aan") : QStringLiteral("uit"); };
    QCOMPARE(QStringList({aanUit(w.c<QCheckBox>("muziekKeuze")), aanUit(w.c<QCheckBox>("geluidKeuze")),
                          w.c<QComboBox>("oefeningenKeuze")->currentText(), aanUit(w.c<QCheckBox>("snelKeuze")),
                          w.c<QComboBox>("weekLijstKeuze")->currentText()})
                 .join(QLatin1Char(' ')),
             getoond);
    // Each row says it in words, and a value of the class's can be cleared.
    QCOMPARE(w.c<QLabel>("geluidHerkomst")->text(), KlasTab::herkomstTekst(Herkomst(herkomst[1])));
    QCOMPARE(w.c<QPushButton>("geluidWis")->isEnabled(), herkomst[1] == int(Herkomst::Klas));
    // Index 1 is the sound. Only the row "this computer's tuimel.conf" has it from the computer,
    // so that row alone checks that the tooltip names the file the value came from.
    if (herkomst[1] == int(Herkomst::Computer))
        QCOMPARE(w.c<QLabel>("geluidHerkomst")->toolTip(), QDir::toNativeSeparators(m_config.path() + QStringLiteral("/config/tuimel/tuimel.conf")));
    // Filling the controls from the files must not count as a change by the user, or the window
    // would ask about saving when nothing was touched.
    QVERIFY(!tab.heeftWijzigingen());
    // The next row may expect no tuimel.conf, and m_config is the same folder for it.
    QFile::remove(m_config.path() + QStringLiteral("/config/tuimel/tuimel.conf"));
}

void TstKlasVenster::bewaartAlleenWatDeKlasInstelt_data()
{
    QTest::addColumn<bool>("klasmap");
    QTest::newRow("in the class folder") << true;
    QTest::newRow("without one, for this user") << false;
}

void TstKlasVenster::bewaartAlleenWatDeKlasInstelt()
{
    QFETCH(bool, klasmap);
#ifdef Q_OS_WIN
    QSKIP("it starts from the computer's tuimel.conf, whose places are XDG's here");
#endif
    Klas k;
    // Has to come before the first opslag() below, which decides on the folders by it.
    k.metKlasmap = klasmap;
    // Two values with different fates: the sound is never touched, while the fast fall is changed
    // for the class and then cleared. Neither may end up in the class's file.
    QVERIFY(schrijf(m_config.path() + QStringLiteral("/config/tuimel/tuimel.conf"), "geluid=uit\nsnel=aan\n"));
    // The folder for own lists is asked of the storage, so the same line serves the row with a
    // class folder and the one without.
    QVERIFY(schrijf(QDir(k.opslag().eigenWoordlijstMap()).filePath(QStringLiteral("Week 3.txt")), "fiets\nboom\n"));
    QTemporaryDir spel;
    Venster w(k);
    w.v.gedeeld().paden = Paden(spelMap(spel));
    KlasTab &tab = w.tab();

    w.c<QCheckBox>("muziekKeuze")->click();                  // music off
    // The control starts checked because tuimel.conf says snel=aan, so one click turns it off and
    // makes the value the class's.
    w.c<QCheckBox>("snelKeuze")->click();                    // the computer's fast fall off for the class
    w.c<QComboBox>("oefeningenKeuze")->setCurrentIndex(3);   // every word once
    auto *week = w.c<QComboBox>("weekLijstKeuze");
    // A category is chosen first and then an own list; only the last choice may be in the file, as
    // weeklijst=eigen:Week 3.
    week->setCurrentIndex(week->findText(QStringLiteral("verkleinwoorden")));
    week->setCurrentIndex(week->findText(QStringLiteral("Week 3 (eigen lijst)")));
    QCOMPARE(tab.herkomst(KlasTab::Snel), Herkomst::Klas);
    // Cleared again: the computer decides, as before.
    w.c<QPushButton>("snelWis")->click();
    QCOMPARE(tab.herkomst(KlasTab::Snel), Herkomst::Computer);
    QVERIFY(w.c<QCheckBox>("snelKeuze")->isChecked());
    // Clearing the fast fall undoes that change alone: the music, the exercises and the week's
    // list are still unsaved.
    QVERIFY(tab.heeftWijzigingen());
    QVERIFY(w.c<QPushButton>("klasBewaarKnop")->isEnabled());

    // Ctrl+S in the tab saves the tab's, not the list open in the lists tab.
    w.v.show();
    // A shortcut works only in the active window, so the key press below has to wait for this one
    // to be shown and activated.
    QVERIFY(QTest::qWaitForWindowActive(&w.v));
    w.c<QComboBox>("oefeningenKeuze")->setFocus();
    QTest::keyClick(w.c<QComboBox>("oefeningenKeuze"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!tab.heeftWijzigingen());
    // Success is told in the status bar; a message box would have left an entry in meldingen.
    QCOMPARE(w.v.statusBar()->currentMessage(), QStringLiteral("De instellingen en namen van de klas zijn bewaard"));
    QVERIFY(w.vragen.meldingen.isEmpty());
    const QString ini = k.klasBestanden() + QStringLiteral("/klas.ini");
    // The file must be in the place that belongs to this row, and the other place must not have
    // got a copy.
    QVERIFY(QFileInfo::exists(ini) && !QFileInfo::exists((klasmap ? k.eigen() : k.klasmap()) + QStringLiteral("/klas.ini")));
    // Only what the class sets: the sound and the fast fall stay with tuimel.conf.
    QVERIFY2(lees(ini).endsWith("[General]\nmuziek=uit\noefeningen=alle\nweeklijst=eigen:Week 3\n"), lees(ini).constData());
    // As the game reads it.
    klas::Plaatsen plaatsen = klas::Plaatsen::uit(k.opslag().bron());
    // samen() joins the places. The sound off and the fast fall on can only come from tuimel.conf,
    // as the class's file does not hold them; the music, the series and the week's list come from
    // the class.
    const klas::Beginstand stand = klas::beginstand(klas::lees(plaatsen).samen());
    QCOMPARE(stand.muziek, false);
    QCOMPARE(stand.geluid, false);
    QCOMPARE(stand.snel, true);
    QCOMPARE(stand.reeks, klas::Reeks::AlleWoorden);
    QCOMPARE(stand.weekLijst, (klas::WeekLijst{klas::WeekLijst::Soort::Eigen, QStringLiteral("Week 3")}));
    QFile::remove(m_config.path() + QStringLiteral("/config/tuimel/tuimel.conf"));
}

void TstKlasVenster::eenWeeklijstDieErNietMeerIsBlijftStaan()
{
    // The week's list was removed since: shown, not silently replaced, and
    // kept when something else is saved.
    Klas k;
    // No file Week 9.txt is made, so the setting points to a list that is not there.
    QVERIFY(schrijf(k.klasmap() + QStringLiteral("/klas.ini"), "weeklijst=eigen:Week 9\n"));
    QTemporaryDir spel;
    Venster w(k);
    w.v.gedeeld().paden = Paden(spelMap(spel));
    KlasTab &tab = w.tab();
    QCOMPARE(w.c<QComboBox>("weekLijstKeuze")->currentText(),
             QStringLiteral("Week 9 (niet gevonden: het spel vinkt niets aan)"));
    w.c<QCheckBox>("geluidKeuze")->click();
    QVERIFY(tab.bewaar());
    // The new value for the sound is added and the week's list is written back as it was, although
    // its list cannot be found.
    QVERIFY(lees(k.klasmap() + QStringLiteral("/klas.ini")).endsWith("geluid=uit\nweeklijst=eigen:Week 9\n"));
    // A list made meanwhile in the lists tab is offered when the tab shows again.
    QVERIFY(schrijf(k.klasmap() + QStringLiteral("/woordlijsten/Week 10.txt"), "trein\n"));
    // Called by hand, as the Klas tab is already in front and is not being switched to here.
    tab.getoond();
    QVERIFY(w.c<QComboBox>("weekLijstKeuze")->findText(QStringLiteral("Week 10 (eigen lijst)")) >= 0);
    // Filling the choices again must leave the chosen week's list alone and not count as a change.
    QVERIFY(!tab.heeftWijzigingen());
}

void TstKlasVenster::namenGeplaktMetWatWegvalt()
{
    Klas k;
    QVERIFY(schrijf(k.klasmap() + QStringLiteral("/namen.txt"), "Ahmed\n"));
    Venster w(k);
    KlasTab &tab = w.tab();
    auto *vak = w.c<QPlainTextEdit>("namenVak");
    QCOMPARE(vak->toPlainText(), QStringLiteral("Ahmed"));
    // A column of a spreadsheet and a row of names, a typo, a name twice.
    vak->moveCursor(QTextCursor::End);
    // Newline, semicolon and tab all part names, and spaces around a name fall away. After Ahmed
    // come Sara, Sarra, Bram, "sara ", Lotte, forty times x and ahmed: eight names in all. "sara"
    // and "ahmed" are doubles whatever their case and the x's are too long, which leaves five.
    // Sarra differs by a letter and stays.
    vak->insertPlainText(QStringLiteral("\nSara\nSarra\nBram;sara ;Lotte\t") + QString(40, QLatin1Char('x')) + QStringLiteral("\nahmed"));
    QCOMPARE(tab.namen(), (QStringList{"Ahmed", "Sara", "Sarra", "Bram", "Lotte"}));
    auto *weg = w.c<QTableWidget>("weggelatenTabel");
    // The rows follow the order of the text, with the name in column 0 and the reason in column 1.
    // For a double, the reason gives the spelling that was kept, which is the first one.
    QCOMPARE(weg->rowCount(), 3);
    QCOMPARE(weg->item(0, 0)->text(), QStringLiteral("sara"));
    QCOMPARE(weg->item(0, 1)->text(), QStringLiteral("dubbel: staat al in de lijst als \"Sara\""));
    QVERIFY(weg->item(1, 1)->text().startsWith(QStringLiteral("te lang")));
    QCOMPARE(weg->item(2, 1)->text(), QStringLiteral("dubbel: staat al in de lijst als \"Ahmed\""));
    QCOMPARE(w.c<QLabel>("namenTelling")->text(), QStringLiteral("5 namen, 3 weggelaten (rechts staat waarom)"));
    QVERIFY(tab.heeftWijzigingen());
    QVERIFY(tab.bewaar());
    // Only the names that were kept are written, one to a line, in the order they were typed.
    QCOMPARE(lees(k.klasmap() + QStringLiteral("/namen.txt")), QByteArray("Ahmed\nSara\nSarra\nBram\nLotte\n"));
    QCOMPARE(klas::leesNamen(klas::Plaatsen::uit(k.opslag().bron())), tab.namen());
    // What the teacher typed stays in the box, to mend.
    QVERIFY(vak->toPlainText().contains(QStringLiteral("sara ;")));
    // The box still holds eight names and the file five, yet this counts as saved.
    QVERIFY(!tab.heeftWijzigingen());
    QVERIFY(w.vragen.meldingen.isEmpty());
}

void TstKlasVenster::nietBewaardWordtGevraagd_data()
{
    QTest::addColumn<int>("antwoord");
    // Whether the window may go on, which is what magDoor() gives back. "Niet bewaren" and
    // "Annuleren" leave the same names in the file and differ only in this.
    QTest::addColumn<bool>("door");
    QTest::addColumn<QByteArray>("namen");
    QTest::newRow("Bewaren") << int(Dialogen::Bewaren::Bewaren) << true << QByteArray("Sara\nBram\n");
    QTest::newRow("Niet bewaren") << int(Dialogen::Bewaren::NietBewaren) << true << QByteArray("Sara\n");
    QTest::newRow("Annuleren") << int(Dialogen::Bewaren::Annuleren) << false << QByteArray("Sara\n");
}

void TstKlasVenster::nietBewaardWordtGevraagd()
{
    QFETCH(int, antwoord);
    QFETCH(bool, door);
    QFETCH(QByteArray, namen);
    Klas k;
    QVERIFY(schrijf(k.klasmap() + QStringLiteral("/namen.txt"), "Sara\n"));
    Venster w(k);
    w.tab();
    // Nothing changed: nothing asked.
    QVERIFY(w.v.magDoor());
    QVERIFY(w.vragen.vragen.isEmpty());
    w.c<QPlainTextEdit>("namenVak")->appendPlainText(QStringLiteral("Bram"));
    // The answer is queued before the call, because magDoor() asks its question and uses the
    // answer before it returns.
    w.vragen.bewaarAntwoorden.enqueue(Dialogen::Bewaren(antwoord));
    QCOMPARE(w.v.magDoor(), door);
    QCOMPARE(w.vragen.vragen, QStringList{QStringLiteral("De instellingen of de namen van de klas zijn veranderd.\n"
                                                         "Wilt u de veranderingen bewaren?")});
    QCOMPARE(lees(k.klasmap() + QStringLiteral("/namen.txt")), namen);
}

void TstKlasVenster::eenKlasmapDieErNietIsVerliestNiets()
{
    Klas k;
    Venster w(k);
    KlasTab &tab = w.tab();
    // Building the window made the folder, so it can only be removed after that. From here on the
    // test must not call k.opslag(), which would make it again.
    QVERIFY(QDir(k.klasmap()).removeRecursively());
    w.c<QCheckBox>("muziekKeuze")->click();
    w.c<QPlainTextEdit>("namenVak")->setPlainText(QStringLiteral("Sara"));
    QVERIFY(!tab.bewaar());
    // The settings and the names are both unsaved, but there is one message and it speaks of the
    // settings.
    QCOMPARE(w.vragen.meldingen.size(), 1);
    QVERIFY2(w.vragen.meldingen[0].tekst.startsWith(QStringLiteral("De instellingen van de klas zijn niet bewaard: ")),
             qPrintable(w.vragen.meldingen[0].tekst));
    QVERIFY(w.vragen.meldingen[0].fout);
    // What was chosen stays, still unsaved.
    QVERIFY(tab.heeftWijzigingen());
    QCOMPARE(tab.klasInstellingen().muziek, std::optional<bool>(false));
    QCOMPARE(tab.namen(), QStringList{QStringLiteral("Sara")});
    // Saving must fail without making the class folder itself.
    QVERIFY(!QFileInfo::exists(k.klasmap()));
}

void TstKlasVenster::eenKindHernoemenOfSamenvoegen_data()
{
    QTest::addColumn<bool>("samenvoegen");     // the command "Samenvoegen met..." (else "Naam wijzigen...")
    QTest::addColumn<QStringList>("antwoorden"); // the child, then the new name (or the other child)
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("regel");          // the rename written: "van>naar"; empty: none
    // When this is empty, no yes-or-no question is expected, and the test checks the message about
    // the refused name instead.
    QTest::addColumn<QString>("vraagBegin");
    QTest::addColumn<QStringList>("kinderen"); // the children the records hold after it
    QTest::newRow("a typo mended") << false << QStringList{"Sarra", "Sara de Vries"} << true << "Sarra>Sara de Vries"
                                   << "'Sarra' gaat 'Sara de Vries' heten. Alles wat als 'Sarra' bewaard is, telt dan als "
                                      "van 'Sara de Vries': de oefeningen, de gemiste woorden en de plaatsen in de top "
                                      "tien. Er wordt niets verwijderd."
                                   << QStringList{"Bram", "Sara", "Sara de Vries"};
    // Another child's name, typed in another case: the two become that child.
    QTest::newRow("renamed into another child") << false << QStringList{"Sarra", " sara"} << true << "Sarra>Sara"
                                                << "Er is al een kind dat 'Sara' heet. 'Sarra' en 'Sara' worden dan "
                                                   "\u00e9\u00e9n kind: 'Sara'."
                                                << QStringList{"Bram", "Sara"};
    // Ends with the same rename line and the same children as the row above: a merge is written as
    // a rename to a name that another child already has.
    QTest::newRow("merged") << true << QStringList{"Sarra", "Sara"} << true << "Sarra>Sara"
                            << "'Sarra' en 'Sara' worden \u00e9\u00e9n kind: 'Sara'. Alles wat als 'Sarra' bewaard is, "
                               "telt als van 'Sara'"
                            << QStringList{"Bram", "Sara"};
    // The question is asked in full, but after Nee nothing is written, so the three children stay
    // as they were.
    QTest::newRow("answered Nee") << false << QStringList{"Bram", "Abraham"} << false << "" << "'Bram' gaat 'Abraham' heten."
                                  << QStringList{"Bram", "Sara", "Sarra"};
    // No name: asked again, with the reason; then cancelled.
    QTest::newRow("a name that cannot be") << false << QStringList{"Bram", "Bram;Piet"} << true << "" << ""
                                          << QStringList{"Bram", "Sara", "Sarra"};
}

void TstKlasVenster::eenKindHernoemenOfSamenvoegen()
{
    QFETCH(bool, samenvoegen);
    QFETCH(QStringList, antwoorden);
    QFETCH(bool, ja);
    QFETCH(QString, regel);
    QFETCH(QString, vraagBegin);
    QFETCH(QStringList, kinderen);
    Klas k;
    {
        // The block ends the writer before the window is built, and wachtTotKlaar() makes sure
        // that the records are written by then.
        Schrijver s(k.opslag());
        const QDateTime begin = hulp::lokaal(2026, 3, 2, 10, 0);
        int i = 0;
        for (const QString &kind : {QStringLiteral("Sara"), QStringLiteral("Sarra"), QStringLiteral("Bram")}) {
            ++i;
            // One exercise for each child, ten seconds apart and each with its own id, which makes
            // the total of three that is checked at the end.
            s.schrijf(hulp::oefening(kind, QStringLiteral("fiets"), Oordeel::Goed, begin.addSecs(i * 10),
                                     QStringLiteral("r%1").arg(i), begin));
        }
        QVERIFY(s.wachtTotKlaar());
    }
    Venster w(k);
    // Begun from the child in view in Voortgang.
    w.v.toonKind(QStringLiteral("Sarra"));
    // Made after toonKind(), so it counts only the reading again that the rename causes.
    QSignalSpy gelezen(&w.v.gedeeld().verslag, &VerslagBron::veranderd);
    // The first choice is the child to change. Merging takes a second choice from the same queue,
    // while renaming takes typed text from the queue of names.
    w.vragen.keuzes.enqueue(antwoorden[0]);
    if (samenvoegen)
        w.vragen.keuzes.enqueue(antwoorden[1]);
    else
        w.vragen.namen.enqueue(antwoorden[1]);
    w.vragen.jaNeeAntwoorden.enqueue(ja);
    const bool gedaan = samenvoegen ? w.v.voegKinderenSamen() : w.v.hernoemKind();
    QCOMPARE(gedaan, !regel.isEmpty());
    // The child in view comes first.
    QVERIFY2(w.vragen.vragen.value(0).startsWith(QStringLiteral("Welk kind? [Sarra|")), qPrintable(w.vragen.vragen.value(0)));
    if (!vraagBegin.isEmpty()) {
        const QString vraag = w.vragen.vragen.last();
        QVERIFY2(vraag.startsWith(vraagBegin), qPrintable(vraag));
        // Every computer of the class follows.
        QVERIFY(vraag.contains(QStringLiteral("Dit geldt voor elke computer van de klas")));
    } else {
        QCOMPARE(w.vragen.meldingen.size(), 1);
        QVERIFY(w.vragen.meldingen[0].tekst.startsWith(QStringLiteral("Die naam kan niet: ")));
        // The refused name stands between the brackets when the question comes again. Only one
        // name was queued, so there is no second one to give.
        QCOMPARE(w.vragen.vragen.last(), QStringLiteral("De nieuwe naam van 'Bram': [Bram;Piet]"));
    }
    const QList<klas::Hernoeming> geschreven = klas::leesHernoemingen(klas::Plaatsen::uit(k.opslag().bron()));
    if (regel.isEmpty()) {
        QVERIFY(geschreven.isEmpty());
        // With nothing renamed the records are not read again, and Voortgang stays on Sarra, even
        // in the rows where Bram was the child chosen.
        QCOMPARE(gelezen.size(), 0);
        QCOMPARE(w.v.gedeeld().verslag.lezer().spelers(), kinderen);
        QCOMPARE(w.v.voortgangTab().kind(), QStringLiteral("Sarra"));
        return;
    }
    QCOMPARE(geschreven.size(), 1);
    QCOMPARE(geschreven[0].van + QLatin1Char('>') + geschreven[0].naar, regel);
    // The moment is kept in UTC, so the window's local clock is converted before comparing.
    QCOMPARE(geschreven[0].wanneer, nu().toUTC());
    QVERIFY(QFileInfo::exists(k.klasmap() + QStringLiteral("/hernoemd.txt")));
    // The views read the records again, under the names the children have now;
    // nothing of them is removed.
    QCOMPARE(gelezen.size(), 1);
    QCOMPARE(w.v.gedeeld().verslag.lezer().spelers(), kinderen);
    // The total stays at three whichever rename was made: after Sarra>Sara, two of them count for
    // Sara and one for Bram.
    QCOMPARE(w.v.gedeeld().verslag.lezer().aantalOefeningen(), qint64(3));
    // Voortgang goes on with the child it showed, under its name of now.
    QCOMPARE(w.v.voortgangTab().kind(), geschreven[0].naar);
}

void TstKlasVenster::eenLijstUitDeWoordenVanHetSpel()
{
    Klas k;
    QTemporaryDir spel;
    Venster w(k);
    w.v.gedeeld().paden = Paden(spelMap(spel));
    QStringList telling;
    // Starts as true so that the check after the call fails if the dialog was never filled in.
    bool makenZonderKeuze = true;
    // Verkleinwoorden of 7 and 8 letters, at most 3: of the four that fit,
    // three are drawn.
    w.vragen.invullers.enqueue([&](QDialog &d) {
        // This runs while maakUitSpel() has its dialog open, in place of a user, and what it
        // returns serves as the dialog's result.
        auto *categorieen = d.findChild<QListWidget *>(QStringLiteral("categorieLijst"));
        auto *maken = d.findChild<QPushButton *>(QStringLiteral("makenKnop"));
        // Read before a category is ticked: without one there is nothing to make a list from, and
        // the button must be off.
        makenZonderKeuze = maken->isEnabled();
        for (int i = 0; i < categorieen->count(); ++i) {
            if (categorieen->item(i)->text().startsWith(QStringLiteral("verkleinwoorden (")))
                categorieen->item(i)->setCheckState(Qt::Checked);
        }
        telling << d.findChild<QLabel *>(QStringLiteral("makerTelling"))->text();
        // The lengths start ticked, so these clicks take away verjaardagje and vingertje: 6 - 2 =
        // 4 words fit, of which at most 3 go in the list.
        d.findChild<QCheckBox *>(QStringLiteral("lengte12"))->click();
        d.findChild<QCheckBox *>(QStringLiteral("lengte9"))->click();
        d.findChild<QSpinBox *>(QStringLiteral("hoogstensKeuze"))->setValue(3);
        telling << d.findChild<QLabel *>(QStringLiteral("makerTelling"))->text();
        d.findChild<QCheckBox *>(QStringLiteral("lengte7"))->click();
        d.findChild<QCheckBox *>(QStringLiteral("lengte8"))->click();
        // With the last two lengths off no word fits. The "+" or "-" behind the text records
        // whether the button could be pressed, and "-" is expected.
        telling << d.findChild<QLabel *>(QStringLiteral("makerTelling"))->text() + (maken->isEnabled() ? "+" : "-");
        d.findChild<QCheckBox *>(QStringLiteral("lengte7"))->click();
        d.findChild<QCheckBox *>(QStringLiteral("lengte8"))->click();
        // Accepts only if the button came back on with the lengths, so a button that stays off
        // makes the call below fail.
        return maken->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    w.vragen.namen.enqueue(QStringLiteral("3 verkleinwoorden"));
    QVERIFY(w.v.lijstenTab().maakUitSpel());
    QVERIFY(!makenZonderKeuze);
    QCOMPARE(telling, (QStringList{
                          "6 woorden van het spel passen bij die keuze; de lijst krijgt er 6.",
                          "4 woorden van het spel passen bij die keuze; de lijst krijgt er 3.",
                          "Geen woord van het spel past bij die keuze.-",
                      }));
    // The name offered says what it is.
    QCOMPARE(w.vragen.vragen.last(), QStringLiteral("Naam van de lijst: [3 verkleinwoorden]"));
    const QString pad = k.klasmap() + QStringLiteral("/woordlijsten/3 verkleinwoorden.txt");
    const QStringList woorden = QString::fromUtf8(lees(pad)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(woorden.size(), 3);
    // Which three of these four are taken is left open; the test asks only that each fits and that
    // none comes twice.
    const QStringList passend{"boompje", "huisjes", "stoeltje", "koninkje"};
    for (const QString &woord : woorden)
        QVERIFY2(passend.contains(woord), qPrintable(woord));
    // removeDuplicates() gives the number it took out and changes the list it works on, hence the
    // copy of the const list.
    QCOMPARE(QStringList(woorden).removeDuplicates(), 0);
    // Open in the editor, to change as any own list.
    QCOMPARE(w.v.lijstenTab().openLijst()->naam, QStringLiteral("3 verkleinwoorden"));
    QCOMPARE(w.v.findChild<WoordenVak *>(QStringLiteral("woordenVak"))->toPlainText(), woorden.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QVERIFY(w.v.lijstenTab().openIsSchrijfbaar());

    // Without the game's lists: said, nothing made.
    QTemporaryDir leeg;
    // An empty folder has no Data in it. No dialog filler or name is queued for this call, as it
    // should stop with the message before needing either.
    w.v.gedeeld().paden = Paden(leeg.path());
    QVERIFY(!w.v.lijstenTab().maakUitSpel());
    QVERIFY(w.vragen.meldingen.last().tekst.startsWith(QStringLiteral("De woordlijsten van het spel zijn niet gevonden")));
}

QTEST_MAIN(TstKlasVenster)
#include "tst_klasvenster.moc"
