// SPDX-License-Identifier: GPL-3.0-or-later
#include "geluidsbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace geluidsbestand {

namespace {

quint32 be32(QByteArrayView b, qsizetype i) { return qFromBigEndian<quint32>(b.data() + i); }
quint16 be16(QByteArrayView b, qsizetype i) { return qFromBigEndian<quint16>(b.data() + i); }
quint32 le32(QByteArrayView b, qsizetype i) { return qFromLittleEndian<quint32>(b.data() + i); }
quint16 le16(QByteArrayView b, qsizetype i) { return qFromLittleEndian<quint16>(b.data() + i); }

void zetBe32(QByteArray &b, qsizetype i, quint32 w) { qToBigEndian(w, b.data() + i); }
void zetBe16(QByteArray &b, qsizetype i, quint16 w) { qToBigEndian(w, b.data() + i); }
void zetLe32(QByteArray &b, qsizetype i, quint32 w) { qToLittleEndian(w, b.data() + i); }

// A variable-length number of a MIDI file: at most four bytes of seven bits.
std::optional<quint32> varLengte(QByteArrayView b, qsizetype &i)
{
    quint32 waarde = 0;
    for (int k = 0; k < 4; ++k) {
        if (i >= b.size())
            return std::nullopt;
        const auto c = uchar(b[i++]);
        waarde = (waarde << 7) | (c & 0x7F);
        if (!(c & 0x80))
            return waarde;
    }
    return std::nullopt;
}

// One track read event by event: alone to find its last whole event, side by
// side with the others in the order of play. Stops at whatever it cannot read,
// as the player does.
struct Spoorlezer {
    QByteArrayView spoor;
    int nummer = 0;
    qsizetype i = 0;
    quint64 tik = 0; // of the event at i
    uchar status = 0; // for running status

    // Reads the time before the next event; false when the track has ended.
    bool volgende()
    {
        const auto delta = varLengte(spoor, i);
        if (!delta || i >= spoor.size())
            return false;
        tik += *delta;
        return true;
    }
};

// The event at the reader's place, stepped over; false when it cannot be read,
// and the track ends there. Every length an event states (system exclusive and
// meta events) must lie within the track. Running status is set by a channel
// event and ends at a system exclusive or meta event: a data byte after one of
// those belongs to no event.
bool leesGebeurtenis(Spoorlezer &l, Gebeurtenis &g)
{
    const QByteArrayView s = l.spoor;
    g = Gebeurtenis{};
    g.tik = l.tik;
    g.spoor = l.nummer;
    const auto b = uchar(s[l.i]);
    if (b == 0xFF || b == 0xF0 || b == 0xF7) {
        const qsizetype begin = ++l.i;
        if (b == 0xFF && l.i++ >= s.size())
            return false;
        const auto lengte = varLengte(s, l.i);
        if (!lengte || *lengte > quint64(s.size() - l.i))
            return false;
        const qsizetype inhoud = l.i;
        l.i += *lengte;
        l.status = 0;
        g.status = b;
        if (b == 0xFF) {
            g.data1 = uchar(s[begin]);
            // FluidSynth takes a tempo of three bytes only.
            if (g.data1 == 0x51 && *lengte == 3)
                g.tempo = quint32(uchar(s[inhoud])) << 16 | quint32(uchar(s[inhoud + 1])) << 8
                    | uchar(s[inhoud + 2]);
        }
        return true;
    }
    if (b & 0x80) {
        // The other system messages have no place in a file.
        if (b > 0xEF)
            return false;
        l.status = b;
        ++l.i;
    } else if (!l.status) {
        return false;
    }
    const int data = (l.status & 0xF0) == 0xC0 || (l.status & 0xF0) == 0xD0 ? 1 : 2;
    if (data > s.size() - l.i)
        return false;
    g.status = l.status;
    g.data1 = uchar(s[l.i]);
    g.data2 = data == 2 ? uchar(s[l.i + 1]) : 0;
    l.i += data;
    return true;
}

// The bytes of a track up to the end of its last whole event.
qsizetype heleGebeurtenissen(QByteArrayView spoor)
{
    Spoorlezer l{spoor};
    qsizetype heel = 0;
    Gebeurtenis g;
    while (l.volgende() && leesGebeurtenis(l, g))
        heel = l.i;
    return heel;
}

// Whether the header counts its ticks in frames of SMPTE time code rather than
// in quarter notes.
bool smpte(QByteArrayView midi) { return be16(midi, 12) & 0x8000; }

// The header's length when the bytes begin with a header that the file holds; 0 otherwise.
quint32 kopLengte(QByteArrayView midi)
{
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return 0;
    const quint32 lengte = be32(midi, 4);
    return lengte < 6 || lengte > quint64(midi.size() - 8) ? 0 : lengte;
}

} // namespace

