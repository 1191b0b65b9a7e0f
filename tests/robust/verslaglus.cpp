// SPDX-License-Identifier: GPL-3.0-or-later
// Records exercises as the game does, for the tests that need a process of its
// own: to kill it, to run thirty at once, or to limit the size of its files.
// Exercise n has n as its duration and "w<n>" as its word; after each one that
// is committed, n is printed.
//
//   verslaglus lus <file> <first n> [gedeeld]   records until killed
//   verslaglus klas <host name> <count>         as a game on a computer of that
//                                               name, where the environment and
//                                               tuimel.conf say
//   verslaglus vol <file> <bytes> <count> [gedeeld]
//                                               with files limited to <bytes>, as
//                                               on a full disk

#include "opslag.h"
#include "schrijver.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {
Oefening oefening(long long n)
{
    static const QDateTime begin = QDateTime::currentDateTimeUtc();
    Oefening o;
    o.tijd = begin.addMSecs(n % 1000000);
    o.speler = QStringLiteral("Speler %1").arg(n % 7);
    o.lijst = QStringLiteral("7 letters");
    o.woord = QStringLiteral("w%1").arg(n);
    o.antwoord = o.woord;
    o.oordeel = Oordeel(n % 3);
    o.duurMs = n;
    o.toetsen = int(n % 50);
    o.snel = n % 2;
    o.reeks = QStringLiteral("reeks-%1").arg(n / 10);
    o.reeksBegin = begin;
    return o;
}

// Records `aantal` exercises from `eerste` on (or without end), each committed
// before the next; prints the number of each committed one.
void neemOp(Schrijver &schrijver, long long eerste, long long aantal)
{
    for (long long n = eerste; aantal < 0 || n < eerste + aantal; ++n) {
        schrijver.schrijf(oefening(n));
        if (schrijver.wachtTotKlaar()) {
            std::printf("%lld\n", n);
            std::fflush(stdout);
        }
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("tuimel"));
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 4 && a[1] == QStringLiteral("lus")) {
        Schrijver schrijver({a[2], QStringLiteral("pc-lus"), a.size() > 4 && a[4] == QStringLiteral("gedeeld")});
        neemOp(schrijver, a[3].toLongLong(), -1);
        return 0;
    }
    if (a.size() == 4 && a[1] == QStringLiteral("klas")) {
        Opslag::Bron bron = Opslag::uitOmgeving();
        bron.hostnaam = a[2];
        const Opslag opslag(bron);
        if (!opslag.klasGebruikt())
            return 3;
        Schrijver schrijver(opslag);
        neemOp(schrijver, 0, a[3].toLongLong());
        return schrijver.wachtTotKlaar() ? 0 : 1;
    }
    if ((a.size() == 5 || a.size() == 6) && a[1] == QStringLiteral("vol")) {
        const rlimit grens{rlim_t(a[3].toLongLong()), rlim_t(a[3].toLongLong())};
        if (setrlimit(RLIMIT_FSIZE, &grens) != 0)
            return 4;
        Schrijver schrijver({a[2], QStringLiteral("pc-vol"), a.size() == 6 && a[5] == QStringLiteral("gedeeld")});
        neemOp(schrijver, 0, a[4].toLongLong());
        return 0;
    }
    std::fprintf(stderr, "usage: verslaglus lus <file> <first> [gedeeld] | klas <host> <count> | vol <file> <bytes> <count> [gedeeld]\n");
    return 2;
}
