// SPDX-License-Identifier: GPL-3.0-or-later
// The progress figures the grown-up's window shows, from a small record over
// two computers whose figures are worked out by hand: series with their share
// right and letters per minute, the words missed most, the lists played, and the
// whole group with this week beside the week before (weeks in local time: the
// test runs in Europe/Amsterdam).
//
// Wednesday 13 March 2024 is "today": this week began on Monday 11 March, the
// week before on Monday 4 March. Amsterdam is UTC+1 then.
//   Anna, series a1, Sun 10 Mar 23:30 (last week), 7 letters, pc-a:
//     bloemen right 6000 ms, tractor wrong, vliegen fallen through
//   Anna, series a2, Mon 11 Mar 00:30 (this week; in UTC still Sunday), 8 letters, pc-b:
//     schilder right 8000 ms, gevangen right 4000 ms
//   Anna, series a3, Wed 13 Mar 10:00, mijn missers, pc-a, fast:
//     tractor right 7000 ms, vliegen wrong
//   Bram, series b1, Tue 5 Mar 15:00, 9 letters, pc-b:
//     aardappel right 9000 ms, aardappel wrong
//   Cas, series c1, Wed 28 Feb 11:00 (two weeks ago), 7 letters, pc-a:
//     vliegen wrong

#include "lezer.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
struct Vast {
    QTemporaryDir map;
    QStringList bestanden;
};

std::unique_ptr<Vast> maakVast()
{
    auto vast = std::make_unique<Vast>();
    const QString a = vast->map.filePath(QStringLiteral("pc-a.sqlite"));
    const QString b = vast->map.filePath(QStringLiteral("pc-b.sqlite"));
    Schrijver pcA({a, QStringLiteral("pc-a")});
    Schrijver pcB({b, QStringLiteral("pc-b")});
    using hulp::lokaal;
    using hulp::oefening;
    const auto reeks = [](Schrijver &s, const QString &speler, const QString &id, const QDateTime &begin,
                          const QString &lijst, bool snel,
                          const QList<std::tuple<QString, Oordeel, qint64>> &woorden) {
        qint64 na = 0;
        for (const auto &[woord, oordeel, ms] : woorden) {
            na += ms + 500;
            Oefening o = oefening(speler, woord, oordeel, begin.addMSecs(na), id, begin, ms, lijst);
            o.snel = snel;
            s.schrijf(o);
        }
    };
    reeks(pcA, "Anna", "a1", lokaal(2024, 3, 10, 23, 30), "7 letters", false,
          {{"bloemen", Oordeel::Goed, 6000}, {"tractor", Oordeel::Fout, 5000}, {"vliegen", Oordeel::TeLaat, 10400}});
    reeks(pcB, "Anna", "a2", lokaal(2024, 3, 11, 0, 30), "8 letters", false,
          {{"schilder", Oordeel::Goed, 8000}, {"gevangen", Oordeel::Goed, 4000}});
    reeks(pcA, "Anna", "a3", lokaal(2024, 3, 13, 10, 0), "mijn missers", true,
          {{"tractor", Oordeel::Goed, 7000}, {"vliegen", Oordeel::Fout, 3000}});
    reeks(pcB, "Bram", "b1", lokaal(2024, 3, 5, 15, 0), "9 letters", false,
          {{"aardappel", Oordeel::Goed, 9000}, {"aardappel", Oordeel::Fout, 6000}});
    reeks(pcA, "Cas", "c1", lokaal(2024, 2, 28, 11, 0), "7 letters", false, {{"vliegen", Oordeel::Fout, 4000}});
    if (!pcA.wachtTotKlaar() || !pcB.wachtTotKlaar())
        return nullptr;
    vast->bestanden = {a, b};
    return vast;
}

// Letters per minute as the figures define them.
double lpm(int letters, qint64 ms)
{
    return letters * 60000.0 / double(ms);
}
} // namespace

