// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words to practise a category with, and which category goes wrong most.
//
// Practice words come from word lists the caller read (the game's four lists,
// own lists) and are shuffled with a Toeval, so a test decides the draw.
// The Teller counts, per category, the words a player got right and wrong,
// and the confusions in the wrong answers with examples ("fijn → fein"); the
// caller decides which exercises count (a period, a player, a group).

#include "categorie.h"
#include "verwarring.h"

#include <QHash>
#include <array>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Toeval;

namespace spelling {

struct Keuze {
    // A word of any of these.
    Categorieen categorieen;
    // Its length in letters (characters as a child counts them); empty: any.
    QList<int> lengtes;
    // At most this many words; 0 or less: none.
    int hoogstens = 20;
};

// Characters as a child counts them (code points, not UTF-16 units).
int letters(const QString &woord);

// The words of `lijsten` that fit the Keuze, each once (compared as the game
// compares: exactly), shuffled. The words of `eerst` that fit (the words a
// player got wrong, say) come before all others, in their own order, also
// when no list holds them. Empty words are never chosen.
QStringList kies(const QList<QStringList> &lijsten, const Keuze &keuze, Toeval &toeval,
                 const QStringList &eerst = {});

struct CategorieTelling {
    Categorie categorie = Categorie::EiIj;
    int goed = 0;
    int fout = 0;
    friend bool operator==(const CategorieTelling &, const CategorieTelling &) = default;
};

struct VerwarringTelling {
    Verwarring soort = Verwarring::Anders;
    int aantal = 0;
    // Up to Teller::MaxVoorbeelden different ones, "fijn → fein", most recent first.
    QStringList voorbeelden;
    friend bool operator==(const VerwarringTelling &, const VerwarringTelling &) = default;
};

class Teller {
public:
    static constexpr int MaxVoorbeelden = 3;

    // One exercise. `goed` false for a wrong answer or a word that fell
    // through (its answer empty: no confusion is counted for it). Exercises
    // are best given oldest first, so that the examples are the latest.
    void tel(const QString &woord, const QString &antwoord, bool goed);
    // The same exercise `keer` times at once (a reader's count of equal rows);
    // its example counts as one.
    void tel(const QString &woord, const QString &antwoord, bool goed, int keer);

    // The categories met, most wrong first (then the lowest share right, then
    // the order of the enum).
    QList<CategorieTelling> categorieen() const;
    // The confusions found in wrong answers, most often first (then the order
    // of the enum).
    QList<VerwarringTelling> verwarringen() const;
    // The one category to practise: the one with the most words wrong, if it
    // has at least `minimumFout`.
    std::optional<Categorie> teOefenen(int minimumFout = 3) const;

private:
    Categorieen categorieenVan(const QString &woord);

    QHash<QString, Categorieen> m_woorden;
    std::array<CategorieTelling, AantalCategorieen> m_categorieen{};
    std::array<VerwarringTelling, AantalVerwarringen> m_verwarringen{};
};

} // namespace spelling
