// SPDX-License-Identifier: GPL-3.0-or-later
// Where the spelling goes wrong, and how long was practised, from a small
// record over two computers (and the same exercises in a file of the first
// layout), worked out by hand. Weeks are local: the test runs in
// Europe/Amsterdam, UTC+1 in these weeks.
//
// Wednesday 13 March 2024 is "today": this week began Monday 11 March, the
// four weeks on Monday 19 February.
//   Sara s1, Mon 11 Mar 00:30 (in UTC still Sunday), pc-a:
//     fijn "fein", trein "trijn", reis "rijs", bomen "boomen", hond right
//   Sara s2, Tue 12 Mar 09:00, pc-b:
//     fijn right, klein "klijn", trein "trijn", wijn fallen through
//   Sara s0, Mon 26 Feb 10:00, pc-a: hond "hont", ijs "eis" (the game left
//     paused over ijs: ten minutes)
//   Sara sJ, Tue 9 Jan 10:00, pc-b: lelijk "lelluk"
//   Bram b1, Wed 13 Mar 08:00, pc-a: hond "hont", wind "wint", bord "bort", fijn right
//   Cas c1, Wed 13 Mar 09:00, pc-b: reis "rijs", klein "klijn" (two wrong: too few)

#include "database.h"
#include "hernoemd.h"
#include "lezer.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QTemporaryDir>
#include <QTest>

using spelling::Categorie;
using spelling::Verwarring;

namespace {
const QDate kVandaag(2024, 3, 13);

struct Woord {
    QString woord;
    QString antwoord; // the word itself: right; empty: fallen through
    qint64 ms = 4000;
};

struct Reeks {
    QString speler;
    QString id;
    QDateTime begin;
    bool pcA = true;
    QList<Woord> woorden;
};

QList<Reeks> reeksen()
{
    using hulp::lokaal;
    return {
        {"Sara", "s1", lokaal(2024, 3, 11, 0, 30), true,
         {{"fijn", "fein"}, {"trein", "trijn"}, {"reis", "rijs"}, {"bomen", "boomen"}, {"hond", "hond"}}},
        {"Sara", "s2", lokaal(2024, 3, 12, 9, 0), false,
         {{"fijn", "fijn"}, {"klein", "klijn"}, {"trein", "trijn"}, {"wijn", "", 10400}}},
        {"Sara", "s0", lokaal(2024, 2, 26, 10, 0), true, {{"hond", "hont"}, {"ijs", "eis", 600000}}},
        {"Sara", "sJ", lokaal(2024, 1, 9, 10, 0), false, {{"lelijk", "lelluk"}}},
        {"Bram", "b1", lokaal(2024, 3, 13, 8, 0), true,
         {{"hond", "hont"}, {"wind", "wint"}, {"bord", "bort"}, {"fijn", "fijn"}}},
        {"Cas", "c1", lokaal(2024, 3, 13, 9, 0), false, {{"reis", "rijs"}, {"klein", "klijn"}}},
    };
}

QList<std::pair<bool, Oefening>> oefeningen()
{
    QList<std::pair<bool, Oefening>> uit;
    for (const Reeks &r : reeksen()) {
        qint64 na = 0;
        for (const Woord &w : r.woorden) {
            na += w.ms + 1000;
            const Oordeel oordeel = w.antwoord == w.woord ? Oordeel::Goed : w.antwoord.isEmpty() ? Oordeel::TeLaat : Oordeel::Fout;
            Oefening o = hulp::oefening(r.speler, w.woord, oordeel, r.begin.addMSecs(na), r.id, r.begin, w.ms);
            o.antwoord = w.antwoord;
            uit << std::pair(r.pcA, o);
        }
    }
    return uit;
}

// The exercises as the first layout held them: no series start (a series then
// started with its first exercise, in the same week here).
bool maakVersie1(const QString &pad)
{
    hulp::Kijk kijk(pad);
    QSqlQuery q(kijk.db());
    if (!q.exec(QStringLiteral("CREATE TABLE oefening ( id INTEGER PRIMARY KEY, tijd TEXT NOT NULL, speler TEXT NOT NULL,"
                               " lijst TEXT NOT NULL, woord TEXT NOT NULL, antwoord TEXT NOT NULL, oordeel TEXT NOT NULL"
                               " CHECK (oordeel IN ('goed', 'fout', 'te laat')), duur_ms INTEGER NOT NULL, toetsen INTEGER"
                               " NOT NULL, snel INTEGER NOT NULL CHECK (snel IN (0, 1)), reeks TEXT NOT NULL, computer TEXT"
                               " NOT NULL)")))
        return false;
    for (const auto &[pcA, o] : oefeningen()) {
        q.prepare(QStringLiteral("INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen,"
                                 " snel, reeks, computer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"));
        for (const QVariant &v : QVariantList{verslag::tijdTekst(o.tijd), o.speler, o.lijst, o.woord,
                                              verslag::tekstWaarde(o.antwoord), verslag::oordeelTekst(o.oordeel), o.duurMs,
                                              o.toetsen, o.reeks, pcA ? "pc-a" : "pc-b"})
            q.addBindValue(v);
        if (!q.exec())
            return false;
    }
    return q.exec(QStringLiteral("PRAGMA user_version = 1"));
}

spelling::CategorieTelling telling(const QList<spelling::CategorieTelling> &lijst, Categorie c)
{
    for (const auto &t : lijst)
        if (t.categorie == c)
            return t;
    return {c, 0, 0};
}

spelling::VerwarringTelling telling(const QList<spelling::VerwarringTelling> &lijst, Verwarring v)
{
    for (const auto &t : lijst)
        if (t.soort == v)
            return t;
    return {v, 0, {}};
}
} // namespace

