// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a word list: the reader stays inside its table, counts what it
// read, keeps every entry within the cap, and fails only on an open quote at
// the end.

#include "woordlijst.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // A tiny list reaches its capacity; the largest one reads most inputs whole.
    for (int capaciteit : {3, 2884}) {
        WoordLijst lijst(QStringLiteral("woord7.dat"), capaciteit);
        const int code = lijst.leesUit(bytes);
        if (code != 0 && code != WoordLijst::VoorbijEinde)
            std::abort();
        if (lijst.AantalWoorden < 0 || lijst.AantalWoorden > capaciteit)
            std::abort();
        if (lijst.Woorden.size() != std::size_t(capaciteit) + 1 || !lijst.Woorden[0].isEmpty())
            std::abort();
        // No entry is longer than the cap, nor than the bytes it came from.
        for (int i = 1; i <= lijst.AantalWoorden; ++i) {
            const qsizetype lengte = lijst.Woorden[std::size_t(i)].size();
            if (lengte > WoordLijst::MaxWoordLengte || lengte > bytes.size())
                std::abort();
        }
        // A second load over the first one never counts more than it reads.
        const int opnieuw = lijst.leesUit(bytes);
        if (opnieuw != code)
            std::abort();
    }
    return 0;
}
