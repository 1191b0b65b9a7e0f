// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its data and keeps the top ten: beside a portable copy,
// which says so, and otherwise in the user's own folder, never where the game
// is installed (bin/ beside share/tuimel), whoever may write there.

#include "paden.h"
#include "scoretabel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Lays out small folder trees in a temporary directory, points Paden at their bin folder and
// compares the paths it gives with those a test row expects. The top ten is then written and read
// back through the scores functions, to see where the bytes really land. A tree in m_boom lasts
// for one test row, while m_thuis stands in for the user's home during the whole run. The home and
// application name must be set before the per-user folder is first asked for, because that path is
// derived from both.
bool maakBestand(const QString &pad, const QByteArray &inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

// Gives the same empty array for a file that cannot be opened and for an empty one. The
// comparisons below expect non-empty contents, so a vanished file still fails them.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One row with score 9, lower than the 12 entered later, so the order after inserting is known.
const QByteArray kMeegeleverd = "\"Meegeleverd\",9,2\r\n";
} // namespace

class tst_ScoresPlaats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around every data row, not just once per test function, so
    // rows cannot see each other's files.
    void init();
    void cleanup();

    void gegevensNaastProgrammaOfGedeeld_data();
    void gegevensNaastProgrammaOfGedeeld();
    void topTienAlleenNaastDraagbaarProgramma_data();
    void topTienAlleenNaastDraagbaarProgramma();
    void meegeleverdeStandIsBeginVanEigenStand();
    void eigenStandGaatVoorMeegeleverde();

private:
    // An installed tree: <root>/bin (the program's folder) and <root>/share/tuimel/Data.
    QString installeer(bool metScores);

    // Held by pointer so that it can be replaced per row; destroying a QTemporaryDir deletes its
    // tree.
    std::unique_ptr<QTemporaryDir> m_boom;
    QTemporaryDir m_thuis;
};

void tst_ScoresPlaats::initTestCase()
{
    QVERIFY(m_thuis.isValid());
    // The per-user folder goes under a home of our own, never the real one.
    qputenv("HOME", QFile::encodeName(m_thuis.path()));
    // Must come with the changed HOME: test mode leaves XDG_DATA_HOME out of account, which could
    // otherwise lead outside m_thuis.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tuimel"));
}

