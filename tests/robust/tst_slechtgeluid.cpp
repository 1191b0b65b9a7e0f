// SPDX-License-Identifier: GPL-3.0-or-later
// Effects and tunes that are junk, cut off or huge, through the real SDL2_mixer
// players (dummy audio driver). Each call returns, nothing is left playing, and
// the mixer plays a good sound right after.

#include "deuntjes.h"
#include "sdlaudio.h"
#include "slecht.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SDL_mixer.h>

using slecht::Soort;

namespace {

int g_klaar = 0;
void kanaalKlaar(int) { ++g_klaar; }

void zet32(QByteArray &b, qsizetype i, quint32 w)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = char((w >> (8 * k)) & 0xFF);
}

// A PCM WAV of `frames` silent frames; `opgegeven` overrides the data size in its header.
QByteArray wav(quint32 frequentie, int kanalen, int bits, quint32 frames, qint64 opgegeven = -1)
{
    const quint32 blok = quint32(kanalen * bits / 8);
    const quint32 data = frames * blok;
    QByteArray b("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22);
    b += char(kanalen);
    b += '\0';
    b += QByteArray(10, '\0');
    b += char(bits);
    b += '\0';
    b += "data";
    b += QByteArray(4, '\0');
    zet32(b, 24, frequentie);
    zet32(b, 28, frequentie * blok);
    b[32] = char(blok);
    zet32(b, 40, opgegeven < 0 ? data : quint32(opgegeven));
    zet32(b, 4, quint32(36 + data));
    b += QByteArray(qsizetype(data), bits == 8 ? '\x80' : '\0');
    return b;
}

const QByteArray kGoed = wav(44100, 2, 16, 441); // 10 ms

QString deuntje() { return QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid/cooleys.mid"); }

} // namespace

class TstSlechtGeluid : public QObject {
    Q_OBJECT
    SdlAudio *m_audio = nullptr;

private slots:
    void initTestCase()
    {
        m_audio = new SdlAudio;
        if (!m_audio->open())
            QSKIP("no audio device, not even the dummy driver: the players would only return at once");
        Mix_ChannelFinished(kanaalKlaar);
    }
    void cleanupTestCase()
    {
        if (m_audio && m_audio->open())
            Mix_ChannelFinished(nullptr);
        delete m_audio;
    }

    void effect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only RIFF") << QByteArray("RIFF");
        QTest::newRow("binary") << slecht::rommel(64 * 1024);
        QTest::newRow("binary after a WAV header") << wav(44100, 2, 16, 0) + slecht::rommel(4096);
        QTest::newRow("huge: 50 MB of junk") << slecht::rommel(50 * 1024 * 1024, 5);
        QTest::newRow("truncated") << wav(22050, 1, 16, 2205).left(2000);
        QTest::newRow("cut inside the header") << kGoed.left(30);
        QTest::newRow("data size claims 1 GB") << wav(44100, 2, 16, 100, 1 << 30);
        QTest::newRow("no channels") << wav(44100, 0, 16, 100);
        QTest::newRow("sample rate 0") << wav(0, 1, 16, 100);
        QTest::newRow("12 bits a sample") << wav(44100, 1, 12, 100);
        QTest::newRow("data size claims 4 GB") << wav(44100, 2, 16, 100, 0xFFFFFFFFLL);
        QTest::newRow("an hour at 1 Hz") << wav(1, 1, 16, 3600);
    }
    void effect()
    {
        QFETCH(QByteArray, bytes);
        SdlWavSpeler speler(*m_audio);
        speler.speel(bytes);
        QCOMPARE(Mix_Playing(-1), 0);

        const int voor = g_klaar;
        speler.speel(kGoed);
        QCOMPARE(g_klaar, voor + 1);
        QCOMPARE(Mix_Playing(-1), 0);
    }

    // Lengths in a tune that claim gigabytes: nothing is set aside for them,
    // the tune is silent or plays what it holds, and the game goes on. A flood
    // of notes at one moment (3.6 MB, within the size a tune may have) would hold
    // the synthesizer for seconds: it stays silent.
    void deuntjeDatLiegt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray noot("\x00\x99\x2A\x64\x30\x89\x2A\x00\x00\xFF\x2F\x00", 12);
        const QByteArray kop("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
        QTest::newRow("header claims 4 GB") << QByteArray("MThd\xFF\xFF\xFF\xFF\0\0\0\x01\0\x60", 14) + "MTrk"
                + be32(quint32(noot.size())) + noot << int(MidiSpeler::Gestopt);
        QTest::newRow("track claims 4 GB") << kop + "MTrk" + be32(0xFFFFFFFF) + noot << int(MidiSpeler::Speelt);
        QTest::newRow("meta event claims 256 MB")
            << kop + "MTrk" + be32(15) + noot.first(8) + QByteArray("\x00\xFF\x01\xFF\xFF\xFF\x7F", 7)
            << int(MidiSpeler::Speelt);
        QTest::newRow("900,000 notes at time 0") << akkoord(1, 900000) << int(MidiSpeler::Gestopt);
        QTest::newRow("900,000 notes at time 0 over 2,000 tracks") << akkoord(2000, 900000 / 2000) << int(MidiSpeler::Gestopt);
    }
    void deuntjeDatLiegt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("cooleys.mid"));
        slecht::schrijf(pad, bytes);
        SdlMidiSpeler speler(*m_audio);
        speler.zetBestandsnaam(pad);
        speler.zetAfspeelAantal(20);
        speler.speel();
        QCOMPARE(speler.afspeelStatus(), status);
        speler.stop();
        QCOMPARE(speler.afspeelStatus(), MidiSpeler::Gestopt);
    }

    // What cannot be read as a tune is silent; a tune cut off plays what it holds.
    void deuntje_data()
    {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<int>("status");
        for (Soort s : slecht::alle)
            QTest::newRow(slecht::naam(s))
                << s << int(s == Soort::Afgekapt ? MidiSpeler::Speelt : MidiSpeler::Gestopt);
    }
    void deuntje()
    {
        QFETCH(Soort, soort);
        QFETCH(int, status);
        QFile goed(::deuntje());
        QVERIFY(goed.open(QIODevice::ReadOnly));
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("cooleys.mid"));
        slecht::maak(pad, soort, goed.readAll(), slecht::rommel(50 * 1024 * 1024, 6));

        SdlMidiSpeler speler(*m_audio);
        speler.zetBestandsnaam(pad);
        speler.zetAfspeelAantal(20);
        speler.speel();
        QCOMPARE(speler.afspeelStatus(), status);
        speler.stop();
        QCOMPARE(speler.afspeelStatus(), MidiSpeler::Gestopt);

        // The player goes on with a good tune.
        speler.zetBestandsnaam(::deuntje());
        speler.speel();
        QCOMPARE(speler.afspeelStatus(), MidiSpeler::Speelt);
        speler.stop();
    }
};

QTEST_MAIN(TstSlechtGeluid)
#include "tst_slechtgeluid.moc"
