// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes are given in twips: at scale 1, 15 twips make one logical
// pixel. Every window lays its design out through one Schaal; the rules of the
// game never see it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>

// Twips to whole pixels at `factor`, halves away from zero.
constexpr int naarPixels(double twips, double factor)
{
    const double px = twips * factor / 15.0;
    return int(px + (px >= 0 ? 0.5 : -0.5));
}

constexpr int tw(double twips) { return naarPixels(twips, 1.0); }
inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The scale of one window: how many logical pixels a design pixel (15 twips)
// takes, and where the design's point 0,0 lies.
class Schaal {
public:
    constexpr Schaal() = default;
    constexpr explicit Schaal(double factor, QPoint oorsprong = QPoint())
        : m_factor(factor)
        , m_oorsprong(oorsprong)
    {
    }

    constexpr double factor() const { return m_factor; }
    constexpr QPoint oorsprong() const { return m_oorsprong; }
    // The same scale with its origin at `o`.
    constexpr Schaal metOorsprong(QPoint o) const { return Schaal(m_factor, o); }

    // A length.
    int px(double twips) const { return naarPixels(twips, m_factor); }
    // A point.
    QPoint punt(double links, double boven) const
    {
        return m_oorsprong + QPoint(px(links), px(boven));
    }
    // A rectangle. Its edges are mapped rather than its size, so controls that
    // touch in the design still touch at any scale.
    QRect rect(double links, double boven, double breedte, double hoogte) const
    {
        const QPoint a = punt(links, boven);
        const QPoint b = punt(links + breedte, boven + hoogte);
        return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
    }
    QRect rect(const QRectF &twips) const { return rect(twips.x(), twips.y(), twips.width(), twips.height()); }
    // A size in design pixels (line widths, borders): never thinner than one pixel.
    int pixels(double ontwerp) const { return std::max(1, int(std::lround(ontwerp * m_factor))); }

    // The largest factor at which an area of `twips` fits `ruimte` (logical
    // pixels), not rounded; 0 for an empty room.
    static double passend(QSizeF twips, QSize ruimte)
    {
        if (twips.isEmpty() || ruimte.isEmpty())
            return 0;
        return std::min(ruimte.width() * 15.0 / twips.width(), ruimte.height() * 15.0 / twips.height());
    }
    // The factor of a window whose design is `twips`: `voorkeur` (the game
    // form's), or the largest at which the window fits `ruimte` whole if that is
    // smaller.
    static double binnen(double voorkeur, QSizeF twips, QSize ruimte)
    {
        const double past = passend(twips, ruimte);
        return past > 0 ? std::min(voorkeur, past) : voorkeur;
    }

private:
    double m_factor = 1.0;
    QPoint m_oorsprong;
};
