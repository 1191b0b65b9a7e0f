// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer and FluidSynth players: with the dummy audio driver, and with no usable driver at all.

#include "deuntjes.h"
#include "geluidsbestand.h"
#include "logvanger.h"
#include "sdlaudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <unistd.h>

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

// What reaches standard error itself while it lives, past Qt's logging:
// FluidSynth's own log writes there unless the game takes it over.
class Stderrvanger {
public:
    Stderrvanger()
    {
        QVERIFY(m_bestand.open());
        std::fflush(stderr);
        m_oud = dup(STDERR_FILENO);
        dup2(m_bestand.handle(), STDERR_FILENO);
    }
    ~Stderrvanger()
    {
        std::fflush(stderr);
        dup2(m_oud, STDERR_FILENO);
        close(m_oud);
    }
    QByteArray tekst()
    {
        std::fflush(stderr);
        QFile f(m_bestand.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }

private:
    QTemporaryFile m_bestand;
    int m_oud = -1;
};

// Catches what category tuimel.geluid says from any thread: FluidSynth speaks
// from the mixer's thread too.
class Draadvanger {
public:
    Draadvanger() : m_vorige(qInstallMessageHandler(&Draadvanger::vang)) { s_actief = this; }
    ~Draadvanger()
    {
        qInstallMessageHandler(m_vorige);
        s_actief = nullptr;
    }
    QStringList regels()
    {
        std::lock_guard slot(m_slot);
        return m_regels;
    }

private:
    static void vang(QtMsgType soort, const QMessageLogContext &context, const QString &tekst)
    {
        Draadvanger *v = s_actief;
        if (v && context.category && QLatin1String(context.category) == QLatin1String("tuimel.geluid")) {
            std::lock_guard slot(v->m_slot);
            v->m_regels << tekst;
        } else if (v && v->m_vorige) {
            v->m_vorige(soort, context, tekst);
        }
    }
    static inline Draadvanger *s_actief = nullptr;
    QtMessageHandler m_vorige;
    std::mutex m_slot;
    QStringList m_regels;
};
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

    // A flood of notes at one moment never reaches the synthesizer: the music
    // stays silent, and the grown-up reads why in one warning.
    void aFloodOfNotesAtOneMomentIsRefusedWithOneWarning_data()
    {
        QTest::addColumn<int>("sporen");
        QTest::newRow("900,000 notes at time 0") << 1;
        QTest::newRow("the same spread over 2,000 tracks") << 2000;
    }
    void aFloodOfNotesAtOneMomentIsRefusedWithOneWarning()
    {
        QFETCH(int, sporen);
        qputenv("SDL_AUDIODRIVER", "dummy");
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("vloed.mid"));
        const QByteArray vloed = akkoord(sporen, 900000 / sporen);
        QVERIFY(vloed.size() > 3600000 && vloed.size() <= geluidsbestand::MaxMidiGrootte);
        QVERIFY(schrijf(pad, vloed));

