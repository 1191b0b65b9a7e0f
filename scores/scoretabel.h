// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-ten table and its file scores1.dat.
//
// The file holds ten records, one per line, CR LF, Windows-1252:
//   "name",score,level
// The name is written between double quotes with nothing escaped, so a double
// quote inside a name is stored as an apostrophe. Numbers use a full stop
// whatever the locale.
//
// The reader is lenient, because the file can be edited by hand: fields end at a
// comma or a line end, leading spaces are skipped, a quoted field runs to the
// next quote. It reads at most ten records; rows it does not reach, and fields a
// record cut short does not reach, keep what they held. It never fails and reads
// every byte at most a few times, whatever the input; of a file it reads at
// most MaxBestand bytes, and of a name at most MaxNaam characters.

#include "bewaren.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct ScoreRij {
    QString Naam;
    double Score = 0;
    double Niveau = 0;
    friend bool operator==(const ScoreRij &, const ScoreRij &) = default;
};

// Row 1, the best, is index 0.
using ScoreTabel = std::array<ScoreRij, 10>;

namespace scores {

// A name in the table holds at most this many characters (as a word list's
// entry): a longer one, typed or from a damaged file, is cut there.
inline constexpr qsizetype MaxNaam = 32;
// What is read of the file: ten records of the longest name and numbers take
// under 1 KB; the rest leaves room for the spaces and blank lines of a file
// edited by hand. A larger file (a damaged one) is read up to here.
inline constexpr qint64 MaxBestand = 4096;

// Reads records into rows 1.. of the table.
void leesScores(QByteArrayView bytes, ScoreTabel &tabel);

enum class Gelezen {
    Ja,        // read (a file of fewer records too)
    Ontbreekt, // there is no file yet: the next write makes it
    Mislukt,   // there is a file, but it could not be read: it must not be replaced
};
// A file that is missing or cannot be read leaves the table as it was; the
// player is not told, a failed read is logged.
Gelezen leesScoresBestand(const QString &pad, ScoreTabel &tabel);

// The ten records, each ended by CR LF.
QByteArray schrijfScores(const ScoreTabel &tabel);
// A turn at the score file (scores1.dat.lock beside it): a read, an insert and
// a write made within one turn lose no other game's score.
using Beurt = bewaren::Beurt;

// Replaces the file in one step, and only once every byte of the new file has
// reached the disk: a full disk or a quota never costs the old top ten. False
// when nothing was written (the reason goes to the log, the player is not told);
// the old file then stays as it was.
// Within the caller's turn; without it nothing is written.
bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel, const Beurt &beurt);
// Takes a turn of its own for the one write.
bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel);

// Takes every row whose name `weg` picks out of the top ten at `pad`, within a
// turn of its own: the rows below move up, the rows freed at the bottom are
// empty. A missing file has nothing to take out. False with the reason when the
// file could not be read or written; it is then as it was.
bool haalWeg(const QString &pad, const std::function<bool(const QString &naam)> &weg, QString *reden = nullptr);
// Gives every row the name `nieuw` makes of its name (cut to MaxNaam), within a
// turn of its own; the scores and their order stay. A missing file has nothing
// to rename; a file whose names stay as they are is not written. False with the
// reason when it could not be read or written; it is then as it was.
bool hernoem(const QString &pad, const std::function<QString(const QString &naam)> &nieuw, QString *reden = nullptr);
// The game's top tens beside `scoresBestand`: that file and the own lists'
// "scores-*.dat", those that exist.
QStringList topTienBestanden(const QString &scoresBestand);

// Enters the score when it beats row 10; among equal scores the older entry
// stays above. The name is kept to MaxNaam characters.
void voegScoreIn(ScoreTabel &tabel, const QString &naam, double score, double niveau);

// The leading decimal number of a text ("12", " -3", "2.5 punten"); 0 when there is none.
double numeriekeWaarde(const QString &tekst);

// A number as the file holds it: full stop, no separators (12, -3, 2.5).
QString bestandsGetal(double getal);
// A number as the list shows it: whole values as plain integers, others with the
// user's decimal separator.
QString weergave(double getal);

// The line of row `rij` (1..10): "3. " + name padded to 25 + two spaces + score
// + four spaces + level; row 10 starts with "10." so the prefix stays three wide.
// A line break in a name (a hand-edited file) shows as a space.
QString lijstRegel(int rij, const ScoreRij &r);
QStringList lijstRegels(const ScoreTabel &tabel);

} // namespace scores
