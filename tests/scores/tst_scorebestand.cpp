// SPDX-License-Identifier: GPL-3.0-or-later
// The file scores1.dat: what is written, what the reader makes of good and
// damaged files, and that a failed write never costs the former top ten.
#include "logvanger.h"
#include "scoretabel.h"
#include "tabelhulp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Puts good bytes, junk, occupied paths, full disks and foreign locks before the reader and writer
// of the top ten, and compares tables as "name|score|level" rows. Many reads start from
// vorigeTabel(), so a row the reader leaves alone can be told from one it clears. A save takes its
// own turn or is given a scores::Beurt; while a turn is held, scores1.dat.lock lies beside the
// file, and it goes when the Beurt ends. The tests of failing saves expect false, a warning, and
// the former bytes still in place.
class TstScoreBestand : public QObject {
    Q_OBJECT
private slots:
    void schrijftTienRecords();
    void leest_data();
    void leest();
    void rommelLeestEnSchrijftZonderVerlies_data();
    void rommelLeestEnSchrijftZonderVerlies();
    void namenKomenTerug_data();
    void namenKomenTerug();
    void ontbrekendeMapWordtAangemaakt();
    void nieuwBestandVervangtHetOudeHeel();
    void onschrijfbaarLaatAllesStaan_data();
    void onschrijfbaarLaatAllesStaan();
    void volleSchijfLaatOudeStaan_data();
    void volleSchijfLaatOudeStaan();
    void volleTmpfsLaatOudeStaan();
    void zonderBeurtWordtNietsGeschreven();
    void eenSlotVanEenGestorvenSpelWordtOvergenomen_data();
    void eenSlotVanEenGestorvenSpelWordtOvergenomen();
    void eenVreemdSlotWordtNietGevolgd_data();
    void eenVreemdSlotWordtNietGevolgd();
    void groteRommelWordtKleinGelezenEnGeschreven();
    void andereBestandenNaastDeTopTienBlijven_data();
    void andereBestandenNaastDeTopTienBlijven();
    void eenMislukteLeesIsGeenOntbrekendBestand_data();
    void eenMislukteLeesIsGeenOntbrekendBestand();
};

