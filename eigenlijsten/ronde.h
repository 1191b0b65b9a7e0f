// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing from a short list: every word comes once before any word comes again
// (a shuffled round, a new shuffle each round), and the last word of a round
// never opens the next. The list is read again before every draw, so words
// added or taken away between two draws are taken into account: a new word
// joins the round, a word taken away is not drawn.

#include <QSet>
#include <QString>
#include <QStringList>

class Toeval;

class Ronde {
public:
    // The next word of `woorden` (which must not be empty).
    QString volgende(const QStringList &woorden, Toeval &toeval);
    // A word played without a draw (one put first) counts as drawn in this
    // round: it is not drawn again before the round is over, and it does not
    // open the next round if it is the round's last.
    void neem(const QString &woord);
    // A new series starts a new round.
    void begin();

private:
    QSet<QString> m_gehad;
    QString m_laatste;
};