class tst_SpellingVerslag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void categorieenPerPeriode_data();
    void categorieenPerPeriode();
    void verwarringenMetVoorbeelden_data();
    void verwarringenMetVoorbeelden();
    void woordenOmTeOefenen();
    void deGroep();
    void categorieOmTeOefenen();
    void tijdGeoefend_data();
    void tijdGeoefend();
    void deGroepsTijd();
    void eenSnelheidDieEr_nietIs();
    void eenHernoemdKindOveral();

private:
    QTemporaryDir m_map;
    QStringList m_bestanden;
    QString m_versie1;
};

void tst_SpellingVerslag::initTestCase()
{
    QCOMPARE(hulp::lokaal(2024, 3, 11, 0, 30).offsetFromUtc(), 3600);
    const QString a = m_map.filePath(QStringLiteral("pc-a.sqlite"));
    const QString b = m_map.filePath(QStringLiteral("pc-b.sqlite"));
    {
        Schrijver pcA({a, QStringLiteral("pc-a")});
        Schrijver pcB({b, QStringLiteral("pc-b")});
        for (const auto &[opA, o] : oefeningen())
            (opA ? pcA : pcB).schrijf(o);
        QVERIFY(pcA.wachtTotKlaar());
        QVERIFY(pcB.wachtTotKlaar());
    }
    m_bestanden = {a, b};
    m_versie1 = m_map.filePath(QStringLiteral("versie1.sqlite"));
    QVERIFY(maakVersie1(m_versie1));
}

void tst_SpellingVerslag::categorieenPerPeriode_data()
{
    QTest::addColumn<bool>("versie1");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<int>("eiijGoed");
    QTest::addColumn<int>("eiijFout");
    QTest::addColumn<int>("langermaakGoed");
    QTest::addColumn<int>("langermaakFout");
    QTest::addColumn<int>("lijkFout");
    for (const bool v1 : {false, true}) {
        const char *l = v1 ? " (layout 1)" : "";
        // wijn fell through: wrong. The Monday series counts for this week
        // though it began on Sunday in UTC.
        QTest::addRow("this week%s", l) << v1 << Periode::DezeWeek << 1 << 6 << 1 << 0 << 0;
        QTest::addRow("four weeks%s", l) << v1 << Periode::VierWeken << 1 << 7 << 1 << 1 << 0;
        QTest::addRow("all%s", l) << v1 << Periode::Alles << 1 << 7 << 1 << 1 << 1;
    }
}

void tst_SpellingVerslag::categorieenPerPeriode()
{
    QFETCH(bool, versie1);
    QFETCH(Periode, periode);
    const Lezer lezer(versie1 ? QStringList{m_versie1} : m_bestanden);
    const SpellingCijfers c = lezer.spellingCijfers(QStringLiteral("Sara"), periode, kVandaag);
    QVERIFY(lezer.nietGelezen().isEmpty());
    const auto eiij = telling(c.categorieen, Categorie::EiIj);
    const auto langer = telling(c.categorieen, Categorie::Langermaakwoord);
    QTEST(eiij.goed, "eiijGoed");
    QTEST(eiij.fout, "eiijFout");
    QTEST(langer.goed, "langermaakGoed");
    QTEST(langer.fout, "langermaakFout");
    QTEST(telling(c.categorieen, Categorie::Lijk).fout, "lijkFout");
    // Most wrong first.
    QCOMPARE(c.categorieen.front().categorie, Categorie::EiIj);
}