namespace {

// What the table held before the read: every field recognisable.
ScoreTabel vorigeTabel()
{
    ScoreTabel t;
    // Row 2 becomes oud2|200|20 and row 10 oud10|1000|100. The odd values expected in
    // leest_data(), such as 200 and 20, are these, kept because the record had no such field.
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = ScoreRij{QStringLiteral("oud%1").arg(k), 100.0 * k, 10.0 * k};
    return t;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a
// comparison proves something only when bytes are expected.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes in place, without a turn or a temporary file, so a test can lay down what the real writer
// never would. The folder must already exist, and former contents are lost.
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Deterministic bytes, weighted towards the characters the reader reacts to.
QByteArray rommel(quint32 zaad, int lengte)
{
    // sizeof also counts the closing NUL, so the index below runs over the 11 characters before
    // it.
    static const char kLastig[] = "\",\r\n 0123.-";
    QByteArray b;
    b.reserve(lengte);
    for (int i = 0; i < lengte; ++i) {
        // Unsigned arithmetic wraps at 2^32, so a seed gives the same bytes on every machine. The
        // lowest bits of such a generator repeat quickly and are shifted out. With seed 1 the
        // state becomes 1015568748 and r 3967065; that is divisible by 3, and 247941 % 11 = 1
        // picks the comma as the first byte.
        zaad = zaad * 1664525u + 1013904223u;
        const quint32 r = zaad >> 8;
        b.append(r % 3 == 0 ? kLastig[(r >> 4) % (sizeof kLastig - 1)] : char(r >> 12));
    }
    return b;
}

// While it lives, no file of this process may grow beyond `grootte` bytes: the
// write that crosses it is cut short and the next fails, as on a full disk or
// at the end of a quota.
class GrootteGrens {
public:
    explicit GrootteGrens(rlim_t grootte)
    {
        getrlimit(RLIMIT_FSIZE, &m_oud);
        // By default SIGXFSZ ends the process. Ignored, it leaves the write to fail with an error
        // that the code under test can handle.
        m_signaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit grens = m_oud;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft limit again without being root.
        grens.rlim_cur = grootte;
        m_gezet = setrlimit(RLIMIT_FSIZE, &grens) == 0;
    }
    // Lifts the limit while the signal is still ignored; the other way round, a write in between
    // could end the process.
    ~GrootteGrens()
    {
        setrlimit(RLIMIT_FSIZE, &m_oud);
        std::signal(SIGXFSZ, m_signaal);
    }
    // To be checked before the save: if the limit was not set, the write would simply succeed and
    // the test would say nothing about full disks.
    bool gezet() const { return m_gezet; }

private:
    rlimit m_oud{};
    void (*m_signaal)(int) = nullptr;
    bool m_gezet = false;
};

// Sorted by name, so that it can be compared with a fixed list, and with hidden files, so that a
// temporary file with a leading dot is seen too.
QStringList bestandenIn(const QString &map)
{
    return QDir(map).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

void TstScoreBestand::schrijftTienRecords()
{
    ScoreTabel t;
    t[0] = ScoreRij{QStringLiteral("vriendje"), 12, 2};
    // U+00EB in the table has to become the single byte EB in the file, not the two bytes of
    // UTF-8.
    t[1] = ScoreRij{QStringLiteral("Zo\u00EB"), 2.5, 1};
    t[2] = ScoreRij{QStringLiteral("min"), -3, 4};
    QByteArray verwacht("\"vriendje\",12,2\r\n\"Zo\xEB\",2.5,1\r\n\"min\",-3,4\r\n");
    // Rows without a player are written as well: three filled and seven empty records make the
    // fixed ten.
    for (int k = 4; k <= 10; ++k)
        verwacht += "\"\",0,0\r\n";
    QCOMPARE(scores::schrijfScores(t), verwacht);
}

void TstScoreBestand::leest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The rows the read changed, in full; all later rows must hold what they held before.
    QTest::addColumn<QStringList>("rijen");

    QByteArray tien;
    QStringList tienRijen;
    // Two records more than the table has rows. The first reads "speler 1",12,2 and the tenth
    // "speler 10",3,3; the last two, with scores 2 and 1, are left out of the expected rows.
    for (int k = 1; k <= 12; ++k) {
        tien += QStringLiteral("\"speler %1\",%2,%3\r\n").arg(k).arg(13 - k).arg(k % 4 + 1).toLatin1();
        if (k <= 10)
            tienRijen << QStringLiteral("speler %1|%2|%3").arg(k).arg(13 - k).arg(k % 4 + 1);
    }

    QTest::newRow("more than ten records: the first ten count") << tien << tienRijen;
    QTest::newRow("three records: rows 4 to 10 keep theirs")
        << QByteArray("\"a\",3,1\r\n\"b\",2,1\r\n\"c\",1,1\r\n") << QStringList{"a|3|1", "b|2|1", "c|1|1"};
    QTest::newRow("empty file changes nothing") << QByteArray() << QStringList{};
    // Had a blank line counted as a record, row 2 would no longer be oud2|200|20.
    QTest::newRow("empty lines after the last record add nothing")
        << QByteArray("\"a\",3,1\r\n\r\n\r\n  \r\n") << QStringList{"a|3|1"};
    // Each field is stored as it is read: name and score of row 2 are replaced, and the level 20
    // of vorigeTabel() stays.
    QTest::newRow("record cut short after the score keeps the old level")
        << QByteArray("\"a\",3,1\r\n\"b\",5") << QStringList{"a|3|1", "b|5|20"};
    QTest::newRow("record cut short after the name keeps score and level")
        << QByteArray("\"a\",3,1\r\n\"b\"\r\n") << QStringList{"a|3|1", "b|200|20"};
    // The open quote takes the commas into the name, so score and level are missing and row 1
    // keeps its 100 and 10.
    QTest::newRow("quote never closed runs to the end")
        << QByteArray("\"a,3,1") << QStringList{"a,3,1|100|10"};
    // A field that is there but is no number gives 0, unlike a missing field, which keeps the old
    // value. "x1" does not give 1 either.
    QTest::newRow("text in a number reads as 0")
        << QByteArray("\"a\",veel,2\r\n\"b\",1,x1\r\n") << QStringList{"a|0|2", "b|1|0"};
    QTest::newRow("comma inside quotes, spaces before fields")
        << QByteArray("  \"de Vries, Jan\" ,  7 , 3\r\n") << QStringList{"de Vries, Jan|7|3"};
    // A line end separates fields just as a comma does, so a record may run over several lines,
    // and three fields complete it.
    QTest::newRow("fields on separate lines")
        << QByteArray("\"a\"\r\n7\r\n3\r\n\"b\",6\r\n2\r\n") << QStringList{"a|7|3", "b|6|2"};
    QTest::newRow("lone LF ends a line")
        << QByteArray("\"a\",7,3\n\"b\",6,2\n") << QStringList{"a|7|3", "b|6|2"};
    // Without quotes the spaces before the comma are dropped; inside quotes they belong to the
    // name, as namenKomenTerug() checks.
    QTest::newRow("unquoted name runs to the comma")
        << QByteArray("Piet Jan  ,4,1\r\n") << QStringList{"Piet Jan|4|1"};
    QTest::newRow("fraction with a full stop") << QByteArray("\"a\",2.5,1.5\r\n") << QStringList{"a|2.5|1.5"};
    // Byte 80 tells the two encodings apart: it is the euro sign in Windows-1252 and a control
    // character in Latin-1.
    QTest::newRow("Windows-1252 bytes")
        << QByteArray("\"\x80 Zo\xEB\",1,1\r\n") << QStringList{QString::fromUtf8("\u20AC Zo\u00EB|1|1")};
    // The lengths are given because both literals begin with a NUL, where a counted length would
    // already stop at 0. The second and third fields hold only control bytes: present but not
    // numbers, so 0 and not the former 100 and 10.
    QTest::newRow("binary junk")
        << QByteArray("\x00\xFF\x01,\x02\x7F,\x1A\x00", 8)
        << QStringList{QString::fromLatin1("\x00\xFF\x01", 3) + "|0|0"};
}

void TstScoreBestand::leest()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rijen);

