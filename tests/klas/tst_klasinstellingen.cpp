// SPDX-License-Identifier: GPL-3.0-or-later
// The class's settings: without any, exactly the game's own starting values;
// what klas.ini, the user's and the system's tuimel.conf each decide; values
// that cannot be read counted as absent with one warning; a class folder that
// holds a link, a pipe, a folder or a huge file in the settings' place; the
// save, whole, readable by the class folder's group, and never through a link.

#include "instellingen.h"
#include "klashulp.h"
#include "logvanger.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifndef Q_OS_WIN
#include <grp.h>
#include <unistd.h>
#endif

using namespace klas;
using klashulp::maakBestand;

namespace {
// Checks how the class's settings are read from text and from files, merged across the places that
// may hold them, turned into starting values and saved again. Each test works in a fresh temporary
// folder to which init() also points the XDG variables; plaatsen() then describes the layout that
// reading and saving work on. Results pass through beschrijf(), which flattens the settings into
// one line, so that a single comparison covers all five and an absent setting differs from one
// that is off. The later tests put links, pipes and missing folders in the way and check that a
// refused save leaves things as they were.
QString aanUit(const std::optional<bool> &w)
{
    return w ? (*w ? QStringLiteral("aan") : QStringLiteral("uit")) : QStringLiteral("-");
}

// One line per setting, "-" for absent: what a failing row shows.
QString beschrijf(const Instellingen &i)
{
    QString reeks = QStringLiteral("-");
    if (i.reeks) {
        // There is no default branch: a series added to the enum without a case here would be
        // shown as "-", as if it were absent.
        switch (*i.reeks) {
        case Reeks::Tien: reeks = QStringLiteral("10"); break;
        case Reeks::Twintig: reeks = QStringLiteral("20"); break;
        case Reeks::Dertig: reeks = QStringLiteral("30"); break;
        case Reeks::AlleWoorden: reeks = QStringLiteral("alle"); break;
        }
    }
    QString week = QStringLiteral("-");
    if (i.weekLijst) {
        switch (i.weekLijst->soort) {
        // Geen is a choice someone made and is not the same as absent: it overrides a list set in
        // a lower place, where "-" lets that list through.
        case WeekLijst::Soort::Geen: week = QStringLiteral("geen"); break;
        case WeekLijst::Soort::Eigen: week = QStringLiteral("eigen:") + i.weekLijst->sleutel; break;
        case WeekLijst::Soort::Categorie: week = QStringLiteral("categorie:") + i.weekLijst->sleutel; break;
        }
    }
    // Passing the strings to one arg() call fills all the places in a single pass, so a list name
    // that happens to hold a "%1" is left as it is.
    return QStringLiteral("muziek=%1 geluid=%2 oefeningen=%3 snel=%4 weeklijst=%5")
        .arg(aanUit(i.muziek), aanUit(i.geluid), reeks, aanUit(i.snel), week);
}

// Has to match the line from beschrijf() letter for letter; a setting added there must be added
// here and in the expected texts of the rows.
const QString kNiets = QStringLiteral("muziek=- geluid=- oefeningen=- snel=- weeklijst=-");
} // namespace

class tst_KlasInstellingen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows never
    // see one another's files.
    void init();

    void zonderInstellingenDeBeginwaardenVanHetSpel();
    void sleutelsGelezen_data();
    void sleutelsGelezen();
    void aantalOefeningen_data();
    void aantalOefeningen();
    void voorrangKlasComputerSpel_data();
    void voorrangKlasComputerSpel();
    void vreemdeKlasmapWordtNietGelezen_data();
    void vreemdeKlasmapWordtNietGelezen();
    void bewarenEnTerugLezen();
    void bewarenInDeKlasmapGeeftDeGroepVanDeMap_data();
    void bewarenInDeKlasmapGeeftDeGroepVanDeMap();
    void bewarenDoorEenKoppelingOfInEenAfwezigeKlasmapGaatNiet();

private:
    // With metKlas the settings belong to the class folder, without it to the user's own data
    // folder.
    Plaatsen plaatsen(bool metKlas) const;

    std::unique_ptr<QTemporaryDir> m_map;
};

void tst_KlasInstellingen::init()
{
    // Replacing the pointer destroys the previous folder and its contents.
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
    const QDir d(m_map->path());
    // On Unix the standard paths follow these two variables, for the user's and for the system's
    // configuration. Without them a tuimel.conf on the machine that runs the tests would change
    // the results.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(d.filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(d.filePath(QStringLiteral("etc-xdg"))));
}

