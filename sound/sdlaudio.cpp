// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdlaudio.h"

#include "deelfont.h"
#include "fontlader.h"
#include "geluidsbestand.h"
#include "logboek.h"

#include <QFile>
#include <QStringList>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace {
// General MIDI sound fonts that Debian ships; the first one found is used.
const char *const kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// FluidSynth's own messages, told in the game's category instead of written to
// standard error, so the logging rules switch them off with the game's own. It
// speaks from the mixer's thread too, and may say the same for every note (a
// chord beyond the 48 voices: "Failed to allocate a synthesis process" with the
// channel and key), so each kind of message is told once a tune: messages that
// differ only in their numbers are one kind, and after kMaxSoorten kinds the rest
// of the tune stays still. On the mixer's thread a message costs a test of the
// category, a hash and a short lock; only one that is told costs more.
class FluidLog {
public:
    static FluidLog &zelf()
    {
        static FluidLog log;
        return log;
    }

    // Takes FluidSynth's log over while an SdlAudio lives (before it makes a
    // synthesizer) and hands it back after the last one.
    void neem()
    {
        std::lock_guard slot(m_slot);
        if (m_houders++ == 0) {
            for (int niveau = 0; niveau < LAST_LOG_LEVEL; ++niveau)
                m_vorige[std::size_t(niveau)] = fluid_set_log_function(niveau, &FluidLog::schrijf, this);
        }
    }
    void geefTerug()
    {
        std::lock_guard slot(m_slot);
        if (--m_houders == 0) {
            for (int niveau = 0; niveau < LAST_LOG_LEVEL; ++niveau)
                fluid_set_log_function(niveau, m_vorige[std::size_t(niveau)], nullptr);
        }
    }

    // A new tune: what FluidSynth says about it is told again.
    void nieuwDeuntje()
    {
        std::lock_guard slot(m_slot);
        m_verteld = 0;
    }

private:
    static constexpr int kMaxSoorten = 16;

    static void schrijf(int niveau, const char *tekst, void *data)
    {
        const QtMsgType soort = niveau == FLUID_PANIC ? QtCriticalMsg
            : niveau <= FLUID_WARN                    ? QtWarningMsg
            : niveau == FLUID_INFO                    ? QtInfoMsg
                                                      : QtDebugMsg;
        if (!tekst || !lcGeluid().isEnabled(soort))
            return;
        auto &log = *static_cast<FluidLog *>(data);
        const quint64 s = soortVan(niveau, tekst);
        bool teVeel = false;
        {
            std::lock_guard slot(log.m_slot);
            const auto eind = log.m_soorten.begin() + std::min(log.m_verteld, kMaxSoorten);
            if (log.m_verteld > kMaxSoorten || std::find(log.m_soorten.begin(), eind, s) != eind)
                return;
            if (log.m_verteld == kMaxSoorten)
                teVeel = true;
            else
                log.m_soorten[std::size_t(log.m_verteld)] = s;
            ++log.m_verteld;
        }
        const QString regel = teVeel
            ? QStringLiteral("FluidSynth says more than %1 kinds of things about this tune; the rest is not shown")
                  .arg(kMaxSoorten)
            : QStringLiteral("FluidSynth: ") + QString::fromLocal8Bit(tekst);
        switch (soort) {
        case QtCriticalMsg:
            qCCritical(lcGeluid).noquote() << regel;
            break;
        case QtWarningMsg:
            qCWarning(lcGeluid).noquote() << regel;
            break;
        case QtInfoMsg:
            qCInfo(lcGeluid).noquote() << regel;
            break;
        default:
            qCDebug(lcGeluid).noquote() << regel;
            break;
        }
    }

    // The message with every run of digits as one mark, and its level: a hash.
    static quint64 soortVan(int niveau, const char *tekst)
    {
        quint64 h = 1469598103934665603ull ^ quint64(niveau);
        bool cijfer = false;
        for (const char *p = tekst; *p; ++p) {
            const bool nu = *p >= '0' && *p <= '9';
            if (!(nu && cijfer))
                h = (h ^ uchar(nu ? '#' : *p)) * 1099511628211ull;
            cijfer = nu;
        }
        return h;
    }

