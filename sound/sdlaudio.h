#pragma once
// SDL2_mixer behind the two players. Without an audio device the game runs
// silently: effects return at once and the music reads as stopped.

#include "speler.h"

#include <QDateTime>

struct _Mix_Music;

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio &) = delete;
    SdlAudio &operator=(const SdlAudio &) = delete;

    bool open() const { return m_open; }

private:
    bool m_open = false;
};

class SdlWavSpeler final : public WavSpeler {
public:
    explicit SdlWavSpeler(SdlAudio &audio) : m_audio(audio) {}
    void speel(const QByteArray &wav) override;

private:
    SdlAudio &m_audio;
};

class SdlMidiSpeler final : public MidiSpeler {
public:
    explicit SdlMidiSpeler(SdlAudio &audio) : m_audio(audio) {}
    ~SdlMidiSpeler() override;

    void zetBestandsnaam(const QString &pad) override;
    void zetAfspeelAantal(int aantal) override;
    int afspeelStatus() override;
    void speel() override;
    void stop() override;

private:
    bool laad();

    SdlAudio &m_audio;
    QString m_pad;
    int m_aantal = 1;
    // Loading a tune builds a new synthesizer: keep the loaded one while its file
    // is the same and unchanged.
    _Mix_Music *m_muziek = nullptr;
    QString m_geladenPad;
    QDateTime m_geladenTijd;
    qint64 m_geladenGrootte = -1;
};
