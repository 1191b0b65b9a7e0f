// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer.h"

#include "geluidsbestand.h"
#include "logboek.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

Mixer::Mixer()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the game does not run,
    // and the game could not be stopped at logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCWarning(lcGeluid) << "No sound: SDL cannot start its audio:" << SDL_GetError();
        return;
    }
    // 1024 frames (23 ms) keep the wait after an effect within 25 ms, while the
    // mixer wakes only 43 times a second when nothing plays (512 cost twice that).
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        qCWarning(lcGeluid) << "No sound: no audio device could be opened:" << Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
}

Mixer::~Mixer()
{
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace mixer {
void speelEffect(const QByteArray &bestand)
{
    if (bestand.isEmpty())
        return;
    // The mixer sets aside what the header claims: it gets only lengths that are true.
    const QByteArray wav = geluidsbestand::wav(bestand);
    if (wav.isEmpty()) {
        qCWarning(lcGeluid) << "Effect refused by the mixer: not a WAV file whose lengths hold," << bestand.size() << "bytes";
        return;
    }
    SDL_RWops *rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw) {
        qCWarning(lcGeluid) << "Effect not played:" << SDL_GetError();
        return;
    }
    Mix_Chunk *chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        qCWarning(lcGeluid) << "Effect refused by the mixer:" << Mix_GetError();
        return;
    }
    // The game's effects last about a second; a damaged header claiming a tiny sample rate would
    // otherwise hold the game for minutes.
    constexpr int kLangsteEffectMs = geluidsbestand::LangsteEffectSeconden * 1000;
    const int kanaal = Mix_PlayChannelTimed(-1, chunk, 0, kLangsteEffectMs);
    if (kanaal >= 0) {
        // The effect holds the game until it has been heard to its end.
        while (Mix_Playing(kanaal))
            SDL_Delay(1);
    } else {
        qCWarning(lcGeluid) << "Effect not played:" << Mix_GetError();
    }
    Mix_FreeChunk(chunk);
}
} // namespace mixer

bool Deuntje::veranderd() const
{
    return veranderd(QFileInfo(pad));
}

bool Deuntje::veranderd(const QFileInfo &info) const
{
    return m_gelezenPad != pad || info.lastModified() != m_gelezenTijd || info.size() != m_gelezenGrootte;
}

const QByteArray &Deuntje::bytes()
{
    const QFileInfo info(pad);
    if (!veranderd(info))
        return m_bytes;
    m_gelezenPad = pad;
    m_gelezenTijd = info.lastModified();
    m_gelezenGrootte = info.size();
    QString reden;
    m_bytes = geluidsbestand::leesMidi(pad, &reden);
    if (m_bytes.isEmpty())
        qCWarning(lcGeluid) << "Tune not loaded, the music stays silent:" << pad << reden;
    return m_bytes;
}
