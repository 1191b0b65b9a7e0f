// SPDX-License-Identifier: GPL-3.0-or-later
#include "categorie.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace spelling {

namespace {

struct Beschrijving {
    const char16_t *sleutel;
    const char16_t *naam;
    const char16_t *uitleg;
};

// In the order of the enum.
constexpr std::array<Beschrijving, AantalCategorieen> kBeschrijvingen{{
    {u"ei-ij", u"ei/ij-woord", u"je hoort /ɛi/, je schrijft ei of ij: dat leer je uit je hoofd"},
    {u"au-ou", u"au/ou-woord", u"je hoort /ʌu/, je schrijft au of ou: dat leer je uit je hoofd"},
    {u"verkleinwoord", u"verkleinwoord",
     u"achter het woord komt -je, -tje, -pje, -etje of -kje: huisje, stoeltje, boompje, balletje, koninkje"},
    {u"ig", u"ig-woord", u"je hoort 'ug' aan het eind, je schrijft -ig: zonnig, prettig"},
    {u"lijk", u"lijk-woord", u"je hoort 'luk' aan het eind, je schrijft -lijk: vrolijk, eerlijk"},
    {u"heid", u"heid-woord", u"het achtervoegsel -heid schrijf je altijd zo, met ei en d: waarheid"},
    {u"aai-ooi-oei", u"aai/ooi/oei-woord", u"je hoort een j, maar je schrijft een i: haai, mooi, groei"},
    {u"eeuw-ieuw-uw", u"eeuw/ieuw/uw-woord", u"voor de w schrijf je een u: leeuw, nieuw, duwen"},
    {u"lucht", u"luchtwoord", u"na een korte klank schrijf je -cht: lucht, nacht (maar: ligt, legt, zegt)"},
    {u"zing", u"zingwoord", u"je hoort één klank, je schrijft ng: ring, koning"},
    {u"plank", u"plankwoord", u"je hoort 'ng' en k, je schrijft nk zonder g: bank, drinken"},
    {u"eer-oor-eur-eel", u"eer/oor/eur/eel-woord",
     u"voor r of l klinkt de lange klank anders, maar je schrijft ee, oo of eu: beer, door, deur, meel"},
    {u"langermaak", u"langermaakwoord",
     u"je hoort t of p aan het eind, maar je schrijft d of b: maak het woord langer (honden, webben)"},
    {u"klankgroep-kort", u"klankgroepwoord met korte klank",
     u"je hoort een korte klank aan het eind van de klankgroep: je schrijft de medeklinker dubbel (bom-men)"},
    {u"klankgroep-lang", u"klankgroepwoord met lange klank",
     u"je hoort een lange klank aan het eind van de klankgroep: je schrijft één klinker (bo-men)"},
    {u"cent", u"centwoord", u"je hoort s, je schrijft c (voor e en i): cent, citroen"},
    {u"cola", u"colawoord", u"je hoort k, je schrijft c: cola, computer"},
    {u"politie", u"politiewoord", u"je hoort 'tsie' aan het eind, je schrijft -tie: politie, vakantie"},
    {u"isch", u"isch-woord", u"je hoort 'ies' aan het eind, je schrijft -isch: logisch, tropisch"},
    {u"chef", u"chefwoord", u"je hoort sj, je schrijft ch: chef, machine"},
    {u"thee", u"theewoord", u"je hoort t, je schrijft th: thee, theater"},
    {u"cadeau", u"cadeauwoord", u"je hoort oo, je schrijft eau: cadeau"},
    {u"route", u"routewoord", u"je hoort oe, je schrijft ou: route, douche"},
    {u"cafe", u"caféwoord", u"een letter met een accent of een trema: café, ideeën, ruïne"},
    {u"taxi", u"taxiwoord", u"je hoort ks, je schrijft x: taxi, examen"},
    {u"komma-s", u"komma-s-woord", u"het meervoud met 's na een lange klank aan het eind: opa's, auto's"},
}};

// --- Tables: words whose spelling alone does not tell. Kept here, in one place.

// Stems where ch is heard as sj (ch is usually the g-like sound).
const QStringList kChefStammen{
    QStringLiteral("chef"), QStringLiteral("chauffeu"), QStringLiteral("chocola"), QStringLiteral("machine"), QStringLiteral("machinist"), QStringLiteral("douch"), QStringLiteral("brochure"),
    QStringLiteral("parachut"), QStringLiteral("champagne"), QStringLiteral("champignon"), QStringLiteral("chalet"), QStringLiteral("cheque"), QStringLiteral("chique"),
    QStringLiteral("charm"), QStringLiteral("march"), QStringLiteral("chinee"), QStringLiteral("china"), QStringLiteral("chips"), QStringLiteral("lunch"), QStringLiteral("cliché"),
};
// Stems where ou is heard as oe.
const QStringList kRouteStammen{
    QStringLiteral("route"), QStringLiteral("douch"), QStringLiteral("souvenir"), QStringLiteral("journa"), QStringLiteral("bouillon"), QStringLiteral("coupon"), QStringLiteral("tourn"),
    QStringLiteral("boulevard"), QStringLiteral("rouge"), QStringLiteral("mousse"), QStringLiteral("soufflé"), QStringLiteral("croupier"), QStringLiteral("couscous"),
    QStringLiteral("bouquet"), QStringLiteral("courgette"), QStringLiteral("cousin"), QStringLiteral("routine"),
};
// Stems where au is heard as oo (French), and so no au/ou-word.
const QStringList kAuAlsOo{
    QStringLiteral("restaurant"), QStringLiteral("chauffeu"), QStringLiteral("aubergine"), QStringLiteral("saucijs"),
};
// Words that end like a diminutive but are none: "meisje" is a word of its own,
// the others are adverbs.
const QStringList kGeenVerkleinwoord{
    QStringLiteral("meisje"), QStringLiteral("meisjes"), QStringLiteral("zachtjes"), QStringLiteral("netjes"), QStringLiteral("stilletjes"), QStringLiteral("eventjes"),
    QStringLiteral("effetjes"), QStringLiteral("zoetjes"), QStringLiteral("warmpjes"), QStringLiteral("losjes"), QStringLiteral("koeltjes"), QStringLiteral("knusjes"),
    QStringLiteral("frisjes"), QStringLiteral("stilletje"),
};

// --- Letters and vowel groups ---------------------------------------------------

bool isKlinkerLetter(QChar c)
{
    switch (c.unicode()) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y':
    case u'à': case u'á': case u'â': case u'ä': case u'è': case u'é': case u'ê': case u'ë':
    case u'ì': case u'í': case u'î': case u'ï': case u'ò': case u'ó': case u'ô': case u'ö':
    case u'ù': case u'ú': case u'û': case u'ü':
        return true;
    default:
        return false;
    }
}

