// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the help scroller, free of any window: how Help.txt becomes lines,
// where line i stands for a given BeginY, the colour a line takes at its height,
// the tick on which a pass ends, and the blue gradient behind the text.
//
// All geometry is in design pixels of the drawing area (557 x 277), whatever the
// window's scale: the bands, the pitch and the one-pixel step are rules in
// these pixels, drawn larger when the window is.

#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QStringList>

namespace helpscroller {

// The drawing area of each picture surface: 8355 x 4155 twips.
inline constexpr int W = 557;
inline constexpr int H = 277;
// Line pitch: a 12-point font plus 6 pixels.
inline constexpr int Regelafstand = 18;
inline constexpr int MaxRegels = 3000;

// Longest line kept. A line is centred and cut off on both sides, so of a longer
// one only its middle can ever show; measuring and drawing all of it every tick
// would freeze the screen on a big file without CRs.
inline constexpr int MaxTekens = 1000;

// Of a larger Help.txt only the start is read: MaxRegels lines of MaxTekens
// characters fit in it, which is all the scroller could ever show.
inline constexpr qint64 MaxBytes = 4 * 1024 * 1024;

// The lines of Help.txt (Windows-1252, or UTF-8 when the file is valid UTF-8
// throughout; a byte-order mark is skipped). CR LF or a lone CR ends a line and
// is not part of it; a lone LF stays in the line. At most MaxRegels lines; the
// rest is not read. Of a line longer than MaxTekens the middle MaxTekens
// characters are kept.
QStringList leesRegels(QByteArrayView bytes);

// Top of line i (1-based).
constexpr int regelY(int i, int beginY) { return Regelafstand * i + beginY; }

// Colour of a line whose top is at y: white low down, tinted towards blue as it
// rises, black in the top strip.
QColor regelKleur(int y);

// The pass ends when the last line's top has risen more than 25 pixels above the edge.
constexpr bool eindeVanPas(int i, int aantalRegels, int y) { return i == aantalRegels && y < -25; }

// Ticks in one pass of n lines (n > 0), counting the tick that ends it.
constexpr int pasLengte(int n) { return Regelafstand * n + H + 27; }

// Blue value of each pixel row of a surface `hoogte` pixels high. The gradient is
// painted in twips, in bands 6 twips high that advance by 5; a pixel row takes
// the band that was painted last over its centre. A surface drawn at a larger
// scale has more rows (`rijen`) for the same `hoogte` design pixels.
QList<int> verloop(int hoogte, int rijen = -1);

} // namespace helpscroller
