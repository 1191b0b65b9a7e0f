// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as Help.txt: at most 3000 lines, none holding a CR or longer than
// the longest kept, and together they hold every character read (after a
// byte-order mark) apart from the line ends unless a line was shortened.

#include "helpscroller.h"
#include "tekst.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView alles(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList regels = helpscroller::leesRegels(alles);
    const QByteArrayView bytes = tekst::zonderBom(alles);
    const bool utf8 = tekst::codering(alles) == tekst::Codering::Utf8;
    if (regels.size() > helpscroller::MaxRegels)
        std::abort();
    if (!bytes.isEmpty() && regels.isEmpty())
        std::abort();

    qsizetype tekens = 0;
    bool ingekort = false;
    for (const QString &r : regels) {
        if (r.contains(QLatin1Char('\r')) || r.size() > helpscroller::MaxTekens)
            std::abort();
        ingekort = ingekort || r.size() == helpscroller::MaxTekens;
        tekens += r.size();
    }
    const qsizetype crs = bytes.count('\r');
    if (regels.size() < helpscroller::MaxRegels && !ingekort) {
        // Read whole: every character but the CRs and the LF right after a CR is in a line.
        qsizetype crlf = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
            if (bytes[i] == '\r' && bytes[i + 1] == '\n')
                ++crlf;
        // UTF-8: a byte-order mark at the start of a line is dropped as well.
        const qsizetype alleTekens =
            utf8 ? QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C).size() : bytes.size();
        if (utf8 ? tekens > alleTekens - crs - crlf : tekens != alleTekens - crs - crlf)
            std::abort();
    } else if (tekens > bytes.size()) {
        std::abort();
    }
    return 0;
}