class tst_Voortgang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reeksenVanEenSpeler();
    void meestGemist();
    void lijstenGespeeld();
    void spelersEnHunOefeningen();
    void groepDezeWeekEnDeWeekErvoor();
    void groepOpDeMaandagZelf();

private:
    std::unique_ptr<Vast> m_vast;
};

void tst_Voortgang::initTestCase()
{
    // The figures below hold in Amsterdam's time; the test's environment sets it.
    QCOMPARE(hulp::lokaal(2024, 3, 11, 0, 30).offsetFromUtc(), 3600);
    m_vast = maakVast();
    QVERIFY(m_vast);
}

void tst_Voortgang::reeksenVanEenSpeler()
{
    const Lezer lezer(m_vast->bestanden);
    const QList<ReeksCijfers> reeksen = lezer.reeksen(QStringLiteral("Anna"));
    QCOMPARE(reeksen.size(), 3);

    QCOMPARE(reeksen[0].reeks, QStringLiteral("a1"));
    QCOMPARE(reeksen[0].begin, hulp::lokaal(2024, 3, 10, 23, 30));
    QCOMPARE(reeksen[0].lijst, QStringLiteral("7 letters"));
    QCOMPARE(reeksen[0].computer, QStringLiteral("pc-a"));
    QCOMPARE(reeksen[0].oefeningen, 3);
    QCOMPARE(reeksen[0].goed, 1);
    QCOMPARE(reeksen[0].aandeelGoed, 1.0 / 3);
    QCOMPARE(reeksen[0].lettersPerMinuut, lpm(7, 6000));

    QCOMPARE(reeksen[1].reeks, QStringLiteral("a2"));
    QCOMPARE(reeksen[1].computer, QStringLiteral("pc-b"));
    QCOMPARE(reeksen[1].aandeelGoed, 1.0);
    QCOMPARE(reeksen[1].lettersPerMinuut, lpm(16, 12000));

    QCOMPARE(reeksen[2].reeks, QStringLiteral("a3"));
    QCOMPARE(reeksen[2].lijst, QStringLiteral("mijn missers"));
    QVERIFY(reeksen[2].snel);
    QVERIFY(!reeksen[1].snel);
    QCOMPARE(reeksen[2].aandeelGoed, 0.5);
    // The wrong answer's time does not count in the letters per minute.
    QCOMPARE(reeksen[2].lettersPerMinuut, lpm(7, 7000));

    QVERIFY(lezer.reeksen(QStringLiteral("Niemand")).isEmpty());
}

void tst_Voortgang::meestGemist()
{
    const Lezer lezer(m_vast->bestanden);
    QCOMPARE(lezer.meestGemist(), (QList<WoordTelling>{{"vliegen", 3}, {"aardappel", 1}, {"tractor", 1}}));
    QCOMPARE(lezer.meestGemist(std::nullopt, 2), (QList<WoordTelling>{{"vliegen", 3}, {"aardappel", 1}}));
    QCOMPARE(lezer.meestGemist(QStringLiteral("Anna")), (QList<WoordTelling>{{"vliegen", 2}, {"tractor", 1}}));
}

void tst_Voortgang::lijstenGespeeld()
{
    const Lezer lezer(m_vast->bestanden);
    QCOMPARE(lezer.lijsten(), (QList<LijstTelling>{{"7 letters", 2, 4},
                                                   {"8 letters", 1, 2},
                                                   {"9 letters", 1, 2},
                                                   {"mijn missers", 1, 2}}));
    QCOMPARE(lezer.lijsten(QStringLiteral("Anna")),
             (QList<LijstTelling>{{"7 letters", 1, 3}, {"8 letters", 1, 2}, {"mijn missers", 1, 2}}));
}

