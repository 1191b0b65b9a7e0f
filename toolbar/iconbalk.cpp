// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconbalk.h"

#include "beeld.h"
#include "builtin.h"
#include "logboek.h"
#include "vormhulp.h"

#include <QIcon>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

// Draws the clickable icons of the bar and sets them on a coloured band. An icon's name serves as
// object name and as picture file name, and toonPlaatje() makes its pixmap afresh at construction,
// on a resize and when the icon is enabled or disabled. A left click comes out as clicked().
IcoonKnop::IcoonKnop(const QString &naam, const QString &tip, int links, QWidget *ouder)
    : QLabel(ouder)
    , m_naam(naam)
{
    setObjectName(naam);
    setToolTip(tip);
    zetOntwerp(this, links, 7560, 630, 630);
    setAlignment(Qt::AlignCenter);
    toonPlaatje();
}

void IcoonKnop::toonPlaatje()
{
    // The tile drawn for the size it is shown at, in device pixels.
    const qreal dpr = devicePixelRatioF();
    // At a ratio of 1.5 an icon 42 wide asks for 63 pixels; setDevicePixelRatio() below makes
    // those 63 take up 42 again.
    const QSize maat(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    const QString pad = ingebouwd::pad(m_naam + QStringLiteral(".png"));
    QString reden;
    QPixmap tegel = QPixmap::fromImage(beeld::laad(pad, maat, false, &reden));
    if (tegel.isNull()) {
        qCWarning(lcBestanden) << "Icon not shown:" << reden;
        // Without this a failed load would leave the previous picture standing.
        setPixmap(QPixmap());
        return;
    }
    tegel.setDevicePixelRatio(dpr);
    if (!isEnabled()) {
        QStyleOption optie;
        optie.initFrom(this);
        tegel = style()->generatedIconPixmap(QIcon::Disabled, tegel, &optie);
    }
    setPixmap(tegel);
}

void IcoonKnop::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        toonPlaatje();
}

void IcoonKnop::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    toonPlaatje();
}

void IcoonKnop::mousePressEvent(QMouseEvent *event)
{
    // Accept the press so the click does not reach the form beneath.
    event->accept();
}

void IcoonKnop::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the icon does not count, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

IconBalk::IconBalk(QWidget *vorm)
    : QObject(vorm)
{
    shp1 = new QWidget(vorm);
    shp1->setObjectName(QStringLiteral("shp1"));
    zetOntwerp(shp1, 240, 7440, 4455, 855);
    // A plain QWidget does not paint its palette's Window colour without this.
    shp1->setAutoFillBackground(true);
    QPalette pal = shp1->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    shp1->setPalette(pal);

    // Created from the bottom of the stacking order up.
    imgInstellen = new IcoonKnop(QStringLiteral("imgInstellen"), QStringLiteral("INSTELLINGEN"), 3240, vorm);
    // Left edges step by 720 and icons are 630 wide, which leaves gaps of 90; the last ends at
    // 3960 + 630 = 4590, inside the band's right edge at 240 + 4455 = 4695.
    imgMuziek = new IcoonKnop(QStringLiteral("imgMuziek"), QStringLiteral("MUZIEK : aan / uit"), 1080, vorm);
    imgHelp = new IcoonKnop(QStringLiteral("imgHelp"), QStringLiteral("HELP : Uitleg"), 2520, vorm);
    imgMuziek2 = new IcoonKnop(QStringLiteral("imgMuziek2"),
                           QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"), 1800, vorm);
    imgInfo = new IcoonKnop(QStringLiteral("imgInfo"), QStringLiteral("Over KORVAN"), 360, vorm);
    imgSluiten = new IcoonKnop(QStringLiteral("imgSluiten"), QStringLiteral("AFSLUITEN"), 3960, vorm);
}
