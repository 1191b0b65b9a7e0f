// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio behind the two players, in a module of its own (tuimel-klank.so).
// SDL2, SDL2_mixer and FluidSynth pull in some forty libraries; the program
// loads the module only once the splash is on screen, so none of them delays
// the first window.

#include "speler.h"

#include <memory>

class Klankmotor {
public:
    virtual ~Klankmotor() = default;
    // Plays effects; silent without an audio device.
    virtual WavSpeler &wav() = 0;
    virtual std::unique_ptr<MidiSpeler> maakMidiSpeler() = 0;
    // Sets up what the first tune needs (the synthesizer and its sound font), so
    // that starting it later costs little.
    virtual void voorbereiden() = 0;
};

// The module's one entry point: a new motor, which the caller owns. The audio
// device is opened here.
#define TUIMEL_KLANKMOTOR_SYMBOOL "tuimel_klankmotor"
extern "C" {
typedef Klankmotor *(*TuimelKlankmotorMaker)();
Klankmotor *tuimel_klankmotor();
}
