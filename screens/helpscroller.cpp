// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpscroller.h"

#include "tekst.h"

#include <algorithm>
#include <cmath>

namespace helpscroller {

namespace {
// The middle MaxTekens characters of a long line, decoding no more than needed.
QString midden(QByteArrayView regel, tekst::Codering codering)
{
    if (codering == tekst::Codering::Cp1252) {
        return tekst::vanCp1252(regel.sliced((regel.size() - MaxTekens) / 2, MaxTekens));
    }
    // Up to four bytes a character: the middle 4 * MaxTekens bytes hold the
    // middle characters, cut at character boundaries.
    qsizetype begin = qMax<qsizetype>(0, (regel.size() - 4 * MaxTekens) / 2);
    qsizetype eind = qMin(regel.size(), begin + 4 * MaxTekens);
    while (begin < eind && (uchar(regel[begin]) & 0xC0) == 0x80)
        ++begin;
    while (eind < regel.size() && eind > begin && (uchar(regel[eind]) & 0xC0) == 0x80)
        --eind;
    const QString tekens = tekst::decodeer(regel.sliced(begin, eind - begin), codering);
    if (tekens.size() <= MaxTekens)
        return tekens;
    return tekens.mid((tekens.size() - MaxTekens) / 2, MaxTekens);
}
} // namespace

QStringList leesRegels(QByteArrayView alles)
{
    const tekst::Codering codering = tekst::codering(alles);
    const QByteArrayView bytes = tekst::zonderBom(alles);
    QStringList regels;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    while (pos < n && regels.size() < MaxRegels) {
        qsizetype cr = bytes.indexOf('\r', pos);
        if (cr < 0)
            cr = n;
        const QByteArrayView regel = bytes.sliced(pos, cr - pos);
        regels.append(regel.size() > MaxTekens ? midden(regel, codering) : tekst::decodeer(regel, codering));
        pos = cr + 1;
        if (pos < n && bytes[pos] == '\n')
            ++pos;
    }
    return regels;
}

QColor regelKleur(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y > 30) {
        // No value of y lands on a half here, so plain rounding is exact enough.
        const int r = std::min(255, int(std::lround(255.0 / 235.0 * y)));
        const int b = std::min(255, int(std::lround(255.0 / 25.0 * y)));
        return QColor(r, r, b);
    }
    return QColor(0, 0, 0);
}

QList<int> verloop(int hoogte, int rijen)
{
    if (rijen < 0)
        rijen = hoogte;
    QList<int> blauw(rijen, 0);
    if (hoogte <= 0 || rijen <= 0)
        return blauw;
    // Painted in twips: 15 to a design pixel, `t` to a row.
    const int h = hoogte * 15;
    const double t = double(h) / rijen;
    float b = 255.0f;
    const float stap = float(-1275.0 / h);
    for (int y = 0; y <= h; y += 5) {
        // Colours take whole numbers, halves to the even neighbour.
        const int waarde = std::clamp(int(std::nearbyint(b)), 0, 255);
        // The band covers twips y-1 .. y+5; row p has its centre at (p + 0.5) t.
        const int van = std::max(0, int(std::ceil((y - 1) / t - 0.5)));
        const int tot = std::min(rijen - 1, int(std::floor((y + 5) / t - 0.5)));
        for (int p = van; p <= tot; ++p)
            blauw[p] = waarde;
        b += stap;
    }
    return blauw;
}

} // namespace helpscroller
