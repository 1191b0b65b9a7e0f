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
#include <QLockFile>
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
// A turn at the score file. Two games may save the same top ten at once (a
// portable copy on a shared folder, a double start): each reads, inserts and
// writes within its own turn, so neither loses the other's score. The turn is a
// lock file beside the score file (scores1.dat.lock); a lock left by a game that
// died is taken over once it is stale. Held until the Beurt is destroyed.
class Beurt {
public:
    // Waits at most `wachtMs` for a game that is saving now.
    explicit Beurt(const QString &pad, int wachtMs = 3000);
    bool gekregen() const { return m_gekregen; }
    // Why there is no turn, for the warning of the write that cannot be made.
    const QString &reden() const { return m_reden; }

private:
    QLockFile m_slot;
    bool m_gekregen = false;
    QString m_reden;
};

// Creates the folder when needed and replaces the file in one step (a new file
// renamed over the old one), and only once every byte of the new file has
// reached the disk: a full disk or a quota never costs the old top ten. False
// when nothing was written (the reason goes to the log, the player is not told);
// the old file then stays as it was. A successful write removes what an earlier,
// killed write left beside the file.
// Within the caller's turn; without it nothing is written.
bool schrijfScoresBestand(const QString &pad, const ScoreTabel &tabel, const Beurt &beurt);
// Takes a turn of its own for the one write.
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
// A line break in a name (a hand-edited file) shows as a space.
QString lijstRegel(int rij, const ScoreRij &r);
QStringList lijstRegels(const ScoreTabel &tabel);

} // namespace scores
