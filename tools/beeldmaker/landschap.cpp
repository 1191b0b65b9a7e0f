// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven start pictures (the lake with the monster) and the five cloud skies.
#include "beelden.h"
#include "teken.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace {

// Paints the two sets of landscapes in units of 800 by 560, enlarged by the painter for bigger
// sizes. lochBeelden fills a Sfeer for each lake scene with colours, a seed, the monster's place
// and drawing functions for extra layers; maakLoch then paints it from back to front and calls
// those functions at fixed points in between. wolkenBeelden works from a table of skies in one
// loop. The small helpers draw one object at a given point. The painter is shared and keeps its
// last pen and brush, so each piece has to set its own before drawing.
constexpr int B = 800;
constexpr int H = 560;
// The height where the lake begins. The scenes write their own numbers around it, such as feet of
// trees at 300 and light on the water from 326, so moving it means going through those scenes too.
constexpr qreal Horizon = 318;

// Everything that sets one lake scene apart. A scene fills in what differs and leaves the rest at
// the defaults; the four functions may stay empty, as maakLoch tests each before calling it.
struct Sfeer {
    QColor luchtBoven, luchtOnder;
    QColor verBoven, verOnder;         // far hills
    QColor dichtBoven, dichtOnder;     // near hills
    QColor meerBoven, meerOnder;
    QColor wolkLicht{255, 255, 255}, wolkSchaduw{214, 226, 240};
    int wolken = 3;
    // Starts the random row for clouds and glints, and in changed form both rows of hills: 11
    // gives 78 for the far hills and 148 for the near ones, so the two differ in shape.
    quint32 zaad = 1;
    QPointF monster{520, 440};
    // The size of the monster alone; the scale of the whole picture is a separate argument of
    // maakLoch.
    qreal schaal = 1.0;
    int richting = 1;
    Monster uiterlijk;
    std::function<void(QPainter &)> lucht;   // sun, moon, rainbow: before the hills
    std::function<void(QPainter &)> land;    // trees, castle: on the hills
    std::function<void(QPainter &)> water;   // boats, ducks: on the lake, behind the monster
    std::function<void(QPainter &)> voor;    // rain, snow, flowers: in front of everything
};

QColor alfa(QColor c, int a)
{
    // Replaces the alpha, whatever it was, in a copy; the caller's colour is left as it is.
    c.setAlpha(a);
    return c;
}

void zon(QPainter &p, QPointF c, qreal r, const QColor &kern, const QColor &gloed)
{
    // The glow reaches 3.2 times the radius and fades to nothing there, so a sun of radius 40
    // lights up a circle of 128. The disc goes on top, with its bright point up and left of the
    // middle. The night scene uses the same function for its moon.
    QRadialGradient g(c, r * 3.2);
    g.setColorAt(0, alfa(gloed, 170));
    g.setColorAt(0.35, alfa(gloed, 60));
    g.setColorAt(1, alfa(gloed, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 3.2, r * 3.2);
    QRadialGradient k(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    k.setColorAt(0, meng(kern, Qt::white, 0.6));
    k.setColorAt(1, kern);
    p.setBrush(k);
    p.drawEllipse(c, r, r);
}

void boom(QPainter &p, QPointF voet, qreal s, const QColor &kroon)
{
    p.setPen(QPen(QColor(90, 60, 35), 1.2));
    p.setBrush(QColor(120, 80, 45));
    // `voet` is the ground point under the trunk, and sizes count upwards from it. At s = 1 the
    // trunk is 16 high and the crown runs from 11 to 45 above the ground, so the crown, drawn
    // later, covers the top of the trunk.
    p.drawRect(QRectF(voet.x() - 3 * s, voet.y() - 16 * s, 6 * s, 16 * s));
    QRadialGradient g(voet + QPointF(-6 * s, -34 * s), 22 * s);
    g.setColorAt(0, meng(kroon, Qt::white, 0.35));
    g.setColorAt(1, meng(kroon, Qt::black, 0.15));
    p.setPen(QPen(meng(kroon, Qt::black, 0.45), 1.2));
    p.setBrush(g);
    p.drawEllipse(voet + QPointF(0, -28 * s), 14 * s, 17 * s);
}

void dennenboom(QPainter &p, QPointF voet, qreal s, const QColor &groen, bool sneeuw)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 45));
    p.drawRect(QRectF(voet.x() - 2.5 * s, voet.y() - 8 * s, 5 * s, 8 * s));
    // Three tiers from the bottom up, with half widths 16, 12 and 8 and bases 6, 17 and 28 above
    // the foot. Each is 18 high while the next starts 11 higher, so they overlap by 7 and the
    // upper one hides the tip below it.
    for (int i = 0; i < 3; ++i) {
        const qreal y = voet.y() - 6 * s - i * 11 * s;
        const qreal b = (16 - i * 4) * s;
        QPolygonF drie;
        drie << QPointF(voet.x() - b, y) << QPointF(voet.x() + b, y) << QPointF(voet.x(), y - 18 * s);
        p.setPen(QPen(meng(groen, Qt::black, 0.35), 1));
        p.setBrush(groen);
        p.drawPolygon(drie);
        if (sneeuw) {
            QPolygonF kap;
            // The snow covers the top 8 of the tier's 18 units. At that height the tier is 8/18,
            // or 0.44, of its half width, so 0.45 lets the cap just cover both edges.
            kap << QPointF(voet.x() - b * 0.45, y - 10 * s) << QPointF(voet.x() + b * 0.45, y - 10 * s)
                << QPointF(voet.x(), y - 18 * s);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(250, 252, 255));
            p.drawPolygon(kap);
        }
    }
}