bool isAccent(QChar c)
{
    return isKlinkerLetter(c) && c.unicode() > 0x7F;
}

bool isMedeklinker(QChar c)
{
    return c.isLetter() && !isKlinkerLetter(c);
}

// A vowel as one sound: "aai", "ij", "e". The groups of a part, left to right,
// the longest first; a letter with a diaeresis or accent always starts a group
// of its own (that is what the diaeresis is for).
struct Groep {
    qsizetype begin = 0;
    qsizetype lengte = 0;
};

constexpr std::array<QStringView, 6> kDrie{u"aai", u"ooi", u"oei", u"eeu", u"ieu", u"eau"};
constexpr std::array<QStringView, 12> kTwee{u"aa", u"ee", u"oo", u"uu", u"ie", u"oe",
                                            u"eu", u"ui", u"ou", u"au", u"ei", u"ij"};

std::vector<Groep> groepen(QStringView w)
{
    std::vector<Groep> uit;
    qsizetype i = 0;
    while (i < w.size()) {
        if (!isKlinkerLetter(w[i])) {
            ++i;
            continue;
        }
        qsizetype n = 1;
        if (!isAccent(w[i])) {
            for (QStringView d : kDrie) {
                if (w.mid(i).startsWith(d)) {
                    n = 3;
                    break;
                }
            }
            if (n == 1) {
                for (QStringView t : kTwee) {
                    if (w.mid(i).startsWith(t)) {
                        n = 2;
                        break;
                    }
                }
            }
        }
        uit.push_back({i, n});
        i += n;
    }
    return uit;
}

