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
//
//   verslagmeting klas <folder> <rows>    makes a class folder there: 30
//                                         computers of <rows> exercises each,
//                                         a year being 10000, as the game
//                                         writes them (layout, summary, indexes)
//   verslagmeting meet <folder> <what> <label>
//                                         measures on that class folder, in a
//                                         process of its own so that its memory
//                                         is its own: voortgang (a child's
//                                         progress: players, series, missed
//                                         words, lists), groep (the whole group,
//                                         two weeks), export (the CSV streamed
//                                         to a file), icoon (the settings
//                                         icon's missed words while they are
//                                         read), missers (that read itself),
//                                         spelling (a child's categories,
//                                         confusions and words to practise over
//                                         four weeks and over all; the group's
//                                         four weeks), categorie (the player's
//                                         category to practise, as the game's
//                                         own thread for it reads it), tijd (a
//                                         child's time practised per week over
//                                         all, and the group's four weeks),
//                                         export_nl (the Dutch sheet streamed)

#include "database.h"
#include "export.h"
#include "lezer.h"
#include "missersbron.h"
#include "opslag.h"
#include "schrijver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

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

constexpr int kComputers = 30;
constexpr int kKinderen = 28;

// Peak and current resident memory of this process, in MB.
double geheugen(const char *veld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(veld))
            return r.mid(int(qstrlen(veld))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// One computer's file as its game leaves it after `rijen` exercises: the real
// layout (its summary kept by the database as rows come), the rows made in one
// transaction. Series of 20, a school year of 10000 rows, the children of the
// class taking turns at every computer.
bool maakComputer(const QString &pad, int nummer, qint64 rijen)
{
    verslag::Verbinding v(pad, verslag::Verbinding::Soort::Schrijven, 5000);
    QString reden;
    if (!v.open() || !v.voerUit(QStringLiteral("PRAGMA journal_mode = DELETE")) || !verslag::migreer(v, &reden)) {
        std::fprintf(stderr, "verslagmeting: %s: %s %s\n", qPrintable(pad), qPrintable(v.reden()), qPrintable(reden));
        return false;
    }
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    const qint64 jaren = qMax<qint64>(1, rijen / 10000);
    const QDateTime begin = nu.addDays(-365 * jaren);
    // Seconds between two exercises, so the last lies today.
    const double stap = double(begin.secsTo(nu)) / double(rijen);
    const QString sql = QStringLiteral(
        "INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen, snel, reeks,"
        " reeks_begin, computer)"
        " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?)"
        " SELECT strftime('%Y-%m-%dT%H:%M:%f', ? + i * ?, 'unixepoch') || 'Z',"
        " 'Kind ' || ((i / 20 + ?) % ?), CASE WHEN i % 7 = 0 THEN 'mijn missers' ELSE '8 letters' END,"
        " 'woord' || ((i * 7919) % 300),"
        // A wrong answer is one of four misspellings of its word; one that fell
        // through holds nothing, as the game records them.
        " CASE WHEN i % 10 < 7 THEN 'woord' || ((i * 7919) % 300) WHEN i % 10 < 9 THEN"
        " 'woord' || ((i * 7919) % 300) || char(97 + (i / 7) % 4) ELSE '' END,"
        " CASE WHEN i % 10 < 7 THEN 'goed' WHEN i % 10 < 9 THEN 'fout' ELSE 'te laat' END,"
        " 2000 + (i * 37) % 5000, 8, i % 2, 'pc' || ? || '-' || (i / 20),"
        " strftime('%Y-%m-%dT%H:%M:%f', ? + (i / 20) * 20 * ?, 'unixepoch') || 'Z', 'pc' || ? FROM n");
    const double b = double(begin.toSecsSinceEpoch());
    if (v.voerUit(QStringLiteral("BEGIN")) && v.voerUit(sql, {rijen, b, stap, nummer, kKinderen, nummer, b, stap, nummer})
        && v.voerUit(QStringLiteral("COMMIT")))
        return true;
    std::fprintf(stderr, "verslagmeting: %s: %s\n", qPrintable(pad), qPrintable(v.reden()));
    return false;
}

int maakKlas(const QString &map, qint64 rijen)
{
    QDir().mkpath(QDir(map).filePath(QStringLiteral("verslagen")));
    // A few at a time: a transaction of 200000 rows holds its pages until it
    // commits, and SQLite's memory in one process is bounded.
    std::vector<std::thread> draden;
    std::atomic<int> mislukt{0};
    std::atomic<int> volgende{0};
    for (int t = 0; t < 4; ++t)
        draden.emplace_back([&] {
            for (int c = volgende++; c < kComputers; c = volgende++)
                if (!maakComputer(QDir(map).filePath(QStringLiteral("verslagen/pc%1.sqlite").arg(c)), c, rijen))
                    ++mislukt;
        });
    for (std::thread &t : draden)
        t.join();
    if (mislukt) {
        std::fprintf(stderr, "verslagmeting: %d files not made\n", mislukt.load());
        return 1;
    }
    return 0;
}

int meet(const QString &map, const QString &wat, const QString &etiket)
{
    const Opslag opslag({QDir(map).filePath(QStringLiteral("eigen")), {}, map, QStringLiteral("pc0")});
    if (!opslag.klasGebruikt()) {
        std::fprintf(stderr, "verslagmeting: %s is no class folder\n", qPrintable(map));
        return 1;
    }
    const QString kind = QStringLiteral("Kind 3");
    const double voor = geheugen("VmRSS:");
    QElapsedTimer klok;
    klok.start();
    const QByteArray naam = (QStringLiteral("record_%1_").arg(wat) + etiket).toUtf8();
    // The goals are a school's five years (30 x 50k rows): judged there.
    const bool oordeel = etiket == QStringLiteral("5_years");
    if (wat == QStringLiteral("voortgang")) {
        const Lezer lezer(opslag);
        const QStringList spelers = lezer.spelers();
        const auto reeksen = lezer.reeksen(kind);
        const auto gemist = lezer.meestGemist(kind, 20);
        const auto lijsten = lezer.lijsten(kind);
        const double ms = double(klok.nsecsElapsed()) / 1e6;
        if (spelers.size() != kKinderen || reeksen.isEmpty() || gemist.isEmpty() || lijsten.isEmpty()
            || !lezer.nietGelezen().isEmpty())
            return 1;
        regel((naam + "_ms").constData(), ms, 1, "ms", "<=300 at 50k", !oordeel || ms <= 300);
        regel((naam + "_rss").constData(), geheugen("VmHWM:"), 1, "MB", "-", true);
    } else if (wat == QStringLiteral("groep")) {
        const Lezer lezer(opslag);
        const auto rijen = lezer.groep(QDate::currentDate());
        const double ms = double(klok.nsecsElapsed()) / 1e6;
        if (rijen.size() != kKinderen || !lezer.nietGelezen().isEmpty())
            return 1;
        regel((naam + "_ms").constData(), ms, 1, "ms", "<=300 at 50k", !oordeel || ms <= 300);
        regel((naam + "_rss").constData(), geheugen("VmHWM:"), 1, "MB", "-", true);
    } else if (wat == QStringLiteral("export")) {
        const QString uit = QDir(map).filePath(QStringLiteral("export.csv"));
        const auto uitslag = verslag::exporteerCsv(opslag, uit);
        const double s = double(klok.nsecsElapsed()) / 1e9;
        if (!uitslag.gelukt || !uitslag.reden.isEmpty())
            return 1;
        regel((naam + "_s").constData(), s, 2, "s", "<=10 at 50k", !oordeel || s <= 10);
        regel((naam + "_rss_growth").constData(), geheugen("VmHWM:") - voor, 1, "MB", "<=50", geheugen("VmHWM:") - voor <= 50);
        regel((naam + "_file").constData(), double(QFileInfo(uit).size()) / 1e6, 0, "MB", "-", true);
        QFile::remove(uit);
    } else if (wat == QStringLiteral("icoon")) {
        // What the settings icon costs the game's thread: the words as last
        // read, asked while a read of the whole class runs.
        verslag::MissersBron bron(opslag);
        std::vector<double> keer;
        bron.woorden(kind);
        for (int i = 0; i < 1000; ++i) {
            const qint64 t = klok.nsecsElapsed();
            bron.woorden(kind);
            keer.push_back(double(klok.nsecsElapsed() - t) / 1e6);
        }
        const double p99 = percentiel(keer, 0.99);
        regel((naam + "_p99").constData(), p99, 3, "ms", "<=50", p99 <= 50);
    } else if (wat == QStringLiteral("spelling")) {
        const Lezer lezer(opslag);
        const QDate vandaag = QDate::currentDate();
        const SpellingCijfers vier = lezer.spellingCijfers(kind, Periode::VierWeken, vandaag);
        const double vierMs = double(klok.nsecsElapsed()) / 1e6;
        klok.restart();
        const SpellingCijfers alles = lezer.spellingCijfers(kind, Periode::Alles, vandaag);
        const double allesMs = double(klok.nsecsElapsed()) / 1e6;
        klok.restart();
        const GroepsSpelling groep = lezer.groepSpelling(Periode::VierWeken, vandaag);
        const double groepMs = double(klok.nsecsElapsed()) / 1e6;
        klok.restart();
        const GroepsSpelling groepAlles = lezer.groepSpelling(Periode::Alles, vandaag);
        const double groepAllesMs = double(klok.nsecsElapsed()) / 1e6;
        if (vier.categorieen.isEmpty() || alles.verwarringen.isEmpty() || groep.teOefenen.size() != kKinderen
            || !lezer.nietGelezen().isEmpty())
            return 1;
        regel((naam + "_child_4w_ms").constData(), vierMs, 1, "ms", "<=300 at 50k", !oordeel || vierMs <= 300);
        regel((naam + "_child_all_ms").constData(), allesMs, 1, "ms", "<=300 at 50k", !oordeel || allesMs <= 300);
        regel((naam + "_group_4w_ms").constData(), groepMs, 1, "ms", "<=300 at 50k", !oordeel || groepMs <= 300);
        regel((naam + "_group_all_ms").constData(), groepAllesMs, 1, "ms", "-", groepAlles.teOefenen.size() == kKinderen);
        regel((naam + "_rss").constData(), geheugen("VmHWM:"), 1, "MB", "-", true);
    } else if (wat == QStringLiteral("categorie")) {
        const Lezer lezer(opslag);
        const auto c = lezer.oefenCategorie(kind, QDate::currentDate());
        const QStringList woorden = lezer.nogTeOefenen(kind);
        if (!c || woorden.isEmpty())
            return 1;
        regel((naam + "_ms").constData(), double(klok.nsecsElapsed()) / 1e6, 1, "ms", "- (off the game's thread)", true);
    } else if (wat == QStringLiteral("tijd")) {
        const Lezer lezer(opslag);
        const QDate vandaag = QDate::currentDate();
        const QList<WeekTijd> kindTijd = lezer.tijdGeoefend(kind, Periode::Alles, vandaag);
        const double kindMs = double(klok.nsecsElapsed()) / 1e6;
        klok.restart();
        const QList<SpelerTijd> groep = lezer.groepTijd(Periode::VierWeken, vandaag);
        const double groepMs = double(klok.nsecsElapsed()) / 1e6;
        klok.restart();
        const QList<SpelerTijd> groepAlles = lezer.groepTijd(Periode::Alles, vandaag);
        const double groepAllesMs = double(klok.nsecsElapsed()) / 1e6;
        if (kindTijd.isEmpty() || groep.size() != kKinderen || !lezer.nietGelezen().isEmpty())
            return 1;
        regel((naam + "_child_all_ms").constData(), kindMs, 1, "ms", "<=300 at 50k", !oordeel || kindMs <= 300);
        regel((naam + "_group_4w_ms").constData(), groepMs, 1, "ms", "<=300 at 50k", !oordeel || groepMs <= 300);
        regel((naam + "_group_all_ms").constData(), groepAllesMs, 1, "ms", "-", groepAlles.size() == kKinderen);
    } else if (wat == QStringLiteral("export_nl")) {
        const QString uit = QDir(map).filePath(QStringLiteral("export.csv"));
        const auto uitslag = verslag::exporteer(opslag, uit, verslag::Indeling::Nederlands);
        const double s = double(klok.nsecsElapsed()) / 1e9;
        if (!uitslag.gelukt || !uitslag.reden.isEmpty())
            return 1;
        regel((naam + "_s").constData(), s, 2, "s", "<=10 at 50k", !oordeel || s <= 10);
        regel((naam + "_rss_growth").constData(), geheugen("VmHWM:") - voor, 1, "MB", "<=50", geheugen("VmHWM:") - voor <= 50);
        regel((naam + "_file").constData(), double(QFileInfo(uit).size()) / 1e6, 0, "MB", "-", true);
        QFile::remove(uit);
    } else if (wat == QStringLiteral("missers")) {
        const Lezer lezer(opslag);
        const QStringList woorden = lezer.nogTeOefenen(kind);
        regel((naam + "_ms").constData(), double(klok.nsecsElapsed()) / 1e6, 1, "ms", "- (off the game's thread)", true);
    } else {
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == QStringLiteral("klas"))
        return maakKlas(QDir(a[2]).absolutePath(), a[3].toLongLong());
    if (a.size() == 5 && a[1] == QStringLiteral("meet"))
        return meet(QDir(a[2]).absolutePath(), a[3], a[4]);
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
