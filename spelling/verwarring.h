// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong in an answer: the word against what the answer box held.
//
// The answer is aligned with the word at the lowest cost, where the mistakes a
// child makes (ei for ij, one letter for two, t for a final d, ...) cost less
// than any letter replaced, left out or added. Each step of that alignment that
// is not a plain match is one Fout, with where it lies in the word and in the
// answer, so that a window can show "fijn → fein" and mark the place.
//
// The game judges exactly (case and accents count); so does this: an answer
// equal to the word has no Fout, "Fijn" for "fijn" has a capital.
//
// Pure functions, safe on any thread: computed where the records are read.

#include <QList>
#include <QString>

#include <optional>

namespace spelling {

// Stable: the keys are stored; new kinds are added at the end.
enum class Verwarring {
    EiVoorIj,    // fein for fijn
    IjVoorEi,    // rijs for reis
    YVoorIj,     // fyn for fijn
    AuVoorOu,    // kaud for koud
    OuVoorAu,    // sous for saus
    TVoorD,      // hont for hond (at a word's end)
    DVoorT,      // kad for kat (at a word's end)
    PVoorB,      // krap for krab (at a word's end)
    EenVoorTwee, // bomen for bommen
    TweeVoorEen, // boomen for bomen
    GVoorCh,     // lagen for lachen
    ChVoorG,     // zonnich for zonnig
    FVoorV,      // fogel for vogel
    VVoorF,      // viets for fiets
    SVoorZ,      // son for zon
    ZVoorS,      // zok for sok
    KVoorC,      // kola for cola
    SVoorC,      // sent for cent
    JVoorI,      // haaj for haai
    UgVoorIg,    // zonnug for zonnig
    LukVoorLijk, // leluk for lelijk
    IesVoorIsch, // logies for logisch
    LetterWeg,   // scrijven for schrijven
    LetterErbij, // schoool for school
    Omgewisseld, // shcool for school
    Hoofdletter, // Fijn for fijn
    Accent,      // cafe for café
    Spatie,      // " fijn" for "fijn"
    Anders,      // none of the above fits
    Leeg,        // nothing typed
};
inline constexpr int AantalVerwarringen = int(Verwarring::Leeg) + 1;

// "ei-voor-ij": the key a database or an export stores.
QString sleutel(Verwarring v);
std::optional<Verwarring> verwarringUitSleutel(const QString &sleutel);
// "ei voor ij": the Dutch name a window shows.
QString naam(Verwarring v);
// The keys, space-separated ("twee-voor-een luk-voor-lijk"), for a database
// column or an export.
QString sleutels(const QList<Verwarring> &soorten);

// One step of the alignment that is no plain match. Positions count QChars.
struct Fout {
    Verwarring soort = Verwarring::Anders;
    int inWoord = 0;
    int lengteInWoord = 0;
    int inAntwoord = 0;
    int lengteInAntwoord = 0;
    friend bool operator==(const Fout &, const Fout &) = default;
};

// Answers and words longer than this are not aligned: "anders".
inline constexpr int MaxLengte = 64;

// Every Fout, in the word's order. Empty when the answer is the word. One
// Leeg for an empty answer; one Anders for an answer too far from the word to
// say what went wrong (more than a third of its letters).
QList<Fout> fouten(const QString &woord, const QString &antwoord);
// The kinds of fouten(), each once, in the word's order.
QList<Verwarring> verwarringen(const QString &woord, const QString &antwoord);

// "fijn → fein", as a window lists what was typed.
QString voorbeeld(const QString &woord, const QString &antwoord);

} // namespace spelling