void tst_SpellingVerslag::verwarringenMetVoorbeelden_data()
{
    QTest::addColumn<bool>("versie1");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<Verwarring>("soort");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QStringList>("voorbeelden");
    for (const bool v1 : {false, true}) {
        const char *l = v1 ? " (layout 1)" : "";
        // Trein typed "trijn" twice, on two computers: counted twice, shown once,
        // as the latest.
        QTest::addRow("ij for ei, this week%s", l)
            << v1 << Periode::DezeWeek << Verwarring::IjVoorEi << 4
            << QStringList{QStringLiteral("trein → trijn"), QStringLiteral("klein → klijn"), QStringLiteral("reis → rijs")};
        QTest::addRow("ei for ij, this week%s", l)
            << v1 << Periode::DezeWeek << Verwarring::EiVoorIj << 1 << QStringList{QStringLiteral("fijn → fein")};
        QTest::addRow("ei for ij, four weeks%s", l)
            << v1 << Periode::VierWeken << Verwarring::EiVoorIj << 2
            << QStringList{QStringLiteral("fijn → fein"), QStringLiteral("ijs → eis")};
        QTest::addRow("t for d, this week%s", l) << v1 << Periode::DezeWeek << Verwarring::TVoorD << 0 << QStringList{};
        QTest::addRow("t for d, four weeks%s", l)
            << v1 << Periode::VierWeken << Verwarring::TVoorD << 1 << QStringList{QStringLiteral("hond → hont")};
    }
}

void tst_SpellingVerslag::verwarringenMetVoorbeelden()
{
    QFETCH(bool, versie1);
    QFETCH(Periode, periode);
    QFETCH(Verwarring, soort);
    const Lezer lezer(versie1 ? QStringList{m_versie1} : m_bestanden);
    const SpellingCijfers c = lezer.spellingCijfers(QStringLiteral("Sara"), periode, kVandaag);
    const auto t = telling(c.verwarringen, soort);
    QTEST(t.aantal, "aantal");
    QTEST(t.voorbeelden, "voorbeelden");
    // A word that fell through shows no confusion: nothing was typed.
    QCOMPARE(telling(c.verwarringen, Verwarring::Leeg).aantal, 0);
}

void tst_SpellingVerslag::woordenOmTeOefenen()
{
    const Lezer lezer(m_bestanden);
    const QList<GemistWoord> verwacht{{"wijn", ""},     {"trein", "trijn"}, {"klein", "klijn"},
                                      {"bomen", "boomen"}, {"reis", "rijs"},   {"fijn", "fein"},
                                      {"ijs", "eis"},    {"hond", "hont"},   {"lelijk", "lelluk"}};
    QCOMPARE(lezer.nogTeOefenenMetAntwoord(QStringLiteral("Sara")), verwacht);
    // The same words, whatever the period of the rest.
    QCOMPARE(lezer.spellingCijfers(QStringLiteral("Sara"), Periode::DezeWeek, kVandaag).teOefenen, verwacht);
    QStringList woorden;
    for (const GemistWoord &g : verwacht)
        woorden << g.woord;
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Sara")), woorden);
}

void tst_SpellingVerslag::deGroep()
{
    for (const QStringList &bestanden : {m_bestanden, QStringList{m_versie1}}) {
        const Lezer lezer(bestanden);
        const GroepsSpelling g = lezer.groepSpelling(Periode::DezeWeek, kVandaag);
        QCOMPARE(g.categorieen.front().categorie, Categorie::EiIj);
        QCOMPARE(g.categorieen.front().goed, 2);
        QCOMPARE(g.categorieen.front().fout, 8);
        QCOMPARE(telling(g.categorieen, Categorie::Langermaakwoord), (spelling::CategorieTelling{Categorie::Langermaakwoord, 1, 3}));
        using Rij = std::pair<QString, std::optional<Categorie>>;
        // Cas got two wrong: too few to name a category.
        QCOMPARE(g.teOefenen, (QList<Rij>{{"Bram", Categorie::Langermaakwoord}, {"Cas", std::nullopt}, {"Sara", Categorie::EiIj}}));
        // Nobody played in a week to come; everybody is still listed.
        const GroepsSpelling leeg = lezer.groepSpelling(Periode::DezeWeek, QDate(2030, 1, 1));
        QVERIFY(leeg.categorieen.isEmpty());
        // The exercises are counted apart from the categories, so that the
        // window can tell "nobody played" from "no word of a category".
        QVERIFY(g.oefeningen >= g.categorieen.front().goed + g.categorieen.front().fout);
        QCOMPARE(leeg.oefeningen, 0);
        QCOMPARE(leeg.teOefenen, (QList<Rij>{{"Bram", std::nullopt}, {"Cas", std::nullopt}, {"Sara", std::nullopt}}));
    }
}