    ScoreTabel tabel = vorigeTabel();
    scores::leesScores(bytes, tabel);
    // maakTabel() replaces whole rows, so a row that a record reaches only in part must be written
    // out in `rijen` with the values it keeps.
    QCOMPARE(beschrijf(tabel), beschrijf(maakTabel(rijen, vorigeTabel())));
}

void TstScoreBestand::rommelLeestEnSchrijftZonderVerlies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (quint32 zaad : {1u, 2u, 3u, 42u, 1000u})
        QTest::addRow("random %u", zaad) << rommel(zaad, 4096);
    // Four rounds through 0 to 255, because char(i) keeps only the low byte; quotes, commas and
    // line ends thus come by in the same places each round.
    QTest::newRow("every byte value") << [] {
        QByteArray b;
        for (int i = 0; i < 256 * 4; ++i)
            b.append(char(i));
        return b;
    }();
    const int veel = 1 << 20;
    QTest::newRow("a megabyte of quotes") << QByteArray(veel, '"');
    QTest::newRow("a megabyte of commas") << QByteArray(veel, ',');
    QTest::newRow("a megabyte of line ends") << QByteArray("\r\n").repeated(veel / 2);
    // A number of 1048576 nines lies far beyond the largest double, about 1.8e308, so a plain
    // conversion would give infinity, which the test does not accept.
    QTest::newRow("a megabyte of digits") << "\"a\"," + QByteArray(veel, '9');
}

// Whatever the bytes, the table holds usable numbers, and once written it reads
// back the same (quotes and characters outside Windows-1252 were replaced once).
void TstScoreBestand::rommelLeestEnSchrijftZonderVerlies()
{
    QFETCH(QByteArray, bytes);

    ScoreTabel eerste = vorigeTabel();
    scores::leesScores(bytes, eerste);
    for (const ScoreRij &r : eerste) {
        QVERIFY(std::isfinite(r.Score));
        QVERIFY(std::isfinite(r.Niveau));
    }
    // Three tables, because the first save may change names. Between the first and second only the
    // numbers are compared; from the second on, names have their final form and whole rows must
    // match. beschrijf() writes 17 digits, enough to tell any two doubles apart.
    ScoreTabel tweede;
    scores::leesScores(scores::schrijfScores(eerste), tweede);
    ScoreTabel derde;
    scores::leesScores(scores::schrijfScores(tweede), derde);
    QCOMPARE(beschrijf(derde), beschrijf(tweede));
    for (std::size_t k = 0; k < eerste.size(); ++k) {
        QCOMPARE(tweede[k].Score, eerste[k].Score);
        QCOMPARE(tweede[k].Niveau, eerste[k].Niveau);
    }
}

