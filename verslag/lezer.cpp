// SPDX-License-Identifier: GPL-3.0-or-later
#include "lezer.h"

#include "database.h"
#include "logboek.h"
#include "opslag.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// The sums every figure is made of.
struct Som {
    int oefeningen = 0;
    int goed = 0;
    // Letters and milliseconds are counted for right answers only, so misses lower the share right
    // but leave the speed alone.
    qint64 letters = 0;
    qint64 goedMs = 0;

    void tel(const Oefening &o)
    {
        ++oefeningen;
        if (o.oordeel == Oordeel::Goed) {
            ++goed;
            letters += verslag::letters(o.woord);
            goedMs += o.duurMs;
        }
    }
    double aandeelGoed() const { return oefeningen ? double(goed) / oefeningen : 0.0; }
    // 30 letters in 12000 ms give 30 * 60000 / 12000 = 150 a minute.
    double lettersPerMinuut() const { return goedMs > 0 ? double(letters) * 60000.0 / double(goedMs) : 0.0; }
};

bool opTaal(const QString &a, const QString &b)
{
    // The locale may rank two different strings as equal; comparing them directly then keeps the
    // order total, so a sort does not depend on the order a hash gave them in.
    const int c = QString::localeAwareCompare(a, b);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

struct Lezer::Bestand {
    QString pad;
    std::unique_ptr<verslag::Verbinding> v;
    // What goes after FROM: the table's name, or for layout 1 a subquery that adds reeks_begin.
    QString bron;
    // Leaves out what removal notes removed; its values are bound first.
    QString filter;
    QVariantList filterWaarden;
};

Lezer::Lezer(const QStringList &bestanden, QList<Verwijdering> verwijderingen)
{
    for (const QString &pad : bestanden) {
        auto b = std::make_unique<Bestand>();
        b->pad = pad;
        // A statement waits up to 2000 ms for a lock held by a writer before the file is skipped.
        b->v = std::make_unique<verslag::Verbinding>(pad, verslag::Verbinding::Soort::Lezen, 2000);
        if (!b->v->open()) {
            qCWarning(lcVerslag).noquote() << "Records skipped, the database cannot be opened:" << pad << "-"
                                           << b->v->reden();
            continue;
        }
        const int versie = verslag::schemaVersie(*b->v);
        if (versie < 0) {
            qCWarning(lcVerslag).noquote() << "Records skipped, the database cannot be read:" << pad << "-"
                                           << b->v->reden();
            continue;
        }
        // A file begun but never given its table holds nothing yet.
        if (versie == 0)
            continue;
        b->bron = verslag::oefeningBron(versie);
        // LIMIT 0 fetches no rows, but preparing it fails when a column is missing. That sorts out
        // an unreadable layout here, so the later queries can count on the columns.
        if (!b->v->voerUit(QStringLiteral("SELECT ") + verslag::oefeningKolommen() + QStringLiteral(" FROM ") + b->bron
                           + QStringLiteral(" LIMIT 0"))) {
            qCWarning(lcVerslag).noquote() << "Records skipped, the database has a layout this version cannot read:"
                                           << pad << "- layout" << versie << "-" << b->v->reden();
            continue;
        }
        verslag::Verwijderd weg;
        verslag::verwijderdeSpelers(*b->v, b->bron, verwijderingen, weg);
        for (const auto &[speler, tot] : weg) {
            // Each removed player adds one condition and two values, in the same order, since they
            // are matched by position. An exercise at the very moment of removal is left out too;
            // later ones under the same name stay.
            b->filter += QStringLiteral(" AND NOT (speler = ? AND tijd <= ?)");
            b->filterWaarden << verslag::tekstWaarde(speler) << verslag::tijdTekst(tot);
        }
        // Only files that passed every check get here, so gelezen() lists just those.
        m_bestanden.push_back(std::move(b));
    }
}

// Delegates, so both ways of construction share the same checks and filters.
Lezer::Lezer(const Opslag &opslag)
    : Lezer(opslag.verslagBestanden(), verslag::leesVerwijderingen(opslag.verwijderMap()))
{
}

// Defined here because destroying the unique_ptrs needs the complete Bestand, which the header
// only declares.
Lezer::~Lezer() = default;

QStringList Lezer::gelezen() const
{
    QStringList paden;
    for (const auto &b : m_bestanden)
        paden << b->pad;
    return paden;
}

void Lezer::overAlle(const QString &kolommen, const QString &voorwaarde, const QVariantList &waarden,
                     const QString &staart, const std::function<void(const QSqlQuery &)> &perRij) const
{
    for (const auto &b : m_bestanden) {
        // "WHERE 1" is always true, so the filter and the condition can each be empty or start
        // with " AND ". With one removed player and a name asked for, it reads "WHERE 1 AND NOT
        // (speler = ? AND tijd <= ?) AND speler = ?", and the values follow that order.
        const QString sql = QStringLiteral("SELECT ") + kolommen + QStringLiteral(" FROM ") + b->bron
                            + QStringLiteral(" WHERE 1") + b->filter + voorwaarde + staart;
        QSqlQuery q;
        // A file that fails now is passed over for this query only; it stays in m_bestanden and is
        // tried again next time.
        if (!b->v->voerUit(sql, b->filterWaarden + waarden, &q)) {
            qCWarning(lcVerslag).noquote() << "Records skipped, the database cannot be read:" << b->pad << "-"
                                           << b->v->reden();
            continue;
        }
        while (q.next())
            perRij(q);
    }
}

QList<Oefening> Lezer::laad(const QString &voorwaarde, const QVariantList &waarden) const
{
    QList<Oefening> lijst;
    // Each file comes sorted by itself, with id deciding between equal times.
    overAlle(verslag::oefeningKolommen(), voorwaarde, waarden, QStringLiteral(" ORDER BY tijd, id"),
             [&](const QSqlQuery &q) { lijst << verslag::leesOefening(q); });
    // Merges the files into one time order. Being stable, it leaves exercises of the same moment
    // in file order and then id order.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const Oefening &a, const Oefening &b) { return a.tijd < b.tijd; });
    return lijst;
}

QList<Oefening> Lezer::oefeningen(const std::optional<QString> &speler) const
{
    // An empty name is still a name and selects the player called ''; only nullopt means everyone.
    if (speler)
        return laad(QStringLiteral(" AND speler = ?"), {verslag::tekstWaarde(*speler)});
    return laad({}, {});
}

QStringList Lezer::spelers() const
{
    // DISTINCT works within one file; the set removes names that occur in several.
    QSet<QString> namen;
    overAlle(QStringLiteral("DISTINCT speler"), {}, {}, {}, [&](const QSqlQuery &q) { namen << q.value(0).toString(); });
    QStringList lijst(namen.begin(), namen.end());
    std::sort(lijst.begin(), lijst.end(), opTaal);
    return lijst;
}

QList<ReeksCijfers> Lezer::reeksen(const QString &speler) const
{
    QList<ReeksCijfers> lijst;
    // Index of each series in lijst and sommen, which grow together so that one index serves both.
    QHash<QString, qsizetype> plaats;
    QList<Som> sommen;
    for (const Oefening &o : oefeningen(speler)) {
        auto it = plaats.constFind(o.reeks);
        if (it == plaats.constEnd()) {
            it = plaats.insert(o.reeks, lijst.size());
            // The exercises come in time order, so the series' start, list and computer are taken
            // from its earliest exercise.
            lijst << ReeksCijfers{o.reeks, o.reeksBegin, o.lijst, o.computer, o.snel};
            sommen << Som{};
        }
        sommen[*it].tel(o);
    }
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        lijst[i].oefeningen = sommen[i].oefeningen;
        lijst[i].goed = sommen[i].goed;
        lijst[i].aandeelGoed = sommen[i].aandeelGoed();
        lijst[i].lettersPerMinuut = sommen[i].lettersPerMinuut();
    }
    // Sorting has to wait until the sums are copied, as it breaks the shared index with sommen.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const ReeksCijfers &a, const ReeksCijfers &b) { return a.begin < b.begin; });
    return lijst;
}

