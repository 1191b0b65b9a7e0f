// SPDX-License-Identifier: GPL-3.0-or-later
#include "deelfont.h"

#include "geluidsbestand.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace deelfont {

// Finds which bank and program pairs a MIDI tune really plays, and writes a small SoundFont 2 in
// memory that holds only those. The two public functions share nothing but the key form bank * 256
// + program: the keys found here are what maak() takes. There leesFont() checks the tables first,
// so that later steps can index them without checks; then the links are followed from presets to
// instruments to samples, all three are renumbered, and the sample points are read from the still
// open file. A font that fails a check gives an empty result.
QSet<int> gebruiktePresets(const QByteArray &midi)
{
    QSet<int> uit;
    std::array<int, 16> bank{};
    std::array<int, 16> gekozenBank{};
    std::array<int, 16> programma{};
    gekozenBank[9] = SlagwerkBank;
    // In the order the player hands the events on, over all tracks.
    geluidsbestand::elkeGebeurtenis(midi, [&](const geluidsbestand::Gebeurtenis &g) {
        // System and meta events carry no channel in their low four bits, so they must not reach
        // the arrays below.
        if (g.status >= 0xF0)
            return;
        const auto kanaal = std::size_t(g.status & 0x0f);
        switch (g.status & 0xf0) {
        case 0xb0:
            // The percussion channel keeps its bank.
            if (g.data1 == 0 && kanaal != 9)
                bank[kanaal] = g.data2;
            break;
        case 0xc0:
            // The bank is latched here and not at the controller. Controller 0 with value 8 and
            // then program 5 makes later notes count as 8 * 256 + 5 = 2053; without the program
            // change they keep the old bank.
            programma[kanaal] = g.data1;
            if (kanaal != 9)
                gekozenBank[kanaal] = bank[kanaal];
            break;
        case 0x90:
            // A note-on with velocity 0 ends a note, and isNoot() leaves it out.
            if (g.isNoot())
                uit.insert(sleutel(gekozenBank[kanaal], programma[kanaal]));
            break;
        default:
            break;
        }
    });
    return uit;
}

namespace {

// --- SoundFont 2 ---------------------------------------------------------

quint16 le16(const char *p)
{
    // The uchar casts keep a byte of 0x80 or more from being sign-extended over the other byte.
    return quint16(uchar(p[0]) | uchar(p[1]) << 8);
}
quint32 le32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
        | quint32(uchar(p[3])) << 24;
}
void zet16(char *p, quint32 v)
{
    p[0] = char(v & 0xff);
    p[1] = char((v >> 8) & 0xff);
}
void zet32(char *p, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = char((v >> (8 * k)) & 0xff);
}

// A RIFF chunk: name, length, content. The length leaves out the padding byte: 5 bytes of content
// give a length of 5 and a chunk of 14 bytes.
QByteArray stuk(const char *naam, const QByteArray &inhoud)
{
    QByteArray uit(naam, 4);
    uit.resize(8);
    zet32(uit.data() + 4, quint32(inhoud.size()));
    uit += inhoud;
    if (inhoud.size() % 2)
        uit += '\0';
    return uit;
}

// Generator numbers that point elsewhere.
constexpr quint16 kInstrument = 41;
constexpr quint16 kSampleId = 53;
// Every sample is followed by at least 46 zero points.
constexpr quint32 kNaSample = 46;
// Sample types the cut cannot copy: samples in ROM, and compressed ones.
constexpr quint16 kRomSample = 0x8000;
constexpr quint16 kGecomprimeerd = 0x0010;

// A table of fixed-size records as they stand in the file, `maat` bytes each. aantal() counts the
// closing record too, and rij() does not check its index.
struct Tabel {
    QByteArray bytes;
    int maat = 1;
    int aantal() const { return int(bytes.size() / maat); }
    const char *rij(int i) const { return bytes.constData() + qsizetype(i) * maat; }
};

