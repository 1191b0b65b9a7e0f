// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress chart of one child: every series in time order, its share of
// words right (left axis, 0 to 100 %) and the letters per minute of its right
// answers (right axis, rounded up to a round number). A series without a right
// answer has no speed: no point, and the line joins the points beside it. The
// figures are worked out here, without a widget; GrafiekVeld only draws them.
//
// The series stand at equal steps, oldest left: a child plays in bursts (three
// series on Monday, none for a week), and a time axis would pile a burst into
// one point. Below, the date of each day's first series says when.

#include "lezer.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

#include <optional>
#include <utility>

namespace beheer {

struct GrafiekData {
    QList<double> goed;     // per series, 0 to 100
    QList<std::optional<double>> snelheid; // per series, letters per minute; empty without a right answer
    // The right axis: 0 to snelheidMax in four steps of snelheidStap, level
    // with the left axis's 0, 25, 50, 75 and 100 %.
    double snelheidMax = 0;
    double snelheidStap = 0;
    // Where a new day begins: the series' index and its date ("4-3").
    QList<std::pair<int, QString>> dagen;
    bool leeg() const { return goed.isEmpty(); }
};

GrafiekData maakGrafiek(const QList<ReeksCijfers> &reeksen);

// How the chart is drawn. On screen in its two colours. On paper so that it
// reads in black and white as well: the letters per minute dashed with square
// marks, the share right solid with round ones, the grid darker; and a series
// without a right answer gets no speed point (0 would read as a slow child).
struct GrafiekStijl {
    bool papier = false;
};

// Draws the chart within `vak` in `letter` (the legend on top, the axes' labels
// at the sides and the dates below take its size). The widget paints with it,
// and so does the overview on paper: screen and paper agree.
void tekenGrafiek(QPainter &p, const QRect &vak, const GrafiekData &data, const QFont &letter,
                  const QColor &tekstKleur, GrafiekStijl stijl = {});

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that `stappen`
// steps reach `waarde` with; 5 for nothing.
double rondeStap(double waarde, int stappen);

class GrafiekVeld : public QWidget {
public:
    explicit GrafiekVeld(QWidget *ouder = nullptr);
    void zetData(GrafiekData data);
    const GrafiekData &data() const { return m_data; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    GrafiekData m_data;
};

} // namespace beheer
