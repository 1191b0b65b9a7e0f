// SPDX-License-Identifier: GPL-3.0-or-later
// The record's figures, measured on the real writer: one exercise written and
// committed on a local disk (from schrijf() until wachtTotKlaar() returns), p99
// over 500 after 50 untimed, in the own folder (write-ahead log) and, beside it
// without a goal, as in a class folder (rollback journal, synchronous=FULL);
// and the hand-over the game's thread itself pays (schrijf() alone).
//
//   verslagmeting
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by tabs.
// Exits with 1 when a measurement could not be made as intended.

#include "schrijver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Nearest rank: the smallest value with at least p of all values at or below it.
double percentiel(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rang = std::size_t(std::ceil(p * double(v.size())));
    return v[std::max<std::size_t>(rang, 1) - 1];
}

void regel(const char *naam, double waarde, int decimalen, const char *eenheid, const char *doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam, decimalen, waarde, eenheid, doel, ok ? "ok" : "over");
    std::fflush(stdout);
}

Oefening oefening(int n)
{
    static const QDateTime begin = QDateTime::currentDateTimeUtc();
    static const QString reeks = Schrijver::nieuweReeks();
    Oefening o;
    o.tijd = begin.addMSecs(n * 4000LL);
    o.speler = QStringLiteral("Meter");
    o.lijst = QStringLiteral("10 tot 12 letters");
    o.woord = QStringLiteral("schoolbord%1").arg(n % 10);
    o.antwoord = o.woord;
    o.oordeel = Oordeel(n % 3);
    o.duurMs = 3000 + n;
    o.toetsen = 11;
    o.reeks = reeks;
    o.reeksBegin = begin;
    return o;
}

struct Cijfers {
    double schrijvenP99 = 0; // ms, until committed
    double overgaveP99 = 0;  // us, schrijf() alone
    bool goed = false;
};

Cijfers meet(const QString &pad, bool gedeeld)
{
    constexpr int kVooraf = 50;
    constexpr int kAantal = 500;
    Cijfers c;
    Schrijver schrijver({pad, QStringLiteral("pc-meting"), gedeeld});
    for (int n = 0; n < kVooraf; ++n) {
        schrijver.schrijf(oefening(n));
        if (!schrijver.wachtTotKlaar())
            return c;
    }
    std::vector<double> schrijven;
    std::vector<double> overgave;
    QElapsedTimer klok;
    klok.start();
    for (int n = kVooraf; n < kVooraf + kAantal; ++n) {
        const qint64 begin = klok.nsecsElapsed();
        schrijver.schrijf(oefening(n));
        const qint64 overgegeven = klok.nsecsElapsed();
        if (!schrijver.wachtTotKlaar())
            return c;
        schrijven.push_back(double(klok.nsecsElapsed() - begin) / 1e6);
        overgave.push_back(double(overgegeven - begin) / 1e3);
    }
    c.schrijvenP99 = percentiel(schrijven, 0.99);
    c.overgaveP99 = percentiel(overgave, 0.99);
    c.goed = true;
    return c;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Beside the program, so the database lies on the disk the game's data would.
    QTemporaryDir map(QDir(QStringLiteral(TUIMEL_RUN_DIR)).filePath(QStringLiteral("../meting-XXXXXX")));
    if (!map.isValid()) {
        std::fprintf(stderr, "verslagmeting: no working folder beside %s\n", TUIMEL_RUN_DIR);
        return 1;
    }
    const Cijfers eigen = meet(map.filePath(QStringLiteral("eigen/verslag.sqlite")), false);
    const Cijfers klas = meet(map.filePath(QStringLiteral("klas/verslagen/pc-meting.sqlite")), true);
    if (!eigen.goed || !klas.goed) {
        std::fprintf(stderr, "verslagmeting: an exercise was not committed\n");
        return 1;
    }
    regel("record_write_p99", eigen.schrijvenP99, 3, "ms", "<=2", eigen.schrijvenP99 <= 2);
    regel("record_write_p99_class_folder", klas.schrijvenP99, 3, "ms", "-", true);
    regel("record_hand_over_p99", eigen.overgaveP99, 1, "us", "-", true);
    return 0;
}
