// SPDX-License-Identifier: GPL-3.0-or-later
// The effects and tunes in the source tree: the mixer can load every one of them,
// the effects are short 16-bit PCM files that start and end quietly, and the
// tunes are standard MIDI files of a length that suits playing them on repeat.
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Checks each sound file twice: its raw bytes are parsed here, and then SDL_mixer has to load it.
// initTestCase opens the mixer once before the tests and names this soundfont, which supplies the
// instruments for MIDI files, as those hold notes and no sound. The effect test follows leesWav
// through the file's chunks and then measures length, peak and ends; the tune test walks the MIDI
// tracks. The open mixer is the state the tests share, and cleanupTestCase closes it after the
// last one.
const char *const Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

QString bron(const QString &naam)
{
    return QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid/") + naam;
}

// An unreadable file and an empty one both give an empty array, so callers check the size before
// parsing.
QByteArray leesBestand(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These four readers do not check bounds: the caller must make sure that 2 or 4 bytes follow the
// offset. The offset need not be aligned. RIFF files store numbers little-endian, MIDI files
// big-endian.
quint16 le16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 be16(const QByteArray &b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 be32(const QByteArray &b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }

// The parts of a RIFF WAVE file the game's player depends on.
struct WavKop {
    // Becomes true only when a data chunk was found after a usable fmt chunk; until then the other
    // fields may be partly filled.
    bool geldig = false;
    quint16 formaat = 0;
    quint16 kanalen = 0;
    quint32 frequentie = 0;
    quint16 bits = 0;
    QByteArray data;
};

WavKop leesWav(const QByteArray &b)
{
    WavKop kop;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return kop;
    bool fmtGezien = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 lengte = le32(b, at + 4);
        const qsizetype inhoud = at + 8;
        // A chunk that claims more bytes than the file has ends the walk with geldig still false,
        // so the reads below stay inside the array.
        if (inhoud + qsizetype(lengte) > b.size())
            return kop;
        // The 16 bytes asked for cover the last field read, the sample size at 14 and 15. The byte
        // rate and block size at 8 to 13 are passed over.
        if (id == "fmt " && lengte >= 16) {
            kop.formaat = le16(b, inhoud);
            kop.kanalen = le16(b, inhoud + 2);
            kop.frequentie = le32(b, inhoud + 4);
            kop.bits = le16(b, inhoud + 14);
            fmtGezien = true;
        } else if (id == "data") {
            kop.data = b.mid(inhoud, lengte);
            kop.geldig = fmtGezien;
            return kop;
        }
        // RIFF chunks start at even offsets, and an odd length is followed by a padding byte that
        // the length does not count. A chunk at 12 with length 5 puts the next one at 12 + 8 + 5 +
        // 1 = 26.
        at = inhoud + lengte + (lengte & 1);
    }
    return kop;
}

} // namespace

