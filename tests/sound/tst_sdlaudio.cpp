// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer and FluidSynth players: with the dummy audio driver, and with no usable driver at all.

#include "logvanger.h"
#include "sdlaudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {
// A mono 16-bit PCM WAV of `ms` milliseconds of a soft tone.
QByteArray toon(int ms)
{
    const int rate = 22050;
    const int n = rate * ms / 1000;
    QByteArray data;
    for (int i = 0; i < n; ++i) {
        const qint16 v = qint16(3000 * std::sin(i * 0.05));
        data.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    }
    auto le32 = [](quint32 x) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char((x >> (8 * i)) & 0xFF));
        return b;
    };
    auto le16 = [](quint16 x) { return QByteArray().append(char(x & 0xFF)).append(char(x >> 8)); };
    return "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate)
        + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(quint32(data.size())) + data;
}
// A MIDI file of one hi-hat stroke: a quarter of a second at the default tempo.
QByteArray tik()
{
    const QByteArray spoor("\x00\x99\x2A\x64" // note on, percussion channel
                           "\x30\x89\x2A\x00" // off 48 ticks later
                           "\x00\xFF\x2F\x00", // end of track
                           12);
    return QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0", 21) + char(spoor.size()) + spoor;
}
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
const QString kDeuntje = QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid/cooleys.mid");
} // namespace

class TstSdlAudio : public QObject {
    Q_OBJECT
private slots:
    void withTheDummyDriverEffectsAndMusicPlay()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SdlAudio audio;
        QVERIFY(audio.open());
        SdlWavSpeler wav(audio);
        wav.speel(toon(50)); // returns once the sound has finished
        wav.speel(QByteArray());
        wav.speel("niet een wav-bestand");

        if (!QFile::exists(kDeuntje))
            QSKIP("the tune is not there");
        SdlMidiSpeler midi(audio);
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
        midi.zetBestandsnaam(kDeuntje);
        midi.zetAfspeelAantal(20);
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
        midi.stop();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
        // A missing tune leaves the player stopped.
        midi.zetBestandsnaam(QStringLiteral("/bestaat/niet.mid"));
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
    }

    void aTunePlayedTwiceStopsByItselfAndCanPlayAgain()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SdlAudio audio;
        QVERIFY(audio.open());
        QTemporaryDir map;
        QFile f(map.filePath(QStringLiteral("tik.mid")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tik());
        f.close();

        SdlMidiSpeler midi(audio);
        midi.zetBestandsnaam(f.fileName());
        midi.zetAfspeelAantal(2);
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
        // An upper bound only: a count that never ran out would play on for ever.
        QTRY_COMPARE_WITH_TIMEOUT(midi.afspeelStatus(), int(MidiSpeler::Gestopt), 15000);
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
        midi.stop();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
    }

    void whatCannotPlayIsToldOnceWithItsReason_data()
    {
        QTest::addColumn<QString>("wat"); // what stands where the tune should be
        QTest::addColumn<QString>("reden");
        QTest::newRow("missing") << QString() << "no such file";
        QTest::newRow("a folder") << "map" << "not a regular file";
        QTest::newRow("not MIDI") << "tekst" << "not a standard MIDI file";
    }

    void whatCannotPlayIsToldOnceWithItsReason()
    {
        QFETCH(QString, wat);
        QFETCH(QString, reden);
        qputenv("SDL_AUDIODRIVER", "dummy");
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("deuntje.mid"));
        if (wat == QLatin1String("map"))
            QVERIFY(QDir(map.path()).mkdir(QStringLiteral("deuntje.mid")));
        else if (wat == QLatin1String("tekst"))
            QVERIFY(schrijf(pad, "Dit is geen deuntje.\r\n"));
        Logvanger log("tuimel.geluid");
        SdlAudio audio;
        QVERIFY(audio.open());
        SdlMidiSpeler midi(audio);
        midi.zetBestandsnaam(pad);
        midi.speel();
        midi.speel(); // the same file again: no second warning
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
        QCOMPARE(log.waarschuwingen.size(), 1);
        QVERIFY2(log.waarschuwingen[0].contains(pad) && log.waarschuwingen[0].contains(reden),
                 qPrintable(log.waarschuwingen[0]));

        // An effect the mixer will not take: its reason is the mixer's own.
        SdlWavSpeler wav(audio);
        wav.speel(QByteArray("RIFF rommel, geen geluid"));
        QCOMPARE(log.waarschuwingen.size(), 2);
        QVERIFY2(log.waarschuwingen[1].startsWith(QLatin1String("Effect refused by the mixer: "))
                     && log.waarschuwingen[1].size() > 30,
                 qPrintable(log.waarschuwingen[1]));
    }

    void withoutAnAudioDeviceTheGameIsSilent()
    {
        qputenv("SDL_AUDIODRIVER", "geen-zulk-stuurprogramma");
        Logvanger log("tuimel.geluid");
        SdlAudio audio;
        QVERIFY(!audio.open());
        // Only the grown-up hears of it, once, with SDL's reason.
        QCOMPARE(log.waarschuwingen.size(), 1);
        QVERIFY2(log.waarschuwingen[0].startsWith(QLatin1String("No sound:"))
                     && log.waarschuwingen[0].contains(QLatin1String("geen-zulk-stuurprogramma")),
                 qPrintable(log.waarschuwingen[0]));
        SdlWavSpeler wav(audio);
        wav.speel(toon(2000)); // returns at once: nothing can play
        SdlMidiSpeler midi(audio);
        midi.zetBestandsnaam(kDeuntje);
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
        QCOMPARE(log.waarschuwingen.size(), 1);
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_MAIN(TstSdlAudio)
#include "tst_sdlaudio.moc"