QList<WoordTelling> Lezer::meestGemist(const std::optional<QString> &speler, int hoogstens) const
{
    QHash<QString, int> tellingen;
    // Covers both other verdicts, 'fout' and 'te laat'.
    const QString voorwaarde =
        QStringLiteral(" AND oordeel <> 'goed'") + (speler ? QStringLiteral(" AND speler = ?") : QString());
    // Every file returns its own count for a word, so they are added: 3 in one and 2 in another
    // make 5.
    overAlle(QStringLiteral("woord, count(*)"), voorwaarde, speler ? QVariantList{verslag::tekstWaarde(*speler)} : QVariantList{},
             QStringLiteral(" GROUP BY woord"),
             [&](const QSqlQuery &q) { tellingen[q.value(0).toString()] += q.value(1).toInt(); });
    QList<WoordTelling> lijst;
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        lijst << WoordTelling{it.key(), it.value()};
    std::sort(lijst.begin(), lijst.end(), [](const WoordTelling &a, const WoordTelling &b) {
        return a.aantal != b.aantal ? a.aantal > b.aantal : opTaal(a.woord, b.woord);
    });
    // Cut only after sorting, so the most missed remain. A negative hoogstens means no limit.
    if (hoogstens >= 0 && lijst.size() > hoogstens)
        lijst.resize(hoogstens);
    return lijst;
}

