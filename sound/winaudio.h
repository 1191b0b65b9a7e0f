// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_mixer behind the two players on Windows. Effects play on the mixer's
// channels as on Linux; tunes go to the system's own General MIDI synthesizer
// (SDL2_mixer's native MIDI, through winmm), which every Windows has, so no
// sound font travels with the game. Without an audio device the game runs
// silently: effects return at once and the music reads as stopped; without a
// MIDI device the tunes alone stay silent.

#include "mixer.h"
#include "speler.h"

#include <QByteArray>

struct _Mix_Music;

class WinAudio : public Mixer {
public:
    WinAudio();

    // The system's synthesizer needs nothing set up ahead.
    void voorbereiden() {}
};

class WinWavSpeler final : public WavSpeler {
public:
    explicit WinWavSpeler(WinAudio &audio) : m_audio(audio) {}
    void speel(const QByteArray &wav) override;

private:
    WinAudio &m_audio;
};

// The mixer has one music slot: a play takes it over from whatever played there.
class WinMidiSpeler final : public MidiSpeler {
public:
    explicit WinMidiSpeler(WinAudio &audio) : m_audio(audio) {}
    ~WinMidiSpeler() override;

    void zetBestandsnaam(const QString &pad) override;
    void zetAfspeelAantal(int aantal) override;
    int afspeelStatus() override;
    void speel() override;
    void stop() override;

private:
    bool laad();
    void geefVrij();

    WinAudio &m_audio;
    // Its bytes stay while the mixer plays them: a changed file is read only
    // once the tune made of them is freed.
    Deuntje m_deuntje;
    _Mix_Music *m_muziek = nullptr;
};
