// SPDX-License-Identifier: GPL-3.0-or-later
#include "omgeving.h"

#include "frmeinde.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "speler.h"
#include "vensterwacht.h"


// The window guard's callback looks up beeindig when it fires, not here, so it calls whatever
// function that member holds at that moment.
Omgeving::Omgeving(Paden p, Dialogen &d, WavSpeler &w, Toeval &t,
                   std::function<std::unique_ptr<MidiSpeler>()> midi, std::function<void(int)> beeindigen)
    : paden(std::move(p))
    , dialogen(d)
    , wav(w)
    , toeval(t)
    , maakMidiSpeler(std::move(midi))
    , beeindig(std::move(beeindigen))
    , m_wacht(std::make_unique<VensterWacht>([this] { beeindig(0); }))
{
}

Omgeving::~Omgeving()
{
    // Windows go while paden, the callbacks and the window guard still exist; members are
    // destroyed only after this body.
    sluitAlles();
}

frmScores1 &Omgeving::scoresScherm()
{
    // The QPointer turns null when the screen is destroyed, so the next call builds a new one.
    // topTienPad and topTienLijst are read only at that moment.
    if (!scores) {
        scores = new frmScores1(paden.scoresLeesBestand(topTienPad), topTienLijst);
        QObject::connect(scores.data(), &frmScores1::eindeTonen, scores.data(), [this] { toonEinde(); });
    }
    return *scores;
}

void Omgeving::toonEinde()
{
    if (!einde)
        einde = new frmEinde(*this);
    einde->showMaximized();
    einde->raise();
}

void Omgeving::sluitAlles()
{
    // The game form first: its handlers may still refer to the others.
    delete tuimel.data();
    // Deleting a null pointer does nothing, and each QPointer clears itself, so calling this twice
    // is harmless.
    delete intro.data();
    delete help.data();
    delete gebruik.data();
    delete scores.data();
    delete einde.data();
    delete muziek.data();
}
