// SPDX-License-Identifier: GPL-3.0-or-later
// Any word and answer as the records may hold them (a class folder's database
// is written by other computers): the bytes up to the first newline are the
// word, the rest the answer, both read as UTF-8. The categories are found
// without a fault; every Fout lies inside word and answer, in order without
// overlap; none for an answer equal to the word, at least one otherwise.

#include "categorie.h"
#include "verwarring.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView alles(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = alles.indexOf('\n');
    const QString woord = QString::fromUtf8(nl < 0 ? alles : alles.first(nl));
    const QString antwoord = nl < 0 ? QString() : QString::fromUtf8(alles.sliced(nl + 1));

    const spelling::Categorieen c = spelling::categorieen(woord);
    if (spelling::uitSleutels(spelling::sleutels(c)) != c)
        std::abort();

    const QList<spelling::Fout> fouten = spelling::fouten(woord, antwoord);
    if (fouten.isEmpty() != (woord == antwoord))
        std::abort();
    int w = 0;
    int a = 0;
    for (const spelling::Fout &f : fouten) {
        if (f.inWoord < w || f.inAntwoord < a || f.lengteInWoord < 0 || f.lengteInAntwoord < 0)
            std::abort();
        w = f.inWoord + f.lengteInWoord;
        a = f.inAntwoord + f.lengteInAntwoord;
        if (w > woord.size() || a > antwoord.size())
            std::abort();
    }
    return 0;
}
