// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the records for the grown-ups: over a list of database files, every one
// opened read-only (it is never written, and never created). A file that cannot
// be read, or is not one of ours, is skipped with a warning. A file of the first
// layout is read as it is (a game elsewhere may still write it); one of a newer
// layout is read as far as its columns are those of today's.
//
// Removal notes are honoured: a removed player's exercises up to the moment of
// the removal are left out everywhere, also in files their own computer has not
// cleaned yet.
//
// Figures:
// - share right: exercises judged right over all exercises (right, wrong, and
//   fallen through);
// - letters per minute: the characters of the words answered right over the
//   minutes those answers took (each from the word's start to the verdict);
//   0 without a right answer;
// - a series belongs to the week (ISO, Monday first, local time) in which it
//   started, with all of its exercises.
// Times come back in local time.

#include "oefening.h"
#include "verwijderen.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Opslag;
class QSqlQuery;

// One series as the progress view shows it.
struct ReeksCijfers {
    QString reeks;
    QDateTime begin;
    QString lijst;
    QString computer;
    bool snel = false;
    int oefeningen = 0;
    int goed = 0;
    double aandeelGoed = 0;
    double lettersPerMinuut = 0;
};

struct WoordTelling {
    QString woord;
    int aantal = 0;
    friend bool operator==(const WoordTelling &, const WoordTelling &) = default;
};

struct LijstTelling {
    QString lijst;
    int reeksen = 0;
    int oefeningen = 0;
    friend bool operator==(const LijstTelling &, const LijstTelling &) = default;
};

// What one child did in one week.
struct WeekCijfers {
    int reeksen = 0;
    int oefeningen = 0;
    int goed = 0;
    double aandeelGoed = 0;
    double lettersPerMinuut = 0;
};

// One row of the whole group at a glance: this week beside the week before.
struct GroepsRij {
    QString speler;
    WeekCijfers dezeWeek;
    WeekCijfers vorigeWeek;
};

class Lezer {
public:
    explicit Lezer(const QStringList &bestanden, QList<Verwijdering> verwijderingen = {});
    // Every database the Opslag names, with the class folder's removal notes.
    explicit Lezer(const Opslag &opslag);
    ~Lezer();
    Lezer(const Lezer &) = delete;
    Lezer &operator=(const Lezer &) = delete;

    // The files that could be read.
    QStringList gelezen() const;

    // Every exercise, or one player's, in time order.
    QList<Oefening> oefeningen(const std::optional<QString> &speler = std::nullopt) const;
    // Every player's name, in the locale's order.
    QStringList spelers() const;
    // A player's series, oldest first.
    QList<ReeksCijfers> reeksen(const QString &speler) const;
    // The words missed most (wrong or fallen), with how often; the most first,
    // then by word. Everyone's or one player's; at most `hoogstens`.
    QList<WoordTelling> meestGemist(const std::optional<QString> &speler = std::nullopt, int hoogstens = 20) const;
    // The lists played with their series and exercises, most series first.
    QList<LijstTelling> lijsten(const std::optional<QString> &speler = std::nullopt) const;
    // One row a player (every player, also those who did not play these two
    // weeks), in the order of spelers(): the week of `vandaag` and the week
    // before it.
    QList<GroepsRij> groep(QDate vandaag) const;

    // "Mijn missers": the words this player answered wrong or let fall that are
    // still to practise. A word is practised once the player has typed it right
    // in two later series: series that started after the series of its last
    // miss; a new miss starts the count again. Most recently missed first.
    QStringList nogTeOefenen(const QString &speler) const;

    // The rule itself, on one player's exercises in any order.
    static QStringList nogTeOefenen(const QList<Oefening> &vanSpeler);

private:
    struct Bestand;
    // Runs "SELECT <kolommen> FROM <table> WHERE <removal filter><voorwaarde><staart>"
    // on every file, binding `waarden` after the filter's own.
    void overAlle(const QString &kolommen, const QString &voorwaarde, const QVariantList &waarden,
                  const QString &staart, const std::function<void(const QSqlQuery &)> &perRij) const;
    QList<Oefening> laad(const QString &voorwaarde, const QVariantList &waarden) const;
    std::vector<std::unique_ptr<Bestand>> m_bestanden;
};
