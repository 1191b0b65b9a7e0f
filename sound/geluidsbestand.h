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

namespace geluidsbestand {

// Larger files are not sounds of this game: the tunes are a few kilobytes, the
// effects about a second (ten seconds of 48 kHz 7.1 float are 15 MB).
inline constexpr qint64 MaxMidiGrootte = 4 * 1024 * 1024;
inline constexpr qint64 MaxWavGrootte = 16 * 1024 * 1024;

// An effect plays at most this long, whatever its header claims.
inline constexpr int LangsteEffectSeconden = 10;

// A standard MIDI file rebuilt from what it holds: the header chunk, then every
// track chunk up to its last whole event, its length saying exactly that. Other
// chunks and whatever follows the tracks are left out, and the header counts the
// tracks that are there, so a tune cut short plays what it has. Empty when the
// bytes are no MIDI file or the header claims more than the file holds.
QByteArray midi(QByteArrayView bytes);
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
