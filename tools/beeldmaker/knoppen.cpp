// SPDX-License-Identifier: GPL-3.0-or-later
// The small built-in pictures: toolbar tiles, verdict marks, hand pointer and logo.
#include "beelden.h"
#include "teken.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Liberation Sans has the metrics of Arial, the game's font. Glyphs are taken at
// 100 pixels and scaled, so small text stays smooth and the same at every size.
QFont letter(bool vet)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(100);
    f.setBold(vet);
    // Hinting would fit the outlines to whole pixels at size 100, and that distortion would be
    // scaled along with the glyphs.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Text as an outline of the given pixel size, centred in `vak`.
QPainterPath tekstPad(const QString &tekst, const QRectF &vak, qreal pixels, bool vet = true,
                      qreal spatie = 0)
{
    QPainterPath pad;
    QFont f = letter(vet);
    // The spacing is asked for in final pixels but set on the 100-pixel font, so it is enlarged
    // first. 5 pixels at size 60 becomes 8.33 here and shrinks back to 5 with the outline.
    // `pixels` must not be 0.
    if (spatie != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spatie * 100 / pixels);
    pad.addText(0, 0, f, tekst);
    QTransform t;
    t.scale(pixels / 100, pixels / 100);
    pad = t.map(pad);
    // Centres on the box around the outline itself, not on the baseline or the advance widths, so
    // a lone "?" sits visually in the middle. Only the centre of `vak` counts: text that is too
    // large is not shrunk and sticks out.
    const QRectF r = pad.boundingRect();
    return pad.translated(vak.center() - r.center());
}

