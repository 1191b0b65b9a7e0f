// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the maker draws, one function a kind. `schaal` 1 is the design size;
// 2 and 3 draw the same picture with that many pixels per unit.
#include <QImage>
#include <QList>
#include <QString>

QList<QImage> lochBeelden(int schaal);
QList<QImage> wolkenBeelden(int schaal);
QImage werkbalkIcoon(const QString &naam, int n);
QImage goedBeeld(int schaal);
QImage foutBeeld(int schaal);
QImage handBeeld(int schaal);
QImage logoBeeld(int schaal);
