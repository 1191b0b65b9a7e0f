// SPDX-License-Identifier: GPL-3.0-or-later
// A top ten the game cannot read is never replaced: a right answer leaves the
// file as it was, whether it could not be opened for reading (a file its owner
// may write but not read) or reading it failed (EIO, as on a failing disk or a
// network share). The game goes on, and a grown-up is told why on standard error.

#include "frmtuimel.h"
#include "logvanger.h"
#include "proef.h"
#include "scoretabel.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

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
};

QTEST_MAIN(TstLeesfout)
#include "tst_leesfout.moc"
