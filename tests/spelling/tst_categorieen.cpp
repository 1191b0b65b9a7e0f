// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling categories of a word: the traps of each rule, the keys that are
// stored, and the rules against a sample of the game's own words rated by hand
// (beoordeeld.tsv).

#include "categorie.h"
#include "paden.h"
#include "woordlijst.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>

using namespace spelling;

namespace {

// The game's four lists, read by the game's own reader, in the order of the
// length choice.
QStringList spelwoorden()
{
    QStringList uit;
    for (const QStringList &lijst : WoordLijst::lengtelijstWoorden(Paden(QStringLiteral(TUIMEL_SOURCE_DIR "/assets")))) {
        if (lijst.isEmpty())
            return {};
        uit += lijst;
    }
    return uit;
}

// A sample of `aantal` words drawn by a generator the standard fixes bit for
// bit, in list order, so the draw is the same everywhere; `rest` gets the
// words not drawn.
QStringList steekproef(const QStringList &woorden, std::size_t aantal, std::uint32_t zaad, QStringList *rest = nullptr)
{
    std::vector<qsizetype> index(std::size_t(woorden.size()));
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = qsizetype(i);
    std::mt19937 gen(zaad);
    aantal = std::min(aantal, index.size());
    for (std::size_t k = 0; k < aantal; ++k)
        std::swap(index[k], index[k + gen() % (index.size() - k)]);
    std::sort(index.begin(), index.begin() + qsizetype(aantal));
    std::sort(index.begin() + qsizetype(aantal), index.end());
    QStringList uit;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (i < aantal)
            uit.append(woorden[index[i]]);
        else if (rest)
            rest->append(woorden[index[i]]);
    }
    return uit;
}

struct Oordelen {
    QStringList woorden;
    QList<Categorieen> categorieen;
};

Oordelen leesOordelen(const QString &bestand)
{
    Oordelen uit;
    QFile f(QStringLiteral(TUIMEL_SOURCE_DIR "/tests/spelling/") + bestand);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return uit;
    for (const QString &regel : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (regel.startsWith(u'#'))
            continue;
        const QStringList kolommen = regel.split(u'\t');
        Categorieen c;
        for (const QString &s : kolommen.value(1).split(u' ', Qt::SkipEmptyParts)) {
            if (const auto k = uitSleutel(s))
                c.voegToe(*k);
            else if (s != u"-")
                qWarning("%s: unknown category %s", qPrintable(kolommen[0]), qPrintable(s));
        }
        uit.woorden.append(kolommen[0]);
        uit.categorieen.append(c);
    }
    return uit;
}

struct Uitslag {
    int woorden = 0;
    int heelGoed = 0;      // every category of the word right
    int valsGevonden = 0;  // a category named that the rating does not give
};

// Compares the rules with the rating and prints the share right per category.
Uitslag vergelijk(const Oordelen &o)
{
    Uitslag u;
    u.woorden = int(o.woorden.size());
    std::array<int, AantalCategorieen> beide{}, alleenRegel{}, alleenOordeel{};
    for (int i = 0; i < u.woorden; ++i) {
        const Categorieen regel = categorieen(o.woorden[i]);
        if (regel == o.categorieen[i])
            ++u.heelGoed;
        QStringList verschil;
        for (Categorie c : alle()) {
            const bool r = regel.bevat(c);
            const bool b = o.categorieen[i].bevat(c);
            const auto k = std::size_t(c);
            if (r && b) {
                ++beide[k];
            } else if (r) {
                ++alleenRegel[k];
                verschil.append(QStringLiteral("+") + sleutel(c));
            } else if (b) {
                ++alleenOordeel[k];
                verschil.append(QStringLiteral("-") + sleutel(c));
            }
        }
        if (!verschil.isEmpty())
            qInfo("%s\t%s", qPrintable(o.woorden[i]), qPrintable(verschil.join(u' ')));
    }
    qInfo("category\trated\tfound\tboth\tfound, not rated\trated, not found\tshare right");
    for (Categorie c : alle()) {
        const auto k = std::size_t(c);
        const int geraakt = beide[k] + alleenOordeel[k];
        u.valsGevonden += alleenRegel[k];
        if (geraakt + alleenRegel[k] == 0)
            continue;
        qInfo("%s\t%d\t%d\t%d\t%d\t%d\t%.1f%%", qPrintable(sleutel(c)), geraakt, beide[k] + alleenRegel[k],
              beide[k], alleenRegel[k], alleenOordeel[k],
              100.0 * (u.woorden - alleenRegel[k] - alleenOordeel[k]) / u.woorden);
    }
    qInfo("%d words; all categories right for %d (%.1f%%); %d named that the rating does not give", u.woorden,
          u.heelGoed, 100.0 * u.heelGoed / std::max(1, u.woorden), u.valsGevonden);
    return u;
}

} // namespace

