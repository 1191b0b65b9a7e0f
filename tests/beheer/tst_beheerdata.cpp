// SPDX-License-Identifier: GPL-3.0-or-later
// What the grown-up's window shows, worked out without a widget: the marks on
// the lines of a list as typed, the progress chart's points and axes, the
// group table's rows, order and trend, and the sentences that name where a
// child's or the class's spelling goes wrong.

#include "eigenlijst.h"
#include "grafiek.h"
#include "groep.h"
#include "markering.h"
#include "spellingbeeld.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace beheer;

// The test tables below hand whole rows of these types to addColumn and QFETCH, which look a
// column up by its meta type. The macro specialises a template at global scope, so it has to stay
// outside every namespace; the using-directive above lets it take the short names.
Q_DECLARE_METATYPE(GroepsRij)
Q_DECLARE_METATYPE(KindSpelling)
Q_DECLARE_METATYPE(KlasSpelling)

using spelling::Categorie;
using spelling::Verwarring;

namespace {
// One series for the chart. The share right goes in as a fraction from 0 to 1, and the chart gives
// it back as a percentage: 0.5 here is the point 50 in grafiekVanReeksen. A share of 0 leaves the
// optional speed unset, even though lettersPerMinuut is filled.
ReeksCijfers reeks(const QString &wanneer, double goed, double lpm)
{
    ReeksCijfers r;
    r.begin = QDateTime::fromString(wanneer, Qt::ISODate);
    r.aandeelGoed = goed;
    r.lettersPerMinuut = lpm;
    // As the reader gives it: no speed without a right answer.
    if (goed > 0)
        r.snelheid = lpm;
    return r;
}

// Sara's spelling in a period: her weeks (reeksen, minutes), categories and confusions.
KindSpelling kind(Periode periode, const QList<std::pair<int, double>> &weken,
                  const QList<spelling::CategorieTelling> &categorieen,
                  const QList<spelling::VerwarringTelling> &verwarringen)
{
    KindSpelling k;
    k.speler = QStringLiteral("Sara");
    k.periode = periode;
    // Today is pinned to a Thursday, so that the sentences do not depend on the day the test runs.
    k.vandaag = QDate(2026, 3, 5);
    // The first pair is the current week, from Monday 2 March; each next pair lies seven days
    // earlier, so the second is the week of 23 February. Minutes become milliseconds: 0.5 is
    // stored as 30000, which the heading must call less than a minute.
    for (qsizetype i = 0; i < weken.size(); ++i)
        k.weken << WeekTijd{QDate(2026, 3, 2).addDays(-7 * i), weken[i].first, qint64(weken[i].second * 60000)};
    k.cijfers.categorieen = categorieen;
    k.cijfers.verwarringen = verwarringen;
    return k;
}

// A row of the group table from shares and speeds alone, at ten words a series. Leaving out the
// last three arguments gives a previous week without any series, which the trend has to tell apart
// from a week played with nothing right.
GroepsRij rij(const QString &speler, int reeksenNu, double goedNu, double lpmNu, int reeksenToen = 0,
              double goedToen = 0, double lpmToen = 0)
{
    GroepsRij r;
    r.speler = speler;
    // The count of right words is cut to a whole number, so it need not agree with the share
    // beside it: 0.78 over 3 series gives 23 of 30, which is 0.767. The trends expected below
    // follow the share as given (0.9 against 0.78 is +12), not the count.
    r.dezeWeek = {reeksenNu, reeksenNu * 10, int(goedNu * reeksenNu * 10), goedNu, lpmNu};
    r.vorigeWeek = {reeksenToen, reeksenToen * 10, int(goedToen * reeksenToen * 10), goedToen, lpmToen};
    // As the reader gives it: no speed without a right answer.
    if (goedNu > 0)
        r.dezeWeek.snelheid = lpmNu;
    if (goedToen > 0)
        r.vorigeWeek.snelheid = lpmToen;
    return r;
}
} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name without that
// ending once for each row; the pair is bound by name only, so rename both together, and keep the
// QFETCH names equal to the column names. Slots without a table build their own input. The tests
// share no state: every one makes its own lists, files and models.
class TstBeheerData : public QObject {
    Q_OBJECT
private slots:
    // Expected marks count lines from 0, while the sentences in them count from 1, as a reader
    // does: a double on the second line is mark 1 and says "regel 1" for the first line. The last
    // column is the number of words left to play, not the number of lines.
    void merkenOpRegels_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QList<Regelmerk>>("merken");
        QTest::addColumn<int>("woorden");

