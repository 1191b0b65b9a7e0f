// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the top ten again and again, each time a different table, until it is
// killed. After every write it prints the number of the table it wrote.
//   schrijflus <scores file> <first table number>

#include "scoretabel.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {
// Table n: ten rows whose names, scores and levels all carry n, and whose
// length changes from one table to the next.
ScoreTabel tabel(long long n)
{
    ScoreTabel t;
    for (int k = 0; k < 10; ++k) {
        const QString naam = QStringLiteral("Ronde %1 ").arg(n) + QString(int(n % 30), QLatin1Char('x'));
        t[std::size_t(k)] = ScoreRij{naam, double(n + 10 - k), double(n % 4 + 1)};
    }
    return t;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    for (long long n = std::atoll(argv[2]);; ++n) {
        if (!scores::schrijfScoresBestand(pad, tabel(n)))
            return 1;
        std::printf("%lld\n", n);
        std::fflush(stdout);
    }
}
