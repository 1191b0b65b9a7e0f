// SPDX-License-Identifier: GPL-3.0-or-later
#include "lezer.h"

#include "database.h"
#include "eigenlijst.h"
#include "hernoemd.h"
#include "klasbestand.h"
#include "logboek.h"
#include "opslag.h"
#include "tekst.h"
#include "veiligbestand.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <QtNumeric>

#include <algorithm>
#include <limits>
#include <functional>
#include <queue>

namespace {

// Adds without overflowing: a file may claim anything, and enough of it would
// run past what 64 bits hold.
qint64 plus(qint64 a, qint64 b)
{
    // qAddOverflow() returns true on overflow, and the sum then sticks at the maximum. The callers
    // clamp their values to zero or more, so the lower end needs no handling.
    qint64 uit = 0;
    return qAddOverflow(a, b, &uit) ? std::numeric_limits<qint64>::max() : uit;
}

// The sums every figure is made of.
struct Som {
    qint64 oefeningen = 0;
    qint64 goed = 0;
    // Letters and milliseconds are both bounded by the right answers in tel(), and together they
    // make the ratio in snelheid().
    qint64 letters = 0;
    qint64 goedMs = 0;

    // A series' summary row, each value bounded as one series can hold it.
    void tel(const QSqlQuery &q, int eerste)
    {
        constexpr qint64 kHoogstensPerReeks = 1000000;
        // The bounds build on each other, so the order matters: n limits g, and g limits the
        // letters and the time. A row claiming 5 exercises of which 9 right counts as 5 right,
        // with at most 5 times the longest text in letters.
        const qint64 n = qBound<qint64>(0, q.value(eerste).toLongLong(), kHoogstensPerReeks);
        const qint64 g = qBound<qint64>(0, q.value(eerste + 1).toLongLong(), n);
        oefeningen = plus(oefeningen, n);
        goed = plus(goed, g);
        letters = plus(letters, qBound<qint64>(0, q.value(eerste + 2).toLongLong(), g * verslag::kLangsteTekst));
        goedMs = plus(goedMs, qBound<qint64>(0, q.value(eerste + 3).toLongLong(), g * verslag::kLangsteDuurMs));
    }
    double aandeelGoed() const { return oefeningen ? double(goed) / double(oefeningen) : 0.0; }
    double lettersPerMinuut() const { return snelheid().value_or(0.0); }
    // Letters per minute: 120 letters in 30000 ms give 120 * 60000 / 30000 = 240. Without any time
    // there is no speed, which nullopt keeps apart from a speed of zero; lettersPerMinuut() turns
    // both into 0.0.
    std::optional<double> snelheid() const
    {
        if (goedMs <= 0)
            return std::nullopt;
        return double(letters) * 60000.0 / double(goedMs);
    }
};

int alsInt(qint64 n)
{
    // Clamps the upper end alone, as the callers pass sums that are not negative.
    return int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

bool opTaal(const QString &a, const QString &b)
{
    // The locale may call two different strings equal. Falling back on the plain comparison makes
    // the order total, so lists filled from a hash come out the same each time.
    const int c = QString::localeAwareCompare(a, b);
    return c != 0 ? c < 0 : a < b;
}

// A copy big enough for any real class's file; a larger one is not copied.
constexpr qint64 kGrootsteKopie = 1LL << 30;

// What a failure of SQLite's comes to for a grown-up.
NietGelezen::Soort soortVan(const QSqlError &fout)
{
    switch (verslag::sqliteCode(fout)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return NietGelezen::Soort::Bezet;
    // SQLITE_INTERRUPT is what a statement stopped midway reports; it gets the same kind as
    // running out of memory.
    case SQLITE_INTERRUPT:
    case SQLITE_NOMEM:
        return NietGelezen::Soort::TeZwaar;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return NietGelezen::Soort::GeenToegang;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return NietGelezen::Soort::Beschadigd;
    default:
        return NietGelezen::Soort::Anders;
    }
}

} // namespace

namespace verslag {
// dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 2 days, a Sunday 6
// and a Monday none.
QDate maandagVan(QDate dag)
{
    return dag.addDays(1 - dag.dayOfWeek());
}

// VierWeken is the current week and the three before it: on Wednesday the 24th the Monday is the
// 22nd, and 21 days earlier is the 1st. Alles gives an invalid time, which spellingRijen() and
// tijden() take as no lower limit.
QDateTime periodeBegin(Periode periode, QDate vandaag)
{
    switch (periode) {
    case Periode::DezeWeek:
        return maandagVan(vandaag).startOfDay();
    case Periode::VierWeken:
        return maandagVan(vandaag).addDays(-21).startOfDay();
    case Periode::Alles:
        break;
    }
    return {};
}
} // namespace verslag

// One opened file with the query parts that fit its layout. The constructor fills it once, and
// overAlle() and elkeRij() build their SQL from it.
struct Lezer::Bestand {
    // The path as the caller gave it, also when `v` is connected to a private copy, so reports
    // name the original.
    QString pad;
    std::unique_ptr<verslag::Verbinding> v;
    int versie = 0;
    // What to select from for exercises; `reeksen` is the same for the summaries of series. Both
    // depend on the layout version.
    QString bron;
    QString reeksen;
    // Leaves out what removal notes removed; its values are bound first. The
    // series' filter does the same for the summary of a series.
    QString filter;
    QString reeksFilter;
    // Serves both filters, which therefore need the same placeholders in the same order.
    QVariantList filterWaarden;
    // A private copy with its hot journal rolled back, when the file had one.
    std::unique_ptr<QTemporaryDir> kopie;
};

namespace {
// A file another computer left in the middle of a commit: copied with its
// journal to a folder of this reader's own, where opening it for writing rolls
// the journal back. The original is never written.
std::unique_ptr<QTemporaryDir> kopieMetJournaal(const QString &pad, QString *kopiePad, QString *reden)
{
    // The returned object owns the folder, and destroying it removes the copy, so it has to be
    // kept as long as the copy is in use.
    auto map = std::make_unique<QTemporaryDir>();
    if (!map->isValid()) {
        *reden = QStringLiteral("no folder for a copy: %1").arg(map->errorString());
        return nullptr;
    }
    *kopiePad = map->filePath(QStringLiteral("kopie.sqlite"));
    // SQLite looks for a journal under the database's name with "-journal" behind it, so both
    // copies keep matching names. If either cannot be copied the attempt fails as a whole, since
    // the database without its journal may hold half a commit.
    for (const QString &bij : {QString(), QStringLiteral("-journal")}) {
        const QString van = pad + bij;
        if (veilig::soortVan(van) != veilig::Soort::Bestand || QFileInfo(van).size() > kGrootsteKopie
            || !QFile::copy(van, *kopiePad + bij)) {
            *reden = QStringLiteral("it has a hot journal and cannot be copied to read what was committed");
            return nullptr;
        }
    }
    return map;
}
} // namespace

// Opens the files one by one and keeps those that pass every check; a file that fails is recorded
// and the next one is tried. The checks go from cheap to specific: kind of file, opening, version,
// own schema, readable columns. The removal notes are then turned into SQL conditions that later
// queries on this file carry.
Lezer::Lezer(const QStringList &bestanden, QList<Verwijdering> verwijderingen, LeesKeuze keuze)
{
    for (const QString &pad : bestanden) {
        // Tested between files. After a stop, the remaining files are neither opened nor listed as
        // not read.
        if (keuze.stop && keuze.stop->load())
            break;
        auto b = std::make_unique<Bestand>();
        b->pad = pad;
        // Logs and records the reason, but cannot leave the loop itself: a `continue` has to
        // follow each call.
        const auto overslaan = [&](const QString &waarom, const QString &reden, NietGelezen::Soort soort) {
            qCWarning(lcVerslag).noquote() << "Records skipped," << waarom + QLatin1Char(':') << pad << "-" << reden;
            m_nietGelezen << NietGelezen{pad, reden, soort};
        };
        if (const veilig::Soort s = veilig::soortVan(pad); s != veilig::Soort::Bestand) {
            overslaan(QStringLiteral("the database cannot be opened"), veilig::waaromNiet(s),
                      s == veilig::Soort::Ontbreekt ? NietGelezen::Soort::Anders : NietGelezen::Soort::GeenBestand);
            continue;
        }
        b->v = std::make_unique<verslag::Verbinding>(pad, verslag::Verbinding::Soort::Lezen, keuze.wachtMs);
        b->v->zetGrens(kLeesGrensMs);
        if (!b->v->open()) {
            overslaan(QStringLiteral("the database cannot be opened"), b->v->reden(), soortVan(b->v->fout()));
            continue;
        }
        // A class of thirty files open at once: each reads its pages once, so a
        // small cache each.
        b->v->voerUit(QStringLiteral("PRAGMA cache_size = -512"));
        // Negative means the version could not be read; zero means a file without its table yet.
        int versie = verslag::schemaVersie(*b->v);
        if (versie < 0 && verslag::sqliteCode(b->v->fout()) == verslag::kReadOnly) {
            // A hot journal: only a writer may roll it back.
            QString kopiePad;
            QString reden;
            b->kopie = kopieMetJournaal(pad, &kopiePad, &reden);
            if (!b->kopie) {
                overslaan(QStringLiteral("the database cannot be read"), reden, NietGelezen::Soort::HalfBewaard);
                continue;
            }
            // Replaces the read-only connection to the original, so from here on the queries for
            // this file go to the copy.
            b->v = std::make_unique<verslag::Verbinding>(kopiePad, verslag::Verbinding::Soort::Schrijven, keuze.wachtMs);
            b->v->zetGrens(kLeesGrensMs);
            // A failed open is folded into -1, so the test below handles it together with an
            // unreadable version.
            versie = b->v->open() ? verslag::schemaVersie(*b->v) : -1;
        }
        if (versie < 0) {
            overslaan(QStringLiteral("the database cannot be read"), b->v->reden(), soortVan(b->v->fout()));
            continue;
        }
        QString reden;
        // Comes before the first query that relies on the layout, so a foreign database is turned
        // away by its schema and not by a failing SELECT.
        if (!verslag::schemaIsVanOns(*b->v, versie, &reden)) {
            overslaan(QStringLiteral("the database is not one of the game's own"), reden,
                      NietGelezen::Soort::NietVanHetSpel);
            continue;
        }
        // A file begun but never given its table holds nothing yet.
        if (versie == 0)
            continue;
        b->versie = versie;
        b->bron = verslag::oefeningBron(versie);
        b->reeksen = verslag::reeksBron(versie);
        // LIMIT 0 returns no rows, but SQLite still has to resolve the table and columns, so a
        // layout that does not fit shows up here and not halfway through a report.
        if (!b->v->voerUit(QStringLiteral("SELECT ") + verslag::oefeningLeesKolommen() + QStringLiteral(" FROM ")
                           + b->bron + QStringLiteral(" LIMIT 0"))) {
            overslaan(QStringLiteral("the database has a layout this version cannot read"),
                      QStringLiteral("layout %1 - %2").arg(versie).arg(b->v->reden()), NietGelezen::Soort::AndereVersie);
            continue;
        }
        verslag::Verwijderd weg;
        verslag::verwijderdeSpelers(*b->v, b->bron, verwijderingen, weg);
        // A note this file's own computer has applied already removed what it
        // removes; what is left was played after it.
        QSet<QString> toegepast;
        // The table of applied notes is consulted from layout 3 on. If the query fails the set
        // stays empty, and the notes remain in force as conditions.
        if (versie >= 3) {
            QSqlQuery q;
            if (b->v->voerUit(QStringLiteral("SELECT notitie FROM verwijdering"), {}, &q))
                while (q.next())
                    toegepast << q.value(0).toString();
        }
        for (const auto &w : weg) {
            if (toegepast.contains(w.notitie))
                continue;
            // The name as cut: a note removes every name that cuts to it.
            const auto [wie, naam] = verslag::spelerIs(w.speler);
            // Each note adds one clause to both filters, with the moment before the name, and the
            // values must be appended in that order. Two notes give the values tot1, naam1, tot2,
            // naam2.
            b->filter += QStringLiteral(" AND NOT (tijd <= ?") + wie + QLatin1Char(')');
            b->reeksFilter += QStringLiteral(" AND NOT (begin <= ?") + wie + QLatin1Char(')');
            b->filterWaarden << verslag::tijdTekst(w.tot) << naam;
        }
        // Reached after all checks have passed, so later methods can use the connection and the
        // sources without testing them again.
        m_bestanden.push_back(std::move(b));
    }
}

// The other constructor opens the files first; it uses neither names nor clearings. A Lezer made
// with that one alone shows names as stored and clears nothing until zetNamen() and zetGewist()
// are called.
Lezer::Lezer(const Opslag &opslag, LeesKeuze keuze)
    : Lezer(opslag.verslagBestanden(), verslag::leesVerwijderingen(opslag.verwijderMap()), keuze)
{
    m_namen = std::make_shared<const klas::NaamKaart>(klas::leesHernoemingen(klas::Plaatsen::uit(opslag.bron())));
    m_gewist = verslag::leesWissingen(verslag::gewistMappen(opslag));
}

void Lezer::zetNamen(const klas::NaamKaart &namen)
{
    m_namen = std::make_shared<const klas::NaamKaart>(namen);
}

void Lezer::zetGewist(QList<Wissing> gewist)
{
    m_gewist = std::move(gewist);
}

QString Lezer::naamNu(const QString &opgeslagen) const
{
    // Cut first and looked up afterwards, so the map is asked with the same form that the queries
    // return from substr().
    const QString naam = tekst::eersteTekens(opgeslagen, verslag::kLangsteNaam);
    return m_namen ? m_namen->naam(naam) : naam;
}

// The opposite direction of naamNu(): from the name shown now to the names rows may be stored
// under. Gives an SQL condition and the values for its placeholders, which have to be bound at the
// same position. Filtering on the current name alone would lose the exercises from before a
// rename.
std::pair<QString, QVariantList> Lezer::wie(const QString &speler, const QString &kolom) const
{
    return verslag::spelerIn(m_namen ? m_namen->opgeslagenNamen(speler) : QStringList{speler}, kolom);
}

verslag::Gewist Lezer::gewistVoor(const QString &speler) const
{
    // A clearing may have been made under any of the child's names, the present one included, so
    // that one is added when the map does not list it.
    QStringList namen = m_namen ? m_namen->opgeslagenNamen(speler) : QStringList{speler};
    if (!namen.contains(speler))
        namen << speler;
    return verslag::gewistVoor(m_gewist, namen);
}

Lezer::~Lezer() = default;

// A file that opened well can still fail in a later query. It then enters m_nietGelezen and drops
// out here, so the answer may become shorter after figures have been asked.
QStringList Lezer::gelezen() const
{
    QStringList paden;
    for (const auto &b : m_bestanden)
        if (std::none_of(m_nietGelezen.cbegin(), m_nietGelezen.cend(),
                         [&](const NietGelezen &n) { return n.bestand == b->pad; }))
            paden << b->pad;
    return paden;
}

QList<NietGelezen> Lezer::nietGelezen() const
{
    return m_nietGelezen;
}

void Lezer::breekAf()
{
    for (const auto &b : m_bestanden)
        b->v->breekAf();
}

void Lezer::nietGelezen(const Bestand &b, const QSqlError &fout) const
{
    const QString reden = verslag::redenVan(fout);
    qCWarning(lcVerslag).noquote() << "Records skipped, the database cannot be read:" << b.pad << "-" << reden;
    // A failing file is logged at each query but listed once, with the first reason found. The
    // list changes in a const method because reading is what brings the failure to light.
    for (const NietGelezen &n : m_nietGelezen)
        if (n.bestand == b.pad)
            return;
    m_nietGelezen << NietGelezen{b.pad, reden, soortVan(fout)};
}

// Runs one query on each open file in turn and passes the rows to `perRij`. Grouping, DISTINCT and
// ordering in the SQL work within a single file, so callers have to merge the results themselves.
// A file that fails halfway is reported, but the rows it had already given stay counted.
void Lezer::overAlle(Bron bron, const QString &kolommen, const QString &voorwaarde, const QVariantList &waarden,
                     const QString &staart, const std::function<void(const QSqlQuery &)> &perRij) const
{
    for (const auto &b : m_bestanden) {
        const bool reeksen = bron == Bron::Reeksen;
        // "WHERE 1" lets the filter and the condition both start with " AND" and both be empty.
        // The file's filter comes before the caller's condition, which is why filterWaarden is
        // bound first. A placeholder in `kolommen` would shift all of these, so limits are written
        // into the column text as numbers.
        const QString sql = QStringLiteral("SELECT ") + kolommen + QStringLiteral(" FROM ")
                            + (reeksen ? b->reeksen : b->bron) + QStringLiteral(" WHERE 1")
                            + (reeksen ? b->reeksFilter : b->filter) + voorwaarde + staart;
        QSqlQuery q;
        if (!b->v->voerUit(sql, b->filterWaarden + waarden, &q)) {
            nietGelezen(*b, b->v->fout());
            continue;
        }
        while (q.next())
            perRij(q);
        // next() returns false at the end of the rows and on an error alike; lastError() tells
        // them apart.
        if (q.lastError().isValid())
            nietGelezen(*b, q.lastError());
    }
}

QList<Oefening> Lezer::laad(const QString &voorwaarde, const QVariantList &waarden) const
{
    QList<Oefening> lijst;
    overAlle(Bron::Oefeningen, verslag::oefeningLeesKolommen(), voorwaarde, waarden, QStringLiteral(" ORDER BY tijd, id"),
             [&](const QSqlQuery &q) {
                 lijst << verslag::leesOefening(q);
                 lijst.back().speler = naamNu(lijst.back().speler);
             });
    // The files arrive one after another, each sorted by itself. The stable sort merges them by
    // time and leaves equal times in file order, and by id within a file.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const Oefening &a, const Oefening &b) { return a.tijd < b.tijd; });
    return lijst;
}

QList<Oefening> Lezer::oefeningen(const std::optional<QString> &speler) const
{
    // No value means every child; a value that is an empty string is still looked up as a name.
    if (speler) {
        const auto [voorwaarde, waarden] = wie(*speler);
        return laad(voorwaarde, waarden);
    }
    return laad({}, {});
}

// True when the rows of all open files were delivered; false when `perRij` asked to stop by
// returning false, or when a file failed on the way.
bool Lezer::elkeOefening(const std::function<bool(const Oefening &)> &perRij) const
{
    return elkeRij([&](const QSqlQuery &q) {
        Oefening o = verslag::leesOefening(q);
        o.speler = naamNu(o.speler);
        return perRij(o);
    });
}

// Merges the files by time while holding one row per file, where laad() collects everything first.
// Since each query is sorted, the earliest of the current rows is the next one overall. The
// player's name in a row is still the stored one; elkeOefening() translates it.
bool Lezer::elkeRij(const std::function<bool(const QSqlQuery &)> &perRij) const
{
    struct Stroom {
        Bestand *b;
        std::unique_ptr<QSqlQuery> q;
        QString tijd; // of the row the query stands on, as stored: text order is time order
    };
    std::vector<Stroom> stromen;
    bool heel = true;
    const auto volgende = [&](Stroom &s) {
        if (s.q->next()) {
            s.b->v->verleng();
            // Relies on tijd being the first of oefeningLeesKolommen(); another column there would
            // break the merge order.
            s.tijd = s.q->value(0).toString();
            return true;
        }
        if (s.q->lastError().isValid()) {
            // The stream ends here but the others go on, so the caller gets what can be read, and
            // the final result false.
            nietGelezen(*s.b, s.q->lastError());
            heel = false;
        }
        return false;
    };
    for (const auto &b : m_bestanden) {
        Stroom s{b.get(), std::make_unique<QSqlQuery>(), {}};
        if (!b->v->voerUit(QStringLiteral("SELECT ") + verslag::oefeningLeesKolommen() + QStringLiteral(" FROM ")
                               + b->bron + QStringLiteral(" WHERE 1") + b->filter + QStringLiteral(" ORDER BY tijd, id"),
                           b->filterWaarden, s.q.get())) {
            nietGelezen(*b, b->v->fout());
            heel = false;
            continue;
        }
        // A stream enters the merge standing on its first row; a file without rows is left out.
        if (volgende(s))
            stromen.push_back(std::move(s));
    }
    // The earliest head of all files first; files in their order on a tie.
    const auto later = [&](std::size_t a, std::size_t b) {
        return stromen[a].tijd != stromen[b].tijd ? stromen[a].tijd > stromen[b].tijd : a > b;
    };
    // A priority queue puts the greatest element on top, so the comparison is turned round to
    // bring up the earliest. It holds indexes and looks into `stromen`, which therefore must not
    // gain or lose elements from here on.
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> rij(later);
    for (std::size_t i = 0; i < stromen.size(); ++i)
        rij.push(i);
    while (!rij.empty()) {
        const std::size_t i = rij.top();
        // Taken out before its stream advances: the comparison reads the stream's tijd, and
        // changing that while the index is queued would upset the heap. With heads at 08:30 and
        // 09:00 the first file delivers, moves on to, say, 09:10, and goes back in behind the
        // second.
        rij.pop();
        if (!perRij(*stromen[i].q))
            return false;
        if (volgende(stromen[i]))
            rij.push(i);
    }
    return heel;
}

qint64 Lezer::aantalOefeningen() const
{
    qint64 n = 0;
    // Counted by SQLite with the removal filter applied, so no exercise has to be read.
    overAlle(Bron::Oefeningen, QStringLiteral("count(*)"), {}, {}, {},
             [&](const QSqlQuery &q) { n = plus(n, qMax<qint64>(0, q.value(0).toLongLong())); });
    return n;
}

QStringList Lezer::spelers() const
{
    // DISTINCT works per file, and two stored names may have become one by a rename; the set
    // catches both.
    QSet<QString> namen;
    overAlle(Bron::Reeksen, QStringLiteral("DISTINCT substr(speler, 1, %1)").arg(verslag::kLangsteNaam), {}, {}, {},
             [&](const QSqlQuery &q) { namen << naamNu(q.value(0).toString()); });
    QStringList lijst(namen.begin(), namen.end());
    std::sort(lijst.begin(), lijst.end(), opTaal);
    return lijst;
}

QList<ReeksCijfers> Lezer::reeksen(const QString &speler) const
{
    QList<ReeksCijfers> lijst;
    // Maps a series to its index in `lijst`, and `sommen` runs parallel to it, so both must grow
    // together.
    QHash<QString, qsizetype> plaats;
    QList<Som> sommen;
    const auto [voorwaarde, waarden] = wie(speler);
    overAlle(Bron::Reeksen,
             QStringLiteral("substr(reeks, 1, %1), substr(begin, 1, 40), substr(lijst, 1, %1), substr(computer, 1, %1),"
                            " snel, oefeningen, goed, letters, goed_ms")
                 .arg(verslag::kLangsteTekst),
             voorwaarde, waarden, {}, [&](const QSqlQuery &q) {
                 const QString reeks = q.value(0).toString();
                 auto it = plaats.constFind(reeks);
                 if (it == plaats.constEnd()) {
                     it = plaats.insert(reeks, lijst.size());
                     // Start, list, computer and the snel flag come from the first row met for the
                     // series; later rows with the same id add to the sums alone.
                     lijst << ReeksCijfers{reeks, verslag::tijdUitTekst(q.value(1).toString()), q.value(2).toString(),
                                           q.value(3).toString(), q.value(4).toInt() != 0};
                     sommen << Som{};
                 }
                 // Columns 5 to 8 are oefeningen, goed, letters and goed_ms, in the order tel()
                 // expects.
                 sommen[*it].tel(q, 5);
             });
    // Ratios are worked out after all rows are in, from the sums. Rows with 1 of 1 and 1 of 3
    // right give 2 of 4, which is 0.5, where averaging the two shares would give about 0.67.
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        lijst[i].oefeningen = alsInt(sommen[i].oefeningen);
        lijst[i].goed = alsInt(sommen[i].goed);
        lijst[i].aandeelGoed = sommen[i].aandeelGoed();
        lijst[i].lettersPerMinuut = sommen[i].lettersPerMinuut();
        lijst[i].snelheid = sommen[i].snelheid();
    }
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const ReeksCijfers &a, const ReeksCijfers &b) { return a.begin < b.begin; });
    return lijst;
}