QList<LijstTelling> Lezer::lijsten(const std::optional<QString> &speler) const
{
    QHash<QString, LijstTelling> tellingen;
    overAlle(QStringLiteral("lijst, count(DISTINCT reeks), count(*)"),
             speler ? QStringLiteral(" AND speler = ?") : QString(), speler ? QVariantList{verslag::tekstWaarde(*speler)} : QVariantList{},
             QStringLiteral(" GROUP BY lijst"), [&](const QSqlQuery &q) {
                 // A list not met before starts here with zero counts.
                 LijstTelling &t = tellingen[q.value(0).toString()];
                 t.lijst = q.value(0).toString();
                 // A series is recorded by one computer, so the files' counts add up.
                 t.reeksen += q.value(1).toInt();
                 t.oefeningen += q.value(2).toInt();
             });
    QList<LijstTelling> lijst = tellingen.values();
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
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: on a Thursday 1 - 4 = -3 days leads back
    // to Monday, on a Monday 0.
    const QDate maandag = vandaag.addDays(1 - vandaag.dayOfWeek());
    const QDate vorigeMaandag = maandag.addDays(-7);
    const QDate volgendeMaandag = maandag.addDays(7);
    // A day's margin each side in the query; the local dates decide below.
    const QVariantList grenzen{verslag::tijdTekst(vorigeMaandag.addDays(-1).startOfDay()),
                               verslag::tijdTekst(volgendeMaandag.addDays(1).startOfDay())};
    struct Week {
        Som som;
        QSet<QString> reeksen;
    };
    // First is this week, second the week before.
    QHash<QString, std::pair<Week, Week>> perSpeler;
    for (const Oefening &o : laad(QStringLiteral(" AND reeks_begin >= ? AND reeks_begin < ?"), grenzen)) {
        // The week follows from the start of the series, not from the exercise's own time, so a
        // series that runs past midnight on Sunday stays whole in the week it began.
        const QDate dag = o.reeksBegin.toLocalTime().date();
        if (dag < vorigeMaandag || dag >= volgendeMaandag)
            continue;
        auto &weken = perSpeler[o.speler];
        Week &w = dag >= maandag ? weken.first : weken.second;
        w.som.tel(o);
        // A set, because every exercise repeats its series' id and the series should count once.
        w.reeksen << o.reeks;
    }
    const auto cijfers = [](const Week &w) {
        return WeekCijfers{int(w.reeksen.size()), w.som.oefeningen, w.som.goed, w.som.aandeelGoed(),
                           w.som.lettersPerMinuut()};
    };
    QList<GroepsRij> rijen;
    for (const QString &speler : spelers()) {
        // A player without exercises in these weeks gets two empty weeks, so all figures are 0.
        const auto weken = perSpeler.value(speler);
        rijen << GroepsRij{speler, cijfers(weken.first), cijfers(weken.second)};
    }
    return rijen;
}

QStringList Lezer::nogTeOefenen(const QString &speler) const
{
    return nogTeOefenen(oefeningen(speler));
}

QStringList Lezer::nogTeOefenen(const QList<Oefening> &vanSpeler)
{
    // The last miss of each word: the one in the latest series, the latest in it.
    struct Mis {
        QDateTime reeksBegin;
        QDateTime tijd;
    };
    // Filled completely before the second pass begins: the exercises may come in any order, and a
    // right answer can only be judged against the final last miss.
    QHash<QString, Mis> laatsteMis;
    for (const Oefening &o : vanSpeler) {
        if (o.oordeel == Oordeel::Goed)
            continue;
        auto it = laatsteMis.find(o.woord);
        if (it == laatsteMis.end())
            laatsteMis.insert(o.woord, Mis{o.reeksBegin, o.tijd});
        else if (std::pair(o.reeksBegin, o.tijd) > std::pair(it->reeksBegin, it->tijd))
            *it = Mis{o.reeksBegin, o.tijd};
    }
    // Per missed word, the later series in which it was typed right.
    QHash<QString, QSet<QString>> laterGoed;
    for (const Oefening &o : vanSpeler) {
        if (o.oordeel != Oordeel::Goed)
            continue;
        const auto it = laatsteMis.constFind(o.woord);
        // Strictly later, so typing the word right in the same series as the miss does not count.
        // Words never missed are passed over.
        if (it != laatsteMis.constEnd() && o.reeksBegin > it->reeksBegin)
            laterGoed[o.woord] << o.reeks;
    }
    QList<std::pair<QString, QDateTime>> nog;
    // The set holds series, so two right answers in one series count once. Missed in series 1 and
    // right in 2 and 3 gives size 2 and the word is dropped; a miss in series 3 as well makes that
    // the last miss, and the count is 0 again.
    for (auto it = laatsteMis.cbegin(); it != laatsteMis.cend(); ++it)
        if (laterGoed.value(it.key()).size() < 2)
            nog << std::pair(it.key(), it->tijd);
    // Sorts by the time of the last miss, latest first; words missed at the same moment go in the
    // locale's order.
    std::sort(nog.begin(), nog.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : opTaal(a.first, b.first);
    });
    QStringList woorden;
    for (const auto &[woord, tijd] : nog)
        woorden << woord;
    return woorden;
}
