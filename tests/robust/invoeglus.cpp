// SPDX-License-Identifier: GPL-3.0-or-later
// Enters scores into the top ten the way the game does after a right answer:
// within one turn, read the file, insert, write it back.
//   invoeglus <scores file> <name> <first score> <step> <count>

#include "scoretabel.h"

#include <QString>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 6)
        return 2;
    const QString pad = QString::fromLocal8Bit(argv[1]);
    const QString naam = QString::fromLocal8Bit(argv[2]);
    const int eerste = std::atoi(argv[3]);
    const int stap = std::atoi(argv[4]);
    const int aantal = std::atoi(argv[5]);
    ScoreTabel tabel{};
    for (int k = 0; k < aantal; ++k) {
        const scores::Beurt beurt(pad, 10000);
        scores::leesScoresBestand(pad, tabel);
        scores::voegScoreIn(tabel, naam, eerste + k * stap, 1);
        if (!scores::schrijfScoresBestand(pad, tabel, beurt))
            return 1;
    }
    return 0;
}
