// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its data and keeps the top ten, in a portable copy and
// installed (bin/ beside share/tuimel), and when the Data folder is read-only.

#include "paden.h"
#include "scoretabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool maakBestand(const QString &pad, const QByteArray &inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
}

QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kMeegeleverd = "\"Meegeleverd\",9,2\r\n";
} // namespace

class tst_ScoresPlaats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gegevensNaastProgrammaOfGedeeld_data();
    void gegevensNaastProgrammaOfGedeeld();
    void scoresNaastProgrammaZolangSchrijfbaar_data();
    void scoresNaastProgrammaZolangSchrijfbaar();
    void alleenLezenDataGaatNaarEigenMapMetMeegeleverdeStand();
    void eigenStandWordtNietOverschreven();
    void alleenLezenZonderMeegeleverdBestandBegintLeeg();

private:
    // An installed tree: <root>/bin (the program's folder) and <root>/share/tuimel/Data.
    QString installeer(bool metScores);
    // Makes Data read-only; false when this user may write there anyway (root).
    bool maakAlleenLezen(const QString &dataMap);

    std::unique_ptr<QTemporaryDir> m_boom;
    QTemporaryDir m_thuis;
    QString m_alleenLezen;
};

void tst_ScoresPlaats::initTestCase()
{
    QVERIFY(m_thuis.isValid());
    // The per-user folder goes under a home of our own, never the real one.
    qputenv("HOME", QFile::encodeName(m_thuis.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tuimel"));
}

void tst_ScoresPlaats::init()
{
    m_boom = std::make_unique<QTemporaryDir>();
    QVERIFY(m_boom->isValid());
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void tst_ScoresPlaats::cleanup()
{
    if (!m_alleenLezen.isEmpty())
        QFile::setPermissions(m_alleenLezen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_alleenLezen.clear();
    m_boom.reset();
}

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

bool tst_ScoresPlaats::maakAlleenLezen(const QString &dataMap)
{
    QFile::setPermissions(dataMap, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    m_alleenLezen = dataMap;
    return !QFileInfo(dataMap).isWritable();
}

void tst_ScoresPlaats::gegevensNaastProgrammaOfGedeeld_data()
{
    QTest::addColumn<QStringList>("mappen");
    QTest::addColumn<QString>("verwacht");

    QTest::newRow("portable copy") << QStringList{"bin/Data"} << "bin";
    QTest::newRow("build folder with pictures only") << QStringList{"bin/Beeld"} << "bin";
    QTest::newRow("installed") << QStringList{"bin", "share/tuimel/Data", "share/tuimel/Beeld"}
                               << "share/tuimel";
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

    const Paden paden(boom.filePath(QStringLiteral("bin")));
    const QString gegevens = QDir::cleanPath(boom.absoluteFilePath(verwacht));
    QCOMPARE(QDir::cleanPath(paden.gegevensMap()), gegevens);
    QCOMPARE(QDir::cleanPath(paden.data(QStringLiteral("woord7.dat"))), gegevens + "/Data/woord7.dat");
    QCOMPARE(QDir::cleanPath(paden.beeld(QStringLiteral("loch1.jpg"))), gegevens + "/Beeld/loch1.jpg");
}

void tst_ScoresPlaats::scoresNaastProgrammaZolangSchrijfbaar_data()
{
    QTest::addColumn<bool>("metData");
    QTest::newRow("Data folder present") << true;
    QTest::newRow("Data folder missing, made at the first write") << false;
}

void tst_ScoresPlaats::scoresNaastProgrammaZolangSchrijfbaar()
{
    QFETCH(bool, metData);
    const QDir boom(m_boom->path());
    QVERIFY(boom.mkpath(metData ? QStringLiteral("bin/Data") : QStringLiteral("bin/Beeld")));
    const Paden paden(boom.filePath(QStringLiteral("bin")));

    const QString pad = paden.scoresBestand();
    QCOMPARE(QDir::cleanPath(pad), QDir::cleanPath(boom.filePath(QStringLiteral("bin/Data/scores1.dat"))));

    ScoreTabel tabel{};
    scores::voegScoreIn(tabel, QStringLiteral("Pim"), 3, 1);
    QVERIFY(scores::schrijfScoresBestand(pad, tabel));
    ScoreTabel terug{};
    scores::leesScoresBestand(pad, terug);
    QCOMPARE(terug[0].Naam, QStringLiteral("Pim"));
    // A portable copy leaves the per-user folder alone.
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

void tst_ScoresPlaats::alleenLezenDataGaatNaarEigenMapMetMeegeleverdeStand()
{
    const QString bin = installeer(true);
    const QString dataMap = QDir(m_boom->path()).filePath(QStringLiteral("share/tuimel/Data"));
    if (!maakAlleenLezen(dataMap))
        QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");

    const Paden paden(bin);
    const QString eigenMap = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString pad = paden.scoresBestand();
    QCOMPARE(pad, QDir(eigenMap).filePath(QStringLiteral("scores1.dat")));
    QCOMPARE(lees(pad), kMeegeleverd);

    ScoreTabel tabel{};
    scores::leesScoresBestand(pad, tabel);
    scores::voegScoreIn(tabel, QStringLiteral("Pim"), 12, 3);
    QVERIFY(scores::schrijfScoresBestand(paden.scoresBestand(), tabel));

    ScoreTabel terug{};
    scores::leesScoresBestand(paden.scoresBestand(), terug);
    QCOMPARE(terug[0].Naam, QStringLiteral("Pim"));
    QCOMPARE(terug[1].Naam, QStringLiteral("Meegeleverd"));
    QCOMPARE(lees(QDir(dataMap).filePath(QStringLiteral("scores1.dat"))), kMeegeleverd);
}

void tst_ScoresPlaats::eigenStandWordtNietOverschreven()
{
    const QString bin = installeer(true);
    const QString dataMap = QDir(m_boom->path()).filePath(QStringLiteral("share/tuimel/Data"));
    if (!maakAlleenLezen(dataMap))
        QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");

    const QString eigen =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("scores1.dat"));
    const QByteArray eigenStand = "\"Eigen\",20,4\r\n";
    QVERIFY(maakBestand(eigen, eigenStand));

    QCOMPARE(Paden(bin).scoresBestand(), eigen);
    QCOMPARE(lees(eigen), eigenStand);
}

void tst_ScoresPlaats::alleenLezenZonderMeegeleverdBestandBegintLeeg()
{
    const QString bin = installeer(false);
    const QString dataMap = QDir(m_boom->path()).filePath(QStringLiteral("share/tuimel/Data"));
    if (!maakAlleenLezen(dataMap))
        QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");

    const QString pad = Paden(bin).scoresBestand();
    QVERIFY(QFileInfo(QFileInfo(pad).path()).isDir());
    QVERIFY(!QFileInfo::exists(pad));

    ScoreTabel tabel{};
    scores::voegScoreIn(tabel, QStringLiteral("Pim"), 1, 1);
    QVERIFY(scores::schrijfScoresBestand(pad, tabel));
    QVERIFY(!QFileInfo::exists(QDir(dataMap).filePath(QStringLiteral("scores1.dat"))));
}

QTEST_GUILESS_MAIN(tst_ScoresPlaats)
#include "tst_scoresplaats.moc"
