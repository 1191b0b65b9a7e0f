// SPDX-License-Identifier: GPL-3.0-or-later
// Words picked by category (the lengths, the limit, the words got wrong first,
// the draw), and the count that decides which category a player practises.

#include "nep.h"
#include "oefenwoorden.h"
#include "woordlijst.h"

#include <QFile>

#include <QTest>

using namespace spelling;

namespace {

Categorieen een(Categorie c)
{
    Categorieen s;
    s.voegToe(c);
    return s;
}

// Two lists as the game and an own list might hold them: ei/ij-words of 4, 5
// and 7 letters, one word in both, others of no interest.
const QList<QStringList> kLijsten{
    {QStringLiteral("fijn"), QStringLiteral("trein"), QStringLiteral("school"), QStringLiteral("konijnen"),
     QStringLiteral("schrijf"), QStringLiteral("bomen")},
    {QStringLiteral("reis"), QStringLiteral("fijn"), QStringLiteral(""), QStringLiteral("huisje"),
     QStringLiteral("ijsje")},
};

// The game's four lists, read by the game's own reader.
QList<QStringList> spellijsten()
{
    QList<QStringList> uit;
    for (const auto &[bestand, capaciteit] : {std::pair{"woord7.dat", 2884}, std::pair{"woord8.dat", 980},
                                             std::pair{"woord9.dat", 880}, std::pair{"woord10-12.dat", 438}}) {
        QFile f(QStringLiteral(TUIMEL_SOURCE_DIR "/assets/Data/") + QLatin1StringView(bestand));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        WoordLijst lijst(QString::fromLatin1(bestand), capaciteit);
        lijst.leesUit(f.readAll());
        uit.append(QStringList(lijst.Woorden.begin() + 1, lijst.Woorden.begin() + 1 + lijst.AantalWoorden));
    }
    return uit;
}

} // namespace

class TstOefenwoorden : public QObject {
    Q_OBJECT
private slots:
    void kiezen_data();
    void kiezen();
    void schudden();
    void tellen();
    void teOefenen_data();
    void teOefenen();
    void een_week_in_de_klas();
};

void TstOefenwoorden::kiezen_data()
{
    QTest::addColumn<QList<int>>("lengtes");
    QTest::addColumn<int>("hoogstens");
    QTest::addColumn<QStringList>("eerst");
    QTest::addColumn<QStringList>("verwacht"); // sorted after the words that come first
    QTest::addColumn<int>("vooraan");

    const QStringList eiIj{"fijn", "ijsje", "konijnen", "reis", "schrijf", "trein"};
    QTest::newRow("alle") << QList<int>{} << 20 << QStringList{} << eiIj << 0;
    QTest::newRow("lengtes") << QList<int>{4, 7} << 20 << QStringList{} << QStringList{"fijn", "reis", "schrijf"} << 0;
    QTest::newRow("hoogstens") << QList<int>{} << 2 << QStringList{} << QStringList{} << 0;
    QTest::newRow("geen") << QList<int>{} << 0 << QStringList{} << QStringList{} << 0;
    // The words got wrong first, in their order, each once; a word of another
    // category or length among them is left out, one no list holds stays in.
    QTest::newRow("eerst") << QList<int>{} << 20
                           << QStringList{"trein", "school", "trein", "wijzer", "reis"}
                           << QStringList{"trein", "wijzer", "reis", "fijn", "ijsje", "konijnen", "schrijf"} << 3;
    QTest::newRow("eerst en lengte") << QList<int>{5} << 20 << QStringList{"konijnen", "trein"}
                                     << QStringList{"trein", "ijsje"} << 1;
    QTest::newRow("eerst vult alles") << QList<int>{} << 1 << QStringList{"reis", "trein"}
                                      << QStringList{"reis"} << 1;
}