void TstScoreBestand::namenKomenTerug_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("terug");

    QTest::newRow("plain") << "vriendje" << "vriendje";
    QTest::newRow("comma") << "de Vries, Jan" << "de Vries, Jan";
    QTest::newRow("leading and trailing spaces") << "  Ali " << "  Ali ";
    QTest::newRow("Windows-1252 letters") << QString::fromUtf8("Zo\u00EB \u20AC\u0160") << QString::fromUtf8("Zo\u00EB \u20AC\u0160");
    QTest::newRow("double quote becomes apostrophe") << "Jan \"Joop\" Smit" << "Jan 'Joop' Smit";
    // One question mark for each character that has no place in the code page, so the name keeps
    // its length.
    QTest::newRow("outside Windows-1252 becomes ?") << QString::fromUtf8("\u0141ukasz \u4E2D") << "?ukasz ?";
    QTest::newRow("empty") << "" << "";
    // A name in a file is kept to what a name can be, whatever a hand or a
    // crash left there.
    QTest::newRow("32 characters") << QString(32, QLatin1Char('n')) << QString(32, QLatin1Char('n'));
    QTest::newRow("longer, cut to 32") << QString(300, QLatin1Char('n')) << QString(32, QLatin1Char('n'));
}

void TstScoreBestand::namenKomenTerug()
{
    QFETCH(QString, naam);
    QFETCH(QString, terug);

    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));

    ScoreTabel t;
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = ScoreRij{QStringLiteral("rij %1").arg(k), 20.0 - k, double(k % 4 + 1)};
    // Row 3 lies between neighbours with 18 and 16, so 16.5 keeps the table in order. A name that
    // broke the record format would shift the fields of the rows after it, and the comparison of
    // all ten would show that.
    t[2] = ScoreRij{naam, 16.5, 3};
    t[9] = ScoreRij{QStringLiteral("laatste"), -3, 4};
    QVERIFY(scores::schrijfScoresBestand(pad, t));

    ScoreTabel gelezen = vorigeTabel();
    scores::leesScoresBestand(pad, gelezen);
    // The name is the only thing allowed to differ from what was saved.
    t[2].Naam = terug;
    QCOMPARE(beschrijf(gelezen), beschrijf(t));
}

void TstScoreBestand::ontbrekendeMapWordtAangemaakt()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));

    ScoreTabel tabel = vorigeTabel();
    // Reading before the first save ever: no file and no folder, and the table must come through
    // unchanged.
    scores::leesScoresBestand(pad, tabel);
    QCOMPARE(beschrijf(tabel), beschrijf(vorigeTabel()));

    scores::voegScoreIn(tabel, QStringLiteral("vriendje"), 2000, 1);
    QVERIFY(scores::schrijfScoresBestand(pad, tabel));
    QCOMPARE(lees(pad), scores::schrijfScores(tabel));
}

void TstScoreBestand::nieuwBestandVervangtHetOudeHeel()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("Data")));
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    // Much longer than the new contents, which take 16 bytes for the first record and 9 times 8
    // for the empty ones, 88 in all. A writer that went over the old file without shortening it
    // would leave a tail of x's.
    QVERIFY(schrijf(pad, QByteArray(5000, 'x')));

    ScoreTabel t;
    t[0] = ScoreRij{QStringLiteral("vriendje"), 1, 1};
    QVERIFY(scores::schrijfScoresBestand(pad, t));
    QCOMPARE(lees(pad), scores::schrijfScores(t));
    // No temporary file is left beside it.
    QCOMPARE(QDir(map.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("scores1.dat")});
}

void TstScoreBestand::onschrijfbaarLaatAllesStaan_data()
{
    // Permissions do not stop root, so the path is made impossible instead.
    QTest::addColumn<QString>("bezet"); // what stands where the file or its folder should be
    QTest::addColumn<QString>("pad");
    QTest::addColumn<int>("leesWaarschuwingen"); // a file that is not there is no news
    // The slash at the end tells the test to make a folder here and to put the old bytes in a file
    // inside it.
    QTest::newRow("scores1.dat is a folder") << "Data/scores1.dat/" << "Data/scores1.dat" << 1;
    // Nothing can exist below a plain file, so the read counts scores1.dat as missing and gives no
    // warning; the save still does.
    QTest::newRow("Data is a file") << "Data" << "Data/scores1.dat" << 0;
}

