// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readers of the sound files: what the players are handed of a tune or an
// effect. Every length in a file is checked against the bytes that are really
// there before anything is set aside for it, so a damaged or hostile header
// can never make the synthesizer or the mixer ask for gigabytes. What fails
// the checks is empty, and an empty sound is silence.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace geluidsbestand {

// Larger files are not sounds of this game: the tunes are a few kilobytes, the
// effects about a second (ten seconds of 48 kHz 7.1 float are 15 MB).
inline constexpr qint64 MaxMidiGrootte = 4 * 1024 * 1024;
inline constexpr qint64 MaxWavGrootte = 16 * 1024 * 1024;

// An effect plays at most this long, whatever its header claims.
inline constexpr int LangsteEffectSeconden = 10;

// What a tune may ask of the synthesizer at one moment. The player hands on at
// once every event that falls due within one of its steps (64 samples, 1.5 ms at
// 44.1 kHz), over all tracks, so a moment is one tick, or ticks that follow each
// other within MomentMicroseconden at the tune's tempo (a tempo of 0 makes the
// whole tune one moment). The game's tunes ask at most 20 events and 6 notes of
// a moment; a tune from a sequencer that sets up 16 channels at its start asks a
// few hundred events. Above these bounds a tune is a flood: FluidSynth would
// spend seconds on one moment, holding the mixer, for notes no one hears past
// the 48 voices.
inline constexpr int MaxGebeurtenissenPerMoment = 4096;
inline constexpr int MaxNotenPerMoment = 512; // note-ons, over all channels
inline constexpr int MomentMicroseconden = 1000;

// One event of a standard MIDI file's track.
struct Gebeurtenis {
    quint64 tik = 0; // since the start of the tune
    int spoor = 0;   // the track's place among the file's tracks, from 0
    // A channel message's status (0x80 to 0xEF, running status filled in), or
    // 0xF0 and 0xF7 (system exclusive) or 0xFF (meta event).
    uchar status = 0;
    uchar data1 = 0; // a channel message's data bytes; a meta event's type
    uchar data2 = 0;
    std::optional<quint32> tempo; // a tempo event's microseconds a quarter note
    bool isNoot() const; // a note-on of a velocity above 0
};
// The events of every track, in the order the player hands them on: by tick,
// within a tick track by track, each track in its own order. A track ends at
// the first event that cannot be read: one that runs past the track's end or
// states a length beyond it, a system message other than system exclusive and
// meta events, or a data byte without running status. Running status is set by
// a channel message and ends at a system exclusive or meta event. The one
// reader of MIDI events: what the synthesizer is handed, the busiest moment and
// the instruments a tune plays are all read by it. Linear in the size of the
// file (times the logarithm of the number of tracks).
void elkeGebeurtenis(QByteArrayView midi, const std::function<void(const Gebeurtenis &)> &bij);

// The busiest moment of a standard MIDI file: the most events, the most note-ons,
// and the tick where each of those moments begins.
struct Drukte {
    int gebeurtenissen = 0;
    quint64 gebeurtenissenTik = 0;
    int noten = 0;
    quint64 notenTik = 0;
};
// Zero for anything that is not a MIDI file.
Drukte drukste(QByteArrayView midi);

// A standard MIDI file rebuilt from what it holds: the header chunk, then every
// track chunk up to its last whole event (as elkeGebeurtenis reads it), its
// length saying exactly that. Other chunks and whatever follows the tracks are
// left out, and the header counts the tracks that are there, so a tune cut
// short plays what it has. Empty when the
// bytes are no MIDI file, the header claims more than the file holds, the tune
// keeps SMPTE time (which FluidSynth does not play) or asks more of one moment
// than the bounds above; for these last two `reden` says why.
QByteArray midi(QByteArrayView bytes, QString *reden = nullptr);
// The tune file at `pad`, read as above; empty when it is not a regular file, is
// larger than MaxMidiGrootte or cannot be read, and `reden` then says why.
QByteArray leesMidi(const QString &pad, QString *reden = nullptr);

// A WAV file as the mixer may have it: the RIFF chunks up to the sound data,
// whose length is cut to the bytes that are there and to what plays in
// LangsteEffectSeconden (so the mixer never converts more). Empty when a chunk
// before the data claims more than the file holds, the format chunk is missing
// or too short, or the data has no channels or no sample rate.
QByteArray wav(QByteArrayView bytes);

} // namespace geluidsbestand