QList<WoordTelling> Lezer::meestGemist(const std::optional<QString> &speler, int hoogstens) const
{
    // Every judgement other than 'goed' counts as a miss. Clearings are not consulted, so a word
    // taken off the practice list keeps its place in these counts.
    QHash<QString, qint64> tellingen;
    QString voorwaarde = QStringLiteral(" AND oordeel <> 'goed'");
    QVariantList waarden;
    if (speler) {
        const auto [v, w] = wie(*speler);
        voorwaarde += v;
        waarden = w;
    }
    overAlle(Bron::Oefeningen, QStringLiteral("substr(woord, 1, %1), count(*)").arg(verslag::kLangsteTekst), voorwaarde,
             waarden, QStringLiteral(" GROUP BY 1"),
             [&](const QSqlQuery &q) {
                 qint64 &t = tellingen[q.value(0).toString()];
                 t = plus(t, qMax<qint64>(0, q.value(1).toLongLong()));
             });
    QList<WoordTelling> lijst;
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        lijst << WoordTelling{it.key(), alsInt(it.value())};
    std::sort(lijst.begin(), lijst.end(), [](const WoordTelling &a, const WoordTelling &b) {
        return a.aantal != b.aantal ? a.aantal > b.aantal : opTaal(a.woord, b.woord);
    });
    // Cut off after the files are added up: a limit in each query could drop a word that ranks
    // high in the total alone. A negative `hoogstens` means no limit.
    if (hoogstens >= 0 && lijst.size() > hoogstens)
        lijst.resize(hoogstens);
    return lijst;
}

