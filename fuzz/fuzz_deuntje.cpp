// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a tune: the reader hands the synthesizer nothing, or a MIDI file
// that is no larger than the input, whose every length is true, and that the
// reader takes unchanged when it is given it again. The events come in the
// order of play, and the rebuilt file holds the same events as the input.

#include "geluidsbestand.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {
struct Gelezen {
    quint64 tik;
    int spoor;
    uchar status, data1, data2;
    bool operator==(const Gelezen &) const = default;
};

std::vector<Gelezen> gebeurtenissen(QByteArrayView midi)
{
    std::vector<Gelezen> uit;
    geluidsbestand::elkeGebeurtenis(midi, [&uit](const geluidsbestand::Gebeurtenis &g) {
        // By tick, within a tick by track.
        if (!uit.empty() && (g.tik < uit.back().tik || (g.tik == uit.back().tik && g.spoor < uit.back().spoor)))
            std::abort();
        if (g.status < 0x80 || (g.status > 0xEF && g.status != 0xF0 && g.status != 0xF7 && g.status != 0xFF))
            std::abort();
        uit.push_back({g.tik, g.spoor, g.status, g.data1, g.data2});
    });
    return uit;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<Gelezen> invoer = gebeurtenissen(bytes);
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
    // The tracks it kept (those the header promised), event for event.
    const int sporen = uchar(deuntje[10]) << 8 | uchar(deuntje[11]);
    std::vector<Gelezen> verwacht;
    std::copy_if(invoer.begin(), invoer.end(), std::back_inserter(verwacht),
                 [sporen](const Gelezen &g) { return g.spoor < sporen; });
    if (gebeurtenissen(deuntje) != verwacht)
        std::abort();
    return 0;
}