Plaatsen tst_KlasInstellingen::plaatsen(bool metKlas) const
{
    const QDir d(m_map->path());
    Opslag::Bron bron;
    bron.eigenMap = d.filePath(QStringLiteral("data/tuimel"));
    // Without a class folder the field keeps its default, and the settings file falls under
    // eigenMap.
    if (metKlas)
        bron.klasMap = d.filePath(QStringLiteral("klas"));
    // Made in both cases, since the tests write into it or expect it to be there. The own data
    // folder is not made here.
    QDir().mkpath(d.filePath(QStringLiteral("klas")));
    return Plaatsen::uit(bron);
}

void tst_KlasInstellingen::zonderInstellingenDeBeginwaardenVanHetSpel()
{
    // Having a class folder without a settings file must give the same as having no class folder.
    for (const bool metKlas : {false, true}) {
        // Stands before the reading, because a warning is given while a file is read.
        Logvanger log("tuimel.klas");
        const Instellingen samen = lees(plaatsen(metKlas)).samen();
        // First the merged settings must be empty, then beginstand() fills them in. That order
        // shows that the values below are defaults and were not read from somewhere.
        QCOMPARE(beschrijf(samen), kNiets);
        const Beginstand stand = beginstand(samen);
        // 10 exercises, sounds on, normal speed, the music playing, no list ticked.
        QCOMPARE(klas::aantalOefeningen(stand.reeks, Woorden::Lengtelijst, 0), 10);
        QCOMPARE(stand.reeks, Reeks::Tien);
        QCOMPARE(stand.geluid, true);
        QCOMPARE(stand.snel, false);
        QCOMPARE(stand.muziek, true);
        QCOMPARE(stand.weekLijst.soort, WeekLijst::Soort::Geen);
        QCOMPARE(log.waarschuwingen, QStringList());
    }
}

void tst_KlasInstellingen::sleutelsGelezen_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("verwacht");
    // The number of complaints expected, not the number of keys: a key that is unknown adds none.
    QTest::addColumn<int>("problemen");

    QTest::newRow("every key")
        << QByteArray("[General]\nmuziek=uit\ngeluid=aan\noefeningen=alle\nsnel=aan\nweeklijst=eigen:Week 3\n")
        << "muziek=uit geluid=aan oefeningen=alle snel=aan weeklijst=eigen:Week 3" << 0;
    // Keys before any section header count as the class's, spaces around the "=" and the value are
    // dropped, and yes and no have several spellings in either case.
    QTest::newRow("no section, CR LF, spaces, other spellings")
        << QByteArray("  muziek = Nee \r\ngeluid=FALSE\r\noefeningen= 20\r\nsnel=1\r\n")
        << "muziek=uit geluid=uit oefeningen=20 snel=aan weeklijst=-" << 0;
    QTest::newRow("a category's list") << QByteArray("weeklijst=categorie:ei-ij\n")
                                       << "muziek=- geluid=- oefeningen=- snel=- weeklijst=categorie:ei-ij" << 0;
    // An empty value is an answer for this key, though for geluid in a row below it is a bad
    // value.
    QTest::newRow("an empty week list says none") << QByteArray("weeklijst=\n")
                                                   << "muziek=- geluid=- oefeningen=- snel=- weeklijst=geen" << 0;
    // In the file the value stands in quotes with the inner quotes escaped; both layers must be
    // gone from the name that comes out.
    QTest::newRow("quoted, with a comma, as QSettings writes it")
        << QByteArray("weeklijst=\"eigen:Week 3, \\\"dictee\\\"\"\n")
        << "muziek=- geluid=- oefeningen=- snel=- weeklijst=eigen:Week 3, \"dictee\"" << 0;
    // Three things are passed over here: the two comment lines and the key under [school]. Reading
    // picks up again at the second header, so geluid still counts.
    QTest::newRow("another section's keys and comments are not the class's")
        << QByteArray("; muziek=uit\n# snel=aan\n[school]\nmuziek=uit\n[General]\ngeluid=uit\n")
        << "muziek=- geluid=uit oefeningen=- snel=- weeklijst=-" << 0;
    QTest::newRow("the last of a key given twice") << QByteArray("snel=aan\nsnel=uit\n")
                                                    << "muziek=- geluid=- oefeningen=- snel=uit weeklijst=-" << 0;
    QTest::newRow("unknown keys pass quietly") << QByteArray("klasmap=/srv/klas\nwachtwoord=x\nletters=9\n") << kNiets << 0;
    // Four complaints: an unknown word, an empty switch, a series length that is not offered and a
    // list without its "eigen:" or "categorie:" in front. The good line between them is still
    // taken.
    QTest::newRow("bad values count as absent, each told")
        << QByteArray("muziek=banaan\ngeluid=\noefeningen=15\nsnel=aan\nweeklijst=Week 3\n")
        << "muziek=- geluid=- oefeningen=- snel=aan weeklijst=-" << 4;
    // A list's name is not a path, so one that climbs out of its folder is refused with a
    // complaint.
    QTest::newRow("a list's name that cannot be one")
        << QByteArray("weeklijst=eigen:../../etc/passwd\n") << kNiets << 1;
    QTest::newRow("a category key that cannot be one")
        << QByteArray("weeklijst=categorie:Ei/IJ\n") << kNiets << 1;
    // Both values are bad, yet there is one complaint: the last of a key given twice is the one
    // that counts, and that is 10.0.
    QTest::newRow("a series of 0, of 10.0") << QByteArray("oefeningen=0\noefeningen=10.0\n") << kNiets << 1;
    QTest::newRow("a value that would write on the grown-up's terminal")
        << QByteArray("muziek=uit\x1b[2J\x07" + QByteArray(5000, 'x') + "\n") << kNiets << 1;
    // The length is given because the bytes contain a zero; without it the array would end there,
    // after two bytes.
    QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\x00m\x00u\x00=\x01\x02\n", 11) << kNiets << 0;
}

