// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared drawing pieces of the picture maker: colours, soft shapes and the lake monster.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

QColor meng(const QColor &a, const QColor &b, qreal t);
QImage leegBeeld(int w, int h, const QColor &vulling = Qt::transparent);

// Union (samen) or difference of two paths, keeping small curves smooth.
QPainterPath fijn(const QPainterPath &a, const QPainterPath &b, bool samen);
// A tube of changing width along a curve, with round ends.
QPainterPath buis(const QPainterPath &as, qreal breedteBegin, qreal breedteEind, int stappen = 72);

void verticaal(QPainter &p, const QRectF &r, const QColor &boven, const QColor &onder);
// A puffy cloud of overlapping circles, lit from above.
void wolk(QPainter &p, QPointF midden, qreal schaal, const QColor &licht, const QColor &schaduw,
          quint32 zaad, qreal breedte = 1.0);
// A row of rolling hills from the left edge to the right edge down to `onder`.
QPainterPath heuvelRij(qreal breedte, qreal basis, qreal hoogte, qreal onder, quint32 zaad, qreal golven);

struct Monster {
    QColor lijf{76, 191, 90};
    QColor licht{150, 228, 120};
    QColor donker{38, 140, 66};
    QColor lijn{26, 92, 48};
    QColor buik{222, 242, 160};
    QColor vin{255, 196, 70};
    QPointF kijk{0.0, 0.0};   // where the pupils look, -1..1
    bool sjaal = false;       // red scarf and bobble hat for the snow
    bool knipoog = false;
    qreal mondOpen = 1.0;     // 0: closed smile, 1: open laugh
};

// Head with centre (0,0) and radius `r`, looking at the viewer.
void tekenKop(QPainter &p, QPointF midden, qreal r, const Monster &m);
// The monster swimming: neck foot at `voet` on the water line, humps and tail behind it.
// `richting` is +1 when it faces right. Only the part above the water line is drawn;
// a faint reflection and ripples go below it.
void tekenMonsterInMeer(QPainter &p, QPointF voet, qreal schaal, int richting, const Monster &m);
// The standing portrait of the timeout and end screens, on a transparent background.
QImage monsterPortret(int w, int h);
// The head alone on a round lake-blue disc (the application icon).
QImage monsterIcoon(int grootte);
