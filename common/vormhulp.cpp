// SPDX-License-Identifier: GPL-3.0-or-later
#include "vormhulp.h"

#include <QLabel>
#include <QPushButton>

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
    l->setAttribute(Qt::WA_NoMousePropagation);
    return l;
}

QPushButton *maakKnop(QWidget *ouder, const char *naam, const QString &tekst, const QRect &plaats, QColor kleur,
                      const QFont &font)
{
    auto *k = new QPushButton(tekst, ouder);
    k->setObjectName(QLatin1String(naam));
    k->setGeometry(plaats);
    k->setFont(font);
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
