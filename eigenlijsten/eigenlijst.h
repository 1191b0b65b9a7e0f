// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grown-up's own word lists: plain text files NAME.txt, one word (or short
// phrase) a line, in the folders `woordlijsten` of the game's data folders.
//
// One reader and one rule decide what a list plays, for the game, for the
// grown-up's window's marks and for its import alike (uitBytes): a file is
// read as the game's word lists are (UTF-8 with or without a byte-order mark,
// else Windows-1252), at most its first MaxBytes and MaxRegels lines, and only
// whole lines of them. Lines end at LF, CR LF, CR and Unicode's own line ends.
// A line may hold several words, separated by commas, semicolons or tabs (as
// a spreadsheet or a web page gives them); every kind of white space at a
// word's ends is dropped, blank lines and empty fields are skipped, a word that
// comes twice counts once. A word is 1 to MaxTekens characters (a groep-7
// list has words of 15 and more; the answer box takes the word's length) of
// Latin letters with their accents, digits, space,
// hyphen, apostrophe and full stop: what a child can type. Anything else is
// left out, and the grown-up learns why, in Dutch.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class QFile;

namespace eigenlijst {

// The longest word of an own list. The game's answer box and falling word take
// a word's length (the length lists keep their twelve).
inline constexpr int MaxTekens = 20;
// A teacher's list holds tens of words; of a larger file only the first lines
// and bytes are read, whole lines only (the rest is ignored, and the grown-up told).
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
    // Where reading stopped before the end (Heel: it did not).
    enum Afkap { Heel = 0, NaRegels, NaBytes };

    QStringList woorden;         // the words the game plays, in order, each once
    QList<Opmerking> weggelaten; // what is no word, with the reason: a line, or a word of a line
    QStringList regels;          // the lines read, without their line ends; the rest is not read
    Afkap afgekapt = Heel;
};

// Why this word (white space at its ends already dropped) cannot be one; empty
// when it can. In Dutch, for the grown-up: "te lang: 22 tekens, het
// antwoordvak neemt er 20".
QString waaromGeenWoord(const QString &woord);
// Why a word that stood on line `regel` before counts no more: "dubbel: staat al op regel 3".
QString waaromDubbel(int regel);

// The rule: the list that these bytes of a list file give (the file's first
// bytes, at least MaxBytes + 1 of them where it is that long, so that a cut can
// be told; or the bytes the window would save).
Inhoud uitBytes(QByteArrayView bytes);

// The text of a list file's bytes, decoded by the word lists' rules; a
// byte-order mark is skipped, lines keep their ends.
QString decodeer(QByteArrayView bytes);

// Whether the reader takes `c` as the end of a line.
bool isRegeleinde(QChar c);
// A text's lines, whatever its line ends; the end of the last line opens no new one.
QStringList regels(const QString &tekst);
// The same text with each of its line ends (CR LF counting as one) an LF.
QString metLfRegeleinden(const QString &tekst);

// Opens a list file to read: a regular file only (a named pipe would hold
// whoever reads it). The one place a list file is opened.
bool openBestand(QFile &bestand, const QString &pad, QString *reden = nullptr);
// The first `hoogstens` bytes of a list file (all of a smaller one). False
// when it cannot be read; `reden` then says why, in Dutch.
bool leesBestand(const QString &pad, qint64 hoogstens, QByteArray &bytes, QString *reden = nullptr);

// Reads a list file. False when it cannot be read; `reden` then says why, in Dutch.
bool lees(const QString &pad, Inhoud &inhoud, QString *reden = nullptr);
// The bytes of a list saved from its text: UTF-8 with each character as
// given, one line a word, LF.
QByteArray naarBestand(const QString &tekst);

// Names. The list "Week 3" is the file "Week 3.txt".
QString naamVan(const QString &bestandsnaam);
QString bestandsnaam(const QString &naam);
// A character that shows nothing where a name is shown: a control or format
// character, a line or paragraph separator, a lone surrogate, one not assigned.
bool isOnzichtbaar(char32_t c);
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
// A list file whose name cannot be a list's name (a leading dot, an invisible
// character, too long): not a list, and the grown-up is told why.
struct GeenLijst {
    QString bestand; // its file name
    QString map;     // the folder it lies in
    QString reden;   // why, in Dutch: waaromGeenNaam()
};
// The lists in these folders, in order of precedence: a name found in an
// earlier folder hides the same name in a later one. `eigenMap` is the folder
// the user may change. Sorted by name as a Dutch reader sorts. A folder that is
// missing, unreadable or a file gives nothing. `geenLijst`, when given, gets
// the files left out for their names.
QList<Lijst> zoek(const QStringList &mappen, const QString &eigenMap, QList<GeenLijst> *geenLijst = nullptr);
// The words of every list zoek() finds, one list each; a list that cannot be
// read gives none.
QList<QStringList> woordenVanAlle(const QStringList &mappen, const QString &eigenMap);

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
