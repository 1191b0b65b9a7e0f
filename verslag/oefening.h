// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One exercise as the record keeps it: a word judged by "Juist ?" or fallen
// through. The game fills one at the verdict and hands it to the Schrijver.

#include <QDateTime>
#include <QString>

#include <optional>

enum class Oordeel { Goed, Fout, TeLaat };

struct Oefening {
    // The moment of the verdict, to the millisecond. Stored in UTC; readers hand
    // it back in local time.
    QDateTime tijd;
    // The player's name exactly as typed.
    QString speler;
    // "7 letters", "8 letters", "9 letters", "10 tot 12 letters", an own
    // list's name, or "mijn missers".
    QString lijst;
    QString woord;
    // What the answer box held at "Juist ?"; empty for a word that fell through.
    QString antwoord;
    Oordeel oordeel = Oordeel::Goed;
    // From the word's start to the verdict.
    qint64 duurMs = 0;
    // Keys typed into the answer box for this word.
    int toetsen = 0;
    bool snel = false;
    // The series: an id made at "Starten" (Schrijver::nieuweReeks()) and the
    // moment of that "Starten".
    QString reeks;
    QDateTime reeksBegin;
    // The computer that recorded it; the Schrijver fills in its own.
    QString computer;

    friend bool operator==(const Oefening &, const Oefening &) = default;
};

namespace verslag {

// The list the game makes of a player's missed words.
inline const QString kMijnMissers = QStringLiteral("mijn missers");

// "goed", "fout", "te laat": as the database and the CSV export write them.
QString oordeelTekst(Oordeel oordeel);
std::optional<Oordeel> oordeelUitTekst(const QString &tekst);

// A moment as the database stores it: ISO 8601 in UTC with milliseconds
// ("2024-03-04T09:15:02.345Z"), so that text order is time order.
QString tijdTekst(const QDateTime &tijd);
// The stored text back as a moment in local time; invalid for anything else.
QDateTime tijdUitTekst(const QString &tekst);

// Characters of a word as a child counts them (code points, not UTF-16 units).
int letters(const QString &woord);

} // namespace verslag