// One part of a word, lower-case, with its vowel groups.
struct Deel {
    QString w;
    std::vector<Groep> g;
    // For every letter, the index of its vowel group or -1 for a consonant.
    std::vector<int> groepVan;

    explicit Deel(QString tekst)
        : w(std::move(tekst))
        , g(groepen(w))
        , groepVan(std::size_t(w.size()), -1)
    {
        for (std::size_t k = 0; k < g.size(); ++k) {
            for (qsizetype i = g[k].begin; i < g[k].begin + g[k].lengte; ++i)
                groepVan[std::size_t(i)] = int(k);
        }
    }

    qsizetype n() const { return w.size(); }
    QChar at(qsizetype i) const { return i >= 0 && i < w.size() ? w[i] : QChar(); }
    bool begintGroep(qsizetype i) const
    {
        const int k = i >= 0 && i < n() ? groepVan[std::size_t(i)] : -1;
        return k >= 0 && g[std::size_t(k)].begin == i;
    }
    // A vowel written with one plain letter, standing alone: the a of "bal", not of "baal".
    bool enkeleKlinker(qsizetype i) const
    {
        const int k = i >= 0 && i < n() ? groepVan[std::size_t(i)] : -1;
        return k >= 0 && g[std::size_t(k)].lengte == 1 && !isAccent(w[i]) && w[i] != u'y';
    }
    QStringView groepTekst(int k) const
    {
        return QStringView(w).mid(g[std::size_t(k)].begin, g[std::size_t(k)].lengte);
    }
    // Is there a vowel before position i?
    bool klinkerVoor(qsizetype i) const { return !g.empty() && g.front().begin < i; }
    // The index of the first vowel group at or after i; -1 for none.
    int eersteGroepVanaf(qsizetype i) const
    {
        for (std::size_t k = 0; k < g.size(); ++k) {
            if (g[k].begin >= i)
                return int(k);
        }
        return -1;
    }
};

// The unstressed prefixes whose e is a schwa; where the rest of the word starts.
qsizetype naVoorvoegsel(QStringView w)
{
    // Not verre (far), whose rr is a doubled one: verrekijker.
    if (w.startsWith(u"ver") && w.size() > 5 && w[3] != u'r')
        return 3;
    if ((w.startsWith(u"be") || w.startsWith(u"ge")) && w.size() > 4)
        return 2;
    return 0;
}

bool eindigtOpEen(QStringView w, qsizetype vanaf, std::initializer_list<QStringView> staarten)
{
    const QStringView rest = w.mid(vanaf);
    for (QStringView s : staarten) {
        if (rest == s)
            return true;
    }
    return false;
}

// Where a stem of the table begins in w, not as the tail of "sch"; -1 for none.
qsizetype stamIn(QStringView w, const QStringList &stammen, qsizetype *lengte = nullptr)
{
    for (const QString &s : stammen) {
        qsizetype van = 0;
        while ((van = w.indexOf(s, van)) >= 0) {
            if (van == 0 || w[van - 1] != u's') {
                if (lengte)
                    *lengte = s.size();
                return van;
            }
            ++van;
        }
    }
    return -1;
}

// --- The rules, one part at a time ----------------------------------------------