class TstGeluiden : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must be set before SDL_Init, which picks the driver. The dummy driver needs no sound
        // card; a driver already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY2(SDL_Init(SDL_INIT_AUDIO) == 0, SDL_GetError());
        Mix_Init(MIX_INIT_MID);
        QVERIFY2(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0, Mix_GetError());
        // Non-zero means success here, unlike SDL_Init and Mix_OpenAudio, which return 0.
        QVERIFY(Mix_SetSoundFonts(Soundfont) != 0);
    }

    void cleanupTestCase()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void effectIsKortePcmDieStilBegintEnEindigt_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("woord valt op de bodem") << "boing.wav";
        QTest::newRow("goed antwoord") << "goed.wav";
        QTest::newRow("fout antwoord") << "fout.wav";
    }

    void effectIsKortePcmDieStilBegintEnEindigt()
    {
        QFETCH(QString, naam);
        const QByteArray bytes = leesBestand(bron(naam));
        QVERIFY2(!bytes.isEmpty(), qPrintable(naam));

        // Parsed separately because the mixer converts a file to its own output format on loading,
        // which hides what the file itself holds.
        const WavKop kop = leesWav(bytes);
        QVERIFY(kop.geldig);
        QCOMPARE(kop.formaat, quint16(1));
        QCOMPARE(kop.bits, quint16(16));
        QVERIFY(kop.frequentie == 22050 || kop.frequentie == 44100);
        QVERIFY(kop.kanalen == 1 || kop.kanalen == 2);

        // The game hands the player the file's bytes from memory, so load it that way.
        Mix_Chunk *chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
        QVERIFY2(chunk, Mix_GetError());
        // Asks for the format the device really got, as alen counts bytes after conversion to it.
        // At 44100 Hz, 16-bit stereo that is 176400 bytes a second, so 88200 bytes last 0.5
        // seconds.
        int freq = 0, kanalen = 0;
        Uint16 formaat = 0;
        QVERIFY(Mix_QuerySpec(&freq, &formaat, &kanalen) != 0);
        const double bytesPerSeconde = double(freq) * kanalen * (SDL_AUDIO_BITSIZE(formaat) / 8);
        const double seconden = chunk->alen / bytesPerSeconde;
        // Freed before the length is judged, because a failing QVERIFY2 returns from the test at
        // once.
        Mix_FreeChunk(chunk);
        QVERIFY2(seconden >= 0.3 && seconden <= 1.2, qPrintable(QString::number(seconden)));

        // Loud enough to hear, with headroom, and faded at both ends so there is no click.
        const auto *monster = reinterpret_cast<const qint16 *>(kop.data.constData());
        // Two bytes a sample, which holds because bits was checked to be 16. In a stereo file this
        // counts the samples of both channels.
        const qsizetype aantal = kop.data.size() / 2;
        QVERIFY(aantal > 0);
        // Kept as an int so that the absolute value of -32768 fits.
        int piek = 0;
        for (qsizetype i = 0; i < aantal; ++i)
            piek = std::max(piek, std::abs(int(qFromLittleEndian(monster[i]))));
        // The peak must lie between 16384 and about 29491.
        QVERIFY2(piek > 0.5 * 32768 && piek < 0.9 * 32768, qPrintable(QString::number(piek)));
        // 328 is about one percent of full scale.
        QVERIFY(std::abs(int(qFromLittleEndian(monster[0]))) < 328);
        QVERIFY(std::abs(int(qFromLittleEndian(monster[aantal - 1]))) < 328);
    }

    void deuntjeIsMidiDatDeMixerLaadt_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("1 Iers deuntje 1") << "wilucome.mid";
        QTest::newRow("2 kleine symfonie") << "ballet.mid";
        QTest::newRow("3 Iers deuntje 3") << "highreel.mid";
        QTest::newRow("4 piano-muziek") << "furelise2.mid";
        QTest::newRow("5 even dansen") << "duits.mid";
        QTest::newRow("6 regendansje") << "singingrain.mid";
        QTest::newRow("7 Iers deuntje 2") << "pipeswed.mid";
        QTest::newRow("8 begindeuntje") << "cooleys.mid";
    }

    void deuntjeIsMidiDatDeMixerLaadt()
    {
        QFETCH(QString, naam);
        const QByteArray bytes = leesBestand(bron(naam));
        // A 14-byte file header and the 8-byte head of one track make 22, so the fixed offsets
        // read below exist.
        QVERIFY2(bytes.size() > 22, qPrintable(naam));

        // Standard MIDI file: a 6-byte MThd header, then as many MTrk chunks as it names.
        QVERIFY(bytes.startsWith("MThd"));
        QCOMPARE(be32(bytes, 4), quint32(6));
        QVERIFY(be16(bytes, 8) <= 1);
        const int sporen = be16(bytes, 10);
        QVERIFY(sporen >= 1);
        qsizetype at = 14;
        // Each step checks that a track head fits before reading its length, then jumps over the
        // head and its contents.
        for (int s = 0; s < sporen; ++s) {
            QVERIFY2(at + 8 <= bytes.size() && bytes.mid(at, 4) == "MTrk", qPrintable(QString::number(s)));
            at += 8 + qsizetype(be32(bytes, at + 4));
        }
        // The tracks must end exactly at the end of the file, so both a cut-off last track and
        // stray bytes after it fail. One track of 100 bytes would need 14 + 8 + 100 = 122.
        QCOMPARE(at, bytes.size());

        Mix_Music *muziek = Mix_LoadMUS(QFile::encodeName(bron(naam)).constData());
        QVERIFY2(muziek, Mix_GetError());
        QCOMPARE(Mix_GetMusicType(muziek), MUS_MID);
        Mix_FreeMusic(muziek);
    }
};

QTEST_GUILESS_MAIN(TstGeluiden)
#include "tst_geluiden.moc"
