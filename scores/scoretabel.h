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
// every byte at most a few times, whatever the input.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>

struct ScoreRij {
    QString Naam;
    double Score = 0;
    double Niveau = 0;
    friend bool operator==(const ScoreRij &, const ScoreRij &) = default;
};

// Row 1, the best, is index 0.
using ScoreTabel = std::array<ScoreRij, 10>;

namespace scores {

// Reads records into rows 1.. of the table.
void leesScores(QByteArrayView bytes, ScoreTabel &tabel);
// A missing or unreadable file leaves the table as it was; the player is not told.
void leesScoresBestand(const QString &pad, ScoreTabel &tabel);

// The ten records, each ended by CR LF.
QByteArray schrijfScores(const ScoreTabel &tabel);
// Creates the folder when needed and replaces the file in one step (a new file
// renamed over the old one), so a failed write never costs the old top ten.
// False when nothing could be written; the old file then stays as it was. A
// successful write removes what an earlier, killed write left beside the file.
bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel);

// Enters the score when it beats row 10; among equal scores the older entry stays above.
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
QString lijstRegel(int rij, const ScoreRij &r);
QStringList lijstRegels(const ScoreTabel &tabel);

} // namespace scores
