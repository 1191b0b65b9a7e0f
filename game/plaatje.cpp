// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaatje.h"

#include "beeld.h"
#include "logboek.h"
#include "vormhulp.h"

#include <QPainter>

#include <cmath>
#include <utility>

Plaatje::Plaatje(QWidget *ouder, bool rand, Vorm vorm)
    : QWidget(ouder)
    , m_rand(rand)
    , m_vorm(vorm)
{
}

void Plaatje::zetBeeld(const QString &pad)
{
    // Read again even under the same name: the file may have changed.
    m_bron = pad;
    m_beeld = QPixmap();
    m_gemaaktVoor = QSize();
    m_gemeld = false;
    update();
}

QSize Plaatje::apparaatMaat() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
}

const QPixmap &Plaatje::beeld() const
{
    const QSize maat = apparaatMaat();
    if (m_bron.isEmpty() || maat == m_gemaaktVoor)
        return m_beeld;
    m_gemaaktVoor = maat;
    // Let go of the old size before the new one is made.
    m_beeld = QPixmap();
    QString reden;
    QImage beeld = beeld::laad(m_bron, maat, m_vorm == Vorm::Passend, &reden);
    if (beeld.isNull()) {
        if (!m_gemeld)
            qCWarning(lcBestanden) << "Picture not shown, its control stays empty:" << reden;
        m_gemeld = true;
        return m_beeld;
    }
    // Handed over, not copied: only one picture of this size exists at a time.
    m_beeld = QPixmap::fromImage(std::move(beeld));
    m_beeld.setDevicePixelRatio(devicePixelRatioF());
    return m_beeld;
}

QRect Plaatje::beeldVlak() const
{
    const QPixmap &b = beeld();
    if (b.isNull() || m_vorm == Vorm::Uitgerekt)
        return rect();
    const QSize maat = b.deviceIndependentSize().toSize();
    return QRect(QPoint((width() - maat.width()) / 2, (height() - maat.height()) / 2), maat);
}

void Plaatje::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing is held for a picture nobody sees (the control or its window
    // hidden); it is decoded again when it is drawn.
    m_beeld = QPixmap();
    m_gemaaktVoor = QSize();
}

void Plaatje::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap &b = beeld();
    if (!b.isNull())
        p.drawPixmap(beeldVlak(), b);
    if (m_rand) {
        const int dikte = int(std::lround(std::max(1.0, schaalVan(this))));
        p.setPen(QPen(Qt::black, dikte));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(dikte / 2.0, dikte / 2.0, -dikte / 2.0, -dikte / 2.0));
    }
}
