// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound font of the synthesizer, held to what the playing tune needs: a
// font cut to the tune's presets (see deelfont.h), loaded when the tune starts
// and unloaded when no tune plays. A font that cannot be cut is loaded whole,
// once, with its samples loaded only as instruments are chosen.

#include <QSet>
#include <QString>
#include <QStringList>

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;

class FontLader {
public:
    // kandidaten: sound font files, the first one that exists is used.
    FontLader(fluid_synth_t *synth, fluid_settings_t *settings, QStringList kandidaten);
    ~FontLader();
    FontLader(const FontLader &) = delete;
    FontLader &operator=(const FontLader &) = delete;

    // The font file in use; empty when none of the candidates exists.
    const QString &pad() const { return m_pad; }

    // Makes sure the synthesizer holds these presets (bank * 256 + program); for
    // none at all, the whole font. After a load every channel plays program 0
    // (the tenth channel the standard drum kit) where the font holds it, as a
    // tune expects before its first program change. False when no font could
    // be loaded.
    bool zorgVoor(const QSet<int> &presets);
    // Unloads a cut font; a whole one stays.
    void laatVrij();

    // Whether the loaded font is a cut one, and which presets it was cut for.
    bool gesneden() const { return m_id >= 0 && !m_heel; }

private:
    void kiesBeginprogrammas();

    fluid_synth_t *m_synth;
    fluid_settings_t *m_settings;
    QString m_pad;
    int m_id = -1;
    bool m_heel = false;
    QSet<int> m_presets;
};