QPen omlijning(const QColor &c, qreal b)
{
    return QPen(c, b, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient verloop(QPointF a, QPointF b, const QColor &c0, const QColor &c1)
{
    // Runs from a to b in the coordinates of whoever draws with it; beyond both points the end
    // colours simply continue. Callers that want a purely vertical run give both points the same
    // x.
    QLinearGradient g(a, b);
    g.setColorAt(0, c0);
    g.setColorAt(1, c1);
    return g;
}

// The raised grey-blue tile every toolbar picture stands on (drawn in 42-unit coordinates).
void tegel(QPainter &p)
{
    // Smoothing is off for the tile, so that the one-unit rings below meet without half-covered
    // seams. It is switched on again at the end, because the symbols drawn next on the same
    // painter rely on it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(verloop({0, 0}, {42, 42}, QColor(222, 230, 241), QColor(186, 200, 219)));
    p.drawRect(QRectF(0, 0, 42, 42));
    // Draws one ring, a unit wide, at distance d from the edge. Its four sides are cut slantwise
    // so they meet at the corners: for d = 0 the top runs from (0,0) and (42,0) in to (41,1) and
    // (1,1). Light above and left with dark below and right makes the tile look raised; d = 0, 1
    // and 2 together give an edge of three units.
    auto rand = [&](qreal d, const QColor &licht, const QColor &donker) {
        QPolygonF boven, links, onder, rechts;
        boven << QPointF(d, d) << QPointF(42 - d, d) << QPointF(41 - d, d + 1) << QPointF(d + 1, d + 1);
        links << QPointF(d, d) << QPointF(d + 1, d + 1) << QPointF(d + 1, 41 - d) << QPointF(d, 42 - d);
        onder << QPointF(d, 42 - d) << QPointF(d + 1, 41 - d) << QPointF(41 - d, 41 - d) << QPointF(42 - d, 42 - d);
        rechts << QPointF(42 - d, d) << QPointF(42 - d, 42 - d) << QPointF(41 - d, 41 - d) << QPointF(41 - d, d + 1);
        p.setBrush(licht);
        p.drawPolygon(boven);
        p.drawPolygon(links);
        p.setBrush(donker);
        p.drawPolygon(onder);
        p.drawPolygon(rechts);
    };
    rand(0, QColor(250, 252, 255), QColor(82, 96, 122));
    rand(1, QColor(238, 243, 250), QColor(128, 142, 166));
    rand(2, QColor(228, 235, 245), QColor(160, 174, 196));
    p.setRenderHint(QPainter::Antialiasing, true);
}

void sleutelEnKV(QPainter &p)
{
    QPainterPath sleutel;
    // The bow, shaft and teeth overlap, the bow reaching down to 17.7 while the shaft starts at
    // 16. With the default odd-even rule such overlaps would turn into holes.
    sleutel.setFillRule(Qt::WindingFill);
    sleutel.addEllipse(QPointF(11, 11.5), 6.2, 6.2);
    sleutel.addRect(QRectF(9.2, 16, 3.6, 18.5));
    sleutel.addRect(QRectF(12, 26.5, 5, 2.8));
    sleutel.addRect(QRectF(12, 31, 3.8, 2.8));
    QPainterPath gat;
    gat.addEllipse(QPointF(11, 10.5), 2.5, 2.5);
    sleutel = fijn(sleutel, gat, false);
    p.setPen(omlijning(QColor(120, 80, 0), 1.1));
    p.setBrush(verloop({5, 5}, {17, 34}, QColor(255, 244, 140), QColor(236, 172, 0)));
    p.drawPath(sleutel);
    // A half-clear white line just inside the left edge of the shaft, which starts at 9.2, gives
    // the metal its shine.
    p.setPen(QPen(QColor(255, 255, 255, 190), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 18), QPointF(10.2, 32));

    const QPainterPath kv = tekstPad(QStringLiteral("KV"), QRectF(17, 9, 22, 24), 16);
    p.setPen(omlijning(QColor(110, 0, 0), 0.9));
    p.setBrush(verloop({0, 12}, {0, 30}, QColor(255, 60, 50), QColor(200, 0, 0)));
    p.drawPath(kv);
}

void luidspreker(QPainter &p)
{
    QPainterPath kast;
    // The box ends at 12.5 and the horn begins at 12, so the two overlap by half a unit instead of
    // merely touching. The join is put back later as a thin line at x 12.
    kast.addRoundedRect(QRectF(5.5, 16, 7, 10), 1.2, 1.2);
    QPainterPath hoorn;
    hoorn.moveTo(12, 16);
    hoorn.lineTo(21, 8);
    hoorn.lineTo(21, 34);
    hoorn.lineTo(12, 26);
    hoorn.closeSubpath();
    const QPainterPath vorm = fijn(kast, hoorn, true);
    p.setPen(omlijning(QColor(110, 70, 0), 1.2));
    p.setBrush(verloop({5, 8}, {21, 34}, QColor(255, 240, 120), QColor(235, 165, 0)));
    p.drawPath(vorm);
    p.setPen(omlijning(QColor(110, 70, 0), 0.9));
    p.drawLine(QPointF(12, 16.5), QPointF(12, 25.5));
    p.setBrush(Qt::NoBrush);
    // Three sound waves around (21, 21) with radii 5, 9.5 and 14. Angles are in sixteenths of a
    // degree, from 45 below to 45 above the horizontal. The wide dark stroke goes first and the
    // narrower red one over it, which leaves a dark edge of 0.7 on both sides.
    for (int i = 0; i < 3; ++i) {
        const qreal r = 5 + i * 4.5;
        p.setPen(QPen(QColor(120, 0, 0), 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(21 - r, 21 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        p.setPen(QPen(QColor(235, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(21 - r, 21 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void noten(QPainter &p)
{
    p.setPen(QPen(QColor(30, 90, 210), 1.0));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(4.5, 10.5 + i * 5), QPointF(37.5, 10.5 + i * 5));
    // Draws a note head tilted around its own centre. The save and restore bring back the caller's
    // pen as well as the position; the stems after the second and third heads still use the black
    // pen that was set before those heads.
    auto kop = [&](QPointF c) {
        p.save();
        p.translate(c);
        p.rotate(-22);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(0, 0), 3.4, 2.4);
        p.restore();
    };
    kop({11, 28});
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::FlatCap));
    // Stems stand 3 units right of their head's centre, here 11 + 3, so they touch the right side
    // of the ellipse. This first note stands alone; the beam below joins the other two.
    p.drawLine(QPointF(14, 27.3), QPointF(14, 10));
    kop({21, 25.5});
    kop({31, 20.5});
    p.drawLine(QPointF(24, 24.8), QPointF(24, 8.5));
    p.drawLine(QPointF(34, 19.8), QPointF(34, 4.5));
    QPolygonF balk;
    balk << QPointF(23.3, 8.5) << QPointF(34.7, 5) << QPointF(34.7, 8.4) << QPointF(23.3, 11.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(balk);
}

void boek(QPainter &p)
{
    // Pages show at the right and bottom edge, so the book has thickness.
    p.setPen(omlijning(QColor(90, 80, 100), 0.9));
    p.setBrush(QColor(250, 248, 238));
    // The pages and the cover are both 23 by 29. The cover is drawn later and lies 3.5 further
    // left and 2.5 higher, so just that much paper stays in view.
    p.drawRoundedRect(QRectF(11.5, 7.5, 23, 29), 1.5, 1.5);
    p.setPen(QPen(QColor(190, 185, 170), 0.6));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(13, 35 - i), QPointF(33.5 - i * 0.3, 35 - i));
    p.setPen(omlijning(QColor(60, 15, 90), 1.1));
    p.setBrush(verloop({8, 5}, {32, 34}, QColor(185, 110, 235), QColor(100, 35, 155)));
    p.drawRoundedRect(QRectF(8, 5, 23, 29), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 20, 110, 150));
    p.drawRect(QRectF(8.6, 5.6, 3.4, 27.8));
    // The box for the question mark starts at 12, where the dark spine strip ends, so the mark is
    // centred on the front of the cover and not on the whole book.
    const QPainterPath vraag = tekstPad(QStringLiteral("?"), QRectF(12, 7, 19, 25), 23);
    p.setPen(omlijning(QColor(110, 60, 0), 1.0));
    p.setBrush(verloop({0, 8}, {0, 30}, QColor(255, 245, 120), QColor(255, 195, 0)));
    p.drawPath(vraag);
}

void gereedschap(QPainter &p)
{
    // Both gradients run from x -3 to 3 around zero. That fits because the three tools are drawn
    // around their own origin, moved and turned by the painter: one brush then shades them all
    // across their width, whatever their angle. The save and restore around a tool keep its move
    // from adding to the next.
    const QLinearGradient metaal = verloop({-3, 0}, {3, 0}, QColor(245, 247, 250), QColor(120, 130, 145));
    const QLinearGradient rood = verloop({-3, 0}, {3, 0}, QColor(255, 100, 90), QColor(175, 10, 20));
    const QPen lijn = omlijning(QColor(40, 45, 55), 0.9);

    // Spanner.
    p.save();
    p.translate(10.5, 21);
    // A negative angle turns anticlockwise, so the top of this tool leans left; the last one is
    // turned 14 the other way and the screwdriver stays upright, which makes a fan.
    p.rotate(-14);
    QPainterPath sleutel;
    sleutel.addEllipse(QPointF(0, -11), 5, 5);
    sleutel.addRect(QRectF(-1.7, -8, 3.4, 12));
    QPainterPath bek;
    bek.addRect(QRectF(-1.7, -17, 3.4, 7.5));
    sleutel = fijn(sleutel, bek, false);
    p.setPen(lijn);
    p.setBrush(metaal);
    p.drawPath(sleutel);
    p.setBrush(rood);
    // The grip goes on after the metal and hides its end: the shaft runs down to 4 while the grip
    // starts at 2.
    p.drawRoundedRect(QRectF(-2.5, 2, 5, 13.5), 2, 2);
    p.restore();

    // Screwdriver.
    p.save();
    p.translate(21, 21.5);
    QPolygonF punt;
    punt << QPointF(-1, -1) << QPointF(-1, -13) << QPointF(-0.3, -15.5) << QPointF(0.3, -15.5)
         << QPointF(1, -13) << QPointF(1, -1);
    p.setPen(lijn);
    p.setBrush(metaal);
    p.drawPolygon(punt);
    p.setBrush(rood);
    p.drawRoundedRect(QRectF(-3, -2, 6, 16), 2.5, 2.5);
    p.setPen(QPen(QColor(120, 0, 0, 200), 0.7));
    p.drawLine(QPointF(-1, 1), QPointF(-1, 11));
    p.drawLine(QPointF(1, 1), QPointF(1, 11));
    p.restore();

    // Hammer.
    p.save();
    p.translate(31.5, 21);
    p.rotate(14);
    p.setPen(lijn);
    p.setBrush(rood);
    p.drawRoundedRect(QRectF(-1.9, -8, 3.8, 22), 1.8, 1.8);
    QPainterPath kop;
    kop.moveTo(-6.5, -14);
    kop.lineTo(4, -14);
    kop.lineTo(6.5, -12.5);
    kop.lineTo(6.5, -9.5);
    kop.lineTo(4, -8);
    kop.lineTo(-6.5, -8);
    kop.closeSubpath();
    p.setBrush(verloop({0, -14}, {0, -8}, QColor(245, 247, 250), QColor(110, 120, 135)));
    p.drawPath(kop);
    p.restore();
}

void deur(QPainter &p)
{
    // Door frame with the dark opening.
    p.setPen(omlijning(QColor(70, 40, 15), 1.0));
    p.setBrush(verloop({17, 0}, {33, 0}, QColor(170, 110, 60), QColor(120, 75, 35)));
    p.drawRect(QRectF(17, 5, 16, 32));
    p.setBrush(verloop({0, 7}, {0, 36}, QColor(30, 35, 70), QColor(60, 70, 110)));
    p.drawRect(QRectF(19.5, 7.5, 11, 29.5));
    // The door leaf swung open towards us.
    QPolygonF blad;
    // The side at x 33 runs from 5 to 37, as the frame does, and the free side at x 38 from 2.5 to
    // 39.5. The taller free side is what makes the leaf seem to stand nearer.
    blad << QPointF(33, 5) << QPointF(38, 2.5) << QPointF(38, 39.5) << QPointF(33, 37);
    p.setBrush(verloop({33, 0}, {38, 0}, QColor(215, 150, 85), QColor(160, 95, 40)));
    p.drawPolygon(blad);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(QPointF(36.5, 21), 0.9, 1.2);
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.drawLine(QPointF(14, 37.5), QPointF(39, 37.5));

    // The arrow comes last, over the frame and the opening; its tip at x 28 ends inside the dark
    // part, which runs from 19.5 to 30.5.
    QPainterPath pijl;
    pijl.moveTo(4, 18);
    pijl.lineTo(17, 18);
    pijl.lineTo(17, 12);
    pijl.lineTo(28, 21.5);
    pijl.lineTo(17, 31);
    pijl.lineTo(17, 25);
    pijl.lineTo(4, 25);
    pijl.closeSubpath();
    p.setPen(omlijning(QColor(110, 0, 0), 1.1));
    p.setBrush(verloop({0, 12}, {0, 31}, QColor(255, 90, 70), QColor(200, 0, 0)));
    p.drawPath(pijl);
    p.setPen(QPen(QColor(255, 200, 190, 200), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 19.6), QPointF(17, 19.6));
}

} // namespace

QImage werkbalkIcoon(const QString &naam, int n)
{
    QImage beeld = leegBeeld(n, n);
    QPainter p(&beeld);
    // The symbols are drawn in 42 units whatever the pixel size; n = 21 halves them. The tile goes
    // first, as it fills the whole square. A name that matches none of the tests below gives the
    // bare tile, without an error.
    p.scale(n / 42.0, n / 42.0);
    tegel(p);
    if (naam == QLatin1String("imgInfo"))
        sleutelEnKV(p);
    else if (naam == QLatin1String("imgMuziek"))
        luidspreker(p);
    else if (naam == QLatin1String("imgMuziek2"))
        noten(p);
    else if (naam == QLatin1String("imgHelp"))
        boek(p);
    else if (naam == QLatin1String("imgInstellen"))
        gereedschap(p);
    else if (naam == QLatin1String("imgSluiten"))
        deur(p);
    return beeld;
}

namespace {
// Makes a thick, shaded mark out of a thin centre line, given in a square of 96 units. The line is
// cut into its separate strokes, these are widened to `breedte` and joined, and the shape is drawn
// as shadow, body and shine, in that order.
QImage teken(const QPainterPath &lijn, qreal breedte, const QColor &licht, const QColor &donker,
             const QColor &rand, int schaal)
{
    QImage beeld = leegBeeld(96 * schaal, 96 * schaal);
    QPainter p(&beeld);
    p.scale(schaal, schaal);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPathStroker s;
    s.setWidth(breedte);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    QPainterPath vorm;
    QPainterPath stuk;
    for (int i = 0; i < lijn.elementCount(); ++i) {
        const QPainterPath::Element e = lijn.elementAt(i);
        // A new start closes the piece before it. The very first one finds an empty piece and only
        // begins it, and the last piece has no start after it, which is why it is added once more
        // below the loop.
        if (e.isMoveTo() && !stuk.isEmpty()) {
            vorm = fijn(vorm, s.createStroke(stuk), true);
            stuk = QPainterPath();
        }
        // Whatever is not a start becomes a straight line, so `lijn` may hold straight parts only;
        // the control points of a curve would turn into corners.
        e.isMoveTo() ? stuk.moveTo(e.x, e.y) : stuk.lineTo(e.x, e.y);
    }
    vorm = fijn(vorm, s.createStroke(stuk), true);
    vorm = fijn(vorm, QPainterPath(), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(vorm.translated(2, 3));
    p.setPen(omlijning(rand, 3));
    p.setBrush(verloop({20, 15}, {76, 85}, licht, donker));
    p.drawPath(vorm);
    // From here on drawing is limited to the shape, so the shine can't spill over its edge. For a
    // width of 17 the shine is 4.25 wide and moved about 3 up and to the left.
    p.setClipPath(vorm, Qt::IntersectClip);
    p.setPen(QPen(QColor(255, 255, 255, 110), breedte * 0.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lijn.translated(-breedte * 0.18, -breedte * 0.18));
    return beeld;
}
} // namespace

QImage goedBeeld(int schaal)
{
    QPainterPath vink;
    vink.moveTo(18, 52);
    vink.lineTo(38, 72);
    // Both legs belong to one stroke, so the corner at (38, 72) gets the round join of the
    // stroker.
    vink.lineTo(78, 24);
    return teken(vink, 17, QColor(140, 235, 100), QColor(20, 150, 45), QColor(10, 85, 25), schaal);
}

QImage foutBeeld(int schaal)
{
    QPainterPath kruis;
    kruis.moveTo(23, 23);
    kruis.lineTo(73, 73);
    // This second start is what makes teken widen the two bars separately.
    kruis.moveTo(73, 23);
    kruis.lineTo(23, 73);
    // Each bar is stroked on its own and the two are joined, so the crossing has no seam.
    return teken(kruis, 17, QColor(255, 120, 110), QColor(200, 20, 30), QColor(110, 0, 10), schaal);
}

QImage handBeeld(int schaal)
{
    QImage beeld = leegBeeld(32 * schaal, 32 * schaal);
    QPainter p(&beeld);
    p.scale(schaal, schaal);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The fingers, palm, thumb and wrist overlap on purpose; the winding rule keeps those overlaps
    // filled, where odd-even would punch holes.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(10.5, 3.5, 5, 16), 2.5, 2.5);    // index finger
    hand.addRoundedRect(QRectF(15.5, 11.5, 4, 9), 2, 2);        // folded fingers
    hand.addRoundedRect(QRectF(19.5, 12.5, 4, 9), 2, 2);
    hand.addRoundedRect(QRectF(23.5, 14.5, 3.5, 8), 1.75, 1.75);
    hand.addRoundedRect(QRectF(9.5, 17.5, 17.5, 9), 3, 3);      // palm
    QPainterPath duim;
    duim.moveTo(10.5, 19);
    duim.cubicTo(8.5, 16, 5, 15.5, 4.5, 17.5);
    duim.cubicTo(4, 19.5, 7, 23, 10, 26.5);
    duim.closeSubpath();
    hand.addPath(duim);
    hand.addRect(QRectF(11, 25, 14.5, 3));
    hand = fijn(hand, QPainterPath(), true);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    // These short lines stand on the left edges of the three folded fingers, at 15.5, 19.5 and
    // 23.5, and part them again inside the white hand.
    p.drawLine(QPointF(15.5, 15), QPointF(15.5, 18));
    p.drawLine(QPointF(19.5, 15), QPointF(19.5, 18.5));
    p.drawLine(QPointF(23.5, 16), QPointF(23.5, 19));
    // Cuff.
    p.setBrush(QColor(60, 110, 220));
    // Drawn after the hand, so the cuff covers the wrist, which runs on to 28.
    p.drawRect(QRectF(10.5, 27.5, 15, 3.5));
    return beeld;
}

QImage logoBeeld(int schaal)
{
    QImage beeld = leegBeeld(360 * schaal, 204 * schaal);
    QPainter p(&beeld);
    p.scale(schaal, schaal);
    p.setRenderHint(QPainter::Antialiasing);

    // Emblem: an open book under a rising sun, in a blue disc.
    const QPointF c(180, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(2, 3), 44, 44);
    // The bright centre lies up and left of the disc's centre, so the disc looks round and lit
    // from that side.
    QRadialGradient g(c + QPointF(-14, -16), 62);
    g.setColorAt(0, QColor(90, 165, 245));
    g.setColorAt(1, QColor(20, 70, 160));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(g);
    p.drawEllipse(c, 44, 44);
    p.setPen(QPen(QColor(255, 190, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven rays, 30 degrees apart from 180 to 360. As y grows downwards these angles lie in
        // the upper half: i = 3 gives 270 degrees, straight up, a ray from y 30 to y 23.
        const qreal a = qDegreesToRadians(180.0 + 30 * i);
        const QPointF r(std::cos(a), std::sin(a));
        p.drawLine(c + QPointF(0, -4) + r * 20, c + QPointF(0, -4) + r * 27);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(verloop({0, 36}, {0, 50}, QColor(255, 230, 90), QColor(255, 160, 30)));
    // The upper half of a circle of radius 15 around (180, 50), the same point the rays start
    // from. The book is painted after it and hides what lies lower.
    p.drawChord(QRectF(c.x() - 15, c.y() - 19, 30, 30), 0, 180 * 16);
    // One page is described and `kant` mirrors it around the spine at x 180. The shading runs from
    // grey at the spine to white at the outer edge, so it mirrors as well.
    for (int kant : {-1, 1}) {
        QPainterPath blad;
        blad.moveTo(c + QPointF(0, 30));
        blad.cubicTo(c + QPointF(10 * kant, 22), c + QPointF(22 * kant, 22), c + QPointF(32 * kant, 26));
        blad.lineTo(c + QPointF(32 * kant, 0));
        blad.cubicTo(c + QPointF(22 * kant, -4), c + QPointF(10 * kant, -4), c + QPointF(0, 4));
        blad.closeSubpath();
        p.setPen(omlijning(QColor(180, 190, 210), 1.2));
        p.setBrush(verloop(c + QPointF(0, 0), c + QPointF(32 * kant, 0), QColor(225, 232, 245), Qt::white));
        p.drawPath(blad);
        p.setPen(QPen(QColor(120, 160, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int r = 0; r < 3; ++r)
            p.drawLine(c + QPointF(6 * kant, 9 + r * 6), c + QPointF(26 * kant, 7 + r * 6));
    }

    // Word mark.
    const QPainterPath woord = tekstPad(QStringLiteral("KORVAN"), QRectF(0, 108, 360, 52), 60, true, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(woord.translated(2, 3));
    p.setPen(omlijning(QColor(10, 30, 80), 1.4));
    p.setBrush(verloop({0, 110}, {0, 160}, QColor(45, 100, 200), QColor(14, 40, 110)));
    p.drawPath(woord);
    QPainterPath boog;
    boog.moveTo(60, 176);
    // The bow passes halfway between its ends and the control point: with 176 and 164 its top lies
    // at y 170, above the small text that starts from 180.
    boog.quadTo(180, 164, 300, 176);
    p.setPen(QPen(QColor(220, 35, 35), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boog);
    const QPainterPath onder = tekstPad(QStringLiteral("educatieve software"), QRectF(0, 180, 360, 20), 15, true, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 75, 105));
    p.drawPath(onder);
    return beeld;
}