void vogel(QPainter &p, QPointF c, qreal s, const QColor &kleur)
{
    QPainterPath v;
    // The wings meet in c; the tips lie 9 to either side and 3 higher. The line width grows with
    // s, so small birds are thin too.
    v.moveTo(c + QPointF(-9 * s, -3 * s));
    v.quadTo(c + QPointF(-4 * s, -7 * s), c);
    v.quadTo(c + QPointF(4 * s, -7 * s), c + QPointF(9 * s, -3 * s));
    p.setPen(QPen(kleur, 1.8 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
}

void bloem(QPainter &p, QPointF c, qreal r, const QColor &blad)
{
    p.setPen(QPen(meng(blad, Qt::black, 0.3), 0.8));
    p.setBrush(blad);
    for (int i = 0; i < 5; ++i) {
        // Five petals, 72 degrees apart. Their centres lie at 0.75 r and their radius is 0.55 r,
        // so the flower really reaches 1.3 r. The heart is drawn last to cover the place where the
        // petals meet.
        const qreal a = i * 2 * M_PI / 5;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.75, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(c, r * 0.42, r * 0.42);
}

void eend(QPainter &p, QPointF c, qreal s)
{
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    p.setBrush(QColor(255, 214, 50));
    // c is the middle of the body, and the head, beak and eye hang on it to the right, so the duck
    // faces right. The pale ring at 7 below the middle is its ripple, drawn over the body.
    p.drawEllipse(c, 14 * s, 8 * s);
    p.drawEllipse(c + QPointF(10 * s, -11 * s), 7 * s, 7 * s);
    p.setBrush(QColor(255, 130, 30));
    QPolygonF snavel;
    snavel << c + QPointF(16 * s, -12 * s) << c + QPointF(24 * s, -10 * s) << c + QPointF(16 * s, -8 * s);
    p.drawPolygon(snavel);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(12 * s, -13 * s), 1.4 * s, 1.4 * s);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0, 7 * s), 20 * s, 3 * s);
}

QImage maakLoch(const Sfeer &s, int schaal)
{
    QImage beeld = leegBeeld(B * schaal, H * schaal, Qt::white);
    QPainter p(&beeld);
    // From here everything is in units of 800 by 560; a scale of 2 gives 1600 by 1120 pixels with
    // the same drawing in it.
    p.scale(schaal, schaal);
    p.setRenderHint(QPainter::Antialiasing);
    // The clouds and the glints on the lake take their numbers from this one row. Another number
    // of clouds in a scene therefore also shifts its glints; the hills have their own seeds and
    // stay put.
    QRandomGenerator rnd(s.zaad);

    // The sky runs 2 units on below the horizon, so no white line can show where the lake joins
    // it.
    verticaal(p, QRectF(0, 0, B, Horizon + 2), s.luchtBoven, s.luchtOnder);
    if (s.lucht)
        s.lucht(p);
    for (int i = 0; i < s.wolken; ++i) {
        const QPointF c(60 + rnd.bounded(680.0), 50 + rnd.bounded(110.0));
        wolk(p, c, 0.55 + rnd.bounded(0.35), s.wolkLicht, s.wolkSchaduw, rnd.generate(), 0.9 + rnd.bounded(0.6));
    }

    // Far hills, then nearer hills down to the lake.
    QPainterPath ver = heuvelRij(B, Horizon - 20, 130, Horizon + 4, s.zaad * 7 + 1, 1.6);
    QLinearGradient gv(0, Horizon - 150, 0, Horizon);
    gv.setColorAt(0, s.verBoven);
    gv.setColorAt(1, s.verOnder);
    p.setPen(QPen(meng(s.verOnder, Qt::black, 0.2), 1.2));
    p.setBrush(gv);
    p.drawPath(ver);
    QPainterPath dicht = heuvelRij(B, Horizon + 6, 70, Horizon + 4, s.zaad * 13 + 5, 2.3);
    QLinearGradient gd(0, Horizon - 70, 0, Horizon);
    gd.setColorAt(0, s.dichtBoven);
    gd.setColorAt(1, s.dichtOnder);
    p.setPen(QPen(meng(s.dichtOnder, Qt::black, 0.25), 1.2));
    p.setBrush(gd);
    p.drawPath(dicht);
    // Called after the near hills but before the lake, which is painted over it from y 318 down.
    // Things that stand on land need their foot above that line.
    if (s.land)
        s.land(p);

    // The lake with its shimmer.
    verticaal(p, QRectF(0, Horizon, B, H - Horizon), s.meerBoven, s.meerOnder);
    // Mirrors the near hills faintly in the water. The move and the flip send y to 636 - y, so a
    // top at 278 lands at 358. The clip is set before the flip, in normal coordinates, and holds
    // the mirrored shape inside the lake. The restore ends the clip, the flip and the low opacity
    // together. Trees and other things from `land` are not mirrored.
    p.save();
    p.setClipRect(QRectF(0, Horizon, B, H - Horizon));
    p.setOpacity(0.18);
    p.translate(0, 2 * Horizon);
    p.scale(1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(s.dichtOnder);
    p.drawPath(dicht);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawLine(QPointF(0, Horizon + 0.5), QPointF(B, Horizon + 0.5));
    for (int i = 0; i < 90; ++i) {
        // Spreads the glints from y 326 to 556, closer together near the horizon: a draw of 0.5
        // gives 0.5 to the power 1.3, about 0.41, and so y 419 instead of the middle, 441.
        const qreal y = Horizon + 8 + std::pow(rnd.bounded(1.0), 1.3) * (H - Horizon - 12);
        const qreal x = rnd.bounded(double(B));
        // Glints grow towards the viewer, which gives the flat lake its depth: from 9 to 23 long
        // at the horizon and from about 37 to 51 at the bottom, while their width goes from 1.25
        // to 2.7.
        const qreal l = 8 + (y - Horizon) * 0.12 + rnd.bounded(14.0);
        p.setPen(QPen(QColor(255, 255, 255, 50 + int(rnd.bounded(70))), 1.2 + (y - Horizon) / 160.0,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + l, y));
    }
    if (s.water)
        s.water(p);

    // The monster comes after the `water` layer and before `voor`, so boats pass behind it and
    // rain or leaves fall in front.
    tekenMonsterInMeer(p, s.monster, s.schaal, s.richting, s.uiterlijk);
    if (s.voor)
        s.voor(p);
    return beeld;
}

} // namespace

