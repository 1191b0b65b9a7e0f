// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes are given in twips: 15 twips make one logical pixel.
#include <QRect>
#include <cmath>

constexpr int tw(double twips) { return int(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }
inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
