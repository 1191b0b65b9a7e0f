// SPDX-License-Identifier: GPL-3.0-or-later
// Where the grown-ups' data lives: per user without a class folder, in the class
// folder when one is named and can be used, back on this computer (with one
// warning) when it cannot; what the environment and tuimel.conf say; and file
// names made from host names that no host name can turn into a path.

#include "logvanger.h"
#include "opslag.h"
#include "schrijver.h"
#include "verwijderen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Makes the file with its parent folders and tells whether all of the content was written. The
// result of mkpath is not looked at, since a folder that could not be made shows up as a failed
// open. Without content the write gives 0, equal to the size of 0, so an empty file counts as
// made.
bool maakBestand(const QString &pad, const QByteArray &inhoud = {})
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}
} // namespace

// Each test lays out its folders inside one temporary folder, describes them in an Opslag::Bron,
// mostly through bron(), and checks the paths and the warnings an Opslag gives for them. QTest
// runs init and cleanup around every data row, so no row sees the files of another.
class tst_Opslag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paden_data();
    void paden();
    void klasMapDieNietBruikbaarIsWaarschuwtEenKeer_data();
    void klasMapDieNietBruikbaarIsWaarschuwtEenKeer();
    void klasMapZonderSchrijfrecht();
    void gemaaktInDeKlasMapVoorDeHeleGroep_data();
    void gemaaktInDeKlasMapVoorDeHeleGroep();
    void leesbareKlasMapWordtOokZonderSchrijfrechtGelezen();
    void omgevingEnTuimelConf_data();
    void omgevingEnTuimelConf();
    void veiligeNaamVanGewoneNamen_data();
    void veiligeNaamVanGewoneNamen();
    void apparaatNamen_data();
    void apparaatNamen();
    void veiligeNaamIsNooitEenPadEnBlijftVerschillend();

private:
    Opslag::Bron bron(bool metKlas) const;

    // A pointer, because each row needs a new folder: init makes one, and the reset in cleanup
    // deletes it with its contents.
    std::unique_ptr<QTemporaryDir> m_map;
    // The folder a test took the write permission from, empty when there is none; cleanup gives
    // the permission back.
    QString m_alleenLezen;
};

void tst_Opslag::initTestCase()
{
    // Without this the application name would be that of the test's executable, while
    // omgevingEnTuimelConf expects folders that end in "tuimel".
    QCoreApplication::setApplicationName(QStringLiteral("tuimel"));
}

void tst_Opslag::init()
{
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
}