        Stderrvanger stderrVanger;
        {
            Logvanger log("tuimel.geluid");
            SdlAudio audio;
            QVERIFY(audio.open());
            SdlMidiSpeler midi(audio);
            midi.zetBestandsnaam(pad);
            midi.speel();
            QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
            midi.speel();
            QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Gestopt));
            QCOMPARE(log.waarschuwingen.size(), 1);
            QVERIFY2(log.waarschuwingen[0].startsWith(QLatin1String("Tune not loaded, the music stays silent:"))
                         && log.waarschuwingen[0].contains(pad)
                         && log.waarschuwingen[0].contains(QLatin1String("900000 notes start at one moment")),
                     qPrintable(log.waarschuwingen[0]));

            // The same player plays a good tune right after.
            midi.zetBestandsnaam(kDeuntje);
            midi.speel();
            QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
            midi.stop();
            QCOMPARE(log.waarschuwingen.size(), 1);
        }
        QCOMPARE(stderrVanger.tekst(), QByteArray());
    }

    // FluidSynth's own words go through the game's category: switched off with
    // the logging rules, and a word said for every note told once a tune. A
    // chord of as many notes as a moment may start is far more than the 48
    // voices: FluidSynth says for each note past them, from the mixer's thread,
    // that it found no voice.
    void fluidSynthsOwnWordsAreToldOnceATuneInTheGamesCategory_data()
    {
        QTest::addColumn<QString>("regels");
        QTest::addColumn<int>("perDeuntje"); // lines about the voices, each time the tune plays
        QTest::newRow("shown") << QString() << 1;
        QTest::newRow("switched off") << "tuimel.geluid=false" << 0;
    }
    void fluidSynthsOwnWordsAreToldOnceATuneInTheGamesCategory()
    {
        QFETCH(QString, regels);
        QFETCH(int, perDeuntje);
        qputenv("SDL_AUDIODRIVER", "dummy");
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("akkoord.mid"));
        QVERIFY(schrijf(pad, akkoord(1, geluidsbestand::MaxNotenPerMoment)));

        QLoggingCategory::setFilterRules(regels);
        Stderrvanger stderrVanger;
        {
            Draadvanger vanger;
            SdlAudio audio;
            QVERIFY(audio.open());
            SdlMidiSpeler midi(audio);
            midi.zetBestandsnaam(pad);
            for (int keer = 1; keer <= 2; ++keer) {
                midi.speel();
                QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
                // An upper bound only: the tune lasts a quarter of a second.
                QTRY_COMPARE_WITH_TIMEOUT(midi.afspeelStatus(), int(MidiSpeler::Gestopt), 15000);
                const QStringList stemmen = vanger.regels().filter(QStringLiteral("synthesis process"));
                QCOMPARE(stemmen.size(), perDeuntje * keer);
                for (const QString &r : stemmen)
                    QVERIFY2(r.startsWith(QLatin1String("FluidSynth: Failed to allocate")), qPrintable(r));
            }
            if (!perDeuntje)
                QCOMPARE(vanger.regels(), QStringList());
        }
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(stderrVanger.tekst(), QByteArray());
    }

    // Each tune starts from what a fresh synthesizer has, whatever the tune
    // stopped before it left behind: here a first channel turned all the way
    // down. SDL's disk driver writes what the mixer puts out.
    void aTuneStartsFromTheDefaultsWhateverTheTuneBeforeItLeft()
    {
        QTemporaryDir map;
        const QString uit = map.filePath(QStringLiteral("uit.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(uit));
        const auto deuntje = [](const QByteArray &gebeurtenissen) {
            const QByteArray spoor = gebeurtenissen + QByteArray("\x00\x90\x3C\x64\x30\x80\x3C\x00\x00\xFF\x2F\x00", 12);
            return QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + "MTrk" + be32(quint32(spoor.size())) + spoor;
        };
        const QString zacht = map.filePath(QStringLiteral("zacht.mid"));
        const QString gewoon = map.filePath(QStringLiteral("gewoon.mid"));
        QVERIFY(schrijf(zacht, deuntje(QByteArray("\x00\xB0\x07\x00", 4)))); // volume 0
        QVERIFY(schrijf(gewoon, deuntje(QByteArray())));

        const auto luidst = [&uit](qint64 vanaf) {
            QFile f(uit);
            if (!f.open(QIODevice::ReadOnly) || !f.seek(vanaf))
                return -1;
            const QByteArray b = f.readAll();
            int piek = 0;
            for (qsizetype i = 0; i + 1 < b.size(); i += 2)
                piek = std::max(piek, std::abs(int(qint16(quint16(uchar(b[i])) | quint16(uchar(b[i + 1])) << 8))));
            return piek;
        };
        {
            SdlAudio audio;
            QVERIFY(audio.open());
            SdlMidiSpeler midi(audio);
            midi.zetBestandsnaam(zacht);
            const qint64 voor = QFileInfo(uit).size();
            midi.speel();
            // Stopped once the mixer has rendered its start, the volume with it.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(uit).size() > voor + 2 * 4096, 15000);
            midi.stop();
            const qint64 vanaf = QFileInfo(uit).size();
            midi.zetBestandsnaam(gewoon);
            midi.speel();
            QCOMPARE(midi.afspeelStatus(), int(MidiSpeler::Speelt));
            QTRY_COMPARE_WITH_TIMEOUT(midi.afspeelStatus(), int(MidiSpeler::Gestopt), 15000);
            QVERIFY(QFileInfo(uit).size() > vanaf);
            QVERIFY2(luidst(vanaf) > 1000, qPrintable(QString::number(luidst(vanaf))));
        }
        qunsetenv("SDL_DISKAUDIOFILE");
        qputenv("SDL_AUDIODRIVER", "dummy");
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
