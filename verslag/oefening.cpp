// SPDX-License-Identifier: GPL-3.0-or-later
#include "oefening.h"

namespace verslag {

// Turns verdicts and moments into stored text and back, and counts a word's characters. The
// parsers reuse the writers' words and time format, so a change to one side must suit text already
// stored.
QString oordeelTekst(Oordeel oordeel)
{
    switch (oordeel) {
    case Oordeel::Goed:
        return QStringLiteral("goed");
    case Oordeel::Fout:
        return QStringLiteral("fout");
    case Oordeel::TeLaat:
        return QStringLiteral("te laat");
    }
    return {};
}

std::optional<Oordeel> oordeelUitTekst(const QString &tekst)
{
    for (Oordeel o : {Oordeel::Goed, Oordeel::Fout, Oordeel::TeLaat})
        if (tekst == oordeelTekst(o))
            return o;
    return std::nullopt;
}

QString tijdTekst(const QDateTime &tijd)
{
    return tijd.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime tijdUitTekst(const QString &tekst)
{
    const QDateTime t = QDateTime::fromString(tekst, Qt::ISODateWithMs);
    return t.isValid() ? t.toLocalTime() : QDateTime();
}

int letters(const QString &woord)
{
    int n = 0;
    // A surrogate pair counts once, by its high half: letter, emoji, letter is 4 units but gives
    // 3.
    for (qsizetype i = 0; i < woord.size(); ++i)
        if (!woord.at(i).isLowSurrogate())
            ++n;
    return n;
}

} // namespace verslag
