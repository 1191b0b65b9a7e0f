// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_mixer and FluidSynth behind the two players. Without an audio device the
// game runs silently: effects return at once and the music reads as stopped.
//
// Effects play on the mixer's channels. Tunes play through one FluidSynth
// synthesizer that lives as long as the SdlAudio: it is made when the first tune
// is played (or by voorbereiden), holds only the instruments of the playing tune
// (see fontlader.h) and renders into the mixer's music slot, under the effects.

#include "mixer.h"
#include "speler.h"

#include <QByteArray>

#include <memory>

typedef struct _fluid_player_t fluid_player_t;

class SdlAudio : public Mixer {
public:
    SdlAudio();
    ~SdlAudio();

    // Makes the synthesizer now rather than at the first tune.
    void voorbereiden() { synth(); }

private:
    friend class SdlMidiSpeler;
    struct Synth;
    // The synthesizer, made on first use; null without a device or a sound font.
    Synth *synth();

    bool m_synthGeprobeerd = false;
    std::unique_ptr<Synth> m_synth;
};

class SdlWavSpeler final : public WavSpeler {
public:
    explicit SdlWavSpeler(SdlAudio &audio) : m_audio(audio) {}
    void speel(const QByteArray &wav) override;

private:
    SdlAudio &m_audio;
};

// Each play makes a fresh FluidSynth player on the shared synthesizer, so that
// the tune starts from its beginning with its full play count; stop removes it.
class SdlMidiSpeler final : public MidiSpeler {
public:
    explicit SdlMidiSpeler(SdlAudio &audio) : m_audio(audio) {}
    ~SdlMidiSpeler() override;

    void zetBestandsnaam(const QString &pad) override;
    void zetAfspeelAantal(int aantal) override;
    int afspeelStatus() override;
    void speel() override;
    void stop() override;

private:
    // fontVrij: unload the tune's instruments too (stop), or keep them for the
    // next tune (play).
    void verwijderSpeler(bool fontVrij);

    SdlAudio &m_audio;
    Deuntje m_deuntje;
    fluid_player_t *m_speler = nullptr;
};
