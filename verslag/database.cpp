// SPDX-License-Identifier: GPL-3.0-or-later
#include "database.h"

#include <QAtomicInteger>
#include <QUrl>

#include <vector>

namespace verslag {

int sqliteCode(const QSqlError &fout)
{
    // Text that is no number leaves ok false and gives 0, which is none of the codes in
    // SqliteCode.
    bool ok = false;
    // For example 2067, a failed UNIQUE constraint, & 0xff gives 19, kConstraint.
    const int code = fout.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? code & 0xff : 0;
}

QVariant tekstWaarde(const QString &tekst)
{
    // The text columns are NOT NULL, and in SQL a comparison with NULL is never true, so a null
    // name bound as it is would be refused on insert and match no row in "speler = ?".
    return tekst.isNull() ? QVariant(QStringLiteral("")) : QVariant(tekst);
}

namespace {
QString nieuweNaam()
{
    // Connection names are shared by the whole process, and adding a name twice replaces the
    // earlier connection. The counter is atomic because connections may be made on several
    // threads; only uniqueness matters, so relaxed order is enough.
    static QAtomicInteger<quint64> teller;
    return QStringLiteral("tuimel-verslag-%1").arg(teller.fetchAndAddRelaxed(1));
}
} // namespace

Verbinding::Verbinding(const QString &pad, Soort soort, int wachtMs)
    : m_pad(pad)
    , m_naam(nieuweNaam())
    , m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_naam))
{
    QString opties = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs);
    if (soort == Soort::Lezen) {
        // As a URI the path is percent-encoded, so no character of it can add
        // a parameter of its own.
        m_db.setDatabaseName(QString::fromLatin1(QUrl::fromLocalFile(pad).toEncoded()) + QStringLiteral("?mode=ro"));
        // Without QSQLITE_OPEN_URI the "file:" address and its "?mode=ro" would be taken as a
        // plain file name.
        opties += QStringLiteral(";QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY");
    } else {
        m_db.setDatabaseName(pad);
    }
    // The options take effect when the connection opens, so they have to be set before open().
    m_db.setConnectOptions(opties);
}

Verbinding::~Verbinding()
{
    // The order matters: removeDatabase() warns and leaves queries unusable while a handle to the
    // connection is alive, so m_db is emptied first. Queries filled by voerUit() must be gone by
    // then too.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_naam);
}

bool Verbinding::open()
{
    if (m_db.open())
        return true;
    m_fout = m_db.lastError();
    return false;
}

bool Verbinding::voerUit(const QString &sql, const QVariantList &waarden, QSqlQuery *q)
{
    QSqlQuery eigen(m_db);
    QSqlQuery &query = q ? *q : eigen;
    // A default-made QSqlQuery is not tied to this connection, so the caller's is replaced by one
    // that is.
    if (q)
        query = QSqlQuery(m_db);
    // Has to be set before exec(). Rows can then be walked once with next(), without the driver
    // caching them.
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        // Values go to the question marks by position, so their order must be that of the
        // statement.
        for (const QVariant &w : waarden)
            query.addBindValue(w);
        ok = query.exec();
    }
    // Success does not clear m_fout: it is only meaningful right after a failure.
    if (!ok)
        m_fout = query.lastError();
    return ok;
}

QVariant Verbinding::waarde(const QString &sql, const QVariantList &waarden)
{
    QSqlQuery q;
    if (!voerUit(sql, waarden, &q))
        return {};
    if (!q.next()) {
        // An empty result ends up here as well, with an error that carries no text; redenVan()
        // then says "unknown error".
        m_fout = q.lastError();
        return {};
    }
    return q.value(0);
}

QString redenVan(const QSqlError &fout)
{
    const QString tekst = fout.databaseText().isEmpty() ? fout.text() : fout.databaseText();
    return tekst.isEmpty() ? QStringLiteral("unknown error") : tekst;
}

QString Verbinding::reden() const
{
    return redenVan(m_fout);
}

int schemaVersie(Verbinding &v)
{
    const QVariant w = v.waarde(QStringLiteral("PRAGMA user_version"));
    // A newly created database answers 0, so 0 means no layout yet and stays distinct from -1.
    return w.isValid() ? w.toInt() : -1;
}