// The tables are held in memory, but the sample points stay in the file: for those only byte
// offsets from its start and lengths are kept. sm24Begin is -1 when the font has no extra 8 bits
// per point.
struct Font {
    QByteArray info;
    qint64 smplBegin = 0;
    qint64 smplLengte = 0;
    qint64 sm24Begin = -1;
    qint64 sm24Lengte = 0;
    Tabel phdr{{}, 38}, pbag{{}, 4}, pmod{{}, 10}, pgen{{}, 4};
    Tabel inst{{}, 22}, ibag{{}, 4}, imod{{}, 10}, igen{{}, 4}, shdr{{}, 46};
};

// The chunks of the font, read and checked: every count and index in range.
std::optional<Font> leesFont(QFile &f)
{
    Font font;
    const qint64 grootte = f.size();
    const QByteArray kop = f.read(12);
    if (kop.size() < 12 || !kop.startsWith("RIFF") || kop.mid(8, 4) != "sfbk")
        return std::nullopt;
    QHash<QByteArray, Tabel *> tabellen = {
        {"phdr", &font.phdr}, {"pbag", &font.pbag}, {"pmod", &font.pmod}, {"pgen", &font.pgen},
        {"inst", &font.inst}, {"ibag", &font.ibag}, {"imod", &font.imod}, {"igen", &font.igen},
        {"shdr", &font.shdr}};
    QSet<QByteArray> gevonden;
    qint64 pos = 12;
    // Bytes after the stated RIFF length are ignored, and a length beyond the file is held to the
    // file.
    const qint64 riffEind = std::min<qint64>(grootte, 8 + qint64(le32(kop.constData() + 4)));
    while (pos + 12 <= riffEind) {
        f.seek(pos);
        const QByteArray lk = f.read(12);
        if (lk.size() < 12)
            return std::nullopt;
        const qint64 lengte = le32(lk.constData() + 4);
        if (pos + 8 + lengte > riffEind)
            return std::nullopt;
        const qint64 eind = pos + 8 + lengte;
        if (lk.startsWith("LIST")) {
            const QByteArray soort = lk.mid(8, 4);
            if (soort == "INFO") {
                f.seek(pos);
                // Kept with its 8-byte chunk header, so that maak() can append it as it is.
                font.info = f.read(8 + lengte);
            } else if (soort == "sdta" || soort == "pdta") {
                qint64 p = pos + 12;
                while (p + 8 <= eind) {
                    f.seek(p);
                    const QByteArray sk = f.read(8);
                    if (sk.size() < 8)
                        return std::nullopt;
                    const qint64 sl = le32(sk.constData() + 4);
                    if (p + 8 + sl > eind)
                        return std::nullopt;
                    const QByteArray naam = sk.left(4);
                    if (naam == "smpl") {
                        font.smplBegin = p + 8;
                        font.smplLengte = sl;
                    } else if (naam == "sm24") {
                        font.sm24Begin = p + 8;
                        font.sm24Lengte = sl;
                    } else if (Tabel *t = tabellen.value(naam)) {
                        // Only whole records, and at most 64 MiB, so that a false length cannot
                        // claim a huge buffer.
                        if (sl % t->maat || sl > (1 << 26))
                            return std::nullopt;
                        t->bytes = f.read(sl);
                        if (t->bytes.size() != sl)
                            return std::nullopt;
                        gevonden.insert(naam);
                    }
                    p += 8 + sl + (sl & 1);
                }
            }
        }
        pos = eind + (lengte & 1);
    }
    // Version 2 only: version 3 fonts hold compressed samples.
    if (font.info.size() < 16 || gevonden.size() != tabellen.size())
        return std::nullopt;
    const qsizetype ifil = font.info.indexOf("ifil");
    // The major version comes after the four bytes of the name and the four of the length, hence
    // offset 8 and at least 10 bytes.
    if (ifil < 0 || ifil + 10 > font.info.size() || le16(font.info.constData() + ifil + 8) != 2)
        return std::nullopt;
    for (Tabel *t : std::as_const(tabellen)) {
        if (t->aantal() < 1)
            return std::nullopt;
    }
    // The last record of these tables only closes them, so one real record takes two.
    if (font.phdr.aantal() < 2 || font.inst.aantal() < 2 || font.shdr.aantal() < 2)
        return std::nullopt;
    // Bags, generators and modulators: the indices rise and stay in their tables.
    auto oplopend = [](const Tabel &kop2, int veld, const Tabel &doel) {
        // Checks the 16-bit index at offset `veld` of each record, the closing one included. That
        // is what lets later code read record i + 1 for the end of a range. With a target of 6
        // records, 0, 2, 5 passes; 0, 5, 2 and 0, 2, 6 do not.
        int vorige = 0;
        for (int i = 0; i < kop2.aantal(); ++i) {
            const int n = le16(kop2.rij(i) + veld);
            if (n < vorige || n >= doel.aantal())
                return false;
            vorige = n;
        }
        return true;
    };
    if (!oplopend(font.phdr, 24, font.pbag) || !oplopend(font.pbag, 0, font.pgen)
        || !oplopend(font.pbag, 2, font.pmod) || !oplopend(font.inst, 20, font.ibag)
        || !oplopend(font.ibag, 0, font.igen) || !oplopend(font.ibag, 2, font.imod))
        return std::nullopt;
    if (font.smplLengte <= 0)
        return std::nullopt;
    return font;
}