void tst_Opslag::cleanup()
{
    // Has to come before m_map.reset(): files cannot be deleted from a folder without write
    // permission, such as klas/verslagen with pc-a.sqlite in it, and the temporary folder would
    // stay behind. QTest calls cleanup after a skipped or failed test too.
    if (!m_alleenLezen.isEmpty())
        QFile::setPermissions(m_alleenLezen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Emptied so that the next row does not set permissions on a path that is gone.
    m_alleenLezen.clear();
    m_map.reset();
}

// Only names paths and makes nothing on disk: a test that wants the class folder to exist makes it
// itself. The values go by position: own folder, system folders, class folder, host name. An empty
// class folder means that none is named. The host name has only characters that veiligeNaam leaves
// alone, so paden can expect "pc-lokaal3.sqlite" as it stands.
Opslag::Bron tst_Opslag::bron(bool metKlas) const
{
    const QDir d(m_map->path());
    return Opslag::Bron{d.filePath(QStringLiteral("eigen")),
                        {d.filePath(QStringLiteral("sys1")), d.filePath(QStringLiteral("sys2"))},
                        metKlas ? d.filePath(QStringLiteral("klas")) : QString(),
                        QStringLiteral("pc-lokaal3")};
}

void tst_Opslag::paden_data()
{
    // Named in the settings, present on disk and expected in use are three separate things; the
    // last row names a folder that is not there.
    QTest::addColumn<bool>("metKlas");
    QTest::addColumn<bool>("klasBestaat");
    QTest::addColumn<bool>("verwachtKlas");

    QTest::newRow("no class folder: everything per user") << false << false << false;
    QTest::newRow("class folder there: lists and records go there") << true << true << true;
    QTest::newRow("class folder named but missing: per user") << true << false << false;
}

void tst_Opslag::paden()
{
    QFETCH(bool, metKlas);
    QFETCH(bool, klasBestaat);
    QFETCH(bool, verwachtKlas);
    const QDir d(m_map->path());
    if (klasBestaat)
        QVERIFY(d.mkpath(QStringLiteral("klas")));
    // Files the window reads: the own one when it exists, the class folder's
    // *.sqlite, nothing else lying there.
    QVERIFY(maakBestand(d.filePath(QStringLiteral("eigen/verslag.sqlite"))));
    // pc-b is made before pc-a, while the list expected below has pc-a first: the order comes from
    // the names, not from the making. The journal and the .kapot file have ".sqlite" inside their
    // names but not at the end, so they must stay out.
    if (klasBestaat) {
        QVERIFY(maakBestand(d.filePath(QStringLiteral("klas/verslagen/pc-b.sqlite"))));
        QVERIFY(maakBestand(d.filePath(QStringLiteral("klas/verslagen/pc-a.sqlite"))));
        QVERIFY(maakBestand(d.filePath(QStringLiteral("klas/verslagen/pc-a.sqlite-journal"))));
        QVERIFY(maakBestand(d.filePath(QStringLiteral("klas/verslagen/pc-c.sqlite.kapot-20240101-120000"))));
    }

    Logvanger log("tuimel.verslag");
    const Opslag opslag(bron(metKlas));
    QCOMPARE(opslag.klasGebruikt(), verwachtKlas);
    // One warning when a folder is named and missing, none when no folder is named: working per
    // user is then the normal case.
    QCOMPARE(log.waarschuwingen.size(), metKlas && !klasBestaat ? 1 : 0);

    const QString eigen = d.filePath(QStringLiteral("eigen"));
    const QString klas = d.filePath(QStringLiteral("klas"));
    // The order counts in this comparison: the own folder, then the class folder if it is in use,
    // then the system folders in the order given.
    QStringList lijsten{eigen + "/woordlijsten"};
    if (verwachtKlas)
        lijsten << klas + "/woordlijsten";
    lijsten << d.filePath(QStringLiteral("sys1/woordlijsten")) << d.filePath(QStringLiteral("sys2/woordlijsten"));
    QCOMPARE(opslag.woordlijstMappen(), lijsten);
    QCOMPARE(opslag.eigenWoordlijstMap(), (verwachtKlas ? klas : eigen) + "/woordlijsten");
    QCOMPARE(opslag.verslagBestand(),
             verwachtKlas ? klas + "/verslagen/pc-lokaal3.sqlite" : eigen + "/verslag.sqlite");
    // The own file comes first, also when the class folder is in use. pc-lokaal3.sqlite is not
    // expected, although verslagBestand names it: asking for the path does not make the file.
    QStringList bestanden{eigen + "/verslag.sqlite"};
    if (klasBestaat)
        bestanden << klas + "/verslagen/pc-a.sqlite" << klas + "/verslagen/pc-b.sqlite";
    QCOMPARE(opslag.verslagBestanden(), bestanden);
    // Hangs on metKlas, not on verwachtKlas: with the class folder missing, the records go per
    // user, but the folder for removal notes is still the one in the class folder.
    QCOMPARE(opslag.verwijderMap(), metKlas ? klas + "/verwijderd" : QString());
}

void tst_Opslag::klasMapDieNietBruikbaarIsWaarschuwtEenKeer_data()
{
    // Either a keyword that the test turns into a situation on disk, or, when it starts with a
    // slash, the class folder itself. "weg" has no branch in the test: bron() names the folder and
    // nobody makes it.
    QTest::addColumn<QString>("soort");
    // Only a part of the message, looked for in klasProbleem().
    QTest::addColumn<QString>("reden");
    QTest::newRow("missing") << "weg" << "does not exist";
    QTest::newRow("a file, not a folder") << "bestand" << "not a folder";
    QTest::newRow("a relative path") << "relatief" << "not an absolute path";
    QTest::newRow("the root folder") << "/" << "folder of the system";
    QTest::newRow("/etc") << "/etc" << "folder of the system";
    QTest::newRow("below /usr") << "/usr/share" << "folder of the system";
    QTest::newRow("its records folder a link out") << "koppeling" << "link";
}

void tst_Opslag::klasMapDieNietBruikbaarIsWaarschuwtEenKeer()
{
    QFETCH(QString, soort);
    QFETCH(QString, reden);
#ifdef Q_OS_WIN
    // Skips the /etc and /usr/share rows only; the row for "/" runs on Windows as well.
    if (soort.startsWith(QStringLiteral("/e")) || soort.startsWith(QStringLiteral("/u")))
        QSKIP("Linux's own system folders");
#endif
    Opslag::Bron b = bron(true);
    if (soort == QStringLiteral("bestand"))
        QVERIFY(maakBestand(b.klasMap));
    else if (soort == QStringLiteral("relatief"))
        b.klasMap = QStringLiteral("klas");
    else if (soort.startsWith(QLatin1Char('/')))
        b.klasMap = soort;
    else if (soort == QStringLiteral("koppeling")) {
        // The class folder itself is real here, and only its "verslagen" leads elsewhere, so the
        // link is what has to be reported.
        QVERIFY(QDir().mkpath(b.klasMap));
        QVERIFY(QFile::link(QDir::tempPath(), QDir(b.klasMap).filePath(QStringLiteral("verslagen"))));
    }

    // Stands before the Opslag, so that a warning given while that is being made is caught too.
    Logvanger log("tuimel.verslag");
    const Opslag opslag(b);
    QVERIFY(!opslag.klasGebruikt());
    QVERIFY2(opslag.klasProbleem().contains(reden), qPrintable(opslag.klasProbleem()));
    QCOMPARE(log.waarschuwingen.size(), 1);
    QVERIFY(log.waarschuwingen.first().contains(opslag.klasProbleem()));
    QCOMPARE(opslag.verslagBestand(), QDir(b.eigenMap).filePath(QStringLiteral("verslag.sqlite")));
    // A folder refused outright is not used for anything, removal notes included.
    if (soort == QStringLiteral("relatief") || soort.startsWith(QLatin1Char('/'))) {
        // No own verslag.sqlite was made in this test, so an empty list shows that nothing from
        // the refused folder is read either.
        QCOMPARE(opslag.verwijderMap(), QString());
        QCOMPARE(opslag.verslagBestanden(), QStringList());
    }
    // Asking again says nothing more.
    opslag.verslagBestand();
    opslag.woordlijstMappen();
    QCOMPARE(log.waarschuwingen.size(), 1);
}

void tst_Opslag::klasMapZonderSchrijfrecht()
{
    const Opslag::Bron b = bron(true);
    QVERIFY(QDir().mkpath(b.klasMap));
    QFile::setPermissions(b.klasMap, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Noted before the possible skip below, so that cleanup restores the folder in that case too.
    m_alleenLezen = b.klasMap;
    // Root may write whatever the mode bits say, so the situation to be tested cannot be made for
    // that user.
    if (QFileInfo(b.klasMap).isWritable())
        QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");

    Logvanger log("tuimel.verslag");
    const Opslag opslag(b);
    QVERIFY(!opslag.klasGebruikt());
    QVERIFY2(opslag.klasProbleem().contains(QStringLiteral("may not write")), qPrintable(opslag.klasProbleem()));
    QCOMPARE(log.waarschuwingen.size(), 1);
    // New word lists go to the user's own folder, as the records do.
    QCOMPARE(opslag.eigenWoordlijstMap(), QDir(b.eigenMap).filePath(QStringLiteral("woordlijsten")));
}

void tst_Opslag::gemaaktInDeKlasMapVoorDeHeleGroep_data()
{
    QTest::addColumn<bool>("alGemaakt");
    // The folders are either made during the test or already there with mode 2755; both rows must
    // end at 2775.
    QTest::newRow("nothing there yet") << false;
    QTest::newRow("made by an earlier version without group write") << true;
}

void tst_Opslag::gemaaktInDeKlasMapVoorDeHeleGroep()
{
#ifdef Q_OS_WIN
    QSKIP("a folder's group and modes are POSIX's: on a Windows share the folder's inherited rights decide");
#else
    QFETCH(bool, alGemaakt);
    // Set up as the guide says: the class folder group-owned, mode 2775. Every
    // folder and file the game makes in it takes its group and group write, so
    // the next pupil's login records in it too.
    const Opslag::Bron b = bron(true);
    QVERIFY(QDir().mkpath(b.klasMap));
    const QByteArray klas = QFile::encodeName(b.klasMap);
    // Set with chmod, because the mode of a newly made folder is cut down by the umask. The
    // leading 2 is the setgid bit: what is made inside takes the folder's group instead of the
    // user's own.
    QVERIFY(chmod(klas.constData(), 02775) == 0);
    struct stat k {};
    QVERIFY(stat(klas.constData(), &k) == 0);
    // With umask 022 a file asked for with 0666 gets 0644 and a folder asked for with 0777 gets
    // 0755. Group write found at the end must therefore have been set on purpose. The umask holds
    // for the whole process, so the old one is kept and put back after the writing.
    const mode_t masker = umask(022);
    if (alGemaakt) {
        for (const char *naam : {"verslagen", "verwijderd"}) {
            const QByteArray pad = QFile::encodeName(QDir(b.klasMap).filePath(QLatin1String(naam)));
            QVERIFY(mkdir(pad.constData(), 0755) == 0);
            // The setgid bit is there already, but the group may not write: 2755 against the 2775
            // checked below.
            QVERIFY(chmod(pad.constData(), 02755) == 0);
        }
    }
    const Opslag opslag(b);
    QVERIFY(opslag.klasGebruikt());
    {
        // In a block of its own, so that the Schrijver is gone before the modes of its file are
        // read.
        Schrijver s(opslag);
        Oefening o;
        o.tijd = o.reeksBegin = QDateTime::currentDateTime();
        o.speler = QStringLiteral("Anna");
        o.woord = QStringLiteral("appel");
        s.schrijf(o);
        QVERIFY(s.wachtTotKlaar());
    }
    QString reden;
    QVERIFY(verslag::schrijfVerwijdering(opslag.verwijderMap(), QStringLiteral("Bram"), QDateTime::currentDateTime(), &reden));
    umask(masker);
    // The test does not know the name of the note, so it takes the first file in the folder. If
    // there is none, value(0) gives an empty path and the stat below fails.
    const QString notitie = QDir(opslag.verwijderMap()).entryInfoList(QDir::Files).value(0).filePath();
    for (const QString &pad : {QFileInfo(opslag.verslagBestand()).path(), opslag.verwijderMap()}) {
        struct stat st {};
        QVERIFY(stat(QFile::encodeName(pad).constData(), &st) == 0);
        // The mask drops the file type and keeps the permissions with the setgid bit, so the
        // folder must match 2775 exactly.
        QCOMPARE(st.st_mode & 07777, mode_t(02775));
        QCOMPARE(st.st_gid, k.st_gid);
    }
    for (const QString &pad : {opslag.verslagBestand(), notitie}) {
        struct stat st {};
        QVERIFY2(stat(QFile::encodeName(pad).constData(), &st) == 0, qPrintable(pad));
        // For files only read and write for the group are checked; the bits for owner and others
        // are left open.
        QCOMPARE(st.st_mode & 0060, mode_t(0060));
        QCOMPARE(st.st_gid, k.st_gid);
    }
#endif
}

void tst_Opslag::leesbareKlasMapWordtOokZonderSchrijfrechtGelezen()
{
    // A grown-up who may only read the class folder still sees every computer's records.
    const Opslag::Bron b = bron(true);
    const QString verslagen = QDir(b.klasMap).filePath(QStringLiteral("verslagen"));
    QVERIFY(maakBestand(verslagen + "/pc-a.sqlite"));
    // Only "verslagen" becomes read-only, after its file has been made; the class folder above it
    // stays writable. The problem reported must therefore name "verslagen".
    QFile::setPermissions(verslagen, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    m_alleenLezen = verslagen;
    if (QFileInfo(verslagen).isWritable())
        QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");

    Logvanger log("tuimel.verslag");
    const Opslag opslag(b);
    QVERIFY(!opslag.klasGebruikt());
    QVERIFY2(opslag.klasProbleem().contains(QStringLiteral("verslagen")), qPrintable(opslag.klasProbleem()));
    // Not in use for writing, yet still read. There is no own verslag.sqlite here, so the class
    // file is the whole list.
    QCOMPARE(opslag.verslagBestanden(), QStringList{verslagen + "/pc-a.sqlite"});
}

void tst_Opslag::omgevingEnTuimelConf_data()
{
    QTest::addColumn<QByteArray>("gebruiker"); // ~/.config/tuimel/tuimel.conf; empty: none
    QTest::addColumn<QByteArray>("systeem");   // /etc/xdg/tuimel/tuimel.conf; empty: none
    QTest::addColumn<QString>("klas");

    QTest::newRow("no tuimel.conf: per user") << QByteArray() << QByteArray() << QString();
    QTest::newRow("the administrator's file") << QByteArray() << QByteArray("klasmap=/srv/klas-3b\n") << "/srv/klas-3b";
    QTest::newRow("the user's file over the administrator's")
        << QByteArray("klasmap=/home/juf/klas\n") << QByteArray("klasmap=/srv/klas-3b\n") << "/home/juf/klas";
    // An empty value is not the same as a missing key: it switches off the administrator's class
    // folder, while in the next row the user's file says nothing about it and /srv/klas-3b stays.
    QTest::newRow("an empty value in the user's file: none")
        << QByteArray("klasmap=\n") << QByteArray("klasmap=/srv/klas-3b\n") << QString();
    QTest::newRow("a user's file without the key leaves the administrator's")
        << QByteArray("[ander]\nx=1\n") << QByteArray("klasmap=/srv/klas-3b\n") << "/srv/klas-3b";
    // The comma must not split the value: an INI reader such as QSettings gives an unquoted value
    // with a comma back as a list.
    QTest::newRow("a comma and spaces, quoted or not")
        << QByteArray() << QByteArray("klasmap=/srv/klas 3b,4a\n") << "/srv/klas 3b,4a";
    QTest::newRow("in a section of its own, not read")
        << QByteArray() << QByteArray("[school]\nklasmap=/srv/klas\n") << QString();
}

void tst_Opslag::omgevingEnTuimelConf()
{
#ifdef Q_OS_WIN
    QSKIP("The XDG folders are Linux's: Windows's known folders are not set by variables");
#endif
    QFETCH(QByteArray, gebruiker);
    QFETCH(QByteArray, systeem);
    QFETCH(QString, klas);
    const QDir d(m_map->path());
    // All four variables point into this row's temporary folder, so the real settings and data of
    // whoever runs the test play no part.
    qputenv("XDG_DATA_HOME", QFile::encodeName(d.filePath(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(d.filePath(QStringLiteral("sys1")) + ':' + d.filePath(QStringLiteral("sys2"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(d.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(d.filePath(QStringLiteral("etc-xdg"))));
    if (!gebruiker.isEmpty())
        QVERIFY(maakBestand(d.filePath(QStringLiteral("config/tuimel/tuimel.conf")), gebruiker));
    if (!systeem.isEmpty())
        QVERIFY(maakBestand(d.filePath(QStringLiteral("etc-xdg/tuimel/tuimel.conf")), systeem));

    const Opslag::Bron b = Opslag::uitOmgeving();
    QCOMPARE(b.eigenMap, d.filePath(QStringLiteral("data/tuimel")));
    QCOMPARE(b.systeemMappen, (QStringList{d.filePath(QStringLiteral("sys1/tuimel")), d.filePath(QStringLiteral("sys2/tuimel"))}));
    QCOMPARE(b.klasMap, klas);
    // The name differs for each computer, so only its presence can be checked.
    QVERIFY(!b.hostnaam.isEmpty());
}

void tst_Opslag::veiligeNaamVanGewoneNamen_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("naam");
    QTest::newRow("lower case, digits, dash stay") << "pc-lokaal3" << "pc-lokaal3";
    // A byte that may not stay becomes an underscore and two lower-case hex digits: P is 0x50 and
    // C is 0x43, so "PC3" gives "_50", "_43" and the plain 3.
    QTest::newRow("capitals are written out") << "PC3" << "_50_433";
    QTest::newRow("a dot is written out") << "pc3.school.lan" << "pc3_2eschool_2elan";
    // Were the underscore kept, a host called "a_2eb" would get the same name as "a.b".
    QTest::newRow("an underscore is written out") << "pc_3" << "pc_5f3";
    QTest::newRow("a leading dash is written out") << "-rf" << "_2drf";
    QTest::newRow("UTF-8 bytes each") << "één" << "_c3_a9_c3_a9n";
    QTest::newRow("a slash and dots") << "../x" << "_2e_2e_2fx";
    // No other host can give this name: an underscore that is written out is followed by two hex
    // digits, and "le" is not that.
    QTest::newRow("empty") << "" << "_leeg";
    // Names Windows keeps for devices are no file on a share: their first letter is written out.
    QTest::newRow("con") << "con" << "_63on";
    QTest::newRow("nul") << "nul" << "_6eul";
    QTest::newRow("aux") << "aux" << "_61ux";
    QTest::newRow("prn") << "prn" << "_70rn";
    QTest::newRow("com1") << "com1" << "_63om1";
    QTest::newRow("lpt9") << "lpt9" << "_6cpt9";
    QTest::newRow("com0") << "com0" << "_63om0";
    QTest::newRow("CON is written out already") << "CON" << "_43_4f_4e";
    // Once the dot is written out, "aux" is no longer a part that stands alone before a dot, so
    // its first letter can stay.
    QTest::newRow("a device name with a dot") << "aux.school" << "aux_2eschool";
    QTest::newRow("longer than a device name") << "con1" << "con1";
    QTest::newRow("com10 is no device") << "com10" << "com10";
    QTest::newRow("lpt with a dash") << "lpt-1" << "lpt-1";
}

void tst_Opslag::veiligeNaamVanGewoneNamen()
{
    QFETCH(QString, host);
    QFETCH(QString, naam);
    QCOMPARE(Opslag::veiligeNaam(host), naam);
}

void tst_Opslag::apparaatNamen_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("apparaat");
    QTest::newRow("CON") << "CON" << true;
    QTest::newRow("con.sqlite") << "con.sqlite" << true;
    QTest::newRow("aux.txt") << "aux.txt" << true;
    // What counts is the part before the first dot, whatever its case.
    QTest::newRow("Nul.tar.gz") << "Nul.tar.gz" << true;
    // Spaces at the end of that part do not count; one at the start does, as the row " con.txt"
    // shows.
    QTest::newRow("nul .txt") << "nul .txt" << true;
    QTest::newRow("COM1") << "COM1" << true;
    QTest::newRow("lpt0.txt") << "lpt0.txt" << true;
    // The superscript digit counts as a digit here, so this is a device name just like com1.
    QTest::newRow("com superscript one") << "com\u00B9.txt" << true;
    QTest::newRow("CONOUT$") << "CONOUT$" << true;
    QTest::newRow("console") << "console.txt" << false;
    QTest::newRow("com10") << "com10.txt" << false;
    QTest::newRow("comx") << "comx" << false;
    QTest::newRow("a leading space") << " con.txt" << false;
    QTest::newRow("pc-01.sqlite") << "pc-01.sqlite" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_Opslag::apparaatNamen()
{
    QFETCH(QString, naam);
    QFETCH(bool, apparaat);
    QCOMPARE(Opslag::isApparaatNaam(naam), apparaat);
}

void tst_Opslag::veiligeNaamIsNooitEenPadEnBlijftVerschillend()
{
    // Far over the 64 characters a name may have. The hosts made with it differ only in their
    // first or last character, so simply cutting them off would make some of them equal.
    const QString lang(300, QLatin1Char('x'));
    // Chosen to collide if the writing out were careless: capitals against small letters, a host
    // that already looks like another one written out ("con" and "_63on"), one letter in two
    // Unicode forms, and lengths on both sides of 64.
    QStringList hosts{
        "pc-01", "PC-01", "Pc-01", "a.b", "a_2eb", "a_2Eb", "_leeg", "", ".", "..", "../..", "/etc/passwd",
        ".verborgen", "-", "--", "a/b", "a\\b", "a b", "a\nb", "één", "e\u0301e\u0301n",
        "x" + lang, "y" + lang, lang + "1", lang + "2", QString(40, QLatin1Char('a')) + "_h", QString(64, QLatin1Char('k')), QString(65, QLatin1Char('k')),
        QString(21, QChar(0x00e9)), QString(22, QChar(0x00e9)), "\U0001F600", "pc-01.sqlite", QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"),
        "con", "_63on", "nul", "_6eul", "com1", "_63om1", "lpt1", "conin$", "com\u00B9"};
    // One to 64 characters, never a dash first. Capitals are not allowed, so two names cannot
    // differ in case alone, which a file system that ignores case would take for one file.
    static const QRegularExpression vorm(QStringLiteral("^[a-z0-9_][a-z0-9_-]{0,63}$"));
    QSet<QString> gezien;
    for (const QString &host : hosts) {
        const QString naam = Opslag::veiligeNaam(host);
        QVERIFY2(vorm.match(naam).hasMatch(), qPrintable(host + " -> " + naam));
        // In the class folder the records file is named after the host, so two hosts with one name
        // would share a file.
        QVERIFY2(!gezien.contains(naam), qPrintable(host + " -> " + naam + " twice"));
        QVERIFY2(!Opslag::isApparaatNaam(naam + ".sqlite"), qPrintable(host + " -> " + naam));
        gezien << naam;
        // It stays one file name in the folder, whatever the host said.
        const QDir map(m_map->path());
        // A slash or ".." left in the name would give another parent folder here.
        QCOMPARE(QFileInfo(map.filePath(naam + ".sqlite")).dir().absolutePath(), map.absolutePath());
    }
    // The same host, the same file, every run.
    QCOMPARE(Opslag::veiligeNaam("y" + lang), Opslag::veiligeNaam("y" + lang));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Opslag)
#include "tst_opslag.moc"
