// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes for the game's outside pieces: dialogs, the two players and the random source.

#include "dialogen.h"
#include "speler.h"
#include "toeval.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Records every box; answers from a queue (default: OK, Yes, the given name).
class NepDialogen final : public Dialogen {
public:
    struct Bericht {
        QString titel;
        QString tekst;
        Icoon icoon;
        Knoppen knoppen;
    };
    Keuze bericht(QWidget *ouder, const QString &titel, const QString &tekst, Icoon icoon,
                  Knoppen knoppen) override;
    QString vraagTekst(QWidget *ouder, const QString &titel, const QString &prompt) override;
    QString vraagNaam(QWidget *ouder, const QString &titel, const QString &prompt, const QStringList &namen) override;

    QList<Bericht> berichten;
    QList<Keuze> antwoorden;      // for Yes/No boxes; Yes when empty
    QStringList namen;            // for the name dialog; empty text when empty
    QStringList vragen;           // "title|prompt" of each name dialog
    QStringList aangeboden;       // the names the last name dialog offered to pick
    // Runs while a box is "open", so a test can look at the state behind it.
    std::function<void(const Bericht &)> bijBericht;
    std::function<void()> bijVraag;
};

// Records every sound handed to it; plays nothing.
class NepWav final : public WavSpeler {
public:
    void speel(const QByteArray &wav) override;
    QList<QByteArray> gespeeld;
    std::function<void(const QByteArray &)> bijSpelen;
};

// A MIDI player whose state follows play and stop; `status` can be forced to a
// passing value. Records every call as text.
class NepMidi final : public MidiSpeler {
public:
    struct Staat {
        QString bestand;
        int aantal = 0;
        int status = Gestopt;
        QStringList log;
    };
    explicit NepMidi(std::shared_ptr<Staat> staat = std::make_shared<Staat>()) : s(std::move(staat)) {}
    void zetBestandsnaam(const QString &pad) override;
    void zetAfspeelAantal(int aantal) override;
    int afspeelStatus() override;
    void speel() override;
    void stop() override;
    std::shared_ptr<Staat> s;
};

// Hands out the given values in turn, then repeats the last.
class VasteToeval final : public Toeval {
public:
    explicit VasteToeval(QList<double> waarden = {0.0}) : m_waarden(std::move(waarden)) {}
    double r() override;
    void zet(QList<double> waarden) { m_waarden = std::move(waarden); m_i = 0; }

private:
    QList<double> m_waarden;
    qsizetype m_i = 0;
};