// Position of the suffix -lijk (its l), or -1.
qsizetype lijkPlek(const Deel &d)
{
    const QStringView w(d.w);
    qsizetype k = w.lastIndexOf(u"lijk");
    if (k < 1 || !d.klinkerVoor(k))
        return -1;
    if (!eindigtOpEen(w, k + 4, {u"", u"e", u"er", u"ere", u"st", u"ste", u"s", u"heid", u"heden",
                                  u"erwijs", u"erwijze"}))
        return -1;
    // "blijken", and "gelijk" where ge- is a prefix and lijk is heard whole:
    // gelijk, ongelijk, vergelijk, tegelijk (but mogelijk, dergelijk are -lijk).
    if (w[k - 1] == u'b')
        return -1;
    QStringView kop = w.first(k);
    for (int ronde = 0; ronde < 2; ++ronde) {
        for (QStringView v : {QStringView(u"on"), QStringView(u"ver"), QStringView(u"te")}) {
            if (kop.startsWith(v) && kop.size() > v.size()) {
                kop = kop.mid(v.size());
                break;
            }
        }
    }
    if (kop == u"ge")
        return -1;
    return k;
}

// Position of the suffix -heid (its h), or -1.
qsizetype heidPlek(const Deel &d)
{
    const QStringView w(d.w);
    for (QStringView s : {QStringView(u"heid"), QStringView(u"heden")}) {
        if (w.endsWith(s)) {
            const qsizetype k = w.size() - s.size();
            if (k >= 2 && d.klinkerVoor(k) && w[k - 1] != u'c')
                return k;
        }
    }
    // Inside a compound: "veiligheidsgordel".
    const qsizetype k = w.indexOf(u"heids");
    if (k >= 2 && k + 8 <= w.size() && d.klinkerVoor(k) && w[k - 1] != u'c')
        return k;
    return -1;
}

bool isVerkleinwoord(const Deel &d)
{
    const QStringView w(d.w);
    qsizetype j = -1;
    if (w.endsWith(u"je"))
        j = w.size() - 2;
    else if (w.endsWith(u"jes"))
        j = w.size() - 3;
    if (j < 2 || !d.klinkerVoor(j - 1) || kGeenVerkleinwoord.contains(d.w) || w.endsWith(u"meisje")
        || w.endsWith(u"meisjes"))
        return false;
    // -je follows the root's last consonant (huisje, dakje, druifje, dagje,
    // lachje, trucje), -tje a vowel, l, n, r or w, -pje an m, -kje the nk of koninkje.
    // Never -nje (oranje, kastanje) and never the j of ij.
    switch (w[j - 1].unicode()) {
    case u't': case u'p': case u'k': case u's': case u'f': case u'g': case u'd': case u'b': case u'h': case u'c':
        return true;
    default:
        return false;
    }
}

bool isIgWoord(const Deel &d)
{
    const QStringView w(d.w);
    qsizetype k = -1;
    while ((k = w.indexOf(u"ig", k + 1)) >= 0) {
        if (k < 2 || !isMedeklinker(w[k - 1]) || w[k - 1] == u'j' || !d.klinkerVoor(k - 1))
            continue;
        if (!d.begintGroep(k) || d.g[std::size_t(d.groepVan[std::size_t(k)])].lengte != 1)
            continue;
        if (eindigtOpEen(w, k + 2, {u"", u"e", u"en", u"er", u"ere", u"eren", u"ers", u"st", u"ste", u"sten",
                                    u"d", u"de", u"den", u"t", u"te", u"ten", u"heden", u"ing", u"ingen", u"s"})
            || w.mid(k + 2).startsWith(u"heid"))
            return true;
    }
    return false;
}

// ng or nk after a short vowel, where the n and the g or k sound as one.
bool isNgNk(const Deel &d, QStringView paar)
{
    const QStringView w(d.w);
    const qsizetype start = naVoorvoegsel(w);
    qsizetype k = -1;
    while ((k = w.indexOf(paar, k + 1)) >= 0) {
        if (!d.enkeleKlinker(k - 1))
            continue;
        // The n of the prefixes on- and in- before a g or k: ongeluk, ingang, inkomen.
        if (k - 1 == start && (w.mid(start, 2) == u"on" || w.mid(start, 2) == u"in"))
            continue;
        // An e elsewhere than in the first syllable may be the schwa of -en in a
        // compound: samengaan, binnenkomen.
        if (w[k - 1] == u'e') {
            const int groep = d.groepVan[std::size_t(k - 1)];
            const bool eerste = groep == 0 || groep == d.eersteGroepVanaf(start);
            if (!eerste && k + 2 != w.size())
                continue;
        }
        return true;
    }
    return false;
}

