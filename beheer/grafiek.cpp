// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafiek.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace beheer {

namespace {
// Turns a child's series into chart figures and paints them. maakGrafiek() works out percentages,
// speeds, day labels and the right axis without painting; tekenGrafiek() derives a plot area from
// the font's size and draws the legend, grid, dates and both lines in it. GrafiekVeld keeps one
// set of figures and hands it to tekenGrafiek() at each repaint. One index means the same series
// in goed, snelheid and dagen, so these lists must stay in step.
const QColor kGoedKleur(0x1f, 0x77, 0xb4);
const QColor kSnelKleur(0xd6, 0x60, 0x00);

QString getal(double waarde)
{
    // Whole numbers go without decimals, others with one and a Dutch comma: 5 gives "5", 7.5 gives
    // "7,5".
    return QLocale(QLocale::Dutch).toString(waarde, 'f', waarde == std::floor(waarde) ? 0 : 1);
}
} // namespace

double rondeStap(double waarde, int stappen)
{
    // Written as a negation so that NaN ends here too; the logarithm below needs a value above 0.
    if (!(waarde > 0) || stappen <= 0)
        return 5;
    const double ruw = waarde / stappen;
    // The power of ten at or just below the raw step. For 130 in 4 steps ruw is 32.5 and macht 10;
    // 10, 20 and 25 fall short, so the step becomes 50.
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    for (const double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // The small margin keeps a rounding error in ruw from pushing a step that fits exactly up
        // to the next one.
        if (f * macht >= ruw - 1e-9)
            return f * macht;
    }
    return 10 * macht;
}

GrafiekData maakGrafiek(const QList<ReeksCijfers> &reeksen)
{
    GrafiekData d;
    double hoogste = 0;
    QDate vorige;
    for (qsizetype i = 0; i < reeksen.size(); ++i) {
        const ReeksCijfers &r = reeksen[i];
        d.goed.append(std::clamp(r.aandeelGoed * 100.0, 0.0, 100.0));
        if (r.snelheid) {
            d.snelheid.append(std::max(0.0, *r.snelheid));
            hoogste = std::max(hoogste, *r.snelheid);
        } else {
            // An empty entry, not a skipped one: the index must go on matching goed.
            d.snelheid.append(std::nullopt);
        }
        const QDate dag = r.begin.date();
        // vorige starts as a null date, so the first series with a valid date gets a label.
        // Comparing only with the series before relies on time order; unsorted input would label a
        // day more than once.
        if (dag != vorige)
            d.dagen.append({int(i), QStringLiteral("%1-%2").arg(dag.day()).arg(dag.month())});
        vorige = dag;
    }
    // Without any speed hoogste stays 0, which gives steps of 5 and an axis to 20. A highest speed
    // of 130 gives steps of 50 and an axis to 200.
    d.snelheidStap = rondeStap(hoogste, 4);
    d.snelheidMax = 4 * d.snelheidStap;
    return d;
}

GrafiekVeld::GrafiekVeld(QWidget *ouder)
    : QWidget(ouder)
{
    // A plain widget paints the palette's Window colour behind itself only with this set; the
    // white below depends on it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void GrafiekVeld::zetData(GrafiekData data)
{
    m_data = std::move(data);
    update();
}

QSize GrafiekVeld::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QLatin1Char('0')) * 30, fm.height() * 8};
}

QSize GrafiekVeld::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QLatin1Char('0')) * 60, fm.height() * 16};
}

void GrafiekVeld::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    tekenGrafiek(p, rect(), m_data, font(), palette().color(QPalette::WindowText));
}