QList<LijstTelling> Lezer::lijsten(const std::optional<QString> &speler) const
{
    // First the number of series, second the number of exercises.
    QHash<QString, std::pair<qint64, qint64>> tellingen;
    QString voorwaarde;
    QVariantList waarden;
    if (speler)
        std::tie(voorwaarde, waarden) = wie(*speler);
    // Grouped by the name as cut, so long list names that share their first part fall together,
    // within a file as well as between files.
    overAlle(Bron::Reeksen, QStringLiteral("substr(lijst, 1, %1), count(*), sum(oefeningen)").arg(verslag::kLangsteTekst),
             voorwaarde, waarden, QStringLiteral(" GROUP BY 1"), [&](const QSqlQuery &q) {
                 auto &t = tellingen[q.value(0).toString()];
                 // A series is recorded by one computer, so the files' counts add up.
                 t.first = plus(t.first, qMax<qint64>(0, q.value(1).toLongLong()));
                 t.second = plus(t.second, qMax<qint64>(0, q.value(2).toLongLong()));
             });
    QList<LijstTelling> lijst;
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        lijst << LijstTelling{it.key(), alsInt(it->first), alsInt(it->second)};
    std::sort(lijst.begin(), lijst.end(), [](const LijstTelling &a, const LijstTelling &b) {
        if (a.reeksen != b.reeksen)
            return a.reeksen > b.reeksen;
        if (a.oefeningen != b.oefeningen)
            return a.oefeningen > b.oefeningen;
        return opTaal(a.lijst, b.lijst);
    });
    return lijst;
}