void tst_SpellingVerslag::categorieOmTeOefenen()
{
    Lezer lezer(m_bestanden);
    const auto sara = lezer.oefenCategorie(QStringLiteral("Sara"), kVandaag);
    QVERIFY(sara);
    QCOMPARE(sara->categorie, Categorie::EiIj);
    QCOMPARE(sara->fout, 7);
    QCOMPARE(sara->woorden, (QStringList{"wijn", "trein", "klein", "reis", "fijn", "ijs"}));
    const auto bram = lezer.oefenCategorie(QStringLiteral("Bram"), kVandaag);
    QCOMPARE(bram, (OefenCategorie{Categorie::Langermaakwoord, 3, {"bord", "wind", "hond"}}));
    QCOMPARE(lezer.oefenCategorie(QStringLiteral("Cas"), kVandaag), std::nullopt);
    QCOMPARE(lezer.oefenCategorie(QStringLiteral("Niemand"), kVandaag), std::nullopt);
    // Four weeks on, Sara's mistakes have gone out of the period.
    QCOMPARE(lezer.oefenCategorie(QStringLiteral("Sara"), kVandaag.addDays(28)), std::nullopt);

    // A word a grown-up cleared is no longer one to practise first; the
    // category still went wrong as often.
    lezer.zetGewist({Wissing{verslag::vingerafdruk(QStringLiteral("Sara")), QStringLiteral("klein"),
                             hulp::lokaal(2024, 3, 13, 12, 0), QStringLiteral("n1")}});
    const auto gewist = lezer.oefenCategorie(QStringLiteral("Sara"), kVandaag);
    QVERIFY(gewist);
    QCOMPARE(gewist->fout, 7);
    QCOMPARE(gewist->woorden, (QStringList{"wijn", "trein", "reis", "fijn", "ijs"}));
}

void tst_SpellingVerslag::tijdGeoefend_data()
{
    QTest::addColumn<bool>("versie1");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<QList<WeekTijd>>("weken");
    // Ijs stood ten minutes (a paused game): it counts for one.
    const WeekTijd jan{QDate(2024, 1, 8), 1, 4000};
    const WeekTijd feb{QDate(2024, 2, 26), 1, 4000 + 60000};
    const WeekTijd maart{QDate(2024, 3, 11), 2, 5 * 4000 + 3 * 4000 + 10400};
    for (const bool v1 : {false, true}) {
        const char *l = v1 ? " (layout 1)" : "";
        QTest::addRow("this week%s", l) << v1 << Periode::DezeWeek << QList<WeekTijd>{maart};
        QTest::addRow("four weeks%s", l) << v1 << Periode::VierWeken << QList<WeekTijd>{feb, maart};
        QTest::addRow("all%s", l) << v1 << Periode::Alles << QList<WeekTijd>{jan, feb, maart};
    }
}

void tst_SpellingVerslag::tijdGeoefend()
{
    QFETCH(bool, versie1);
    QFETCH(Periode, periode);
    const Lezer lezer(versie1 ? QStringList{m_versie1} : m_bestanden);
    QTEST(lezer.tijdGeoefend(QStringLiteral("Sara"), periode, kVandaag), "weken");
}

