// SPDX-License-Identifier: GPL-3.0-or-later
#include "vormhulp.h"

#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {
// The design, kept on each control.
constexpr const char *kOntwerp = "tuimel.ontwerp";
constexpr const char *kMaat = "tuimel.maat";
constexpr const char *kLetter = "tuimel.letter";
constexpr const char *kLijn = "tuimel.lijn";
// On a window: the factor and the origin of its last layout.
constexpr const char *kSchaal = "tuimel.schaal";
constexpr const char *kOorsprong = "tuimel.oorsprong";

// The scale `w` is laid out at: its window's, with the window's origin for a
// control placed directly on the window, none within another control.
Schaal schaalVoor(const QWidget *w)
{
    const Schaal s(schaalVan(w));
    if (w->isWindow() || w->parentWidget() != w->window())
        return s;
    return s.metOorsprong(w->window()->property(kOorsprong).toPoint());
}

void plaats(QWidget *w, const Schaal &s)
{
    const QVariant ontwerp = w->property(kOntwerp);
    if (!ontwerp.isValid())
        return;
    const QRectF r = ontwerp.toRectF();
    switch (Maat(w->property(kMaat).toInt())) {
    case Maat::NaarTekst:
        w->move(s.punt(r.x(), r.y()));
        w->adjustSize();
        break;
    case Maat::Groeit: {
        QRect g = s.rect(r);
        const QWidget *ouder = w->parentWidget();
        int ruimte = ouder && !w->isWindow() ? ouder->width() - g.x() - s.pixels(2) : g.width();
        g.setWidth(std::clamp(w->sizeHint().width(), g.width(), std::max(g.width(), ruimte)));
        w->setGeometry(g);
        break;
    }
    case Maat::Vast:
        w->setGeometry(s.rect(r));
        break;
    }
}

void schaalLetter(QWidget *w, double factor)
{
    QVariant ontwerp = w->property(kLetter);
    if (!ontwerp.isValid()) {
        if (!w->testAttribute(Qt::WA_SetFont))
            return;
        ontwerp = w->font();
        w->setProperty(kLetter, ontwerp);
    }
    const QFont f = geschaald(ontwerp.value<QFont>(), factor);
    if (f != w->font())
        w->setFont(f);
}

void schaalRand(QWidget *w, const Schaal &s)
{
    auto *frame = qobject_cast<QFrame *>(w);
    if (!frame || frame->frameShape() == QFrame::NoFrame)
        return;
    QVariant ontwerp = frame->property(kLijn);
    if (!ontwerp.isValid()) {
        ontwerp = frame->lineWidth();
        frame->setProperty(kLijn, ontwerp);
    }
    frame->setLineWidth(s.pixels(ontwerp.toInt()));
}
} // namespace

QFont arial(qreal punten, bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

QLabel *maakLabel(QWidget *ouder, const char *naam, const QString &tekst, QColor kleur, const QFont &font)
{
    auto *l = new QLabel(ouder);
    // Names and words come from the player and from files: text, never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(tekst);
    l->setObjectName(QLatin1String(naam));
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kleur);
    l->setPalette(pal);
    return l;
}

QPushButton *maakKnop(QWidget *ouder, const char *naam, const QString &tekst, const QRectF &ontwerp, QColor kleur,
                      const QFont &font)
{
    auto *k = new QPushButton(tekst, ouder);
    k->setObjectName(QLatin1String(naam));
    k->setFont(font);
    zetOntwerp(k, ontwerp);
    QPalette pal = k->palette();
    pal.setColor(QPalette::Button, kleur);
    k->setPalette(pal);
    return k;
}

void vulAchtergrond(QWidget *w, QColor kleur)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    w->setPalette(pal);
}

void zetOntwerp(QWidget *w, const QRectF &twips, Maat maat)
{
    w->setProperty(kOntwerp, twips);
    w->setProperty(kMaat, int(maat));
    // A control made after its window was laid out takes the scale in its
    // lettering now; before that, the window's first lay-out does it.
    if (w->window()->property(kSchaal).isValid())
        schaalLetter(w, schaalVan(w));
    plaats(w, schaalVoor(w));
}

void zetOntwerp(QWidget *w, double links, double boven, double breedte, double hoogte, Maat maat)
{
    zetOntwerp(w, QRectF(links, boven, breedte, hoogte), maat);
}

void zetOntwerpPunt(QWidget *w, double links, double boven)
{
    zetOntwerp(w, QRectF(links, boven, 0, 0), Maat::NaarTekst);
}

void legUit(QWidget *venster, const Schaal &schaal)
{
    venster->setProperty(kSchaal, schaal.factor());
    venster->setProperty(kOorsprong, schaal.oorsprong());
    const Schaal binnen(schaal.factor());
    const QList<QWidget *> alle = venster->findChildren<QWidget *>();
    // Fonts first: a control sized to its text measures it in its new font.
    for (QWidget *w : alle) {
        if (w->window() != venster)
            continue;
        schaalLetter(w, schaal.factor());
        schaalRand(w, binnen);
    }
    // Parents come before their children here, so a control that grows within
    // its parent sees the parent's new width.
    for (QWidget *w : alle) {
        if (w->window() == venster)
            plaats(w, w->parentWidget() == venster ? schaal : binnen);
    }
}

double schaalVan(const QWidget *w)
{
    if (!w)
        return 1.0;
    const QVariant s = w->window()->property(kSchaal);
    return s.isValid() ? s.toDouble() : 1.0;
}

QFont geschaald(const QFont &basis, double factor)
{
    QFont f = basis;
    if (basis.pointSizeF() > 0)
        f.setPointSizeF(basis.pointSizeF() * factor);
    else if (basis.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(basis.pixelSize() * factor))));
    return f;
}

void neemSchaalOver(QWidget *dialoog, const QWidget *ouder)
{
    const double factor = schaalVan(ouder);
    dialoog->setProperty(kSchaal, factor);
    if (factor != 1.0)
        dialoog->setFont(geschaald(QApplication::font(dialoog), factor));
}

void schaalKnopIconen(QWidget *dialoog)
{
    const int basis = dialoog->style()->pixelMetric(QStyle::PM_ButtonIconSize);
    const int maat = std::max(1, int(std::lround(basis * schaalVan(dialoog))));
    for (QAbstractButton *knop : dialoog->findChildren<QAbstractButton *>())
        knop->setIconSize(QSize(maat, maat));
}

QPixmap berichtIcoon(const QWidget *w, int soort)
{
    QStyle *stijl = w->style();
    const QIcon icoon = stijl->standardIcon(QStyle::StandardPixmap(soort), nullptr, w);
    // At scale 1 the size Qt shows it at; the style may hold no larger drawing.
    const int basis = stijl->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const QSize ontwerp = icoon.actualSize(QSize(basis, basis));
    const double factor = schaalVan(w);
    const QSize maat(int(std::lround(ontwerp.width() * factor)), int(std::lround(ontwerp.height() * factor)));
    const qreal dpr = w->devicePixelRatioF();
    QPixmap beeld = icoon.pixmap(maat, dpr);
    const QSize apparaat = (QSizeF(maat) * dpr).toSize();
    if (!beeld.isNull() && beeld.size() != apparaat) {
        beeld = beeld.scaled(apparaat, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        beeld.setDevicePixelRatio(dpr);
    }
    return beeld;
}

double veldSchaal(const QScreen *scherm)
{
    const double f = scherm ? Schaal::passend(QSizeF(12000, 8400), scherm->availableGeometry().size()) : 0;
    return f > 0 ? f : 1.0;
}