void tekenGrafiek(QPainter &p, const QRect &vak, const GrafiekData &data, const QFont &letter,
                  const QColor &tekstKleur, GrafiekStijl stijl)
{
    p.save();
    p.setFont(letter);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(letter);
    const int regel = fm.height();
    const int ruimte = fm.horizontalAdvance(QLatin1Char('0'));
    const int links0 = vak.left();
    // One past the last column, where QRect::right() would give the last column itself.
    const int rechts0 = vak.left() + vak.width();
    // The painter belongs to the caller, so the early returns below must restore its font, pen and
    // brush as well.
    const auto terug = qScopeGuard([&p] { p.restore(); });

    if (data.leeg()) {
        p.setPen(tekstKleur);
        p.drawText(vak, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Nog geen reeksen gespeeld."));
        return;
    }

    // The legend on top, the axes' labels left, right and below.
    const QString links = QStringLiteral("100 %");
    QString rechts;
    // The widest label by measure, not the last one: with steps of 2.5, "7,5" may take more room
    // than "10".
    for (int i = 0; i <= 4; ++i)
        rechts = std::max(rechts, getal(i * data.snelheidStap),
                          [&fm](const QString &a, const QString &b) { return fm.horizontalAdvance(a) < fm.horizontalAdvance(b); });
    const QRect vlak(QPoint(links0 + fm.horizontalAdvance(links) + 2 * ruimte, vak.top() + 2 * regel + regel / 2),
                     QPoint(rechts0 - fm.horizontalAdvance(rechts) - 2 * ruimte, vak.top() + vak.height() - 2 * regel));
    // With too little room left for a plot nothing is drawn, not even the legend.
    if (vlak.width() < 4 * ruimte || vlak.height() < 2 * regel)
        return;

    const double dik = std::max(2.0, regel / 8.0);
    // On paper the two lines differ by more than their colour.
    const auto pen = [&](const QColor &kleur, bool snel) {
        QPen uit(kleur, dik);
        // Dashes are counted in pen widths, so the pattern grows with the line.
        if (stijl.papier && snel)
            uit.setDashPattern({3.0, 1.5});
        return uit;
    };
    // Sets no pen or brush itself: the caller chooses both before each mark.
    const auto merk = [&](const QPointF &punt, bool snel) {
        if (stijl.papier && snel)
            p.drawRect(QRectF(punt.x() - 1.4 * dik, punt.y() - 1.4 * dik, 2.8 * dik, 2.8 * dik));
        else
            p.drawEllipse(punt, 1.5 * dik, 1.5 * dik);
    };

    // Legend.
    int x = vlak.left();
    const int ly = vak.top() + regel / 2;
    for (const auto &[kleur, naam, snel] : {std::tuple{kGoedKleur, QStringLiteral("goed (%, links)"), false},
                                            std::tuple{kSnelKleur, QStringLiteral("letters per minuut (rechts)"), true}}) {
        p.setPen(pen(kleur, snel));
        p.drawLine(x, ly + regel / 2, x + 3 * ruimte, ly + regel / 2);
        if (stijl.papier) {
            // A solid pen for the mark, or the outline of the square would be dashed like its
            // line.
            p.setPen(QPen(kleur, dik));
            p.setBrush(kleur);
            merk(QPointF(x + 1.5 * ruimte, ly + regel / 2), snel);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(tekstKleur);
        p.drawText(QRect(x + 4 * ruimte, ly, fm.horizontalAdvance(naam) + ruimte, regel), Qt::AlignVCenter, naam);
        x += 6 * ruimte + fm.horizontalAdvance(naam);
    }

    // Grid and both axes' labels.
    for (int i = 0; i <= 4; ++i) {
        // The same height serves both labels. In a plot 200 high, i = 1 lies 50 above the bottom
        // and reads 25 % on the left and one snelheidStap on the right.
        const int y = vlak.bottom() - int(std::lround(vlak.height() * i / 4.0));
        p.setPen(stijl.papier ? QPen(QColor(0xaa, 0xaa, 0xaa), std::max(1.0, dik / 4)) : QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        p.drawLine(vlak.left(), y, vlak.right(), y);
        p.setPen(kGoedKleur.darker(120));
        p.drawText(QRect(links0, y - regel / 2, vlak.left() - ruimte - links0, regel), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(i * 25));
        p.setPen(kSnelKleur.darker(120));
        p.drawText(QRect(vlak.right() + ruimte, y - regel / 2, rechts0 - vlak.right() - ruimte, regel),
                   Qt::AlignLeft | Qt::AlignVCenter, getal(i * data.snelheidStap));
    }

    const qsizetype n = data.goed.size();
    const auto xVan = [&](qsizetype i) {
        // A single series stands in the middle, which also avoids dividing by n - 1 = 0. Five
        // series over a width of 400 stand at 0, 100, 200, 300 and 400 from the left.
        return n == 1 ? vlak.center().x() : vlak.left() + double(vlak.width()) * double(i) / double(n - 1);
    };
    // Dates below, as many as fit without touching.
    p.setPen(tekstKleur);
    int vrijVanaf = links0;
    for (const auto &[i, datum] : data.dagen) {
        const int breedte = fm.horizontalAdvance(datum);
        const int dx = int(std::lround(xVan(i)));
        // Labels at the edges shift inwards to stay within vak, while the tick below stays at the
        // series' own place.
        const int vanaf = std::clamp(dx - breedte / 2, links0, rechts0 - breedte);
        // The earlier date wins: one that would touch it loses both its label and its tick.
        if (vanaf < vrijVanaf)
            continue;
        p.drawLine(dx, vlak.bottom(), dx, vlak.bottom() + regel / 4);
        p.drawText(QRect(vanaf, vlak.bottom() + regel / 3, breedte, regel), Qt::AlignCenter, datum);
        vrijVanaf = vanaf + breedte + ruimte;
    }

    const auto lijn = [&](const QList<std::optional<double>> &waarden, double max, const QColor &kleur, bool snel) {
        // A series without a right answer has no speed, and no point.
        const auto telt = [&](qsizetype i) { return waarden[i].has_value(); };
        // Reads the value unchecked, so this and puntVan() may be called only where telt() holds.
        const auto yVan = [&](qsizetype i) { return vlak.bottom() - vlak.height() * (max > 0 ? *waarden[i] / max : 0); };
        const auto puntVan = [&](qsizetype i) { return QPointF(xVan(i), yVan(i)); };
        // Years of series stand closer than a pixel apart: each column of
        // pixels gets a stroke from the lowest of its series to the highest,
        // and one from the column before. The same picture at a fraction of
        // the cost: one path of thousands of crossing strokes took a fifth
        // of a second to draw.
        const qsizetype kolommen = std::max(1, vlak.width());
        // From more than two series a pixel column: above 800 for a plot 400 wide.
        if (n > 2 * kolommen) {
            QList<QLineF> streken;
            std::optional<QPointF> vorige;
            for (qsizetype i = 0; i < n;) {
                // The inner loop takes at least series i, whose own column this is, so j passes i
                // and the outer loop ends.
                const double kolom = std::floor(xVan(i));
                std::optional<double> laag, hoog, eerste, laatste;
                qsizetype j = i;
                for (; j < n && std::floor(xVan(j)) == kolom; ++j) {
                    if (!telt(j))
                        continue;
                    const double y = yVan(j);
                    // y grows downwards, so the lowest point on screen has the largest y.
                    laag = std::max(laag.value_or(y), y);
                    hoog = std::min(hoog.value_or(y), y);
                    if (!eerste)
                        eerste = y;
                    laatste = y;
                }
                // For y values 120, 80 and 100 in one column, the link arrives at 120, the stroke
                // runs from 120 to 80 and the next link leaves from 100. A column without figures
                // leaves vorige alone, so the line bridges it.
                if (eerste) {
                    if (vorige)
                        streken << QLineF(*vorige, QPointF(kolom, *eerste));
                    streken << QLineF(QPointF(kolom, *laag), QPointF(kolom, *hoog));
                    vorige = QPointF(kolom, *laatste);
                }
                i = j;
            }
            p.setPen(pen(kleur, snel));
            p.drawLines(streken);
            return;
        }
        // The line goes on past a series without a figure, from the point
        // before it to the next.
        QPainterPath pad;
        qsizetype punten = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!telt(i))
                continue;
            if (punten++ == 0)
                pad.moveTo(puntVan(i));
            else
                pad.lineTo(puntVan(i));
        }
        p.setPen(pen(kleur, snel));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pad);
        // A dot for every series while they are far enough apart to tell, and
        // for a point alone, which has no line.
        const bool ruim = n == 1 || punten == 1 || vlak.width() / double(n - 1) > 3 * dik;
        // At a line width of 2 and a plot 600 wide the steps must exceed 6: 100 series still get
        // marks, 101 do not.
        if (!ruim)
            return;
        // Solid again, so that on paper only the line itself is dashed.
        p.setPen(QPen(kleur, dik));
        p.setBrush(kleur);
        for (qsizetype i = 0; i < n; ++i)
            if (telt(i))
                merk(puntVan(i), snel);
    };
    // Wrapped as optionals so the share right can go through the same lijn() as the speed; here
    // every entry has a value.
    QList<std::optional<double>> goed;
    for (const double g : data.goed)
        goed << g;
    // The speed is drawn second and so lies on top where the lines cross.
    lijn(goed, 100, kGoedKleur, false);
    lijn(data.snelheid, data.snelheidMax, kSnelKleur, true);
}

} // namespace beheer
