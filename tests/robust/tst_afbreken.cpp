// SPDX-License-Identifier: GPL-3.0-or-later
// The top ten survives being killed at any moment: a process writes it in a loop
// and is killed with SIGKILL, again and again, at random moments. After every
// kill the file holds ten whole records of one table, and what a killed write
// leaves beside it (its half-made file, its turn's lock) is cleared or taken
// over by the next one.

#include "scoretabel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
QStringList dataMap(const QTemporaryDir &map)
{
    return QDir(map.filePath(QStringLiteral("Data"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                                 QDir::Name);
}
} // namespace

class TstAfbreken : public QObject {
    Q_OBJECT
private slots:
    void schrijvenOverleeftDoden()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("Data/scores1.dat"));
        ScoreTabel begin{};
        for (int k = 0; k < 10; ++k)
            begin[std::size_t(k)] = ScoreRij{QStringLiteral("Ronde 0 "), double(10 - k), 1};
        QVERIFY(scores::schrijfScoresBestand(pad, begin));

        const quint32 zaad = QRandomGenerator::global()->generate();
        QRandomGenerator toeval(zaad);
        qInfo("seed %u", zaad);
        const QRegularExpression record(QStringLiteral("^\"Ronde (\\d+) (x*)\",(\\d+),(\\d+)$"));

        long long vorige = 0;
        int geraakt = 0; // kills that came after at least one new table
        for (int ronde = 1; ronde <= 200; ++ronde) {
            QProcess schrijver;
            schrijver.start(QStringLiteral(SCHRIJFLUS), {pad, QString::number(ronde * 1000000LL)});
            QVERIFY2(schrijver.waitForStarted(), qPrintable(schrijver.errorString()));

            // Let it finish a few tables first, or none, then kill it somewhere in the next.
            const int tabellen = int(toeval.bounded(4));
            int gelezen = 0;
            while (gelezen < tabellen && schrijver.waitForReadyRead(10000))
                gelezen += int(schrijver.readAll().count('\n'));
            QThread::usleep(toeval.bounded(2000));
            schrijver.kill();
            QVERIFY(schrijver.waitForFinished(10000));
            QCOMPARE(schrijver.exitStatus(), QProcess::CrashExit);

            QFile f(pad);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("round %1").arg(ronde)));
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes.endsWith("\r\n"), qPrintable(QStringLiteral("round %1: %2").arg(ronde).arg(QString::fromLatin1(bytes))));
            const QList<QByteArray> regels = bytes.chopped(2).split('\n');
            QCOMPARE(regels.size(), 10);

            long long n = -1;
            for (int k = 0; k < 10; ++k) {
                QVERIFY(regels[k].endsWith('\r') || k == 9);
                const QString regel = QString::fromLatin1(k == 9 ? regels[k] : regels[k].chopped(1));
                const auto m = record.match(regel);
                QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("round %1: %2").arg(ronde).arg(regel)));
                const long long rij = m.captured(1).toLongLong();
                if (k == 0)
                    n = rij;
                // One table, never rows of two.
                QCOMPARE(rij, n);
                QCOMPARE(m.captured(2).size(), int(n % 30));
                QCOMPARE(m.captured(3).toLongLong(), n + 10 - k);
                QCOMPARE(m.captured(4).toLongLong(), n % 4 + 1);
            }
            // Never older than what was there before this round.
            QVERIFY(n >= vorige);
            if (n > vorige)
                ++geraakt;
            vorige = n;

            ScoreTabel gelezenTabel{};
            scores::leesScoresBestand(pad, gelezenTabel);
            QCOMPARE(gelezenTabel[0].Score, double(n + 10));

            // A write cut short may leave its half-made file and its lock, but
            // the next write clears the one and takes over the other: they
            // never pile up.
            QStringList inhoud = dataMap(map);
            inhoud.removeOne(QStringLiteral("scores1.dat.lock"));
            QVERIFY2(inhoud.size() <= 2 && inhoud.first() == QStringLiteral("scores1.dat"),
                     qPrintable(QStringLiteral("round %1: %2").arg(ronde).arg(inhoud.join(QLatin1Char(' ')))));
        }
        QVERIFY(scores::schrijfScoresBestand(pad, begin));
        QCOMPARE(dataMap(map), QStringList{QStringLiteral("scores1.dat")});
        qInfo("%d of 200 kills came after a new table had been written", geraakt);
        // With no table ever written in a round the test would prove nothing.
        QVERIFY(geraakt > 0);
    }
};

QTEST_MAIN(TstAfbreken)
#include "tst_afbreken.moc"
