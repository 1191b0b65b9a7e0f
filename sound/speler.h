// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two players the game drives. The game plays through SDL2_mixer; tests use
// recording fakes.

#include <QByteArray>
#include <QString>

// Plays a whole WAV file held in memory and returns when it has finished.
class WavSpeler {
public:
    virtual ~WavSpeler() = default;
    virtual void speel(const QByteArray &wav) = 0;
};

// A MIDI player with exactly the five operations the music host uses.
class MidiSpeler {
public:
    static constexpr int Speelt = 2;
    static constexpr int Gestopt = 0;

    virtual ~MidiSpeler() = default;
    virtual void zetBestandsnaam(const QString &pad) = 0;
    // The current tune is played this many times in a row, then the player stops.
    virtual void zetAfspeelAantal(int aantal) = 0;
    // 2 while playing, 0 while stopped; anything else is a passing state.
    virtual int afspeelStatus() = 0;
    // Returns at once; the tune plays on in the background.
    virtual void speel() = 0;
    virtual void stop() = 0;
};