QList<QImage> lochBeelden(int schaal)
{
    // The pictures are added in the order of the numbers in the comments, so scene 1 is at index
    // 0. The drawing functions capture nothing and run inside maakLoch; they know the scene only
    // by the fixed coordinates written in them.
    QList<QImage> uit;

    { // 1: early morning, soft pink light and mist over the water
        Sfeer s;
        s.luchtBoven = QColor(150, 190, 235);
        s.luchtOnder = QColor(255, 214, 190);
        s.verBoven = QColor(150, 170, 200);
        s.verOnder = QColor(185, 195, 215);
        s.dichtBoven = QColor(120, 180, 110);
        s.dichtOnder = QColor(80, 150, 90);
        s.meerBoven = QColor(170, 200, 230);
        s.meerOnder = QColor(70, 130, 200);
        s.wolkLicht = QColor(255, 240, 235);
        s.wolkSchaduw = QColor(240, 200, 200);
        s.wolken = 2;
        s.zaad = 11;
        s.monster = {500, 448};
        s.uiterlijk.kijk = {-0.6, -0.3};
        s.lucht = [](QPainter &p) { zon(p, {170, 190}, 34, QColor(255, 200, 90), QColor(255, 220, 160)); };
        s.water = [](QPainter &p) {
            // Three bands of mist, 30 high and joined from y 320 to 410. Each goes from clear to
            // 70 and back to clear, so the bands run into one another without a hard edge.
            for (int i = 0; i < 3; ++i) {
                QLinearGradient g(0, 320 + i * 30, 0, 350 + i * 30);
                g.setColorAt(0, QColor(255, 255, 255, 0));
                g.setColorAt(0.5, QColor(255, 255, 255, 70));
                g.setColorAt(1, QColor(255, 255, 255, 0));
                p.fillRect(QRectF(0, 320 + i * 30, 800, 30), g);
            }
        };
        // The birds are in the front layer, so no cloud or hill can hide them.
        s.voor = [](QPainter &p) {
            vogel(p, {300, 120}, 1.2, QColor(90, 90, 120));
            vogel(p, {330, 105}, 0.9, QColor(90, 90, 120));
            vogel(p, {355, 130}, 1.0, QColor(90, 90, 120));
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 2: bright noon
        Sfeer s;
        s.luchtBoven = QColor(60, 150, 235);
        s.luchtOnder = QColor(190, 230, 255);
        s.verBoven = QColor(110, 160, 120);
        s.verOnder = QColor(150, 190, 140);
        s.dichtBoven = QColor(120, 200, 90);
        s.dichtOnder = QColor(60, 160, 70);
        s.meerBoven = QColor(110, 190, 240);
        s.meerOnder = QColor(20, 110, 200);
        s.wolken = 4;
        s.zaad = 22;
        s.monster = {560, 450};
        s.schaal = 1.05;
        // The glow has a radius of 128, so around x 690 it runs past the right edge at 800 and is
        // cut off there.
        s.lucht = [](QPainter &p) { zon(p, {690, 70}, 40, QColor(255, 225, 60), QColor(255, 250, 200)); };
        s.land = [](QPainter &p) {
            // The feet stand at 300 to 306, above the lake's edge at 318, so the whole trunk stays
            // in view.
            boom(p, {70, 300}, 1.0, QColor(70, 170, 70));
            boom(p, {100, 306}, 0.8, QColor(90, 185, 80));
            boom(p, {720, 300}, 1.1, QColor(60, 160, 70));
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 3: sunset
        Sfeer s;
        s.luchtBoven = QColor(120, 110, 200);
        s.luchtOnder = QColor(255, 170, 110);
        s.verBoven = QColor(150, 110, 170);
        s.verOnder = QColor(190, 130, 160);
        s.dichtBoven = QColor(110, 120, 120);
        s.dichtOnder = QColor(80, 100, 110);
        s.meerBoven = QColor(250, 170, 140);
        s.meerOnder = QColor(90, 90, 170);
        s.wolkLicht = QColor(255, 200, 190);
        s.wolkSchaduw = QColor(220, 140, 160);
        s.wolken = 3;
        s.zaad = 33;
        s.monster = {470, 450};
        s.richting = -1;
        // The sun's disc reaches from 254 to 346. It is painted before the hills and the lake, and
        // the water covers it from 318 down, which makes it look half set.
        s.lucht = [](QPainter &p) { zon(p, {240, 300}, 46, QColor(255, 140, 40), QColor(255, 200, 120)); };
        s.water = [](QPainter &p) {
            // The path of light under the sun: twelve strokes around the same x, 240, from y 326
            // to 524. Their half width shrinks from 60 to 27 and their alpha from 200 to 68, so
            // the light dies out towards the viewer. Move the sun and this has to move along.
            for (int i = 0; i < 12; ++i) {
                const qreal y = 326 + i * 18;
                const qreal b = 60 - i * 3;
                p.setPen(QPen(QColor(255, 210, 120, 200 - i * 12), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(240 - b, y), QPointF(240 + b, y));
            }
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 4: after the rain, with a rainbow
        Sfeer s;
        s.luchtBoven = QColor(120, 150, 190);
        s.luchtOnder = QColor(210, 225, 240);
        s.verBoven = QColor(110, 140, 140);
        s.verOnder = QColor(140, 170, 150);
        s.dichtBoven = QColor(100, 180, 100);
        s.dichtOnder = QColor(60, 140, 80);
        s.meerBoven = QColor(140, 180, 210);
        s.meerOnder = QColor(50, 100, 160);
        s.wolkLicht = QColor(235, 240, 248);
        s.wolkSchaduw = QColor(170, 182, 200);
        s.wolken = 4;
        s.zaad = 44;
        s.monster = {560, 452};
        s.uiterlijk.kijk = {-0.5, -0.5};
        s.lucht = [](QPainter &p) {
            const QColor boog[] = {QColor(255, 60, 60), QColor(255, 150, 40), QColor(255, 230, 50),
                                   QColor(80, 200, 80), QColor(60, 140, 255), QColor(110, 80, 220),
                                   QColor(170, 90, 220)};
            p.setBrush(Qt::NoBrush);
            // Seven bands from red outside to purple inside. The radius drops by 9 each time,
            // exactly the pen width, so the bands touch without a gap; it goes from 300 to 246.
            // The centre is at (330, 330), below the horizon, so the hills and the lake hide the
            // ends.
            for (int i = 0; i < 7; ++i) {
                p.setPen(QPen(alfa(boog[i], 150), 9));
                const qreal r = 300 - i * 9;
                p.drawArc(QRectF(330 - r, 330 - r, 2 * r, 2 * r), 0, 180 * 16);
            }
        };
        s.voor = [](QPainter &p) {
            // The extra layers use a row of their own with a fixed seed, so changing the scene's
            // seed or clouds leaves the rain where it is.
            QRandomGenerator rnd(404);
            for (int i = 0; i < 220; ++i) {
                // Drops start up to 20 units past the right edge. A drop moves 5 to the left while
                // it falls 16, so some of these still slant into the picture.
                const QPointF a(rnd.bounded(820.0), rnd.bounded(560.0));
                p.setPen(QPen(QColor(230, 240, 255, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(a, a + QPointF(-5, 16));
            }
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 24; ++i) {
                const QPointF c(rnd.bounded(800.0), 340 + rnd.bounded(210.0));
                // Rings where the drops hit the lake, larger the nearer they are: radius 6.6 at y
                // 340 and close to 19 at 550. They are pressed flat to 0.3 of their width, as
                // circles lying on water would look.
                const qreal r = 6 + (c.y() - 330) * 0.06;
                p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
                p.drawEllipse(c, r, r * 0.3);
            }
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 5: snow, with a red scarf and hat
        Sfeer s;
        s.luchtBoven = QColor(170, 195, 225);
        s.luchtOnder = QColor(232, 240, 250);
        s.verBoven = QColor(245, 248, 255);
        s.verOnder = QColor(205, 218, 238);
        s.dichtBoven = QColor(255, 255, 255);
        s.dichtOnder = QColor(215, 228, 245);
        s.meerBoven = QColor(165, 200, 225);
        s.meerOnder = QColor(90, 140, 190);
        s.wolken = 2;
        s.zaad = 55;
        s.monster = {520, 452};
        s.uiterlijk.sjaal = true;
        s.uiterlijk.kijk = {0.3, -0.6};
        s.land = [](QPainter &p) {
            // A row of trees 22 apart that steps between foot 306 and 312 and repeats the sizes 1,
            // 1.15 and 1.3, so it doesn't look like a fence. Both feet stay above the lake at 318.
            for (int i = 0; i < 7; ++i)
                dennenboom(p, {40.0 + i * 22, 306.0 + (i % 2) * 6}, 1.0 + (i % 3) * 0.15, QColor(40, 120, 80), true);
            for (int i = 0; i < 4; ++i)
                dennenboom(p, {640.0 + i * 30, 304.0 + (i % 2) * 6}, 1.1, QColor(40, 120, 80), true);
        };
        // Two flat, partly clear white patches on the water at the left, well away from the
        // monster at x 520.
        s.water = [](QPainter &p) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
            p.setBrush(QColor(235, 245, 255, 200));
            p.drawEllipse(QPointF(130, 380), 90, 14);
            p.drawEllipse(QPointF(240, 420), 60, 10);
        };
        s.voor = [](QPainter &p) {
            QRandomGenerator rnd(505);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 260; ++i) {
                const QPointF c(rnd.bounded(800.0), rnd.bounded(560.0));
                // Flakes between 1.2 and 4.2 in radius. The gradient fades to clear exactly at the
                // edge of the circle, so they look soft; the outline was switched off before the
                // loop, as it would draw that edge again.
                const qreal r = 1.2 + rnd.bounded(3.0);
                QRadialGradient g(c, r);
                g.setColorAt(0, QColor(255, 255, 255, 240));
                g.setColorAt(1, QColor(255, 255, 255, 0));
                p.setBrush(g);
                p.drawEllipse(c, r, r);
            }
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 6: a friendly night with a big moon
        Sfeer s;
        s.luchtBoven = QColor(40, 60, 130);
        s.luchtOnder = QColor(100, 120, 190);
        s.verBoven = QColor(60, 80, 140);
        s.verOnder = QColor(80, 100, 150);
        s.dichtBoven = QColor(60, 110, 110);
        s.dichtOnder = QColor(40, 85, 100);
        s.meerBoven = QColor(90, 115, 180);
        s.meerOnder = QColor(35, 55, 120);
        s.wolkLicht = QColor(170, 180, 220);
        s.wolkSchaduw = QColor(110, 120, 175);
        s.wolken = 2;
        s.zaad = 66;
        s.monster = {500, 452};
        s.uiterlijk.kijk = {0.6, -0.7};
        s.uiterlijk.knipoog = true;
        s.lucht = [](QPainter &p) {
            QRandomGenerator rnd(606);
            p.setPen(Qt::NoPen);
            // Stars are strewn down to y 260 without regard to the hills: the hills are painted
            // later and cover those that fall behind them. The alpha varies from 150 to 249, so
            // some are fainter.
            for (int i = 0; i < 90; ++i) {
                const QPointF c(rnd.bounded(800.0), rnd.bounded(260.0));
                const qreal r = 0.8 + rnd.bounded(1.8);
                p.setBrush(QColor(255, 250, 210, 150 + int(rnd.bounded(100))));
                p.drawEllipse(c, r, r);
            }
            for (const QPointF c : {QPointF(120, 60), QPointF(420, 40), QPointF(300, 150)}) {
                p.setPen(QPen(QColor(255, 250, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(c - QPointF(7, 0), c + QPointF(7, 0));
                p.drawLine(c - QPointF(0, 7), c + QPointF(0, 7));
            }
            zon(p, {650, 100}, 48, QColor(255, 245, 190), QColor(230, 230, 255));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(225, 215, 160, 140));
            // The spots have to come after zon, which fills the whole disc, and within 48 of its
            // centre (650, 100). The largest one, at (668, 118), reaches about 37 from it.
            p.drawEllipse(QPointF(635, 90), 9, 8);
            p.drawEllipse(QPointF(668, 118), 12, 10);
            p.drawEllipse(QPointF(660, 78), 5, 5);
        };
        s.water = [](QPainter &p) {
            // The same path of light as at sunset, now under the moon at x 650: the half width
            // goes from 46 to 24 and the alpha from 190 to 58.
            for (int i = 0; i < 12; ++i) {
                const qreal y = 326 + i * 18;
                const qreal b = 46 - i * 2;
                p.setPen(QPen(QColor(255, 250, 210, 190 - i * 12), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(650 - b, y), QPointF(650 + b, y));
            }
        };
        s.voor = [](QPainter &p) {
            QRandomGenerator rnd(616);
            p.setPen(Qt::NoPen);
            // Fourteen small lights in the front layer, from y 200 down to 540, so they may hang
            // over the monster as well. The gradient ends at the same 7 as the circle, which
            // leaves no edge.
            for (int i = 0; i < 14; ++i) {
                const QPointF c(rnd.bounded(800.0), 200 + rnd.bounded(340.0));
                QRadialGradient g(c, 7);
                g.setColorAt(0, QColor(255, 255, 150, 230));
                g.setColorAt(1, QColor(255, 255, 150, 0));
                p.setBrush(g);
                p.drawEllipse(c, 7, 7);
            }
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 7: autumn
        Sfeer s;
        s.luchtBoven = QColor(110, 170, 225);
        s.luchtOnder = QColor(240, 225, 200);
        s.verBoven = QColor(170, 130, 110);
        s.verOnder = QColor(190, 160, 130);
        s.dichtBoven = QColor(200, 160, 70);
        s.dichtOnder = QColor(150, 120, 60);
        s.meerBoven = QColor(140, 185, 215);
        s.meerOnder = QColor(40, 105, 170);
        s.wolken = 3;
        s.zaad = 77;
        s.monster = {430, 452};
        s.richting = -1;
        s.land = [](QPainter &p) {
            const QColor kleuren[] = {QColor(230, 110, 30), QColor(210, 60, 40), QColor(245, 190, 40),
                                      QColor(200, 140, 40)};
            QRandomGenerator rnd(707);
            for (int i = 0; i < 18; ++i) {
                // Eighteen places 46 apart, shifted by up to 20, which spans the width from 10 to
                // past 800. Places between 250 and 560 stay empty and keep the view open above the
                // monster at x 430. The colour follows the place number, so a skipped place also
                // skips its colour.
                const qreal x = 10 + i * 46 + rnd.bounded(20.0);
                if (x > 250 && x < 560)
                    continue;
                boom(p, {x, 300.0 + rnd.bounded(14.0)}, 0.8 + rnd.bounded(0.5), kleuren[i % 4]);
            }
        };
        s.voor = [](QPainter &p) {
            QRandomGenerator rnd(717);
            const QColor kleuren[] = {QColor(230, 110, 30), QColor(210, 60, 40), QColor(245, 190, 40)};
            for (int i = 0; i < 26; ++i) {
                const QPointF c(rnd.bounded(800.0), rnd.bounded(540.0));
                p.save();
                // The leaf is described around its own middle, so the turn spins it in place. The
                // save and restore keep the moves from piling up over the loop; without them the
                // leaves would soon drift out of the picture.
                p.translate(c);
                p.rotate(rnd.bounded(360.0));
                QPainterPath blad;
                blad.moveTo(-8, 0);
                blad.quadTo(0, -6, 8, 0);
                blad.quadTo(0, 6, -8, 0);
                const QColor k = kleuren[i % 3];
                p.setPen(QPen(meng(k, Qt::black, 0.35), 1));
                p.setBrush(k);
                p.drawPath(blad);
                p.drawLine(QPointF(-8, 0), QPointF(6, 0));
                p.restore();
            }
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 8: spring flowers on the bank
        Sfeer s;
        s.luchtBoven = QColor(100, 175, 240);
        s.luchtOnder = QColor(215, 240, 255);
        s.verBoven = QColor(130, 180, 140);
        s.verOnder = QColor(160, 200, 150);
        s.dichtBoven = QColor(140, 215, 100);
        s.dichtOnder = QColor(80, 175, 80);
        s.meerBoven = QColor(120, 195, 240);
        s.meerOnder = QColor(30, 120, 200);
        s.wolken = 3;
        s.zaad = 88;
        s.monster = {560, 430};
        s.schaal = 0.95;
        s.uiterlijk.kijk = {-0.7, 0.4};
        s.voor = [](QPainter &p) {
            // The bank in the lower left corner, with a curved edge from (0, 440) to (330, 560).
            // It belongs to the front layer and so covers the lake there.
            QPainterPath oever;
            oever.moveTo(0, 440);
            oever.cubicTo(120, 430, 230, 470, 330, 560);
            oever.lineTo(0, 560);
            oever.closeSubpath();
            QLinearGradient g(0, 430, 0, 560);
            g.setColorAt(0, QColor(130, 210, 90));
            g.setColorAt(1, QColor(70, 160, 60));
            p.setPen(QPen(QColor(50, 120, 50), 1.5));
            p.setBrush(g);
            p.drawPath(oever);
            QRandomGenerator rnd(808);
            const QColor kleuren[] = {QColor(255, 110, 150), QColor(255, 255, 255), QColor(255, 200, 40),
                                      QColor(180, 120, 255), QColor(255, 90, 80)};
            for (int i = 0; i < 34; ++i) {
                const qreal y = 455 + rnd.bounded(100.0);
                // Keeps flowers on the bank, whose edge moves right as y grows: at y 455 the limit
                // is about 39, at 555 about 297. This straight limit stays inside the curve. With
                // these heights the bounds of 20 and 300 below are not reached; they matter when
                // the range of y is widened, as the draw needs a limit above zero.
                const qreal xMax = 310 * (y - 440) / 120;
                const qreal x = rnd.bounded(std::max(20.0, std::min(300.0, xMax)));
                p.setPen(QPen(QColor(50, 130, 50), 1.4));
                // The stem goes first, so the flower covers its upper end.
                p.drawLine(QPointF(x, y), QPointF(x, y + 10));
                bloem(p, {x, y}, 4 + rnd.bounded(3.0), kleuren[i % 5]);
            }
            // Two butterflies around their centre: large upper wings, small lower ones, and the
            // body last to cover the place where the wings meet.
            for (const QPointF c : {QPointF(360, 250), QPointF(250, 200)}) {
                p.setPen(QPen(QColor(60, 40, 40), 1.2));
                p.setBrush(QColor(255, 170, 50));
                p.drawEllipse(c + QPointF(-6, -3), 6, 8);
                p.drawEllipse(c + QPointF(6, -3), 6, 8);
                p.setBrush(QColor(255, 120, 160));
                p.drawEllipse(c + QPointF(-5, 6), 4, 5);
                p.drawEllipse(c + QPointF(5, 6), 4, 5);
                p.setBrush(QColor(60, 40, 40));
                p.drawRoundedRect(QRectF(c.x() - 1.5, c.y() - 8, 3, 18), 1.5, 1.5);
            }
        };
        // Written after `voor`, yet painted much earlier: maakLoch sets the order of the layers,
        // not the order in which a scene fills them in.
        s.land = [](QPainter &p) {
            boom(p, {700, 302}, 1.0, QColor(255, 190, 210));
            boom(p, {740, 308}, 0.8, QColor(255, 215, 225));
            boom(p, {90, 300}, 0.9, QColor(255, 200, 220));
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 9: a little sailing boat
        Sfeer s;
        s.luchtBoven = QColor(80, 160, 235);
        s.luchtOnder = QColor(205, 235, 255);
        s.verBoven = QColor(120, 150, 170);
        s.verOnder = QColor(150, 180, 180);
        s.dichtBoven = QColor(110, 190, 100);
        s.dichtOnder = QColor(60, 150, 80);
        s.meerBoven = QColor(110, 190, 235);
        s.meerOnder = QColor(20, 100, 190);
        s.wolken = 3;
        s.zaad = 99;
        s.monster = {560, 455};
        s.uiterlijk.kijk = {-0.8, 0.1};
        s.water = [](QPainter &p) {
            // Hull, mast, sails and flag are all placed from this one point, so the boat moves as
            // a whole by changing it. The mast top lies at y 270, above the horizon; the boat is
            // in the `water` layer, after the hills, so its sails show in front of them.
            const QPointF c(200, 420);
            QPainterPath romp;
            romp.moveTo(c + QPointF(-70, -8));
            romp.lineTo(c + QPointF(70, -8));
            romp.quadTo(c + QPointF(56, 18), c + QPointF(30, 20));
            romp.lineTo(c + QPointF(-42, 20));
            romp.quadTo(c + QPointF(-62, 16), c + QPointF(-70, -8));
            QLinearGradient g(c + QPointF(0, -8), c + QPointF(0, 20));
            g.setColorAt(0, QColor(170, 100, 50));
            g.setColorAt(1, QColor(120, 70, 35));
            p.setPen(QPen(QColor(80, 45, 20), 2));
            p.setBrush(g);
            p.drawPath(romp);
            p.setPen(QPen(QColor(255, 255, 255, 200), 3));
            p.drawLine(c + QPointF(-66, -2), c + QPointF(66, -2));
            p.setPen(QPen(QColor(90, 60, 30), 3));
            p.drawLine(c + QPointF(0, -8), c + QPointF(0, -150));
            QPolygonF zeil;
            // The sails leave a gap of 4 on either side of the mast, so its brown line stays
            // visible between them.
            zeil << c + QPointF(4, -146) << c + QPointF(4, -16) << c + QPointF(70, -20);
            QLinearGradient gz(c + QPointF(4, -140), c + QPointF(70, -20));
            gz.setColorAt(0, QColor(255, 90, 80));
            gz.setColorAt(1, QColor(210, 40, 50));
            p.setPen(QPen(QColor(140, 30, 30), 1.6));
            p.setBrush(gz);
            p.drawPolygon(zeil);
            QPolygonF fok;
            fok << c + QPointF(-4, -128) << c + QPointF(-4, -16) << c + QPointF(-56, -18);
            p.setBrush(QColor(255, 250, 240));
            p.setPen(QPen(QColor(150, 150, 160), 1.4));
            p.drawPolygon(fok);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 220, 60));
            QPolygonF vlag;
            // The flag flies to the left, over the small sail's side, and starts at the very top
            // of the mast, 150 above the point.
            vlag << c + QPointF(0, -150) << c + QPointF(-20, -144) << c + QPointF(0, -138);
            p.drawPolygon(vlag);
            p.setPen(QPen(QColor(255, 255, 255, 170), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c + QPointF(0, 20), 84, 6);
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 10: fishing from the jetty
        Sfeer s;
        s.luchtBoven = QColor(95, 165, 230);
        s.luchtOnder = QColor(225, 240, 250);
        s.verBoven = QColor(125, 155, 150);
        s.verOnder = QColor(160, 185, 160);
        s.dichtBoven = QColor(120, 195, 95);
        s.dichtOnder = QColor(70, 155, 75);
        s.meerBoven = QColor(125, 195, 230);
        s.meerOnder = QColor(30, 110, 185);
        s.wolken = 3;
        s.zaad = 110;
        s.monster = {470, 448};
        s.richting = -1;
        s.uiterlijk.kijk = {0.8, 0.7};
        s.voor = [](QPainter &p) {
            // A fish jumping out of the water.
            const QPointF c(640, 338);
            p.setPen(QPen(QColor(255, 255, 255, 180), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // The dashed track of the jump: the upper part of an oval, from 20 to 160 degrees,
            // with its top at y 318.
            p.drawArc(QRectF(600, 318, 100, 80), 20 * 16, 140 * 16);
            p.save();
            // The fish is drawn around its own middle and tilted with its nose up. The restore
            // after it also brings back the empty brush, so the ring on the water that follows is
            // not filled in.
            p.translate(c);
            p.rotate(-25);
            QPainterPath vis;
            vis.moveTo(-22, 0);
            vis.quadTo(0, -14, 20, 0);
            vis.quadTo(0, 14, -22, 0);
            vis.moveTo(-20, 0);
            vis.lineTo(-32, -9);
            vis.lineTo(-32, 9);
            vis.closeSubpath();
            QLinearGradient gv(0, -12, 0, 12);
            gv.setColorAt(0, QColor(255, 170, 40));
            gv.setColorAt(1, QColor(240, 100, 30));
            p.setPen(QPen(QColor(160, 60, 20), 1.6));
            p.setBrush(gv);
            p.drawPath(vis);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(11, -3), 3.5, 3.5);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(12, -3), 1.6, 1.6);
            p.restore();
            p.setPen(QPen(QColor(255, 255, 255, 200), 2));
            p.drawEllipse(QPointF(690, 448), 20, 4);
            // Jetty with a rod and a float.
            QLinearGradient g(0, 440, 0, 470);
            g.setColorAt(0, QColor(190, 130, 70));
            g.setColorAt(1, QColor(140, 90, 45));
            p.setPen(QPen(QColor(100, 60, 30), 2));
            for (int x : {40, 120, 200, 270})
                p.fillRect(QRectF(x, 460, 12, 100), QColor(120, 80, 45));
            p.setBrush(g);
            // The deck covers the tops of the posts, which start at 460 while the deck runs to
            // 466. It begins at -5, so its left edge falls outside the picture and the jetty seems
            // to come from beyond it.
            p.drawRect(QRectF(-5, 440, 300, 26));
            p.setPen(QPen(QColor(110, 70, 35), 1.2));
            for (int x = 20; x < 300; x += 30)
                p.drawLine(QPointF(x, 441), QPointF(x, 465));
            // Bucket.
            p.setPen(QPen(QColor(40, 80, 140), 1.6));
            p.setBrush(QColor(70, 140, 230));
            QPolygonF emmer;
            emmer << QPointF(60, 410) << QPointF(96, 410) << QPointF(92, 442) << QPointF(64, 442);
            p.drawPolygon(emmer);
            // The handle is the upper half of an oval whose middle lies at y 410, the rim of the
            // bucket, so both ends land on the rim's corners.
            p.drawArc(QRectF(60, 396, 36, 28), 0, 180 * 16);
            // Rod resting on the jetty.
            p.setPen(QPen(QColor(90, 55, 25), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(230, 442), QPointF(360, 300));
            p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(230, 442), QPointF(250, 420));
            p.setBrush(QColor(200, 200, 210));
            p.setPen(QPen(QColor(80, 80, 90), 1.2));
            p.drawEllipse(QPointF(250, 424), 6, 6);
            QPainterPath lijn;
            // The line starts at the tip of the rod, (360, 300), and ends at (395, 432), inside
            // the float. The float is painted later and covers that end. These points have to move
            // together.
            lijn.moveTo(360, 300);
            lijn.quadTo(385, 330, 395, 432);
            p.setPen(QPen(QColor(255, 255, 255, 200), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lijn);
            p.setPen(QPen(QColor(90, 20, 20), 1.2));
            p.setBrush(QColor(240, 40, 40));
            // One circle in two halves: the red part starts at 0 degrees and is the upper half,
            // the white one starts at 180 and is the lower half.
            p.drawChord(QRectF(387, 426, 16, 16), 0, 180 * 16);
            p.setBrush(Qt::white);
            p.drawChord(QRectF(387, 426, 16, 16), 180 * 16, 180 * 16);
        };
        uit.append(maakLoch(s, schaal));
    }
    { // 11: the castle on the hill and the ducks
        Sfeer s;
        s.luchtBoven = QColor(120, 175, 235);
        s.luchtOnder = QColor(230, 238, 250);
        s.verBoven = QColor(120, 140, 170);
        s.verOnder = QColor(160, 175, 190);
        s.dichtBoven = QColor(130, 200, 100);
        s.dichtOnder = QColor(70, 150, 80);
        s.meerBoven = QColor(130, 190, 230);
        s.meerOnder = QColor(40, 105, 180);
        s.wolken = 3;
        s.zaad = 121;
        s.monster = {380, 455};
        s.schaal = 1.0;
        s.uiterlijk.kijk = {0.7, -0.2};
        s.land = [](QPainter &p) {
            // The middle of the castle's foot; heights count upwards from it. With y 290 it stands
            // above the lake's edge, and the whole castle moves with this point.
            const QPointF v(640, 290);
            const QColor steen(215, 200, 180), rand(120, 100, 80);
            p.setPen(QPen(rand, 1.6));
            QLinearGradient g(v + QPointF(-70, 0), v + QPointF(70, 0));
            g.setColorAt(0, meng(steen, Qt::white, 0.3));
            g.setColorAt(1, meng(steen, Qt::black, 0.15));
            p.setBrush(g);
            p.drawRect(QRectF(v.x() - 60, v.y() - 60, 120, 60));
            // Six blocks of 12 with gaps of 9 run from x 580 to 697, just inside the wall, which
            // ends at 700.
            for (int i = 0; i < 6; ++i)
                p.drawRect(QRectF(v.x() - 60 + i * 21, v.y() - 68, 12, 8));
            // The towers take up -78 to -52 and 52 to 78, so they stand evenly around the middle
            // and overlap the ends of the wall at -60 and 60.
            for (qreal x : {-78.0, 52.0}) {
                p.drawRect(QRectF(v.x() + x, v.y() - 100, 26, 100));
                QPolygonF dak;
                dak << QPointF(v.x() + x - 5, v.y() - 100) << QPointF(v.x() + x + 31, v.y() - 100)
                    << QPointF(v.x() + x + 13, v.y() - 136);
                p.setBrush(QColor(80, 120, 210));
                p.drawPolygon(dak);
                p.setBrush(g);
                p.setPen(QPen(QColor(80, 60, 40), 1.5));
                p.drawLine(QPointF(v.x() + x + 13, v.y() - 136), QPointF(v.x() + x + 13, v.y() - 154));
                p.setBrush(QColor(255, 220, 40));
                QPolygonF vlag;
                vlag << QPointF(v.x() + x + 13, v.y() - 154) << QPointF(v.x() + x + 30, v.y() - 149)
                     << QPointF(v.x() + x + 13, v.y() - 144);
                p.drawPolygon(vlag);
                // Puts the stone pen and brush back after the roof and flag; otherwise the second
                // tower would be painted in the flag's yellow.
                p.setPen(QPen(rand, 1.6));
                p.setBrush(g);
            }
            p.setBrush(QColor(110, 70, 40));
            // The round top of the gate: the upper half of an oval with its middle at 14 above the
            // foot, exactly where the rectangle below it begins.
            p.drawChord(QRectF(v.x() - 14, v.y() - 34, 28, 40), 0, 180 * 16);
            p.drawRect(QRectF(v.x() - 14, v.y() - 14, 28, 14));
            p.setBrush(QColor(70, 90, 140));
            for (qreal x : {-40.0, 28.0})
                p.drawRoundedRect(QRectF(v.x() + x, v.y() - 48, 10, 14), 4, 4);
        };
        s.water = [](QPainter &p) {
            // Three ducks in a row, smaller and lower to the right, with the large one in front on
            // the left.
            eend(p, {150, 430}, 1.0);
            eend(p, {195, 445}, 0.7);
            eend(p, {225, 452}, 0.6);
        };
        uit.append(maakLoch(s, schaal));
    }
    return uit;
}

QList<QImage> wolkenBeelden(int schaal)
{
    // One row of the table below. The scale here is the size of the clouds, and `heuvel` is looked
    // at only when `heuvels` is true; rows without hills leave it as an unset colour.
    struct Lucht {
        QColor boven, onder, licht, schaduw;
        int wolken;
        qreal schaal;
        quint32 zaad;
        bool heuvels;
        bool slierten;
        QColor heuvel;
    };
    const Lucht luchten[] = {
        {QColor(135, 196, 245), QColor(215, 238, 255), Qt::white, QColor(215, 228, 242), 6, 0.8, 1001, false,
         false, QColor()},
        {QColor(150, 205, 248), QColor(228, 242, 255), Qt::white, QColor(205, 220, 238), 12, 0.75, 1002, true,
         false, QColor(185, 228, 170)},
        {QColor(165, 210, 245), QColor(236, 246, 255), Qt::white, QColor(222, 232, 245), 3, 0.6, 1003, false,
         true, QColor()},
        {QColor(200, 205, 245), QColor(255, 228, 214), QColor(255, 252, 248), QColor(240, 215, 225), 8, 0.8, 1004, true,
         false, QColor(205, 230, 190)},
        {QColor(185, 205, 230), QColor(230, 238, 246), QColor(248, 250, 253), QColor(212, 220, 232), 16, 0.9,
         1005, false, false, QColor()},
    };
    QList<QImage> uit;
    for (const Lucht &l : luchten) {
        QImage beeld = leegBeeld(B * schaal, H * schaal, Qt::white);
        QPainter p(&beeld);
        p.scale(schaal, schaal);
        p.setRenderHint(QPainter::Antialiasing);
        // These skies have no horizon: the gradient fills the full height, and hills, where
        // wanted, come last.
        verticaal(p, QRectF(0, 0, B, H), l.boven, l.onder);
        QRandomGenerator rnd(l.zaad);
        // A soft glow of sunlight in one corner.
        const QPointF gloedPunt(rnd.bounded(2) ? 700 : 100, 60);
        // The glow is clear at 320 from its centre and stays clear beyond, so filling the whole
        // picture with it changes just that corner. Its side, x 700 or 100, is the first number
        // drawn from the row; drawing something before it would change all that follows.
        QRadialGradient gloed(gloedPunt, 320);
        gloed.setColorAt(0, QColor(255, 255, 235, 170));
        gloed.setColorAt(1, QColor(255, 255, 235, 0));
        p.fillRect(QRectF(0, 0, B, H), gloed);
        if (l.slierten) {
            for (int i = 0; i < 14; ++i) {
                // Wisps start between -60 and 640 and are 180 to 400 long, so several run off the
                // sides.
                const qreal y = 40 + rnd.bounded(480.0);
                const qreal x = rnd.bounded(700.0) - 60;
                const qreal lengte = 180 + rnd.bounded(220.0);
                QPainterPath sliert;
                sliert.moveTo(x, y);
                sliert.cubicTo(x + lengte * 0.3, y - 18, x + lengte * 0.7, y + 14, x + lengte, y - 6);
                p.setPen(QPen(QColor(255, 255, 255, 120), 10 + rnd.bounded(12.0), Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(sliert);
                // The same curve again, thin, brighter and 2 higher, gives the broad pale stroke a
                // lit upper side.
                p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(sliert.translated(0, -2));
            }
        }
        for (int i = 0; i < l.wolken; ++i) {
            // Cloud centres may lie up to 50 outside the left and right edges, so clouds are also
            // cut by the border and the sky seems to go on.
            const QPointF c(rnd.bounded(900.0) - 50, 70 + rnd.bounded(480.0));
            // Varies the size around the row's own scale: 0.8 gives clouds between 0.48 and 1.04.
            const qreal s = l.schaal * (0.6 + rnd.bounded(0.7));
            wolk(p, c, s, l.licht, l.schaduw, rnd.generate(), 0.8 + rnd.bounded(0.9));
        }
        if (l.heuvels) {
            QPainterPath heuvel = heuvelRij(B, 540, 70, H + 2, l.zaad, 1.3);
            QColor rand = l.heuvel;
            p.setPen(Qt::NoPen);
            p.setBrush(meng(l.heuvel, Qt::white, 0.35));
            // The paler far row is painted before the near one, although the near path was made
            // first; swapped, the far hills would lie over the near ones. The added 7 gives the
            // far row another seed, so the two don't run alike.
            p.drawPath(heuvelRij(B, 520, 90, H + 2, l.zaad + 7, 1.8));
            p.setBrush(rand);
            p.drawPath(heuvel);
        }
        uit.append(beeld);
    }
    return uit;
}
