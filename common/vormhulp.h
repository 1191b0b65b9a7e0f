// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small builders shared by the game's windows, and the one way their controls
// reach the screen: each control keeps its place in twips, and its window lays
// it out at the window's scale whenever that scale changes.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QLabel;
class QPushButton;
class QScreen;
class QWidget;
class Schaal;

QFont arial(qreal punten, bool vet);
// A transparent label in its own colour showing plain text.
QLabel *maakLabel(QWidget *ouder, const char *naam, const QString &tekst, QColor kleur, const QFont &font);
// A push button drawn in its own background colour, at `ontwerp` (twips).
QPushButton *maakKnop(QWidget *ouder, const char *naam, const QString &tekst, const QRectF &ontwerp, QColor kleur,
                      const QFont &font);
// Fills a widget's background with one colour.
void vulAchtergrond(QWidget *w, QColor kleur);

// How a control's size follows its design.
enum class Maat {
    Vast,      // the design rectangle
    NaarTekst, // sized to its text from the design's top-left corner
    Groeit,    // the design rectangle, wider where its text needs it, within its parent
};
// Gives `w` its place in twips, relative to its parent's design, and puts it
// there at its window's last layout (scale 1 before the first).
void zetOntwerp(QWidget *w, const QRectF &twips, Maat maat = Maat::Vast);
void zetOntwerp(QWidget *w, double links, double boven, double breedte, double hoogte, Maat maat = Maat::Vast);
// A control sized to its text, with its top-left corner at this design point.
void zetOntwerpPunt(QWidget *w, double links, double boven);

// Lays out every control of `venster` that has a place in the design: direct
// children at `schaal` (with its origin), deeper ones at the same factor within
// their parents. Fonts set on a control and the borders of frames scale along;
// the first layout takes them as the design. The scale is kept on the window,
// for schaalVan() and for controls placed later.
void legUit(QWidget *venster, const Schaal &schaal);
// The factor at which `w`'s window was last laid out; 1 before that or without a widget.
double schaalVan(const QWidget *w);
// `basis` at `factor` (a font given in points or in pixels).
QFont geschaald(const QFont &basis, double factor);
// A dialog opened over `ouder` in the same scale: its font and the style's
// sizes follow the window it belongs to.
void neemSchaalOver(QWidget *dialoog, const QWidget *ouder);
// The pictures on a dialog's buttons at the dialog's scale: the style draws
// them at its own size, whatever the text beside them.
void schaalKnopIconen(QWidget *dialoog);
// One of the style's message-box icons (a QStyle::StandardPixmap), as large as
// `w`'s scale makes it.
QPixmap berichtIcoon(const QWidget *w, int soort);
// The scale a maximised game form would take on `scherm`: for windows shown
// before it, and for the grown-up's window, which follows the game.
double veldSchaal(const QScreen *scherm);