bool isLangermaak(const Deel &d, qsizetype heid)
{
    const QStringView w(d.w);
    if (w.size() < 2 || !d.klinkerVoor(w.size() - 1))
        return false;
    if (w.back() == u'b')
        return true;
    if (w.back() == u'd' && heid < 0)
        return true;
    // The d of a root before -je: hondje, kindjes.
    if ((w.endsWith(u"dje") || w.endsWith(u"djes")) && d.klinkerVoor(w.lastIndexOf(u"dj")))
        return true;
    // A d that ends the first part of a compound, before a consonant, after n,
    // l, r or a long vowel: handvol, aardbei, brooddoos, goudvis. Not after
    // the prefixes in-, on-, aan-, ver- (indruk, verdriet), not the dt of a verb.
    const qsizetype start = naVoorvoegsel(w);
    for (qsizetype i = 1; i + 1 < w.size(); ++i) {
        if (w[i] != u'd' || !isMedeklinker(w[i + 1]) || w[i + 1] == u'j')
            continue;
        if (w[i + 1] == u't' && i + 2 == w.size())
            continue;
        // A past tense: brandde.
        if (w.mid(i + 1) == u"de" || w.mid(i + 1) == u"den")
            continue;
        const QChar voor = w[i - 1];
        const int groep = d.groepVan[std::size_t(i - 1)];
        const bool lang = groep >= 0 && d.g[std::size_t(groep)].lengte >= 2;
        if (!(lang || voor == u'n' || voor == u'l' || voor == u'r') || !d.klinkerVoor(i))
            continue;
        // After the -en, -el, -er of a first part the d starts the next one: regendruppel.
        if (!lang && i >= 2 && w[i - 2] == u'e' && d.enkeleKlinker(i - 2) && d.groepVan[std::size_t(i - 2)] != 0)
            continue;
        if (i == start || ((w.startsWith(u"in") || w.startsWith(u"on")) && i == 2) || (w.startsWith(u"aan") && i == 3))
            continue;
        return true;
    }
    return false;
}

bool isKlankgroepKort(const Deel &d)
{
    const QStringView w(d.w);
    for (qsizetype k = 0; k + 3 < w.size(); ++k) {
        if (!d.enkeleKlinker(k))
            continue;
        const QChar m = w[k + 1];
        if (!isMedeklinker(m) || w[k + 2] != m || !d.begintGroep(k + 3))
            continue;
        // Two consonants of two parts, not a doubled one: ver-rassen, on-nodig,
        // in-nemen, op-pakken.
        if (k == 1 && (w.startsWith(u"verr")))
            continue;
        if (k == 0 && (w.startsWith(u"onn") || w.startsWith(u"inn") || w.startsWith(u"opp")))
            continue;
        if (k == 1 && w.startsWith(u"wegg"))
            continue;
        // After the first syllable, the e of a first part's -el, -er, -en
        // before a second part that starts with the same letter: tafel-lamp.
        // (A short e there, kapelletje, is left out with it.)
        if (w[k] == u'e' && (m == u'l' || m == u'r' || m == u'n') && d.groepVan[std::size_t(k)] != 0
            && d.groepVan[std::size_t(k)] != d.eersteGroepVanaf(naVoorvoegsel(w)))
            continue;
        // The dd of a past tense: schudde (schud + de).
        if (m == u'd' && k + 4 == w.size() && w.back() == u'e')
            continue;
        return true;
    }
    return false;
}

