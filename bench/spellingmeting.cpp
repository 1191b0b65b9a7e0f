// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling library's figures, as the grown-up's window pays them where it
// reads the records: the categories of every word of the game's four lists
// (read by the game's own reader), the confusions of 10,000 wrong answers, and
// the Teller over 10,000 exercises (categories and confusions together, as a
// progress view counts them). Each the median of several runs after one untimed.
// And the game's two moments with a class's category of the week: its start,
// which looks the category up in every list while the splash waits, and the
// start of a series, which draws the category's list.
//
//   spellingmeting
//
// Prints one line a figure: name, value, unit, goal, ok|over, separated by tabs.
// Exits with 1 when a measurement could not be made as intended.

#include "categorie.h"
#include "klasbegin.h"
#include "oefenwoorden.h"
#include "paden.h"
#include "toeval.h"
#include "verwarring.h"
#include "woordlijst.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

void regel(const char *naam, double waarde, int decimalen, const char *eenheid, const char *doel, bool ok)
{
    std::printf("%s\t%.*f\t%s\t%s\t%s\n", naam, decimalen, waarde, eenheid, doel, ok ? "ok" : "over");
    std::fflush(stdout);
}

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template<typename F>
double meet(int keer, F &&werk)
{
    werk(); // untimed: caches, first allocations
    std::vector<double> tijden;
    QElapsedTimer klok;
    for (int i = 0; i < keer; ++i) {
        klok.start();
        werk();
        tijden.push_back(double(klok.nsecsElapsed()) / 1e6);
    }
    return mediaan(tijden);
}

QStringList spelwoorden()
{
    QStringList uit;
    for (const QStringList &lijst : WoordLijst::lengtelijstWoorden(Paden(QStringLiteral(TUIMEL_RUN_DIR)))) {
        if (lijst.isEmpty())
            return {};
        uit += lijst;
    }
    return uit;
}

