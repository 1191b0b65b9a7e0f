// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database file itself, shared by the writer, the readers and removal: one
// connection of its own per user (Qt SQL connections belong to the thread that
// made them), the schema with its version and its steps, and SQLite's result
// codes. Every statement is constant text of this library; what a record holds
// is only ever bound as a value.

#include "oefening.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <utility>

struct sqlite3;

namespace verslag {

// The layout this code writes. 1: the first, one table of exercises. 2: each
// exercise also knows when its series started, and the player's and the week's
// queries have their indexes. 3: a summary of each series, kept by the database
// itself as exercises come and go (table reeks, two triggers); the removal
// notes this file has applied, with how far (table verwijdering); indexes for
// the missed words and for the time (the export streams in time order).
//
// A game of layout 2 reads a file of layout 3 (its table of exercises is as it
// was) but leaves it as it is and records nothing in it: it never writes a
// newer layout. This game reads and upgrades files of layouts 1 and 2.
constexpr int kSchemaVersie = 3;

// What one exercise can count for in a figure: a word that stood longer than
// this (a game left paused) counts as this long, a negative time as none.
constexpr qint64 kLangsteDuurMs = 3600000;
// A name as the top ten holds it: a longer one is shown cut.
constexpr int kLangsteNaam = 32;
// Words, lists, series, answers and computers as readers hand them on.
constexpr int kLangsteTekst = 256;
// The longest value the writer stores: anything longer is refused.
constexpr int kLangsteWaarde = 1000000;

// SQLite's primary result codes the writer tells apart, as Qt SQL reports
// them in nativeErrorCode().
enum SqliteCode {
    kReadOnly = 8,
    kInterrupt = 9,
    kNoMem = 7,
    kCorrupt = 11,
    kTooBig = 18,
    kConstraint = 19,
    kMismatch = 20,
    kRange = 25,
    kNotADb = 26,
};
int sqliteCode(const QSqlError &fout);

// A file-size limit (ulimit -f, a quota set that way) ends a process that
// writes past it with SIGXFSZ; ignored, the write fails with EFBIG instead and
// is handled as a full disk. Called by everything here that writes; the game
// and the window call it at their start too.
void negeerBestandsGrens();
// What went wrong, in the database's own words where it has them.
QString redenVan(const QSqlError &fout);

// A text as a bound value: Qt binds a null QString as NULL, and an empty answer
// or name is still text.
QVariant tekstWaarde(const QString &tekst);

// The condition that picks one player's rows by the name as readers show it
// (cut to kLangsteNaam), with its values: "speler = ?" for a name shorter than
// the cut, so the index serves. A name of the cut's length picks every name
// recorded that cuts to it: the readers show those as one.
std::pair<QString, QVariantList> spelerIs(const QString &speler, const QString &kolom = QStringLiteral("speler"));
// The same for any of several names.
std::pair<QString, QVariantList> spelerIn(const QStringList &namen, const QString &kolom = QStringLiteral("speler"));

class Verbinding {
public:
    enum class Soort {
        // Read and write; the file is created when missing.
        Schrijven,
        // Read-only (URI mode=ro and SQLITE_OPEN_READONLY): never writes the
        // file, never creates it.
        Lezen,
    };
    // wachtMs: how long a statement waits for another connection's lock.
    // Every file goes through the layer of vfs.h: no link is followed, no pipe
    // opened.
    Verbinding(const QString &pad, Soort soort, int wachtMs);
    ~Verbinding();
    Verbinding(const Verbinding &) = delete;
    Verbinding &operator=(const Verbinding &) = delete;

    bool open();
    QSqlDatabase &db() { return m_db; }
    // SQLite's own handle under Qt's connection; null before open().
    struct sqlite3 *handle() const { return m_handle; }

    // Every statement from now on stops after `ms` (0: no bound), counted from
    // its start, and at breekAf(). A stopped statement fails with kInterrupt.
    void zetGrens(int ms) { m_grensMs = ms; }
    // Stops what runs now and whatever comes after, from any thread.
    void breekAf();
    // Starts the time bound again, for a long read that is still wanted (an
    // export that streams every row).
    void verleng();
    const QString &pad() const { return m_pad; }

    // Runs one statement with bound values; false and the reason in fout() when
    // it fails. The query stays in `q` for its rows when given.
    bool voerUit(const QString &sql, const QVariantList &waarden = {}, QSqlQuery *q = nullptr);
    // The first column of the first row, or an invalid value.
    QVariant waarde(const QString &sql, const QVariantList &waarden = {});

    const QSqlError &fout() const { return m_fout; }
    QString reden() const;

private:
    static int voortgang(void *zelf);

    QString m_pad;
    QString m_naam;
    QSqlDatabase m_db;
    QSqlError m_fout;
    struct sqlite3 *m_handle = nullptr;
    int m_grensMs = 0;
    std::atomic<qint64> m_tot{0};
    std::atomic<bool> m_afgebroken{false};
};

// PRAGMA user_version; -1 when it cannot be read.
int schemaVersie(Verbinding &v);

// Brings the database up to kSchemaVersie, one step at a time, each in its own
// transaction, so a step cut short leaves the version before it. False with the
// reason when a step fails.
bool migreer(Verbinding &v, QString *reden);

// Whether the file's layout is exactly what this code made for its version (no
// trigger, view, table or index of anyone else's); a newer layout needs its
// exercises in a table and nothing but tables and indexes. `reden` says what is
// not ours.
bool schemaIsVanOns(Verbinding &v, int versie, QString *reden);

// One series as readers select it: reeks, speler, lijst, computer, snel, begin,
// oefeningen, goed, letters, goed_ms. From layout 3 on the summary table; before
// it, summed from the exercises.
QString reeksBron(int versie);

// The table of exercises as readers select from it, for a database of the
// given version: from version 2 on the table itself; for version 1, which has no
// series start, the table with the start taken from the series' first exercise.
QString oefeningBron(int versie);

// The columns of an exercise, as the writer names them.
QString oefeningKolommen();
// The same as every reader selects them: texts cut to their bounds (a 10 MB name
// in another computer's file is never loaded whole), and the exercise from a row
// selected with them (numbers bounded too).
QString oefeningLeesKolommen();
Oefening leesOefening(const QSqlQuery &q);

} // namespace verslag
