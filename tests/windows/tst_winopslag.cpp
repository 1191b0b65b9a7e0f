// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files on Windows: the user's AppData, tuimel.conf and
// lists for every user in ProgramData, a class folder written as Windows's
// administrators write it. (Built for Windows only; it writes ProgramData's
// tuimel.conf and removes it again.)

#include "opslag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_WinOpslag : public QObject {
    Q_OBJECT
    const QString m_conf = QStringLiteral("C:/ProgramData/tuimel/tuimel.conf");

    void schrijfConf(const QByteArray &inhoud)
    {
        QVERIFY(QDir().mkpath(QStringLiteral("C:/ProgramData/tuimel")));
        QFile f(m_conf);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tuimel")); }
    void init()
    {
        // A user's own tuimel.conf would go first.
        QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               + QStringLiteral("/tuimel/tuimel.conf")));
    }
    void cleanup() { QFile::remove(m_conf); }

    void mappen()
    {
        const Opslag::Bron b = Opslag::uitOmgeving();
        QVERIFY2(b.eigenMap.endsWith(QStringLiteral("/AppData/Roaming/tuimel")), qPrintable(b.eigenMap));
        QVERIFY2(b.systeemMappen.contains(QStringLiteral("C:/ProgramData/tuimel")), qPrintable(b.systeemMappen.join(',')));
        QVERIFY(Opslag(b).woordlijstMappen().contains(QStringLiteral("C:/ProgramData/tuimel/woordlijsten")));
        QVERIFY(b.klasMap.isEmpty());
    }

    void klasmapZoalsGeschreven_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QString>("klas");
        QTest::newRow("UNC") << QByteArray("klasmap=\\\\server\\klas5\r\n") << "\\\\server\\klas5";
        QTest::newRow("drive letter") << QByteArray("[General]\r\nklasmap = K:\\klas5\\groep 7\r\n") << "K:\\klas5\\groep 7";
        QTest::newRow("quoted, QSettings' escapes")
            << QByteArray("klasmap=\"\\\\\\\\server\\\\klas 5, b\"\r\n") << "\\\\server\\klas 5, b";
    }
    void klasmapZoalsGeschreven()
    {
        QFETCH(QByteArray, regel);
        QFETCH(QString, klas);
        schrijfConf(regel);
        QCOMPARE(Opslag::uitOmgeving().klasMap, klas);
    }

    // A class folder named with backslashes is used, and this computer's database is its name in lower case.
    void klasGebruikt()
    {
        QTemporaryDir klas;
        schrijfConf("klasmap=" + QDir::toNativeSeparators(klas.path()).toUtf8() + "\r\n");
        const Opslag opslag(Opslag::uitOmgeving());
        QVERIFY2(opslag.klasGebruikt(), qPrintable(opslag.klasProbleem()));
        QCOMPARE(QDir::fromNativeSeparators(opslag.verslagBestand()),
                 klas.path() + QStringLiteral("/verslagen/")
                     + Opslag::veiligeNaam(QSysInfo::machineHostName().toLower()) + QStringLiteral(".sqlite"));
        QCOMPARE(QDir::fromNativeSeparators(opslag.eigenWoordlijstMap()), klas.path() + QStringLiteral("/woordlijsten"));
    }
};

QTEST_GUILESS_MAIN(tst_WinOpslag)
#include "tst_winopslag.moc"
