// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module: SDL2_mixer and FluidSynth behind the motor the program loads.

#include "klankmotor.h"
#include "sdlaudio.h"

#include <QtGlobal>

namespace {
class SdlKlankmotor final : public Klankmotor {
public:
    WavSpeler &wav() override { return m_wav; }
    std::unique_ptr<MidiSpeler> maakMidiSpeler() override { return std::make_unique<SdlMidiSpeler>(m_audio); }
    void voorbereiden() override { m_audio.voorbereiden(); }

private:
    SdlAudio m_audio;
    SdlWavSpeler m_wav{m_audio};
};
} // namespace

extern "C" Q_DECL_EXPORT Klankmotor *tuimel_klankmotor()
{
    return new SdlKlankmotor;
}
