// SPDX-License-Identifier: GPL-3.0-or-later
#include "teken.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

// Paints the lake monster and its scenery with QPainter, from soft shapes shaded by gradients.
// Small helpers blend colours, combine paths and turn a centre line into a tube; clouds and hills
// take a seed, so equal arguments give equal shapes. The monster builds on these: a set of curves
// and widths describes a pose, its parts are painted from back to front, and the head, drawn in
// units of its own radius, comes last. The lake scene and the portrait each fill in their own
// pose, while the icon uses the head alone. Pen and brush may be left changed for the caller.
QColor meng(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The colour comes in by value, so the caller's own stays as it was. Alpha runs from 0 to 255: 110
// covers about 43%.
static QColor metAlfa(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QImage leegBeeld(int w, int h, const QColor &vulling)
{
    QImage beeld(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed even for a transparent picture.
    beeld.fill(vulling);
    return beeld;
}

QPainterPath fijn(const QPainterPath &a, const QPainterPath &b, bool samen)
{
    // Boolean operations flatten curves with a fixed tolerance in path units;
    // working at 64 times the size keeps small circles round.
    QTransform groot = QTransform::fromScale(64, 64);
    const QPainterPath ga = groot.map(a), gb = groot.map(b);
    // An empty b leaves nothing to combine; a is then just simplified, whatever samen says. The
    // order matters for a difference: b is cut out of a.
    const QPainterPath uit = gb.isEmpty() ? ga.simplified() : samen ? ga.united(gb) : ga.subtracted(gb);
    return QTransform::fromScale(1.0 / 64, 1.0 / 64).map(uit);
}

// Walks the curve in stappen steps and sets a point half the width to either side at each. One
// side is kept in order and the other reversed, so together they run round the tube as one
// outline. stappen must be at least 1, as it divides.
QPainterPath buis(const QPainterPath &as, qreal b0, qreal b1, int stappen)
{
    QList<QPointF> links, rechts;
    for (int i = 0; i <= stappen; ++i) {
        const qreal t = qreal(i) / stappen;
        const QPointF p = as.pointAtPercent(t);
        const qreal hoek = qDegreesToRadians(as.angleAtPercent(t));
        // Qt measures the angle counterclockwise while y grows downwards, so the direction of
        // travel is (cos, -sin) and this normal points to its right. At angle 0, heading right, it
        // is (0, 1): down on the screen.
        const QPointF n(std::sin(hoek), std::cos(hoek));
        // Half the width at this point. From 62 to 46 wide, halfway is 54, so each side lies 27
        // from the curve.
        const qreal b = (b0 + (b1 - b0) * t) / 2;
        links.append(p + n * b);
        // Prepending makes this side run from the end back to the beginning, so that the outline
        // does not cross itself at the far end.
        rechts.prepend(p - n * b);
    }
    QPainterPath vorm;
    vorm.moveTo(links.first());
    for (const QPointF &q : links)
        vorm.lineTo(q);
    for (const QPointF &q : rechts)
        vorm.lineTo(q);
    vorm.closeSubpath();
    QPainterPath kap;
    kap.addEllipse(as.pointAtPercent(0), b0 / 2, b0 / 2);
    kap.addEllipse(as.pointAtPercent(1), b1 / 2, b1 / 2);
    // With the default odd-even rule, places that an outline covers twice, such as a sharp bend,
    // would turn into holes.
    vorm.setFillRule(Qt::WindingFill);
    kap.setFillRule(Qt::WindingFill);
    return fijn(vorm, kap, true);
}

void verticaal(QPainter &p, const QRectF &r, const QColor &boven, const QColor &onder)
{
    // The gradient spans exactly the height of r. fillRect takes it directly, so the painter's own
    // pen and brush stay untouched.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, boven);
    g.setColorAt(1, onder);
    p.fillRect(r, g);
}

// Builds the cloud from a row of circles, two bigger puffs and a rounded base, and merges them
// into one outline. The point m is the middle of the base's lower edge. The random numbers are
// drawn in a fixed order, so an extra draw changes the shape that follows for the same seed.
void wolk(QPainter &p, QPointF m, qreal s, const QColor &licht, const QColor &schaduw, quint32 zaad,
          qreal breedte)
{
    QRandomGenerator rnd(zaad);
    QPainterPath vorm;
    // The circles overlap; under the odd-even rule the overlaps would be left open.
    vorm.setFillRule(Qt::WindingFill);
    // bounded(3) gives 0, 1 or 2, so the row has 5 to 7 circles.
    const int aantal = 5 + int(rnd.bounded(3));
    const qreal halfBreed = 95 * s * breedte;
    for (int i = 0; i < aantal; ++i) {
        const qreal t = (aantal == 1) ? 0.5 : qreal(i) / (aantal - 1);
        const qreal x = m.x() - halfBreed + 2 * halfBreed * t;
        const qreal midden = 1 - std::abs(t - 0.5) * 2; // higher towards the middle
        // At s = 1 the radius is 22 to 34 at the ends of the row and 44 to 56 in the middle.
        const qreal r = s * (22 + 22 * midden + rnd.bounded(12.0));
        vorm.addEllipse(QPointF(x, m.y() - r * 0.6 - midden * 10 * s), r, r);
    }
    for (int i = 0; i < 2; ++i) {
        // The puffs stand left and right of the middle: at s = 1 and breedte = 1 they start from
        // -38 and +28.5, each moved up to 20 to the right.
        const qreal x = m.x() - halfBreed * 0.4 + i * halfBreed * 0.7 + rnd.bounded(20.0) * s;
        const qreal r = s * (36 + rnd.bounded(14.0));
        vorm.addEllipse(QPointF(x, m.y() - r * 1.05), r, r);
    }
    vorm.addRoundedRect(QRectF(m.x() - halfBreed - 12 * s, m.y() - 30 * s, 2 * halfBreed + 24 * s, 30 * s),
                        15 * s, 15 * s);
    // Merging removes the edges inside the cloud. Without it the rim drawn below would trace each
    // circle.
    vorm = vorm.simplified();
    const QRectF rand = vorm.boundingRect();
    QLinearGradient g(rand.topLeft(), rand.bottomLeft());
    g.setColorAt(0, licht);
    // The light colour holds over the upper 55% and shades off below that.
    g.setColorAt(0.55, licht);
    g.setColorAt(1, schaduw);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);
    // A soft rim of light on the upper side.
    p.setClipPath(vorm, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metAlfa(Qt::white, 110), 6 * s));
    // The line is 6 * s wide and moved down 5 * s, so under a level top edge it covers the strip
    // from 2 * s to 8 * s. Along the bottom the same shift takes it outside the clip, so no light
    // shows there.
    p.drawPath(vorm.translated(0, 5 * s));
    p.restore();
}

// Adds three sine waves of different length into one ridge line and closes it down to onder.
// breedte must be above zero, since the wave lengths are derived from it.
QPainterPath heuvelRij(qreal breedte, qreal basis, qreal hoogte, qreal onder, quint32 zaad, qreal golven)
{
    QRandomGenerator rnd(zaad);
    // Gives golven full waves over the breedte; the two shorter waves are multiples of this one
    // with a random factor, which keeps the ridge from looking regular.
    const qreal f1 = golven * 2 * M_PI / breedte;
    const qreal f2 = f1 * (2.1 + rnd.bounded(0.8));
    const qreal f3 = f1 * (4.3 + rnd.bounded(1.0));
    const qreal fase1 = rnd.bounded(6.28), fase2 = rnd.bounded(6.28), fase3 = rnd.bounded(6.28);
    QPainterPath pad;
    // The shape starts 4 units outside the left edge and ends past the right one, so its soft side
    // edges fall outside the picture.
    pad.moveTo(-4, onder);
    for (qreal x = -4; x <= breedte + 4; x += 4) {
        // The factors 0.3, 0.14 and 0.05 add up to 0.49, so v stays between 0.01 and 0.99 and the
        // ridge between basis and basis - hoogte.
        const qreal v = 0.5 + 0.3 * std::sin(x * f1 + fase1) + 0.14 * std::sin(x * f2 + fase2) +
                        0.05 * std::sin(x * f3 + fase3);
        pad.lineTo(x, basis - hoogte * v);
    }
    pad.lineTo(breedte + 4, onder);
    pad.closeSubpath();
    return pad;
}

// Works in head units: after the scaling, 1 is the radius r, and pen widths grow along. The
// outline of 0.055 is 4.4 units wide at r = 80. What is drawn later covers what came before, so
// ears and feelers go first and the hat last.
void tekenKop(QPainter &p, QPointF midden, qreal r, const Monster &m)
{
    p.save();
    p.translate(midden);
    p.scale(r, r);
    const QPen lijn(m.lijn, 0.055, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Two knobbly feelers and two soft ear fins, behind the head.
    if (!m.sjaal) {
        // kant is -1 or 1 and mirrors the x coordinates, so one set of numbers serves both sides.
        for (int kant : {-1, 1}) {
            const QPointF basis(0.4 * kant, -0.62), top(0.62 * kant, -1.14);
            p.setPen(QPen(m.lijn, 0.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(basis, top);
            // The thinner line over the thick dark one leaves a dark edge of 0.05 on either side.
            p.setPen(QPen(m.lijf, 0.1, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(basis, top);
            QRadialGradient g(top + QPointF(-0.05, -0.06), 0.2);
            g.setColorAt(0, meng(m.vin, Qt::white, 0.55));
            g.setColorAt(1, m.vin);
            p.setPen(lijn);
            p.setBrush(g);
            p.drawEllipse(top, 0.17, 0.17);
        }
    }
    for (int kant : {-1, 1}) {
        QPainterPath oor;
        // The ear starts and ends inside the head shape, which is painted over it later and hides
        // the closing edge.
        oor.moveTo(0.78 * kant, -0.5);
        oor.cubicTo(1.15 * kant, -0.75, 1.4 * kant, -0.45, 1.25 * kant, -0.12);
        oor.cubicTo(1.15 * kant, 0.05, 0.95 * kant, 0.02, 0.8 * kant, -0.05);
        oor.closeSubpath();
        QLinearGradient g(QPointF(0.8 * kant, -0.5), QPointF(1.3 * kant, -0.1));
        g.setColorAt(0, meng(m.vin, Qt::white, 0.3));
        g.setColorAt(1, meng(m.vin, QColor(230, 120, 30), 0.35));
        p.setPen(lijn);
        p.setBrush(g);
        p.drawPath(oor);
        p.setPen(QPen(metAlfa(meng(m.vin, QColor(200, 100, 20), 0.6), 200), 0.035, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.88 * kant, -0.35), QPointF(1.2 * kant, -0.3));
        p.drawLine(QPointF(0.88 * kant, -0.15), QPointF(1.16 * kant, -0.12));
    }

    QPainterPath kop;
    kop.addEllipse(QPointF(0, -0.1), 0.95, 0.86);
    QPainterPath snuit;
    snuit.addEllipse(QPointF(0, 0.33), 0.8, 0.52);
    // Skull and snout become one path, so the outline runs round both without a line across the
    // face. The chin lies at 0.33 + 0.52 = 0.85.
    kop = fijn(kop, snuit, true);
    QRadialGradient g(QPointF(-0.25, -0.4), 1.45, QPointF(-0.35, -0.55));
    g.setColorAt(0, meng(m.licht, Qt::white, 0.15));
    g.setColorAt(0.45, m.lijf);
    g.setColorAt(1, m.donker);
    p.setPen(lijn);
    p.setBrush(g);
    p.drawPath(kop);

    p.save();
    // Keeps the glow, freckles and cheeks within the head. IntersectClip adds to a clip the caller
    // has set, such as the water line, instead of replacing it.
    p.setClipPath(kop, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    QRadialGradient gs(QPointF(0, 0.38), 0.8);
    gs.setColorAt(0, metAlfa(meng(m.licht, Qt::white, 0.35), 190));
    gs.setColorAt(1, metAlfa(m.licht, 0));
    p.setBrush(gs);
    p.drawEllipse(QPointF(0, 0.4), 0.8, 0.5);
    // Freckles on the forehead.
    p.setBrush(metAlfa(m.donker, 110));
    p.drawEllipse(QPointF(-0.18, -0.78), 0.07, 0.06);
    p.drawEllipse(QPointF(0.08, -0.83), 0.09, 0.07);
    p.drawEllipse(QPointF(0.3, -0.72), 0.06, 0.05);
    // Gloss.
    p.setBrush(metAlfa(Qt::white, 95));
    p.save();
    p.translate(-0.5, -0.6);
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 0.22, 0.1);
    p.restore();
    // Rosy cheeks.
    for (int kant : {-1, 1}) {
        QRadialGradient w(QPointF(0.63 * kant, 0.22), 0.2);
        w.setColorAt(0, QColor(255, 130, 150, 190));
        w.setColorAt(1, QColor(255, 130, 150, 0));
        p.setBrush(w);
        p.drawEllipse(QPointF(0.63 * kant, 0.22), 0.2, 0.16);
    }
    p.restore();

    // Eyes.
    for (int kant : {-1, 1}) {
        const QPointF o(0.36 * kant, -0.26);
        // A wink replaces the eye on the positive x side with an arc and skips the rest of the
        // loop. In a mirrored drawing that eye appears on the left.
        if (m.knipoog && kant > 0) {
            QPainterPath dicht;
            dicht.moveTo(o + QPointF(-0.2, 0.02));
            dicht.quadTo(o + QPointF(0, -0.16), o + QPointF(0.2, 0.02));
            p.setPen(QPen(m.lijn, 0.075, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(dicht);
            continue;
        }
        QRadialGradient wit(o + QPointF(-0.05, -0.08), 0.33);
        wit.setColorAt(0, Qt::white);
        wit.setColorAt(1, QColor(222, 232, 240));
        p.setPen(lijn);
        p.setBrush(wit);
        p.drawEllipse(o, 0.25, 0.3);
        // A glance moves the pupil by at most 0.09 for kijk between -1 and 1. Fully sideways, 0.09
        // + 0.145 = 0.235 stays within the white's half width of 0.25.
        const QPointF pupil = o + QPointF(m.kijk.x() * 0.09, 0.05 + m.kijk.y() * 0.09);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 40));
        p.drawEllipse(pupil, 0.145, 0.165);
        p.setBrush(QColor(10, 20, 15));
        p.drawEllipse(pupil, 0.09, 0.105);
        p.setBrush(Qt::white);
        p.drawEllipse(pupil + QPointF(-0.055, -0.07), 0.05, 0.05);
        p.drawEllipse(pupil + QPointF(0.05, 0.06), 0.022, 0.022);
    }

    // Nostrils.
    p.setPen(Qt::NoPen);
    p.setBrush(metAlfa(m.lijn, 200));
    p.drawEllipse(QPointF(-0.14, 0.14), 0.05, 0.035);
    p.drawEllipse(QPointF(0.14, 0.14), 0.05, 0.035);

    // A wide smile.
    const qreal diepte = 0.42 + 0.36 * m.mondOpen;
    // Below this the opening would be too flat for teeth and tongue, so a single curved line takes
    // its place.
    if (m.mondOpen > 0.05) {
        QPainterPath mond;
        mond.moveTo(-0.44, 0.36);
        mond.cubicTo(-0.2, 0.45, 0.2, 0.45, 0.44, 0.36);
        // The control points lie 0.12 under diepte because the curve does not reach them. With
        // mondOpen 0.8, diepte is 0.708, the points are at 0.828 and the lowest lip comes to
        // 0.711.
        mond.cubicTo(0.34, diepte + 0.12, -0.34, diepte + 0.12, -0.44, 0.36);
        mond.closeSubpath();
        p.setBrush(QColor(140, 34, 52));
        p.drawPath(mond);
        p.save();
        p.setClipPath(mond, Qt::IntersectClip);
        p.setBrush(QColor(255, 126, 146));
        // The centre lies just under the lower lip, so the clip leaves the top of the tongue in
        // view.
        p.drawEllipse(QPointF(0.04, diepte + 0.04), 0.26, 0.16);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-0.2, 0.36, 0.13, 0.1), 0.03, 0.03);
        p.drawRoundedRect(QRectF(0.07, 0.36, 0.13, 0.1), 0.03, 0.03);
        p.restore();
        p.setPen(lijn);
        p.setBrush(Qt::NoBrush);
        // The outline comes after the clip is lifted; teeth and tongue would otherwise cover its
        // inner half.
        p.drawPath(mond);
    } else {
        QPainterPath lach;
        lach.moveTo(-0.42, 0.36);
        lach.quadTo(0, 0.72, 0.42, 0.36);
        p.setPen(QPen(m.lijn, 0.075, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lach);
    }
    p.setPen(QPen(m.lijn, 0.045, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, counterclockwise from the right. This arc runs
    // from 90 to 210 degrees and the next from -30 to 90, its mirror image.
    p.drawArc(QRectF(-0.56, 0.28, 0.14, 0.14), 90 * 16, 120 * 16);
    p.drawArc(QRectF(0.42, 0.28, 0.14, 0.14), -30 * 16, 120 * 16);

    if (m.sjaal) {
        // Bobble hat: red with a white band and pompom.
        QPainterPath muts;
        muts.moveTo(-0.86, -0.56);
        muts.cubicTo(-0.86, -1.45, 0.86, -1.45, 0.86, -0.56);
        muts.closeSubpath();
        QLinearGradient gm(QPointF(-0.8, -1.3), QPointF(0.8, -0.5));
        gm.setColorAt(0, QColor(255, 90, 90));
        gm.setColorAt(1, QColor(190, 30, 45));
        p.setPen(lijn);
        p.setBrush(gm);
        p.drawPath(muts);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.09));
        p.drawLine(QPointF(-0.6, -1.0), QPointF(0.6, -1.0));
        p.setPen(lijn);
        QLinearGradient gb(QPointF(0, -0.75), QPointF(0, -0.5));
        gb.setColorAt(0, Qt::white);
        gb.setColorAt(1, QColor(215, 225, 240));
        p.setBrush(gb);
        // The band reaches from -0.74 to -0.5 and so hides the straight lower edge of the hat at
        // -0.56.
        p.drawRoundedRect(QRectF(-0.95, -0.74, 1.9, 0.24), 0.12, 0.12);
        QRadialGradient gp(QPointF(0.05, -1.45), 0.25);
        gp.setColorAt(0, Qt::white);
        gp.setColorAt(1, QColor(215, 225, 240));
        p.setBrush(gp);
        // The pompom reaches down to -1.18 and the hat up to about -1.23, so they overlap without
        // a gap.
        p.drawEllipse(QPointF(0.08, -1.38), 0.2, 0.2);
    }
    p.restore();
}

namespace {

// One green body part: back fins, the shaded tube, a sheen and spots.
void tekenDeel(QPainter &p, const QPainterPath &as, qreal b0, qreal b1, const Monster &m, bool buik,
               qreal lijnDikte)
{
    const QPainterPath vorm = buis(as, b0, b1);
    const QPen lijn(m.lijn, lijnDikte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Fins on the back (the side to the left of the direction of the curve).
    for (qreal t : {0.3, 0.5, 0.7}) {
        const QPointF q = as.pointAtPercent(t);
        const qreal hoek = qDegreesToRadians(as.angleAtPercent(t));
        const QPointF n(std::sin(hoek), std::cos(hoek));
        const qreal b = (b0 + (b1 - b0) * t) / 2;
        // The fins are painted before the tube, which then covers their inner part. At half width
        // 27 the centre lies 25.65 out with a radius of 11.34, leaving about 10 in view.
        const QPointF c = q - n * b * 0.95;
        const qreal rv = b * 0.42;
        QRadialGradient g(c - n * rv * 0.5, rv * 1.4);
        g.setColorAt(0, meng(m.vin, Qt::white, 0.4));
        g.setColorAt(1, m.vin);
        p.setPen(lijn);
        p.setBrush(g);
        p.drawEllipse(c, rv, rv);
    }
    const QRectF rand = vorm.boundingRect();
    QLinearGradient g(rand.topLeft(), rand.bottomLeft());
    g.setColorAt(0, m.licht);
    g.setColorAt(0.45, m.lijf);
    g.setColorAt(1, m.donker);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(vorm);
    p.save();
    // Belly, sheen and spots may run over the edge of the tube, and this cuts them off.
    // Intersecting also keeps the caller's clip at the water line.
    p.setClipPath(vorm, Qt::IntersectClip);
    if (buik) {
        p.setPen(QPen(m.buik, (b0 + b1) * 0.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The belly is the same curve moved sideways in x, not along the normal, which suits an
        // upright part like the neck. For widths 62 and 46 it is a band of 21.6, moved by 17.28.
        p.drawPath(as.translated((b0 + b1) * 0.16, 0));
        p.setPen(QPen(metAlfa(meng(m.buik, m.donker, 0.35), 150), lijnDikte * 0.6));
        for (qreal t = 0.12; t < 0.95; t += 0.1) {
            const QPointF q = as.pointAtPercent(t) + QPointF((b0 + b1) * 0.16, 0);
            const qreal b = (b0 + (b1 - b0) * t) * 0.2;
            p.drawLine(q - QPointF(b, -b * 0.15), q + QPointF(b, b * 0.15));
        }
    }
    p.setPen(QPen(metAlfa(Qt::white, 80), (b0 + b1) * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Moved up and to the left, where the light falls in the other shading too.
    p.drawPath(as.translated(-(b0 + b1) * 0.1, -(b0 + b1) * 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(metAlfa(m.donker, 120));
    for (qreal t : {0.38, 0.62}) {
        const QPointF q = as.pointAtPercent(t);
        const qreal b = (b0 + (b1 - b0) * t);
        p.drawEllipse(q + QPointF(-b * 0.08, -b * 0.1), b * 0.12, b * 0.1);
    }
    p.restore();
    p.setPen(lijn);
    p.setBrush(Qt::NoBrush);
    // Drawn last and outside the clip, so the line keeps its full width.
    p.drawPath(vorm);
}

// Lays the scarf across the neck at fraction t of its curve, with all measures in proportion to b.
// It needs the neck painted already and the head still to come.
void tekenSjaal(QPainter &p, const QPainterPath &nek, qreal b, qreal t, qreal lijnDikte, const Monster &m)
{
    const QPointF q = nek.pointAtPercent(t);
    const qreal hoek = qDegreesToRadians(nek.angleAtPercent(t));
    // The direction of the curve; the minus sign turns Qt's counterclockwise angle into downward
    // y.
    const QPointF richting(std::cos(hoek), -std::sin(hoek));
    const QPointF n(std::sin(hoek), std::cos(hoek));
    const QPen lijn(m.lijn, lijnDikte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The hanging end first, so the band covers its top.
    QPainterPath slip;
    const QPointF s0 = q + n * b * 0.3;
    slip.moveTo(s0);
    slip.lineTo(s0 + n * b * 0.25 - richting * b * 0.9);
    slip.lineTo(s0 + n * b * 0.65 - richting * b * 0.85);
    slip.lineTo(s0 + n * b * 0.45);
    slip.closeSubpath();
    p.setPen(lijn);
    p.setBrush(QColor(220, 40, 50));
    p.drawPath(slip);
    QPolygonF band;
    // Half the height of the band. For b = 46 the band is 57 long, while the lake neck is 48.24
    // wide at 0.86, so it sticks out about 4.4 on both sides.
    const qreal d = b * 0.16;
    band << q + n * b * 0.62 + richting * d << q - n * b * 0.62 + richting * d << q - n * b * 0.62 - richting * d
         << q + n * b * 0.62 - richting * d;
    QPainterPath bandPad;
    bandPad.addPolygon(band);
    bandPad.closeSubpath();
    QLinearGradient g(q + richting * d, q - richting * d);
    g.setColorAt(0, QColor(255, 95, 95));
    g.setColorAt(1, QColor(190, 25, 40));
    p.setBrush(g);
    p.drawPath(bandPad);
    p.setPen(QPen(QColor(255, 255, 255, 220), lijnDikte * 1.6));
    p.drawLine(q + n * b * 0.55, q - n * b * 0.55);
}

// One pose: the centre lines of the body parts, their full widths (not half) and the place and
// radius of the head, all in the units of the caller. The numbers have no defaults, so a new pose
// must set each of them before drawing.
struct Lijf {
    QPainterPath nek, bult1, bult2, staart;
    qreal nekOnder, nekBoven, bult1Breed, bult2Breed, staartBegin, staartEind;
    QPointF kop;
    qreal kopR;
};

void tekenLijf(QPainter &p, const Lijf &l, const Monster &m, qreal lijnDikte)
{
    // From back to front: tail, far hump, near hump, neck, scarf, head. Each covers the joint with
    // the one before.
    tekenDeel(p, l.staart, l.staartBegin, l.staartEind, m, false, lijnDikte);
    tekenDeel(p, l.bult2, l.bult2Breed, l.bult2Breed, m, false, lijnDikte);
    tekenDeel(p, l.bult1, l.bult1Breed, l.bult1Breed, m, false, lijnDikte);
    tekenDeel(p, l.nek, l.nekOnder, l.nekBoven, m, true, lijnDikte);
    if (m.sjaal)
        tekenSjaal(p, l.nek, l.nekBoven, 0.86, lijnDikte, m);
    tekenKop(p, l.kop, l.kopR, m);
}

} // namespace

void tekenMonsterInMeer(QPainter &p, QPointF voet, qreal schaal, int richting, const Monster &m)
{
    Lijf l;
    // The parts start at y = 16, under the water line at 0, so the clip cuts them off at the
    // surface and their round ends there stay hidden.
    l.nek.moveTo(0, 16);
    l.nek.cubicTo(-8, -60, 50, -100, 36, -160);
    l.nekOnder = 62;
    l.nekBoven = 46;
    l.bult1.moveTo(-130, 16);
    l.bult1.cubicTo(-126, -80, -54, -80, -50, 16);
    l.bult1Breed = 50;
    l.bult2.moveTo(-208, 16);
    l.bult2.cubicTo(-203, -60, -149, -60, -144, 16);
    l.bult2Breed = 42;
    l.staart.moveTo(-272, 16);
    l.staart.cubicTo(-266, -28, -244, -52, -226, -44);
    l.staart.cubicTo(-214, -38, -218, -24, -228, -26);
    l.staartBegin = 34;
    l.staartEind = 11;
    // The head centre lies 35 from the end of the neck, well within its radius of 56, so the joint
    // is covered.
    l.kop = QPointF(40, -195);
    l.kopR = 56;
    const qreal lijnDikte = 2.4;

    p.save();
    p.translate(voet);
    // A richting of -1 flips x, so the pose is described once, facing right.
    p.scale(schaal * richting, schaal);

    // Reflection, mirrored in the water line.
    p.save();
    // The clip must be set before the flip: afterwards the same rectangle would lie above the
    // water.
    p.setClipRect(QRectF(-400, 0, 800, 300));
    // Turns the body upside down at 80% of its height: the head centre at -195 lands at 156 below
    // the line.
    p.scale(1, -0.8);
    p.setOpacity(0.2);
    tekenLijf(p, l, m, lijnDikte);
    p.restore();
    p.save();
    p.setClipRect(QRectF(-400, -500, 800, 500));
    tekenLijf(p, l, m, lijnDikte);
    p.restore();

    // Ripples where the body meets the water.
    p.setBrush(Qt::NoBrush);
    // Pairs of x and half width, one for each place where a body part meets the water. They follow
    // the curves above by hand, so a changed pose needs changed numbers here.
    const QList<QPair<qreal, qreal>> randen{{2, 40}, {-124, 30}, {-56, 30}, {-203, 26}, {-149, 26}, {-268, 20}};
    for (const auto &[x, r] : randen) {
        p.setPen(QPen(QColor(255, 255, 255, 190), 2.2));
        p.drawEllipse(QPointF(x, 1), r, 5);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.6));
        p.drawEllipse(QPointF(x, 3), r * 1.5, 8);
    }
    p.restore();
}

QImage monsterPortret(int w, int h)
{
    QImage beeld = leegBeeld(w, h);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on 280 by 545 units. Width and height scale separately, so another
    // proportion stretches the monster.
    p.scale(w / 280.0, h / 545.0);
    Monster m;

    // A small pool of water at its feet.
    const qreal waterlijn = 505;
    QRadialGradient gw(QPointF(140, 505), 140);
    gw.setColorAt(0, QColor(150, 215, 250));
    gw.setColorAt(1, QColor(60, 150, 220));
    p.setPen(QPen(QColor(40, 110, 180), 2));
    p.setBrush(gw);
    // The pool is painted before the body, so the monster stands in it; it runs from y = 487 to
    // 541, around the water line.
    p.drawEllipse(QPointF(140, 514), 134, 27);

    Lijf l;
    l.staart.moveTo(30, 518);
    l.staart.cubicTo(22, 460, 52, 432, 74, 446);
    l.staart.cubicTo(86, 456, 76, 470, 66, 464);
    l.staartBegin = 40;
    l.staartEind = 13;
    l.bult2.moveTo(208, 524);
    l.bult2.cubicTo(212, 430, 256, 430, 260, 524);
    l.bult2Breed = 46;
    l.bult1.moveTo(78, 524);
    l.bult1.cubicTo(82, 412, 148, 412, 152, 524);
    l.bult1Breed = 56;
    l.nek.moveTo(180, 526);
    l.nek.cubicTo(200, 420, 86, 360, 140, 210);
    l.nekOnder = 100;
    l.nekBoven = 78;
    l.kop = QPointF(140, 132);
    // With this radius the feelers end at 132 - 1.31 * 94, about 9 units from the top of the
    // picture, so there is little room for a larger head.
    l.kopR = 94;
    m.mondOpen = 0.8;

    p.save();
    // The body parts run on to between 518 and 526; the clip ends them at the water line.
    p.setClipRect(QRectF(0, 0, 280, waterlijn));
    tekenLijf(p, l, m, 3.2);
    p.restore();

    p.setBrush(Qt::NoBrush);
    const QList<QPair<qreal, qreal>> randen{{178, 54}, {84, 32}, {146, 32}, {212, 26}, {256, 26}, {32, 22}};
    for (const auto &[x, r] : randen) {
        p.setPen(QPen(QColor(255, 255, 255, 230), 2.6));
        // One unit below the cut, so the ripples cover the hard edge.
        p.drawEllipse(QPointF(x, waterlijn + 1), r, 5);
    }
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.2));
    p.drawArc(QRectF(30, 520, 80, 14), 200 * 16, 140 * 16);
    p.drawArc(QRectF(170, 522, 70, 12), 200 * 16, 140 * 16);
    return beeld;
}

QImage monsterIcoon(int n)
{
    QImage beeld = leegBeeld(n, n);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // The layout is 256 units square, so at n = 16 a line of 7 is less than half a pixel wide.
    p.scale(n / 256.0, n / 256.0);
    const QPointF c(128, 128);
    QPainterPath schijf;
    schijf.addEllipse(c, 124, 124);
    QRadialGradient g(QPointF(100, 80), 190);
    g.setColorAt(0, QColor(140, 215, 250));
    g.setColorAt(1, QColor(28, 118, 196));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(schijf);
    p.save();
    p.setClipPath(schijf, Qt::IntersectClip);
    // Water at the bottom of the disc.
    QPainterPath golf;
    golf.moveTo(0, 205);
    // Two full waves, 6 units up and down. The steps of 8 end exactly at 256.
    for (int x = 0; x <= 256; x += 8)
        golf.lineTo(x, 205 + 6 * std::sin(x / 256.0 * 4 * M_PI));
    golf.lineTo(256, 256);
    golf.lineTo(0, 256);
    golf.closeSubpath();
    p.setBrush(QColor(20, 96, 170));
    p.drawPath(golf);
    QPainterPath kam;
    for (int x = 0; x <= 256; x += 8) {
        // The same formula as the water above; they must stay equal or the white crest leaves its
        // edge.
        const QPointF q(x, 205 + 6 * std::sin(x / 256.0 * 4 * M_PI));
        x == 0 ? kam.moveTo(q) : kam.lineTo(q);
    }
    p.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kam);
    p.restore();

    Monster m;
    m.mondOpen = 0.8;
    // The head is drawn after the clip has been lifted, so the disc does not cut it off.
    tekenKop(p, QPointF(128, 142), 80, m);

    p.setPen(QPen(QColor(255, 255, 255, 230), 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(schijf);
    p.setPen(QPen(QColor(15, 70, 130), 3));
    // The white ring covers radius 120.5 to 127.5. This line starts at 125.5, over its outer part,
    // and runs to the edge of the picture.
    p.drawEllipse(c, 127, 127);
    return beeld;
}
