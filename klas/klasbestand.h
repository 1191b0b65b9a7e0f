// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's own files (its settings klas.ini, its names namen.txt, its
// renamed children hernoemd.txt): where they lie, how they and tuimel.conf are
// read, and how they are saved.
//
// A class folder is a place other people and programs write. A file is read
// from it only when it is a regular file, opened without following a link and
// without waiting on a pipe, and only up to a few KB (leesKlein); what it says
// is checked by its reader. What is saved there is saved whole or not at all
// (common/bewaren), never through a link put in its place, never into the
// mount point of a share that is not there, and then takes the class folder's
// group, readable by it, so that every computer of the class reads it. It is
// not writable by that group: every save replaces the file by a new one (which
// the folder's own rights allow or refuse), so group write would only let a
// pupil change the teacher's file in place, even in a folder with the sticky
// bit.
//
// These reads may wait on a network share: the game reads them once at its
// start, not on every event.

#include "opslag.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace klas {

// Where the class's files lie and which tuimel.conf files are read.
struct Plaatsen {
    // The folder of the class's files: the class folder when one is named,
    // else the user's own data folder ($XDG_DATA_HOME/tuimel), beside the own
    // lists and the records that are kept there then, so that a family on one
    // login finds them all in one place. Empty when the class folder named is
    // no absolute path: nothing is read there or saved.
    QString map;
    // `map` is the class folder: what is saved there takes its group.
    bool inKlasmap = false;
    // Every tuimel.conf that may hold the class's keys for this computer, in
    // order of precedence: the user's own (~/.config), then the system's
    // (/etc/xdg), as for the key "klasmap".
    QStringList confBestanden;

    // From the places of the records and the XDG configuration folders.
    static Plaatsen uit(const Opslag::Bron &bron);

    QString instellingenBestand() const; // <map>/klas.ini; empty without a map
    QString namenBestand() const;        // <map>/namen.txt; empty without a map
};

// Of a tuimel.conf, an administrator's file with room for comments, at most
// this much is read.
inline constexpr qint64 MaxConfBytes = 64 * 1024;

enum class Gelezen {
    Ja,
    Ontbreekt, // no file of that name: nothing to read
    Mislukt,   // a file that is not read: `reden` says why, in English for the log
};

enum class Koppeling {
    Niet,   // a link in the file's place is not opened (the class folder)
    Volgen, // an administrator's file may be a link (/etc/xdg)
};

// Reads a small file whole: only a regular file, opened without waiting on a
// pipe or a device, and only when it holds at most `maxBytes` (a larger one is
// not read at all, rather than cut at a line it might half hold).
// Kept in this one function so that one shared safe opener can take its place.
Gelezen leesKlein(const QString &pad, qint64 maxBytes, QByteArray &bytes, QString *reden = nullptr,
                  Koppeling koppeling = Koppeling::Niet);

// The keys of the unnamed section of an INI text ([General], or before any
// section), read as QSettings reads tuimel.conf: "key=value" with spaces at the
// ends of both dropped, a value in double quotes taken without them (with \"
// and \\ inside), lines that begin with ';' or '#' skipped. A key given twice
// keeps its last value.
QMap<QString, QString> algemeneSleutels(const QString &tekst);
// A value for such a file: in double quotes when it would not come back as it
// is (spaces at its ends, a comma, a quote, a ';' or '#', a backslash).
QString iniWaarde(const QString &waarde);

// Saves `bytes` as the file at `pad`, whole or not at all. When `klasMap` is
// not empty, `pad` lies in that class folder: the folder must be there, a link
// in the file's place is refused, and the file then gets the folder's group
// (zetKlasRechten). `reden` says why not, in Dutch, for the window.
bool bewaar(const QString &pad, const QByteArray &bytes, const QString &klasMap, QString *reden = nullptr);
// The same, with the bytes made within the turn at the file, so that what was
// there can be read and added to without losing another window's save. `maak`
// fails with its reason (Dutch) to save nothing.
bool bewaar(const QString &pad, const std::function<std::optional<QByteArray>(QString *reden)> &maak,
            const QString &klasMap, QString *reden = nullptr);

// Gives a file this user owns in a class folder the folder's group, readable
// by that group and writable by no one but its owner. Works on the file it
// opens, never through a link. Kept in this one function for every file of the
// class's own.
bool zetKlasRechten(const QString &pad, const QString &klasMap, QString *reden = nullptr);

// A value as a log line may show it: at most 40 characters, every control
// character as \xNN, so that a hostile file cannot write lines of its own.
QString voorLog(const QString &waarde);

} // namespace klas
