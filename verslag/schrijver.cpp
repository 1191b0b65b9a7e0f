// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrijver.h"

#include "csv.h"
#include "database.h"
#include "logboek.h"
#include "opslag.h"
#include "veiligbestand.h"
#include "verwijderen.h"
#include "vfs.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/vfs.h>
#endif

namespace {

constexpr std::size_t kHoogstensWachtend = 10000;
constexpr auto kOpnieuwNa = std::chrono::seconds(5);
// At the end a lock is waited on this long, then what waits is kept for the
// next start: the game ends with its windows.
constexpr int kLaatsteWachtMs = 200;
// What the file of exercises kept for the next start may hold.
constexpr qint64 kGrootsteWachtBestand = 64LL * 1024 * 1024;

// What the thread that stops the writer can reach while the writer works: the
// integrity check running now, to be stopped.
struct Stop {
    std::mutex m;
    bool gevraagd = false;
    verslag::Verbinding *controle = nullptr;
    // Told of the removal notes once they are applied to the database.
    std::function<void(const QList<Verwijdering> &)> notities;
    // Called once the database is first open.
    std::function<void()> geopend;
};

// Network and user-space file systems: no write-ahead log there, its shared
// memory only works between processes of one computer on a local disk.
bool opNetwerk(const QString &map)
{
#ifdef __linux__
    QString pad = QDir::cleanPath(QDir(map).absolutePath());
    // statfs needs an existing path, so a missing folder is judged by its nearest existing parent:
    // with /a present but not /a/b, the path /a/b/c climbs to /a.
    while (!QFileInfo::exists(pad) && pad != QStringLiteral("/"))
        pad = QFileInfo(pad).path();
    struct statfs info {};
    if (statfs(QFile::encodeName(pad).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x564CUL:     // NCP
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x0BD00BD0UL: // Lustre
    case 0x01161970UL: // GFS2
    case 0x7461636FUL: // OCFS2
    case 0x65735546UL: // FUSE (sshfs and the like)
        return true;
    default:
        return false;
    }
#else
    Q_UNUSED(map);
    // Off Linux nothing is detected, so gedeeldeMap alone decides on the rollback journal.
    return false;
#endif
}

// "<file>.kapot-<UTC time>", with a number when that is taken.
QString opzijNaam(const QString &bestand)
{
    const QString basis =
        bestand + QStringLiteral(".kapot-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString naam = basis;
    // The first spare name ends in -2, the next in -3. QFile::rename refuses a target that exists,
    // so a taken name would leave the damaged file in place.
    for (int n = 2; QFileInfo::exists(naam); ++n)
        naam = basis + QStringLiteral("-%1").arg(n);
    return naam;
}

// Everything on the writer's thread: the connection and what happens to it.
class Werk {
public:
    Werk(const Schrijver::Instellingen &inst, Stop &stop)
        : m_inst(inst)
        , m_stop(stop)
    {
    }

    // The last pass: a lock is not waited on for long.
    void laatste()
    {
        m_laatste = true;
        if (m_v && m_v->handle())
            sqlite3_busy_timeout(m_v->handle(), kLaatsteWachtMs);
    }

    // What an earlier run could not commit at its end, oldest first.
    std::deque<Oefening> leesBewaard()
    {
        std::deque<Oefening> uit;
        const QString pad = m_inst.wachtBestand;
        if (pad.isEmpty() || veilig::soortVan(pad) == veilig::Soort::Ontbreekt)
            return uit;
        QString reden;
        const auto gelezen = veilig::lees(pad, kGrootsteWachtBestand, &reden);
        const auto oefeningen = gelezen ? verslag::uitCsv(gelezen->bytes, &reden) : std::nullopt;
        if (!oefeningen) {
            qCWarning(lcVerslag).noquote() << "Exercises kept for later not read:" << pad << "-" << reden;
            return uit;
        }
        for (const Oefening &o : *oefeningen)
            uit.push_back(o);
        m_bewaardGelezen = true;
        return uit;
    }

    // Keeps what could not be committed for the next start (the file of an
    // earlier run is replaced: what it held is among them). True when nothing
    // is left to keep, or it is kept.
    bool bewaar(const std::deque<Oefening> &wachtend)
    {
        const QString pad = m_inst.wachtBestand;
        if (pad.isEmpty())
            return wachtend.empty();
        if (wachtend.empty()) {
            if (m_bewaardGelezen)
                QFile::remove(pad);
            m_bewaardGelezen = false;
            return true;
        }
        QList<Oefening> lijst;
        for (Oefening o : wachtend) {
            o.computer = m_inst.computer;
            lijst << o;
        }
        QDir().mkpath(QFileInfo(pad).path());
        QSaveFile f(pad);
        const QByteArray bytes = verslag::naarCsv(lijst);
        if (veilig::soortVan(pad) == veilig::Soort::Koppeling || !f.open(QIODevice::WriteOnly)
            || f.write(bytes) != bytes.size() || !f.commit()) {
            qCWarning(lcVerslag).noquote() << wachtend.size() << "exercises could not be kept for later in" << pad
                                           << "-" << f.errorString();
            return false;
        }
        qCInfo(lcVerslag).noquote() << wachtend.size() << "exercises are kept in" << pad
                                    << "and recorded at the next start";
        return true;
    }

    // Commits what waits, in order, each in its own transaction; stops at the
    // first that fails (the rest would fail alike). What is committed leaves
    // the queue; false when anything is left. The first `bewaard` of them come
    // from an earlier run's file and may be in the database already (that run
    // was killed after committing them): those are looked for first.
    // Opens the database if it is not open yet, so that what opening does
    // (the removal notes, the renames in the top tens) is done now.
    void open()
    {
        if (!m_v && !m_nieuwer)
            openen();
    }

    bool probeer(std::deque<Oefening> &wachtend, std::size_t &verloren, std::size_t &bewaard)
    {
        if (wachtend.empty())
            return true;
        if (m_nieuwer) {
            verloren += wachtend.size();
            wachtend.clear();
            return false;
        }
        if (!m_v && !openen())
            return false;
        while (!wachtend.empty()) {
            switch (voegIn(wachtend.front(), bewaard > 0)) {
            case Uitslag::Vastgelegd:
                break;
            case Uitslag::Geweigerd:
                ++verloren;
                break;
            case Uitslag::Mislukt:
                return false;
            }
            wachtend.pop_front();
            if (bewaard > 0)
                --bewaard;
        }
        return true;
    }

private:
    bool mislukt(const QString &reden)
    {
        qCDebug(lcVerslag).noquote() << "Not recorded in" << m_inst.bestand << "-" << reden;
        if (!m_gewaarschuwd)
            qCWarning(lcVerslag).noquote() << "Exercises not recorded in" << m_inst.bestand << "(" + reden + ");"
                                           << "the game plays on and tries again";
        m_gewaarschuwd = true;
        m_invoegen = QSqlQuery();
        m_terug = QSqlQuery();
        m_al = QSqlQuery();
        m_v.reset();
        return false;
    }

    bool verbind()
    {
        m_v = std::make_unique<verslag::Verbinding>(m_inst.bestand, verslag::Verbinding::Soort::Schrijven,
                                                     m_inst.wachtMs);
        if (!m_v->open())
            return false;
        sqlite3_limit(m_v->handle(), SQLITE_LIMIT_LENGTH, verslag::kLangsteWaarde);
        return true;
    }

    // The exercises of this computer's own file that was set aside for a
    // layout not the game's: taken over into the new file, from its table of
    // exercises only (never a view, no trigger runs), each value bounded. The
    // file set aside stays as it was.
    void neemOver()
    {
        const QString oud = std::exchange(m_overnemen, QString());
        const QString uri = QString::fromLatin1(QUrl::fromLocalFile(oud).toEncoded()) + QStringLiteral("?vfs=")
                            + QLatin1String(verslag::kVfsNaam) + QStringLiteral("&mode=ro");
        if (!m_v->voerUit(QStringLiteral("ATTACH DATABASE ? AS oud"), {uri})) {
            qCWarning(lcVerslag).noquote() << "The exercises of" << oud << "could not be taken over:" << m_v->reden();
            return;
        }
        const bool tabel =
            m_v->waarde(QStringLiteral("SELECT count(*) FROM oud.sqlite_master WHERE type = 'table' AND name = 'oefening'"))
                .toInt()
            == 1;
        const bool metBegin =
            tabel
            && m_v->waarde(QStringLiteral("SELECT count(*) FROM pragma_table_info('oefening', 'oud') WHERE name = 'reeks_begin'"))
                       .toInt()
                   == 1;
        if (tabel) {
            m_v->zetGrens(60000);
            const QString begin = metBegin ? QStringLiteral("substr(reeks_begin, 1, 40)") : QStringLiteral("substr(tijd, 1, 40)");
            QSqlQuery q;
            const bool ok =
                m_v->voerUit(QStringLiteral("INSERT OR IGNORE INTO main.oefening (") + verslag::oefeningKolommen()
                                 + QStringLiteral(") SELECT substr(tijd, 1, 40), substr(speler, 1, 256), substr(lijst, 1, 256),"
                                                  " substr(woord, 1, 256), substr(antwoord, 1, 256), oordeel,"
                                                  " min(max(duur_ms, 0), 3600000), min(max(toetsen, 0), 1000000), snel,"
                                                  " substr(reeks, 1, 256), ")
                                 + begin
                                 + QStringLiteral(", substr(computer, 1, 256) FROM oud.oefening"
                                                  " WHERE typeof(tijd) = 'text' AND typeof(speler) = 'text'"
                                                  " AND typeof(woord) = 'text' AND typeof(duur_ms) = 'integer'"
                                                  " ORDER BY rowid"),
                             {}, &q);
            const int aantal = ok ? q.numRowsAffected() : 0;
            q = QSqlQuery();
            m_v->zetGrens(0);
            if (ok)
                qCWarning(lcVerslag).noquote() << aantal << "exercises of" << oud << "were taken over into the new file";
            else
                qCWarning(lcVerslag).noquote() << "The exercises of" << oud << "could not be taken over:" << m_v->reden();
        }
        m_v->voerUit(QStringLiteral("DETACH DATABASE oud"));
    }

    // Not a database, or damaged: moved aside (never deleted) with its journal
    // and log, so that neither is taken for part of the new file.
    bool zetOpzij(const QString &waarom)
    {
        m_invoegen = QSqlQuery();
        m_terug = QSqlQuery();
        m_v.reset();
        const QString nieuw = opzijNaam(m_inst.bestand);
        m_opzij = nieuw;
        if (!QFile::rename(m_inst.bestand, nieuw))
            return mislukt(QStringLiteral("the database is damaged (%1) and cannot be moved aside").arg(waarom));
        for (const char *bij : {"-journal", "-wal", "-shm"}) {
            const QString naam = m_inst.bestand + QLatin1String(bij);
            if (veilig::soortVan(naam) != veilig::Soort::Ontbreekt)
                QFile::rename(naam, nieuw + QLatin1String(bij));
        }
        qCWarning(lcVerslag).noquote() << "The database" << m_inst.bestand << "is not fit to write (" + waarom
                                              + "); kept as"
                                       << nieuw << "and a new one begun";
        return verbind() || mislukt(m_v->reden());
    }

    // Gives a file just made in a class folder the folder's group and group
    // write: the next pupil's login writes it too.
    void deel()
    {
        if (!m_inst.gedeeldeMap)
            return;
        for (const char *bij : {"", "-journal"})
            Opslag::deelMetKlas(m_inst.bestand + QLatin1String(bij));
    }

    // At the first opening of a run: false when it moved the file aside and
    // could not begin anew, or could not check it at all.
    // On a connection of its own, which the end of the game may stop: a check
    // of a large file never holds the game's end up. Not checked (stopped):
    // true, and checked at the next start.
    bool controleer()
    {
        bool ok = false;
        QSqlError fout;
        QStringList uitslag;
        {
            verslag::Verbinding c(m_inst.bestand, verslag::Verbinding::Soort::Schrijven, m_inst.wachtMs);
            if (!c.open())
                return mislukt(c.reden());
            if (!check(c, ok, fout, uitslag))
                return true;
        }
        // The check's connection is closed: nothing of it holds the file.
        return uitslagVan(ok, fout, uitslag);
    }

    // False when the end of the game stopped it before it began.
    bool check(verslag::Verbinding &c, bool &ok, QSqlError &fout, QStringList &uitslag)
    {
        {
            const std::lock_guard l(m_stop.m);
            if (m_stop.gevraagd)
                return false;
            m_stop.controle = &c;
        }
        QSqlQuery q;
        ok = c.voerUit(QStringLiteral("PRAGMA integrity_check(5)"), {}, &q);
        while (ok && q.next())
            uitslag << q.value(0).toString();
        ok = ok && !q.lastError().isValid();
        fout = ok ? QSqlError() : (q.lastError().isValid() ? q.lastError() : c.fout());
        q = QSqlQuery();
        const std::lock_guard l(m_stop.m);
        m_stop.controle = nullptr;
        return true;
    }

    bool uitslagVan(bool ok, const QSqlError &fout, const QStringList &uitslag)
    {
        if (!ok) {
            const int code = verslag::sqliteCode(fout);
            if (code == verslag::kInterrupt)
                return true;
            if (code == verslag::kNotADb || code == verslag::kCorrupt)
                return zetOpzij(verslag::redenVan(fout));
            return mislukt(verslag::redenVan(fout));
        }
        m_gecontroleerd = true;
        if (uitslag == QStringList{QStringLiteral("ok")})
            return true;
        return zetOpzij(uitslag.join(QStringLiteral("; ")));
    }

    // The database file and its journals are this computer's own regular
    // files, in a real folder: a link in their place (to anywhere) or a pipe is
    // moved aside, never followed or opened.
    bool eigenBestand()
    {
        for (const char *bij : {"", "-journal", "-wal", "-shm"}) {
            const QString naam = m_inst.bestand + QLatin1String(bij);
            const veilig::Soort s = veilig::soortVan(naam);
            if (s != veilig::Soort::Ontbreekt && s != veilig::Soort::Bestand) {
                m_v.reset();
                return zetOpzij(QStringLiteral("%1: %2").arg(naam, veilig::waaromNiet(s)));
            }
        }
        return true;
    }

    bool openen()
    {
        const QString map = QFileInfo(m_inst.bestand).path();
        QString waarom;
        if (m_inst.gedeeldeMap ? !Opslag::maakKlasMap(map, &waarom) : !QDir().mkpath(map))
            return mislukt(waarom.isEmpty() ? QStringLiteral("cannot make the folder %1").arg(map) : waarom);
        if (veilig::soortVan(map) != veilig::Soort::Map)
            return mislukt(QStringLiteral("%1 is a link or no folder").arg(map));
        if (!eigenBestand())
            return false;
        // SQLite would open a read-only file read-only and make its shared
        // memory file read-only too, which outlives the file's own rights.
        for (const char *bij : {"", "-wal", "-shm", "-journal"}) {
            const QFileInfo info(m_inst.bestand + QLatin1String(bij));
            if (info.exists() && !info.isWritable())
                return mislukt(QStringLiteral("%1 is read-only").arg(info.filePath()));
        }
        if (!verbind())
            return mislukt(m_v->reden());
        deel();
        if (!m_gecontroleerd && !m_laatste && !controleer())
            return false;
        int versie = verslag::schemaVersie(*m_v);
        if (versie < 0)
            return mislukt(m_v->reden());
        if (versie > verslag::kSchemaVersie) {
            qCWarning(lcVerslag).noquote() << "The database" << m_inst.bestand << "has layout" << versie
                                           << "of a newer version of the game; it is left as it is and nothing is"
                                           << "recorded in this run";
            m_nieuwer = true;
            m_v.reset();
            return false;
        }
        // Only the game's own layout is written: a trigger could swallow every
        // exercise, a view stand in for the table.
        if (QString reden; !verslag::schemaIsVanOns(*m_v, versie, &reden)) {
            if (!zetOpzij(reden))
                return false;
            m_overnemen = m_opzij;
            if ((versie = verslag::schemaVersie(*m_v)) < 0)
                return mislukt(m_v->reden());
        }
        if (m_laatste && m_v->handle())
            sqlite3_busy_timeout(m_v->handle(), kLaatsteWachtMs);

        const bool terugdraaien = m_inst.gedeeldeMap || opNetwerk(map);
        const QString modus = m_v->waarde(terugdraaien ? QStringLiteral("PRAGMA journal_mode = DELETE")
                                                       : QStringLiteral("PRAGMA journal_mode = WAL"))
                                  .toString()
                                  .toLower();
        // A reader may keep the log from being switched on for now; the
        // rollback journal is as safe, only slower. The other way round is not.
        if (modus != QStringLiteral("wal") && modus != QStringLiteral("delete"))
            return mislukt(QStringLiteral("the journal mode cannot be set: %1").arg(m_v->reden()));
        if (terugdraaien && modus != QStringLiteral("delete"))
            return mislukt(QStringLiteral("the write-ahead log cannot be switched off on a shared folder"));
        if (!m_v->voerUit(modus == QStringLiteral("wal") ? QStringLiteral("PRAGMA synchronous = NORMAL")
                                                         : QStringLiteral("PRAGMA synchronous = FULL"))
            || !m_v->voerUit(QStringLiteral("PRAGMA secure_delete = ON")))
            return mislukt(m_v->reden());

        QString reden;
        if (!verslag::migreer(*m_v, &reden))
            return mislukt(reden);
        if (!m_overnemen.isEmpty())
            neemOver();
        if (!pasVerwijderingenToe(&reden))
            return mislukt(reden);
        if (!m_geopendGemeld) {
            m_geopendGemeld = true;
            std::function<void()> verder;
            {
                const std::lock_guard l(m_stop.m);
                verder = m_stop.geopend;
            }
            if (verder)
                verder();
        }

        m_invoegen = QSqlQuery(m_v->db());
        m_terug = QSqlQuery(m_v->db());
        m_al = QSqlQuery(m_v->db());
        if (!m_invoegen.prepare(QStringLiteral("INSERT INTO oefening (") + verslag::oefeningKolommen()
                                + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            || !m_terug.prepare(QStringLiteral("SELECT tijd, speler, woord, reeks FROM oefening WHERE id = ?"))
            || !m_al.prepare(QStringLiteral("SELECT 1 FROM oefening WHERE speler = ? AND reeks_begin = ? AND tijd = ?"
                                            " AND woord = ? AND reeks = ?")))
            return mislukt(m_invoegen.lastError().isValid() ? m_invoegen.lastError().text() : m_terug.lastError().text());
        return true;
    }

    bool pasVerwijderingenToe(QString *reden)
    {
        if (m_toegepast || m_inst.verwijderMap.isEmpty())
            return true;
        verslag::Verwijderd weg;
        const QList<Verwijdering> notities = verslag::leesVerwijderingen(m_inst.verwijderMap);
        if (!verslag::verwijderdeSpelers(*m_v, QStringLiteral("oefening"), notities, weg)) {
            *reden = m_v->reden();
            return false;
        }
        for (const auto &w : weg) {
            // The note's moment, never later than now: a note is applied once,
            // to what there is when this computer first sees it.
            const QDateTime tot = qMin(w.tot, QDateTime::currentDateTime());
            if (verslag::verwijderInDatabase(*m_v, w.speler, tot, reden, w.notitie) < 0)
                return false;
        }
        m_toegepast = true;
        std::function<void(const QList<Verwijdering> &)> verder;
        {
            const std::lock_guard l(m_stop.m);
            verder = m_stop.notities;
        }
        if (verder)
            verder(notities);
        return true;
    }

    enum class Uitslag { Vastgelegd, Geweigerd, Mislukt };

    Uitslag voegIn(const Oefening &o, bool misschienAl)
    {
        using verslag::tekstWaarde;
        if (misschienAl) {
            const QVariantList sleutel{tekstWaarde(o.speler), verslag::tijdTekst(o.reeksBegin), verslag::tijdTekst(o.tijd),
                                       tekstWaarde(o.woord), tekstWaarde(o.reeks)};
            for (int i = 0; i < sleutel.size(); ++i)
                m_al.bindValue(i, sleutel[i]);
            if (!m_al.exec()) {
                mislukt(verslag::redenVan(m_al.lastError()));
                return Uitslag::Mislukt;
            }
            const bool al = m_al.next();
            m_al.finish();
            if (al)
                return Uitslag::Vastgelegd;
        }
        const QVariantList waarden{verslag::tijdTekst(o.tijd), tekstWaarde(o.speler), tekstWaarde(o.lijst),
                                   tekstWaarde(o.woord), tekstWaarde(o.antwoord), verslag::oordeelTekst(o.oordeel),
                                   o.duurMs, o.toetsen, o.snel ? 1 : 0, tekstWaarde(o.reeks),
                                   verslag::tijdTekst(o.reeksBegin), tekstWaarde(m_inst.computer)};
        for (const QVariant &w : waarden) {
            // Refused before SQLite sees it: a value it would not bind costs the
            // prepared statement.
            if (w.typeId() == QMetaType::QString && w.toString().size() > verslag::kLangsteWaarde) {
                if (!m_gewaarschuwd)
                    qCWarning(lcVerslag).noquote() << "An exercise was refused by" << m_inst.bestand
                                                   << "(a value is longer than" << verslag::kLangsteWaarde
                                                   << "characters) and is not recorded; the game plays on";
                m_gewaarschuwd = true;
                return Uitslag::Geweigerd;
            }
        }
        for (int i = 0; i < waarden.size(); ++i)
            m_invoegen.bindValue(i, waarden[i]);
        // On its own, the statement is its own transaction.
        if (m_invoegen.exec()) {
            // Trusted only once it reads back as written: a database may say yes
            // and keep nothing.
            const QVariant id = m_invoegen.lastInsertId();
            bool terug = m_invoegen.numRowsAffected() == 1 && id.isValid();
            if (terug) {
                m_terug.bindValue(0, id);
                terug = m_terug.exec() && m_terug.next() && m_terug.value(0).toString() == waarden[0].toString()
                        && m_terug.value(1).toString() == waarden[1].toString()
                        && m_terug.value(2).toString() == waarden[3].toString()
                        && m_terug.value(3).toString() == waarden[9].toString();
                m_terug.finish();
            }
            if (terug)
                return Uitslag::Vastgelegd;
            // Looked at again at the next opening, and moved aside there.
            m_gecontroleerd = false;
            mislukt(QStringLiteral("the database did not keep the exercise it was given"));
            return Uitslag::Mislukt;
        }
        const QSqlError fout = m_invoegen.lastError();
        const QString reden = verslag::redenVan(fout);
        switch (verslag::sqliteCode(fout)) {
        case verslag::kTooBig:
        case verslag::kConstraint:
        case verslag::kMismatch:
        case verslag::kRange:
            // The database refuses this exercise itself; trying it again would
            // only hold up the ones after it.
            if (!m_gewaarschuwd)
                qCWarning(lcVerslag).noquote() << "An exercise was refused by" << m_inst.bestand << "(" + reden + ")"
                                               << "and is not recorded; the game plays on";
            m_gewaarschuwd = true;
            return Uitslag::Geweigerd;
        default:
            mislukt(reden);
            return Uitslag::Mislukt;
        }
    }

    const Schrijver::Instellingen &m_inst;
    Stop &m_stop;
    std::unique_ptr<verslag::Verbinding> m_v;
    QSqlQuery m_invoegen;
    QSqlQuery m_terug;
    QSqlQuery m_al;
    bool m_laatste = false;
    bool m_bewaardGelezen = false;
    QString m_opzij;
    QString m_overnemen;
    bool m_gecontroleerd = false;
    bool m_toegepast = false;
    bool m_geopendGemeld = false;
    bool m_nieuwer = false;
    // Shared by failures and refusals: after the first warning of either kind, later failures
    // appear only at debug level.
    bool m_gewaarschuwd = false;
};

} // namespace

struct Schrijver::Binnen {
    explicit Binnen(const Instellingen &i)
        : inst(i)
    {
    }
    Instellingen inst;
    std::mutex m;
    std::condition_variable werk;
    std::condition_variable klaar;
    std::deque<Oefening> rij;
    quint64 gevraagd = 0;
    bool openNu = false;
    quint64 gedaan = 0;
    bool niets = true; // nothing waited after the last pass
    std::size_t verloren = 0;
    bool stoppen = false;
    std::function<void()> naVastleggen;
    Stop stop;
    std::thread draad;

    void lus()
    {
        std::deque<Oefening> wachtend;
        std::size_t weg = 0;
        {
            Werk w(inst, stop);
            wachtend = w.leesBewaard();
            std::size_t bewaard = wachtend.size();
            std::unique_lock l(m);
            for (;;) {
                const auto iets = [this] { return stoppen || openNu || !rij.empty() || gevraagd > gedaan; };
                if (wachtend.empty())
                    werk.wait(l, iets);
                else
                    werk.wait_for(l, kOpnieuwNa, iets);
                const quint64 pas = gevraagd;
                const bool laatste = stoppen;
                const bool openen = std::exchange(openNu, false) && !laatste;
                for (Oefening &o : rij)
                    wachtend.push_back(std::move(o));
                rij.clear();
                l.unlock();

                for (; wachtend.size() > kHoogstensWachtend; ++weg) {
                    wachtend.pop_front();
                    if (bewaard > 0)
                        --bewaard;
                }
                if (laatste)
                    w.laatste();
                if (openen)
                    w.open();
                const std::size_t voor = wachtend.size();
                w.probeer(wachtend, weg, bewaard);
                if (wachtend.size() < voor && !laatste) {
                    l.lock();
                    const auto melden = naVastleggen;
                    l.unlock();
                    if (melden)
                        melden();
                }
                // The earlier run's file goes once all it held is committed; at
                // the end, what is left is kept in its place.
                if (laatste)
                    w.bewaar(wachtend);
                else if (bewaard == 0)
                    w.bewaar({});

                l.lock();
                gedaan = pas;
                niets = wachtend.empty();
                verloren = weg;
                klaar.notify_all();
                if (laatste)
                    break;
            }
        }
        if (weg > 0 || (!wachtend.empty() && inst.wachtBestand.isEmpty()))
            qCInfo(lcVerslag) << weg + (inst.wachtBestand.isEmpty() ? wachtend.size() : 0)
                              << "exercises were not recorded in" << inst.bestand;
    }
};

Schrijver::Schrijver(const Instellingen &instellingen)
    : d(std::make_unique<Binnen>(instellingen))
{
    verslag::negeerBestandsGrens();
    d->draad = std::thread([b = d.get()] { b->lus(); });
}

Schrijver::Schrijver(const Opslag &opslag)
    : Schrijver(Instellingen(opslag.verslagBestand(), opslag.bron().hostnaam, opslag.klasGebruikt(),
                             opslag.verwijderMap(), 2000, opslag.wachtBestand()))
{
}

Schrijver::~Schrijver()
{
    {
        const std::lock_guard l(d->m);
        d->stoppen = true;
    }
    {
        const std::lock_guard l(d->stop.m);
        d->stop.gevraagd = true;
        if (d->stop.controle)
            d->stop.controle->breekAf();
    }
    d->werk.notify_one();
    d->draad.join();
}

void Schrijver::schrijf(Oefening oefening)
{
    {
        const std::lock_guard l(d->m);
        d->rij.push_back(std::move(oefening));
    }
    d->werk.notify_one();
}

// Takes the next request number and sleeps until a pass that began after it has finished. An open
// request also cuts the retry pause short, so waiting exercises are tried at once.
bool Schrijver::wachtTotKlaar()
{
    std::unique_lock l(d->m);
    const quint64 doel = ++d->gevraagd;
    d->werk.notify_one();
    d->klaar.wait(l, [&] { return d->gedaan >= doel; });
    // rij can have filled again after the pass, when another thread called schrijf; those
    // exercises are not committed yet.
    return d->niets && d->verloren == 0 && d->rij.empty();
}

void Schrijver::naVerwijderingen(std::function<void(const QList<Verwijdering> &)> verder)
{
    const std::lock_guard l(d->stop.m);
    d->stop.notities = std::move(verder);
}

void Schrijver::naOpenen(std::function<void()> verder)
{
    const std::lock_guard l(d->stop.m);
    d->stop.geopend = std::move(verder);
}

void Schrijver::openNu()
{
    {
        const std::lock_guard l(d->m);
        d->openNu = true;
    }
    d->werk.notify_one();
}

void Schrijver::naVastleggen(std::function<void()> gedaan)
{
    const std::lock_guard l(d->m);
    d->naVastleggen = std::move(gedaan);
}

QString Schrijver::nieuweReeks()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

const Schrijver::Instellingen &Schrijver::instellingen() const
{
    return d->inst;
}