    std::mutex m_slot;
    int m_houders = 0;
    std::array<fluid_log_function_t, LAST_LOG_LEVEL> m_vorige{};
    std::array<quint64, kMaxSoorten> m_soorten{};
    int m_verteld = 0; // kinds told in this tune; kMaxSoorten + 1 once the rest is still
};

// SDL_SOUNDFONTS (colon-separated, as SDL2_mixer reads it) goes before Debian's fonts.
QStringList soundfonts()
{
    QStringList lijst = qEnvironmentVariable("SDL_SOUNDFONTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *sf : kSoundfonts)
        lijst << QString::fromLatin1(sf);
    return lijst;
}
} // namespace

// The synthesizer and the players on it. The mixer's audio thread renders it
// while the game thread makes and removes players: `slot` keeps them apart.
// (SDL2_mixer opens its own device, not the one SDL_LockAudio() locks.)
struct SdlAudio::Synth {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    std::unique_ptr<FontLader> fonts;
    std::mutex slot;
    std::vector<fluid_player_t *> spelers;
    int kanalen = 2;
    bool zwevend = false; // float samples in place of 16-bit ones
    int rate = 44100;
    // Frames still to render after the last note, so the reverb dies away.
    int naklank = 0;
    // Set by stop: the next block is rendered (so the synthesizer carries out the
    // sounds-off) but not heard, and the reverb is not left to ring.
    bool stil = false;

