// SPDX-License-Identifier: GPL-3.0-or-later
#include "verwarring.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace spelling {

namespace {

// Explains a wrong answer as a list of named spelling mistakes. fouten looks for the cheapest way
// to turn the word into the answer: each step in its table uses up some characters of either or
// both, adds a cost and remembers the cell it came from, and walking back from the end gives the
// mistakes. kRegels holds the typical Dutch confusions and geldt checks the letters around them.
// verwarringen reduces the result to its distinct kinds. The key and name lookups index
// kBeschrijvingen by enum value, so its order must follow Verwarring.
struct Beschrijving {
    const char16_t *sleutel;
    const char16_t *naam;
};

// In the order of the enum.
constexpr std::array<Beschrijving, AantalVerwarringen> kBeschrijvingen{{
    {u"ei-voor-ij", u"ei voor ij"},
    {u"ij-voor-ei", u"ij voor ei"},
    {u"y-voor-ij", u"y voor ij"},
    {u"au-voor-ou", u"au voor ou"},
    {u"ou-voor-au", u"ou voor au"},
    {u"t-voor-d", u"t voor d"},
    {u"d-voor-t", u"d voor t"},
    {u"p-voor-b", u"p voor b"},
    {u"een-voor-twee", u"één letter voor twee"},
    {u"twee-voor-een", u"twee letters voor één"},
    {u"g-voor-ch", u"g voor ch"},
    {u"ch-voor-g", u"ch voor g"},
    {u"f-voor-v", u"f voor v"},
    {u"v-voor-f", u"v voor f"},
    {u"s-voor-z", u"s voor z"},
    {u"z-voor-s", u"z voor s"},
    {u"k-voor-c", u"k voor c"},
    {u"s-voor-c", u"s voor c"},
    {u"j-voor-i", u"j voor i"},
    {u"ug-voor-ig", u"ug voor ig"},
    {u"luk-voor-lijk", u"luk voor lijk"},
    {u"ies-voor-isch", u"ies voor isch"},
    {u"letter-weg", u"letter vergeten"},
    {u"letter-erbij", u"letter te veel"},
    {u"omgewisseld", u"letters omgewisseld"},
    {u"hoofdletter", u"hoofdletter"},
    {u"accent", u"accent of trema"},
    {u"spatie", u"spatie"},
    {u"anders", u"anders"},
    {u"leeg", u"niets ingetikt"},
}};

// Costs, in tenths of a letter replaced: the usual mistakes are cheaper than
// a letter left out or added, which are cheaper than a letter replaced, so the
// alignment explains an answer by the mistakes it can name.
constexpr int kHoofdletter = 1;
constexpr int kAccent = 4;
// For "ij" answered as "ei" the rule costs 6, while adding the e and dropping the j costs 20, so
// the named mistake wins.
constexpr int kRegel = 6;
// Must stay below kWegOfErbij, or a doubled letter would be explained as a letter too many.
constexpr int kDubbel = 7;
constexpr int kWissel = 8;
constexpr int kSpatie = 8;
constexpr int kWegOfErbij = 10;
// Less than leaving one letter out and adding another (20), so a wrong letter is one mistake and
// not two.
constexpr int kVervangen = 12;

// What must surround a rule's match. Only the correct word is looked at, not the answer.
enum class Voorwaarde {
    Geen,
    AanHetEind,   // the word ends after it (or a space or hyphen follows)
    NaL,          // the l of -lijk comes before it
    NaMedeklinker,
    NaAaOoOe,     // aai, ooi, oei
};

// Both texts must be lower case, since they are compared with lowered copies of the word and the
// answer.
struct Regel {
    QStringView inWoord;
    QStringView inAntwoord;
    Verwarring soort;
    Voorwaarde voorwaarde;
};

// Order matters only between rules that reach the same cell at the same total cost: the first one
// listed stays.
constexpr std::array<Regel, 21> kRegels{{
    {u"ij", u"ei", Verwarring::EiVoorIj, Voorwaarde::Geen},
    {u"ei", u"ij", Verwarring::IjVoorEi, Voorwaarde::Geen},
    {u"ij", u"y", Verwarring::YVoorIj, Voorwaarde::Geen},
    {u"ou", u"au", Verwarring::AuVoorOu, Voorwaarde::Geen},
    {u"au", u"ou", Verwarring::OuVoorAu, Voorwaarde::Geen},
    {u"d", u"t", Verwarring::TVoorD, Voorwaarde::AanHetEind},
    {u"t", u"d", Verwarring::DVoorT, Voorwaarde::AanHetEind},
    {u"b", u"p", Verwarring::PVoorB, Voorwaarde::AanHetEind},
    {u"ch", u"g", Verwarring::GVoorCh, Voorwaarde::Geen},
    {u"g", u"ch", Verwarring::ChVoorG, Voorwaarde::Geen},
    {u"v", u"f", Verwarring::FVoorV, Voorwaarde::Geen},
    {u"f", u"v", Verwarring::VVoorF, Voorwaarde::Geen},
    {u"z", u"s", Verwarring::SVoorZ, Voorwaarde::Geen},
    {u"s", u"z", Verwarring::ZVoorS, Voorwaarde::Geen},
    {u"c", u"k", Verwarring::KVoorC, Voorwaarde::Geen},
    {u"c", u"s", Verwarring::SVoorC, Voorwaarde::Geen},
    {u"i", u"j", Verwarring::JVoorI, Voorwaarde::NaAaOoOe},
    {u"ig", u"ug", Verwarring::UgVoorIg, Voorwaarde::NaMedeklinker},
    {u"ijk", u"uk", Verwarring::LukVoorLijk, Voorwaarde::NaL},
    {u"ijk", u"ek", Verwarring::LukVoorLijk, Voorwaarde::NaL},
    {u"isch", u"ies", Verwarring::IesVoorIsch, Voorwaarde::Geen},
}};

bool isLetter(QChar c)
{
    return c.isLetter();
}

bool isKlinker(QChar c)
{
    switch (c.unicode()) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y':
        return true;
    default:
        return false;
    }
}

