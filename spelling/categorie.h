// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling categories of a word, as Dutch primary schools name them
// ("ei/ij-woord", "verkleinwoord", ...), told from the word's spelling alone.
//
// Each rule is conservative: where the spelling cannot tell (a "d" that ends
// one part of a compound, an "e" that may be a schwa, "ou" heard as "oe"), the
// word is left out of the category, or a small table of words decides. The
// rules and what they leave out are described in docs/spelling.md.
//
// Pure functions of the word, safe on any thread.

#include <QList>
#include <QString>

#include <optional>

namespace spelling {

// Stable: the keys are stored in databases and settings files; new categories
// are added at the end.
enum class Categorie {
    EiIj,
    AuOu,
    Verkleinwoord,
    Ig,
    Lijk,
    Heid,
    AaiOoiOei,
    EeuwIeuwUw,
    Luchtwoord,
    Zingwoord,
    Plankwoord,
    EerOorEurEel,
    Langermaakwoord,
    KlankgroepKort,
    KlankgroepLang,
    Centwoord,
    Colawoord,
    Politiewoord,
    Isch,
    Chefwoord,
    Theewoord,
    Cadeauwoord,
    Routewoord,
    Cafewoord,
    Taxiwoord,
    KommaS,
};
inline constexpr int AantalCategorieen = int(Categorie::KommaS) + 1;
static_assert(AantalCategorieen <= 32, "Categorieen holds one bit a category in 32");

// A set of categories, one bit each.
class Categorieen {
public:
    constexpr Categorieen() = default;
    constexpr bool bevat(Categorie c) const { return (m_bits >> int(c)) & 1u; }
    constexpr void voegToe(Categorie c) { m_bits |= 1u << int(c); }
    constexpr void haalWeg(Categorie c) { m_bits &= ~(1u << int(c)); }
    constexpr bool leeg() const { return m_bits == 0; }
    constexpr bool heeftGemeen(Categorieen andere) const { return (m_bits & andere.m_bits) != 0; }
    constexpr quint32 bits() const { return m_bits; }
    // In the order of the enum.
    QList<Categorie> lijst() const;
    friend constexpr bool operator==(Categorieen, Categorieen) = default;

private:
    quint32 m_bits = 0;
};

// "ei-ij": the key a database or settings file stores.
QString sleutel(Categorie c);
std::optional<Categorie> uitSleutel(const QString &sleutel);
// "ei/ij-woord": the name schools use.
QString naam(Categorie c);
// "ei/ij-woorden": the name of a list of the category's words.
QString lijstNaam(Categorie c);
// "je hoort /ɛi/, je schrijft ei of ij": one line in Dutch for a grown-up.
QString uitleg(Categorie c);
// Every category, in the order of the enum.
QList<Categorie> alle();
// The keys of a set, space-separated in the order of the enum ("ei-ij lucht"),
// for a database column or an export; and back (unknown keys are skipped).
QString sleutels(Categorieen c);
Categorieen uitSleutels(const QString &sleutels);

// The categories of a word (or short phrase) as the game shows it: case does
// not matter; spaces, hyphens and full stops part it into words, each judged
// on its own. Up to any length, though words are at most 20 characters.
Categorieen categorieen(const QString &woord);

} // namespace spelling