void tst_KlasInstellingen::sleutelsGelezen()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, verwacht);
    QFETCH(int, problemen);
#ifdef Q_OS_WIN
    if (verwacht.contains(QLatin1Char('"')))
        QSKIP("a list's name on Windows holds no double quote");
#endif
    // Gathers one entry for each value that is refused, which is what the row's count is held
    // against.
    QStringList gezegd;
    QCOMPARE(beschrijf(uitTekst(QString::fromUtf8(ini), &gezegd)), verwacht);
    QCOMPARE(gezegd.size(), problemen);
    // What the log is told is short and one line, whatever the file holds.
    for (const QString &p : gezegd) {
        // The row with the value of more than 5000 characters shows why: the complaint must
        // shorten what it quotes.
        QVERIFY2(p.size() < 120, qPrintable(p));
        // Line breaks and the escape character are both in this category, so a value cannot start
        // a second log line or send commands to a terminal.
        QVERIFY2(std::none_of(p.cbegin(), p.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }),
                 qPrintable(p));
    }
}

void tst_KlasInstellingen::aantalOefeningen_data()
{
    QTest::addColumn<Reeks>("reeks");
    QTest::addColumn<Woorden>("woorden");
    QTest::addColumn<int>("inLijst");
    QTest::addColumn<int>("oefeningen");

    QTest::newRow("10 of a length list") << Reeks::Tien << Woorden::Lengtelijst << 0 << 10;
    // A fixed series does not look at the length of the list: 15 words still give 30 exercises.
    QTest::newRow("30 of an own list of 15") << Reeks::Dertig << Woorden::Lijst << 15 << 30;
    QTest::newRow("20 of a list") << Reeks::Twintig << Woorden::Lijst << 3 << 20;
    QTest::newRow("all of an own list of 15: 15") << Reeks::AlleWoorden << Woorden::Lijst << 15 << 15;
    QTest::newRow("all of a list of 1") << Reeks::AlleWoorden << Woorden::Lijst << 1 << 1;
    // The 900 is ignored: "all" has a meaning for a list alone, and for a length list it falls
    // back to 10.
    QTest::newRow("all of a length list: the panel's 10") << Reeks::AlleWoorden << Woorden::Lengtelijst << 900 << 10;
}

void tst_KlasInstellingen::aantalOefeningen()
{
    QFETCH(Reeks, reeks);
    QFETCH(Woorden, woorden);
    QFETCH(int, inLijst);
    QFETCH(int, oefeningen);
    // The namespace has to be written out, because inside this class the plain name means the test
    // function itself.
    QCOMPARE(klas::aantalOefeningen(reeks, woorden, inLijst), oefeningen);
}

