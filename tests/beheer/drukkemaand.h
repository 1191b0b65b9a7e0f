// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three children's records, written by the game's own writer, as a class
// might leave them by Thursday 5 March 2026:
// - Sara: a month of series (22 from Monday 9 February, the first at ten past
//   midnight; one the evening before, on Sunday, outside "the last four
//   weeks"), with a child's mistakes: "fein" for "fijn", "boomen" for "bomen",
//   "hont" for "hond", and one other word missed in every series. Before the
//   month she typed "kad" for "kat".
// - Tim: one series, nothing wrong.
// - Noor: two series without a right answer.
// Every word stands 6 seconds: a series of ten is a minute practised.

#include "../verslag/verslaghulp.h"
#include "schrijver.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace drukkemaand {

inline QDateTime nu()
{
    return hulp::lokaal(2026, 3, 5, 15, 0);
}

// The 22 words Sara missed once each, one a series (every fifth fell through).
inline const QStringList &eenmaalGemist()
{
    static const QStringList woorden{
        QStringLiteral("bakker"), QStringLiteral("tafel"),   QStringLiteral("zonnig"),  QStringLiteral("vrolijk"),
        QStringLiteral("eekhoorn"), QStringLiteral("nieuw"), QStringLiteral("leeuw"),   QStringLiteral("haai"),
        QStringLiteral("mooi"),   QStringLiteral("lucht"),   QStringLiteral("nacht"),   QStringLiteral("koning"),
        QStringLiteral("bank"),   QStringLiteral("drinken"), QStringLiteral("beer"),    QStringLiteral("deur"),
        QStringLiteral("webben"), QStringLiteral("citroen"), QStringLiteral("cola"),    QStringLiteral("politie"),
        QStringLiteral("logisch"), QStringLiteral("thee")};
    return woorden;
}

// When each of Sara's series in the month began: Monday, Wednesday and Friday,
// twice a day, up to this Wednesday.
inline QList<QDateTime> sarasReeksen()
{
    QList<QDateTime> uit;
    for (const QDate &dag : {QDate(2026, 2, 9), QDate(2026, 2, 11), QDate(2026, 2, 13), QDate(2026, 2, 16),
                             QDate(2026, 2, 18), QDate(2026, 2, 20), QDate(2026, 2, 23), QDate(2026, 2, 25),
                             QDate(2026, 2, 27), QDate(2026, 3, 2), QDate(2026, 3, 4)}) {
        uit << QDateTime(dag, dag == QDate(2026, 2, 9) ? QTime(0, 10) : QTime(10, 0));
        uit << QDateTime(dag, QTime(16, 0));
    }
    return uit;
}

// One series: each word with what was typed (the word itself: right; nothing: fell through).
inline void reeks(Schrijver &s, const QString &speler, const QString &id, const QDateTime &begin,
                  const QList<std::pair<QString, QString>> &woorden)
{
    QDateTime t = begin;
    for (const auto &[woord, getypt] : woorden) {
        t = t.addSecs(6);
        const Oordeel oordeel = getypt == woord ? Oordeel::Goed : getypt.isEmpty() ? Oordeel::TeLaat : Oordeel::Fout;
        Oefening o = hulp::oefening(speler, woord, oordeel, t, id, begin, 6000, QStringLiteral("Week 9"));
        o.antwoord = getypt;
        s.schrijf(o);
    }
}

inline bool vul(const Opslag &opslag)
{
    Schrijver s(opslag);
    const auto goed = [](const QString &w) { return std::pair{w, w}; };
    // Before the month.
    reeks(s, QStringLiteral("Sara"), QStringLiteral("s0"), hulp::lokaal(2026, 2, 8, 23, 30),
          {goed(QStringLiteral("school")), {QStringLiteral("kat"), QStringLiteral("kad")}, goed(QStringLiteral("vis"))});
    const QList<QDateTime> begin = sarasReeksen();
    for (int i = 0; i < begin.size(); ++i) {
        QList<std::pair<QString, QString>> woorden;
        for (const QString &w : {QStringLiteral("school"), QStringLiteral("fiets"), QStringLiteral("boom"),
                                 QStringLiteral("vis"), QStringLiteral("trein"), QStringLiteral("huis")})
            woorden << goed(w);
        woorden << std::pair{QStringLiteral("fijn"), i % 2 == 0 ? QStringLiteral("fein") : QStringLiteral("fijn")};
        woorden << std::pair{QStringLiteral("bomen"), i % 3 == 0 ? QStringLiteral("boomen") : QStringLiteral("bomen")};
        woorden << std::pair{QStringLiteral("hond"), i % 4 == 0 ? QStringLiteral("hont") : QStringLiteral("hond")};
        const QString gemist = eenmaalGemist()[i];
        woorden << std::pair{gemist, i % 5 == 4 ? QString() : gemist.chopped(1)};
        reeks(s, QStringLiteral("Sara"), QStringLiteral("s%1").arg(i + 1), begin[i], woorden);
    }
    reeks(s, QStringLiteral("Tim"), QStringLiteral("t1"), hulp::lokaal(2026, 3, 4, 11, 0),
          {goed(QStringLiteral("fijn")), goed(QStringLiteral("bomen")), goed(QStringLiteral("hond")),
           goed(QStringLiteral("school")), goed(QStringLiteral("fiets")), goed(QStringLiteral("boom")),
           goed(QStringLiteral("vis")), goed(QStringLiteral("trein")), goed(QStringLiteral("huis")),
           goed(QStringLiteral("kat"))});
    for (const auto &[id, uur] : {std::pair{QStringLiteral("n1"), 9}, std::pair{QStringLiteral("n2"), 13}})
        reeks(s, QStringLiteral("Noor"), id, hulp::lokaal(2026, 3, 3, uur, 0),
              {{QStringLiteral("fijn"), QStringLiteral("fein")},
               {QStringLiteral("bomen"), QStringLiteral("boomen")},
               {QStringLiteral("hond"), QStringLiteral("hont")},
               {QStringLiteral("school"), QString()},
               {QStringLiteral("fiets"), QStringLiteral("fits")}});
    return s.wachtTotKlaar();
}

} // namespace drukkemaand