bool Gebeurtenis::isNoot() const
{
    return (status & 0xF0) == 0x90 && data2 > 0;
}

void elkeGebeurtenis(QByteArrayView midi, const std::function<void(const Gebeurtenis &)> &bij)
{
    const quint32 kop = kopLengte(midi);
    if (!kop)
        return;
    std::vector<Spoorlezer> sporen;
    // The next event of every track, earliest first; within a tick, track by
    // track, as the player hands them on.
    using Volgende = std::pair<quint64, std::size_t>;
    std::priority_queue<Volgende, std::vector<Volgende>, std::greater<>> wachtrij;
    qsizetype i = 8 + qsizetype(kop);
    int nummer = 0;
    while (midi.size() - i >= 8) {
        const qsizetype lengte = qsizetype(qMin<quint64>(be32(midi, i + 4), quint64(midi.size() - i - 8)));
        if (midi.sliced(i, 4) == QByteArrayView("MTrk")) {
            Spoorlezer l{midi.sliced(i + 8, lengte), nummer++};
            if (l.volgende()) {
                wachtrij.emplace(l.tik, sporen.size());
                sporen.push_back(l);
            }
        }
        i += 8 + lengte;
    }
    Gebeurtenis g;
    while (!wachtrij.empty()) {
        const std::size_t n = wachtrij.top().second;
        wachtrij.pop();
        Spoorlezer &l = sporen[n];
        if (!leesGebeurtenis(l, g))
            continue;
        bij(g);
        if (l.volgende())
            wachtrij.emplace(l.tik, n);
    }
}

Drukte drukste(QByteArrayView midi)
{
    Drukte uit;
    if (!kopLengte(midi))
        return uit;
    // Time is counted in microseconds times the ticks of a quarter note, so that
    // a tick at tempo t (microseconds a quarter note) lasts exactly t.
    // With 0 ticks a quarter note (or SMPTE time, which is not played) every tick
    // is a moment of its own.
    const quint64 kwart = smpte(midi) ? 0 : be16(midi, 12);
    const quint64 moment = quint64(MomentMicroseconden) * kwart;
    quint64 tempo = 500000; // until the tune says otherwise
    quint64 vorigeTik = 0;
    quint64 sindsBegin = 0; // since the current moment began, at most `moment`
    quint64 beginTik = 0;
    int gebeurtenissen = 0;
    int noten = 0;
    elkeGebeurtenis(midi, [&](const Gebeurtenis &g) {
        if (g.tik != vorigeTik) {
            // More ticks than the moment lasts would only saturate: the product stays small.
            sindsBegin = qMin(moment, sindsBegin + qMin(g.tik - vorigeTik, moment) * tempo);
            vorigeTik = g.tik;
            if (sindsBegin >= moment) {
                sindsBegin = 0;
                beginTik = g.tik;
                gebeurtenissen = 0;
                noten = 0;
            }
        }
        if (g.tempo)
            tempo = *g.tempo;
        if (++gebeurtenissen > uit.gebeurtenissen) {
            uit.gebeurtenissen = gebeurtenissen;
            uit.gebeurtenissenTik = beginTik;
        }
        if (g.isNoot() && ++noten > uit.noten) {
            uit.noten = noten;
            uit.notenTik = beginTik;
        }
    });
    return uit;
}