        QTest::newRow("words only") << QStringLiteral("fiets\nAmsterdam\ncaf\u00e9\n") << QList<Regelmerk>{} << 3;
        QTest::newRow("too long, on its own line")
            << QStringLiteral("fiets\nkinderverjaardagsfeest\nboom")
            << QList<Regelmerk>{{1, QStringLiteral("te lang: 22 tekens, het antwoordvak neemt er 20")}} << 2;
        // Blank lines give no word and no mark but still count as lines, so the second "boom" is
        // marked at 4. The tab parts two words, which makes three with the first "boom".
        QTest::newRow("words between tabs, a double, blank lines between")
            << QStringLiteral("boom\n\n  \nkat\thond\nboom\n")
            << QList<Regelmerk>{{4, QStringLiteral("dubbel: staat al op regel 1")}} << 3;
        // Since the line holds several words, its single mark names each word left out before the
        // reason, and the reasons are joined by a semicolon. The second "waarheid" is a double of
        // one on the same line, so it points at its own line. Left to play are "waarheid" and
        // "vrijheid".
        QTest::newRow("a line of words with two left out: one mark")
            << QStringLiteral("waarheid, kinderverjaardagsfeest; waarheid\nvrijheid")
            << QList<Regelmerk>{{0, QStringLiteral("'kinderverjaardagsfeest': te lang: 22 tekens, het antwoordvak neemt er 20; "
                                                   "'waarheid': dubbel: staat al op regel 1")}}
            << 2;
        // Inside a word the no-break space cannot be typed and costs the word; at the edge it is
        // trimmed away like any other blank, so the second line still gives "ijs" and carries no
        // mark.
        QTest::newRow("a no-break space")
            << QStringLiteral("ijs\u00a0bal\n\u00a0ijs ")
            << QList<Regelmerk>{{0, QStringLiteral("niet te typen: vaste spatie (typ een gewone spatie)")}}
            << 1;
        QTest::newRow("a double of a word with spaces around it, typed twice")
            << QStringLiteral("  ijs \nijs") << QList<Regelmerk>{{1, QStringLiteral("dubbel: staat al op regel 1")}} << 1;
        // The first spelling has four characters and the second five, with the accent as a
        // separate combining mark. They count as doubles only if both are brought to one form
        // before they are compared.
        QTest::newRow("a decomposed accent is the same word as a composed one")
            << QStringLiteral("caf\u00e9\ncafe\u0301")
            << QList<Regelmerk>{{1, QStringLiteral("dubbel: staat al op regel 1")}} << 1;
        QTest::newRow("a curly apostrophe") << QStringLiteral("zo\u2019n")
            << QList<Regelmerk>{{0, QStringLiteral("niet te typen: krul-apostrof \u2019 (typ ' in plaats daarvan)")}}
            << 0;
        QTest::newRow("nothing") << QString() << QList<Regelmerk>{} << 0;

        // Beyond the reader's lines: every line with text is marked as not read.
        QStringList veel;
        for (int i = 0; i < eigenlijst::MaxRegels + 2; ++i)
            veel << QStringLiteral("w%1").arg(i);
        // The very last line is emptied to show that a line past the limit is marked only when it
        // has text: w1000 gets the mark, the empty line after it none.
        veel[eigenlijst::MaxRegels + 1].clear();
        QTest::newRow("1002 lines")
            << veel.join(QLatin1Char('\n'))
            << QList<Regelmerk>{{eigenlijst::MaxRegels, QStringLiteral("niet gelezen: het spel leest de eerste 1000 regels")}}
            << eigenlijst::MaxRegels;

