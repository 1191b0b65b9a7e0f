// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grown-up's own word lists: plain text files NAME.txt, one word (or short
// phrase) a line, in the folders `woordlijsten` of the game's data folders.
//
// A line is read as the game's word lists are (UTF-8 with or without a
// byte-order mark, else Windows-1252; CR LF or LF), spaces at its ends dropped,
// blank lines skipped, a word that comes twice counted once. A word is 1 to 20
// characters (a groep-7 list has words of 15 and more) of Latin letters with
// their accents, digits, space, hyphen, apostrophe and full stop: what a child
// can type. Any other line is left out, and the grown-up learns why, in Dutch.
//
// The game and the grown-up's window use the same checks, so a list plays
// exactly as the window shows it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace eigenlijst {

// The longest word of an own list. The game's answer box and falling word take
// a word's length (the length lists keep their twelve).
inline constexpr int MaxTekens = 20;
// A teacher's list holds tens of words; of a larger file only the first lines
// and bytes are read (the rest is ignored, and the grown-up told).
inline constexpr int MaxRegels = 1000;
inline constexpr qint64 MaxBytes = 64 * 1024;
// A list's name is its file's name without ".txt".
inline constexpr int MaxNaam = 60;
inline const QString Extensie = QStringLiteral(".txt");

// A line that is left out, and why.
struct Opmerking {
    int regel = 0; // 1 for the first line
    QString tekst;
    QString reden;
    friend bool operator==(const Opmerking &, const Opmerking &) = default;
};

struct Inhoud {
    QStringList woorden;         // the words the game plays, in order, each once
    QList<Opmerking> weggelaten; // lines that are no word, with the reason
    bool afgekapt = false;       // beyond MaxRegels lines or MaxBytes: the rest was not read
};

// Why this line (spaces at its ends already dropped) cannot be a word; empty
// when it can. In Dutch, for the grown-up: "te lang: 22 tekens, het
// antwoordvak neemt er 20".
QString waaromGeenWoord(const QString &regel);

// The checks over a whole text: the window's text box, or a file read.
Inhoud controleer(const QString &tekst);

// The text of a list file's bytes (at most MaxBytes of them), decoded by the
// word lists' rules; a byte-order mark is skipped, lines keep their ends.
QString decodeer(const QByteArray &bytes);

// A text's lines, whatever its line ends; the end of the last line opens no new one.
QStringList regels(const QString &tekst);
// Why a list file could not be read, in Dutch, from the file itself and the
// reason the reader gave (`qtReden`).
QString leesReden(const QString &pad, const QString &qtReden);

// Reads a list file. False when it cannot be read; `reden` then says why, in Dutch.
bool lees(const QString &pad, Inhoud &inhoud, QString *reden = nullptr);
// The bytes of a list saved from its text: UTF-8, one line a word, LF.
QByteArray naarBestand(const QString &tekst);

// Names. The list "Week 3" is the file "Week 3.txt".
QString naamVan(const QString &bestandsnaam);
QString bestandsnaam(const QString &naam);
// Why this cannot be a list's name (empty, too long, a '/', a leading '.',
// a character that is no text); empty when it can. In Dutch.
QString waaromGeenNaam(const QString &naam);
// A file name for something that belongs to a list (its top ten), from which
// no path can come whatever the list is called: lower-case letters, digits
// and hyphens, and a short hash of the whole name so that two names never meet.
QString veiligeNaam(const QString &naam);

// A list found on disk.
struct Lijst {
    QString naam;
    QString pad;
    QString map;       // the folder it lies in
    bool eigen = false; // in the user's own (writable) folder; else shown read-only
    friend bool operator==(const Lijst &, const Lijst &) = default;
};
// The lists in these folders, in order of precedence: a name found in an
// earlier folder hides the same name in a later one. `eigenMap` is the folder
// the user may change. Sorted by name as a Dutch reader sorts. A folder that is
// missing, unreadable or a file gives nothing.
QList<Lijst> zoek(const QStringList &mappen, const QString &eigenMap);

} // namespace eigenlijst

namespace eigenlijst {

// Saving, as the top ten is saved: whole or not at all, within a turn at the
// file. Two windows may have the same list open: what a window read is kept as
// a Stand, and a save finds out whether another window saved in between.
struct Stand {
    bool bestond = false;
    qint64 grootte = 0;
    QByteArray hash;
    friend bool operator==(const Stand &, const Stand &) = default;
};
Stand stand(const QString &pad);
// The Stand of a file that holds exactly these bytes.
Stand standVan(const QByteArray &bytes);

enum class Bewaard {
    Ja,
    Ingehaald, // another window saved the list after this one read it: nothing written
    Mislukt,   // the disk refused (full, read-only): the old list stays
};
// Saves `bytes` as the list at `pad` if it is still as `gelezen` says. `reden`
// says why not, in Dutch.
Bewaard bewaar(const QString &pad, const QByteArray &bytes, const Stand &gelezen, QString *reden = nullptr);

// A new name for a list in its folder; fails (and says why) when that name is
// taken or cannot be a name. The old file becomes the new one in one step.
bool hernoem(const QString &pad, const QString &nieuweNaam, QString *nieuwPad = nullptr, QString *reden = nullptr);
bool verwijder(const QString &pad, QString *reden = nullptr);

} // namespace eigenlijst