class TstCategorieen : public QObject {
    Q_OBJECT
private slots:
    void regels_data();
    void regels();
    void sleutels_blijven();
    void steekproef_uit_de_lijsten_data();
    void steekproef_uit_de_lijsten();
};

void TstCategorieen::regels_data()
{
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QStringList>("wel");
    QTest::addColumn<QStringList>("niet");
    auto rij = [](const char *w, QStringList wel, QStringList niet) {
        QTest::newRow(w) << QString::fromUtf8(w) << wel << niet;
    };
    // ei/ij, and where the letters are no /ɛi/: the ij of -lijk, the ei of -heid.
    rij("fijn", {"ei-ij"}, {});
    rij("trein", {"ei-ij"}, {});
    rij("IJsland", {"ei-ij"}, {});
    rij("gelijk", {"ei-ij"}, {"lijk"});
    rij("vergelijken", {"ei-ij"}, {"lijk"});
    rij("mogelijk", {"lijk", "klankgroep-lang"}, {"ei-ij"});
    rij("lelijk", {"lijk"}, {"ei-ij"});
    rij("lijk", {"ei-ij"}, {"lijk"});
    rij("blijkbaar", {"ei-ij"}, {"lijk"});
    rij("waarheid", {"heid"}, {"ei-ij", "langermaak"});
    rij("veiligheidsgordel", {"heid", "ig", "ei-ij"}, {});
    // -ig only as a suffix.
    rij("zonnig", {"ig", "klankgroep-kort"}, {});
    rij("big", {}, {"ig"});
    rij("liggen", {"klankgroep-kort"}, {"ig"});
    rij("krijgen", {"ei-ij"}, {"ig"});
    rij("reinigen", {"ig", "ei-ij"}, {});
    // au/ou, and ou heard as oe, eau heard as oo.
    rij("koud", {"au-ou", "langermaak"}, {});
    rij("vrouw", {"au-ou"}, {"eeuw-ieuw-uw"});
    rij("route", {"route"}, {"au-ou"});
    rij("douchen", {"route", "chef"}, {"au-ou"});
    rij("gedoucht", {"route", "chef"}, {"au-ou"});
    rij("cadeau", {"cadeau", "cola"}, {"au-ou"});
    rij("restaurant", {}, {"au-ou"});
    // Diminutives, and what only looks like one.
    rij("huisje", {"verkleinwoord"}, {});
    rij("koninkje", {"verkleinwoord", "plank"}, {});
    rij("balletje", {"verkleinwoord", "klankgroep-kort"}, {});
    rij("boompje", {"verkleinwoord"}, {});
    rij("meisje", {"ei-ij"}, {"verkleinwoord"});
    rij("buurmeisje", {"ei-ij"}, {"verkleinwoord"});
    rij("trucje", {"verkleinwoord"}, {});
    rij("oranje", {}, {"verkleinwoord"});
    rij("hondje", {"verkleinwoord", "langermaak"}, {});
    // ng and nk as one sound, not the n of a prefix or of -en.
    rij("koning", {"zing", "klankgroep-lang"}, {});
    rij("aangeven", {}, {"zing"});
    rij("ongeluk", {}, {"zing"});
    rij("ingang", {"zing"}, {});
    rij("samengaan", {}, {"zing"});
    rij("drinken", {"plank"}, {});
    rij("binnenkomen", {"klankgroep-kort"}, {"plank"});
    // -cht after a short vowel; ligt is no luchtwoord.
    rij("nacht", {"lucht"}, {});
    rij("ligt", {}, {"lucht"});
    // Long vowels before r and l; the j heard in aai, ooi, oei; the u before w.
    rij("deur", {"eer-oor-eur-eel"}, {});
    rij("meel", {"eer-oor-eur-eel"}, {});
    rij("mooi", {"aai-ooi-oei"}, {});
    rij("leeuw", {"eeuw-ieuw-uw"}, {});
    rij("duwen", {"eeuw-ieuw-uw"}, {"klankgroep-lang"});
    // A final d or b, also in "lied" and "hond"; a d before a compound's next part.
    rij("lied", {"langermaak"}, {});
    rij("web", {"langermaak"}, {});
    rij("handdoek", {"langermaak"}, {});
    rij("indruk", {}, {"langermaak"});
    rij("verdriet", {}, {"langermaak"});
    rij("regendruppel", {"klankgroep-kort"}, {"langermaak"});
    rij("tafellamp", {"klankgroep-lang"}, {"klankgroep-kort"});
    rij("weggooien", {"aai-ooi-oei"}, {"klankgroep-kort"});
    rij("verrekijker", {"ei-ij"}, {"klankgroep-lang"});
    rij("brandde", {}, {"langermaak", "klankgroep-kort"});
    rij("wordt", {}, {"langermaak"});
    // Syllables: a doubled consonant after a short vowel, one vowel letter
    // ending an open syllable; not the two letters of two parts, not a schwa.
    rij("bommen", {"klankgroep-kort"}, {"klankgroep-lang"});
    rij("bomen", {"klankgroep-lang"}, {"klankgroep-kort"});
    rij("leven", {"klankgroep-lang"}, {});
    rij("wandelen", {}, {"klankgroep-lang"});
    rij("gemaakt", {}, {"klankgroep-lang"});
    rij("onaardig", {"ig"}, {"klankgroep-lang"});
    rij("terug", {}, {"klankgroep-lang"});
    rij("tekenen", {"klankgroep-lang"}, {});
    rij("ooievaar", {"aai-ooi-oei"}, {"klankgroep-lang"});
    rij("goedemorgen", {}, {"klankgroep-lang"});
    rij("optreden", {"klankgroep-lang"}, {});
    rij("verrassen", {"klankgroep-kort"}, {});
    rij("onnodig", {"ig", "klankgroep-lang"}, {"klankgroep-kort"});
    rij("taxi", {"taxi"}, {"klankgroep-lang"});
    // c heard as s or k; -tie heard as tsie; -isch; ch heard as sj; th heard as t.
    rij("citroen", {"cent"}, {});
    rij("circus", {"cent", "cola"}, {});
    rij("school", {}, {"cola", "cent"});
    rij("politie", {"politie", "klankgroep-lang"}, {});
    rij("politieauto", {"politie", "au-ou"}, {});
    rij("vakantie", {"politie"}, {});
    rij("dertien", {}, {"politie"});
    rij("kwartier", {}, {"politie"});
    rij("kwestie", {}, {"politie"});
    rij("logisch", {"isch", "klankgroep-lang"}, {});
    rij("chef", {"chef"}, {});
    rij("schip", {}, {"chef"});
    rij("lachen", {}, {"chef", "klankgroep-lang"});
    rij("thee", {"thee"}, {});
    rij("ijsthee", {"thee", "ei-ij"}, {});
    rij("gastheer", {"eer-oor-eur-eel"}, {"thee"});
    rij("uithalen", {"klankgroep-lang"}, {"thee"});
    // Accents and the diaeresis; x; the 's of a plural; parts of a phrase.
    rij("café", {"cafe", "cola"}, {});
    rij("ideeën", {"cafe"}, {});
    rij("opa's", {"komma-s"}, {});
    rij("zee-egel", {"klankgroep-lang"}, {"cafe"});
    rij("de hond", {"langermaak"}, {});
    rij("", {}, {});
}

