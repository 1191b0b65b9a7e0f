// SPDX-License-Identifier: GPL-3.0-or-later
// The sound font cut to a tune: which presets a tune plays, what the cut holds,
// and that a tune played with it sounds exactly as with the whole font.

#include "deelfont.h"
#include "fontlader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fluidsynth.h>

#include <memory>
#include <vector>

namespace {
// The tests that load a font skip when this one is not installed. Expected values further down,
// such as 136 presets and a missing kit 7 in bank 128, hold for this font only.
const QString kFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
const QString kDeuntjes = QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Geluid");

// A format 1 MIDI file with these tracks (events with their delta times, without
// the end-of-track event).
QByteArray midi(const QList<QByteArray> &sporen)
{
    // The explicit length keeps the zero bytes, at which a plain literal would end. The eleventh
    // byte is the high byte of the track count and the next line adds the low one, so the helper
    // can describe at most 255 tracks.
    QByteArray uit("MThd\0\0\0\x06\0\x01\0", 11);
    uit += char(sporen.size());
    uit += QByteArray("\0\x60", 2);
    for (const QByteArray &s : sporen) {
        // The end-of-track event is added before the size is taken, because the chunk length has
        // to count it.
        const QByteArray spoor = s + QByteArray("\0\xFF\x2F\0", 4);
        uit += "MTrk";
        // The chunk length is four bytes, highest first: a track of 300 bytes gives 00 00 01 2C.
        for (int k = 3; k >= 0; --k)
            uit += char((spoor.size() >> (8 * k)) & 0xff);
        uit += spoor;
    }
    return uit;
}

// Taking ints lets a row write status bytes such as 0xC0 without a cast, and appending one by one
// keeps the zeros.
QByteArray b(std::initializer_list<int> bytes)
{
    QByteArray uit;
    for (int v : bytes)
        uit += char(v);
    return uit;
}

using Sleutels = QList<int>;

// A QSet has no fixed order, so the keys are sorted before they are compared with a list.
Sleutels gesorteerd(const QSet<int> &s)
{
    Sleutels l = s.values();
    std::sort(l.begin(), l.end());
    return l;
}

// Owns one synthesizer that renders into memory, without an audio driver. A FontLader borrows both
// pointers, so it must be declared after its Synth: it is then destroyed first, while the pointers
// are still valid.
struct Synth {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_synth_t *synth = nullptr;
    Synth()
    {
        // As the game sets it up.
        fluid_settings_setint(settings, "synth.polyphony", 48);
        fluid_settings_setnum(settings, "synth.sample-rate", 44100);
        fluid_settings_setnum(settings, "synth.gain", 1.0);
        // The synth is created last because it takes its polyphony and sample rate from the
        // settings at that moment.
        synth = new_fluid_synth(settings);
    }
    ~Synth()
    {
        // The synth uses the settings, so it goes first.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    // Bank * 256 + program of every preset of every loaded font.
    Sleutels presets() const
    {
        Sleutels uit;
        for (int i = 0; i < fluid_synth_sfcount(synth); ++i) {
            fluid_sfont_t *f = fluid_synth_get_sfont(synth, i);
            fluid_sfont_iteration_start(f);
            // The position of the walk is kept inside the font, hence the start call before it; a
            // null preset ends the walk.
            while (fluid_preset_t *p = fluid_sfont_iteration_next(f))
                uit << deelfont::sleutel(fluid_preset_get_banknum(p), fluid_preset_get_num(p));
        }
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    // The first `seconden` of one play of the tune, as rendered.
    std::vector<float> speel(const QByteArray &deuntje, int seconden)
    {
        fluid_player_t *p = new_fluid_player(synth);
        fluid_player_add_mem(p, deuntje.constData(), size_t(deuntje.size()));
        fluid_player_play(p);
        std::vector<float> uit;
        std::vector<float> blok(2 * 1024);
        // The player's clock advances with the rendered samples, so the result does not depend on
        // real time. Whole blocks are counted, rounded down: 2 seconds give 88200 / 1024 = 86
        // blocks. A tune that finishes earlier ends the loop, so the returned length also tells
        // how long it played.
        for (int n = 0; n < seconden * 44100 / 1024 && fluid_player_get_status(p) == FLUID_PLAYER_PLAYING; ++n) {
            // Left and right share one buffer, starting at 0 and 1 with a step of 2, which
            // interleaves them; that is why the block holds 2 * 1024 floats.
            fluid_synth_write_float(synth, 1024, blok.data(), 0, 2, blok.data(), 1, 2);
            uit.insert(uit.end(), blok.begin(), blok.end());
        }
        delete_fluid_player(p);
        return uit;
    }
};

QByteArray lees(const QString &pad)
{
    QFile f(pad);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The tests build on each other: first the presets read from small handmade tunes, then the
// presets in the cut font, then the rendered sound, and last when the loader replaces, drops or
// refuses a cut. A function whose name ends in _data supplies the rows for the test it is named
// after.
class TstDeelfont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // FluidSynth's complaints about fixtures are expected here.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    }

    // In the tracks below each event starts with its delta time. A key in bank 0 equals its
    // program number, so 28 stands for bank 0, program 28; bank 8, program 10 is 8 * 256 + 10 =
    // 2058.
    void presetsATunePlays_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<Sleutels>("presets");
        QTest::newRow("program before the notes")
            << midi({b({0, 0xC0, 28, 0, 0x90, 60, 100, 10, 0x80, 60, 0})}) << Sleutels{28};
        QTest::newRow("a note before the program change plays program 0")
            << midi({b({0, 0x90, 60, 100, 0, 0xC0, 5, 0, 0x90, 62, 100})}) << Sleutels{0, 5};
        // Program 40 is set on a channel without notes and 41 comes after the last note, so only
        // the default program 0 is left.
        QTest::newRow("a program change no note follows is left out")
            << midi({b({0, 0xC1, 40, 0, 0x90, 60, 100, 0, 0xC0, 41})}) << Sleutels{0};
        QTest::newRow("velocity 0 is a note off")
            << midi({b({0, 0xC0, 9, 0, 0x90, 60, 0})}) << Sleutels{};
        QTest::newRow("running status")
            << midi({b({0, 0xC2, 73, 0, 0x92, 60, 100, 10, 62, 100})}) << Sleutels{73};
        // Bank 5 is selected before program 25, yet the expected key is 128 * 256 + 25 = 32793,
        // not one in bank 5.
        QTest::newRow("percussion channel: bank 128, bank select ignored")
            << midi({b({0, 0x99, 36, 100, 0, 0xB9, 0, 5, 0, 0xC9, 25, 0, 0x99, 38, 100})})
            << Sleutels{deelfont::sleutel(128, 0), deelfont::sleutel(128, 25)};
        // The first note follows the bank select but still plays bank 0, program 0; bank 8 counts
        // only from the program change on.
        QTest::newRow("bank select waits for the program change")
            << midi({b({0, 0xB0, 0, 8, 0, 0x90, 60, 100, 0, 0xC0, 10, 0, 0x90, 62, 100})})
            << Sleutels{0, deelfont::sleutel(8, 10)};
        // The program belongs to the channel, not to the track. Both events fall at tick 0, so the
        // order of the tracks puts the program change first.
        QTest::newRow("program in one track, notes in another")
            << midi({b({0, 0xC3, 32}), b({0, 0x93, 40, 90})}) << Sleutels{32};
        QTest::newRow("meta events and sysex are skipped")
            << midi({b({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xF0, 2, 0x7E, 0xF7, 0, 0xC0, 24, 0, 0x90, 60, 1})})
            << Sleutels{24};
        // Running status ends at a meta event or a system exclusive: a data byte
        // after one ends the track, as in what the synthesizer is handed.
        QTest::newRow("running status does not outlive a meta event")
            << midi({b({0, 0xC0, 5, 0, 0xFF, 0x01, 1, 'x', 0, 7, 0, 0x90, 60, 100})}) << Sleutels{};
        // The 7 after the system exclusive would be a new program under running status. Instead it
        // ends the track, and the note behind it is not counted.
        QTest::newRow("running status does not outlive a system exclusive")
            << midi({b({0, 0xC0, 5, 0, 0xF0, 1, 0xF7, 0, 7, 0, 0x90, 60, 100})}) << Sleutels{};
        QTest::newRow("a status byte after a meta event sets it again")
            << midi({b({0, 0xFF, 0x01, 1, 'x', 0, 0xC0, 5, 0, 0x90, 60, 100, 0, 62, 100})}) << Sleutels{5};
        // The program change made before the first track broke off still holds for the note in the
        // second.
        QTest::newRow("a track ended early leaves the others playing")
            << midi({b({0, 0xC0, 5, 0, 0xFF, 0x01, 1, 'x', 0, 7}), b({0, 0x90, 60, 100})}) << Sleutels{5};
        // Chopping four bytes removes the end-of-track event, so the file stops right after the
        // status 0x90 while the track length still claims more. Program 22 gets no complete note
        // and drops out.
        QTest::newRow("a cut track keeps what came before the cut")
            << midi({b({0, 0xC0, 21, 0, 0x90, 60, 100, 0, 0xC0, 22, 0, 0x90})}).chopped(4) << Sleutels{21};
        QTest::newRow("not MIDI") << QByteArray("RIFF....WAVEfmt ") << Sleutels{};
    }
    void presetsATunePlays()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(Sleutels, presets);
        QCOMPARE(gesorteerd(deelfont::gebruiktePresets(bestand)), presets);
    }