QList<GroepsRij> Lezer::groep(QDate vandaag) const
{
    // The three Mondays bound two half-open weeks. On a Wednesday, this week runs from two days
    // ago up to next Monday, and the day before its Monday belongs to the previous week.
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    const QDate vorigeMaandag = maandag.addDays(-7);
    const QDate volgendeMaandag = maandag.addDays(7);
    // A day's margin each side in the query; the local dates decide below.
    const QVariantList grenzen{verslag::tijdTekst(vorigeMaandag.addDays(-1).startOfDay()),
                               verslag::tijdTekst(volgendeMaandag.addDays(1).startOfDay())};
    struct Week {
        Som som;
        qint64 reeksen = 0;
    };
    QHash<QString, std::pair<Week, Week>> perSpeler;
    overAlle(Bron::Reeksen,
             QStringLiteral("substr(speler, 1, %1), substr(begin, 1, 40), oefeningen, goed, letters, goed_ms")
                 .arg(verslag::kLangsteNaam),
             QStringLiteral(" AND begin >= ? AND begin < ?"), grenzen, {}, [&](const QSqlQuery &q) {
                 const QDate dag = verslag::tijdUitTekst(q.value(1).toString()).date();
                 if (dag < vorigeMaandag || dag >= volgendeMaandag)
                     return;
                 // Keyed by the present name, so what a child did before and after a rename lands
                 // in one row.
                 auto &weken = perSpeler[naamNu(q.value(0).toString())];
                 Week &w = dag >= maandag ? weken.first : weken.second;
                 w.som.tel(q, 2);
                 ++w.reeksen;
             });
    const auto cijfers = [](const Week &w) {
        return WeekCijfers{alsInt(w.reeksen), alsInt(w.som.oefeningen), alsInt(w.som.goed), w.som.aandeelGoed(),
                           w.som.lettersPerMinuut(), w.som.snelheid()};
    };
    QList<GroepsRij> rijen;
    // Goes through all known players and not through the hash, so a child who did nothing in
    // either week still gets a row, with zeros.
    for (const QString &speler : spelers()) {
        const auto weken = perSpeler.value(speler);
        rijen << GroepsRij{speler, cijfers(weken.first), cijfers(weken.second)};
    }
    return rijen;
}

