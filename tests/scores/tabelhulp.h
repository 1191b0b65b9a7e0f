// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables written and compared as "name|score|level" per row, so a failing
// comparison shows which row went wrong.

#include "scoretabel.h"

#include <QStringList>

inline QString beschrijf(const ScoreRij &r)
{
    return r.Naam + QLatin1Char('|') + QString::number(r.Score, 'g', 17) + QLatin1Char('|')
        + QString::number(r.Niveau, 'g', 17);
}

inline QStringList beschrijf(const ScoreTabel &t)
{
    QStringList rijen;
    for (const ScoreRij &r : t)
        rijen << beschrijf(r);
    return rijen;
}

// Rows 1.. from "name|score|level"; the other rows keep what `basis` holds.
inline ScoreTabel maakTabel(const QStringList &rijen, ScoreTabel basis = {})
{
    for (qsizetype k = 0; k < rijen.size() && k < qsizetype(basis.size()); ++k) {
        const QStringList delen = rijen[k].split(QLatin1Char('|'));
        basis[k] = ScoreRij{delen.value(0), delen.value(1).toDouble(), delen.value(2).toDouble()};
    }
    return basis;
}