QChar zonderAccent(QChar c)
{
    const QString ontleed = c.decomposition();
    return ontleed.isEmpty() ? c : ontleed.front();
}

bool geldt(Voorwaarde v, QStringView w, qsizetype i, qsizetype lengte)
{
    switch (v) {
    case Voorwaarde::Geen:
        return true;
    case Voorwaarde::AanHetEind:
        // The test for the end comes first, because w[i + lengte] does not exist there. In "hond"
        // the d is at 3, and 3 + 1 equals the size.
        return i + lengte == w.size() || !isLetter(w[i + lengte]);
    case Voorwaarde::NaL:
        return i > 0 && w[i - 1] == u'l';
    case Voorwaarde::NaMedeklinker:
        return i > 0 && isLetter(w[i - 1]) && !isKlinker(w[i - 1]);
    case Voorwaarde::NaAaOoOe:
        return i >= 2 && (w.mid(i - 2, 2) == u"aa" || w.mid(i - 2, 2) == u"oo" || w.mid(i - 2, 2) == u"oe");
    }
    return false;
}

// One cell of the table: the cheapest way found so far to explain the first characters of the word
// by those of the answer. The highest int means not reached yet.
struct Stap {
    int kosten = std::numeric_limits<int>::max();
    // Where this state was reached from, and how; -1 at the start.
    int vanI = -1;
    int vanJ = -1;
    int soort = -1; // a Verwarring, or -1 for a plain match
};

} // namespace

QString sleutel(Verwarring v)
{
    return QString::fromUtf16(kBeschrijvingen[std::size_t(v)].sleutel);
}

// Keys are compared exactly, case included; an unknown key gives nullopt.
std::optional<Verwarring> verwarringUitSleutel(const QString &s)
{
    for (int i = 0; i < AantalVerwarringen; ++i) {
        if (s == QStringView(kBeschrijvingen[std::size_t(i)].sleutel))
            return Verwarring(i);
    }
    return std::nullopt;
}

