// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small builders shared by the game's windows.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

QFont arial(qreal punten, bool vet);
// A transparent label in its own colour showing plain text; clicks on it do not reach the window.
QLabel *maakLabel(QWidget *ouder, const char *naam, const QString &tekst, QColor kleur, const QFont &font);
// A push button drawn in its own background colour.
QPushButton *maakKnop(QWidget *ouder, const char *naam, const QString &tekst, const QRect &plaats, QColor kleur,
                      const QFont &font);
// Fills a widget's background with one colour.
void vulAchtergrond(QWidget *w, QColor kleur);