// A wrong answer as a child might type it: a known mistake, a letter left
// out, added, swapped or replaced, or another word altogether.
QString fout(const QString &woord, const QStringList &alle, std::mt19937 &gen)
{
    QString a = woord;
    const auto plek = [&](qsizetype n) { return qsizetype(gen() % std::uint32_t(std::max<qsizetype>(n, 1))); };
    switch (gen() % 8) {
    case 0:
        if (a.contains(u"ij"))
            return a.replace(QStringLiteral("ij"), QStringLiteral("ei"));
        return a.replace(QStringLiteral("ei"), QStringLiteral("ij")) + u'e';
    case 1: {
        const qsizetype i = plek(a.size());
        return a.insert(i, a[i]);
    }
    case 2:
        return a.remove(plek(a.size()), 1);
    case 3: {
        const qsizetype i = plek(a.size() - 1);
        std::swap(a[i], a[i + 1]);
        return a;
    }
    case 4:
        a[plek(a.size())] = QChar(u'a' + int(gen() % 26));
        return a;
    case 5:
        return a.endsWith(u'd') ? a.first(a.size() - 1) + u't' : a + u'n';
    case 6:
        return a.toUpper();
    default:
        return alle[plek(alle.size())];
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList woorden = spelwoorden();
    if (woorden.size() < 3000) {
        std::fprintf(stderr, "spellingmeting: the word lists in %s/Data were not read\n", TUIMEL_RUN_DIR);
        return 1;
    }
    std::mt19937 gen(7);
    std::vector<std::pair<QString, QString>> paren;
    for (int i = 0; i < 10000; ++i) {
        const QString &w = woorden[qsizetype(gen() % std::uint32_t(woorden.size()))];
        QString a = fout(w, woorden, gen);
        if (a == w)
            a += u'x';
        paren.emplace_back(w, a);
    }

    int gevonden = 0;
    const double categorieen = meet(21, [&] {
        gevonden = 0;
        for (const QString &w : woorden)
            gevonden += spelling::categorieen(w).leeg() ? 0 : 1;
    });
    int aantalFouten = 0;
    const double verwarringen = meet(11, [&] {
        aantalFouten = 0;
        for (const auto &[w, a] : paren)
            aantalFouten += int(spelling::fouten(w, a).size());
    });
    const double teller = meet(11, [&] {
        spelling::Teller t;
        for (std::size_t i = 0; i < paren.size(); ++i)
            t.tel(paren[i].first, i % 3 == 0 ? paren[i].first : paren[i].second, i % 3 == 0);
        if (t.categorieen().isEmpty())
            std::abort();
    });
    if (gevonden == 0 || aantalFouten < int(paren.size())) {
        std::fprintf(stderr, "spellingmeting: no categories or confusions found\n");
        return 1;
    }
    char doel[32];
    std::snprintf(doel, sizeof doel, "%d words", int(woorden.size()));
    std::fprintf(stderr, "spellingmeting: %s, %d with a category; %d steps in 10000 answers\n", doel, gevonden,
                 aantalFouten);
    // A class folder with this week's category and an own list of 30 words.
    QTemporaryDir map;
    const QDir d(map.path());
    d.mkpath(QStringLiteral("klas/woordlijsten"));
    {
        QFile ini(d.filePath(QStringLiteral("klas/klas.ini")));
        QFile lijst(d.filePath(QStringLiteral("klas/woordlijsten/Week 3.txt")));
        if (!ini.open(QIODevice::WriteOnly) || !lijst.open(QIODevice::WriteOnly))
            return 1;
        ini.write("[General]\nweeklijst=categorie:ei-ij\n");
        for (qsizetype i = 0; i < 30; ++i)
            lijst.write(woorden[i * 97].toUtf8() + '\n');
    }
    klas::Plaatsen plaatsen;
    plaatsen.map = d.filePath(QStringLiteral("klas"));
    plaatsen.inKlasmap = true;
    const Paden paden(QStringLiteral(TUIMEL_RUN_DIR));
    const KlasBegin::Bronnen bronnen{paden, {d.filePath(QStringLiteral("klas/woordlijsten"))},
                                     d.filePath(QStringLiteral("klas/woordlijsten"))};
    bool week = false;
    const double klasBegin = meet(11, [&] { week = KlasBegin::lees(plaatsen, bronnen).weekLijst.has_value(); });
    EchtToeval toeval;
    qsizetype getrokken = 0;
    const double reeksBegin = meet(11, [&] {
        getrokken = categorieWoorden(spelling::Categorie::EiIj, bronnen, toeval).size();
    });
    // The player's own practice list: the category's words the player got
    // wrong (twenty of them) put first.
    QStringList fout;
    for (const QString &w : std::as_const(woorden)) {
        if (fout.size() < 20 && spelling::categorieen(w).bevat(spelling::Categorie::EiIj))
            fout << w;
    }
    qsizetype geoefend = 0;
    const double oefenBegin = meet(11, [&] {
        geoefend = categorieWoorden(spelling::Categorie::EiIj, bronnen, toeval, fout).size();
    });
    if (!week || getrokken != MaxCategorieWoorden || geoefend != MaxCategorieWoorden) {
        std::fprintf(stderr, "spellingmeting: the category of the week was not found or gave %d words\n",
                     int(getrokken));
        return 1;
    }
    regel("spelling_categories_all_lists", categorieen, 2, "ms", "<=50", categorieen <= 50);
    regel("spelling_confusions_10000", verwarringen, 1, "ms", "<=250", verwarringen <= 250);
    regel("spelling_tally_10000", teller, 1, "ms", "<=250", teller <= 250);
    // While the splash waits its three seconds.
    regel("class_start_week_category", klasBegin, 1, "ms", "<=100", klasBegin <= 100);
    // Between "Starten" and the first word.
    regel("category_list_draw", reeksBegin, 1, "ms", "<=50", reeksBegin <= 50);
    regel("practice_list_draw", oefenBegin, 1, "ms", "<=50", oefenBegin <= 50);
    return 0;
}