// Whether the single e at k, before one consonant and a vowel, is a long e
// (le-ven) rather than a schwa (ge-maakt, wan-de-len). Where the spelling
// cannot tell, it is not.
bool langeE(const Deel &d, qsizetype k, qsizetype start)
{
    const QStringView w(d.w);
    const QChar m = w[k + 1];
    // After a vowel (ooi-e-vaar) an e is a schwa.
    if (k > 0 && d.groepVan[std::size_t(k - 1)] >= 0)
        return false;
    // The prefixes be-, ge-, te- (terug), her- (herinneren), ver- (veranderen), er- (erover).
    if (k == 1 && (w.startsWith(u"be") || w.startsWith(u"ge")))
        return false;
    const bool klinkerNaR = m == u'r' && k + 2 < w.size();
    if (k == 1 && klinkerNaR && (w.startsWith(u"te") || (w.startsWith(u"ve") && w.size() >= 7)))
        return false;
    if (k == 1 && w.startsWith(u"her") && w.size() > 5 && w[3] != u'e')
        return false;
    if (k == 0 && klinkerNaR)
        return false;
    // ge- and be- inside a word, after its first part: opgewonden, omgekeerd.
    if (k >= 2 && (w[k - 1] == u'g' || w[k - 1] == u'b') && isMedeklinker(w[k - 2]))
        return false;
    const int groep = d.groepVan[std::size_t(k)];
    if (groep == 0 || groep == d.eersteGroepVanaf(start))
        return true;
    // After the first syllable an e is as often the schwa of -el, -en, -er
    // (wandelen, wonderen) or of a first part (goedemorgen, karnemelk) as a long
    // e (spelen, meenemen). Only an e after a cluster that opens a syllable
    // (op-tre-den, pro-ble-men), before another consonant than l, n, r, is long.
    if (m == u'l' || m == u'n' || m == u'r' || k < 2)
        return false;
    static constexpr std::array<QStringView, 27> kBegin{
        u"bl", u"br", u"dr", u"dw", u"fl", u"fr", u"gl", u"gr", u"kl", u"kn", u"kr", u"kw", u"pl", u"pr",
        u"sl", u"sm", u"sn", u"sp", u"st", u"tr", u"tw", u"vl", u"vr", u"wr", u"zw", u"ch", u"sj"};
    const QStringView voor = w.mid(k - 2, 2);
    if (voor == u"ch")
        return k >= 3 && w[k - 3] == u's';
    return std::find(kBegin.begin(), kBegin.end(), voor) != kBegin.end();
}

bool isKlankgroepLang(const Deel &d)
{
    const QStringView w(d.w);
    const qsizetype start = naVoorvoegsel(w);
    for (qsizetype k = 0; k + 2 < w.size(); ++k) {
        if (!d.enkeleKlinker(k))
            continue;
        const QChar v = w[k];
        const QChar m = w[k + 1];
        // i is the kilo-sound, a chapter of its own.
        if (v == u'i' || !isMedeklinker(m) || m == u'x' || !d.begintGroep(k + 2))
            continue;
        if (v == u'u' && (m == u'w' || (k > 0 && w[k - 1] == u'q')))
            continue;
        // The o and a of the prefixes on-, op-, om-, af- before a vowel: opeten.
        if (k == 0 && ((v == u'o' && (m == u'n' || m == u'p' || m == u'm')) || (v == u'a' && m == u'f')))
            continue;
        if (v == u'e' && !langeE(d, k, start))
            continue;
        return true;
    }
    return false;
}

bool isThee(const Deel &d)
{
    const QStringView w(d.w);
    if (w.startsWith(u"th"))
        return true;
    // thee in a compound (ijsthee), not the t of gast + heer.
    qsizetype t = w.indexOf(u"thee");
    if (t > 0 && d.at(t + 4) != u'r')
        return true;
    // A th inside a word of Greek stock (bibliotheek, methode, enthousiast),
    // not a t that ends one part before an h (uithalen, onthouden, netheid).
    for (qsizetype k = 1; k + 2 < w.size(); ++k) {
        if (w[k] != u't' || w[k + 1] != u'h' || !d.begintGroep(k + 2))
            continue;
        if (w.mid(k + 2).startsWith(u"eid"))
            continue;
        if (d.enkeleKlinker(k - 1) || (w[k - 1] == u'n' && !w.startsWith(u"ont")))
            return true;
    }
    return false;
}

