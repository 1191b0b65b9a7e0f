// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows of the game share: the outside pieces (dialogs, players, the
// random source, where files are), the player's name, and the one instance of
// each window. main() owns it; tests build one with fakes.

#include "klasbegin.h"
#include "paden.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct Oefening;
struct OefenCategorie;
class Dialogen;
class VensterWacht;
class MidiSpeler;
class Toeval;
class WavSpeler;
class frmEinde;
class frmGebruik;
class frmHelp;
class frmIntro;
class frmMuziek;
class frmScores1;
class frmTuimel;

struct Omgeving {
    Omgeving(Paden p, Dialogen &d, WavSpeler &w, Toeval &t,
             std::function<std::unique_ptr<MidiSpeler>()> midi,
             std::function<void(int)> beeindigen);
    ~Omgeving();
    Omgeving(const Omgeving &) = delete;
    Omgeving &operator=(const Omgeving &) = delete;

    Paden paden;
    Dialogen &dialogen;
    WavSpeler &wav;
    Toeval &toeval;
    std::function<std::unique_ptr<MidiSpeler>()> maakMidiSpeler;
    // Ends the program at once with this exit code.
    std::function<void(int)> beeindig;
    // Run once the splash is on screen: sets up what the game needs after it
    // (the audio device, the synthesizer). May be empty.
    std::function<void()> voorbereiden;

    // Set once by the name dialog.
    QString SpelerNaam;
    // Where a grown-up's own word lists lie, in order of precedence, and the
    // folder of them the user may change (see eigenlijst.h).
    QStringList woordlijstMappen;
    QString eigenWoordlijstMap;
    // The record of every exercise: hands one over (and returns at once), and
    // the words a player still has to practise, as last read (at once: they are
    // read on another thread; frmTuimel::eigenLijstenBijgewerkt() is called
    // when they change). Either may be empty: nothing is recorded, no missed
    // words are offered.
    std::function<void(const Oefening &)> legVast;
    std::function<QStringList(const QString &speler)> missers;
    // The same read's category for the player to practise, with its wrong
    // words; may be empty too (nothing is offered).
    std::function<std::optional<OefenCategorie>(const QString &speler)> oefenCategorie;
    // What a class set up once changes at the start; nothing without one.
    KlasBegin klas;
    // The top ten of what is played now: its file and, for an own list, its
    // name (empty: the top ten of the word lengths, scores1.dat).
    QString topTienPad = paden.scoresBestand();
    QString topTienLijst;
    // The game form's scale, kept for the windows that come after it.
    double schaal = 1.0;

    QPointer<frmIntro> intro;
    QPointer<frmMuziek> muziek;
    QPointer<frmTuimel> tuimel;
    QPointer<frmScores1> scores;
    QPointer<frmHelp> help;
    QPointer<frmGebruik> gebruik;
    QPointer<frmEinde> einde;

    // The scores screen, created hidden (its load reads the file) when it does not exist.
    frmScores1 &scoresScherm();
    // Shows the end screen (creating it once).
    void toonEinde();
    // Closes and frees every window that still exists.
    void sluitAlles();

private:
    // A window of the game destroyed by another program ends the game.
    std::unique_ptr<VensterWacht> m_wacht;
};