// A miss with its times kept as stored text, which compare in time order without parsing.
struct Lezer::Mis {
    QString reeksBegin;
    QString tijd;
    QString antwoord;
};

QHash<QString, Lezer::Mis> Lezer::laatsteMissen(const QString &speler) const
{
    const auto [naam, naamWaarden] = wie(speler);
    const verslag::Gewist gewist = gewistVoor(speler);
    // The last miss of each word over every file: the one in the latest series,
    // the latest in it, with what was typed. Stored times have one length, so
    // text order is time order.
    QHash<QString, Mis> laatsteMis;
    QHash<QString, QString> laatsteTijd;
    // One grouped query fetches the latest miss together with its answer: the maximum of the
    // joined text goes by series start, then time, and carries the answer along. max(tijd) is
    // asked separately, because the miss in the latest series need not be the latest in time. The
    // word is selected whole, since it serves as a key in the later query on woord.
    overAlle(Bron::Oefeningen,
             QStringLiteral("woord, max(reeks_begin || ' ' || tijd || ' ' || substr(antwoord, 1, %1)), max(tijd)")
                 .arg(verslag::kLangsteTekst),
             QStringLiteral(" AND oordeel <> 'goed' AND length(woord) <= %1").arg(verslag::kLangsteTekst) + naam,
             naamWaarden, QStringLiteral(" GROUP BY woord"), [&](const QSqlQuery &q) {
                 const QString woord = q.value(0).toString();
                 // A word the game cannot play is no word to practise.
                 if (!eigenlijst::waaromGeenWoord(woord).isEmpty())
                     return;
                 const QString wanneer = q.value(1).toString();
                 // Split at the first two spaces alone, so an answer with spaces stays whole: "B T
                 // ka t" gives start B, time T and answer "ka t".
                 const qsizetype spatie = wanneer.indexOf(QLatin1Char(' '));
                 const qsizetype tweede = spatie < 0 ? -1 : wanneer.indexOf(QLatin1Char(' '), spatie + 1);
                 const Mis m{wanneer.left(spatie), tweede < 0 ? wanneer.mid(spatie + 1) : wanneer.mid(spatie + 1, tweede - spatie - 1),
                             tweede < 0 ? QString() : wanneer.mid(tweede + 1)};
                 // The latest miss by time over the files, used for the clearing below; `m`
                 // follows the series order instead.
                 QString &tijd = laatsteTijd[woord];
                 tijd = qMax(tijd, q.value(2).toString());
                 auto it = laatsteMis.find(woord);
                 if (it == laatsteMis.end())
                     laatsteMis.insert(woord, m);
                 else if (std::pair(m.reeksBegin, m.tijd) > std::pair(it->reeksBegin, it->tijd))
                     *it = m;
             });
    // Cleared: every miss of the word up to then, so all of them when the
    // latest lies before it.
    if (!gewist.leeg())
        laatsteMis.removeIf([&](const QHash<QString, Mis>::iterator it) {
            // Both sides are in the tijdTekst() form, so they compare as text. A miss at exactly
            // the cleared moment is cleared too.
            const QDateTime tot = gewist.tot(it.key());
            return tot.isValid() && laatsteTijd.value(it.key()) <= verslag::tijdTekst(tot);
        });
    return laatsteMis;
}

