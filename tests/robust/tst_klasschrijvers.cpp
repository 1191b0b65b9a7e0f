// SPDX-License-Identifier: GPL-3.0-or-later
// A class of thirty computers recording at the same time into one class folder
// named in tuimel.conf: each one writes a file of its own, named safely after
// its host name however odd, with a rollback journal; afterwards the reader
// finds every exercise of every computer exactly once.

#include "lezer.h"
#include "opslag.h"
#include "verslaghulp.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class tst_KlasSchrijvers : public QObject {
    Q_OBJECT
private slots:
    void dertigComputersInEenKlasMap();
};

void tst_KlasSchrijvers::dertigComputersInEenKlasMap()
{
    constexpr int kPerComputer = 20;
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QDir d(map.path());
    const QString klas = d.filePath(QStringLiteral("klas 3b, lokaal #2"));
    QVERIFY(d.mkpath(QStringLiteral("config/tuimel")) && d.mkpath(klas));
    {
        QFile conf(d.filePath(QStringLiteral("config/tuimel/tuimel.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nklasmap=\"" + klas.toUtf8() + "\"\n");
    }

    QStringList hosts;
    for (int i = 1; i <= 20; ++i)
        hosts << QStringLiteral("pc-%1").arg(i, 2, 10, QLatin1Char('0'));
    hosts << QStringLiteral("PC-01") << QStringLiteral("../../etc/passwd") << QStringLiteral(".verborgen")
          << QStringLiteral("a/b") << QStringLiteral("lokaal één") << QString(250, QLatin1Char('x'))
          << QString(249, QLatin1Char('x')) + QLatin1Char('y') << QString() << QStringLiteral("-n")
          << QStringLiteral("pc'); DROP TABLE oefening;--");
    QCOMPARE(hosts.size(), 30);

    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), d.filePath(QStringLiteral("config")));
    omgeving.insert(QStringLiteral("XDG_CONFIG_DIRS"), d.filePath(QStringLiteral("geen-etc")));
    omgeving.insert(QStringLiteral("XDG_DATA_HOME"), d.filePath(QStringLiteral("data")));
    std::vector<std::unique_ptr<QProcess>> computers;
    for (const QString &host : hosts) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(omgeving);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(VERSLAGLUS), {QStringLiteral("klas"), host, QString::number(kPerComputer)});
        computers.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < computers.size(); ++i) {
        QProcess &p = *computers[i];
        QVERIFY2(p.waitForFinished(120000), qPrintable(hosts[qsizetype(i)]));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, qPrintable(QStringLiteral("%1: exit %2").arg(hosts[qsizetype(i)]).arg(p.exitCode())));
        QCOMPARE(p.readAllStandardOutput().count('\n'), kPerComputer);
    }

    // One file a computer, nothing else beside them: no log, no journal left.
    const QDir verslagen(QDir(klas).filePath(QStringLiteral("verslagen")));
    QStringList verwachtBestanden;
    for (const QString &host : hosts)
        verwachtBestanden << Opslag::veiligeNaam(host) + QStringLiteral(".sqlite");
    verwachtBestanden.sort();
    QCOMPARE(verslagen.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             verwachtBestanden);
    QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2); // config and the class folder
    for (const QString &bestand : verwachtBestanden)
        QCOMPARE(hulp::bytes(verslagen.filePath(bestand)).at(18), char(1));

    // The grown-up's window on yet another computer reads them all.
    const Opslag opslag({d.filePath(QStringLiteral("juf")), {}, klas, QStringLiteral("pc-juf")});
    QVERIFY(opslag.klasGebruikt());
    const Lezer lezer(opslag);
    QCOMPARE(lezer.gelezen().size(), 30);
    QSet<QString> gezien;
    const QList<Oefening> alle = lezer.oefeningen();
    QCOMPARE(alle.size(), 30 * kPerComputer);
    for (const Oefening &o : alle) {
        QVERIFY2(hosts.contains(o.computer), qPrintable(o.computer));
        QCOMPARE(o.woord, QStringLiteral("w%1").arg(o.duurMs));
        gezien << o.computer + QLatin1Char('#') + QString::number(o.duurMs);
    }
    QCOMPARE(gezien.size(), 30 * kPerComputer);
}

QTEST_GUILESS_MAIN(tst_KlasSchrijvers)
#include "tst_klasschrijvers.moc"
