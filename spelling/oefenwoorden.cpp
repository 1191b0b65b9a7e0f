// SPDX-License-Identifier: GPL-3.0-or-later
#include "oefenwoorden.h"

#include "toeval.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace spelling {

// Picks words to practise with and keeps score of how practice goes. kies runs the preferred words
// and then the lists through past, and shuffles the list words before cutting them to the room
// left. Teller::tel books an exercise under each category of the word and, for a wrong answer that
// is not empty, under each confusion found in it. The totals sit in arrays indexed by enum value,
// so the stable sorts in the getters leave ties in enum order.
int letters(const QString &woord)
{
    int n = 0;
    for (const QChar c : woord) {
        // A character outside the basic plane is two UTF-16 units; skipping the low half counts it
        // once. A combining accent is a code point of its own and does count.
        if (!c.isLowSurrogate())
            ++n;
    }
    return n;
}

namespace {

bool past(const QString &woord, const Keuze &keuze)
{
    if (woord.isEmpty())
        return false;
    if (!keuze.lengtes.isEmpty() && !keuze.lengtes.contains(letters(woord)))
        return false;
    return categorieen(woord).heeftGemeen(keuze.categorieen);
}

// Fisher-Yates, with the game's own draw: r in [0, 1).
void schud(QStringList &woorden, Toeval &toeval)
{
    for (qsizetype i = woorden.size() - 1; i > 0; --i) {
        // With i = 4 and r = 0.5, floor(0.5 * 5) gives j = 2. The clamp keeps the index in range
        // even if a draw of 1 came in.
        const auto j = std::clamp<qsizetype>(qsizetype(std::floor(toeval.r() * double(i + 1))), 0, i);
        woorden.swapItemsAt(i, j);
    }
}

} // namespace

QStringList kies(const QList<QStringList> &lijsten, const Keuze &keuze, Toeval &toeval, const QStringList &eerst)
{
    QStringList uit;
    if (keuze.hoogstens <= 0 || keuze.categorieen.leeg())
        return uit;
    QSet<QString> gehad;
    for (const QString &w : eerst) {
        if (uit.size() >= keuze.hoogstens)
            return uit;
        // gehad is shared with the loop over the lists, so a word placed here cannot come back
        // from a list.
        if (!gehad.contains(w) && past(w, keuze)) {
            gehad.insert(w);
            uit.append(w);
        }
    }
    QStringList rest;
    for (const QStringList &lijst : lijsten) {
        for (const QString &w : lijst) {
            if (!gehad.contains(w) && past(w, keuze)) {
                gehad.insert(w);
                rest.append(w);
            }
        }
    }
    schud(rest, toeval);
    // Never negative, as the loop above stops at hoogstens. With hoogstens 20 and 3 words placed,
    // 17 of the shuffled words follow.
    const qsizetype ruimte = keuze.hoogstens - uit.size();
    uit.append(rest.mid(0, ruimte));
    return uit;
}

Categorieen Teller::categorieenVan(const QString &woord)
{
    auto it = m_woorden.constFind(woord);
    // Categories are worked out once per distinct word. The call is qualified because the member
    // categorieen() hides the free function.
    if (it == m_woorden.constEnd())
        it = m_woorden.insert(woord, spelling::categorieen(woord));
    return it.value();
}

void Teller::tel(const QString &woord, const QString &antwoord, bool goed)
{
    tel(woord, antwoord, goed, 1);
}

namespace {
// Counts cannot run past what an int holds, whatever a file claims.
void plus(int &teller, int keer)
{
    // Comparing with the room left avoids an addition that overflows. This relies on teller not
    // being negative, which holds as tel drops any keer below 1.
    teller = keer > std::numeric_limits<int>::max() - teller ? std::numeric_limits<int>::max() : teller + keer;
}
} // namespace

void Teller::tel(const QString &woord, const QString &antwoord, bool goed, int keer)
{
    if (keer <= 0)
        return;
    for (Categorie c : categorieenVan(woord).lijst()) {
        CategorieTelling &t = m_categorieen[std::size_t(c)];
        // An untouched slot carries the default category, so the label is set along with the
        // count.
        t.categorie = c;
        plus(goed ? t.goed : t.fout, keer);
    }
    if (goed || antwoord.isEmpty())
        return;
    const QString vb = voorbeeld(woord, antwoord);
    for (Verwarring v : spelling::verwarringen(woord, antwoord)) {
        VerwarringTelling &t = m_verwarringen[std::size_t(v)];
        t.soort = v;
        plus(t.aantal, keer);
        // Removing before prepending moves a repeated example to the front instead of listing it
        // twice.
        t.voorbeelden.removeOne(vb);
        t.voorbeelden.prepend(vb);
        if (t.voorbeelden.size() > MaxVoorbeelden)
            t.voorbeelden.removeLast();
    }
}

QList<CategorieTelling> Teller::categorieen() const
{
    QList<CategorieTelling> uit;
    for (const CategorieTelling &t : m_categorieen) {
        if (t.goed + t.fout > 0)
            uit.append(t);
    }
    std::stable_sort(uit.begin(), uit.end(), [](const CategorieTelling &x, const CategorieTelling &y) {
        if (x.fout != y.fout)
            return x.fout > y.fout;
        // A lower share right: x.goed / (x.goed + x.fout) < y.goed / (y.goed + y.fout).
        return qint64(x.goed) * (y.goed + y.fout) < qint64(y.goed) * (x.goed + x.fout);
    });
    return uit;
}

QList<VerwarringTelling> Teller::verwarringen() const
{
    QList<VerwarringTelling> uit;
    for (const VerwarringTelling &t : m_verwarringen) {
        if (t.aantal > 0)
            uit.append(t);
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [](const VerwarringTelling &x, const VerwarringTelling &y) { return x.aantal > y.aantal; });
    return uit;
}

std::optional<Categorie> Teller::teOefenen(int minimumFout) const
{
    const QList<CategorieTelling> alle = categorieen();
    // The list is sorted most wrong first, so the front decides for all. A minimum of 0 or less
    // still asks for one mistake.
    if (alle.isEmpty() || alle.front().fout < std::max(1, minimumFout))
        return std::nullopt;
    return alle.front().categorie;
}

} // namespace spelling
