// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records exercises without the game ever waiting on the disk.
//
// schrijf() puts the exercise in a queue and returns at once. A thread of the
// Schrijver's own, with a connection of its own, opens the database and commits
// each exercise in its own transaction, in the order handed in.
//
// Opening (on that thread): the folder is made; a file that is not a database,
// or fails SQLite's integrity check, is moved aside (renamed
// "<file>.kapot-<UTC time>", its journal files with it; nothing is deleted) and
// a new one begun; the layout is brought up to date, each step in its own
// transaction; removal notes are applied. A database of a newer layout is left
// exactly as it is and nothing is recorded in this run.
//
// Journal: in a class folder, or on any network file system, a rollback journal
// with synchronous=FULL (no shared memory over the network, so no write-ahead
// log). Elsewhere a write-ahead log with synchronous=NORMAL: a commit reaches the
// log before schrijf's exercise counts as recorded, so a killed game loses at
// most the exercise that was not handed over yet, and the file is never damaged.
// A power cut may lose the last commits, never the file.
//
// Faults: when the database is locked, read-only or full, or the disk is full or
// the folder read-only, the exercise waits and is tried again with the next one,
// every few seconds, and at wachtTotKlaar(); up to 10000 exercises wait, after
// that the oldest go. The game plays on. Standard error hears of it once, with
// the reason (category tuimel.verslag), not once per exercise.
//
// Safety: the database and its journals must be regular files in a real folder;
// a link or a pipe in their place is moved aside (never followed) and a new file
// begun, and so is a file whose layout is not the game's own (a trigger, a view).
// An exercise counts as committed once it reads back as written. In a class
// folder the folder and the file get the class folder's group with group write.
//
// The destructor makes one last try for what waits (a lock is waited on only
// briefly, an integrity check still running is stopped), keeps what it could
// not commit in Instellingen::wachtBestand, then stops the thread. The next
// start commits that first.

#include "oefening.h"
#include "verwijderen.h"

#include <QString>

#include <functional>
#include <memory>

class Opslag;

class Schrijver {
public:
    struct Instellingen {
        Instellingen(QString pad, QString naamComputer, bool gedeeld = false, QString notitieMap = {},
                     int wachten = 2000, QString bewaarPad = {})
            : bestand(std::move(pad))
            , computer(std::move(naamComputer))
            , gedeeldeMap(gedeeld)
            , verwijderMap(std::move(notitieMap))
            , wachtMs(wachten)
            , wachtBestand(bewaarPad.isEmpty() ? bestand + QStringLiteral(".wachtend.csv") : std::move(bewaarPad))
        {
        }
        QString bestand;
        // Stamped on every exercise: this computer's name.
        QString computer;
        // A class folder: always a rollback journal.
        bool gedeeldeMap = false;
        // Removal notes to apply at opening; empty for none.
        QString verwijderMap;
        // How long a commit waits for a reader's lock: a short read by the
        // grown-up's window passes within it.
        int wachtMs = 2000;
        // Where what could not be committed at the end is kept (CSV) until the
        // next start commits it.
        QString wachtBestand;
    };

    explicit Schrijver(const Instellingen &instellingen);
    // This computer's database as the Opslag names it, with its removal notes.
    explicit Schrijver(const Opslag &opslag);
    ~Schrijver();
    Schrijver(const Schrijver &) = delete;
    Schrijver &operator=(const Schrijver &) = delete;

    // Hands one exercise over; returns at once.
    void schrijf(Oefening oefening);
    // Waits until everything handed over so far has been tried (once more if it
    // failed before). True when every exercise handed over since the start is
    // committed; one refused by the database, or dropped, keeps it false.
    bool wachtTotKlaar();

    // Called on the writer's thread after each pass that committed exercises
    // (to read what depends on them again, off the game's thread).
    void naVastleggen(std::function<void()> gedaan);

    // Called on the writer's thread with the class folder's removal notes, once
    // they are applied to the database at opening (to apply them to the top
    // tens as well, off the game's thread).
    void naVerwijderingen(std::function<void(const QList<Verwijdering> &)> verder);

    // Called on the writer's thread once, when the database is first open
    // (its removal notes applied): for what the game's start does where
    // nobody waits for it (renames in the top tens).
    void naOpenen(std::function<void()> verder);
    // Opens the database now, on the writer's thread, rather than at the first
    // exercise: the game's start applies the class's removal notes and renames
    // (the callbacks above) before anyone plays. A file that cannot be opened
    // now is tried again with the first exercise, as ever.
    void openNu();

    // A new series id for "Starten".
    static QString nieuweReeks();

    const Instellingen &instellingen() const;

private:
    struct Binnen;
    std::unique_ptr<Binnen> d;
};
