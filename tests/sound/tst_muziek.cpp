// SPDX-License-Identifier: GPL-3.0-or-later
// The music host, its three procedures and the effect rule.

#include "frmmuziek.h"
#include "geluid.h"
#include "nep.h"
#include "paden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The fake player and the test share one state through the shared pointer, so a test can still
// read it after the host and its player are gone. Members are destroyed in reverse order, so the
// host goes first, while the paths object and the temporary folder still exist.
struct Host {
    QTemporaryDir map;
    std::shared_ptr<NepMidi::Staat> s = std::make_shared<NepMidi::Staat>();
    Paden paden{map.path()};
    std::unique_ptr<frmMuziek> host;
    Host() { host = std::make_unique<frmMuziek>(std::make_unique<NepMidi>(s), paden); }
};
} // namespace

class TstMuziek : public QObject {
    Q_OBJECT
private slots:
    void loadingLeavesTheStartTunePlaying()
    {
        Host h;
        QCOMPARE(h.s->status, int(MidiSpeler::Speelt));
        QCOMPARE(h.s->aantal, 20);
        QVERIFY(h.s->bestand.endsWith(QStringLiteral("Geluid/cooleys.mid")));
        QCOMPARE(h.host->txtMuziek, QStringLiteral("7"));
        QVERIFY(!h.host->isVisible());
    }

    void aSilentStartMakesTheStartTuneTheIconsToPlay()
    {
        QTemporaryDir map;
        auto s = std::make_shared<NepMidi::Staat>();
        const Paden paden{map.path()};
        // The silent start still sets the count to 20 but never logs a play, so the toggle below
        // has a stopped player to start.
        frmMuziek host(std::make_unique<NepMidi>(s), paden, frmMuziek::Begin::Stil);
        QCOMPARE(s->status, int(MidiSpeler::Gestopt));
        QVERIFY(!s->log.contains(QStringLiteral("speel")));
        QCOMPARE(s->aantal, 20);
        // The music icon starts the start-up tune, 20 times as ever.
        host.MuziekAanUit();
        QCOMPARE(s->status, int(MidiSpeler::Speelt));
        QVERIFY(s->bestand.endsWith(QStringLiteral("Geluid/cooleys.mid")));
    }

    void toggle_data()
    {
        QTest::addColumn<int>("voor");
        QTest::addColumn<int>("na");
        QTest::addColumn<QString>("actie");
        QTest::newRow("playing stops") << 2 << 0 << "stop";
        QTest::newRow("stopped plays") << 0 << 2 << "speel";
        // State 3 is neither playing (2) nor stopped (0). The last call logged is then the status
        // question itself, which shows that no stop or play followed it.
        QTest::newRow("a passing state does nothing") << 3 << 3 << "status";
    }
    void toggle()
    {
        QFETCH(int, voor);
        QFETCH(int, na);
        QFETCH(QString, actie);
        Host h;
        h.s->status = voor;
        // Loading has already logged its own calls. Clearing them makes the last entry belong to
        // the toggle alone.
        h.s->log.clear();
        h.host->MuziekAanUit();
        QCOMPARE(h.s->status, na);
        QCOMPARE(h.s->log.last(), actie);
    }

    void toggleTwiceFromPlaying()
    {
        Host h;
        h.host->MuziekAanUit();
        QCOMPARE(h.s->status, 0);
        h.host->MuziekAanUit();
        QCOMPARE(h.s->status, 2);
    }

    void choose_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("bestand");
        const char *bestanden[] = {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                                   "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
        // Tune numbers count from 1 and the array from 0, so tune 8 takes entry 7, cooleys.mid.
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("tune %d", n) << QString::number(n) << QString::fromLatin1(bestanden[n - 1]);
        // The file kept is the one that loading set. Only the file stays as it was: choose()
        // expects the stop, the count of 20 and the new start for these rows too.
        QTest::newRow("out of range keeps the file") << "9" << "cooleys.mid";
        QTest::newRow("zero keeps the file") << "0" << "cooleys.mid";
    }
    void choose()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, bestand);
        Host h;
        h.s->log.clear();
        h.host->txtMuziek = nummer;
        h.host->KiesMuziek();
        QVERIFY(h.s->bestand.endsWith(QStringLiteral("Geluid/") + bestand));
        QCOMPARE(h.s->log.first(), QStringLiteral("stop"));
        QCOMPARE(h.s->log.last(), QStringLiteral("speel"));
        QVERIFY(h.s->log.contains(QStringLiteral("aantal 20")));
        QCOMPARE(h.s->status, 2);
    }

    void unloadingStopsPlayingMusic()
    {
        Host h;
        // Destroys the host but not the state, which h.s still holds for the two checks.
        h.host.reset();
        QCOMPARE(h.s->status, 0);
        QCOMPARE(h.s->log.last(), QStringLiteral("stop"));
    }

    void tunesComeFromTheWorkingDirectoryFirst()
    {
        QTemporaryDir werk;
        QTemporaryDir programma;
        QDir(programma.path()).mkpath(QStringLiteral("Geluid"));
        QDir(werk.path()).mkpath(QStringLiteral("Geluid"));
        const Paden paden(programma.path());
        const QString oud = QDir::currentPath();
        QDir::setCurrent(werk.path());
        // The working directory has a Geluid folder but no such tune yet, so the folder alone does
        // not win and the answer is the program's path.
        QCOMPARE(paden.deuntje(QStringLiteral("duits.mid")),
                 QDir(programma.path()).filePath(QStringLiteral("Geluid/duits.mid")));
        QFile f(QDir(werk.path()).filePath(QStringLiteral("Geluid/duits.mid")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Canonical paths make a relative answer or a linked temporary folder compare equal. They
        // are resolved while the working directory is still the test's own.
        QCOMPARE(QFileInfo(paden.deuntje(QStringLiteral("duits.mid"))).canonicalFilePath(),
                 QFileInfo(f.fileName()).canonicalFilePath());
        QDir::setCurrent(oud);
    }

    void theEffectRule()
    {
        NepWav wav;
        SpeelEffect(wav, "GOED", false);
        QVERIFY(wav.gespeeld.isEmpty());
        SpeelEffect(wav, "GOED", true);
        SpeelEffect(wav, QByteArray(), true);
        // An empty effect is passed on too: only the flag decides. The extra parentheses keep the
        // macro from splitting the list at its comma.
        QCOMPARE(wav.gespeeld, (QList<QByteArray>{"GOED", QByteArray()}));
    }
};

QTEST_MAIN(TstMuziek)
#include "tst_muziek.moc"
