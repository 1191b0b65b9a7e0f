// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a tune: the reader hands the synthesizer nothing, or a MIDI file
// that is no larger than the input, whose every length is true, and that the
// reader takes unchanged when it is given it again.

#include "geluidsbestand.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray deuntje = geluidsbestand::midi(bytes);
    if (deuntje.isEmpty())
        return 0;
    if (deuntje.size() > bytes.size() || !deuntje.startsWith("MThd"))
        std::abort();
    // Each chunk's length reaches exactly to the next chunk or to the end.
    qsizetype i = 0;
    while (i < deuntje.size()) {
        if (deuntje.size() - i < 8)
            std::abort();
        const quint64 lengte = quint64(uchar(deuntje[i + 4])) << 24 | quint64(uchar(deuntje[i + 5])) << 16
            | quint64(uchar(deuntje[i + 6])) << 8 | quint64(uchar(deuntje[i + 7]));
        if (lengte > quint64(deuntje.size() - i - 8))
            std::abort();
        i += 8 + qsizetype(lengte);
    }
    if (geluidsbestand::midi(deuntje) != deuntje)
        std::abort();
    return 0;
}