    ~Synth()
    {
        fonts.reset();
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    bool spelend()
    {
        for (fluid_player_t *p : spelers) {
            if (fluid_player_get_status(p) == FLUID_PLAYER_PLAYING)
                return true;
        }
        return false;
    }

    // The mixer's music slot. The stream arrives as silence; the effects are
    // mixed over it afterwards.
    static void SDLCALL vul(void *udata, Uint8 *stream, int len)
    {
        auto &s = *static_cast<Synth *>(udata);
        std::lock_guard slot(s.slot);
        const int frames = len / (s.kanalen * (s.zwevend ? 4 : 2));
        const bool spelend = s.spelend();
        if (s.stil && !spelend) {
            s.schrijf(stream, frames);
            SDL_memset(stream, 0, size_t(len));
            s.stil = false;
            s.naklank = 0;
            return;
        }
        s.stil = false;
        if (spelend || fluid_synth_get_active_voice_count(s.synth) > 0)
            s.naklank = s.rate;
        else if (s.naklank <= 0)
            return; // nothing sounds: leave the silence and spare the CPU
        else
            s.naklank -= frames;
        s.schrijf(stream, frames);
    }

    void schrijf(Uint8 *stream, int frames)
    {
        const int r = kanalen > 1 ? 1 : 0;
        if (zwevend)
            fluid_synth_write_float(synth, frames, stream, 0, kanalen, stream, r, kanalen);
        else
            fluid_synth_write_s16(synth, frames, stream, 0, kanalen, stream, r, kanalen);
    }
};

SdlAudio::SdlAudio()
{
    // Before anything of FluidSynth is made, so that none of its words go past the game's log.
    FluidLog::zelf().neem();
}

SdlAudio::~SdlAudio()
{
    if (open()) {
        Mix_HaltChannel(-1);
        // Once the hook is gone the audio thread no longer touches the synthesizer.
        Mix_HookMusic(nullptr, nullptr);
        m_synth.reset();
    }
    FluidLog::zelf().geefTerug();
}

SdlAudio::Synth *SdlAudio::synth()
{
    if (m_synth || m_synthGeprobeerd || !open())
        return m_synth.get();
    m_synthGeprobeerd = true;

    int rate = 0;
    int kanalen = 0;
    Uint16 formaat = 0;
    if (!Mix_QuerySpec(&rate, &formaat, &kanalen) || kanalen < 1
        || (formaat != AUDIO_S16SYS && formaat != AUDIO_F32SYS)) {
        qCWarning(lcGeluid) << "No music: the mixer's output format is not one FluidSynth renders:" << formaat;
        return nullptr;
    }
    auto s = std::make_unique<Synth>();
    s->kanalen = kanalen;
    s->zwevend = formaat == AUDIO_F32SYS;
    s->rate = rate;
    s->settings = new_fluid_settings();
    if (!s->settings) {
        qCWarning(lcGeluid) << "No music: FluidSynth's settings could not be made";
        return nullptr;
    }
    // The densest of the game's tunes sounds 32 voices at once; FluidSynth sets
    // aside 256 by default, each about 10 KB.
    fluid_settings_setint(s->settings, "synth.polyphony", 48);
    fluid_settings_setnum(s->settings, "synth.sample-rate", rate);
    // FluidSynth's default gain of 0.2 leaves the tunes far below the effects.
    fluid_settings_setnum(s->settings, "synth.gain", 1.0);
    s->synth = new_fluid_synth(s->settings);
    if (!s->synth) {
        qCWarning(lcGeluid) << "No music: FluidSynth's synthesizer could not be made";
        return nullptr;
    }
    // Each tune loads what it plays of the font when it starts.
    s->fonts = std::make_unique<FontLader>(s->synth, s->settings, soundfonts());
    if (s->fonts->pad().isEmpty()) {
        qCWarning(lcGeluid) << "No music: no sound font found; looked for" << soundfonts();
        return nullptr;
    }
    m_synth = std::move(s);
    Mix_HookMusic(&Synth::vul, m_synth.get());
    return m_synth.get();
}

void SdlWavSpeler::speel(const QByteArray &bestand)
{
    if (m_audio.open())
        mixer::speelEffect(bestand);
}

SdlMidiSpeler::~SdlMidiSpeler()
{
    verwijderSpeler(true);
}

void SdlMidiSpeler::zetBestandsnaam(const QString &pad)
{
    m_deuntje.pad = pad;
}

void SdlMidiSpeler::zetAfspeelAantal(int aantal)
{
    m_deuntje.aantal = aantal;
}

int SdlMidiSpeler::afspeelStatus()
{
    // The player's status is an atomic, safe to read while the audio thread plays.
    if (!m_speler)
        return Gestopt;
    return fluid_player_get_status(m_speler) == FLUID_PLAYER_PLAYING ? Speelt : Gestopt;
}

void SdlMidiSpeler::verwijderSpeler(bool fontVrij)
{
    if (!m_speler)
        return;
    SdlAudio::Synth &s = *m_audio.m_synth;
    {
        std::lock_guard slot(s.slot);
        fluid_player_stop(m_speler);
        s.spelers.erase(std::remove(s.spelers.begin(), s.spelers.end(), m_speler), s.spelers.end());
        delete_fluid_player(m_speler);
        m_speler = nullptr;
        // The notes that were sounding end now, not after their release.
        fluid_synth_all_sounds_off(s.synth, -1);
        s.stil = true;
    }
    // With no tune playing its instruments are not needed.
    if (fontVrij && s.spelers.empty())
        s.fonts->laatVrij();
}

void SdlMidiSpeler::speel()
{
    if (!m_audio.open() || m_deuntje.pad.isEmpty())
        return;
    verwijderSpeler(false);
    // Read once for the whole play: its instruments and its notes alike.
    const QByteArray deuntje = m_deuntje.bytes();
    if (deuntje.isEmpty())
        return;
    SdlAudio::Synth *s = m_audio.synth();
    if (!s)
        return;
    if (!s->fonts->zorgVoor(deelfont::gebruiktePresets(deuntje))) {
        qCWarning(lcGeluid) << "Tune not played: FluidSynth could not load the sound font" << s->fonts->pad();
        return;
    }
    std::lock_guard slot(s->slot);
    // A tune starts from the synthesizer's defaults, as on its first play:
    // a tune stopped halfway leaves its programs, volumes and pedals behind.
    fluid_synth_system_reset(s->synth);
    fluid_player_t *speler = new_fluid_player(s->synth);
    if (!speler)
        return;
    if (fluid_player_add_mem(speler, deuntje.constData(), size_t(deuntje.size())) != FLUID_OK) {
        qCWarning(lcGeluid) << "Tune refused by FluidSynth:" << m_deuntje.pad;
        delete_fluid_player(speler);
        return;
    }
    // FluidSynth plays the tune `loop` times in all; below 1 would mean for ever.
    fluid_player_set_loop(speler, std::max(1, m_deuntje.aantal));
    FluidLog::zelf().nieuwDeuntje();
    s->spelers.push_back(speler);
    fluid_player_play(speler);
    m_speler = speler;
}

void SdlMidiSpeler::stop()
{
    verwijderSpeler(true);
}
