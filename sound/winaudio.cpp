// SPDX-License-Identifier: GPL-3.0-or-later
#include "winaudio.h"

#include "geluidsbestand.h"
#include "logboek.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {
// The player whose tune holds the mixer's one music slot.
WinMidiSpeler *gSlotHouder = nullptr;
} // namespace

WinAudio::WinAudio()
{
    // The tunes' decoder; without it (no MIDI device) only the music stays silent.
    if (open() && (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0)
        qCWarning(lcGeluid) << "No music: the mixer has no MIDI player:" << Mix_GetError();
}

void WinWavSpeler::speel(const QByteArray &bestand)
{
    if (m_audio.open())
        mixer::speelEffect(bestand);
}

WinMidiSpeler::~WinMidiSpeler()
{
    geefVrij();
}

void WinMidiSpeler::zetBestandsnaam(const QString &pad)
{
    m_deuntje.pad = pad;
}

void WinMidiSpeler::zetAfspeelAantal(int aantal)
{
    m_deuntje.aantal = aantal;
}

int WinMidiSpeler::afspeelStatus()
{
    return gSlotHouder == this && m_muziek && Mix_PlayingMusic() ? Speelt : Gestopt;
}

bool WinMidiSpeler::laad()
{
    if (m_muziek && !m_deuntje.veranderd())
        return true;
    geefVrij();
    // The same reader as on Linux: only a tune whose lengths hold reaches the system.
    const QByteArray &deuntje = m_deuntje.bytes();
    if (deuntje.isEmpty())
        return false;
    SDL_RWops *rw = SDL_RWFromConstMem(deuntje.constData(), int(deuntje.size()));
    if (!rw)
        return false;
    m_muziek = Mix_LoadMUSType_RW(rw, MUS_MID, 1);
    if (!m_muziek) {
        qCWarning(lcGeluid) << "Tune not played: the system's MIDI synthesizer refused it:" << m_deuntje.pad
                            << Mix_GetError();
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
    if (!m_audio.open() || m_deuntje.pad.isEmpty())
        return;
    if (gSlotHouder == this)
        Mix_HaltMusic();
    if (!laad())
        return;
    // The tune plays `aantal` times in all, from its beginning, then stops.
    if (Mix_PlayMusic(m_muziek, std::max(1, m_deuntje.aantal)) != 0) {
        qCWarning(lcGeluid) << "Tune not played:" << m_deuntje.pad << Mix_GetError();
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