        // A word across the 64 KB the game reads, after lines of spaces: the
        // game does not play its first half, and its line says so.
        QString opDeGrens;
        // Filler of 1000 bytes a line, kept to few lines so that the byte limit is reached long
        // before the line limit. The loop stops with more than 200 bytes to spare, which leaves
        // room for "boom" and keeps the length of the padding below from going negative.
        while (opDeGrens.size() + 1200 < eigenlijst::MaxBytes)
            opDeGrens += QString(999, QLatin1Char(' ')) + QLatin1Char('\n');
        opDeGrens += QStringLiteral("boom\n");
        // Pads the text to exactly three bytes short of the limit, line feed included, so that
        // "oli" falls inside it and "fant" outside. Everything is ASCII, so characters and bytes
        // count the same here.
        opDeGrens += QString(eigenlijst::MaxBytes - 3 - opDeGrens.size() - 1, QLatin1Char(' ')) + QLatin1Char('\n');
        // The number of line feeds so far is the index, counted from 0, of the line that comes
        // next.
        const int olifant = int(opDeGrens.count(QLatin1Char('\n')));
        opDeGrens += QStringLiteral("olifant\nkat");
        QTest::newRow("a word across the limit")
            << opDeGrens
            << QList<Regelmerk>{{olifant, QStringLiteral("niet gelezen: het spel leest de eerste 64 KB")},
                                {olifant + 1, QStringLiteral("niet gelezen: het spel leest de eerste 64 KB")}}
            << 1;
    }

    void merkenOpRegels()
    {
        QFETCH(QString, tekst);
        QFETCH(QList<Regelmerk>, merken);
        QFETCH(int, woorden);
        const Nazicht n = kijkNa(tekst);
        QCOMPARE(n.merken, merken);
        QCOMPARE(n.woorden, woorden);
        // The game reads the saved file the same way.
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("lijst.txt"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // What is read back is the converted form that gets saved, not the raw text, so this also
        // covers the conversion. Only the number of words is compared here; voorbijDeBytes
        // compares the reasons line by line.
        f.write(eigenlijst::naarBestand(tekst));
        // Closing writes out what QFile still holds in its buffer; without it the reader could
        // find a file that is too short.
        f.close();
        eigenlijst::Inhoud inhoud;
        QVERIFY(eigenlijst::lees(pad, inhoud));
        QCOMPARE(int(inhoud.woorden.size()), woorden);
    }

    void voorbijDeBytes()
    {
        // Long lines (all left out) until past the 64 KB the game reads. Each
        // line is marked as the game reads the saved file: those it reads with
        // its reason, the line the limit cuts as far as the game reads it, and
        // every line after that as not read.
        const QString lang(99, QLatin1Char('a'));
        QStringList regels;
        // 700 lines of 99 letters and a line feed come to 69999 bytes, as the last line has no
        // line feed. That passes the 64 KB while staying under the 1000 lines, so only the byte
        // limit can be what cuts the text.
        for (int i = 0; i < 700; ++i)
            regels << lang;
        const QString tekst = regels.join(QLatin1Char('\n'));
        const Nazicht n = kijkNa(tekst);
        QVERIFY(n.afgekapt);
        // Every line has exactly one mark, so from here on the index of a mark is also the index
        // of its line. The lookups below rest on this, and a failing comparison leaves the test
        // before they are reached.
        QCOMPARE(n.merken.size(), 700);
        const int eersteNiet = eigenlijst::MaxBytes / 100; // 100 bytes a line with its LF
        QCOMPARE(n.merken[eersteNiet - 1].reden, QStringLiteral("te lang: 99 tekens, het antwoordvak neemt er 20"));
        QCOMPARE(n.merken[eersteNiet].reden, QStringLiteral("niet gelezen: het spel leest de eerste 64 KB"));
        QCOMPARE(n.merken[eersteNiet + 1].reden, QStringLiteral("niet gelezen: het spel leest de eerste 64 KB"));

        // The game's own reading of the file the window saves.
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("Lang.txt"));
        {
            QFile f(pad);
            // The size written has to exceed the limit, or the reader would have nothing to cut.
            // The braces end the life of the file object, which closes it before the reader opens
            // the same path.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(eigenlijst::naarBestand(tekst)) > eigenlijst::MaxBytes);
        }
        eigenlijst::Inhoud spel;
        QVERIFY(eigenlijst::lees(pad, spel));
        QVERIFY(spel.afgekapt && spel.woorden.isEmpty());
        for (int i = 0; i < 700; ++i) {
            const bool gelezen = i < spel.weggelaten.size();
            // The reader counts lines from 1, the marks from 0, hence the one added here and not
            // in the comparison of the marks below.
            if (gelezen)
                QCOMPARE(spel.weggelaten[i].regel, i + 1);
            const QString verwacht =
                gelezen ? spel.weggelaten[i].reden : QStringLiteral("niet gelezen: het spel leest de eerste 64 KB");
            QCOMPARE(n.merken[i].regel, i);
            QVERIFY2(n.merken[i].reden == verwacht,
                     qPrintable(QStringLiteral("line %1: '%2', the game: '%3'").arg(i).arg(n.merken[i].reden, verwacht)));
        }
    }

    void statusZegtHetAantal_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("status");
        QTest::newRow("one word") << QStringLiteral("boom") << QStringLiteral("1 woord wordt gespeeld");
        QTest::newRow("words and lines left out")
            << QStringLiteral("boom\nkat\nboom\nkinderverjaardagsfeest")
            << QStringLiteral("2 woorden worden gespeeld, 2 weggelaten");
        // Counted as words, not lines: one line may give several.
        QTest::newRow("two left out of one line")
            << QStringLiteral("waarheid, kinderverjaardagsfeest; waarheid\nvrijheid")
            << QStringLiteral("2 woorden worden gespeeld, 2 weggelaten");
        // Zero takes the plural, and the sentence then adds that the game will not offer such a
        // list.
        QTest::newRow("none") << QStringLiteral("kinderverjaardagsfeest")
            << QStringLiteral("0 woorden worden gespeeld, 1 weggelaten (zonder woorden biedt het spel de lijst niet aan)");
    }
    void statusZegtHetAantal()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, status);
        QCOMPARE(statusTekst(kijkNa(tekst)), status);
    }

    // The expected step is a round number of which four cover the value: 41 needs more than 10.25
    // a step and gets 20, 9.5 needs 2.375 and gets 2.5, 170 needs 42.5 and gets 50. A value that
    // four steps meet exactly, as 40 does with 10, is not pushed up to the next step, and 0 still
    // gets a usable step of 5.
    void rondeStappen_data()
    {
        QTest::addColumn<double>("waarde");
        QTest::addColumn<double>("stap");
        QTest::newRow("nothing") << 0.0 << 5.0;
        QTest::newRow("exactly four steps") << 40.0 << 10.0;
        QTest::newRow("just over") << 41.0 << 20.0;
        QTest::newRow("two and a half") << 9.5 << 2.5;
        QTest::newRow("small") << 0.3 << 0.1;
        QTest::newRow("large") << 170.0 << 50.0;
    }
    void rondeStappen()
    {
        QFETCH(double, waarde);
        QFETCH(double, stap);
        // For doubles QCOMPARE allows a tiny relative difference, so a step such as 0.1 need not
        // match to the last bit.
        QCOMPARE(rondeStap(waarde, 4), stap);
    }

    void grafiekVanReeksen()
    {
        const GrafiekData d = maakGrafiek({reeks(QStringLiteral("2026-03-02T10:00:00"), 0.5, 20),
                                          reeks(QStringLiteral("2026-03-02T10:10:00"), 0.8, 33),
                                          reeks(QStringLiteral("2026-03-04T09:00:00"), 0.0, 0),
                                          reeks(QStringLiteral("2026-03-05T09:00:00"), 1.0, 41)});
        QCOMPARE(d.goed, (QList<double>{50, 80, 0, 100}));
        // Not a right answer in the third: it has no speed, not one of 0.
        QCOMPARE(d.snelheid, (QList<std::optional<double>>{20.0, 33.0, std::nullopt, 41.0}));
        // The highest speed is 41, so four steps of 10 fall just short; the step becomes 20 and
        // the axis ends at four of them, 80.
        QCOMPARE(d.snelheidStap, 20.0);
        QCOMPARE(d.snelheidMax, 80.0);
        // One date a day, at its first series.
        QCOMPARE(d.dagen, (QList<std::pair<int, QString>>{{0, QStringLiteral("2-3")}, {2, QStringLiteral("4-3")},
                                                          {3, QStringLiteral("5-3")}}));
        QVERIFY(maakGrafiek({}).leeg());
        // Not one right answer anywhere: no speed at all, and the axis its smallest.
        const GrafiekData nul = maakGrafiek({reeks(QStringLiteral("2026-03-02T10:00:00"), 0.0, 0)});
        QCOMPARE(nul.snelheid, (QList<std::optional<double>>{std::nullopt}));
        // With no speed to measure, the axis falls back on the step for 0: four times 5.
        QCOMPARE(nul.snelheidMax, 20.0);
    }

    void trendTegenVorigeWeek_data()
    {
        QTest::addColumn<GroepsRij>("r");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("better") << rij(QStringLiteral("a"), 2, 0.9, 40, 3, 0.78, 35)
                                << QStringLiteral("beter (+12 % goed, +5 letters/min)");
        QTest::newRow("worse") << rij(QStringLiteral("a"), 2, 0.7, 30, 3, 0.78, 35)
                               << QStringLiteral("minder (\u22128 % goed, \u22125 letters/min)");
        // One measure up and the other down is neither better nor worse.
        QTest::newRow("mixed") << rij(QStringLiteral("a"), 2, 0.9, 30, 3, 0.78, 35)
                               << QStringLiteral("wisselend (+12 % goed, \u22125 letters/min)");
        // A difference of 0.2 letters rounds to 0 and then counts as no change, shown without a
        // sign.
        QTest::newRow("the same") << rij(QStringLiteral("a"), 2, 0.8, 35.2, 1, 0.8, 35)
                                  << QStringLiteral("gelijk (0 % goed, 0 letters/min)");
        // A week without a right answer has no speed to compare: the share right alone.
        QTest::newRow("not one right this week") << rij(QStringLiteral("a"), 1, 0, 0, 3, 0.78, 35)
                                                 << QStringLiteral("minder (\u221278 % goed)");
        QTest::newRow("not one right last week") << rij(QStringLiteral("a"), 2, 0.5, 30, 1, 0, 0)
                                                 << QStringLiteral("beter (+50 % goed)");
        QTest::newRow("not one right either week") << rij(QStringLiteral("a"), 2, 0, 0, 1, 0, 0)
                                                   << QStringLiteral("gelijk (0 % goed)");
        QTest::newRow("not last week") << rij(QStringLiteral("a"), 2, 0.8, 35) << QStringLiteral("vorige week niet gespeeld");
        QTest::newRow("not this week") << rij(QStringLiteral("a"), 0, 0, 0, 2, 0.8, 35)
                                       << QStringLiteral("deze week nog niet gespeeld");
        QTest::newRow("never") << rij(QStringLiteral("a"), 0, 0, 0) << QStringLiteral("niet gespeeld");
    }
    void trendTegenVorigeWeek()
    {
        QFETCH(GroepsRij, r);
        QFETCH(QString, tekst);
        QCOMPARE(trendVan(r).tekst, tekst);
    }

    // The line the eye finds first, and the one below it.
    void kopVanEenKind_data()
    {
        QTest::addColumn<KindSpelling>("k");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("onder");
        const auto W = Periode::DezeWeek;
        const auto V = Periode::VierWeken;
        const auto A = Periode::Alles;
        // The two directions are added up: one of each makes two, enough for a habit, while the
        // single "hont" is not. The figures of a category are right and then wrong, so 1 and 4
        // read as 4 of the 5 wrong.
        QTest::newRow("ei for ij and ij for ei, once each: one habit")
            << kind(W, {{2, 12}}, {{Categorie::EiIj, 1, 4}, {Categorie::Langermaakwoord, 2, 1}},
                    {{Verwarring::EiVoorIj, 1, {QStringLiteral("fijn → fein")}},
                     {Verwarring::IjVoorEi, 1, {QStringLiteral("trein → trijn")}},
                     {Verwarring::TVoorD, 1, {QStringLiteral("hond → hont")}}})
            << QStringLiteral("Sara verwart ei en ij (fijn → fein, trein → trijn)")
            << QStringLiteral("Om te oefenen: ei/ij-woorden (4 van de 5 fout). Deze week geoefend: 12 minuten in 2 reeksen.");
        // The examples alternate between the two directions and stop at three, though five are
        // given; taking them from the larger count first would have shown only ei for ij.
        QTest::newRow("both ways in turn, not one way three times")
            << kind(W, {{1, 2}}, {},
                    {{Verwarring::EiVoorIj, 4,
                      {QStringLiteral("fijn \u2192 fein"), QStringLiteral("wijn \u2192 wein"), QStringLiteral("ijs \u2192 eis")}},
                     {Verwarring::IjVoorEi, 2, {QStringLiteral("klein \u2192 klijn"), QStringLiteral("reis \u2192 rijs")}}})
            << QStringLiteral("Sara verwart ei en ij (fijn \u2192 fein, klein \u2192 klijn, wijn \u2192 wein)")
            << QStringLiteral("Deze week geoefend: 2 minuten in 1 reeks.");
        // Three of one kind beat two of the other, though the latter comes first in the list.
        // Minutes and series are summed over the weeks, 4 + 6 and 1 + 2. Two wrong out of two do
        // not yet bring a category to practise, unlike the five out of five further down.
        QTest::newRow("the most often, not the first kind")
            << kind(V, {{1, 4}, {2, 6}, {0, 0}, {0, 0}}, {{Categorie::KlankgroepLang, 0, 2}},
                    {{Verwarring::EiVoorIj, 2, {QStringLiteral("fijn → fein")}},
                     {Verwarring::TweeVoorEen, 3, {QStringLiteral("bomen → boomen"), QStringLiteral("lelijk → lelluk")}}})
            << QStringLiteral("Sara schrijft twee letters waar er één hoort (bomen → boomen, lelijk → lelluk)")
            << QStringLiteral("De laatste vier weken geoefend: 10 minuten in 3 reeksen.");
        QTest::newRow("once is no habit")
            << kind(V, {{1, 0.5}, {0, 0}, {0, 0}, {0, 0}}, {{Categorie::Langermaakwoord, 3, 1}},
                    {{Verwarring::TVoorD, 1, {QStringLiteral("hond → hont")}}})
            << QStringLiteral("Sara maakte de laatste vier weken geen fout die terugkwam.")
            << QStringLiteral("De laatste vier weken geoefend: minder dan een minuut in 1 reeks.");
        // Anders says nothing about what went wrong, so even five of them make no habit. The
        // category still counts those words, which is why there is something to practise under a
        // heading that names no fault.
        QTest::newRow("another word typed is no habit")
            << kind(A, {{3, 1}}, {{Categorie::KlankgroepLang, 0, 5}}, {{Verwarring::Anders, 5, {}}})
            << QStringLiteral("Sara maakte tot nu toe geen fout die terugkwam.")
            << QStringLiteral("Om te oefenen: klankgroepwoorden met lange klank (5 van de 5 fout). In totaal geoefend: "
                              "1 minuut in 3 reeksen.");
        QTest::newRow("all right") << kind(W, {{1, 3}}, {{Categorie::EiIj, 6, 0}}, {})
                                   << QStringLiteral("Sara had deze week alles goed.")
                                   << QStringLiteral("Deze week geoefend: 3 minuten in 1 reeks.");
        QTest::newRow("not this week") << kind(W, {{0, 0}}, {}, {})
                                       << QStringLiteral("Sara heeft deze week nog niet gespeeld.") << QString();
        QTest::newRow("not in four weeks") << kind(V, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {}, {})
                                           << QStringLiteral("Sara heeft de laatste vier weken niet gespeeld.") << QString();
        // No weeks at all, as against weeks with zero series in the rows above; both leave the
        // line below the heading empty.
        QTest::newRow("never") << kind(A, {}, {}, {}) << QStringLiteral("Sara heeft nog niet gespeeld.") << QString();
    }
    void kopVanEenKind()
    {
        QFETCH(KindSpelling, k);
        QFETCH(QString, kop);
        QFETCH(QString, onder);
        // The local variable fetched above hides the function of the same name, hence the
        // namespace in front.
        QCOMPARE(beheer::kop(k), kop);
        QCOMPARE(onderKop(k), onder);
    }

    void kopVanDeKlas_data()
    {
        QTest::addColumn<KlasSpelling>("k");
        QTest::addColumn<QString>("kop");
        QTest::newRow("nothing played") << KlasSpelling{Periode::VierWeken, {}, {}}
                                        << QStringLiteral("De laatste vier weken is er in de klas niet gespeeld.");
        // Played, but only words without a category ("fietsen").
        QTest::newRow("no word of a category") << KlasSpelling{Periode::VierWeken, {{}, {}, 10}, {}}
                                               << QStringLiteral("De laatste vier weken speelde de klas geen woord van "
                                                                 "een spellingcategorie.");
        QTest::newRow("all right") << KlasSpelling{Periode::DezeWeek, {{{Categorie::EiIj, 6, 0}}, {}}, {}}
                                   << QStringLiteral("Deze week was in de klas alles goed.");
        // The order goes by the number wrong, not by the share: verkleinwoorden have 5 of 6 wrong,
        // the highest share, and still come third after 12 and 7. The fourth category, with 2
        // wrong, drops out of the sentence.
        QTest::newRow("the three most wrong")
            << KlasSpelling{Periode::Alles,
                            {{{Categorie::EiIj, 3, 12}, {Categorie::Langermaakwoord, 5, 7}, {Categorie::Verkleinwoord, 1, 5},
                              {Categorie::Zingwoord, 9, 2}},
                             {}},
                            {}}
            << QStringLiteral("Tot nu toe ging in de klas het vaakst mis: ei/ij-woorden (12 keer fout), "
                              "langermaakwoorden (7 keer fout) en verkleinwoorden (5 keer fout).");
        // A category without mistakes is not used to fill up the three places.
        QTest::newRow("one wrong, the rest right")
            << KlasSpelling{Periode::DezeWeek, {{{Categorie::EiIj, 0, 1}, {Categorie::Luchtwoord, 4, 0}}, {}}, {}}
            << QStringLiteral("Deze week ging in de klas het vaakst mis: ei/ij-woorden (1 keer fout).");
    }
    void kopVanDeKlas()
    {
        QFETCH(KlasSpelling, k);
        QFETCH(QString, kop);
        QCOMPARE(klasKop(k), kop);
    }

    void meervoudVanElkeCategorie()
    {
        // A category added later needs "woord" in its name, or a plural of its own.
        for (const Categorie c : spelling::alle()) {
            const QString een = spelling::naam(c);
            const QString veel = meervoud(c);
            // The plural adds just "en" to "woord", two characters, wherever that stands in the
            // name; the check below has one with more words after it.
            QVERIFY2(veel.contains(QStringLiteral("woorden")) && veel.size() == een.size() + 2,
                     qPrintable(een + QStringLiteral(" -> ") + veel));
        }
        QCOMPARE(meervoud(Categorie::KlankgroepKort), QStringLiteral("klankgroepwoorden met korte klank"));
    }

    void groepSorteertOpGetallen_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QStringList>("oplopend");
        // Shares of 9 %, 80 % and 100 % and speeds of 9, 80 and 100: as text they would sort 100, 80, 9.
        QTest::newRow("name") << int(GroepsModel::Kind)
                              << QStringList{QStringLiteral("Bram"), QStringLiteral("\u00c9mile"), QStringLiteral("noor"),
                                             QStringLiteral("Pim"), QStringLiteral("Zoë")};
        QTest::newRow("series") << int(GroepsModel::Reeksen)
                                << QStringList{QStringLiteral("Zoë"), QStringLiteral("Pim"), QStringLiteral("noor"),
                                               QStringLiteral("Bram"), QStringLiteral("\u00c9mile")};
        QTest::newRow("share right") << int(GroepsModel::Goed)
                                     << QStringList{QStringLiteral("Zoë"), QStringLiteral("Pim"), QStringLiteral("Bram"),
                                                    QStringLiteral("noor"), QStringLiteral("\u00c9mile")};
        // Without a right answer no speed: below every speed, as a week not played.
        QTest::newRow("speed") << int(GroepsModel::Snelheid)
                               << QStringList{QStringLiteral("Zoë"), QStringLiteral("Pim"), QStringLiteral("\u00c9mile"),
                                              QStringLiteral("noor"), QStringLiteral("Bram")};
        QTest::newRow("trend") << int(GroepsModel::TrendKolom)
                               << QStringList{QStringLiteral("Zoë"), QStringLiteral("noor"), QStringLiteral("Pim"),
                                              QStringLiteral("Bram"), QStringLiteral("\u00c9mile")};
        // 9, 80 and 100 minutes this week: as text "100 min" would come first.
        QTest::newRow("time") << int(GroepsModel::Tijd)
                              << QStringList{QStringLiteral("Pim"), QStringLiteral("Zoë"), QStringLiteral("noor"),
                                             QStringLiteral("\u00c9mile"), QStringLiteral("Bram")};
        // Nothing to practise lowest; then the categories as a Dutch reader sorts them.
        QTest::newRow("to practise") << int(GroepsModel::TeOefenen)
                                     << QStringList{QStringLiteral("Bram"), QStringLiteral("Pim"), QStringLiteral("noor"),
                                                    QStringLiteral("\u00c9mile"), QStringLiteral("Zoë")};
    }
    void groepSorteertOpGetallen()
    {
        QFETCH(int, kolom);
        QFETCH(QStringList, oplopend);
        GroepsModel model;
        // Five rows chosen so that each column gives a different kind of order: Zoë has no series
        // this week, Pim has one with nothing right, and noor and Pim have no previous week.
        model.zetRijen({rij(QStringLiteral("noor"), 2, 0.8, 80),
                        rij(QStringLiteral("Bram"), 10, 0.09, 100, 1, 0.5, 90),
                        rij(QStringLiteral("\u00c9mile"), 12, 1.0, 9, 1, 0.5, 20),
                        rij(QStringLiteral("Zoë"), 0, 0, 0, 1, 0.5, 20),
                        rij(QStringLiteral("Pim"), 1, 0, 0)});
        // Milliseconds for this week and then for the week before. One second must show as less
        // than a minute, not as 0.
        model.zetTijden({{QStringLiteral("noor"), {9 * 60000, 0}},
                         {QStringLiteral("Bram"), {100 * 60000, 5 * 60000}},
                         {QStringLiteral("\u00c9mile"), {80 * 60000, 70 * 60000}},
                         {QStringLiteral("Zoë"), {0, 1000}},
                         {QStringLiteral("Pim"), {0, 0}}});
        // The children are listed here in another order than the rows, so a category has to find
        // its row by name and not by position.
        model.zetTeOefenen({{QStringLiteral("Pim"), std::nullopt},
                            {QStringLiteral("noor"), Categorie::EiIj},
                            {QStringLiteral("Bram"), std::nullopt},
                            {QStringLiteral("\u00c9mile"), Categorie::KlankgroepLang},
                            {QStringLiteral("Zoë"), Categorie::Verkleinwoord}});
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), int(GroepsModel::AantalKolommen));
        QCOMPARE(model.index(1, GroepsModel::Goed).data().toString(), QStringLiteral("9 %"));
        QCOMPARE(model.index(3, GroepsModel::Goed).data().toString(), QStringLiteral("\u2013"));
        // Played without a right answer: 0 % right, and no speed at all.
        QCOMPARE(model.index(4, GroepsModel::Goed).data().toString(), QStringLiteral("0 %"));
        QCOMPARE(model.index(4, GroepsModel::Snelheid).data().toString(), QStringLiteral("\u2013"));
        QCOMPARE(model.index(1, GroepsModel::Snelheid).data().toString(), QStringLiteral("100"));
        QCOMPARE(model.index(0, GroepsModel::Tijd).data().toString(), QStringLiteral("9 min (0 min)"));
        QCOMPARE(model.index(3, GroepsModel::Tijd).data().toString(), QStringLiteral("0 min (< 1 min)"));
        QCOMPARE(model.index(0, GroepsModel::TeOefenen).data().toString(), QStringLiteral("ei/ij-woorden"));
        // A long name on two lines, as narrow as its longest word.
        QCOMPARE(model.index(2, GroepsModel::TeOefenen).data().toString(),
                 QStringLiteral("klankgroepwoorden\nmet lange klank"));
        QCOMPARE(model.index(1, GroepsModel::TeOefenen).data().toString(), QStringLiteral("\u2013"));
        GroepsSortering sortering;
        sortering.setSourceModel(&model);
        sortering.sort(kolom, Qt::AscendingOrder);
        QStringList namen;
        for (int i = 0; i < sortering.rowCount(); ++i)
            namen << sortering.index(i, GroepsModel::Kind).data().toString();
        QCOMPARE(namen, oplopend);
        // Only the top row is compared after turning the order round. In every column the highest
        // value belongs to one child, while lower down some are equal, and for those a descending
        // sort need not be the exact reverse.
        sortering.sort(kolom, Qt::DescendingOrder);
        QCOMPARE(sortering.index(0, GroepsModel::Kind).data().toString(), oplopend.last());
    }
};

// Runs with a QCoreApplication only, so that no display is needed; a test added here must not
// create a widget or measure a font.
QTEST_GUILESS_MAIN(TstBeheerData)
#include "tst_beheerdata.moc"
