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
#include <QVariantList>

namespace verslag {

// The layout this code writes. 1: the first, one table of exercises. 2: each
// exercise also knows when its series started, and the player's and the week's
// queries have their indexes.
constexpr int kSchemaVersie = 2;

// SQLite's primary result codes the writer tells apart, as Qt SQL reports
// them in nativeErrorCode().
enum SqliteCode {
    kCorrupt = 11,
    kTooBig = 18,
    kConstraint = 19,
    kMismatch = 20,
    kRange = 25,
    kNotADb = 26,
};
int sqliteCode(const QSqlError &fout);
// What went wrong, in the database's own words where it has them.
QString redenVan(const QSqlError &fout);

// A text as a bound value: Qt binds a null QString as NULL, and an empty answer
// or name is still text.
QVariant tekstWaarde(const QString &tekst);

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
    Verbinding(const QString &pad, Soort soort, int wachtMs);
    ~Verbinding();
    Verbinding(const Verbinding &) = delete;
    Verbinding &operator=(const Verbinding &) = delete;

    bool open();
    QSqlDatabase &db() { return m_db; }
    const QString &pad() const { return m_pad; }

    // Runs one statement with bound values; false and the reason in fout() when
    // it fails. The query stays in `q` for its rows when given.
    bool voerUit(const QString &sql, const QVariantList &waarden = {}, QSqlQuery *q = nullptr);
    // The first column of the first row, or an invalid value.
    QVariant waarde(const QString &sql, const QVariantList &waarden = {});

    const QSqlError &fout() const { return m_fout; }
    QString reden() const;

private:
    QString m_pad;
    QString m_naam;
    QSqlDatabase m_db;
    QSqlError m_fout;
};

// PRAGMA user_version; -1 when it cannot be read.
int schemaVersie(Verbinding &v);

// Brings the database up to kSchemaVersie, one step at a time, each in its own
// transaction, so a step cut short leaves the version before it. False with the
// reason when a step fails.
bool migreer(Verbinding &v, QString *reden);

// The table of exercises as readers select from it, for a database of the
// given version: from version 2 on the table itself; for version 1, which has no
// series start, the table with the start taken from the series' first exercise.
QString oefeningBron(int versie);

// The columns every reader selects for a whole exercise, and the exercise from
// a row selected with them.
QString oefeningKolommen();
Oefening leesOefening(const QSqlQuery &q);

} // namespace verslag
