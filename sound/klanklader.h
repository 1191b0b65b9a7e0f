// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the audio module on first need and stands in front of it: effects
// played through it and tunes made by it go to the module's players. Without
// the module (not found, or its libraries missing) the game runs silently and
// a warning says why.

#include "speler.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

class Klankmotor;

class KlankLader final : public WavSpeler {
public:
    // mappen: the folders to look for tuimel-klank.so in, in this order.
    explicit KlankLader(QStringList mappen);
    ~KlankLader() override;
    KlankLader(const KlankLader &) = delete;
    KlankLader &operator=(const KlankLader &) = delete;

    // Loads the module, opens the audio device and sets up the synthesizer.
    // Runs once; what it skipped the players do when first used.
    void voorbereiden();

    void speel(const QByteArray &wav) override;
    // A player of the module, or one that stays silent (reads as stopped).
    std::unique_ptr<MidiSpeler> maakMidiSpeler();

    // Whether the module is loaded and its motor made.
    bool geladen() const { return m_motor != nullptr; }

    static QString bestandsnaam();

private:
    Klankmotor *motor();

    QStringList m_mappen;
    QLibrary m_bibliotheek;
    bool m_geprobeerd = false;
    bool m_voorbereid = false;
    std::unique_ptr<Klankmotor> m_motor;
};
