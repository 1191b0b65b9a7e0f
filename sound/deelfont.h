// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound font cut down to what one tune plays. FluidSynth turns every preset,
// instrument and zone of a font into tables of its own (about 7 MB for the
// 136 presets of TimGM6mb, even before any sample is loaded); a tune of the game
// plays three or four instruments. The cut font holds those presets as they are
// in the full font, with their instruments and samples byte for byte, so the
// tune sounds exactly as it does with the full font.

#include <QByteArray>
#include <QSet>
#include <QString>

namespace deelfont {

// A preset as FluidSynth looks it up: bank * 256 + program.
constexpr int sleutel(int bank, int programma) { return bank * 256 + programma; }
// The bank of the percussion channel (the tenth).
constexpr int SlagwerkBank = 128;

// The bank and program in effect at each note of a standard MIDI file, per
// channel: program 0 of bank 0 until a program change (bank 128 on the tenth
// channel), bank select (controller 0) taking effect at the next program change.
// Program changes that no note follows are left out. The events are those the
// player gets (geluidsbestand::elkeGebeurtenis reads them). Empty for anything
// that is not a MIDI file.
QSet<int> gebruiktePresets(const QByteArray &midi);

// A SoundFont 2 with only the presets FluidSynth would choose for `presets`
// (falling back as it does: the same program in bank 0, then program 0 of
// bank 0, or program 0 of the percussion bank), their instruments and their
// samples. Empty when the file cannot be read as an uncompressed SoundFont 2:
// the caller then loads the whole font.
QByteArray maak(const QString &sf2Pad, const QSet<int> &presets);

} // namespace deelfont