namespace {
struct Stap {
    // The value user_version gets once all of sql has run.
    int naar;
    std::vector<const char *> sql;
};

// The history of the layout. A step is never changed once released: a new
// layout is a new step at the end.
const std::vector<Stap> &stappen()
{
    // Must stay in ascending order, as migreer() walks it front to back. SQLite adds a NOT NULL
    // column only with a non-null default, hence the '' that the UPDATE then replaces: exercises
    // of one series at 10:00 and 10:05 both get 10:00.
    static const std::vector<Stap> s{
        {1,
         {"CREATE TABLE oefening ("
          " id INTEGER PRIMARY KEY,"
          " tijd TEXT NOT NULL,"
          " speler TEXT NOT NULL,"
          " lijst TEXT NOT NULL,"
          " woord TEXT NOT NULL,"
          " antwoord TEXT NOT NULL,"
          " oordeel TEXT NOT NULL CHECK (oordeel IN ('goed', 'fout', 'te laat')),"
          " duur_ms INTEGER NOT NULL,"
          " toetsen INTEGER NOT NULL,"
          " snel INTEGER NOT NULL CHECK (snel IN (0, 1)),"
          " reeks TEXT NOT NULL,"
          " computer TEXT NOT NULL)"}},
        {2,
         {"ALTER TABLE oefening ADD COLUMN reeks_begin TEXT NOT NULL DEFAULT ''",
          // Before, a series started with its first exercise.
          "CREATE TEMP TABLE reeksbegin (reeks TEXT PRIMARY KEY, begin TEXT NOT NULL)",
          "INSERT INTO temp.reeksbegin SELECT reeks, min(tijd) FROM oefening GROUP BY reeks",
          "UPDATE oefening SET reeks_begin ="
          " (SELECT begin FROM temp.reeksbegin AS b WHERE b.reeks = oefening.reeks)",
          "DROP TABLE temp.reeksbegin",
          "CREATE INDEX oefening_speler ON oefening (speler, reeks_begin)",
          "CREATE INDEX oefening_begin ON oefening (reeks_begin)"}},
    };
    return s;
}
} // namespace

bool migreer(Verbinding &v, QString *reden)
{
    for (const Stap &stap : stappen()) {
        // Read without a lock first, so a database that is up to date is never locked for writing.
        const int versie = schemaVersie(v);
        if (versie < 0) {
            *reden = v.reden();
            return false;
        }
        if (versie >= stap.naar)
            continue;
        // IMMEDIATE: the version is read again under the write lock, so two
        // openers never both take the same step.
        if (!v.voerUit(QStringLiteral("BEGIN IMMEDIATE"))) {
            *reden = v.reden();
            return false;
        }
        const int binnen = schemaVersie(v);
        bool ok = binnen >= 0;
        // If two openers both saw 1, the second waits at BEGIN, reads 2 here, skips the statements
        // and commits an empty transaction.
        if (ok && binnen < stap.naar) {
            for (const char *sql : stap.sql)
                if (!(ok = v.voerUit(QString::fromLatin1(sql))))
                    break;
            // A pragma takes no bound value; the number is this table's own.
            ok = ok && v.voerUit(QStringLiteral("PRAGMA user_version = %1").arg(stap.naar));
        }
        if (ok && v.voerUit(QStringLiteral("COMMIT")))
            continue;
        *reden = QStringLiteral("the step to layout %1 failed: %2").arg(stap.naar).arg(v.reden());
        // The reason is composed before this, since a failing ROLLBACK would overwrite it. The
        // version number is rolled back along with the tables.
        v.voerUit(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

QString oefeningBron(int versie)
{
    if (versie == 1)
        return QStringLiteral("(SELECT o.*, b.reeks_begin FROM oefening AS o JOIN"
                              " (SELECT reeks, min(tijd) AS reeks_begin FROM oefening GROUP BY reeks) AS b"
                              " USING (reeks))");
    return QStringLiteral("oefening");
}

QString oefeningKolommen()
{
    // leesOefening() reads these by position, 0 to 11, so a change in order or number has to be
    // made in both.
    return QStringLiteral(
        "tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen, snel, reeks, reeks_begin, computer");
}

Oefening leesOefening(const QSqlQuery &q)
{
    Oefening o;
    o.tijd = tijdUitTekst(q.value(0).toString());
    o.speler = q.value(1).toString();
    o.lijst = q.value(2).toString();
    o.woord = q.value(3).toString();
    o.antwoord = q.value(4).toString();
    // A verdict that oordeelUitTekst() does not know counts as wrong; the row is kept.
    o.oordeel = oordeelUitTekst(q.value(5).toString()).value_or(Oordeel::Fout);
    o.duurMs = q.value(6).toLongLong();
    o.toetsen = q.value(7).toInt();
    o.snel = q.value(8).toInt() != 0;
    o.reeks = q.value(9).toString();
    o.reeksBegin = tijdUitTekst(q.value(10).toString());
    o.computer = q.value(11).toString();
    return o;
}

} // namespace verslag
