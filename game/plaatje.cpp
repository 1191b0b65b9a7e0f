// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaatje.h"

#include <QPainter>

Plaatje::Plaatje(QWidget *ouder, bool rand)
    : QWidget(ouder)
    , m_rand(rand)
{
    // Clicks on a picture do not count as clicks on the free part of the form.
    setAttribute(Qt::WA_NoMousePropagation);
}

void Plaatje::zetBeeld(const QPixmap &beeld)
{
    m_beeld = beeld;
    update();
}

void Plaatje::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_beeld.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_beeld);
    }
    if (m_rand) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