QString naam(Verwarring v)
{
    return QString::fromUtf16(kBeschrijvingen[std::size_t(v)].naam);
}

QString sleutels(const QList<Verwarring> &soorten)
{
    QStringList uit;
    for (Verwarring v : soorten)
        uit.append(sleutel(v));
    return uit.join(u' ');
}

QList<Fout> fouten(const QString &woord, const QString &antwoord)
{
    if (woord == antwoord)
        return {};
    const int n = int(woord.size());
    const int m = int(antwoord.size());
    // An empty word with an empty answer has already returned as equal, so here the word has
    // letters and the mistake spans all of it.
    if (m == 0)
        return {Fout{Verwarring::Leeg, 0, n, 0, 0}};
    // The table grows with the product of both lengths, so the limit bounds its size. An empty
    // word has nothing to align.
    if (n > MaxLengte || m > MaxLengte || n == 0)
        return {Fout{Verwarring::Anders, 0, n, 0, m}};

    // The rules read lower case; a case of its own marks a capital.
    QString w = woord;
    // Lowering one QChar at a time keeps the length, so an index into the original text fits the
    // lowered copy too.
    QString a = antwoord;
    for (QChar &c : w)
        c = c.toLower();
    for (QChar &c : a)
        c = c.toLower();

    // What both share at their start and end needs no alignment; a few letters
    // of it stay in, for the rules that look around them (boomen, lelluk).
    constexpr int kMarge = 4;
    int kop = 0;
    while (kop < n && kop < m && woord[kop] == antwoord[kop])
        ++kop;
    int staart = 0;
    // The tail may not overlap the head. For "bomen" and "boomen" kop is 2 and staart stops at 3,
    // though the o before "men" matches as well.
    while (staart < n - kop && staart < m - kop && woord[n - 1 - staart] == antwoord[m - 1 - staart])
        ++staart;
    // One start serves both texts, as the shared head is equally long in each; the ends can
    // differ.
    const int begin = std::max(0, kop - kMarge);
    const int eindW = std::min(n, n - staart + kMarge);
    const int eindA = std::min(m, m - staart + kMarge);

    const int breedte = m + 1;
    std::vector<Stap> tabel(std::size_t((n + 1) * breedte));
    auto cel = [&](int i, int j) -> Stap & { return tabel[std::size_t(i * breedte + j)]; };
    cel(begin, begin).kosten = 0;

    const QStringView W(w);
    const QStringView A(a);
    // Each step moves to a higher i, or to a higher j in the same row, so a cell's cost is final
    // by the time the loops reach it.
    for (int i = begin; i <= eindW; ++i) {
        for (int j = begin; j <= eindA; ++j) {
            const int hier = cel(i, j).kosten;
            if (hier == std::numeric_limits<int>::max())
                continue;
            auto naar = [&](int di, int dj, int kosten, int soort) {
                // Rules read the whole texts and can match past the window; such steps are dropped
                // here.
                if (i + di > eindW || j + dj > eindA)
                    return;
                Stap &s = cel(i + di, j + dj);
                // Strictly cheaper, so at equal cost the step tried first stays. Reordering the
                // attempts below can change which mistake is named.
                if (hier + kosten < s.kosten)
                    s = {hier + kosten, i, j, soort};
            };
            if (i < eindW && j < eindA) {
                // The original characters are compared first; the lowered ones alone would hide a
                // capital mistake.
                if (woord[i] == antwoord[j])
                    naar(1, 1, 0, -1);
                else if (W[i] == A[j])
                    naar(1, 1, kHoofdletter, int(Verwarring::Hoofdletter));
                else if (zonderAccent(W[i]) == zonderAccent(A[j]))
                    naar(1, 1, kAccent, int(Verwarring::Accent));
                else
                    naar(1, 1, kVervangen, int(Verwarring::Anders));
            }
            for (const Regel &r : kRegels) {
                const auto lw = r.inWoord.size();
                const auto la = r.inAntwoord.size();
                // mid cuts off at the end of the text, so a match that would run over it is
                // shorter than the rule and fails.
                if (W.mid(i, lw) == r.inWoord && A.mid(j, la) == r.inAntwoord && geldt(r.voorwaarde, W, i, lw))
                    naar(int(lw), int(la), kRegel, int(r.soort));
            }
            // The letter must stand alone in the word. For "bomen" and "boomen" this goes from (1,
            // 1) to (2, 3) for 7, where a match plus an added letter costs 10.
            if (i < eindW && j + 1 < eindA && A[j] == W[i] && A[j + 1] == W[i] && isLetter(W[i])
                && (i + 1 >= n || W[i + 1] != W[i]) && (i == 0 || W[i - 1] != W[i]))
                naar(1, 2, kDubbel, int(Verwarring::TweeVoorEen));
            // The reverse: "bommen" answered as "bomen" goes from (2, 2) to (4, 3). The answer's
            // letter may not be doubled itself, or nothing was lost.
            if (i + 1 < eindW && j < eindA && W[i] == W[i + 1] && A[j] == W[i] && isLetter(W[i])
                && (j + 1 >= m || A[j + 1] != A[j]))
                naar(2, 1, kDubbel, int(Verwarring::EenVoorTwee));
            // "dorp" answered as "drop" costs 8 here, against 20 for dropping the o and adding it
            // again after the r.
            if (i + 1 < eindW && j + 1 < eindA && W[i] != W[i + 1] && A[j] == W[i + 1] && A[j + 1] == W[i])
                naar(2, 2, kWissel, int(Verwarring::Omgewisseld));
            if (i < eindW) {
                const bool spatie = W[i].isSpace();
                naar(1, 0, spatie ? kSpatie : kWegOfErbij, int(spatie ? Verwarring::Spatie : Verwarring::LetterWeg));
            }
            if (j < eindA) {
                const bool spatie = A[j].isSpace();
                naar(0, 1, spatie ? kSpatie : kWegOfErbij, int(spatie ? Verwarring::Spatie : Verwarring::LetterErbij));
            }
        }
    }

    QList<Fout> uit;
    int i = eindW;
    int j = eindA;
    // Walks from the end back to the start cell; prepending puts the mistakes in word order.
    while (i != begin || j != begin) {
        const Stap &s = cel(i, j);
        if (s.vanI < 0)
            break; // not reached: cannot happen, deletions and insertions reach every cell
        // Plain matches are left out. The lengths are the distance between two cells, so they are
        // taken before i and j move on.
        if (s.soort >= 0)
            uit.prepend(Fout{Verwarring(s.soort), s.vanI, i - s.vanI, s.vanJ, j - s.vanJ});
        i = s.vanI;
        j = s.vanJ;
    }
    // Far from the word, a list of small steps says nothing: another word, or
    // keys at random.
    if (uit.size() > std::max(2, (n + 2) / 3))
        return {Fout{Verwarring::Anders, 0, n, 0, m}};
    // At most 2 mistakes get here for a word of up to 6 characters, 3 for 7 to 9, and 4 for 10.
    return uit;
}

QList<Verwarring> verwarringen(const QString &woord, const QString &antwoord)
{
    QList<Verwarring> uit;
    for (const Fout &f : fouten(woord, antwoord)) {
        // A kind made twice in one answer is listed once, in order of first appearance, so
        // Teller::tel counts it once per exercise.
        if (!uit.contains(f.soort))
            uit.append(f.soort);
    }
    return uit;
}

QString voorbeeld(const QString &woord, const QString &antwoord)
{
    // The same word and answer give the same text, which Teller::tel relies on to spot a repeated
    // example.
    return woord + QStringLiteral(" \u2192 ") + antwoord;
}

} // namespace spelling
