// SPDX-License-Identifier: GPL-3.0-or-later
#include "winaudio.h"

#include "geluidsbestand.h"
#include "logboek.h"

#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {
// The player whose tune holds the mixer's one music slot.
WinMidiSpeler *gSlotHouder = nullptr;
} // namespace

WinAudio::WinAudio()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the game does not run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCWarning(lcGeluid) << "No sound: SDL cannot start its audio:" << SDL_GetError();
        return;
    }
    // As on Linux: 1024 frames keep the wait after an effect within 25 ms.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        qCWarning(lcGeluid) << "No sound: no audio device could be opened:" << Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The tunes' decoder; without it (no MIDI device) only the music stays silent.
    if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0)
        qCWarning(lcGeluid) << "No music: the mixer has no MIDI player:" << Mix_GetError();
    m_open = true;
}

WinAudio::~WinAudio()
{
    if (!m_open)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WinWavSpeler::speel(const QByteArray &bestand)
{
    if (!m_audio.open() || bestand.isEmpty())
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

WinMidiSpeler::~WinMidiSpeler()
{
    geefVrij();
}

void WinMidiSpeler::zetBestandsnaam(const QString &pad)
{
    m_pad = pad;
}

void WinMidiSpeler::zetAfspeelAantal(int aantal)
{
    m_aantal = aantal;
}

int WinMidiSpeler::afspeelStatus()
{
    return gSlotHouder == this && m_muziek && Mix_PlayingMusic() ? Speelt : Gestopt;
}

bool WinMidiSpeler::laad()
{
    const QFileInfo info(m_pad);
    if (m_muziek && m_geladenPad == m_pad && info.lastModified() == m_geladenTijd && info.size() == m_geladenGrootte)
        return true;
    geefVrij();
    m_geladenPad = m_pad;
    m_geladenTijd = info.lastModified();
    m_geladenGrootte = info.size();
    // The same reader as on Linux: only a tune whose lengths hold reaches the system.
    QString reden;
    m_deuntje = geluidsbestand::leesMidi(m_pad, &reden);
    if (m_deuntje.isEmpty()) {
        qCWarning(lcGeluid) << "Tune not loaded, the music stays silent:" << m_pad << reden;
        return false;
    }
    SDL_RWops *rw = SDL_RWFromConstMem(m_deuntje.constData(), int(m_deuntje.size()));
    if (!rw)
        return false;
    m_muziek = Mix_LoadMUSType_RW(rw, MUS_MID, 1);
    if (!m_muziek) {
        qCWarning(lcGeluid) << "Tune not played: the system's MIDI synthesizer refused it:" << m_pad << Mix_GetError();
        return false;
    }
    return true;
}

void WinMidiSpeler::geefVrij()
{
    if (!m_muziek)
        return;
    // Freeing a tune that plays halts it first.
    Mix_FreeMusic(m_muziek);
    m_muziek = nullptr;
    if (gSlotHouder == this)
        gSlotHouder = nullptr;
}

void WinMidiSpeler::speel()
{
    if (!m_audio.open() || m_pad.isEmpty())
        return;
    if (gSlotHouder == this)
        Mix_HaltMusic();
    if (!laad())
        return;
    // The tune plays `aantal` times in all, from its beginning, then stops.
    if (Mix_PlayMusic(m_muziek, std::max(1, m_aantal)) != 0) {
        qCWarning(lcGeluid) << "Tune not played:" << m_pad << Mix_GetError();
        return;
    }
    gSlotHouder = this;
}

void WinMidiSpeler::stop()
{
    if (gSlotHouder != this)
        return;
    Mix_HaltMusic();
    gSlotHouder = nullptr;
}
