// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the records for the grown-ups: over a list of database files, every one
// opened read-only (it is never written, and never created). A file that cannot
// be read, or is not one of ours, is skipped with a warning and named in
// nietGelezen() with the reason. A file of the first layout is read as it is (a
// game elsewhere may still write it); one of a newer layout is read as far as
// its columns are those of today's and it holds nothing but tables and indexes.
//
// A class folder holds what anyone put there, so: no link is followed and
// nothing but a regular file is opened; a file whose layout is not exactly the
// game's own (a trigger, a view in place of a table, extra objects) is not read;
// every statement stops after kLeesGrensMs; a file another computer left with a
// hot journal (killed in a commit) is read from a private copy with the journal
// rolled back, so what was committed shows. Values are bounded as they are read:
// a name to kLangsteNaam characters (so the window shows it cut), words, lists
// and the like to kLangsteTekst, a duration to kLangsteDuurMs.
//
// The figures are summed by SQLite, from layout 3 on from each file's summary of
// its series: no call loads every exercise, except oefeningen() itself.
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

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Opslag;
class QSqlError;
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

// A file that could not be read, and why (in the database's words), with the
// kind of reason a grown-up can be told.
struct NietGelezen {
    enum class Soort {
        Anders,
        GeenBestand,    // a link, a folder, a pipe: never opened
        Bezet,          // locked by a computer writing it, a backup, a long read
        HalfBewaard,    // a hot journal that could not be rolled back on a copy
        TeZwaar,        // stopped: too long, too much memory, or no longer wanted
        GeenToegang,    // not allowed to open it
        Beschadigd,     // not a database, or a damaged one
        NietVanHetSpel, // a layout that is not the game's own
        AndereVersie,   // a layout this version cannot read
    };
    QString bestand;
    QString reden;
    Soort soort = Soort::Anders;
    friend bool operator==(const NietGelezen &, const NietGelezen &) = default;
};

// How a Lezer waits: for another connection's lock (a computer committing now
// takes milliseconds), and whether it is to stop between files.
struct LeesKeuze {
    int wachtMs = 1000;
    // Looked at before each file is opened: set, the rest are left out.
    const std::atomic<bool> *stop = nullptr;
};

class Lezer {
public:
    // How long one statement on one file may take.
    static constexpr int kLeesGrensMs = 5000;

    explicit Lezer(const QStringList &bestanden, QList<Verwijdering> verwijderingen = {}, LeesKeuze keuze = {});
    // Every database the Opslag names, with the class folder's removal notes.
    explicit Lezer(const Opslag &opslag, LeesKeuze keuze = {});
    ~Lezer();
    Lezer(const Lezer &) = delete;
    Lezer &operator=(const Lezer &) = delete;

    // The files that could be read (so far: a read that fails later names its
    // file in nietGelezen() instead).
    QStringList gelezen() const;
    // The files that could not be read (not opened, not ours, locked too long, a
    // read that failed), each once, in the order met.
    QList<NietGelezen> nietGelezen() const;

    // Every exercise in time order, one at a time, without holding them: merged
    // from every file as each file gives them in order. `perRij` returns false to
    // stop. False when a file could not be read to its end.
    bool elkeOefening(const std::function<bool(const Oefening &)> &perRij) const;
    // The same, each row as selected with verslag::oefeningLeesKolommen(), for
    // a reader that needs no Oefening of it (the export).
    bool elkeRij(const std::function<bool(const QSqlQuery &)> &perRij) const;
    // The number of exercises there are, as elkeOefening will give them.
    qint64 aantalOefeningen() const;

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

    // Stops every read of this reader now and from now on, from any thread.
    void breekAf();

private:
    struct Bestand;
    enum class Bron { Oefeningen, Reeksen };
    // Runs "SELECT <kolommen> FROM <source> WHERE <removal filter><voorwaarde><staart>"
    // on every file, binding `waarden` after the filter's own. The source is the
    // exercises or the series (reeksBron).
    void overAlle(Bron bron, const QString &kolommen, const QString &voorwaarde, const QVariantList &waarden,
                  const QString &staart, const std::function<void(const QSqlQuery &)> &perRij) const;
    QList<Oefening> laad(const QString &voorwaarde, const QVariantList &waarden) const;
    void nietGelezen(const Bestand &b, const QSqlError &fout) const;
    std::vector<std::unique_ptr<Bestand>> m_bestanden;
    mutable QList<NietGelezen> m_nietGelezen;
};

namespace verslag {
// The condition that picks one player's rows by the name as readers show it
// (cut to kLangsteNaam), with its values: "speler = ?" for a name shorter than
// the cut, so the index serves.
std::pair<QString, QVariantList> spelerIs(const QString &speler, const QString &kolom = QStringLiteral("speler"));
} // namespace verslag