QStringList Lezer::nogTeOefenen(const QString &speler) const
{
    QStringList woorden;
    for (const GemistWoord &g : nogTeOefenenMetAntwoord(speler))
        woorden << g.woord;
    return woorden;
}

// A missed word stays on the list until it was typed right in two different series that began
// after the series of its last miss. Missed in series 3 and right in 4, it stays, however often it
// was right in 4; right in 4 and 6, it is gone. A new miss starts the count again.
QList<GemistWoord> Lezer::nogTeOefenenMetAntwoord(const QString &speler) const
{
    const QHash<QString, Mis> laatsteMis = laatsteMissen(speler);
    if (laatsteMis.isEmpty())
        return {};
    // The local name hides the method, hence this->.
    const auto [wie, wieWaarden] = this->wie(speler);
    // Per missed word, the later series in which it was typed right; a series
    // lies in one file, so the files' counts add up.
    QJsonObject gemist;
    // Word to start of the series with its last miss. As one JSON text it takes a fixed number of
    // placeholders, however many words there are.
    for (auto it = laatsteMis.cbegin(); it != laatsteMis.cend(); ++it)
        gemist.insert(it.key(), it->reeksBegin);
    const QString json = QString::fromUtf8(QJsonDocument(gemist).toJson(QJsonDocument::Compact));
    QHash<QString, qint64> laterGoed;
    // The comparison with the series start is strict, so right answers in the series of the miss
    // itself do not count. DISTINCT makes several right answers in one series count once. The JSON
    // is bound twice, after the name values, for the two json_each() calls.
    overAlle(Bron::Oefeningen, QStringLiteral("woord, count(DISTINCT reeks)"),
             QStringLiteral(" AND oordeel = 'goed'") + wie
                 + QStringLiteral(" AND woord IN (SELECT key FROM json_each(?))"
                                  " AND reeks_begin > (SELECT m.value FROM json_each(?) AS m WHERE m.key = woord)"),
             wieWaarden + QVariantList{json, json}, QStringLiteral(" GROUP BY woord"),
             [&](const QSqlQuery &q) {
                 qint64 &t = laterGoed[q.value(0).toString()];
                 t = plus(t, qMax<qint64>(0, q.value(1).toLongLong()));
             });
    QList<std::pair<GemistWoord, QString>> nog;
    for (auto it = laatsteMis.cbegin(); it != laatsteMis.cend(); ++it)
        if (laterGoed.value(it.key()) < 2)
            nog << std::pair(GemistWoord{it.key(), it->antwoord}, it->tijd);
    // The most recent miss first, and words missed at the same time in alphabetical order.
    std::sort(nog.begin(), nog.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : opTaal(a.first.woord, b.first.woord);
    });
    QList<GemistWoord> woorden;
    for (const auto &[woord, tijd] : nog)
        woorden << woord;
    return woorden;
}

QStringList Lezer::nogTeOefenen(const QList<Oefening> &vanSpeler)
{
    // An empty Gewist has no valid moment for any word, so nothing is cleared.
    return nogTeOefenen(vanSpeler, verslag::Gewist{});
}