void TstScoreBestand::onschrijfbaarLaatAllesStaan()
{
    QFETCH(QString, bezet);
    QFETCH(QString, pad);
    QFETCH(int, leesWaarschuwingen);
    Logvanger log("tuimel.bestanden");

    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QDir basis(map.path());
    const QByteArray oud("\"oud\",5,1\r\n");
    QString bezetBestand = basis.filePath(bezet);
    if (bezet.endsWith(QLatin1Char('/'))) {
        QVERIFY(basis.mkpath(bezet));
        bezetBestand += QStringLiteral("binnen.dat");
    }
    QVERIFY(schrijf(bezetBestand, oud));

    ScoreTabel tabel = vorigeTabel();
    scores::leesScoresBestand(basis.filePath(pad), tabel);
    QCOMPARE(beschrijf(tabel), beschrijf(vorigeTabel()));
    // Counted before the save as well, so that the check further on sees exactly one warning added
    // by the save.
    QCOMPARE(log.waarschuwingen.size(), leesWaarschuwingen);

    scores::voegScoreIn(tabel, QStringLiteral("vriendje"), 5000, 1);
    QVERIFY(!scores::schrijfScoresBestand(basis.filePath(pad), tabel));
    // The child sees nothing; the grown-up reads once what was not saved, where, and why.
    QCOMPARE(log.waarschuwingen.size(), leesWaarschuwingen + 1);
    const QString waarom = log.waarschuwingen.constLast();
    QVERIFY2(waarom.startsWith(QLatin1String("Top ten not saved")), qPrintable(waarom));
    QVERIFY2(waarom.contains(basis.filePath(QStringLiteral("Data"))), qPrintable(waarom));
    QCOMPARE(lees(bezetBestand), oud);
    // Nor was a temporary file left anywhere.
    QStringList bestanden;
    for (QDirIterator it(basis.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        bestanden << it.next();
    // The search goes through all subfolders, so a temporary file would be found beside the folder
    // as well as in it.
    QCOMPARE(bestanden, QStringList{bezetBestand});
}

void TstScoreBestand::volleSchijfLaatOudeStaan_data()
{
    QTest::addColumn<int>("ruimte"); // bytes the new file may take
    QTest::newRow("no byte fits") << 0;
    QTest::newRow("cut inside a record") << 100;
    // The size of the new file is not known here; -1 asks the test to use that size less one.
    QTest::newRow("one byte short") << -1;
}

void TstScoreBestand::volleSchijfLaatOudeStaan()
{
    QFETCH(int, ruimte);
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    const ScoreTabel oud = vorigeTabel();
    QVERIFY(scores::schrijfScoresBestand(pad, oud));
    const QByteArray oudeBytes = lees(pad);

    ScoreTabel nieuw = oud;
    scores::voegScoreIn(nieuw, QStringLiteral("vriendje met een lange naam"), 5000, 4);
    const QByteArray nieuweBytes = scores::schrijfScores(nieuw);
    // The long name makes the new file the larger one. With one byte short, the limit is then
    // still at least the size of the old file, so only the last byte of the new one is refused.
    QVERIFY(nieuweBytes.size() > oudeBytes.size());
    if (ruimte < 0)
        ruimte = int(nieuweBytes.size()) - 1;

    // What an earlier save, killed half-way, left: cleared by this one even
    // though this one fails too, so that such files never pile up.
    QString eerder = QFileInfo(pad).dir().filePath(bewaren::restPatroon(pad));
    eerder.replace(QStringLiteral("XXXXXX"), QStringLiteral("AbC123"));
    QVERIFY(schrijf(eerder, "half"));
    {
        // Set back an hour because a save clears only leftovers older than its own turn. schrijf()
        // has closed the file by now, and ReadWrite opens it without emptying it.
        QFile f(eerder);
        QVERIFY(f.open(QIODevice::ReadWrite)
                && f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    // Taken before the limit is set, so that under the limit the new top ten fails and not the
    // making of the lock.
    const scores::Beurt beurt(pad);
    QVERIFY(beurt.gekregen());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top ten not saved.*scores1\\.dat")));
    {
        // The limit holds for the whole process, including test output that goes to a file, so
        // keep this block to the save alone.
        const GrootteGrens grens{rlim_t(ruimte)};
        QVERIFY(grens.gezet());
        QVERIFY(!scores::schrijfScoresBestand(pad, nieuw, beurt));
    }
    QCOMPARE(lees(pad), oudeBytes);
    // The lock is still there because `beurt` lives on; the half-written file and the older
    // leftover are both gone.
    QCOMPARE(bestandenIn(map.filePath(QStringLiteral("Data"))),
             (QStringList{QStringLiteral("scores1.dat"), QStringLiteral("scores1.dat.lock")}));

    // With room again the next write goes through.
    QVERIFY(scores::schrijfScoresBestand(pad, nieuw, beurt));
    QCOMPARE(lees(pad), nieuweBytes);
}

void TstScoreBestand::volleTmpfsLaatOudeStaan()
{
    if (geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QByteArray plek = QFile::encodeName(map.path());
    if (mount("tuimel-test", plek.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + qt_error_string(errno)));
    // Declared after `map`, so it runs first: the tmpfs is taken off before QTemporaryDir removes
    // the folder under it. MNT_DETACH works even if a file in it is still open.
    const auto weg = qScopeGuard([&] { umount2(plek.constData(), MNT_DETACH); });

    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    QVERIFY(scores::schrijfScoresBestand(pad, vorigeTabel()));
    const QByteArray oudeBytes = lees(pad);

    // Fill the file system: the lock file, which holds no bytes, still fits;
    // the new top ten does not.
    const QString vulling = map.filePath(QStringLiteral("vulling"));
    {
        QFile f(vulling);
        // Unbuffered, so each write reaches the file system and its result tells whether the block
        // fitted. The loop below stops at the first block that is refused or cut short.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'v');
        while (f.write(blok) == blok.size()) {
        }
    }

    ScoreTabel nieuw = vorigeTabel();
    scores::voegScoreIn(nieuw, QStringLiteral("vriendje"), 5000, 4);
    // An expected message that does not come fails the test too. The text after the colon is the
    // system's own reason, so the warning must pass on the real error.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top ten not saved.*No space left")));
    QVERIFY(!scores::schrijfScoresBestand(pad, nieuw));
    QCOMPARE(lees(pad), oudeBytes);
    // This save took its own turn, so besides the temporary file its lock must be gone as well.
    QCOMPARE(bestandenIn(map.filePath(QStringLiteral("Data"))), QStringList{QStringLiteral("scores1.dat")});

    QVERIFY(QFile::remove(vulling));
    QVERIFY(scores::schrijfScoresBestand(pad, nieuw));
    QCOMPARE(lees(pad), scores::schrijfScores(nieuw));
}

void TstScoreBestand::zonderBeurtWordtNietsGeschreven()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    QVERIFY(scores::schrijfScoresBestand(pad, vorigeTabel()));
    const QByteArray oudeBytes = lees(pad);

    // Another game is in the middle of its save: its new file lies beside the
    // old one and is not touched.
    const scores::Beurt ander(pad);
    QVERIFY(ander.gekregen());
    QString zijnNieuwe = QFileInfo(pad).dir().filePath(bewaren::restPatroon(pad));
    zijnNieuwe.replace(QStringLiteral("XXXXXX"), QStringLiteral("AbC123"));
    QVERIFY(schrijf(zijnNieuwe, "half"));

    ScoreTabel nieuw = vorigeTabel();
    scores::voegScoreIn(nieuw, QStringLiteral("vriendje"), 5000, 4);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top ten not saved.*no turn at")));
    // The lock also holds against a second Beurt in the same process, so no other program is
    // needed. The short wait keeps the test from standing still for the default time.
    const scores::Beurt wacht(pad, 50);
    QVERIFY(!wacht.gekregen());
    QVERIFY(!scores::schrijfScoresBestand(pad, nieuw, wacht));
    QCOMPARE(lees(pad), oudeBytes);
    // Clearing leftovers needs the turn as much as writing does: to a save without one, this file
    // may be another's work in progress.
    QCOMPARE(lees(zijnNieuwe), QByteArray("half"));
}

void TstScoreBestand::eenSlotVanEenGestorvenSpelWordtOvergenomen_data()
{
    // A process that has ended: its number is no one's.
    QProcess kort;
    kort.start(QStringLiteral("true"));
    QVERIFY(kort.waitForFinished());
    const QByteArray dood = QByteArray::number(kort.processId());
    const QByteArray hier = QSysInfo::machineHostName().toLocal8Bit();

    QTest::addColumn<QString>("naam");      // beside scores1.dat
    QTest::addColumn<QByteArray>("inhoud"); // what the killed game left in it
    // A lock holds three lines: process number, program and host. This row and the next ones break
    // off that writing at successive points.
    QTest::newRow("killed as it made the lock") << "scores1.dat.lock" << QByteArray();
    QTest::newRow("killed as it wrote its number") << "scores1.dat.lock" << dood + '\n';
    QTest::newRow("killed before it wrote the host") << "scores1.dat.lock" << dood + "\ntuimel\n";
    // A process number means something only on its own host, so the takeover must not depend on
    // whether 4242 runs here.
    QTest::newRow("another computer's game died") << "scores1.dat.lock" << QByteArray("4242\ntuimel\nandere-pc\n");
    QTest::newRow("this computer's game died") << "scores1.dat.lock" << dood + "\ntuimel\n" + hier + '\n';
    // The .rmlock names are what an interrupted takeover leaves. In these rows scores1.dat.lock
    // itself does not exist, and the leftover must neither block the turn nor stay behind.
    QTest::newRow("killed while it took over a lock") << "scores1.dat.lock.rmlock" << dood + "\ntuimel\n" + hier + '\n';
    QTest::newRow("killed twice while taking over") << "scores1.dat.lock.rmlock.rmlock" << QByteArray();
}

void TstScoreBestand::eenSlotVanEenGestorvenSpelWordtOvergenomen()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, inhoud);
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(scores::schrijfScoresBestand(pad, vorigeTabel()));
    QVERIFY(schrijf(map.filePath(naam), inhoud));

    // Taken over within a short wait, whatever state the lock was left in, and
    // nothing of it stays behind once the save is done.
    ScoreTabel nieuw = vorigeTabel();
    scores::voegScoreIn(nieuw, QStringLiteral("vriendje"), 5000, 4);
    {
        // The block ends the turn before the folder is listed, since the lock file would otherwise
        // still be in it.
        const scores::Beurt beurt(pad, 1000);
        QVERIFY2(beurt.gekregen(), qPrintable(beurt.reden()));
        QVERIFY(scores::schrijfScoresBestand(pad, nieuw, beurt));
    }
    QCOMPARE(lees(pad), scores::schrijfScores(nieuw));
    QCOMPARE(bestandenIn(map.path()), QStringList{QStringLiteral("scores1.dat")});
}

void TstScoreBestand::eenVreemdSlotWordtNietGevolgd_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("reden");
    QTest::newRow("a link to a file elsewhere") << "link" << "cannot be opened";
    QTest::newRow("a named pipe") << "pijp" << "not a file";
}

void TstScoreBestand::eenVreemdSlotWordtNietGevolgd()
{
    // What another user of a shared folder put in the lock file's place: no
    // file is made where a link points, no pipe holds the game up; the save
    // is not made, and the warning says why.
    QFETCH(QString, soort);
    QFETCH(QString, reden);
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    // Makes Data/ and leaves no lock behind, so the name in `slot` is free for the link or the
    // pipe.
    QVERIFY(scores::schrijfScoresBestand(pad, vorigeTabel()));
    const QByteArray oudeBytes = lees(pad);
    const QString slot = pad + QStringLiteral(".lock");
    const QString elders = map.filePath(QStringLiteral("elders"));
    // The target does not exist. Opening the link to create a lock would make that file, which the
    // last check looks for. An ordinary open of a pipe would wait for someone at the other end,
    // and the test would hang.
    if (soort == QStringLiteral("link"))
        QVERIFY(QFile::link(elders, slot));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(slot).constData(), 0644), 0);

    const scores::Beurt beurt(pad);
    QVERIFY(!beurt.gekregen());
    QVERIFY2(beurt.reden().contains(reden), qPrintable(beurt.reden()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top ten not saved.*no turn at")));
    QVERIFY(!scores::schrijfScoresBestand(pad, vorigeTabel(), beurt));
    QCOMPARE(lees(pad), oudeBytes);
    QVERIFY(!QFileInfo::exists(elders));
}

void TstScoreBestand::groteRommelWordtKleinGelezenEnGeschreven()
{
    // A file of zero bytes left by a crash: 200 MB, one field without end.
    QTemporaryDir map;
    QVERIFY(map.isValid());
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("Data")));
    const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
    {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(200LL * 1024 * 1024)); // sparse: no disk is filled
    }

    ScoreTabel tabel{};
    // Junk counts as read, not as failed: the zero bytes form one unquoted name without a comma,
    // cut to MaxNaam.
    QCOMPARE(scores::leesScoresBestand(pad, tabel), scores::Gelezen::Ja);
    QCOMPARE(tabel[0].Naam.size(), scores::MaxNaam);
    scores::voegScoreIn(tabel, QStringLiteral("vriendje"), 3, 1);
    // Ten names of 32 characters with one-digit numbers take 10 times 40 bytes, 400 in all, so the
    // bound of 1024 below leaves ample room.
    QVERIFY(scores::schrijfScoresBestand(pad, tabel));
    // Written back as ten short records, not as the 200 MB it was.
    QVERIFY2(QFileInfo(pad).size() < 1024, qPrintable(QString::number(QFileInfo(pad).size())));
    ScoreTabel terug{};
    QCOMPARE(scores::leesScoresBestand(pad, terug), scores::Gelezen::Ja);
    QCOMPARE(beschrijf(terug), beschrijf(tabel));
}

