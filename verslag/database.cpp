// SPDX-License-Identifier: GPL-3.0-or-later
#include "database.h"

#include "namen.h"
#include "tekst.h"
#include "vfs.h"

#include <QAtomicInteger>
#include <QMutex>
#include <QSqlDriver>
#include <QUrl>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <map>
#include <mutex>
#include <vector>

namespace verslag {

// The class's names, the top ten and the records cut a name alike.
static_assert(kLangsteNaam == klas::MaxNaam);

// The code arrives as text: "1032" becomes 1032 & 0xff = 8, which is kReadOnly. Text that is no
// number gives 0, which matches none of the SqliteCode values.
int sqliteCode(const QSqlError &fout)
{
    bool ok = false;
    const int code = fout.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? code & 0xff : 0;
}

void negeerBestandsGrens()
{
#ifdef Q_OS_UNIX
    static std::once_flag eens;
    std::call_once(eens, [] { std::signal(SIGXFSZ, SIG_IGN); });
#endif
}

// A NULL would break the NOT NULL columns on insert, and "speler = NULL" is never true, so a null
// name would match no row.
QVariant tekstWaarde(const QString &tekst)
{
    return tekst.isNull() ? QVariant(QStringLiteral("")) : QVariant(tekst);
}

// The text starts with " AND", so the caller's statement must already have a condition. For "Anna"
// it is " AND speler = ?" with the one value "Anna". The column goes into the SQL as it stands, so
// it must be constant text of the code, not something read from a record.
std::pair<QString, QVariantList> spelerIs(const QString &speler, const QString &kolom)
{
    if (!tekst::heeftTekens(speler, kLangsteNaam))
        return {QStringLiteral(" AND %1 = ?").arg(kolom), {tekstWaarde(speler)}};
    return {QStringLiteral(" AND substr(%1, 1, %2) = ?").arg(kolom).arg(kLangsteNaam),
            {tekstWaarde(tekst::eersteTekens(speler, kLangsteNaam))}};
}

std::pair<QString, QVariantList> spelerIn(const QStringList &namen, const QString &kolom)
{
    // No names must pick no rows; leaving the condition out would pick every player's.
    if (namen.isEmpty())
        return {QStringLiteral(" AND 0"), {}};
    if (namen.size() == 1)
        return spelerIs(namen.front(), kolom);
    // Names shorter than the cut through the index; longer ones by their cut.
    QStringList kort;
    // The placeholders are positional, so the values are added in the order of the text: first the
    // short names of the IN list, then the long ones. For the names A, L (long) and B the text is
    // "speler IN (?, ?) OR substr(speler, 1, 32) = ?" and the values are A, B and the cut of L.
    QStringList delen;
    QVariantList waarden;
    for (const QString &naam : namen)
        if (!tekst::heeftTekens(naam, kLangsteNaam)) {
            kort << QStringLiteral("?");
            waarden << tekstWaarde(naam);
        }
    if (!kort.isEmpty())
        delen << QStringLiteral("%1 IN (%2)").arg(kolom, kort.join(QStringLiteral(", ")));
    for (const QString &naam : namen)
        if (tekst::heeftTekens(naam, kLangsteNaam)) {
            delen << QStringLiteral("substr(%1, 1, %2) = ?").arg(kolom).arg(kLangsteNaam);
            waarden << tekstWaarde(tekst::eersteTekens(naam, kLangsteNaam));
        }
    // The brackets keep the OR inside this condition; without them its later parts would escape
    // the caller's own conditions.
    return {QStringLiteral(" AND (") + delen.join(QStringLiteral(" OR ")) + QLatin1Char(')'), waarden};
}

namespace {
QString nieuweNaam()
{
    // Connection names are shared by the whole process, and addDatabase() with a name in use
    // replaces that connection. Threads make connections of their own, so the counter is atomic.
    static QAtomicInteger<quint64> teller;
    return QStringLiteral("tuimel-verslag-%1").arg(teller.fetchAndAddRelaxed(1));
}
} // namespace

namespace {
qint64 nuMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// SQLite's memory for every connection of this process together: a read that
// would sort more than this in memory fails instead of taking the computer's.
constexpr sqlite3_int64 kSqliteGeheugen = 512LL * 1024 * 1024;
} // namespace

Verbinding::Verbinding(const QString &pad, Soort soort, int wachtMs)
    : m_pad(pad)
    , m_naam(nieuweNaam())
    , m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_naam))
{
    // SQLite looks up the vfs= name when it opens the file and fails on one it does not know, so
    // the layer must be registered first.
    registreerVfs();
    // As a URI the path is percent-encoded, so no character of it can add a
    // parameter of its own.
    QString naam = QString::fromLatin1(QUrl::fromLocalFile(pad).toEncoded()) + QStringLiteral("?vfs=")
                   + QLatin1String(kVfsNaam);
    QString opties = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(wachtMs);
    if (soort == Soort::Lezen) {
        naam += QStringLiteral("&mode=ro");
        opties += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    m_db.setDatabaseName(naam);
    m_db.setConnectOptions(opties);
}

// The progress handler holds a pointer to this object, so it goes first. Then m_db lets go of its
// copy, because removeDatabase() expects nothing to use the name any more; queries filled by
// voerUit() must be gone by then too.
Verbinding::~Verbinding()
{
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_naam);
}