QByteArray midi(QByteArrayView bytes, QString *reden)
{
    const quint32 kop = kopLengte(bytes);
    if (!kop)
        return {};
    QByteArray uit;
    // Never more than the file holds: one buffer, filled once.
    uit.reserve(bytes.size());
    uit += bytes.first(8 + kop);
    quint16 sporen = 0;
    const quint16 beloofd = be16(bytes, 10);
    qsizetype i = 8 + kop;
    while (sporen < beloofd && bytes.size() - i >= 8) {
        const QByteArrayView id = bytes.sliced(i, 4);
        // A chunk that runs past the end holds what is left: the file was cut short.
        const qsizetype lengte = qsizetype(qMin<quint64>(be32(bytes, i + 4), quint64(bytes.size() - i - 8)));
        const QByteArrayView inhoud = bytes.sliced(i + 8, lengte);
        i += 8 + lengte;
        if (id != QByteArrayView("MTrk"))
            continue;
        const qsizetype heel = heleGebeurtenissen(inhoud);
        const qsizetype begin = uit.size();
        uit += "MTrk....";
        zetBe32(uit, begin + 4, quint32(heel));
        uit += inhoud.first(heel);
        ++sporen;
    }
    if (sporen == 0)
        return {};
    zetBe16(uit, 10, sporen);

    const auto weiger = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return QByteArray();
    };
    if (smpte(uit))
        return weiger(QStringLiteral("it keeps SMPTE time, which the synthesizer does not play"));
    const Drukte d = drukste(uit);
    if (d.noten > MaxNotenPerMoment)
        return weiger(QStringLiteral("%1 notes start at one moment (tick %2), more than %3")
                          .arg(d.noten)
                          .arg(d.notenTik)
                          .arg(MaxNotenPerMoment));
    if (d.gebeurtenissen > MaxGebeurtenissenPerMoment)
        return weiger(QStringLiteral("%1 events fall at one moment (tick %2), more than %3")
                          .arg(d.gebeurtenissen)
                          .arg(d.gebeurtenissenTik)
                          .arg(MaxGebeurtenissenPerMoment));
    // A tune kept while it plays holds its own size, not that of the junk around it.
    uit.squeeze();
    return uit;
}

QByteArray leesMidi(const QString &pad, QString *reden)
{
    const auto mislukt = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return QByteArray();
    };
    const QFileInfo info(pad);
    if (!info.exists())
        return mislukt(QStringLiteral("no such file"));
    if (!info.isFile())
        return mislukt(QStringLiteral("not a regular file"));
    if (info.size() > MaxMidiGrootte)
        return mislukt(QStringLiteral("larger than %1 bytes").arg(MaxMidiGrootte));
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return mislukt(f.errorString());
    // As much as the file holds: a read up to the limit sets the whole limit aside first.
    const QByteArray bytes = f.read(qMin(info.size(), MaxMidiGrootte));
    if (f.error() != QFileDevice::NoError)
        return mislukt(f.errorString());
    QString waarom;
    const QByteArray deuntje = midi(bytes, &waarom);
    if (deuntje.isEmpty())
        return mislukt(waarom.isEmpty()
                           ? QStringLiteral("not a standard MIDI file, or its header claims more than the file holds")
                           : waarom);
    return deuntje;
}

QByteArray wav(QByteArrayView bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != QByteArrayView("WAVE"))
        return {};
    QByteArray uit = bytes.first(12).toByteArray();
    qsizetype i = 12;
    quint64 perSeconde = 0;
    while (bytes.size() - i >= 8) {
        const QByteArrayView id = bytes.sliced(i, 4);
        const quint32 opgegeven = le32(bytes, i + 4);
        const qsizetype rest = bytes.size() - i - 8;
        if (id == QByteArrayView("data")) {
            if (!perSeconde)
                return {};
            // A file cut short plays the part that is there; no more than plays.
            const qsizetype lengte = qsizetype(
                qMin<quint64>(qMin<quint64>(opgegeven, quint64(rest)), perSeconde * LangsteEffectSeconden));
            const qsizetype begin = uit.size();
            uit += bytes.sliced(i, 8);
            zetLe32(uit, begin + 4, quint32(lengte));
            uit += bytes.sliced(i + 8, lengte);
            if (lengte % 2)
                uit += '\0'; // chunks are padded to an even length
            zetLe32(uit, 4, quint32(uit.size() - 8));
            return uit;
        }
        if (opgegeven > quint64(rest))
            return {};
        if (id == QByteArrayView("fmt ")) {
            if (opgegeven < 16)
                return {};
            const quint16 vorm = le16(bytes, i + 8);
            const quint16 kanalen = le16(bytes, i + 10);
            const quint32 rate = le32(bytes, i + 12);
            const quint16 bits = le16(bytes, i + 22);
            if (!kanalen || !rate)
                return {};
            // Plain samples: what a second holds. Packed ones (ADPCM and the like)
            // take fewer bytes, so two bytes a sample is an upper bound.
            const bool plat = vorm == 1 || vorm == 3 || vorm == 0xFFFE;
            const quint64 bytesPerSample = plat ? qMax<quint64>(1, (quint64(bits) + 7) / 8) : 2;
            perSeconde = quint64(rate) * kanalen * bytesPerSample;
        }
        // Chunks are padded to an even length.
        const qsizetype stap = 8 + qsizetype(opgegeven) + (opgegeven % 2);
        uit += bytes.sliced(i, qMin(stap, bytes.size() - i));
        i += stap;
    }
    return {};
}

} // namespace geluidsbestand