void tst_KlasInstellingen::voorrangKlasComputerSpel_data()
{
    QTest::addColumn<bool>("metKlas");
    // An empty text in these columns means that the file is not written at all, which is not the
    // same as an empty file.
    QTest::addColumn<QByteArray>("klasIni");    // <klasmap or data folder>/klas.ini; empty: none
    QTest::addColumn<QByteArray>("gebruiker"); // ~/.config/tuimel/tuimel.conf
    QTest::addColumn<QByteArray>("systeem");   // /etc/xdg/tuimel/tuimel.conf
    QTest::addColumn<QString>("verwacht");

    // The lowest layer for most rows. It leaves snel out, so a value for snel in a result comes
    // from a higher place.
    const QByteArray systeem("[General]\nklasmap=/srv/klas\nmuziek=uit\ngeluid=uit\noefeningen=30\nweeklijst=eigen:Beheer\n");
    QTest::newRow("the administrator's keys alone") << true << QByteArray() << QByteArray() << systeem
                                                     << "muziek=uit geluid=uit oefeningen=30 snel=- weeklijst=eigen:Beheer";
    // Decided per key: muziek and the week list come from klas.ini, where the empty week list
    // beats eigen:Beheer, while geluid and oefeningen still come from the system's file.
    QTest::newRow("the window's file over the administrator's, key by key")
        << true << QByteArray("muziek=aan\nweeklijst=\n") << QByteArray() << systeem
        << "muziek=aan geluid=uit oefeningen=30 snel=- weeklijst=geen";
    QTest::newRow("the user's own file over the system's")
        << true << QByteArray() << QByteArray("geluid=aan\nsnel=aan\n") << systeem
        << "muziek=uit geluid=aan oefeningen=30 snel=aan weeklijst=eigen:Beheer";
    // "misschien" cannot be read and so counts as absent: muziek falls through to the system's
    // uit, while oefeningen from the same file does count.
    QTest::newRow("a bad value in the window's file leaves the next place's")
        << true << QByteArray("muziek=misschien\noefeningen=alle\n") << QByteArray() << systeem
        << "muziek=uit geluid=uit oefeningen=alle snel=- weeklijst=eigen:Beheer";
    QTest::newRow("without a class folder the window's file is the user's own")
        << false << QByteArray("snel=aan\n") << QByteArray() << QByteArray()
        << "muziek=- geluid=- oefeningen=- snel=aan weeklijst=-";
}

void tst_KlasInstellingen::voorrangKlasComputerSpel()
{
    QFETCH(bool, metKlas);
    QFETCH(QByteArray, klasIni);
    QFETCH(QByteArray, gebruiker);
    QFETCH(QByteArray, systeem);
    QFETCH(QString, verwacht);
#ifdef Q_OS_WIN
    if (!gebruiker.isEmpty() || !systeem.isEmpty())
        QSKIP("tuimel.conf's places are XDG's here: tst_winopslag reads ProgramData's");
#endif
    const QDir d(m_map->path());
    const Plaatsen p = plaatsen(metKlas);
    QCOMPARE(p.inKlasmap, metKlas);
    // Checks where the settings file lies before anything is written; otherwise a wrong place
    // would go unseen, as the files below are written to the path that is given back.
    QCOMPARE(QFileInfo(p.instellingenBestand()).path(),
             d.filePath(metKlas ? QStringLiteral("klas") : QStringLiteral("data/tuimel")));
    if (!klasIni.isEmpty())
        QVERIFY(maakBestand(p.instellingenBestand(), klasIni));
    if (!gebruiker.isEmpty())
        QVERIFY(maakBestand(d.filePath(QStringLiteral("config/tuimel/tuimel.conf")), gebruiker));
    if (!systeem.isEmpty())
        QVERIFY(maakBestand(d.filePath(QStringLiteral("etc-xdg/tuimel/tuimel.conf")), systeem));
    Logvanger log("tuimel.klas");
    QCOMPARE(beschrijf(lees(p).samen()), verwacht);
}