// SQLite calls this while a statement runs, and a result other than 0 stops that statement with
// kInterrupt. With a bound of 5000 ms started at 100000, m_tot is 105000 and the first call after
// that moment returns 1.
int Verbinding::voortgang(void *zelf)
{
    auto *v = static_cast<Verbinding *>(zelf);
    if (v->m_afgebroken.load(std::memory_order_relaxed))
        return 1;
    const qint64 tot = v->m_tot.load(std::memory_order_relaxed);
    return tot > 0 && nuMs() > tot ? 1 : 0;
}

void Verbinding::breekAf()
{
    // sqlite3_interrupt() reaches just the statements running now; the flag also stops later ones,
    // in voerUit() and voortgang(). Nothing clears it, so a connection once stopped stays stopped.
    m_afgebroken = true;
    if (m_handle)
        sqlite3_interrupt(m_handle);
}

void Verbinding::verleng()
{
    // voerUit() calls this before each statement, so a bound set with zetGrens() holds from the
    // next one on. Fetching rows counts too, as SQLite finds them while the caller steps through
    // them.
    m_tot = m_grensMs > 0 ? nuMs() + m_grensMs : 0;
}

bool Verbinding::open()
{
    // The heap limit holds for the process, not for a connection, so it is set once. The argument
    // -1 only asks, and a limit already set is kept.
    static std::once_flag eens;
    std::call_once(eens, [] {
        if (sqlite3_hard_heap_limit64(-1) == 0)
            sqlite3_hard_heap_limit64(kSqliteGeheugen);
    });
    if (!m_db.open()) {
        m_fout = m_db.lastError();
        return false;
    }
    const QVariant h = m_db.driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(h.constData());
    // Without the handle neither the time bound nor breekAf() could stop a running statement, so
    // such a connection is refused.
    if (!m_handle) {
        m_fout = QSqlError(QStringLiteral("no SQLite handle"), QStringLiteral("the SQLite driver gives no handle"),
                           QSqlError::ConnectionError);
        m_db.close();
        return false;
    }
    sqlite3_progress_handler(m_handle, 1000, &Verbinding::voortgang, this);
    // Sorts and temporary tables in memory, under the bound above, not in a
    // temporary folder of unknown size.
    sqlite3_exec(m_handle, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    return true;
}

bool Verbinding::voerUit(const QString &sql, const QVariantList &waarden, QSqlQuery *q)
{
    QSqlQuery eigen(m_db);
    QSqlQuery &query = q ? *q : eigen;
    // The caller may pass a query made without a connection, as waarde() does; this ties it to
    // m_db.
    if (q)
        query = QSqlQuery(m_db);
    // Set before exec(), so that Qt keeps no rows it has passed and a long read does not grow in
    // memory.
    query.setForwardOnly(true);
    verleng();
    bool ok = !m_afgebroken && query.prepare(sql);
    if (ok) {
        for (const QVariant &w : waarden)
            query.addBindValue(w);
        ok = query.exec();
    }
    // When breekAf() came before the statement, the query never ran and has no error of its own.
    // One with the code kInterrupt is made, so sqliteCode() and redenVan() treat it like a
    // statement stopped midway.
    if (!ok)
        m_fout = m_afgebroken && !query.lastError().isValid()
            ? QSqlError(QStringLiteral("interrupted"), QStringLiteral("interrupted"), QSqlError::StatementError,
                        QString::number(kInterrupt))
            : query.lastError();
    return ok;
}

QVariant Verbinding::waarde(const QString &sql, const QVariantList &waarden)
{
    QSqlQuery q;
    if (!voerUit(sql, waarden, &q))
        return {};
    // Both an empty result and a failed step end here; the error stored is valid only for the
    // second.
    if (!q.next()) {
        m_fout = q.lastError();
        return {};
    }
    return q.value(0);
}

QString redenVan(const QSqlError &fout)
{
    if (sqliteCode(fout) == kInterrupt)
        return QStringLiteral("the read was stopped: it took too long, or it was no longer wanted");
    if (sqliteCode(fout) == kNoMem)
        return QStringLiteral("the read needed more memory than it may take");
    const QString tekst = fout.databaseText().isEmpty() ? fout.text() : fout.databaseText();
    return tekst.isEmpty() ? QStringLiteral("unknown error") : tekst;
}

QString Verbinding::reden() const
{
    return redenVan(m_fout);
}

// SQLite starts a new file at 0, so 0 means that no step was taken yet and migreer() runs them
// all.
int schemaVersie(Verbinding &v)
{
    const QVariant w = v.waarde(QStringLiteral("PRAGMA user_version"));
    return w.isValid() ? w.toInt() : -1;
}

namespace {
// The version a file has once the step is done, and its statements in order. Each entry is one
// statement, since Qt prepares one at a time; a trigger with its inner semicolons counts as one.
struct Stap {
    int naar;
    std::vector<const char *> sql;
};

// The history of the layout. A step is never changed once released: a new
// layout is a new step at the end.
const std::vector<Stap> &stappen()
{
    // Steps stand in rising order: verwacht() stops at the first one above its version. SQLite
    // stores the text of each CREATE, so even a changed space would make schemaIsVanOns() reject
    // existing files. The two triggers must count an exercise alike, or the sums in reeks drift: a
    // right answer "boom" in 2500 ms adds 1 to oefeningen, 1 to goed, 4 to letters and 2500 to
    // goed_ms, and its removal takes the same away. An UPDATE of oefening sets off neither.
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
        {3,
         {"CREATE TABLE reeks ("
          " reeks TEXT PRIMARY KEY,"
          " speler TEXT NOT NULL,"
          " lijst TEXT NOT NULL,"
          " computer TEXT NOT NULL,"
          " snel INTEGER NOT NULL,"
          " begin TEXT NOT NULL,"
          " oefeningen INTEGER NOT NULL,"
          " goed INTEGER NOT NULL,"
          " letters INTEGER NOT NULL,"
          " goed_ms INTEGER NOT NULL)",
          // The series' list, computer and speed are those of its first exercise.
          "INSERT INTO reeks SELECT reeks, speler, lijst, computer, snel, reeks_begin, n, g, l, ms FROM"
          " (SELECT reeks, speler, lijst, computer, snel, reeks_begin, min(tijd), count(*) AS n,"
          " sum(oordeel = 'goed') AS g,"
          " sum(CASE WHEN oordeel = 'goed' THEN length(woord) ELSE 0 END) AS l,"
          " sum(CASE WHEN oordeel = 'goed' THEN min(max(duur_ms, 0), 3600000) ELSE 0 END) AS ms"
          " FROM oefening GROUP BY reeks)",
          "CREATE INDEX reeks_speler ON reeks (speler, begin)",
          "CREATE INDEX reeks_begin ON reeks (begin)",
          "CREATE INDEX oefening_woord ON oefening (speler, woord)",
          // The export streams every file in time order without a sort.
          "CREATE INDEX oefening_tijd ON oefening (tijd)",
          "CREATE TRIGGER oefening_erbij AFTER INSERT ON oefening BEGIN"
          " INSERT INTO reeks (reeks, speler, lijst, computer, snel, begin, oefeningen, goed, letters, goed_ms)"
          " VALUES (NEW.reeks, NEW.speler, NEW.lijst, NEW.computer, NEW.snel, NEW.reeks_begin, 1,"
          " NEW.oordeel = 'goed', CASE WHEN NEW.oordeel = 'goed' THEN length(NEW.woord) ELSE 0 END,"
          " CASE WHEN NEW.oordeel = 'goed' THEN min(max(NEW.duur_ms, 0), 3600000) ELSE 0 END)"
          " ON CONFLICT (reeks) DO UPDATE SET oefeningen = oefeningen + 1, goed = goed + excluded.goed,"
          " letters = letters + excluded.letters, goed_ms = goed_ms + excluded.goed_ms;"
          " END",
          "CREATE TRIGGER oefening_weg AFTER DELETE ON oefening BEGIN"
          " UPDATE reeks SET oefeningen = oefeningen - 1, goed = goed - (OLD.oordeel = 'goed'),"
          " letters = letters - CASE WHEN OLD.oordeel = 'goed' THEN length(OLD.woord) ELSE 0 END,"
          " goed_ms = goed_ms - CASE WHEN OLD.oordeel = 'goed' THEN min(max(OLD.duur_ms, 0), 3600000) ELSE 0 END"
          " WHERE reeks = OLD.reeks;"
          " DELETE FROM reeks WHERE reeks = OLD.reeks AND oefeningen <= 0;"
          " END",
          // A note is applied once, to the exercises there were when it was
          // first seen: up to and including tot_id, and no later than tot.
          "CREATE TABLE verwijdering ("
          " notitie TEXT PRIMARY KEY,"
          " tot TEXT NOT NULL,"
          " tot_id INTEGER NOT NULL)"}},
    };
    return s;
}
} // namespace

