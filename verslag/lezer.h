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
// cleaned yet. Missed words a grown-up cleared (gewist.h) are not to practise.
//
// Names are read through a klas::NaamKaart: a renamed or merged child is one
// child under the name it has now, in every figure, list and the export; one
// child's figures are asked for under every name it was recorded with.
//
// Figures:
// - share right: exercises judged right over all exercises (right, wrong, and
//   fallen through);
// - letters per minute: the characters of the words answered right over the
//   minutes those answers took (each from the word's start to the verdict);
//   0 without a right answer, or, where a figure can be empty, no figure;
// - a series belongs to the week (ISO, Monday first, local time) in which it
//   started, with all of its exercises; so does it to a period;
// - time practised: the exercises' durations added up, each counted up to
//   kLangsteOefentijdMs (a word falls in about ten seconds; one that stood
//   longer waited on a paused game). The time between words (a message, the
//   top ten) is not counted, nor a series left open.
// - spelling: per category of spelling::categorieen, the exercises of its
//   words right and wrong (fallen through is wrong); the confusions of the
//   wrong answers that hold something (spelling::verwarringen). SQLite counts
//   equal rows (word, answer, verdict) over the period; the spelling library
//   sees each distinct row once, with its count, at most kMeesteSpellingRijen
//   of them per file (the latest).
// Times come back in local time.

#include "gewist.h"
#include "oefening.h"
#include "oefenwoorden.h"
#include "verwijderen.h"

#include <QDate>
#include <QHash>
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
namespace klas {
class NaamKaart;
}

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
    // The same figure, empty without a right answer (a chart leaves the point out).
    std::optional<double> snelheid = std::nullopt;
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
    // Empty without a right answer.
    std::optional<double> snelheid = std::nullopt;
};

// One row of the whole group at a glance: this week beside the week before.
struct GroepsRij {
    QString speler;
    WeekCijfers dezeWeek;
    WeekCijfers vorigeWeek;
};

// The periods the spelling and the time practised are shown for: the week of
// a day, that week and the three before it, or everything.
enum class Periode { DezeWeek, VierWeken, Alles };

// A missed word to practise, with what was typed at its last miss (empty for
// a word that fell through).
struct GemistWoord {
    QString woord;
    QString laatstGetypt;
    friend bool operator==(const GemistWoord &, const GemistWoord &) = default;
};

// Where one child's spelling goes wrong in a period.
struct SpellingCijfers {
    // Most wrong first.
    QList<spelling::CategorieTelling> categorieen;
    // Most often first, each with examples ("fijn → fein"), the latest first.
    QList<spelling::VerwarringTelling> verwarringen;
    // The missed words to practise now, whatever the period: as nogTeOefenen().
    QList<GemistWoord> teOefenen;
};

// Where the class's spelling goes wrong in a period.
struct GroepsSpelling {
    // The whole class's, most wrong first.
    QList<spelling::CategorieTelling> categorieen;
    // Per child, in the order of spelers(): its one category to practise
    // (spelling::Teller::teOefenen, at least 3 wrong), if any.
    QList<std::pair<QString, std::optional<spelling::Categorie>>> teOefenen;
    // The exercises of the period, whether or not their words have a category.
    qint64 oefeningen = 0;
};

// The category a player is to practise: the one that went wrong most in the
// last four weeks, at least 3 times; its words the player got wrong there,
// the most recently missed first (words a grown-up cleared since left out).
struct OefenCategorie {
    spelling::Categorie categorie = spelling::Categorie::EiIj;
    int fout = 0;
    QStringList woorden;
    friend bool operator==(const OefenCategorie &, const OefenCategorie &) = default;
};

// Time practised in one ISO week (Monday first, local time).
struct WeekTijd {
    QDate maandag;
    int reeksen = 0;
    qint64 ms = 0;
    double minuten() const { return double(ms) / 60000.0; }
    friend bool operator==(const WeekTijd &, const WeekTijd &) = default;
};

struct SpelerTijd {
    QString speler;
    // Only the weeks played, oldest first.
    QList<WeekTijd> weken;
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
    // What one exercise counts for in the time practised.
    static constexpr qint64 kLangsteOefentijdMs = 60000;
    // Distinct (word, answer, verdict) rows one file gives the spelling.
    static constexpr int kMeesteSpellingRijen = 20000;

    explicit Lezer(const QStringList &bestanden, QList<Verwijdering> verwijderingen = {}, LeesKeuze keuze = {});
    // Every database the Opslag names, with the class folder's removal notes,
    // the class's renamed children and the cleared missed words.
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

    // The names children have now (none renamed unless set), and the missed
    // words grown-ups cleared (none unless set). Set before reading.
    void zetNamen(const klas::NaamKaart &namen);
    void zetGewist(QList<Wissing> gewist);
    // The name now of a name as a file holds it (cut to kLangsteNaam first).
    QString naamNu(const QString &opgeslagen) const;

    // "Mijn missers" with what was typed at each word's last miss.
    QList<GemistWoord> nogTeOefenenMetAntwoord(const QString &speler) const;
    // The rule, with what a grown-up cleared.
    static QStringList nogTeOefenen(const QList<Oefening> &vanSpeler, const verslag::Gewist &gewist);

    // One child's spelling in a period ending with the week of `vandaag`.
    SpellingCijfers spellingCijfers(const QString &speler, Periode periode, QDate vandaag) const;
    // The class's.
    GroepsSpelling groepSpelling(Periode periode, QDate vandaag) const;
    // The category for the player to practise, if one went wrong often enough
    // in the four weeks up to the week of `vandaag`.
    std::optional<OefenCategorie> oefenCategorie(const QString &speler, QDate vandaag) const;

    // Time practised per week: one child's, and every child's (in the order of
    // spelers(), those who did not practise in the period with no weeks).
    QList<WeekTijd> tijdGeoefend(const QString &speler, Periode periode, QDate vandaag) const;
    QList<SpelerTijd> groepTijd(Periode periode, QDate vandaag) const;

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
    // The condition on one child's rows: every name it was recorded with.
    std::pair<QString, QVariantList> wie(const QString &speler, const QString &kolom = QStringLiteral("speler")) const;
    verslag::Gewist gewistVoor(const QString &speler) const;
    struct Mis;
    QHash<QString, Mis> laatsteMissen(const QString &speler) const;
    struct SpellingRij;
    // Without the answers (no confusions wanted), fewer rows.
    QList<SpellingRij> spellingRijen(const std::optional<QString> &speler, const QDateTime &vanaf, bool metAntwoord) const;
    QList<SpelerTijd> tijden(const std::optional<QString> &speler, Periode periode, QDate vandaag) const;
    std::vector<std::unique_ptr<Bestand>> m_bestanden;
    mutable QList<NietGelezen> m_nietGelezen;
    std::shared_ptr<const klas::NaamKaart> m_namen;
    QList<Wissing> m_gewist;
};

namespace verslag {
// The first moment of a period ending with the week of `vandaag` (local
// midnight of its first Monday); invalid for Alles.
QDateTime periodeBegin(Periode periode, QDate vandaag);
// The Monday of a day's ISO week.
QDate maandagVan(QDate dag);
} // namespace verslag