// The rule of two later series, applied to exercises already in memory; a change to the rule has
// to be made here as well as in the queries. The exercises may come in any order but must be of
// one child, since names are not looked at.
QStringList Lezer::nogTeOefenen(const QList<Oefening> &vanSpeler, const verslag::Gewist &gewist)
{
    // The last miss of each word: the one in the latest series, the latest in it.
    struct Mis {
        QDateTime reeksBegin;
        QDateTime tijd;
    };
    QHash<QString, Mis> laatsteMis;
    for (const Oefening &o : vanSpeler) {
        if (o.oordeel == Oordeel::Goed || !eigenlijst::waaromGeenWoord(o.woord).isEmpty())
            continue;
        // Cleared misses are dropped before the last miss is chosen, so a word whose misses were
        // all cleared does not enter the hash.
        if (const QDateTime tot = gewist.tot(o.woord); tot.isValid() && o.tijd <= tot)
            continue;
        auto it = laatsteMis.find(o.woord);
        if (it == laatsteMis.end())
            laatsteMis.insert(o.woord, Mis{o.reeksBegin, o.tijd});
        else if (std::pair(o.reeksBegin, o.tijd) > std::pair(it->reeksBegin, it->tijd))
            *it = Mis{o.reeksBegin, o.tijd};
    }
    // Per missed word, the later series in which it was typed right.
    QHash<QString, QSet<QString>> laterGoed;
    // A second pass, because a right answer can be judged once the last miss of its word is known.
    for (const Oefening &o : vanSpeler) {
        if (o.oordeel != Oordeel::Goed)
            continue;
        const auto it = laatsteMis.constFind(o.woord);
        // A set of series ids, so two right answers in one series count as one.
        if (it != laatsteMis.constEnd() && o.reeksBegin > it->reeksBegin)
            laterGoed[o.woord] << o.reeks;
    }
    QList<std::pair<QString, QDateTime>> nog;
    for (auto it = laatsteMis.cbegin(); it != laatsteMis.cend(); ++it)
        if (laterGoed.value(it.key()).size() < 2)
            nog << std::pair(it.key(), it->tijd);
    std::sort(nog.begin(), nog.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : opTaal(a.first, b.first);
    });
    QStringList woorden;
    for (const auto &[woord, tijd] : nog)
        woorden << woord;
    return woorden;
}

// A group of equal exercises: same player, word, answer and outcome, with their number.
struct Lezer::SpellingRij {
    QString speler;
    QString woord;
    // Empty when the caller did not ask for answers; rows that differ in the answer alone are then
    // one row.
    QString antwoord;
    bool goed = false;
    qint64 aantal = 0;
    QString laatst; // the latest of these exercises, as stored
};

QList<Lezer::SpellingRij> Lezer::spellingRijen(const std::optional<QString> &speler, const QDateTime &vanaf,
                                               bool metAntwoord) const
{
    QString voorwaarde;
    QVariantList waarden;
    if (speler)
        std::tie(voorwaarde, waarden) = wie(*speler);
    // Tested on the series' start, not on the exercise's own time, so a series falls inside or
    // outside the period as a whole.
    if (vanaf.isValid()) {
        voorwaarde += QStringLiteral(" AND reeks_begin >= ?");
        waarden << verslag::tijdTekst(vanaf);
    }
    // Equal rows counted by SQLite; the latest ones kept when a file holds more
    // distinct rows than a class ever types.
    QHash<QString, qsizetype> plaats;
    QList<SpellingRij> rijen;
    overAlle(Bron::Oefeningen,
             QStringLiteral("substr(speler, 1, %1), substr(woord, 1, %2), %3, oordeel = 'goed',"
                            " count(*), max(substr(tijd, 1, 40))")
                 .arg(verslag::kLangsteNaam)
                 .arg(verslag::kLangsteTekst)
                 .arg(metAntwoord ? QStringLiteral("substr(antwoord, 1, %1)").arg(verslag::kLangsteTekst)
                                  : QStringLiteral("''")),
             voorwaarde, waarden,
             // A period's rows grouped by the columns as read, not as an index
             // lies: they come through the index on the series' start, never a
             // walk over every row of the years. All rows are grouped as the
             // index on (speler, woord) lies, which saves sorting them.
             (vanaf.isValid() ? QStringLiteral(" GROUP BY 1, 2, 3, 4")
                              : metAntwoord ? QStringLiteral(" GROUP BY speler, woord, antwoord, oordeel")
                                            : QStringLiteral(" GROUP BY speler, woord, oordeel"))
                 + QStringLiteral(" ORDER BY 6 DESC LIMIT %1").arg(kMeesteSpellingRijen),
             [&](const QSqlQuery &q) {
                 SpellingRij r{naamNu(q.value(0).toString()), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toInt() != 0, qMax<qint64>(0, q.value(4).toLongLong()), q.value(5).toString()};
                 // The separator keeps "ab" with "c" apart from "a" with "bc". Rows can be equal
                 // here though they were separate groups: from different files, under names that a
                 // rename joined, or with texts that differ beyond the cut.
                 const QString sleutel = QStringList{r.speler, r.woord, r.antwoord, r.goed ? QStringLiteral("1") : QString()}
                                             .join(QChar(0x1f));
                 const auto it = plaats.constFind(sleutel);
                 if (it == plaats.constEnd()) {
                     plaats.insert(sleutel, rijen.size());
                     rijen << std::move(r);
                     return;
                 }
                 SpellingRij &er = rijen[*it];
                 er.aantal = plus(er.aantal, r.aantal);
                 er.laatst = qMax(er.laatst, r.laatst);
             });
    // Oldest first, so a tally's examples are the latest.
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const SpellingRij &a, const SpellingRij &b) { return a.laatst < b.laatst; });
    return rijen;
}

SpellingCijfers Lezer::spellingCijfers(const QString &speler, Periode periode, QDate vandaag) const
{
    spelling::Teller teller;
    // The period limits the categories and confusions. The words still to practise come from the
    // whole record, whatever period is asked.
    for (const SpellingRij &r : spellingRijen(speler, verslag::periodeBegin(periode, vandaag), true))
        teller.tel(r.woord, r.antwoord, r.goed, alsInt(r.aantal));
    return SpellingCijfers{teller.categorieen(), teller.verwarringen(), nogTeOefenenMetAntwoord(speler)};
}