void tst_ScoresPlaats::init()
{
    m_boom = std::make_unique<QTemporaryDir>();
    QVERIFY(m_boom->isValid());
    // The per-user folder outlives a row, since cleanup drops only the tree. It has to be gone
    // here, because a test below checks that working out paths does not create it.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void tst_ScoresPlaats::cleanup()
{
    m_boom.reset();
}

// Returns the bin folder, ready to hand to Paden. Without metScores the Data folder still holds a
// word file, so it is never empty.
QString tst_ScoresPlaats::installeer(bool metScores)
{
    const QDir boom(m_boom->path());
    boom.mkpath(QStringLiteral("bin"));
    boom.mkpath(QStringLiteral("share/tuimel/Data"));
    maakBestand(boom.filePath(QStringLiteral("share/tuimel/Data/woord7.dat")), "\"appeltje\"\r\n");
    if (metScores)
        maakBestand(boom.filePath(QStringLiteral("share/tuimel/Data/scores1.dat")), kMeegeleverd);
    return boom.filePath(QStringLiteral("bin"));
}

// The folders in mappen and the expected one are relative to the root of the tree.
void tst_ScoresPlaats::gegevensNaastProgrammaOfGedeeld_data()
{
    QTest::addColumn<QStringList>("mappen");
    QTest::addColumn<QString>("verwacht");

    QTest::newRow("portable copy") << QStringList{"bin/Data"} << "bin";
    QTest::newRow("build folder with pictures only") << QStringList{"bin/Beeld"} << "bin";
    QTest::newRow("installed") << QStringList{"bin", "share/tuimel/Data", "share/tuimel/Beeld"}
                               << "share/tuimel";
    // One data folder beside the program decides for all of them: Data is expected under bin too,
    // although only share/tuimel has one.
    QTest::newRow("beside the program wins") << QStringList{"bin/Geluid", "share/tuimel/Data"} << "bin";
    QTest::newRow("nothing anywhere") << QStringList{"bin"} << "bin";
}

void tst_ScoresPlaats::gegevensNaastProgrammaOfGedeeld()
{
    QFETCH(QStringList, mappen);
    QFETCH(QString, verwacht);
    const QDir boom(m_boom->path());
    for (const QString &m : mappen)
        QVERIFY(boom.mkpath(m));

    // The folders are made first, so the outcome does not depend on whether Paden looks at the
    // disk when built or when asked.
    const Paden paden(boom.filePath(QStringLiteral("bin")));
    // Both sides are cleaned, so a result spelled bin/../share/tuimel equals share/tuimel.
    const QString gegevens = QDir::cleanPath(boom.absoluteFilePath(verwacht));
    QCOMPARE(QDir::cleanPath(paden.gegevensMap()), gegevens);
    // Neither file exists in these trees; the paths must come out all the same.
    QCOMPARE(QDir::cleanPath(paden.data(QStringLiteral("woord7.dat"))), gegevens + "/Data/woord7.dat");
    QCOMPARE(QDir::cleanPath(paden.beeld(QStringLiteral("loch1.jpg"))), gegevens + "/Beeld/loch1.jpg");
}

// The column merk says whether the mark file is made; naastProgramma is the expected answer of
// draagbaar() and also decides where the scores must land.
void tst_ScoresPlaats::topTienAlleenNaastDraagbaarProgramma_data()
{
    QTest::addColumn<QStringList>("mappen");
    QTest::addColumn<bool>("merk");
    QTest::addColumn<bool>("naastProgramma");

    QTest::newRow("portable copy") << QStringList{"bin/Data"} << true << true;
    // Here bin/Data does not exist, so the write further on succeeds only if it makes the folder
    // itself.
    QTest::newRow("portable copy, Data made at the first write") << QStringList{"bin/Beeld"} << true << true;
    QTest::newRow("data beside the program, no mark (a copy in /opt)") << QStringList{"bin/Data"} << false << false;
    // Root may write anywhere, and a group may own the folder: neither makes
    // the installed game write into its own files.
    QTest::newRow("installed, its Data writable") << QStringList{"bin", "share/tuimel/Data"} << false << false;
    // The mark alone is not enough: with no data folder in bin, the game counts as installed.
    QTest::newRow("installed, a mark beside the program") << QStringList{"bin", "share/tuimel/Data"} << true
                                                          << false;
}

void tst_ScoresPlaats::topTienAlleenNaastDraagbaarProgramma()
{
    QFETCH(QStringList, mappen);
    QFETCH(bool, merk);
    QFETCH(bool, naastProgramma);
    const QDir boom(m_boom->path());
    for (const QString &m : mappen)
        QVERIFY(boom.mkpath(m));
    // The mark is made empty, so its presence alone has to count.
    if (merk)
        QVERIFY(maakBestand(boom.filePath(QStringLiteral("bin/") + Paden::draagbaarMerk()), QByteArray()));
    // Worked out apart from Paden, so that the two can be compared.
    const QString eigen =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("scores1.dat"));
    const Paden paden(boom.filePath(QStringLiteral("bin")));
    QCOMPARE(paden.draagbaar(), naastProgramma);
    const QString verwacht =
        naastProgramma ? QDir::cleanPath(boom.filePath(QStringLiteral("bin/Data/scores1.dat"))) : eigen;
    QCOMPARE(QDir::cleanPath(paden.scoresBestand()), verwacht);
    // Working the paths out makes no folder and copies no file.
    QVERIFY(!QFileInfo::exists(QFileInfo(eigen).path()));

    ScoreTabel tabel{};
    scores::voegScoreIn(tabel, QStringLiteral("Pim"), 3, 1);
    QVERIFY(scores::schrijfScoresBestand(paden.scoresBestand(), tabel));
    ScoreTabel terug{};
    // Reads from the expected path rather than asking Paden again, which proves where the write
    // went.
    QCOMPARE(scores::leesScoresBestand(verwacht, terug), scores::Gelezen::Ja);
    QCOMPARE(terug[0].Naam, QStringLiteral("Pim"));
    if (naastProgramma) {
        // A portable copy leaves the per-user folder alone.
        QVERIFY(!QFileInfo::exists(QFileInfo(eigen).path()));
    } else {
        // Nothing was written where the game lies.
        QDirIterator alles(m_boom->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // Hidden files are listed too, so a leftover temporary or lock file would fail the check
        // as well as a score file.
        while (alles.hasNext()) {
            const QString f = alles.next();
            QVERIFY2(f.endsWith(QStringLiteral("woord7.dat")) || f.endsWith(Paden::draagbaarMerk()), qPrintable(f));
        }
    }
}

void tst_ScoresPlaats::meegeleverdeStandIsBeginVanEigenStand()
{
    const QString bin = installeer(true);
    const QString meegeleverd = QDir(m_boom->path()).filePath(QStringLiteral("share/tuimel/Data/scores1.dat"));
    // This one object serves before and after the write, so scoresLeesBestand() has to notice the
    // new file by itself.
    const Paden paden(bin);
    const QString eigen = paden.scoresBestand();
    QCOMPARE(eigen, QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                        .filePath(QStringLiteral("scores1.dat")));

    // Until the player has a top ten of their own, the shipped one is read.
    QCOMPARE(paden.scoresLeesBestand(), meegeleverd);
    ScoreTabel tabel{};
    QCOMPARE(scores::leesScoresBestand(paden.scoresLeesBestand(), tabel), scores::Gelezen::Ja);
    scores::voegScoreIn(tabel, QStringLiteral("Pim"), 12, 3);
    QVERIFY(scores::schrijfScoresBestand(paden.scoresBestand(), tabel));

    QCOMPARE(paden.scoresLeesBestand(), eigen);
    ScoreTabel terug{};
    QCOMPARE(scores::leesScoresBestand(paden.scoresLeesBestand(), terug), scores::Gelezen::Ja);
    // 12 beats the shipped 9, so Pim comes first and the shipped row moves to second place.
    QCOMPARE(terug[0].Naam, QStringLiteral("Pim"));
    QCOMPARE(terug[1].Naam, QStringLiteral("Meegeleverd"));
    // The shipped file is only a starting point and must keep its exact bytes.
    QCOMPARE(lees(meegeleverd), kMeegeleverd);
}

void tst_ScoresPlaats::eigenStandGaatVoorMeegeleverde()
{
    const QString bin = installeer(true);
    const QString eigen =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("scores1.dat"));
    const QByteArray eigenStand = "\"Eigen\",20,4\r\n";
    // Also creates the per-user folder, which init removed.
    QVERIFY(maakBestand(eigen, eigenStand));

    const Paden paden(bin);
    QCOMPARE(paden.scoresBestand(), eigen);
    QCOMPARE(paden.scoresLeesBestand(), eigen);
    // Asking for the paths must not copy the shipped table over the player's own.
    QCOMPARE(lees(eigen), eigenStand);
}

// Paths and files need only a QCoreApplication, so this runs without a display.
QTEST_GUILESS_MAIN(tst_ScoresPlaats)
#include "tst_scoresplaats.moc"
