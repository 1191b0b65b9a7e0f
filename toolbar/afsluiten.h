// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quit question of the icon bar.

class Dialogen;
class QWidget;

// Yes: the top ten, then the end screen; No: the end screen at once. A question
// closed without an answer quits nothing: the game goes on.
enum class Stoppen { TopTien, Einde, Verder };

Stoppen vraagTopTien(Dialogen &dialogen, QWidget *ouder);
