#include "sdlaudio.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
// General MIDI sound fonts that Debian ships; the first one found is used.
const char *const kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};
} // namespace

SdlAudio::SdlAudio()
{
    // SDL would otherwise catch SIGINT and SIGTERM for an event loop the game does not run,
    // and the game could not be stopped at logout.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (!qEnvironmentVariableIsSet("SDL_SOUNDFONTS")) {
        for (const char *sf : kSoundfonts) {
            if (QFile::exists(QString::fromLatin1(sf))) {
                Mix_SetSoundFonts(sf);
                break;
            }
        }
    }
    Mix_Init(MIX_INIT_MID);
    // 1024 frames (23 ms) keep the wait after an effect within 25 ms, while the
    // mixer wakes only 43 times a second when nothing plays (512 cost twice that).
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
}

SdlAudio::~SdlAudio()
{
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlWavSpeler::speel(const QByteArray &wav)
{
    if (!m_audio.open() || wav.isEmpty())
        return;
    SDL_RWops *rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw)
        return;
    Mix_Chunk *chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk)
        return;
    const int kanaal = Mix_PlayChannel(-1, chunk, 0);
    if (kanaal >= 0) {
        // The effect holds the game until it has been heard to its end.
        while (Mix_Playing(kanaal))
            SDL_Delay(1);
    }
    Mix_FreeChunk(chunk);
}

SdlMidiSpeler::~SdlMidiSpeler()
{
    if (m_muziek) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_muziek);
    }
}

void SdlMidiSpeler::zetBestandsnaam(const QString &pad)
{
    m_pad = pad;
}

void SdlMidiSpeler::zetAfspeelAantal(int aantal)
{
    m_aantal = aantal;
}

int SdlMidiSpeler::afspeelStatus()
{
    if (!m_audio.open())
        return Gestopt;
    return Mix_PlayingMusic() ? Speelt : Gestopt;
}

bool SdlMidiSpeler::laad()
{
    const QFileInfo info(m_pad);
    if (m_muziek && m_geladenPad == m_pad && info.lastModified() == m_geladenTijd
        && info.size() == m_geladenGrootte)
        return true;
    if (m_muziek) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_muziek);
        m_muziek = nullptr;
    }
    m_geladenPad = m_pad;
    m_geladenTijd = info.lastModified();
    m_geladenGrootte = info.size();
    // The mixer crashes on a folder in place of the tune (it opens fine and then
    // fails every read), and a pipe would never end: only plain files are played.
    if (!info.isFile())
        return false;
    m_muziek = Mix_LoadMUS(QFile::encodeName(m_pad).constData());
    return m_muziek != nullptr;
}

void SdlMidiSpeler::speel()
{
    if (!m_audio.open() || m_pad.isEmpty())
        return;
    if (!laad())
        return;
    // SDL2_mixer plays the music `loops` times in all (0 and 1 both mean once).
    Mix_PlayMusic(m_muziek, m_aantal < 1 ? 1 : m_aantal);
}

void SdlMidiSpeler::stop()
{
    if (m_audio.open())
        Mix_HaltMusic();
}
