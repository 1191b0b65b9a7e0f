// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as scores1.dat: the reader never fails, and whatever table it
// makes is written as ten records that read back as the same table.

#include "scoretabel.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    ScoreTabel tabel{};
    scores::leesScores(bytes, tabel);
    if (scores::lijstRegels(tabel).size() != 10)
        std::abort();

    const QByteArray geschreven = scores::schrijfScores(tabel);
    if (geschreven.count("\r\n") < 10)
        std::abort();

    // Start from a table that differs everywhere, so rows the reader skips show.
    ScoreTabel terug;
    terug.fill(ScoreRij{QStringLiteral("x"), -7, -7});
    scores::leesScores(geschreven, terug);
    for (std::size_t k = 0; k < tabel.size(); ++k) {
        ScoreRij verwacht = tabel[k];
        // The file has no escape for a double quote: the writer stores an apostrophe.
        verwacht.Naam.replace(QLatin1Char('"'), QLatin1Char('\''));
        if (!(terug[k] == verwacht))
            std::abort();
    }
    return 0;
}