void tst_SpellingVerslag::deGroepsTijd()
{
    const Lezer lezer(m_bestanden);
    const QList<SpelerTijd> tijd = lezer.groepTijd(Periode::DezeWeek, kVandaag);
    QCOMPARE(tijd.size(), 3);
    const QDate maandag(2024, 3, 11);
    QCOMPARE(tijd[0].speler, QStringLiteral("Bram"));
    QCOMPARE(tijd[0].weken, (QList<WeekTijd>{{maandag, 1, 16000}}));
    QCOMPARE(tijd[1].speler, QStringLiteral("Cas"));
    QCOMPARE(tijd[1].weken, (QList<WeekTijd>{{maandag, 1, 8000}}));
    QCOMPARE(tijd[2].speler, QStringLiteral("Sara"));
    QCOMPARE(tijd[2].weken, (QList<WeekTijd>{{maandag, 2, 42400}}));
    QCOMPARE(tijd[2].weken[0].minuten(), 42400 / 60000.0);
    // A child who did not practise in the period has no weeks.
    const QList<SpelerTijd> later = lezer.groepTijd(Periode::DezeWeek, QDate(2030, 1, 1));
    QCOMPARE(later.size(), 3);
    QVERIFY(later[2].weken.isEmpty());
}

void tst_SpellingVerslag::eenSnelheidDieEr_nietIs()
{
    const Lezer lezer(m_bestanden);
    const QList<ReeksCijfers> r = lezer.reeksen(QStringLiteral("Sara"));
    QCOMPARE(r.size(), 4);
    // sJ and s0 had no right answer: no figure, and 0 where a number must stand.
    QCOMPARE(r[0].snelheid, std::nullopt);
    QCOMPARE(r[0].lettersPerMinuut, 0.0);
    QCOMPARE(r[1].snelheid, std::nullopt);
    QCOMPARE(r[2].snelheid, std::optional<double>(4 * 60000.0 / 4000));
    QCOMPARE(r[2].lettersPerMinuut, 4 * 60000.0 / 4000);
    const QList<GroepsRij> g = lezer.groep(kVandaag);
    QCOMPARE(g[1].speler, QStringLiteral("Cas"));
    QCOMPARE(g[1].dezeWeek.snelheid, std::nullopt);
    QCOMPARE(g[0].dezeWeek.snelheid, std::optional<double>(60.0));
}

void tst_SpellingVerslag::eenHernoemdKindOveral()
{
    Lezer lezer(m_bestanden);
    // Cas merged into Sara, and Sara then renamed.
    lezer.zetNamen(klas::NaamKaart({{QDateTime(QDate(2024, 4, 1), QTime(9, 0), Qt::UTC), "Cas", "Sara"},
                                    {QDateTime(QDate(2024, 4, 2), QTime(9, 0), Qt::UTC), "Sara", "Sara de Vries"}}));
    const QString sara = QStringLiteral("Sara de Vries");
    QCOMPARE(lezer.spelers(), (QStringList{"Bram", sara}));
    QCOMPARE(lezer.reeksen(sara).size(), 5);
    QVERIFY(lezer.reeksen(QStringLiteral("Cas")).isEmpty());
    QVERIFY(lezer.reeksen(QStringLiteral("Sara")).isEmpty());
    QCOMPARE(telling(lezer.spellingCijfers(sara, Periode::DezeWeek, kVandaag).categorieen, Categorie::EiIj).fout, 8);
    QCOMPARE(lezer.tijdGeoefend(sara, Periode::DezeWeek, kVandaag), (QList<WeekTijd>{{QDate(2024, 3, 11), 3, 50400}}));
    // Cas's later misses of klein and reis are the child's latest.
    QCOMPARE(lezer.nogTeOefenen(sara).mid(0, 3), (QStringList{"klein", "reis", "wijn"}));
    QCOMPARE(lezer.meestGemist(sara, 1), (QList<WoordTelling>{{"klein", 2}}));
    const QList<GroepsRij> g = lezer.groep(kVandaag);
    QCOMPARE(g.size(), 2);
    QCOMPARE(g[1].speler, sara);
    QCOMPARE(g[1].dezeWeek.reeksen, 3);
    QCOMPARE(lezer.groepSpelling(Periode::DezeWeek, kVandaag).teOefenen.size(), 2);
    QCOMPARE(lezer.groepTijd(Periode::DezeWeek, kVandaag).size(), 2);
    const QList<Oefening> alle = lezer.oefeningen(sara);
    QCOMPARE(alle.size(), 14);
    QVERIFY(std::all_of(alle.cbegin(), alle.cend(), [&](const Oefening &o) { return o.speler == sara; }));
    int gezien = 0;
    lezer.elkeOefening([&](const Oefening &o) {
        gezien += o.speler == sara;
        return o.speler != QStringLiteral("Cas") && o.speler != QStringLiteral("Sara");
    });
    QCOMPARE(gezien, 14);
}

QTEST_GUILESS_MAIN(tst_SpellingVerslag)
#include "tst_spellingverslag.moc"
