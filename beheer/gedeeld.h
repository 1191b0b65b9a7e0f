// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every tab of the grown-up's window is given, and shares: where the data
// lives (Opslag), the one seam for questions and messages (Dialogen), the
// clock, one read-only reader of the records, and where the game's files lie.

#include "opslag.h"
#include "paden.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class Dialogen;
class Lezer;

namespace beheer {

class LeesDraad;

// The window's name, also the title of its messages that belong to no command.
QString vensterTitel();

// The records as the window reads them: one reader for all tabs, opened only
// when a tab first needs it, so the window is on screen first; and a thread
// for the reads that may take long (LeesDraad). Their read-only connections
// are closed before the window itself writes the records.
class VerslagBron : public QObject {
    Q_OBJECT
public:
    explicit VerslagBron(const Opslag &opslag);
    ~VerslagBron() override;

    Lezer &lezer();
    // The thread for long reads, made when first asked for.
    LeesDraad &draad();
    // Closes the reader and stops a long read (the tab that asked for it asks
    // again); the next lezer() opens the records again.
    void sluit();
    // The records are to be read again: closes the reader and tells every view.
    void vernieuw();

signals:
    // What a view showed may be out of date; it reads again when next shown.
    void veranderd();

private:
    const Opslag &m_opslag;
    std::unique_ptr<Lezer> m_lezer;
    std::unique_ptr<LeesDraad> m_draad;
};

struct Gedeeld {
    Gedeeld(Opslag opslag, Dialogen &dialogen, std::function<QDateTime()> nu);

    const Opslag opslag;
    Dialogen &dialogen;
    // Where the game's own word lists lie: beside this program, as for the game.
    Paden paden{QCoreApplication::applicationDirPath()};
    const std::function<QDateTime()> nu;
    VerslagBron verslag;
    // The game's top ten of this user (Paden::scoresBestand()), beside which
    // lie the own lists' top tens.
    QString topTien;
};

} // namespace beheer
