// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer and FluidSynth players: with the dummy audio driver, and with no usable driver at all.

#include "sdlaudio.h"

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

    void withoutAnAudioDeviceTheGameIsSilent()
    {
        qputenv("SDL_AUDIODRIVER", "geen-zulk-stuurprogramma");
        SdlAudio audio;
        QVERIFY(!audio.open());
        SdlWavSpeler wav(audio);
        wav.speel(toon(2000)); // returns at once: nothing can play
        SdlMidiSpeler midi(audio);
        midi.zetBestandsnaam(kDeuntje);
        midi.speel();
        QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_MAIN(TstSdlAudio)
#include "tst_sdlaudio.moc"