void tst_KlasInstellingen::vreemdeKlasmapWordtNietGelezen_data()
{
    QTest::addColumn<klashulp::Vreemd>("soort");
    // A piece of the expected warning, so that the row also proves that the file was refused for
    // the right reason.
    QTest::addColumn<QString>("reden");
    QTest::newRow("a link to a file elsewhere") << klashulp::Vreemd::Koppeling << "link";
    // Opening a pipe for reading normally waits for a writer. If its kind were not noticed in
    // time, this row would hang instead of fail.
    QTest::newRow("a pipe that no one writes") << klashulp::Vreemd::Pijp << "not a regular file";
    QTest::newRow("a folder") << klashulp::Vreemd::Map << "not a regular file";
    QTest::newRow("a huge file") << klashulp::Vreemd::Groot << "larger than";
}

void tst_KlasInstellingen::vreemdeKlasmapWordtNietGelezen()
{
    QFETCH(klashulp::Vreemd, soort);
    QFETCH(QString, reden);
    // Null means that the system can make this kind of file; otherwise the text is the reason to
    // skip.
    if (const char *waarom = klashulp::nietTeMaken(soort))
        QSKIP(waarom);
    const Plaatsen p = plaatsen(true);
    // The contents are valid settings, so anything that read them after all would show muziek=uit
    // instead of nothing.
    QVERIFY(klashulp::maakVreemd(soort, p.instellingenBestand(), "muziek=uit\n",
                                 QDir(m_map->path()).filePath(QStringLiteral("elders/klas.ini"))));
    Logvanger log("tuimel.klas");
    QCOMPARE(beschrijf(lees(p).samen()), kNiets);
    // One warning for the file, not one for each setting that could not be had from it.
    QCOMPARE(log.waarschuwingen.size(), 1);
    QVERIFY2(log.waarschuwingen.front().contains(reden), qPrintable(log.waarschuwingen.front()));
}

void tst_KlasInstellingen::bewarenEnTerugLezen()
{
#ifdef Q_OS_WIN
    QSKIP("its list's name holds double quotes, which a name on Windows cannot");
#endif
    // Both rounds share one temporary folder but save to different places in it, klas and
    // data/tuimel.
    for (const bool metKlas : {false, true}) {
        const Plaatsen p = plaatsen(metKlas);
        Instellingen i;
        i.muziek = false;
        i.reeks = Reeks::AlleWoorden;
        // The semicolon, the quotes and the comma each mean something in an ini file, so the name
        // comes back whole only if saving escapes what reading undoes.
        i.weekLijst = WeekLijst{WeekLijst::Soort::Eigen, QStringLiteral("Week 3; \"spelling\", groep 5")};
        QString reden;
        QVERIFY2(bewaar(p, i, &reden), qPrintable(reden));
        // The part read from the saved file is compared, before any merging, so values from other
        // places cannot hide a loss.
        QCOMPARE(lees(p).klas, i);
        // Saved again with fewer keys: the file is replaced whole, the absent keys gone.
        Instellingen minder;
        // Shares no key with the first save. Keys left over from it would make the comparison
        // below fail.
        minder.snel = true;
        QVERIFY2(bewaar(p, minder, &reden), qPrintable(reden));
        QCOMPARE(lees(p).klas, minder);
        // Hidden files are listed too, so a lock or a temporary file left behind by the save would
        // show up.
        const QStringList rest = QDir(p.map).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(rest, QStringList{QStringLiteral("klas.ini")});
    }
}

void tst_KlasInstellingen::bewarenInDeKlasmapGeeftDeGroepVanDeMap_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("rechten");
    // Octal, like the masks. A plain 0666 under mask 022 would give the same 0644; the next two
    // rows are the ones that tell the difference.
    QTest::newRow("022: read by all") << 022 << 0644;
    // Mask 002 alone would turn 0666 into 0664, so the save itself must hold back the group's
    // right to write.
    QTest::newRow("002: the group reads, not writes") << 002 << 0644;
    // Mask 077 alone would leave 0600. The group's right to read has to be added after that, or
    // the rest of the class folder's group could not open the file.
    QTest::newRow("077: the group reads, others not") << 077 << 0640;
}