    void theCutHoldsThePresetsFluidSynthWouldChoose_data()
    {
        QTest::addColumn<Sleutels>("gevraagd");
        QTest::addColumn<Sleutels>("inDeFont");
        QTest::newRow("as asked") << Sleutels{40, 73} << Sleutels{40, 73};
        // Bank 5, program 40 is asked for as key 1320 and must come back as key 40.
        QTest::newRow("a missing bank falls back to bank 0") << Sleutels{deelfont::sleutel(5, 40)} << Sleutels{40};
        QTest::newRow("a missing drum kit falls back to the standard kit")
            << Sleutels{deelfont::sleutel(128, 7), deelfont::sleutel(128, 8)}
            << Sleutels{deelfont::sleutel(128, 0), deelfont::sleutel(128, 8)};
    }
    void theCutHoldsThePresetsFluidSynthWouldChoose()
    {
        QFETCH(Sleutels, gevraagd);
        QFETCH(Sleutels, inDeFont);
        if (!QFile::exists(kFont))
            QSKIP("TimGM6mb is not installed");
        const QSet<int> presets(gevraagd.begin(), gevraagd.end());
        const QByteArray deel = deelfont::maak(kFont, presets);
        // An empty array is how a refusal to cut shows, so it is ruled out before the size is
        // judged.
        QVERIFY(!deel.isEmpty());
        QVERIFY(deel.size() < QFileInfo(kFont).size() / 4);
        Synth s;
        FontLader lader(s.synth, s.settings, {kFont});
        QVERIFY(lader.zorgVoor(presets));
        QVERIFY(lader.gesneden());
        QCOMPARE(s.presets(), inDeFont);
    }

