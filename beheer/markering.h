// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game does with the text in the word box, line by line, without a
// widget: the text is saved as typed (eigenlijst::naarBestand), and the marks
// are what the game's own reader (eigenlijst::uitBytes) makes of exactly those
// bytes. A line with something the game leaves out gets a mark with the
// reason in Dutch; a line it never reads (beyond the reader's lines or bytes)
// gets one as well.

#include <QList>
#include <QString>
#include <QStringList>

namespace beheer {

struct Regelmerk {
    int regel = 0; // 0 for the first line, as the text box counts its blocks
    QString reden;
    friend bool operator==(const Regelmerk &, const Regelmerk &) = default;
};

struct Nazicht {
    QList<Regelmerk> merken; // in line order, at most one a line
    int woorden = 0;         // the words the game plays
    int weggelaten = 0;      // what the game leaves out: lines, or words of a line
    bool afgekapt = false;   // the reader stops before the end of the text
};

// `tekst` as the text box holds it: lines end in LF (the box makes every other
// line end one as it is opened or pasted), so its lines are the file's, one for one.
Nazicht kijkNa(const QString &tekst);

// "9 woorden worden gespeeld, 2 weggelaten".
QString statusTekst(const Nazicht &nazicht);

// The reasons a line of one word can be given, each at its widest ordinary
// length: the margin beside the lines makes room for the widest of them.
QStringList gewoneRedenen();

} // namespace beheer
