// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded with LD_PRELOAD into the game: an audio device that never closes, as a
// sound server that has stopped answering or a headset gone mid-game. Closing
// the mixer (Mix_CloseAudio) waits for ever; everything else is SDL's own. The
// first Mix_OpenAudio writes its result to $TUIMEL_GELUID_OPEN, so a test knows
// the device was open.

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

extern "C" {
int Mix_OpenAudio(int rate, unsigned short formaat, int kanalen, int brokken);
void Mix_CloseAudio();

int Mix_OpenAudio(int rate, unsigned short formaat, int kanalen, int brokken)
{
    using Open = int (*)(int, unsigned short, int, int);
    // The mixer comes with the game's audio module, which is loaded on its own
    // (not into the global scope that RTLD_NEXT searches).
    void *echt = dlsym(RTLD_NEXT, "Mix_OpenAudio");
    if (!echt) {
        if (void *mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD))
            echt = dlsym(mixer, "Mix_OpenAudio");
    }
    const int uit = echt ? reinterpret_cast<Open>(echt)(rate, formaat, kanalen, brokken) : -1;
    if (const char *merk = std::getenv("TUIMEL_GELUID_OPEN")) {
        if (FILE *f = std::fopen(merk, "w")) {
            std::fprintf(f, "%d\n", uit);
            std::fclose(f);
        }
    }
    return uit;
}

void Mix_CloseAudio()
{
    for (;;)
        pause();
}
}