    // The whole point: same notes, same instruments, sample for sample.
    void aTuneSoundsAsWithTheWholeFont_data()
    {
        QTest::addColumn<QString>("deuntje");
        for (const QString &naam : QDir(kDeuntjes).entryList({QStringLiteral("*.mid")}))
            QTest::newRow(qPrintable(naam)) << naam;
    }
    void aTuneSoundsAsWithTheWholeFont()
    {
        QFETCH(QString, deuntje);
        if (!QFile::exists(kFont))
            QSKIP("TimGM6mb is not installed");
        const QByteArray bytes = lees(QDir(kDeuntjes).filePath(deuntje));
        QVERIFY(!bytes.isEmpty());

        Synth heel;
        // The last argument makes the synth assign presets to its channels again on loading, so
        // notes sound even without a program change.
        QVERIFY(fluid_synth_sfload(heel.synth, QFile::encodeName(kFont).constData(), 1) != FLUID_FAILED);
        Synth deel;
        FontLader lader(deel.synth, deel.settings, {kFont});
        QVERIFY(lader.zorgVoor(deelfont::gebruiktePresets(bytes)));
        // Without this check a loader that fell back to the whole font would pass the comparison
        // below without testing the cut.
        QVERIFY(lader.gesneden());
        QVERIFY(deel.presets().size() <= 4);

        const std::vector<float> a = heel.speel(bytes, 40);
        const std::vector<float> c = deel.speel(bytes, 40);
        // Two floats per frame, so this asks for more than 20 of the 40 seconds; a player that
        // stopped at once would otherwise compare two nearly empty results.
        QVERIFY(a.size() > 44100 * 2 * 20);
        QCOMPARE(c.size(), a.size());
        float luidst = 0;
        for (float v : a)
            luidst = std::max(luidst, std::abs(v));
        QVERIFY(luidst > 0.01f); // it is not silence that matches silence
        // Exact equality is possible because both synths start fresh with the same settings and
        // render the same blocks.
        QVERIFY(a == c);
    }

    // A tune that relies on the General MIDI defaults (program 0, on the tenth
    // channel the standard drum kit) sounds the first time it plays, as with
    // the whole font.
    void aTuneWithoutProgramChangesSoundsOnItsFirstPlay_data()
    {
        QTest::addColumn<QByteArray>("deuntje");
        // 0x30 is 48 ticks, half a quarter note at the 96 ticks set in the header. At the default
        // tempo that is a quarter of a second per note, well within the two seconds rendered.
        QTest::newRow("a melody") << midi({b({0, 0x90, 60, 100, 0x30, 0x80, 60, 0, 0, 0x90, 64, 100, 0x30, 0x80, 64, 0})});
        QTest::newRow("drums on channel 10")
            << midi({b({0, 0x99, 36, 100, 0x30, 0x89, 36, 0, 0, 0x99, 38, 100, 0x30, 0x89, 38, 0})});
        QTest::newRow("both, in two tracks")
            << midi({b({0, 0x90, 60, 100, 0x60, 0x80, 60, 0}), b({0, 0x99, 42, 100, 0x60, 0x89, 42, 0})});
    }
    void aTuneWithoutProgramChangesSoundsOnItsFirstPlay()
    {
        QFETCH(QByteArray, deuntje);
        if (!QFile::exists(kFont))
            QSKIP("TimGM6mb is not installed");
        Synth heel;
        QVERIFY(fluid_synth_sfload(heel.synth, QFile::encodeName(kFont).constData(), 1) != FLUID_FAILED);
        Synth deel;
        FontLader lader(deel.synth, deel.settings, {kFont});
        QVERIFY(lader.zorgVoor(deelfont::gebruiktePresets(deuntje)));
        QVERIFY(lader.gesneden());

        const std::vector<float> a = heel.speel(deuntje, 2);
        const std::vector<float> c = deel.speel(deuntje, 2);
        float luidst = 0;
        // The peak is taken from the cut font's output, so a channel left without a preset is
        // reported as silence, with its value, before the comparison.
        for (float v : c)
            luidst = std::max(luidst, std::abs(v));
        QVERIFY2(luidst > 0.01f, qPrintable(QString::number(luidst)));
        QVERIFY(a == c);
    }