bool isPolitie(const Deel &d)
{
    const QStringView w(d.w);
    qsizetype k = -1;
    while ((k = w.indexOf(u"tie", k + 1)) >= 0) {
        if (k < 2 || w[k - 1] == u's' || !d.klinkerVoor(k))
            continue;
        const QStringView rest = w.mid(k + 3);
        // -tie at the end, its plural, or the first part of a compound
        // (politieauto); not tien (dertien), tier (kwartier) or tief (creatief).
        if (rest.isEmpty() || rest == u"s"
            || (rest.size() >= 3 && rest[0] != u'n' && rest[0] != u'r' && rest[0] != u's' && rest[0] != u'f'))
            return true;
    }
    return false;
}

void deelCategorieen(const QString &tekst, Categorieen &uit)
{
    const Deel d(tekst);
    const QStringView w(d.w);
    if (d.g.empty())
        return;

    const qsizetype lijk = lijkPlek(d);
    const qsizetype heid = heidPlek(d);
    if (lijk >= 0)
        uit.voegToe(Categorie::Lijk);
    if (heid >= 0)
        uit.voegToe(Categorie::Heid);

    qsizetype routeLengte = 0;
    const qsizetype route = stamIn(w, kRouteStammen, &routeLengte);
    if (route >= 0)
        uit.voegToe(Categorie::Routewoord);
    qsizetype ooLengte = 0;
    const qsizetype alsOo = stamIn(w, kAuAlsOo, &ooLengte);
    if (stamIn(w, kChefStammen) >= 0)
        uit.voegToe(Categorie::Chefwoord);

    for (std::size_t k = 0; k < d.g.size(); ++k) {
        const QStringView gt = d.groepTekst(int(k));
        const qsizetype b = d.g[k].begin;
        const QChar na = d.at(b + gt.size());
        if (gt == u"ei" || gt == u"ij") {
            // The ij of -lijk is heard as a schwa, the ei of -heid is its own chapter.
            if (!(lijk >= 0 && b == lijk + 1) && !(heid >= 0 && b == heid + 1))
                uit.voegToe(Categorie::EiIj);
        } else if (gt == u"au" || gt == u"ou") {
            const bool inRoute = route >= 0 && b >= route && b < route + routeLengte;
            const bool inOo = alsOo >= 0 && b >= alsOo && b < alsOo + ooLengte;
            if (!inRoute && !inOo)
                uit.voegToe(Categorie::AuOu);
        } else if (gt == u"aai" || gt == u"ooi" || gt == u"oei") {
            uit.voegToe(Categorie::AaiOoiOei);
        } else if ((gt == u"eeu" || gt == u"ieu") && na == u'w') {
            uit.voegToe(Categorie::EeuwIeuwUw);
        } else if (gt == u"u" && na == u'w') {
            uit.voegToe(Categorie::EeuwIeuwUw);
        } else if (gt == u"eau") {
            uit.voegToe(Categorie::Cadeauwoord);
        }
        if (((gt == u"ee" || gt == u"oo" || gt == u"eu") && na == u'r') || (gt == u"ee" && na == u'l'))
            uit.voegToe(Categorie::EerOorEurEel);
    }

    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        if (isAccent(c) || c == u'ç')
            uit.voegToe(Categorie::Cafewoord);
        else if (c == u'x')
            uit.voegToe(Categorie::Taxiwoord);
        else if (c == u'c') {
            const QChar na = d.at(i + 1);
            switch (na.unicode()) {
            case u'e': case u'i': case u'y': case u'é': case u'è': case u'ê': case u'ë': case u'ï':
                uit.voegToe(Categorie::Centwoord);
                break;
            case u'a': case u'o': case u'u': case u'l': case u'r': case u't': case u'c':
                uit.voegToe(Categorie::Colawoord);
                break;
            default:
                break; // ch, ck and a final c: neither
            }
        }
    }

    for (qsizetype i = 1; i + 2 < w.size(); ++i) {
        if (w[i] == u'c' && w[i + 1] == u'h' && w[i + 2] == u't' && d.enkeleKlinker(i - 1)) {
            uit.voegToe(Categorie::Luchtwoord);
            break;
        }
    }
    if (isNgNk(d, u"ng"))
        uit.voegToe(Categorie::Zingwoord);
    if (isNgNk(d, u"nk"))
        uit.voegToe(Categorie::Plankwoord);
    if (isVerkleinwoord(d))
        uit.voegToe(Categorie::Verkleinwoord);
    if (isIgWoord(d))
        uit.voegToe(Categorie::Ig);
    if (isLangermaak(d, heid))
        uit.voegToe(Categorie::Langermaakwoord);
    if (isKlankgroepKort(d))
        uit.voegToe(Categorie::KlankgroepKort);
    if (isKlankgroepLang(d))
        uit.voegToe(Categorie::KlankgroepLang);
    if (isPolitie(d))
        uit.voegToe(Categorie::Politiewoord);
    if (isThee(d))
        uit.voegToe(Categorie::Theewoord);
    for (QStringView s : {QStringView(u"isch"), QStringView(u"ische"), QStringView(u"ischer"), QStringView(u"ischen")}) {
        if (w.endsWith(s) && d.klinkerVoor(w.size() - s.size())) {
            uit.voegToe(Categorie::Isch);
            break;
        }
    }
    if ((w.endsWith(u"'s") || w.endsWith(u"\u2019s")) && w.size() >= 4)
        uit.voegToe(Categorie::KommaS);
}

} // namespace