void TstCategorieen::regels()
{
    QFETCH(QString, woord);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    const QStringList gevonden = sleutels(categorieen(woord)).split(u' ', Qt::SkipEmptyParts);
    for (const QString &s : wel)
        QVERIFY2(gevonden.contains(s), qPrintable(woord + QStringLiteral(": no ") + s + QStringLiteral(" in ") + gevonden.join(u' ')));
    for (const QString &s : niet)
        QVERIFY2(!gevonden.contains(s), qPrintable(woord + QStringLiteral(": ") + s + QStringLiteral(" in ") + gevonden.join(u' ')));
    if (woord.isEmpty())
        QVERIFY(gevonden.isEmpty());
}

void TstCategorieen::sleutels_blijven()
{
    // Stored in databases and settings: a key may never change or be shared.
    QCOMPARE(sleutel(Categorie::EiIj), QStringLiteral("ei-ij"));
    QCOMPARE(sleutel(Categorie::KlankgroepLang), QStringLiteral("klankgroep-lang"));
    QCOMPARE(sleutel(Categorie::KommaS), QStringLiteral("komma-s"));
    QSet<QString> gezien;
    for (Categorie c : alle()) {
        QVERIFY(!gezien.contains(sleutel(c)));
        gezien.insert(sleutel(c));
        QCOMPARE(uitSleutel(sleutel(c)), std::optional<Categorie>(c));
        QVERIFY(!naam(c).isEmpty() && !uitleg(c).isEmpty());
    }
    QCOMPARE(gezien.size(), AantalCategorieen);
    QCOMPARE(uitSleutel(QStringLiteral("ei/ij-woord")), std::nullopt);
    // A set as a column holds it, and back; a key of a later version is skipped.
    const Categorieen c = categorieen(QStringLiteral("nachtjes"));
    QCOMPARE(sleutels(c), QStringLiteral("verkleinwoord lucht"));
    QCOMPARE(uitSleutels(sleutels(c) + QStringLiteral(" later-woord")), c);
}

