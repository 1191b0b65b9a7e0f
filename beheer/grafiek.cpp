// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafiek.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace beheer {

namespace {
const QColor kGoedKleur(0x1f, 0x77, 0xb4);
const QColor kSnelKleur(0xd6, 0x60, 0x00);

QString getal(double waarde)
{
    return QLocale(QLocale::Dutch).toString(waarde, 'f', waarde == std::floor(waarde) ? 0 : 1);
}
} // namespace

double rondeStap(double waarde, int stappen)
{
    if (!(waarde > 0) || stappen <= 0)
        return 5;
    const double ruw = waarde / stappen;
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    for (const double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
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
            d.snelheid.append(std::nullopt);
        }
        const QDate dag = r.begin.date();
        if (dag != vorige)
            d.dagen.append({int(i), QStringLiteral("%1-%2").arg(dag.day()).arg(dag.month())});
        vorige = dag;
    }
    d.snelheidStap = rondeStap(hoogste, 4);
    d.snelheidMax = 4 * d.snelheidStap;
    return d;
}

GrafiekVeld::GrafiekVeld(QWidget *ouder)
    : QWidget(ouder)
{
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
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int regel = fm.height();
    const int ruimte = fm.horizontalAdvance(QLatin1Char('0'));
    const QColor tekstKleur = palette().color(QPalette::WindowText);

    if (m_data.leeg()) {
        p.setPen(tekstKleur);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Nog geen reeksen gespeeld."));
        return;
    }

    // The legend on top, the axes' labels left, right and below.
    const QString links = QStringLiteral("100 %");
    QString rechts;
    for (int i = 0; i <= 4; ++i)
        rechts = std::max(rechts, getal(i * m_data.snelheidStap),
                          [&fm](const QString &a, const QString &b) { return fm.horizontalAdvance(a) < fm.horizontalAdvance(b); });
    const QRect vlak(QPoint(fm.horizontalAdvance(links) + 2 * ruimte, 2 * regel + regel / 2),
                     QPoint(width() - fm.horizontalAdvance(rechts) - 2 * ruimte, height() - 2 * regel));
    if (vlak.width() < 4 * ruimte || vlak.height() < 2 * regel)
        return;

    // Legend.
    int x = vlak.left();
    const int ly = regel / 2;
    for (const auto &[kleur, naam] : {std::pair{kGoedKleur, QStringLiteral("goed (%, links)")},
                                      std::pair{kSnelKleur, QStringLiteral("letters per minuut (rechts)")}}) {
        p.setPen(QPen(kleur, std::max(2.0, regel / 8.0)));
        p.drawLine(x, ly + regel / 2, x + 3 * ruimte, ly + regel / 2);
        p.setPen(tekstKleur);
        p.drawText(QRect(x + 4 * ruimte, ly, fm.horizontalAdvance(naam) + ruimte, regel), Qt::AlignVCenter, naam);
        x += 6 * ruimte + fm.horizontalAdvance(naam);
    }

    // Grid and both axes' labels.
    for (int i = 0; i <= 4; ++i) {
        const int y = vlak.bottom() - int(std::lround(vlak.height() * i / 4.0));
        p.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        p.drawLine(vlak.left(), y, vlak.right(), y);
        p.setPen(kGoedKleur.darker(120));
        p.drawText(QRect(0, y - regel / 2, vlak.left() - ruimte, regel), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(i * 25));
        p.setPen(kSnelKleur.darker(120));
        p.drawText(QRect(vlak.right() + ruimte, y - regel / 2, width() - vlak.right() - ruimte, regel),
                   Qt::AlignLeft | Qt::AlignVCenter, getal(i * m_data.snelheidStap));
    }

    const qsizetype n = m_data.goed.size();
    const auto xVan = [&](qsizetype i) {
        return n == 1 ? vlak.center().x() : vlak.left() + double(vlak.width()) * double(i) / double(n - 1);
    };
    // Dates below, as many as fit without touching.
    p.setPen(tekstKleur);
    int vrijVanaf = 0;
    for (const auto &[i, datum] : m_data.dagen) {
        const int breedte = fm.horizontalAdvance(datum);
        const int dx = int(std::lround(xVan(i)));
        const int links0 = std::clamp(dx - breedte / 2, 0, width() - breedte);
        if (links0 < vrijVanaf)
            continue;
        p.drawLine(dx, vlak.bottom(), dx, vlak.bottom() + regel / 4);
        p.drawText(QRect(links0, vlak.bottom() + regel / 3, breedte, regel), Qt::AlignCenter, datum);
        vrijVanaf = links0 + breedte + ruimte;
    }

    const auto lijn = [&](const QList<std::optional<double>> &waarden, double max, const QColor &kleur) {
        // A series without a figure has no point; the line goes on from the
        // point before it to the next.
        QList<QPointF> punten;
        for (qsizetype i = 0; i < n; ++i)
            if (waarden[i])
                punten << QPointF(xVan(i), vlak.bottom() - vlak.height() * (max > 0 ? *waarden[i] / max : 0));
        if (punten.isEmpty())
            return;
        const double dik = std::max(2.0, regel / 8.0);
        QPainterPath pad;
        pad.moveTo(punten.front());
        for (qsizetype i = 1; i < punten.size(); ++i)
            pad.lineTo(punten[i]);
        p.setPen(QPen(kleur, dik));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pad);
        // A dot for every point while the series are far enough apart to tell
        // (and for a lone point, which has no line).
        if (n == 1 || punten.size() == 1 || vlak.width() / double(n - 1) > 3 * dik) {
            p.setBrush(kleur);
            for (const QPointF &punt : punten)
                p.drawEllipse(punt, 1.5 * dik, 1.5 * dik);
        }
    };
    QList<std::optional<double>> goed;
    for (const double g : m_data.goed)
        goed << g;
    lijn(goed, 100, kGoedKleur);
    lijn(m_data.snelheid, m_data.snelheidMax, kSnelKleur);
}

} // namespace beheer