void tst_Voortgang::spelersEnHunOefeningen()
{
    const Lezer lezer(m_vast->bestanden);
    QCOMPARE(lezer.spelers(), (QStringList{"Anna", "Bram", "Cas"}));
    const QList<Oefening> alle = lezer.oefeningen();
    QCOMPARE(alle.size(), 10);
    // In time order over both files.
    for (qsizetype i = 1; i < alle.size(); ++i)
        QVERIFY(alle[i - 1].tijd <= alle[i].tijd);
    QCOMPARE(alle.first().speler, QStringLiteral("Cas"));
    const QList<Oefening> anna = lezer.oefeningen(QStringLiteral("Anna"));
    QCOMPARE(anna.size(), 7);
    QCOMPARE(anna[2].woord, QStringLiteral("vliegen"));
    QCOMPARE(anna[2].antwoord, QString());
    QCOMPARE(anna[2].oordeel, Oordeel::TeLaat);
    QCOMPARE(anna[2].duurMs, qint64(10400));
    // Stored in UTC, handed back in local time, to the millisecond.
    QCOMPARE(anna[0].tijd.timeSpec(), Qt::LocalTime);
    QCOMPARE(anna[0].tijd, hulp::lokaal(2024, 3, 10, 23, 30, 6, 500));
}

void tst_Voortgang::groepDezeWeekEnDeWeekErvoor()
{
    const Lezer lezer(m_vast->bestanden);
    const QList<GroepsRij> groep = lezer.groep(QDate(2024, 3, 13));
    QCOMPARE(groep.size(), 3);

    QCOMPARE(groep[0].speler, QStringLiteral("Anna"));
    QCOMPARE(groep[0].dezeWeek.reeksen, 2);
    QCOMPARE(groep[0].dezeWeek.oefeningen, 4);
    QCOMPARE(groep[0].dezeWeek.aandeelGoed, 0.75);
    QCOMPARE(groep[0].dezeWeek.lettersPerMinuut, lpm(16 + 7, 8000 + 4000 + 7000));
    QCOMPARE(groep[0].vorigeWeek.reeksen, 1);
    QCOMPARE(groep[0].vorigeWeek.oefeningen, 3);
    QCOMPARE(groep[0].vorigeWeek.aandeelGoed, 1.0 / 3);
    QCOMPARE(groep[0].vorigeWeek.lettersPerMinuut, lpm(7, 6000));

    QCOMPARE(groep[1].speler, QStringLiteral("Bram"));
    QCOMPARE(groep[1].dezeWeek.reeksen, 0);
    QCOMPARE(groep[1].dezeWeek.aandeelGoed, 0.0);
    QCOMPARE(groep[1].dezeWeek.lettersPerMinuut, 0.0);
    QCOMPARE(groep[1].vorigeWeek.reeksen, 1);
    QCOMPARE(groep[1].vorigeWeek.aandeelGoed, 0.5);
    QCOMPARE(groep[1].vorigeWeek.lettersPerMinuut, lpm(9, 9000));

    // Played two weeks ago: a row of noughts, not left out.
    QCOMPARE(groep[2].speler, QStringLiteral("Cas"));
    QCOMPARE(groep[2].dezeWeek.oefeningen, 0);
    QCOMPARE(groep[2].vorigeWeek.oefeningen, 0);
}

void tst_Voortgang::groepOpDeMaandagZelf()
{
    // On Monday 11 March as on Sunday 17 March the week is the same one.
    const Lezer lezer(m_vast->bestanden);
    for (const QDate &dag : {QDate(2024, 3, 11), QDate(2024, 3, 17)}) {
        const QList<GroepsRij> groep = lezer.groep(dag);
        QCOMPARE(groep[0].dezeWeek.reeksen, 2);
        QCOMPARE(groep[0].vorigeWeek.reeksen, 1);
    }
    // A week later, this week is empty and the week before is the one above.
    const QList<GroepsRij> later = lezer.groep(QDate(2024, 3, 18));
    QCOMPARE(later[0].dezeWeek.reeksen, 0);
    QCOMPARE(later[0].vorigeWeek.reeksen, 2);
    QCOMPARE(later[1].vorigeWeek.reeksen, 0);
}

QTEST_GUILESS_MAIN(tst_Voortgang)
#include "tst_voortgang.moc"
