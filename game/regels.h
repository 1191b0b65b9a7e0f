// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game form that need no window: the fall path, the title, the
// points and the wrapping of the end screen's message.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

class QFontMetricsF;

namespace val {
constexpr int AantalBenen = 13;
constexpr int StapOmlaag = 30;   // twips per tick
constexpr int StapOpzij = 60;    // twips per tick
// Left edge in twips for start column 1..7 (not in left-to-right order).
constexpr std::array<int, 7> StartKolommen = {4440, 5760, 7080, 8400, 7800, 6480, 5160};

// Milliseconds between two ticks of the fall, normal and fast.
constexpr int TikNormaal = 40;
constexpr int TikSnel = 15;
constexpr int tikInterval(bool snel) { return snel ? TikSnel : TikNormaal; }

constexpr int zijstap(int been) { return been % 2 == 1 ? StapOpzij : -StapOpzij; }
constexpr int grens(int been) { return 600 * been; }

// The play field's right edge, and how far right of its start the word swings
// (the first leg's 21 ticks; the later legs swing back and forth within it).
constexpr int VeldRechts = 12000;
constexpr int Zwaai = 21 * StapOpzij;

// The left edge at the start of a fall for a word `breedte` twips wide, in
// start column `kolom` (1..7). A word of a length list falls from its column as
// ever. A longer word (an own list's, up to 20 letters) would cross the field's
// right edge from the rightmost columns: then the seven columns close up, in
// their order, between the first column (clear of the answer box and its
// buttons) and the rightmost start at which the word stays inside the field on
// every leg. A word too wide even for the first column starts at that rightmost
// start for every column (0 at the least), so that as little of it as can be
// passes behind the answer box.
double startLinks(int kolom, double breedte);

// One tick of leg `been` (1..13): moves the position; true when the leg has ended.
inline bool tik(int been, double &links, double &boven)
{
    boven += StapOmlaag;
    links += zijstap(been);
    return boven > grens(been);
}

// The fall's rhythm: tick n is due n intervals after the fall's clock started.
// Called after tick `gedaan`, `verstreken` ns after the start: returns the
// milliseconds until the next tick is due (0 .. interval). One tick that came
// too late is made up at once, so a passing load does not slow the fall; when
// more were due, the program was held, and those ticks are dropped: `gedaan`
// moves on to the last tick that was due, and the word goes on one step a tick
// from where it stood.
int wachtTotVolgendeTik(qint64 verstreken, int &gedaan, int interval);
} // namespace val

namespace titel {
// The design-time caption after 30 spaces: 38 characters in all.
QString begin();
// One tick: the first character moves to the end.
QString draai(const QString &t);
} // namespace titel

// Points for a right answer: 1 to 4 by word length, one more with fast fall.
constexpr int punten(int letterKeuze, bool snel) { return letterKeuze + (snel ? 1 : 0); }
// A word of a grown-up's own list earns what a word of its length earns in the
// length lists: up to 7 characters 1, 8 two, 9 three, 10 or more four.
constexpr int puntenVoorLengte(qsizetype tekens, bool snel)
{
    const int keuze = tekens <= 7 ? 1 : tekens >= 10 ? 4 : int(tekens) - 6;
    return punten(keuze, snel);
}

// Breaks `tekst` before every word that would cross `breedte`. Spaces keep their
// width and are never collapsed; the spaces before a broken word end the line above.
QStringList breekAf(const QString &tekst, const QFontMetricsF &fm, qreal breedte);