void tst_KlasInstellingen::bewarenInDeKlasmapGeeftDeGroepVanDeMap()
{
#ifdef Q_OS_WIN
    QSKIP("a file's group and modes are POSIX's: on a Windows share the folder's inherited rights decide");
#else
    QFETCH(int, umask);
    QFETCH(int, rechten);
    const Plaatsen p = plaatsen(true);
    const QByteArray map = QFile::encodeName(p.map);
    // Root may give the folder any group; anyone else's folder has one of theirs.
    if (::getuid() == 0) {
        // The group may not exist on a bare system, hence the number to fall back on. The -1 for
        // the user leaves the folder's owner as it is.
        const struct group *users = ::getgrnam("users");
        QVERIFY(::chown(map.constData(), uid_t(-1), users ? users->gr_gid : 100) == 0);
    }
    struct stat mapSt {};
    QVERIFY(::stat(map.constData(), &mapSt) == 0);
    // The mask holds for the whole process, so it is put back straight after the save. The result
    // is kept and checked later, because a failing check leaves the function at once and the
    // changed mask would stay. The "::" is needed since the local umask hides the function.
    const mode_t vorig = ::umask(mode_t(umask));
    QString reden;
    const bool bewaard = bewaar(p, Instellingen{}, &reden);
    ::umask(vorig);
    QVERIFY2(bewaard, qPrintable(reden));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(p.instellingenBestand()).constData(), &st) == 0);
    // A new file normally gets the group of the process or of its folder, depending on the system;
    // here it must be the folder's in any case.
    QCOMPARE(st.st_gid, mapSt.st_gid);
    // The mode also holds the kind of file, so it is cut down to the permission bits.
    QCOMPARE(st.st_mode & 0777, mode_t(rechten));
#endif
}

void tst_KlasInstellingen::bewarenDoorEenKoppelingOfInEenAfwezigeKlasmapGaatNiet()
{
    const QDir d(m_map->path());
    // Both kinds are asked for before anything is laid out, so the test is skipped as a whole and
    // not halfway.
    for (const klashulp::Vreemd v : {klashulp::Vreemd::Koppeling, klashulp::Vreemd::Pijp}) {
        if (const char *waarom = klashulp::nietTeMaken(v))
            QSKIP(waarom);
    }
    const Plaatsen p = plaatsen(true);
    const QString elders = d.filePath(QStringLiteral("juf/.bashrc"));
    QVERIFY(klashulp::maakVreemd(klashulp::Vreemd::Koppeling, p.instellingenBestand(), "alias ls=ls\n", elders));
    QString reden;
    // The link's target exists and could be written, so the refusal comes from the link itself.
    QVERIFY(!bewaar(p, Instellingen{}, &reden));
    QVERIFY2(reden.contains(QStringLiteral("koppeling")), qPrintable(reden));
    // The target outside the class folder must keep its contents, whatever the save reports.
    QCOMPARE(klashulp::inhoud(elders), QByteArray("alias ls=ls\n"));

    // A pipe where the turn's lock file goes would hold the save for ever.
    QVERIFY(QFile::remove(p.instellingenBestand()));
    // The way to klas.ini is free again, since removing a link leaves its target alone; the pipe
    // is now the one thing in the way.
    QVERIFY(klashulp::maakVreemd(klashulp::Vreemd::Pijp, p.instellingenBestand() + QStringLiteral(".lock"), {}, {}));
    QVERIFY(!bewaar(p, Instellingen{}, &reden));
    QVERIFY2(reden.contains(QStringLiteral("klas.ini.lock")), qPrintable(reden));
    // The save has to stop before it makes the settings file, because it never got its turn.
    QVERIFY(!QFileInfo::exists(p.instellingenBestand()));

    // A share that is not there: its mount point stays empty.
    Opslag::Bron bron;
    bron.eigenMap = d.filePath(QStringLiteral("data/tuimel"));
    bron.klasMap = d.filePath(QStringLiteral("niet-aangesloten/klas-3b"));
    // The missing folder must be reported and not made: a folder created here would take the
    // settings on the local disk, where the class would not find them.
    QVERIFY(!bewaar(Plaatsen::uit(bron), Instellingen{}, &reden));
    QVERIFY2(reden.contains(QStringLiteral("is er niet")), qPrintable(reden));
    QVERIFY(!QFileInfo::exists(bron.klasMap));

    // A class folder named by a relative path: nowhere to save.
    bron.klasMap = QStringLiteral("klas-3b");
    // A relative path would depend on the folder the program was started from, so it gives an
    // empty file name and the save is refused.
    QVERIFY(Plaatsen::uit(bron).instellingenBestand().isEmpty());
    QVERIFY(!bewaar(Plaatsen::uit(bron), Instellingen{}, &reden));
}

// Nothing here needs a window, so a QCoreApplication will do and the tests run without a display.
QTEST_GUILESS_MAIN(tst_KlasInstellingen)
#include "tst_klasinstellingen.moc"
