// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game form that need no window: the fall path, the title, the
// points and the wrapping of the end screen's message.

#include <QString>
#include <QStringList>
#include <array>

class QFontMetricsF;

namespace val {
constexpr int AantalBenen = 13;
constexpr int StapOmlaag = 30;   // twips per tick
constexpr int StapOpzij = 60;    // twips per tick
// Left edge in twips for start column 1..7 (not in left-to-right order).
constexpr std::array<int, 7> StartKolommen = {4440, 5760, 7080, 8400, 7800, 6480, 5160};

constexpr int zijstap(int been) { return been % 2 == 1 ? StapOpzij : -StapOpzij; }
constexpr int grens(int been) { return 600 * been; }

// One tick of leg `been` (1..13): moves the position; true when the leg has ended.
inline bool tik(int been, double &links, double &boven)
{
    boven += StapOmlaag;
    links += zijstap(been);
    return boven > grens(been);
}
} // namespace val

namespace titel {
// The design-time caption after 30 spaces: 38 characters in all.
QString begin();
// One tick: the first character moves to the end.
QString draai(const QString &t);
} // namespace titel

// Points for a right answer: 1 to 4 by word length, one more with fast fall.
constexpr int punten(int letterKeuze, bool snel) { return letterKeuze + (snel ? 1 : 0); }

// Breaks `tekst` before every word that would cross `breedte`. Spaces keep their
// width and are never collapsed; the spaces before a broken word end the line above.
QStringList breekAf(const QString &tekst, const QFontMetricsF &fm, qreal breedte);
