// SPDX-License-Identifier: GPL-3.0-or-later
// A top ten the game cannot read is never replaced: a right answer leaves the
// file as it was, whether it could not be opened for reading (a file its owner
// may write but not read) or reading it failed (EIO, as on a failing disk or a
// network share). The game goes on, and a grown-up is told why on standard error.
// What is protected is the file that would be overwritten: a starting table
// shipped with an installed game that cannot be read stops no player's own top
// ten from being made.

#include "frmtuimel.h"
#include "logvanger.h"
#include "proef.h"
#include "scoretabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

namespace {
// An installed tree: the program in bin/, its data in share/tuimel beside it, a
// home of its own for the player's top ten.
struct Geinstalleerd {
    QTemporaryDir boom;
    QTemporaryDir thuis;
    NepDialogen dialogen;
    NepWav wav;
    VasteToeval toeval{{0.0}};
    std::unique_ptr<Omgeving> omg;

    Geinstalleerd()
    {
        qputenv("HOME", QFile::encodeName(thuis.path()));
        QStandardPaths::setTestModeEnabled(true);
        const QDir d(boom.path());
        d.mkpath(QStringLiteral("bin"));
        d.mkpath(QStringLiteral("share/tuimel/Data"));
        QFile woorden(gedeeld(QStringLiteral("Data/woord7.dat")));
        if (woorden.open(QIODevice::WriteOnly))
            woorden.write("olifant\r\n");
        omg = std::make_unique<Omgeving>(
            Paden(d.filePath(QStringLiteral("bin"))), dialogen, wav, toeval,
            [] { return std::make_unique<NepMidi>(); }, [](int) {});
    }
    QString gedeeld(const QString &rel) const
    {
        return QDir(boom.path()).filePath(QStringLiteral("share/tuimel/") + rel);
    }
};
} // namespace

class TstLeesfout : public QObject {
    Q_OBJECT
private slots:
    void onleesbareTopTienBlijftStaan_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("a file that can be written but not read") << "alleen schrijven";
        QTest::newRow("a read that fails with EIO") << "eio";
    }

    void onleesbareTopTienBlijftStaan()
    {
        QFETCH(QString, soort);
        Proef p;
        p.omg->SpelerNaam = QStringLiteral("Anna");
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        ScoreTabel oud{};
        for (int k = 0; k < 10; ++k)
            oud[std::size_t(k)] = ScoreRij{QStringLiteral("Speler %1").arg(k + 1), double(20 - k), 1};
        const QByteArray oudeBytes = scores::schrijfScores(oud);
        const QString pad = p.pad(QStringLiteral("Data/scores1.dat"));
        p.schrijf(QStringLiteral("Data/scores1.dat"), oudeBytes);

        if (soort == QLatin1String("eio")) {
            if (!qEnvironmentVariable("TUIMEL_LEESFOUT").endsWith(QStringLiteral("scores1.dat")))
                QSKIP("reads fail only with the library its own ctest run preloads");
        } else {
            QVERIFY(QFile::setPermissions(pad, QFile::WriteOwner));
        }
        {
            QFile f(pad);
            if (f.open(QIODevice::ReadOnly) && !f.read(16).isEmpty())
                QSKIP("this user may read the file anyway (root); the unprivileged run covers it");
        }

        Logvanger log("tuimel.bestanden");
        frmTuimel vorm(*p.omg);
        vorm.cmdStarten_Click();
        vorm.txtAntwoord->setText(vorm.Woord);
        vorm.cmdControleer_Click();

        // The ten rows are there as they were (read under another name, which
        // the failing reads leave alone).
        QVERIFY(QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner));
        const QString zelfde = p.pad(QStringLiteral("zelfde"));
        QVERIFY(QFile::link(pad, zelfde));
        QFile f(zelfde);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), oudeBytes);

        // The game went on as after any right answer, and the grown-up is told.
        QCOMPARE(vorm.Punten, 1);
        QCOMPARE(p.dialogen.berichten.size(), 1);
        QCOMPARE(p.dialogen.berichten[0].titel, QStringLiteral("PRIMA ZO !"));
        QVERIFY2(log.waarschuwingen.filter(QStringLiteral("Top ten not saved")).size() == 1,
                 qPrintable(log.waarschuwingen.join(QLatin1Char('\n'))));
    }

    // The player has no top ten of their own yet, and the one shipped beside the
    // game cannot be read: the right answer's score starts the player's own.
    void onleesbareMeegeleverdeStandHoudtEigenStandNietTegen_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("a folder in its place") << "map";
        QTest::newRow("a file that can be written but not read") << "alleen schrijven";
        QTest::newRow("a read that fails with EIO") << "eio";
    }

    void onleesbareMeegeleverdeStandHoudtEigenStandNietTegen()
    {
        QFETCH(QString, soort);
        Geinstalleerd g;
        QVERIFY(g.boom.isValid() && g.thuis.isValid());
        g.omg->SpelerNaam = QStringLiteral("Anna");
        const QString meegeleverd = g.gedeeld(QStringLiteral("Data/scores1.dat"));
        const QByteArray beginStand = "\"Juf\",30,4\r\n";
        if (soort == QLatin1String("map")) {
            QVERIFY(QDir().mkpath(meegeleverd));
        } else {
            QFile f(meegeleverd);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(beginStand) == beginStand.size());
            f.close();
            if (soort == QLatin1String("eio")) {
                if (!qEnvironmentVariable("TUIMEL_LEESFOUT").endsWith(QStringLiteral("scores1.dat")))
                    QSKIP("reads fail only with the library its own ctest run preloads");
            } else {
                QVERIFY(QFile::setPermissions(meegeleverd, QFile::WriteOwner));
                if (f.open(QIODevice::ReadOnly) && !f.read(16).isEmpty())
                    QSKIP("this user may read the file anyway (root); the unprivileged run covers it");
            }
        }
        const QString eigen = g.omg->paden.scoresBestand();
        QVERIFY(!eigen.startsWith(g.boom.path()));
        QVERIFY(!QFileInfo::exists(eigen));
        QCOMPARE(g.omg->paden.scoresLeesBestand(), meegeleverd);

        Logvanger log("tuimel.bestanden");
        frmTuimel vorm(*g.omg);
        vorm.cmdStarten_Click();
        vorm.txtAntwoord->setText(vorm.Woord);
        vorm.cmdControleer_Click();

        // The player's own top ten holds the score; the shipped one is as it was.
        ScoreTabel tabel{};
        QCOMPARE(scores::leesScoresBestand(eigen, tabel), scores::Gelezen::Ja);
        QCOMPARE(tabel[0], (ScoreRij{QStringLiteral("Anna"), 1, 1}));
        QCOMPARE(tabel[1], ScoreRij{});
        QCOMPARE(vorm.scoreTabel, tabel);
        if (soort == QLatin1String("map")) {
            QVERIFY(QFileInfo(meegeleverd).isDir());
        } else {
            QVERIFY(QFile::setPermissions(meegeleverd, QFile::ReadOwner | QFile::WriteOwner));
            const QString zelfde = g.gedeeld(QStringLiteral("zelfde"));
            QVERIFY(QFile::link(meegeleverd, zelfde));
            QFile f(zelfde);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), beginStand);
        }
        QCOMPARE(g.dialogen.berichten.size(), 1);
        QVERIFY2(log.waarschuwingen.filter(QStringLiteral("Top ten not saved")).isEmpty(),
                 qPrintable(log.waarschuwingen.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstLeesfout)
#include "tst_leesfout.moc"