int zoekPreset(const Font &font, int bank, int programma)
{
    // Stops before the closing record, which is no preset.
    for (int i = 0; i + 1 < font.phdr.aantal(); ++i) {
        const char *r = font.phdr.rij(i);
        if (le16(r + 22) == bank && le16(r + 20) == programma)
            return i;
    }
    return -1;
}

// The preset FluidSynth settles on for a bank and program, or -1.
int kiesPreset(const Font &font, int s)
{
    // Key 2053 is bank 8, program 5: it tries (8, 5), then (0, 5), then (0, 0). Key 32776 is bank
    // 128, program 8, and falls back to (128, 0) only.
    const int bank = s / 256;
    const int programma = s % 256;
    int i = zoekPreset(font, bank, programma);
    if (i >= 0)
        return i;
    if (bank == SlagwerkBank)
        return zoekPreset(font, SlagwerkBank, 0);
    i = zoekPreset(font, 0, programma);
    if (i < 0 && programma != 0)
        i = zoekPreset(font, 0, 0);
    return i;
}

// The records [van, tot) of a table.
QByteArray kopieer(const Tabel &t, int van, int tot)
{
    return t.bytes.mid(qsizetype(van) * t.maat, qsizetype(tot - van) * t.maat);
}

// Copies the zones [van, tot) of a bag table with their generators and
// modulators onto the ends of the new tables, pointing generator `verwijzing`
// (instrument or sample) through `nieuw`. False if it points outside.
bool kopieerZones(const Tabel &bag, const Tabel &gen, const Tabel &mod, int van, int tot, quint16 verwijzing,
                  const QHash<int, int> &nieuw, QByteArray &nBag, QByteArray &nGen, QByteArray &nMod)
{
    for (int z = van; z < tot; ++z) {
        // A zone ends where the next one begins. Record z + 1 exists because `tot` is at most the
        // index of the closing record.
        const int g0 = le16(bag.rij(z));
        const int g1 = le16(bag.rij(z + 1));
        const int m0 = le16(bag.rij(z) + 2);
        const int m1 = le16(bag.rij(z + 1) + 2);
        QByteArray b(4, '\0');
        // The new zone starts where its generators and modulators are about to land, so both
        // positions must be taken before the appends below. With 40 bytes in nGen, the zone starts
        // at generator 10.
        zet16(b.data(), quint32(nGen.size() / 4));
        zet16(b.data() + 2, quint32(nMod.size() / 10));
        nBag += b;
        QByteArray gens = kopieer(gen, g0, g1);
        for (int k = 0; k < g1 - g0; ++k) {
            char *r = gens.data() + k * 4;
            if (le16(r) == verwijzing) {
                const auto it = nieuw.constFind(le16(r + 2));
                // verwijzingen() collected the indices from these same zones, so a missing one
                // means the tables and the map do not belong together.
                if (it == nieuw.constEnd())
                    return false;
                zet16(r + 2, quint32(*it));
            }
        }
        nGen += gens;
        nMod += kopieer(mod, m0, m1);
    }
    return true;
}

