// SPDX-License-Identifier: GPL-3.0-or-later
// Two games saving the same top ten at the same moment: two processes enter
// scores as fast as they can, one the even scores, the other the odd ones.
// Every save must keep the other's scores, so in the end the ten best of both
// stand in the file, alternating, round after round.

#include "scoretabel.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstSamenSchrijven : public QObject {
    Q_OBJECT
private slots:
    void tweeSpellenHoudenBeideNamen()
    {
        constexpr int kRondes = 20;
        constexpr int kPerSpel = 30;
        for (int ronde = 1; ronde <= kRondes; ++ronde) {
            QTemporaryDir map;
            QVERIFY(map.isValid());
            const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));

            QProcess even;
            QProcess oneven;
            even.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            oneven.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            even.start(QStringLiteral(INVOEGLUS), {pad, QStringLiteral("Even"), QStringLiteral("2"),
                                                   QStringLiteral("2"), QString::number(kPerSpel)});
            oneven.start(QStringLiteral(INVOEGLUS), {pad, QStringLiteral("Oneven"), QStringLiteral("1"),
                                                     QStringLiteral("2"), QString::number(kPerSpel)});
            QVERIFY(even.waitForFinished(60000));
            QVERIFY(oneven.waitForFinished(60000));
            QCOMPARE(even.exitCode(), 0);
            QCOMPARE(oneven.exitCode(), 0);

            ScoreTabel tabel{};
            scores::leesScoresBestand(pad, tabel);
            for (int k = 0; k < 10; ++k) {
                const int score = 2 * kPerSpel - k;
                const ScoreRij verwacht{score % 2 ? QStringLiteral("Oneven") : QStringLiteral("Even"), double(score), 1};
                QVERIFY2(tabel[std::size_t(k)] == verwacht,
                         qPrintable(QStringLiteral("round %1, row %2: %3 %4").arg(ronde).arg(k + 1)
                                        .arg(tabel[std::size_t(k)].Naam).arg(tabel[std::size_t(k)].Score)));
            }
            // The turn is given back and nothing is left beside the file.
            QCOMPARE(QDir(map.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("scores1.dat")});
        }
    }
};

QTEST_GUILESS_MAIN(TstSamenSchrijven)
#include "tst_samenschrijven.moc"