void TstScoreBestand::andereBestandenNaastDeTopTienBlijven_data()
{
    QTest::addColumn<QString>("naam");     // beside scores1.dat
    QTest::addColumn<bool>("inDezeBeurt"); // made during the save's turn, or an hour before
    QTest::addColumn<bool>("blijft");

    QTest::newRow("a grown-up's copy") << "scores1.dat.backup" << false << true;
    // Six characters alone do not make a file a leftover. It must have ".nieuw-" and then exactly
    // six characters, and be older than the turn; the rows miss one of these conditions at a time.
    QTest::newRow("six characters after the name") << "scores1.dat.kopie1" << false << true;
    QTest::newRow("a name another program makes") << "scores1.dat.AbC123" << false << true;
    QTest::newRow("a killed save's new file") << "scores1.dat.nieuw-AbC123" << false << false;
    QTest::newRow("a save's new file made during this turn") << "scores1.dat.nieuw-AbC123" << true << true;
    QTest::newRow("one character more than a save makes") << "scores1.dat.nieuw-AbC1234" << false << true;
}

void TstScoreBestand::andereBestandenNaastDeTopTienBlijven()
{
    QFETCH(QString, naam);
    QFETCH(bool, inDezeBeurt);
    QFETCH(bool, blijft);

    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(scores::schrijfScoresBestand(pad, vorigeTabel()));
    const QString ander = map.filePath(naam);
    const auto maakAnder = [&] {
        QFile f(ander);
        // Flushed before the time is set, because a write left for closing would put the
        // modification time back to now.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("eigen") == 5 && f.flush());
        if (!inDezeBeurt)
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };

    ScoreTabel nieuw = vorigeTabel();
    scores::voegScoreIn(nieuw, QStringLiteral("vriendje"), 5000, 4);
    // The older file must be there before the turn starts and the newer one made after it, since
    // the start of the turn divides leftovers from work in progress.
    if (!inDezeBeurt)
        maakAnder();
    const scores::Beurt beurt(pad);
    QVERIFY(beurt.gekregen());
    if (inDezeBeurt) {
        QTest::qSleep(20); // a clock that counts in coarse steps still sees it as later
        maakAnder();
    }
    QVERIFY(scores::schrijfScoresBestand(pad, nieuw, beurt));
    QCOMPARE(lees(pad), scores::schrijfScores(nieuw));
    QCOMPARE(QFileInfo::exists(ander), blijft);
    if (blijft)
        QCOMPARE(lees(ander), QByteArray("eigen"));
}

void TstScoreBestand::eenMislukteLeesIsGeenOntbrekendBestand_data()
{
    QTest::addColumn<QString>("soort");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a read that fails with EIO") << "eio";
}

void TstScoreBestand::eenMislukteLeesIsGeenOntbrekendBestand()
{
    QFETCH(QString, soort);
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("scores1.dat"));
    if (soort == QLatin1String("eio")) {
        // The kernel answers a read of this process's memory at address 0 with
        // EIO, as a failing disk or network share does.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), pad));
        // Expected in the failing row only; a missing file is ordinary, as before the first save.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Top ten not read")));
    }
    ScoreTabel tabel = vorigeTabel();
    const scores::Gelezen verwacht =
        soort == QLatin1String("eio") ? scores::Gelezen::Mislukt : scores::Gelezen::Ontbreekt;
    QCOMPARE(scores::leesScoresBestand(pad, tabel), verwacht);
    // Either way the caller keeps its table; only the returned value tells it whether there was no
    // file or one that could not be read.
    QCOMPARE(beschrijf(tabel), beschrijf(vorigeTabel()));
}

// Only a QCoreApplication is made, so these tests run without a display.
QTEST_GUILESS_MAIN(TstScoreBestand)
#include "tst_scorebestand.moc"
