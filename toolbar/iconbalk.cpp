// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconbalk.h"

#include "builtin.h"
#include "twips.h"

#include <QIcon>
#include <QMouseEvent>

IcoonKnop::IcoonKnop(const QString &naam, const QString &tip, int links, QWidget *ouder)
    : QLabel(ouder)
    , m_naam(naam)
{
    setObjectName(naam);
    setToolTip(tip);
    setGeometry(twRect(links, 7560, 630, 630));
    setAlignment(Qt::AlignCenter);
    toonPlaatje();
}

void IcoonKnop::toonPlaatje()
{
    // QIcon picks the 84-pixel drawing on high-density screens.
    const QIcon icoon(ingebouwd::pad(m_naam + QStringLiteral(".png")));
    setPixmap(icoon.pixmap(size(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
}

void IcoonKnop::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        toonPlaatje();
}

void IcoonKnop::mousePressEvent(QMouseEvent *event)
{
    // Accept the press so the click does not reach the form beneath.
    event->accept();
}

void IcoonKnop::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

IconBalk::IconBalk(QWidget *vorm)
    : QObject(vorm)
{
    shp1 = new QWidget(vorm);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(twRect(240, 7440, 4455, 855));
    shp1->setAutoFillBackground(true);
    QPalette pal = shp1->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    shp1->setPalette(pal);

    // Created from the bottom of the stacking order up.
    imgInstellen = new IcoonKnop(QStringLiteral("imgInstellen"), QStringLiteral("INSTELLINGEN"), 3240, vorm);
    imgMuziek = new IcoonKnop(QStringLiteral("imgMuziek"), QStringLiteral("MUZIEK : aan / uit"), 1080, vorm);
    imgHelp = new IcoonKnop(QStringLiteral("imgHelp"), QStringLiteral("HELP : Uitleg"), 2520, vorm);
    imgMuziek2 = new IcoonKnop(QStringLiteral("imgMuziek2"),
                           QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"), 1800, vorm);
    imgInfo = new IcoonKnop(QStringLiteral("imgInfo"), QStringLiteral("Over KORVAN"), 360, vorm);
    imgSluiten = new IcoonKnop(QStringLiteral("imgSluiten"), QStringLiteral("AFSLUITEN"), 3960, vorm);
}