void TstOefenwoorden::kiezen()
{
    QFETCH(QList<int>, lengtes);
    QFETCH(int, hoogstens);
    QFETCH(QStringList, eerst);
    QFETCH(QStringList, verwacht);
    QFETCH(int, vooraan);
    VasteToeval toeval({0.3, 0.9, 0.1, 0.6});
    const QStringList gekozen = kies(kLijsten, {een(Categorie::EiIj), lengtes, hoogstens}, toeval, eerst);
    if (QTest::currentDataTag() == QByteArray("hoogstens")) {
        QCOMPARE(gekozen.size(), 2);
        QCOMPARE(QSet<QString>(gekozen.begin(), gekozen.end()).size(), 2);
        for (const QString &w : gekozen)
            QVERIFY(categorieen(w).bevat(Categorie::EiIj));
        return;
    }
    QCOMPARE(gekozen.mid(0, vooraan), verwacht.mid(0, vooraan));
    QStringList rest = gekozen.mid(vooraan);
    rest.sort();
    QCOMPARE(rest, verwacht.mid(vooraan));
}

void TstOefenwoorden::schudden()
{
    // The order is the Toeval's: the same draws give the same order, others another.
    const spelling::Keuze keuze{een(Categorie::EiIj), {}, 20};
    VasteToeval a({0.0});
    VasteToeval b({0.0});
    VasteToeval c({0.99});
    const QStringList eerste = kies(kLijsten, keuze, a);
    QCOMPARE(kies(kLijsten, keuze, b), eerste);
    QVERIFY(kies(kLijsten, keuze, c) != eerste);
    // Every r() in [0, 1) is a valid draw, also the largest.
    VasteToeval hoog({0.9999999999});
    QCOMPARE(kies(kLijsten, keuze, hoog).size(), eerste.size());
}

void TstOefenwoorden::tellen()
{
    Teller t;
    t.tel(QStringLiteral("fijn"), QStringLiteral("fein"), false);
    t.tel(QStringLiteral("fijn"), QStringLiteral("fijn"), true);
    t.tel(QStringLiteral("trein"), QStringLiteral("trijn"), false);
    t.tel(QStringLiteral("reis"), QStringLiteral("rijs"), false);
    t.tel(QStringLiteral("trein"), QStringLiteral("trijn"), false);
    t.tel(QStringLiteral("wijs"), QStringLiteral("weis"), false);
    t.tel(QStringLiteral("hond"), QStringLiteral("hont"), false);
    // A word that fell through: wrong in its categories, but no confusion.
    t.tel(QStringLiteral("bomen"), QString(), false);
    t.tel(QStringLiteral("bomen"), QStringLiteral("bomen"), true);

    const QList<CategorieTelling> c = t.categorieen();
    QCOMPARE(c.value(0), (CategorieTelling{Categorie::EiIj, 1, 5}));
    // Equal wrong: the lower share right first.
    QCOMPARE(c.value(1), (CategorieTelling{Categorie::Langermaakwoord, 0, 1}));
    QCOMPARE(c.value(2), (CategorieTelling{Categorie::KlankgroepLang, 1, 1}));
    QCOMPARE(c.size(), 3);

    const QList<VerwarringTelling> v = t.verwarringen();
    QCOMPARE(v.size(), 3);
    // The latest examples first, each once, at most three.
    QCOMPARE(v[0], (VerwarringTelling{Verwarring::IjVoorEi, 3,
                                      {QStringLiteral("trein \u2192 trijn"), QStringLiteral("reis \u2192 rijs")}}));
    QCOMPARE(v[1], (VerwarringTelling{Verwarring::EiVoorIj, 2,
                                      {QStringLiteral("wijs \u2192 weis"), QStringLiteral("fijn \u2192 fein")}}));
    QCOMPARE(v[2].soort, Verwarring::TVoorD);
    for (const char *w : {"vijf", "rijk", "lijn", "mijn"})
        t.tel(QString::fromLatin1(w), QStringLiteral("x") + QString::fromLatin1(w).replace(QStringLiteral("ij"), QStringLiteral("ei")), false);
    QCOMPARE(t.verwarringen()[0].soort, Verwarring::EiVoorIj);
    QCOMPARE(t.verwarringen()[0].voorbeelden.size(), Teller::MaxVoorbeelden);
    QCOMPARE(t.verwarringen()[0].voorbeelden[0], QStringLiteral("mijn \u2192 xmein"));
}

void TstOefenwoorden::teOefenen_data()
{
    QTest::addColumn<int>("foutEiIj");
    QTest::addColumn<int>("foutKlankgroep");
    QTest::addColumn<std::optional<Categorie>>("verwacht");
    QTest::newRow("te weinig") << 2 << 0 << std::optional<Categorie>();
    QTest::newRow("drie") << 3 << 0 << std::optional(Categorie::EiIj);
    QTest::newRow("de meeste") << 3 << 4 << std::optional(Categorie::KlankgroepKort);
    QTest::newRow("niets") << 0 << 0 << std::optional<Categorie>();
}