GroepsSpelling Lezer::groepSpelling(Periode periode, QDate vandaag) const
{
    spelling::Teller klas;
    QHash<QString, spelling::Teller> perKind;
    qint64 oefeningen = 0;
    // One pass feeds the class's tally and the child's own. Answers are left out, which gives
    // fewer and larger groups.
    for (const SpellingRij &r : spellingRijen(std::nullopt, verslag::periodeBegin(periode, vandaag), false)) {
        oefeningen = plus(oefeningen, r.aantal);
        // Categories only: no confusion is worked out for the class.
        klas.tel(r.woord, QString(), r.goed, alsInt(r.aantal));
        perKind[r.speler].tel(r.woord, QString(), r.goed, alsInt(r.aantal));
    }
    GroepsSpelling uit{klas.categorieen(), {}, oefeningen};
    // Every known player is listed; one without rows in the period gets nullopt, as there is
    // nothing to choose a category from.
    for (const QString &speler : spelers()) {
        const auto it = perKind.constFind(speler);
        uit.teOefenen << std::pair(speler, it == perKind.constEnd() ? std::nullopt : it->teOefenen());
    }
    return uit;
}

// Picks the category this child should practise from the last four weeks, then collects the words
// missed in it. Returns nullopt when the tally names no category.
std::optional<OefenCategorie> Lezer::oefenCategorie(const QString &speler, QDate vandaag) const
{
    const QList<SpellingRij> rijen = spellingRijen(speler, verslag::periodeBegin(Periode::VierWeken, vandaag), false);
    spelling::Teller teller;
    for (const SpellingRij &r : rijen)
        teller.tel(r.woord, QString(), r.goed, alsInt(r.aantal));
    const std::optional<spelling::Categorie> c = teller.teOefenen();
    if (!c)
        return std::nullopt;
    OefenCategorie uit{*c, 0, {}};
    // The number of mistakes is taken from the tally, which knows nothing of clearings, so it may
    // count misses whose words are left out below.
    for (const spelling::CategorieTelling &t : teller.categorieen())
        if (t.categorie == *c)
            uit.fout = t.fout;
    const verslag::Gewist gewist = gewistVoor(speler);
    // Newest first: the rows come oldest first.
    for (auto it = rijen.crbegin(); it != rijen.crend(); ++it) {
        // Running from new to old, the first time a word is met is its latest miss, and the
        // contains() test keeps it at that place. A word also has to belong to the chosen category
        // and be playable.
        if (it->goed || uit.woorden.contains(it->woord) || !spelling::categorieen(it->woord).bevat(*c)
            || !eigenlijst::waaromGeenWoord(it->woord).isEmpty())
            continue;
        // `laatst` is the most recent of the grouped misses, so when it lies at or before the
        // cleared moment the others do too.
        if (const QDateTime tot = gewist.tot(it->woord); tot.isValid() && it->laatst <= verslag::tijdTekst(tot))
            continue;
        uit.woorden << it->woord;
    }
    // The list of words can be empty here, for instance when all of them were cleared; the
    // category is still returned.
    return uit;
}

// Practice time per child and week, behind both tijdGeoefend() and groepTijd(). Each exercise's
// time is held between zero and kLangsteOefentijdMs before summing, so a single extreme duration
// cannot swell a week.
QList<SpelerTijd> Lezer::tijden(const std::optional<QString> &speler, Periode periode, QDate vandaag) const
{
    QString voorwaarde;
    QVariantList waarden;
    if (speler)
        std::tie(voorwaarde, waarden) = wie(*speler);
    if (const QDateTime vanaf = verslag::periodeBegin(periode, vandaag); vanaf.isValid()) {
        voorwaarde += QStringLiteral(" AND reeks_begin >= ?");
        waarden << verslag::tijdTekst(vanaf);
    }
    // The inner map is ordered by Monday, so the weeks come out oldest first without sorting.
    QHash<QString, QMap<QDate, WeekTijd>> perSpeler;
    // One child's rows, or all rows, grouped as the index (speler, reeks_begin)
    // lies; the class's in a period by the columns as read, so they come
    // through the index on the series' start, not a walk over every row.
    overAlle(Bron::Oefeningen,
             QStringLiteral("substr(speler, 1, %1), substr(reeks_begin, 1, 40), count(DISTINCT reeks),"
                            " sum(min(max(duur_ms, 0), %2))")
                 .arg(verslag::kLangsteNaam)
                 .arg(kLangsteOefentijdMs),
             voorwaarde, waarden,
             speler || periode == Periode::Alles ? QStringLiteral(" GROUP BY speler, reeks_begin") : QStringLiteral(" GROUP BY 1, 2"),
             [&](const QSqlQuery &q) {
                 const QDateTime begin = verslag::tijdUitTekst(q.value(1).toString());
                 // A start that cannot be parsed belongs to no week, and its time is left out.
                 if (!begin.isValid())
                     return;
                 // The week follows from the series' start: one begun late on Sunday counts in the
                 // week then ending, also for exercises made after midnight.
                 const QDate maandag = verslag::maandagVan(begin.date());
                 WeekTijd &w = perSpeler[naamNu(q.value(0).toString())][maandag];
                 w.maandag = maandag;
                 // A series lies in one file, so the files' counts add up.
                 w.reeksen = alsInt(plus(w.reeksen, qMax<qint64>(0, q.value(2).toLongLong())));
                 w.ms = plus(w.ms, qMax<qint64>(0, q.value(3).toLongLong()));
             });
    QList<SpelerTijd> uit;
    // For one child the result has exactly one entry, under the name asked for. Rows are filed
    // under the present name, so that is the name to ask with.
    const QStringList namen = speler ? QStringList{*speler} : spelers();
    for (const QString &naam : namen) {
        const auto weken = perSpeler.value(naam);
        // A child without rows gets an empty list, and a week without practice is absent, not
        // zero.
        uit << SpelerTijd{naam, QList<WeekTijd>(weken.cbegin(), weken.cend())};
    }
    return uit;
}

QList<WeekTijd> Lezer::tijdGeoefend(const QString &speler, Periode periode, QDate vandaag) const
{
    QList<SpelerTijd> een = tijden(speler, periode, vandaag);
    if (een.isEmpty())
        return {};
    return een.front().weken;
}

QList<SpelerTijd> Lezer::groepTijd(Periode periode, QDate vandaag) const
{
    return tijden(std::nullopt, periode, vandaag);
}