void TstCategorieen::steekproef_uit_de_lijsten_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<double>("minimum");
    // Three samples, each drawn from the words the ones before did not take.
    // beoordeeld.tsv: 300 words, rated before the rules were written and used
    // while writing them. nagekeken.tsv: 100 more, rated once the rules stood;
    // what it showed mended three rules. controle.tsv: 100 more, rated after
    // that and never used to change a rule: its figure is the honest one. The
    // floors lie a little below today's figures, so that a rule that gets
    // worse shows.
    QTest::newRow("beoordeeld") << QStringLiteral("beoordeeld.tsv") << 0.92;
    QTest::newRow("nagekeken") << QStringLiteral("nagekeken.tsv") << 0.90;
    QTest::newRow("controle") << QStringLiteral("controle.tsv") << 0.85;
}

void TstCategorieen::steekproef_uit_de_lijsten()
{
    QFETCH(QString, bestand);
    QFETCH(double, minimum);
    const QStringList woorden = spelwoorden();
    QVERIFY(woorden.size() > 3000);
    QStringList rest;
    QStringList rest2;
    const QStringList trekkingen[] = {
        steekproef(woorden, 300, 20270102u, &rest),
        steekproef(rest, 100, 20270103u, &rest2),
        steekproef(rest2, 100, 20270104u),
    };
    const QStringList &getrokken = trekkingen[QTest::currentDataTag() == QByteArray("beoordeeld") ? 0
                                              : QTest::currentDataTag() == QByteArray("nagekeken")  ? 1
                                                                                                    : 2];

    const Oordelen o = leesOordelen(bestand);
    // The table rates exactly the words drawn: none picked by hand, none unknown.
    QCOMPARE(o.woorden, getrokken);
    const Uitslag u = vergelijk(o);
    QVERIFY2(double(u.heelGoed) / u.woorden >= minimum, qPrintable(QString::number(u.heelGoed)));
    // Conservative rules: what they name, a teacher names. A rule that starts
    // guessing shows here first.
    QVERIFY2(u.valsGevonden <= u.woorden / 50, qPrintable(QString::number(u.valsGevonden)));
}

QTEST_GUILESS_MAIN(TstCategorieen)
#include "tst_categorieen.moc"
