// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontlader.h"

#include "deelfont.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <fluidsynth.h>

namespace {
// The name under which a cut font is handed to FluidSynth; its bytes are those
// of tLadend while fluid_synth_sfload() runs on this thread.
const char kDeelNaam[] = "tuimel:deelfont";
thread_local const QByteArray *tLadend = nullptr;

struct Handvat {
    std::FILE *bestand = nullptr;
    const QByteArray *geheugen = nullptr;
    fluid_long_long_t pos = 0;
};

void *openHandvat(const char *naam)
{
    auto *h = new Handvat;
    if (tLadend && std::strcmp(naam, kDeelNaam) == 0) {
        h->geheugen = tLadend;
    } else if (!(h->bestand = std::fopen(naam, "rb"))) {
        delete h;
        return nullptr;
    }
    return h;
}

int leesHandvat(void *buf, fluid_long_long_t aantal, void *handvat)
{
    auto *h = static_cast<Handvat *>(handvat);
    if (h->bestand)
        return std::fread(buf, 1, size_t(aantal), h->bestand) == size_t(aantal) ? FLUID_OK : FLUID_FAILED;
    if (aantal < 0 || h->pos + aantal > h->geheugen->size())
        return FLUID_FAILED;
    std::memcpy(buf, h->geheugen->constData() + h->pos, size_t(aantal));
    h->pos += aantal;
    return FLUID_OK;
}

int zoekHandvat(void *handvat, fluid_long_long_t offset, int oorsprong)
{
    auto *h = static_cast<Handvat *>(handvat);
    if (h->bestand)
        return fseeko(h->bestand, off_t(offset), oorsprong) == 0 ? FLUID_OK : FLUID_FAILED;
    const fluid_long_long_t basis = oorsprong == SEEK_CUR ? h->pos : oorsprong == SEEK_END ? h->geheugen->size() : 0;
    const fluid_long_long_t nieuw = basis + offset;
    if (nieuw < 0 || nieuw > h->geheugen->size())
        return FLUID_FAILED;
    h->pos = nieuw;
    return FLUID_OK;
}

fluid_long_long_t waarHandvat(void *handvat)
{
    auto *h = static_cast<Handvat *>(handvat);
    return h->bestand ? fluid_long_long_t(ftello(h->bestand)) : h->pos;
}

int sluitHandvat(void *handvat)
{
    auto *h = static_cast<Handvat *>(handvat);
    if (h->bestand)
        std::fclose(h->bestand);
    delete h;
    return FLUID_OK;
}

bool isSoundfont(const QString &pad)
{
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kop = f.read(12);
    return kop.size() == 12 && kop.startsWith("RIFF") && kop.mid(8, 4) == "sfbk";
}
} // namespace

FontLader::FontLader(fluid_synth_t *synth, fluid_settings_t *settings, QStringList kandidaten)
    : m_synth(synth)
    , m_settings(settings)
{
    for (const QString &k : std::as_const(kandidaten)) {
        if (isSoundfont(k)) {
            m_pad = k;
            break;
        }
    }
    // In front of FluidSynth's own loader, reading files and cut fonts alike.
    fluid_sfloader_t *lader = new_fluid_defsfloader(settings);
    if (lader && fluid_sfloader_set_callbacks(lader, openHandvat, leesHandvat, zoekHandvat, waarHandvat, sluitHandvat) == FLUID_OK)
        fluid_synth_add_sfloader(synth, lader);
    else if (lader)
        delete_fluid_sfloader(lader);
}

FontLader::~FontLader()
{
    if (m_id >= 0)
        fluid_synth_sfunload(m_synth, m_id, 0);
}

bool FontLader::zorgVoor(const QSet<int> &presets)
{
    if (m_pad.isEmpty())
        return false;
    if (m_id >= 0 && (m_heel || m_presets.contains(presets)))
        return true;
    laatVrij();

    // Without a note found the tune might still play something: all of it, then.
    const QByteArray deel = presets.isEmpty() ? QByteArray() : deelfont::maak(m_pad, presets);
    if (!deel.isEmpty()) {
        // A cut font is read whole while it loads: nothing of it is read later.
        fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 0);
        tLadend = &deel;
        m_id = fluid_synth_sfload(m_synth, kDeelNaam, 0);
        tLadend = nullptr;
        if (m_id != FLUID_FAILED) {
            m_heel = false;
            m_presets = presets;
            kiesBeginprogrammas();
            return true;
        }
        m_id = -1;
    }
    // The whole font: its samples come in only as instruments are chosen.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_id = fluid_synth_sfload(m_synth, QFile::encodeName(m_pad).constData(), 0);
    if (m_id == FLUID_FAILED) {
        m_id = -1;
        return false;
    }
    m_heel = true;
    kiesBeginprogrammas();
    return true;
}

void FontLader::kiesBeginprogrammas()
{
    // A font loaded without resetting the presets leaves the channels without
    // any, and FluidSynth's own reset looks up each channel's last program,
    // warning for every one the cut font does not hold. The channels get what
    // a tune starts with: program 0 of bank 0, the standard kit on the tenth,
    // where the font has it (a cut font has it when the tune plays it).
    fluid_sfont_t *font = fluid_synth_get_sfont_by_id(m_synth, m_id);
    for (int kanaal = 0; font && kanaal < fluid_synth_count_midi_channels(m_synth); ++kanaal) {
        const int bank = kanaal % 16 == 9 ? deelfont::SlagwerkBank : 0;
        if (fluid_sfont_get_preset(font, bank, 0))
            fluid_synth_program_select(m_synth, kanaal, m_id, bank, 0);
        else
            fluid_synth_unset_program(m_synth, kanaal);
    }
}

void FontLader::laatVrij()
{
    if (m_id < 0 || m_heel)
        return;
    fluid_synth_sfunload(m_synth, m_id, 0);
    m_id = -1;
    m_presets.clear();
}
