// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quit question of the icon bar.

class Dialogen;
class QWidget;

// True when the player wants to see the top ten.
bool vraagTopTien(Dialogen &dialogen, QWidget *ouder);