void TstOefenwoorden::teOefenen()
{
    QFETCH(int, foutEiIj);
    QFETCH(int, foutKlankgroep);
    QFETCH(std::optional<Categorie>, verwacht);
    Teller t;
    for (int i = 0; i < foutEiIj; ++i)
        t.tel(QStringLiteral("fijn"), QStringLiteral("fein"), false);
    for (int i = 0; i < foutKlankgroep; ++i)
        t.tel(QStringLiteral("bommen"), QStringLiteral("bomen"), false);
    // Right answers do not make a category to practise.
    for (int i = 0; i < 10; ++i)
        t.tel(QStringLiteral("leeuw"), QStringLiteral("leeuw"), true);
    QCOMPARE(t.teOefenen(3), verwacht);
}

void TstOefenwoorden::een_week_in_de_klas()
{
    // Three children play a week with the mistakes a teacher sees; each gets
    // the category that went wrong for them, and the ei/ij-child its ei/ij
    // practice from the game's own words, the words it got wrong first.
    const QList<QStringList> lijsten = spellijsten();
    QCOMPARE(lijsten.size(), 4);
    struct Kind {
        QList<std::pair<const char *, const char *>> fout;
        std::optional<Categorie> oefenen;
    };
    const Kind kinderen[] = {
        {{{"fijn", "fein"}, {"trein", "trijn"}, {"reis", "rijs"}, {"fijn", "fein"}}, Categorie::EiIj},
        {{{"bomen", "boomen"}, {"lopen", "loopen"}, {"kamer", "kaamer"}}, Categorie::KlankgroepLang},
        {{{"hond", "hont"}, {"lelijk", "lelluk"}}, std::nullopt},
    };
    for (const Kind &k : kinderen) {
        Teller t;
        QStringList gemist;
        for (int dag = 0; dag < 5; ++dag) {
            t.tel(QStringLiteral("school"), QStringLiteral("school"), true);
            t.tel(QStringLiteral("boompje"), QStringLiteral("boompje"), true);
        }
        for (const auto &[woord, antwoord] : k.fout) {
            t.tel(QString::fromLatin1(woord), QString::fromLatin1(antwoord), false);
            gemist.prepend(QString::fromLatin1(woord));
        }
        QCOMPARE(t.teOefenen(3), k.oefenen);
        if (k.oefenen != Categorie::EiIj)
            continue;
        // Two of each: the same example counted twice, shown once.
        QCOMPARE(t.verwarringen().value(0),
                 (VerwarringTelling{Verwarring::EiVoorIj, 2, {QStringLiteral("fijn \u2192 fein")}}));
        QCOMPARE(t.verwarringen().value(1),
                 (VerwarringTelling{Verwarring::IjVoorEi, 2,
                                    {QStringLiteral("reis \u2192 rijs"), QStringLiteral("trein \u2192 trijn")}}));
        VasteToeval toeval({0.42, 0.17, 0.93});
        const QStringList oefen = kies(lijsten, {een(*k.oefenen), {}, 20}, toeval, gemist);
        QCOMPARE(oefen.size(), 20);
        // Most recently missed first, each once.
        QCOMPARE(oefen.mid(0, 3), (QStringList{"fijn", "reis", "trein"}));
        for (const QString &w : oefen)
            QVERIFY2(w.contains(u"ei") || w.contains(u"ij"), qPrintable(w));
    }
    // A teacher's list: 20 diminutives from the game's words of 8 and 9 letters.
    VasteToeval toeval({0.5, 0.25, 0.75});
    const QStringList twintig = kies(lijsten, {een(Categorie::Verkleinwoord), {8, 9}, 20}, toeval);
    QCOMPARE(twintig.size(), 20);
    QCOMPARE(QSet<QString>(twintig.begin(), twintig.end()).size(), 20);
    for (const QString &w : twintig)
        QVERIFY2(w.endsWith(u"je") || w.endsWith(u"jes"), qPrintable(w));
}

QTEST_GUILESS_MAIN(TstOefenwoorden)
#include "tst_oefenwoorden.moc"
