// SPDX-License-Identifier: GPL-3.0-or-later
#include "ronde.h"

#include "toeval.h"

QString Ronde::volgende(const QStringList &woorden, Toeval &toeval)
{
    // Drawing evenly among the words this round has not had is the same as
    // going through a shuffled round, and it follows a list that changes.
    QStringList over;
    for (const QString &w : woorden) {
        if (!m_gehad.contains(w))
            over.append(w);
    }
    if (over.isEmpty()) {
        m_gehad.clear();
        for (const QString &w : woorden) {
            // The last word of a round does not open the next (unless it is all there is).
            if (w != m_laatste || woorden.size() == 1)
                over.append(w);
        }
    }
    const QString woord = over.at(toeval.trek(int(over.size())) - 1);
    m_gehad.insert(woord);
    m_laatste = woord;
    return woord;
}

void Ronde::neem(const QString &woord)
{
    m_gehad.insert(woord);
    m_laatste = woord;
}

void Ronde::begin()
{
    m_gehad.clear();
    m_laatste.clear();
}
