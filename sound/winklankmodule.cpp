// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module on Windows: SDL2_mixer, with the system's own MIDI synthesizer.

#include "klankmotor.h"
#include "winaudio.h"

#include <QtGlobal>

namespace {
class WinKlankmotor final : public Klankmotor {
public:
    WavSpeler &wav() override { return m_wav; }
    std::unique_ptr<MidiSpeler> maakMidiSpeler() override { return std::make_unique<WinMidiSpeler>(m_audio); }
    void voorbereiden() override { m_audio.voorbereiden(); }

private:
    WinAudio m_audio;
    WinWavSpeler m_wav{m_audio};
};
} // namespace

extern "C" Q_DECL_EXPORT Klankmotor *tuimel_klankmotor()
{
    return new WinKlankmotor;
}
