// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellingbeeld.h"

#include <QHash>

#include <algorithm>

#include <cmath>

namespace beheer {

using spelling::Categorie;
using spelling::Verwarring;

namespace {
// Turns the figures a Lezer gives into weeks, totals and Dutch sentences, for one child and for
// the class. The two functions leesKindSpelling and leesKlasSpelling fill plain structs; kop,
// onderKop and klasKop then word those structs without going back to the reader. A child's head
// line rests on gewoonte, which adds up confusions that share a sentence from zinVoor, and the
// line below it on teOefenen. Both, like klasKop, count on lists that arrive with the highest
// counts first: nothing here sorts them.
QString reeksenTekst(int n)
{
    return n == 1 ? QStringLiteral("1 reeks") : QStringLiteral("%1 reeksen").arg(n);
}

// "a", "a en b", "a, b en c".
QString opsomming(const QStringList &delen)
{
    // None gives an empty text and one gives itself. An empty list has to leave here, since last()
    // below needs an element.
    if (delen.size() <= 1)
        return delen.join(QString());
    return delen.mid(0, delen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + delen.last();
}
} // namespace

QList<Periode> perioden()
{
    return {Periode::DezeWeek, Periode::VierWeken, Periode::Alles};
}

QString periodeNaam(Periode p)
{
    // Without a default the compiler can warn when a period is added to the enum and not here.
    switch (p) {
    case Periode::DezeWeek:
        return QStringLiteral("Deze week");
    case Periode::VierWeken:
        return QStringLiteral("Vier weken");
    case Periode::Alles:
        break;
    }
    return QStringLiteral("Alles");
}

QString meervoud(Categorie c)
{
    // Every school name holds "woord" once: "ei/ij-woord", "klankgroepwoord met korte klank".
    QString n = spelling::naam(c);
    const qsizetype i = n.indexOf(QStringLiteral("woord"));
    // "woord" has five letters, so i + 5 is just behind it: in "ei/ij-woord" i is 6 and "en" goes
    // in at 11. A name without "woord" stays as it is.
    if (i >= 0)
        n.insert(i + 5, QStringLiteral("en"));
    return n;
}

QString zinVoor(Verwarring v)
{
    // The text is also the key by which gewoonte adds kinds together. The two ways of a confusion
    // must return exactly the same sentence, or they are counted apart.
    switch (v) {
    case Verwarring::EiVoorIj:
    case Verwarring::IjVoorEi:
        return QStringLiteral("verwart ei en ij");
    case Verwarring::YVoorIj:
        return QStringLiteral("schrijft y voor ij");
    case Verwarring::AuVoorOu:
    case Verwarring::OuVoorAu:
        return QStringLiteral("verwart au en ou");
    case Verwarring::TVoorD:
        return QStringLiteral("schrijft t voor d aan het eind");
    case Verwarring::DVoorT:
        return QStringLiteral("schrijft d voor t aan het eind");
    case Verwarring::PVoorB:
        return QStringLiteral("schrijft p voor b aan het eind");
    case Verwarring::EenVoorTwee:
        return QStringLiteral("schrijft \u00e9\u00e9n letter waar er twee horen");
    case Verwarring::TweeVoorEen:
        return QStringLiteral("schrijft twee letters waar er \u00e9\u00e9n hoort");
    case Verwarring::GVoorCh:
    case Verwarring::ChVoorG:
        return QStringLiteral("verwart g en ch");
    case Verwarring::FVoorV:
    case Verwarring::VVoorF:
        return QStringLiteral("verwart f en v");
    case Verwarring::SVoorZ:
    case Verwarring::ZVoorS:
        return QStringLiteral("verwart s en z");
    case Verwarring::KVoorC:
        return QStringLiteral("schrijft k voor c");
    case Verwarring::SVoorC:
        return QStringLiteral("schrijft s voor c");
    case Verwarring::JVoorI:
        return QStringLiteral("schrijft j voor i");
    case Verwarring::UgVoorIg:
        return QStringLiteral("schrijft ug voor ig");
    case Verwarring::LukVoorLijk:
        return QStringLiteral("schrijft luk voor lijk");
    case Verwarring::IesVoorIsch:
        return QStringLiteral("schrijft ies voor isch");
    case Verwarring::LetterWeg:
        return QStringLiteral("vergeet letters");
    case Verwarring::LetterErbij:
        return QStringLiteral("typt letters te veel");
    case Verwarring::Omgewisseld:
        return QStringLiteral("wisselt letters om");
    case Verwarring::Hoofdletter:
        return QStringLiteral("vergist zich in hoofdletters");
    case Verwarring::Accent:
        return QStringLiteral("vergeet accenten en trema's");
    case Verwarring::Spatie:
        return QStringLiteral("typt spaties verkeerd");
    // No sentence for these: gewoonte passes them over, and SpellingVak gives their row no
    // tooltip.
    case Verwarring::Anders:
    case Verwarring::Leeg:
        break;
    }
    return {};
}

QString minutenKort(qint64 ms)
{
    if (ms <= 0)
        return QStringLiteral("0 min");
    // Caught before the rounding, which would make 20 seconds "0 min" and 40 seconds "1 min".
    if (ms < 60000)
        return QStringLiteral("< 1 min");
    // Rounds to the nearest minute, halves up: 89999 ms is 1 min, 90000 ms is 2 min.
    return QStringLiteral("%1 min").arg(std::llround(double(ms) / 60000.0));
}

QString minutenLang(qint64 ms)
{
    if (ms <= 0)
        return QStringLiteral("geen tijd");
    if (ms < 60000)
        return QStringLiteral("minder dan een minuut");
    const long long m = std::llround(double(ms) / 60000.0);
    // The singular goes by the rounded number, so it holds from 60000 up to 89999 ms.
    return m == 1 ? QStringLiteral("1 minuut") : QStringLiteral("%1 minuten").arg(m);
}

int KindSpelling::reeksen() const
{
    int n = 0;
    for (const WeekTijd &w : weken)
        n += w.reeksen;
    return n;
}

qint64 KindSpelling::ms() const
{
    qint64 n = 0;
    for (const WeekTijd &w : weken)
        n += w.ms;
    return n;
}

KindSpelling leesKindSpelling(const Lezer &lezer, const QString &speler, Periode periode, QDate vandaag)
{
    KindSpelling k;
    k.speler = speler;
    k.periode = periode;
    k.vandaag = vandaag;
    k.cijfers = lezer.spellingCijfers(speler, periode, vandaag);
    const QList<WeekTijd> gespeeld = lezer.tijdGeoefend(speler, periode, vandaag);
    if (periode == Periode::Alles) {
        // Turned round, so that the weeks stand newest first as in the other periods. Weeks
        // without play are not filled in here.
        k.weken = QList<WeekTijd>(gespeeld.crbegin(), gespeeld.crend());
        return k;
    }
    // A week not played is a figure too: it shows as nothing.
    const QDate maandag = verslag::maandagVan(vandaag);
    // Counts back by Mondays: i = 0 is the week of vandaag, i = 3 the week that began 21 days
    // before its Monday.
    for (int i = 0; i < (periode == Periode::DezeWeek ? 1 : 4); ++i) {
        // Starts at nothing and is replaced only when the reader has a week with the same Monday,
        // so the list has exactly one or four entries, whatever was played.
        WeekTijd w{maandag.addDays(-7 * i), 0, 0};
        for (const WeekTijd &g : gespeeld)
            if (g.maandag == w.maandag)
                w = g;
        k.weken << w;
    }
    return k;
}

// Works in three steps: add up the kinds that share a sentence, take the sentence with the highest
// total, then pick its examples. Adding first matters: 3 times ei for ij and 2 times ij for ei
// make 5, and win from 4 times t for d.
std::optional<Gewoonte> gewoonte(const QList<spelling::VerwarringTelling> &verwarringen)
{
    struct Samen {
        Gewoonte g;
        QList<QStringList> perSoort; // each way's examples, as the list gives them
    };
    QList<Samen> samen;
    for (const spelling::VerwarringTelling &t : verwarringen) {
        const QString zin = zinVoor(t.soort);
        // Left out before the count, so a kind without a sentence can't win, however often it
        // came.
        if (zin.isEmpty())
            continue;
        // A plain search in a list rather than a hash, because the order of first meeting settles
        // a tie below.
        auto it = std::find_if(samen.begin(), samen.end(), [&](const Samen &s) { return s.g.zin == zin; });
        if (it == samen.end()) {
            samen << Samen{Gewoonte{zin, 0, {}}, {}};
            // Appending may move the list's storage, so the iterator is taken anew.
            it = samen.end() - 1;
        }
        it->g.aantal += t.aantal;
        it->perSoort << t.voorbeelden;
    }
    // The most often; between equals the one the list (most often first) met first.
    const auto beste = std::max_element(samen.begin(), samen.end(),
                                        [](const Samen &a, const Samen &b) { return a.g.aantal < b.g.aantal; });
    // The end test comes first: with no kind that has a sentence there is nothing to read a count
    // from. A single mistake is no habit.
    if (beste == samen.end() || beste->g.aantal < 2)
        return std::nullopt;
    // Both ways in turn ("fijn → fein, trein → trijn"), so that the examples
    // show the confusion rather than one way of it three times.
    Gewoonte &g = beste->g;
    // Round i takes the i-th example of each way. With {a, b} and {c} the order becomes a, c, b.
    for (qsizetype i = 0; g.voorbeelden.size() < spelling::Teller::MaxVoorbeelden; ++i) {
        bool meer = false;
        for (const QStringList &vb : beste->perSoort) {
            if (i >= vb.size())
                continue;
            meer = true;
            // The room is tested again here, since the limit can be reached halfway through a
            // round. An example already taken is passed over.
            if (!g.voorbeelden.contains(vb[i]) && g.voorbeelden.size() < spelling::Teller::MaxVoorbeelden)
                g.voorbeelden << vb[i];
        }
        // No way had an i-th example, so later rounds have none either. Without this stop, a habit
        // with fewer examples than the limit would loop for ever.
        if (!meer)
            break;
    }
    return g;
}

// Looks at the front only, so it relies on the order of the list. A front with 2 wrong gives none,
// one with 3 is named.
std::optional<spelling::CategorieTelling> teOefenen(const QList<spelling::CategorieTelling> &categorieen)
{
    // Most wrong first, as the game's own choice of "oefen: ..." takes it.
    if (categorieen.isEmpty() || categorieen.front().fout < 3)
        return std::nullopt;
    return categorieen.front();
}

QString kop(const KindSpelling &k)
{
    const QString &wie = k.speler;
    // Comes first: without play the figures are empty too, and would otherwise read as everything
    // right.
    if (k.reeksen() == 0) {
        switch (k.periode) {
        case Periode::DezeWeek:
            return QStringLiteral("%1 heeft deze week nog niet gespeeld.").arg(wie);
        case Periode::VierWeken:
            return QStringLiteral("%1 heeft de laatste vier weken niet gespeeld.").arg(wie);
        case Periode::Alles:
            break;
        }
        return QStringLiteral("%1 heeft nog niet gespeeld.").arg(wie);
    }
    // All three texts go into one arg call, so a "%1" inside a name or an example is not filled in
    // as a place.
    if (const std::optional<Gewoonte> g = gewoonte(k.cijfers.verwarringen))
        return QStringLiteral("%1 %2 (%3)").arg(wie, g->zin, g->voorbeelden.join(QStringLiteral(", ")));
    // No habit doesn't yet mean no mistakes: one may have come once, or be of a kind without a
    // sentence. Only when both lists show nothing wrong does the line say that all was right.
    const bool foutloos = k.cijfers.verwarringen.isEmpty()
                          && std::all_of(k.cijfers.categorieen.cbegin(), k.cijfers.categorieen.cend(),
                                         [](const spelling::CategorieTelling &t) { return t.fout == 0; });
    const QString wanneer = k.periode == Periode::DezeWeek    ? QStringLiteral("deze week")
                            : k.periode == Periode::VierWeken ? QStringLiteral("de laatste vier weken")
                                                              : QStringLiteral("tot nu toe");
    return foutloos ? QStringLiteral("%1 had %2 alles goed.").arg(wie, wanneer)
                    : QStringLiteral("%1 maakte %2 geen fout die terugkwam.").arg(wie, wanneer);
}

QString onderKop(const KindSpelling &k)
{
    // An empty text also tells SpellingVak to leave out the tooltip about time.
    if (k.reeksen() == 0)
        return {};
    QStringList zinnen;
    // The total is right and wrong together: 3 right and 6 wrong reads "6 van de 9 fout". Without
    // a category to practise, the line has the time only.
    if (const auto c = teOefenen(k.cijfers.categorieen))
        zinnen << QStringLiteral("Om te oefenen: %1 (%2 van de %3 fout).")
                      .arg(meervoud(c->categorie))
                      .arg(c->fout)
                      .arg(c->goed + c->fout);
    const QString tijd = QStringLiteral("%1 in %2.").arg(minutenLang(k.ms()), reeksenTekst(k.reeksen()));
    switch (k.periode) {
    case Periode::DezeWeek:
        zinnen << QStringLiteral("Deze week geoefend: ") + tijd;
        break;
    case Periode::VierWeken:
        zinnen << QStringLiteral("De laatste vier weken geoefend: ") + tijd;
        break;
    case Periode::Alles:
        zinnen << QStringLiteral("In totaal geoefend: ") + tijd;
        break;
    }
    return zinnen.join(QLatin1Char(' '));
}

KlasSpelling leesKlasSpelling(const Lezer &lezer, Periode periode, QDate vandaag)
{
    KlasSpelling k{periode, lezer.groepSpelling(periode, vandaag), {}};
    k.nietGelezen = lezer.nietGelezen();
    return k;
}

QString klasKop(const KlasSpelling &k)
{
    const QList<spelling::CategorieTelling> &alle = k.cijfers.categorieen;
    // No categories has two causes, told apart by the number of exercises: words were played but
    // none has a category, or nothing was played.
    if (alle.isEmpty()) {
        const auto zin = [&](const char *week, const char *vier, const char *ooit) {
            return QString::fromUtf8(k.periode == Periode::DezeWeek    ? week
                                     : k.periode == Periode::VierWeken ? vier
                                                                       : ooit);
        };
        // Played, but no word of the period has a spelling category.
        if (k.cijfers.oefeningen > 0)
            return zin("Deze week speelde de klas nog geen woord van een spellingcategorie.",
                       "De laatste vier weken speelde de klas geen woord van een spellingcategorie.",
                       "De klas speelde nog geen woord van een spellingcategorie.");
        return zin("Deze week is er in de klas nog niet gespeeld.",
                   "De laatste vier weken is er in de klas niet gespeeld.", "In de klas is nog niet gespeeld.");
    }
    QStringList meest;
    for (const spelling::CategorieTelling &t : alle) {
        // The first category without mistakes ends the list, as those after it have none either
        // when the most wrong come first. At most three are named.
        if (t.fout == 0 || meest.size() == 3)
            break;
        meest << QStringLiteral("%1 (%2 keer fout)").arg(meervoud(t.categorie)).arg(t.fout);
    }
    const QString wanneer = k.periode == Periode::DezeWeek    ? QStringLiteral("Deze week")
                            : k.periode == Periode::VierWeken ? QStringLiteral("De laatste vier weken")
                                                              : QStringLiteral("Tot nu toe");
    // Categories were met, but the first already had nothing wrong.
    if (meest.isEmpty())
        return QStringLiteral("%1 was in de klas alles goed.").arg(wanneer);
    return QStringLiteral("%1 ging in de klas het vaakst mis: %2.").arg(wanneer, opsomming(meest));
}

// Reads four weeks and keeps two: this one and the one before. A child in the reader's answer who
// played only in older weeks still gets an entry, with both times zero; a child not in that answer
// has none.
QHash<QString, KindTijd> leesGroepTijd(const Lezer &lezer, QDate vandaag)
{
    const QDate maandag = verslag::maandagVan(vandaag);
    QHash<QString, KindTijd> uit;
    for (const SpelerTijd &s : lezer.groepTijd(Periode::VierWeken, vandaag)) {
        KindTijd &t = uit[s.speler];
        for (const WeekTijd &w : s.weken) {
            if (w.maandag == maandag)
                t.dezeWeekMs = w.ms;
            else if (w.maandag == maandag.addDays(-7))
                t.vorigeWeekMs = w.ms;
        }
    }
    return uit;
}

QString tijdUitleg()
{
    // The times come ready counted from the reader, so this text has to change along with the way
    // it counts.
    return QStringLiteral("Tijd geoefend: de tijd dat er een woord viel, van het moment dat het begint te vallen tot "
                          "het antwoord, opgeteld over alle woorden. Een woord telt hoogstens \u00e9\u00e9n minuut mee. "
                          "De berichten tussen de woorden, de top tien en een reeks die open bleef staan tellen niet "
                          "mee. Een reeks hoort bij de week waarin ze begon.");
}

} // namespace beheer
