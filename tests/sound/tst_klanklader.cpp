// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module loaded on first need: from the build's program folder, and
// silence (with a warning) when it cannot be found.

#include "klanklader.h"
#include "speler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kDeuntje = QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid/cooleys.mid");
}

class TstKlankLader : public QObject {
    Q_OBJECT
private slots:
    void theModuleBesideTheProgramPlaysTunes()
    {
        QTemporaryDir leeg;
        // The first folder that holds the module is used.
        KlankLader klank({leeg.path(), QStringLiteral(TUIMEL_RUN_DIR)});
        QVERIFY(!klank.geladen());
        klank.voorbereiden();
        QVERIFY(klank.geladen());
        klank.speel(QByteArray("geen wav")); // refused by the mixer, returns at once

        std::unique_ptr<MidiSpeler> midi = klank.maakMidiSpeler();
        midi->zetBestandsnaam(kDeuntje);
        midi->zetAfspeelAantal(20);
        midi->speel();
        QCOMPARE(midi->afspeelStatus(), int(MidiSpeler::Speelt));
        midi->stop();
        QCOMPARE(midi->afspeelStatus(), int(MidiSpeler::Gestopt));
    }

    void withoutTheModuleTheGameIsSilent()
    {
        QTemporaryDir leeg;
        // A file of that name that is no library is refused like a missing one.
        QFile nep(leeg.filePath(KlankLader::bestandsnaam()));
        QVERIFY(nep.open(QIODevice::WriteOnly));
        nep.write("geen bibliotheek");
        nep.close();
        KlankLader klank({leeg.path()});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no sound:")));
        klank.voorbereiden();
        QVERIFY(!klank.geladen());
        klank.speel(QByteArray("RIFF"));
        std::unique_ptr<MidiSpeler> midi = klank.maakMidiSpeler();
        midi->zetBestandsnaam(kDeuntje);
        midi->speel();
        QCOMPARE(midi->afspeelStatus(), int(MidiSpeler::Gestopt));
    }
};

QTEST_MAIN(TstKlankLader)
#include "tst_klanklader.moc"