// What zones [van, tot) point to through generator `verwijzing`, in order of
// first use; false if an index lies outside `aantal`.
bool verwijzingen(const Tabel &bag, const Tabel &gen, int van, int tot, quint16 verwijzing, int aantal,
                  QList<int> &uit)
{
    for (int z = van; z < tot; ++z) {
        for (int g = le16(bag.rij(z)); g < le16(bag.rij(z + 1)); ++g) {
            if (le16(gen.rij(g)) != verwijzing)
                continue;
            const int n = le16(gen.rij(g) + 2);
            // `aantal` leaves out the closing record, so a link to that record is refused as well.
            if (n >= aantal)
                return false;
            if (!uit.contains(n))
                uit.append(n);
        }
    }
    return true;
}

// The closing record of a table: zeros, with a name if one is given and `waarde` at offset `veld`
// unless that is negative. The name must fit in `maat` bytes.
QByteArray terminal(int maat, const char *naam, int veld, int waarde)
{
    QByteArray r(maat, '\0');
    if (naam)
        std::copy_n(naam, qstrlen(naam), r.data());
    if (veld >= 0)
        zet16(r.data() + veld, quint32(waarde));
    return r;
}

} // namespace

QByteArray maak(const QString &sf2Pad, const QSet<int> &presets)
{
    QFile f(sf2Pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Font> gelezen = leesFont(f);
    if (!gelezen)
        return {};
    const Font &font = *gelezen;

    QList<int> gekozen;
    QList<int> sleutels = presets.values();
    std::sort(sleutels.begin(), sleutels.end());
    for (int s : std::as_const(sleutels)) {
        const int p = kiesPreset(font, s);
        // Different keys can fall back to the same preset, which must go in once: without a bank
        // 8, keys 2053 and 5 both choose program 5 of bank 0.
        if (p >= 0 && !gekozen.contains(p))
            gekozen.append(p);
    }
    std::sort(gekozen.begin(), gekozen.end());

    // The instruments of those presets, and the samples of those instruments.
    QList<int> instrumenten;
    // The zones of a preset run from its own bag index up to that of the next record; for the last
    // preset the closing record gives the end.
    for (int p : std::as_const(gekozen)) {
        if (!verwijzingen(font.pbag, font.pgen, le16(font.phdr.rij(p) + 24), le16(font.phdr.rij(p + 1) + 24),
                          kInstrument, font.inst.aantal() - 1, instrumenten))
            return {};
    }
    std::sort(instrumenten.begin(), instrumenten.end());
    QList<int> samples;
    for (int i : std::as_const(instrumenten)) {
        if (!verwijzingen(font.ibag, font.igen, le16(font.inst.rij(i) + 20), le16(font.inst.rij(i + 1) + 20),
                          kSampleId, font.shdr.aantal() - 1, samples))
            return {};
    }
    // A stereo sample brings its other half.
    for (qsizetype k = 0; k < samples.size(); ++k) {
        const char *r = font.shdr.rij(samples[k]);
        const quint16 soort = le16(r + 44);
        // Such a sample makes the whole cut fail, and the caller then loads the full font.
        if (soort & (kRomSample | kGecomprimeerd))
            return {};
        const int ander = le16(r + 42);
        // Bits 2, 4 and 8 mark a right, left or linked sample. The list grows while the loop runs,
        // so an added half gets the same type check and can bring its own partner.
        if ((soort & 0x0e) && ander < font.shdr.aantal() - 1 && !samples.contains(ander))
            samples.append(ander);
    }
    std::sort(samples.begin(), samples.end());

    QHash<int, int> nieuwInstrument;
    for (int k = 0; k < instrumenten.size(); ++k)
        nieuwInstrument.insert(instrumenten[k], k);
    QHash<int, int> nieuwSample;
    for (int k = 0; k < samples.size(); ++k)
        nieuwSample.insert(samples[k], k);

    // Where each used sample goes: its points with the zero points after it.
    const qint64 punten = font.smplLengte / 2;
    // The extra 8 bits are used only if there is a byte for every point; otherwise the cut font is
    // plain 16-bit.
    const bool met24 = font.sm24Begin >= 0 && font.sm24Lengte >= punten;
    struct Plaats {
        quint32 begin;
        quint32 eind;
        quint32 nieuwBegin;
    };
    QList<Plaats> plaatsen;
    quint32 nieuwePunten = 0;
    QByteArray shdr;
    for (int s : std::as_const(samples)) {
        QByteArray r = font.shdr.bytes.mid(qsizetype(s) * 46, 46);
        const quint32 begin = le32(r.constData() + 20);
        const quint32 eind = le32(r.constData() + 24);
        // The limit of 2^30 points keeps the byte count within the 32 bits of a chunk length.
        if (begin > eind || eind > punten || qint64(nieuwePunten) + (eind - begin) + kNaSample > (qint64(1) << 30))
            return {};
        plaatsen.append({begin, eind, nieuwePunten});
        // Start, end, loop start and loop end move by the same distance, so the loop keeps its
        // place within the sample. If 146 points are taken and a sample runs from 1000 to 1100,
        // the shift is -854: it now runs from 146 to 246, a loop start of 1020 becomes 166, and
        // the next sample begins at 292.
        const qint64 schuif = qint64(nieuwePunten) - qint64(begin);
        for (int veld : {20, 24, 28, 32})
            zet32(r.data() + veld, quint32(qint64(le32(r.constData() + veld)) + schuif));
        const quint16 soort = le16(r.constData() + 44);
        // The partner needs its new number too. A sample without one, or whose partner is not in
        // the cut, gets 0.
        zet16(r.data() + 42, quint32((soort & 0x0e) ? nieuwSample.value(le16(r.constData() + 42), 0) : 0));
        shdr += r;
        nieuwePunten += eind - begin + kNaSample;
    }
    shdr += terminal(46, "EOS", -1, 0);

    QByteArray phdr, pbag, pgen, pmod;
    for (int p : std::as_const(gekozen)) {
        QByteArray r = font.phdr.bytes.mid(qsizetype(p) * 38, 38);
        // Set before kopieerZones() appends, while the size of pbag still tells where this
        // preset's zones begin.
        zet16(r.data() + 24, quint32(pbag.size() / 4));
        phdr += r;
        if (!kopieerZones(font.pbag, font.pgen, font.pmod, le16(font.phdr.rij(p) + 24),
                          le16(font.phdr.rij(p + 1) + 24), kInstrument, nieuwInstrument, pbag, pgen, pmod))
            return {};
    }
    // The order matters: each closing record holds the count of the table it points into, taken
    // before that table gets its own closing record.
    phdr += terminal(38, "EOP", 24, int(pbag.size() / 4));
    pbag += terminal(4, nullptr, 0, int(pgen.size() / 4));
    // terminal() fills one field only; the modulator index is the last two bytes of the record.
    zet16(pbag.data() + pbag.size() - 2, quint32(pmod.size() / 10));
    pgen += terminal(4, nullptr, -1, 0);
    pmod += terminal(10, nullptr, -1, 0);

    QByteArray inst, ibag, igen, imod;
    for (int i : std::as_const(instrumenten)) {
        // Instruments go the same way as presets, with their generators pointing to samples
        // instead.
        QByteArray r = font.inst.bytes.mid(qsizetype(i) * 22, 22);
        zet16(r.data() + 20, quint32(ibag.size() / 4));
        inst += r;
        if (!kopieerZones(font.ibag, font.igen, font.imod, le16(font.inst.rij(i) + 20),
                          le16(font.inst.rij(i + 1) + 20), kSampleId, nieuwSample, ibag, igen, imod))
            return {};
    }
    inst += terminal(22, "EOI", 20, int(ibag.size() / 4));
    ibag += terminal(4, nullptr, 0, int(igen.size() / 4));
    zet16(ibag.data() + ibag.size() - 2, quint32(imod.size() / 10));
    igen += terminal(4, nullptr, -1, 0);
    imod += terminal(10, nullptr, -1, 0);

    // The format fixes the order of these nine chunks.
    const QByteArray pdta = stuk("phdr", phdr) + stuk("pbag", pbag) + stuk("pmod", pmod) + stuk("pgen", pgen)
        + stuk("inst", inst) + stuk("ibag", ibag) + stuk("imod", imod) + stuk("igen", igen) + stuk("shdr", shdr);

    // One buffer, the samples read straight into it: a font of a few hundred KB
    // copied from buffer to buffer would cost more than all the rest.
    const qint64 smplBytes = qint64(nieuwePunten) * 2;
    // One byte a point, rounded up to even: 293 points take 294 bytes.
    const qint64 sm24Bytes = met24 ? (qint64(nieuwePunten) + 1) / 2 * 2 : 0;
    const qint64 sdtaBytes = 4 + 8 + smplBytes + (met24 ? 8 + sm24Bytes : 0);
    // Everything after the first 8 bytes. The lengths are written before the content, so these
    // sums must match exactly what is appended below.
    const qint64 totaal = 4 + font.info.size() + 8 + sdtaBytes + 8 + 4 + pdta.size();
    QByteArray uit;
    uit.reserve(8 + totaal);
    auto kop = [&uit](const char *naam, qint64 lengte) {
        uit.append(naam, 4);
        char l[4];
        zet32(l, quint32(lengte));
        uit.append(l, 4);
    };
    // Grows the buffer by `metNullen` zero bytes and reads `aantal` bytes over the front of them;
    // what is not read stays zero. `aantal` may not be larger than `metNullen`.
    auto leesIn = [&f, &uit](qint64 pos, qint64 aantal, qint64 metNullen) {
        const qsizetype hier = uit.size();
        uit.resize(hier + metNullen, '\0');
        return f.seek(pos) && f.read(uit.data() + hier, aantal) == aantal;
    };
    kop("RIFF", totaal);
    uit.append("sfbk", 4);
    uit += font.info;
    kop("LIST", sdtaBytes);
    uit.append("sdta", 4);
    kop("smpl", smplBytes);
    for (const Plaats &p : std::as_const(plaatsen)) {
        // The points after the sample come from the font as far as it has them. For a sample that
        // ends 10 points before the end of the data, 10 are read and 36 stay zero.
        const qint64 tot = std::min<qint64>(qint64(p.eind) + kNaSample, punten);
        if (!leesIn(font.smplBegin + qint64(p.begin) * 2, (tot - p.begin) * 2,
                    (qint64(p.eind) - p.begin + kNaSample) * 2))
            return {};
    }
    if (met24) {
        // The header states the length without the padding byte that may follow the points.
        kop("sm24", nieuwePunten);
        for (const Plaats &p : std::as_const(plaatsen)) {
            const qint64 tot = std::min<qint64>(qint64(p.eind) + kNaSample, punten);
            if (!leesIn(font.sm24Begin + p.begin, tot - p.begin, qint64(p.eind) - p.begin + kNaSample))
                return {};
        }
        if (nieuwePunten % 2)
            uit.append('\0');
    }
    kop("LIST", 4 + pdta.size());
    uit.append("pdta", 4);
    uit += pdta;
    return uit;
}

} // namespace deelfont
