// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes for the game's outside pieces: dialogs, the two players and the random source.

#include "dialogen.h"
#include "speler.h"
#include "toeval.h"

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Records every box; answers from a queue (default: OK, Yes, the given name).
// The grown-up's window's questions, which the game never asks, are recorded
// the same way: a name from `namen`, Yes/No from `antwoorden`, the rest cancelled.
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
    std::optional<QString> naam(QWidget *ouder, const QString &titel, const QString &vraag,
                                const QString &voorstel) override;
    std::optional<QString> kies(QWidget *ouder, const QString &titel, const QString &vraag,
                                const QStringList &keuzes) override;
    bool jaNee(QWidget *ouder, const QString &titel, const QString &tekst) override;
    Bewaren bewaren(QWidget *ouder, const QString &titel, const QString &tekst) override;
    void meld(QWidget *ouder, const QString &titel, const QString &tekst, bool fout) override;
    QString openBestand(QWidget *ouder, const QString &titel, const QString &filter) override;
    QString bewaarBestand(QWidget *ouder, const QString &titel, const QString &voorstel,
                          const QString &filter) override;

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

// Under Wine the Windows build has neither Arial nor Courier New: its text is
// set in other faces, wider or not of fixed pitch, and a check of text widths
// there says nothing about Windows. (On Linux fontconfig gives their metric twins.)
inline bool zonderWindowsLetters()
{
#ifdef Q_OS_WIN
    return !QFontInfo(QFont(QStringLiteral("Arial"))).exactMatch()
        || !QFontInfo(QFont(QStringLiteral("Courier New"))).exactMatch();
#else
    return false;
#endif
}