    void theFontGoesWhenNoTunePlaysAndChangesWithTheTune()
    {
        if (!QFile::exists(kFont))
            QSKIP("TimGM6mb is not installed");
        Synth s;
        // The first path does not exist, so the loader has to pass over it and settle on the
        // second.
        FontLader lader(s.synth, s.settings, {QStringLiteral("/bestaat/niet.sf2"), kFont});
        QCOMPARE(lader.pad(), kFont);
        QVERIFY(lader.zorgVoor({40, 41}));
        QVERIFY(lader.zorgVoor({41})); // already there
        // Both presets are still there: a request already covered by the loaded cut does not
        // shrink it to 41 alone.
        QCOMPARE(s.presets(), (Sleutels{40, 41}));
        QVERIFY(lader.zorgVoor({0}));
        // Program 0 was not in the cut, so a new one replaces it; the old presets are not kept
        // alongside.
        QCOMPARE(s.presets(), (Sleutels{0}));
        lader.laatVrij();
        QCOMPARE(fluid_synth_sfcount(s.synth), 0);
        // A tune whose notes could not be told gets the whole font, which stays.
        QVERIFY(lader.zorgVoor({}));
        QVERIFY(!lader.gesneden());
        QCOMPARE(s.presets().size(), 136);
        lader.laatVrij();
        // Unlike the cut above, the whole font survives laatVrij, so the count is 1 here and not
        // 0.
        QCOMPARE(fluid_synth_sfcount(s.synth), 1);
    }

    void aFontThatCannotBeCutIsLoadedWhole_data()
    {
        QTest::addColumn<QString>("wat");
        QTest::newRow("version 3 (compressed samples)") << "sf3";
        QTest::newRow("a preset's bag index out of range") << "index";
        QTest::newRow("cut short inside the preset tables") << "kort";
    }
    void aFontThatCannotBeCutIsLoadedWhole()
    {
        QFETCH(QString, wat);
        if (!QFile::exists(kFont))
            QSKIP("TimGM6mb is not installed");
        QByteArray font = lees(kFont);
        const qsizetype ifil = font.indexOf("ifil");
        const qsizetype phdr = font.indexOf("phdr");
        QVERIFY(ifil > 0 && phdr > 0);
        // Tells whether the row demands that the whole font loads. Where it is false, either
        // outcome is accepted, as long as no cut is reported.
        bool heelLaadbaar = true;
        if (wat == QStringLiteral("sf3")) {
            // The chunk's name and length take eight bytes, so its data starts at + 8, here with
            // the low byte of the major version.
            font[ifil + 8] = 3;
        } else if (wat == QStringLiteral("index")) {
            // The bag index of the first preset, far past the bags.
            font[phdr + 8 + 24] = char(0xff);
            // With the 0xff before it this makes 0x7FFF, or 32767, low byte first. The index sits
            // at offset 24 of a preset record, after the name, program and bank.
            font[phdr + 8 + 25] = char(0x7f);
            heelLaadbaar = false;
        } else {
            // Preset records are 38 bytes long, so 100 bytes leave two whole ones and 24 bytes of
            // the third.
            font.truncate(phdr + 8 + 100);
            heelLaadbaar = false;
        }
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("font.sf2"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(font);
        // Closing writes out what is still buffered; the calls below open the font again by its
        // path.
        f.close();

        QVERIFY(deelfont::maak(pad, {40}).isEmpty());
        Synth s;
        FontLader lader(s.synth, s.settings, {pad});
        // FluidSynth itself judges whether the whole font loads.
        const bool geladen = lader.zorgVoor({40});
        if (heelLaadbaar)
            QVERIFY(geladen);
        QVERIFY(!lader.gesneden());
    }
};

QTEST_MAIN(TstDeelfont)
#include "tst_deelfont.moc"