// A file at layout 1 skips the first step and takes the other two; if the last fails it stays at
// layout 2. A file newer than every step is left as it is and gives true.
bool migreer(Verbinding &v, QString *reden)
{
    for (const Stap &stap : stappen()) {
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
        // Another process may have taken this step while this one waited for the lock; then no
        // statement runs and the empty transaction is committed.
        const int binnen = schemaVersie(v);
        bool ok = binnen >= 0;
        if (ok && binnen < stap.naar) {
            for (const char *sql : stap.sql)
                if (!(ok = v.voerUit(QString::fromLatin1(sql))))
                    break;
            // A pragma takes no bound value; the number is this table's own.
            ok = ok && v.voerUit(QStringLiteral("PRAGMA user_version = %1").arg(stap.naar));
        }
        // The version number changes in the same transaction as the tables, so both are kept or
        // neither. A failed COMMIT takes the same way out as a failed statement.
        if (ok && v.voerUit(QStringLiteral("COMMIT")))
            continue;
        *reden = QStringLiteral("the step to layout %1 failed: %2").arg(stap.naar).arg(v.reden());
        // Comes after the reason is read, since a ROLLBACK that fails would put its own error in
        // m_fout.
        v.voerUit(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

namespace {
// The schema as this code's own steps leave it, row by row: made once in memory.
QStringList verwacht(int versie)
{
    // Running the steps gives the text SQLite itself stores, such as that of oefening after its
    // ALTER TABLE, which no step spells out. The lock is held while a schema is made, so threads
    // do not make the same one twice.
    static QMutex slot;
    static std::map<int, QStringList> gemaakt;
    const QMutexLocker l(&slot);
    if (const auto it = gemaakt.find(versie); it != gemaakt.end())
        return it->second;
    const QString naam = nieuweNaam();
    QStringList rijen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            for (const Stap &stap : stappen()) {
                if (stap.naar > versie)
                    break;
                for (const char *sql : stap.sql)
                    QSqlQuery(db).exec(QString::fromLatin1(sql));
            }
            QSqlQuery q(db);
            // An index SQLite makes itself, as for a TEXT PRIMARY KEY, has NULL for its sql. The
            // separator keeps the fields apart: "ab", "c" and "a", "bc" give different rows.
            q.exec(QStringLiteral("SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master"));
            while (q.next())
                rijen << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                     q.value(3).toString()}
                             .join(QChar(0x1f));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(naam);
    rijen.sort();
    gemaakt[versie] = rijen;
    return rijen;
}
} // namespace

bool schemaIsVanOns(Verbinding &v, int versie, QString *reden)
{
    QSqlQuery q;
    // The statistics ANALYZE keeps only steer the planner.
    if (!v.voerUit(QStringLiteral("SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_master"
                                  " WHERE name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\'"),
                   {}, &q)) {
        *reden = v.reden();
        return false;
    }
    QStringList rijen;
    bool oefeningTabel = false;
    QString vreemd;
    while (q.next()) {
        const QString soort = q.value(0).toString();
        const QString naam = q.value(1).toString();
        rijen << QStringList{soort, naam, q.value(2).toString(), q.value(3).toString()}.join(QChar(0x1f));
        if (soort == QStringLiteral("table") && naam == QStringLiteral("oefening"))
            oefeningTabel = true;
        if (soort != QStringLiteral("table") && soort != QStringLiteral("index") && soort != QStringLiteral("trigger")
            && vreemd.isEmpty())
            vreemd = QStringLiteral("%1 %2").arg(soort, naam.left(kLangsteTekst));
    }
    // The loop also ends when a read breaks off, and the rows so far would then look like a layout
    // with parts missing. The error is in q, not in v.
    if (q.lastError().isValid()) {
        *reden = redenVan(q.lastError());
        return false;
    }
    if (versie > kSchemaVersie) {
        // A newer game's layout is read only as far as it is tables (and what
        // keeps them: indexes, triggers, which no read sets off), never a view.
        if (!oefeningTabel)
            *reden = QStringLiteral("it has no table of exercises");
        else if (!vreemd.isEmpty())
            *reden = QStringLiteral("it holds a %1 of a layout newer than this game reads").arg(vreemd);
        return oefeningTabel && vreemd.isEmpty();
    }
    // Sorted like the expected rows, so the order in which the objects were made does not count.
    // For version 0 the expected list is empty, and an empty file passes.
    rijen.sort();
    const QStringList eigen = verwacht(versie);
    if (rijen == eigen)
        return true;
    // A changed object turns up here too, because its SQL is part of its row. If no row is
    // unexpected, the file must lack one.
    for (const QString &r : rijen) {
        if (!eigen.contains(r)) {
            const QStringList delen = r.split(QChar(0x1f));
            *reden = QStringLiteral("its layout is not the game's own: %1 %2").arg(delen.value(0), delen.value(1).left(kLangsteTekst));
            return false;
        }
    }
    *reden = QStringLiteral("its layout is not the game's own: a part of layout %1 is missing").arg(versie);
    return false;
}

QString reeksBron(int versie)
{
    if (versie >= 3)
        return QStringLiteral("(SELECT reeks, speler, lijst, computer, snel, begin, oefeningen, goed, letters, goed_ms"
                              " FROM reeks)");
    // With min(tijd) in the list SQLite takes the bare columns, such as lijst and computer, from
    // the row with the earliest time. It makes one column more than the form above, so select from
    // this by name. The sums are those of step 3, so a series gives the same figures before and
    // after the upgrade.
    return QStringLiteral("(SELECT reeks, speler, lijst, computer, snel, reeks_begin AS begin, min(tijd),"
                          " count(*) AS oefeningen, sum(oordeel = 'goed') AS goed,"
                          " sum(CASE WHEN oordeel = 'goed' THEN length(woord) ELSE 0 END) AS letters,"
                          " sum(CASE WHEN oordeel = 'goed' THEN min(max(duur_ms, 0), 3600000) ELSE 0 END) AS goed_ms"
                          " FROM ")
           + oefeningBron(versie) + QStringLiteral(" GROUP BY reeks)");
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
    return QStringLiteral(
        "tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen, snel, reeks, reeks_begin, computer");
}

// The order of the columns is a contract with leesOefening(), which reads them by position.
QString oefeningLeesKolommen()
{
    return QStringLiteral("substr(tijd, 1, 40), substr(speler, 1, %1), substr(lijst, 1, %2), substr(woord, 1, %2),"
                          " substr(antwoord, 1, %2), substr(oordeel, 1, 10), duur_ms, toetsen, snel,"
                          " substr(reeks, 1, %2), substr(reeks_begin, 1, 40), substr(computer, 1, %2)")
        .arg(kLangsteNaam)
        .arg(kLangsteTekst);
}

Oefening leesOefening(const QSqlQuery &q)
{
    Oefening o;
    o.tijd = tijdUitTekst(q.value(0).toString());
    o.speler = q.value(1).toString();
    o.lijst = q.value(2).toString();
    o.woord = q.value(3).toString();
    o.antwoord = q.value(4).toString();
    // A verdict that is not recognised counts as wrong, not as a right answer.
    o.oordeel = oordeelUitTekst(q.value(5).toString()).value_or(Oordeel::Fout);
    // The same bounds as in the sums of reeks: -50 becomes 0 and 7200000 becomes 3600000.
    o.duurMs = qBound<qint64>(0, q.value(6).toLongLong(), kLangsteDuurMs);
    o.toetsen = qBound(0, q.value(7).toInt(), 1000000);
    o.snel = q.value(8).toInt() != 0;
    o.reeks = q.value(9).toString();
    o.reeksBegin = tijdUitTekst(q.value(10).toString());
    o.computer = q.value(11).toString();
    return o;
}

} // namespace verslag
