// SPDX-License-Identifier: GPL-3.0-or-later
#include "regels.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace val {
double startLinks(int kolom, double breedte)
{
    const auto [laagste, hoogste] = std::minmax_element(StartKolommen.cbegin(), StartKolommen.cend());
    const double links = StartKolommen[std::size_t(std::clamp(kolom, 1, 7) - 1)];
    const double ruimte = std::floor(VeldRechts - Zwaai - breedte);
    if (ruimte >= *hoogste)
        return links;
    // Too wide for even the leftmost column: the word starts further left, but not below 0.
    if (ruimte < *laagste)
        return std::max(0.0, ruimte);
    // Here laagste <= ruimte < hoogste, so the divisor is positive. With columns from 1000 to 7000
    // and ruimte 4000, a column at 5000 would move to 1000 + 4000 * 3000 / 6000 = 3000.
    return std::floor(*laagste + (links - *laagste) * (ruimte - *laagste) / (*hoogste - *laagste));
}

int wachtTotVolgendeTik(qint64 verstreken, int &gedaan, int interval)
{
    // verstreken counts nanoseconds, interval milliseconds.
    const qint64 stap = qint64(interval) * 1000000;
    if (stap <= 0)
        return 0;
    // One overdue tick is kept and gives a wait of 0; more are dropped. At interval 100 with 350
    // ms elapsed, gedaan 2 waits 0, while gedaan 1 becomes 3 and waits 50.
    const qint64 verschuldigd = verstreken / stap - gedaan;
    if (verschuldigd > 1)
        gedaan = int(verstreken / stap);
    const qint64 rest = qint64(gedaan + 1) * stap - verstreken;
    return int(std::clamp<qint64>((rest + 500000) / 1000000, 0, interval));
}
} // namespace val

namespace titel {
QString begin()
{
    return QString(30, QLatin1Char(' ')) + QStringLiteral("  TUIMEL");
}

// The length stays the same, so the 38 characters of begin() are back in place after 38 turns.
QString draai(const QString &t)
{
    if (t.isEmpty())
        return t;
    return t.mid(1) + t.at(0);
}
} // namespace titel

// Spaces at a break stay at the end of the upper line, so the lines joined give tekst again. A
// word wider than breedte is not split.
QStringList breekAf(const QString &tekst, const QFontMetricsF &fm, qreal breedte)
{
    // Tokens: a run of spaces followed by a word.
    QStringList regels;
    QString regel;
    qsizetype p = 0;
    const qsizetype n = tekst.size();
    while (p < n) {
        const qsizetype begin = p;
        while (p < n && tekst.at(p) == QLatin1Char(' '))
            ++p;
        const QString spaties = tekst.mid(begin, p - begin);
        const qsizetype woordBegin = p;
        while (p < n && tekst.at(p) != QLatin1Char(' '))
            ++p;
        const QString woord = tekst.mid(woordBegin, p - woordBegin);
        if (woord.isEmpty()) {
            regel += spaties;
            break;
        }
        if (!regel.isEmpty() && fm.horizontalAdvance(regel + spaties + woord) > breedte) {
            regels.append(regel + spaties);
            regel = woord;
        } else {
            regel += spaties + woord;
        }
    }
    if (!regel.isEmpty())
        regels.append(regel);
    return regels;
}
