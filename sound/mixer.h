// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two audio layers (Linux's, with FluidSynth; Windows's, with the
// system's own MIDI synthesizer) do alike: SDL2_mixer opened once for the
// game, an effect played on its channels to its end, and a tune's bytes read
// again only when its file has changed.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFileInfo;

// SDL's audio and the mixer, open while this lives. Without an audio device
// open() is false and the game runs silently.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer &) = delete;
    Mixer &operator=(const Mixer &) = delete;

    bool open() const { return m_open; }

private:
    bool m_open = false;
};

namespace mixer {
// Plays the effect (a WAV file's bytes) on a channel of the open mixer and
// returns once it has been heard to its end, after LangsteEffectSeconden at
// the most. What the mixer cannot play is one warning and silence.
void speelEffect(const QByteArray &bestand);
} // namespace mixer

// The tune a MIDI player is given: its file and its play count, as set, and
// the file's bytes as last read.
class Deuntje {
public:
    QString pad;
    int aantal = 1;

    // Whether the file at `pad` is not the one last read: another path, or
    // the same one changed since (its time or size).
    bool veranderd() const;
    // The tune's bytes, read anew when veranderd(); empty, with one warning
    // when they were read, when the file holds no tune that can be played.
    // The bytes stay as they are until the file has changed.
    const QByteArray &bytes();

private:
    bool veranderd(const QFileInfo &info) const;

    QByteArray m_bytes;
    QString m_gelezenPad;
    QDateTime m_gelezenTijd;
    qint64 m_gelezenGrootte = -1;
};