QList<Categorie> Categorieen::lijst() const
{
    QList<Categorie> uit;
    for (int i = 0; i < AantalCategorieen; ++i) {
        if (bevat(Categorie(i)))
            uit.append(Categorie(i));
    }
    return uit;
}

QString sleutel(Categorie c)
{
    return QString::fromUtf16(kBeschrijvingen[std::size_t(c)].sleutel);
}

std::optional<Categorie> uitSleutel(const QString &s)
{
    for (int i = 0; i < AantalCategorieen; ++i) {
        if (s == QStringView(kBeschrijvingen[std::size_t(i)].sleutel))
            return Categorie(i);
    }
    return std::nullopt;
}

QString naam(Categorie c)
{
    return QString::fromUtf16(kBeschrijvingen[std::size_t(c)].naam);
}

QString lijstNaam(Categorie c)
{
    // Every category's name says "...woord": its list is of "...woorden".
    QString lijst = naam(c);
    const QString woord = QStringLiteral("woord");
    const qsizetype i = lijst.lastIndexOf(woord);
    if (i >= 0)
        lijst.insert(i + woord.size(), QStringLiteral("en"));
    return lijst;
}

QString uitleg(Categorie c)
{
    return QString::fromUtf16(kBeschrijvingen[std::size_t(c)].uitleg);
}

QList<Categorie> alle()
{
    QList<Categorie> uit;
    for (int i = 0; i < AantalCategorieen; ++i)
        uit.append(Categorie(i));
    return uit;
}

QString sleutels(Categorieen c)
{
    QStringList uit;
    for (Categorie k : c.lijst())
        uit.append(sleutel(k));
    return uit.join(u' ');
}

Categorieen uitSleutels(const QString &tekst)
{
    Categorieen uit;
    for (const QString &s : tekst.split(u' ', Qt::SkipEmptyParts)) {
        if (const auto k = uitSleutel(s))
            uit.voegToe(*k);
    }
    return uit;
}

Categorieen categorieen(const QString &woord)
{
    Categorieen uit;
    const QString klein = woord.toLower();
    QString deel;
    auto sluit = [&] {
        if (!deel.isEmpty())
            deelCategorieen(deel, uit);
        deel.clear();
    };
    for (const QChar c : klein) {
        if (c.isLetter() || c == u'\'' || c == u'\u2019')
            deel.append(c);
        else
            sluit();
    }
    sluit();
    return uit;
}

} // namespace spelling
