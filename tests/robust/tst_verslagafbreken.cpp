// SPDX-License-Identifier: GPL-3.0-or-later
// The record survives a game killed at any moment: a process records exercises
// in a loop and is killed with SIGKILL, 200 times, at random moments. After
// every kill the database opens, passes SQLite's integrity check, and holds
// every exercise the process reported committed, in order, and at most the one
// that was in progress besides. In the own folder (write-ahead log) and in a
// class folder (rollback journal).

#include "verslaghulp.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class tst_VerslagAfbreken : public QObject {
    Q_OBJECT
private slots:
    void opnemenOverleeftDoden_data()
    {
        QTest::addColumn<bool>("gedeeld");
        QTest::newRow("own folder, write-ahead log") << false;
        QTest::newRow("class folder, rollback journal") << true;
    }

    void opnemenOverleeftDoden()
    {
        QFETCH(bool, gedeeld);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("verslagen/pc-lus.sqlite"));
        const quint32 zaad = QRandomGenerator::global()->generate();
        QRandomGenerator toeval(zaad);
        qInfo("seed %u", zaad);

        QList<long long> verwacht; // every number committed so far, in order
        int geraakt = 0;           // kills after at least one exercise in that round
        for (int ronde = 1; ronde <= 200; ++ronde) {
            const long long eerste = ronde * 1000000LL;
            QProcess lus;
            lus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList argumenten{QStringLiteral("lus"), pad, QString::number(eerste)};
            if (gedeeld)
                argumenten << QStringLiteral("gedeeld");
            lus.start(QStringLiteral(VERSLAGLUS), argumenten);
            QVERIFY2(lus.waitForStarted(), qPrintable(lus.errorString()));

            // Let it commit a few first, or none, then kill it somewhere in the next.
            const int wachten = int(toeval.bounded(4));
            QByteArray uit;
            while (uit.count('\n') < wachten && lus.waitForReadyRead(10000))
                uit += lus.readAll();
            QThread::usleep(toeval.bounded(3000));
            lus.kill();
            QVERIFY(lus.waitForFinished(10000));
            QCOMPARE(lus.exitStatus(), QProcess::CrashExit);
            uit += lus.readAll();

            QList<long long> gemeld;
            for (const QByteArray &regel : uit.split('\n'))
                if (!regel.isEmpty())
                    gemeld << regel.toLongLong();
            for (qsizetype i = 0; i < gemeld.size(); ++i)
                QCOMPARE(gemeld[i], eerste + i);

            // Killed before it made the file: nothing can have been reported.
            if (!QFileInfo::exists(pad)) {
                QVERIFY(gemeld.isEmpty() && verwacht.isEmpty());
                continue;
            }
            // Opened as the next game would open it: a log or journal left
            // behind is taken up here.
            const hulp::Kijk k(pad);
            QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // Killed after the file was made but before its table: an empty
            // database, which the next game takes up; nothing recorded yet.
            if (k.waarde(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'oefening'"))
                == QStringLiteral("0")) {
                QVERIFY(gemeld.isEmpty() && verwacht.isEmpty());
                continue;
            }
            const QStringList rijen = k.rijen(QStringLiteral("SELECT duur_ms FROM oefening ORDER BY id"));
            QVERIFY2(!rijen.value(0).startsWith(QStringLiteral("ERROR")),
                     qPrintable(QStringLiteral("round %1: %2").arg(ronde).arg(rijen.value(0))));
            QList<long long> inBestand;
            for (const QString &n : rijen)
                inBestand << n.toLongLong();
            if (gedeeld)
                QCOMPARE(k.waarde(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));

            const QString waar = QStringLiteral("round %1: %2 reported, %3 in the file, %4 before")
                                     .arg(ronde).arg(gemeld.size()).arg(inBestand.size()).arg(verwacht.size());
            // Everything before this round, and everything reported in it.
            QVERIFY2(inBestand.size() >= verwacht.size() + gemeld.size(), qPrintable(waar));
            // At most the one exercise in progress more.
            QVERIFY2(inBestand.size() <= verwacht.size() + gemeld.size() + 1, qPrintable(waar));
            QVERIFY2(inBestand.mid(0, verwacht.size()) == verwacht, qPrintable(waar));
            for (qsizetype i = verwacht.size(); i < inBestand.size(); ++i)
                QVERIFY2(inBestand[i] == eerste + (i - verwacht.size()), qPrintable(waar));
            if (!gemeld.isEmpty())
                ++geraakt;
            verwacht = inBestand;
        }
        qInfo("%d of 200 kills came after an exercise had been committed; %lld exercises in all", geraakt,
              static_cast<long long>(verwacht.size()));
        // Without a single exercise committed the test would prove nothing.
        QVERIFY(geraakt > 0);
    }
};

QTEST_GUILESS_MAIN(tst_VerslagAfbreken)
#include "tst_verslagafbreken.moc"
