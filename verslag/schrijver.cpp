// SPDX-License-Identifier: GPL-3.0-or-later
#include "schrijver.h"

#include "database.h"
#include "logboek.h"
#include "opslag.h"
#include "verwijderen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Queues exercises under a mutex and commits them to SQLite on one background thread. Schrijver
// pushes onto rij and signals werk; Binnen::lus moves rij into a queue of its own, releases the
// mutex and lets Werk::probeer open the database if needed and insert from the front. What fails
// stays queued for the next pass, which opens a new connection. Results go back under the mutex
// through gedaan, niets and verloren, where wachtTotKlaar picks them up.
constexpr std::size_t kHoogstensWachtend = 10000;
// The pause between tries while exercises wait; new work, a request or the stop cuts it short.
constexpr auto kOpnieuwNa = std::chrono::seconds(5);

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
    explicit Werk(const Schrijver::Instellingen &inst)
        : m_inst(inst)
    {
    }

    // Commits what waits, in order, each in its own transaction; stops at the
    // first that fails (the rest would fail alike). What is committed leaves
    // the queue; false when anything is left.
    bool probeer(std::deque<Oefening> &wachtend, std::size_t &verloren)
    {
        if (wachtend.empty())
            return true;
        // An earlier pass found a newer layout. The queue is emptied and counted as lost, so
        // wachtTotKlaar stays false through verloren although nothing waits any more.
        if (m_nieuwer) {
            verloren += wachtend.size();
            wachtend.clear();
            return false;
        }
        // m_v stays set only after a complete openen; each failure there resets it, so the next
        // pass starts again from the folder check.
        if (!m_v && !openen())
            return false;
        while (!wachtend.empty()) {
            switch (voegIn(wachtend.front())) {
            case Uitslag::Vastgelegd:
                break;
            case Uitslag::Geweigerd:
                ++verloren;
                break;
            case Uitslag::Mislukt:
                return false;
            }
            // Committed and refused exercises both leave here. A failed one returned above and
            // stays at the front, which keeps the order for the next try.
            wachtend.pop_front();
        }
        return true;
    }

private:
    // The common way out for a failure that may pass: it drops the connection and returns false
    // for the caller to hand on. The reason is logged before the reset, because it can come from
    // m_v itself.
    bool mislukt(const QString &reden)
    {
        qCDebug(lcVerslag).noquote() << "Not recorded in" << m_inst.bestand << "-" << reden;
        if (!m_gewaarschuwd)
            qCWarning(lcVerslag).noquote() << "Exercises not recorded in" << m_inst.bestand << "(" + reden + ");"
                                           << "the game plays on and tries again";
        m_gewaarschuwd = true;
        // The query goes before the connection it was prepared on.
        m_invoegen = QSqlQuery();
        m_v.reset();
        return false;
    }

    bool verbind()
    {
        m_v = std::make_unique<verslag::Verbinding>(m_inst.bestand, verslag::Verbinding::Soort::Schrijven,
                                                     m_inst.wachtMs);
        return m_v->open();
    }

    // Not a database, or damaged: moved aside (never deleted) with its journal
    // and log, so that neither is taken for part of the new file.
    bool zetOpzij(const QString &waarom)
    {
        // This connection must be closed before the rename, or it would go on using the moved
        // file.
        m_v.reset();
        const QString nieuw = opzijNaam(m_inst.bestand);
        if (!QFile::rename(m_inst.bestand, nieuw))
            return mislukt(QStringLiteral("the database is damaged (%1) and cannot be moved aside").arg(waarom));
        for (const char *bij : {"-journal", "-wal", "-shm"}) {
            const QString naam = m_inst.bestand + QLatin1String(bij);
            if (QFileInfo::exists(naam))
                QFile::rename(naam, nieuw + QLatin1String(bij));
        }
        qCWarning(lcVerslag).noquote() << "The database" << m_inst.bestand << "is damaged (" + waarom + "); kept as"
                                       << nieuw << "and a new one begun";
        // The path is free now, so this begins an empty database there; openen then gives it its
        // layout.
        return verbind() || mislukt(m_v->reden());
    }

    // At the first opening of a run: false when it moved the file aside and
    // could not begin anew, or could not check it at all.
    bool controleer()
    {
        QSqlQuery q;
        // Lists at most five problems; a sound file answers with the single row "ok". A file that
        // is no database can fail the statement itself, hence the look at the error code as well.
        if (!m_v->voerUit(QStringLiteral("PRAGMA integrity_check(5)"), {}, &q)) {
            const int code = verslag::sqliteCode(m_v->fout());
            if (code == verslag::kNotADb || code == verslag::kCorrupt) {
                // Taken before zetOpzij, which closes m_v before it uses the reason.
                const QString reden = m_v->reden();
                q = QSqlQuery();
                return zetOpzij(reden);
            }
            // Other errors, such as a lock, prove no damage: the file stays where it is, and the
            // next opening checks again because m_gecontroleerd is still false.
            return mislukt(m_v->reden());
        }
        QStringList uitslag;
        while (q.next())
            uitslag << q.value(0).toString();
        q = QSqlQuery();
        if (uitslag == QStringList{QStringLiteral("ok")})
            return true;
        return zetOpzij(uitslag.join(QStringLiteral("; ")));
    }

    // Runs when there is work and no connection, so again after each failure. The steps lean on
    // each other: write rights, integrity, layout version, journal mode, migration, removals and
    // last the prepared insert.
    bool openen()
    {
        const QString map = QFileInfo(m_inst.bestand).path();
        if (!QDir().mkpath(map))
            return mislukt(QStringLiteral("cannot make the folder %1").arg(map));
        // SQLite would open a read-only file read-only and make its shared
        // memory file read-only too, which outlives the file's own rights.
        for (const char *bij : {"", "-wal", "-shm", "-journal"}) {
            const QFileInfo info(m_inst.bestand + QLatin1String(bij));
            if (info.exists() && !info.isWritable())
                return mislukt(QStringLiteral("%1 is read-only").arg(info.filePath()));
        }
        if (!verbind())
            return mislukt(m_v->reden());
        if (!m_gecontroleerd) {
            if (!controleer())
                return false;
            m_gecontroleerd = true;
        }
        const int versie = verslag::schemaVersie(*m_v);
        if (versie < 0)
            return mislukt(m_v->reden());
        // This must come before the journal mode, the migration and the removals, since those can
        // write to the file.
        if (versie > verslag::kSchemaVersie) {
            qCWarning(lcVerslag).noquote() << "The database" << m_inst.bestand << "has layout" << versie
                                           << "of a newer version of the game; it is left as it is and nothing is"
                                           << "recorded in this run";
            m_nieuwer = true;
            m_v.reset();
            return false;
        }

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
        // This follows the mode obtained: a local database that stayed on "delete" gets FULL. Both
        // settings belong to the connection, so each opening sets them again.
        if (!m_v->voerUit(modus == QStringLiteral("wal") ? QStringLiteral("PRAGMA synchronous = NORMAL")
                                                         : QStringLiteral("PRAGMA synchronous = FULL"))
            || !m_v->voerUit(QStringLiteral("PRAGMA secure_delete = ON")))
            return mislukt(m_v->reden());

        QString reden;
        if (!verslag::migreer(*m_v, &reden))
            return mislukt(reden);
        // Needs the table in its current layout, so it follows migreer.
        if (!pasVerwijderingenToe(&reden))
            return mislukt(reden);

        m_invoegen = QSqlQuery(m_v->db());
        // The twelve placeholders, the columns of oefeningKolommen() and the values in voegIn must
        // agree in number and order; a new column means changing all three.
        if (!m_invoegen.prepare(QStringLiteral("INSERT INTO oefening (") + verslag::oefeningKolommen()
                                + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return mislukt(m_invoegen.lastError().text());
        return true;
    }

    // Applies the notes once per run. m_toegepast is set only after the last deletion, so a
    // failure halfway repeats them all at the next opening; deleting the same rows again does no
    // harm.
    bool pasVerwijderingenToe(QString *reden)
    {
        if (m_toegepast || m_inst.verwijderMap.isEmpty())
            return true;
        verslag::Verwijderd weg;
        if (!verslag::verwijderdeSpelers(*m_v, QStringLiteral("oefening"),
                                         verslag::leesVerwijderingen(m_inst.verwijderMap), weg)) {
            *reden = m_v->reden();
            return false;
        }
        for (const auto &[speler, tot] : weg) {
            if (verslag::verwijderInDatabase(*m_v, speler, tot, reden) < 0)
                return false;
        }
        m_toegepast = true;
        return true;
    }

    enum class Uitslag { Vastgelegd, Geweigerd, Mislukt };

    Uitslag voegIn(const Oefening &o)
    {
        using verslag::tekstWaarde;
        // The computer comes from the settings; o.computer is not used. Both moments go through
        // tijdTekst, so the database can compare them as text.
        const QVariantList waarden{verslag::tijdTekst(o.tijd), tekstWaarde(o.speler), tekstWaarde(o.lijst),
                                   tekstWaarde(o.woord), tekstWaarde(o.antwoord), verslag::oordeelTekst(o.oordeel),
                                   o.duurMs, o.toetsen, o.snel ? 1 : 0, tekstWaarde(o.reeks),
                                   verslag::tijdTekst(o.reeksBegin), tekstWaarde(m_inst.computer)};
        for (int i = 0; i < waarden.size(); ++i)
            m_invoegen.bindValue(i, waarden[i]);
        // On its own, the statement is its own transaction.
        if (m_invoegen.exec())
            return Uitslag::Vastgelegd;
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
            // Other errors, such as a lock or a full disk, may pass. Closing the connection makes
            // the next pass open the file anew, while the exercise keeps its place in the queue.
            mislukt(reden);
            return Uitslag::Mislukt;
        }
    }

    // Refers to Binnen::inst, which outlives this object because the thread is joined before
    // Binnen goes.
    const Schrijver::Instellingen &m_inst;
    std::unique_ptr<verslag::Verbinding> m_v;
    // Declared after m_v so that it is destroyed first.
    QSqlQuery m_invoegen;
    bool m_gecontroleerd = false;
    bool m_toegepast = false;
    bool m_nieuwer = false;
    // Shared by failures and refusals: after the first warning of either kind, later failures
    // appear only at debug level.
    bool m_gewaarschuwd = false;
};

} // namespace

// What the game's side and the thread share. m guards all that changes after the start, from rij
// to stoppen; inst stays as constructed and is read without it.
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
    // Requests are numbered: gevraagd is the last one made, gedaan the last one answered by a
    // finished pass.
    quint64 gevraagd = 0;
    quint64 gedaan = 0;
    bool niets = true; // nothing waited after the last pass
    // A running total that is not reset, so one loss keeps wachtTotKlaar false for the rest of the
    // run.
    std::size_t verloren = 0;
    bool stoppen = false;
    std::thread draad;

    void lus()
    {
        std::deque<Oefening> wachtend;
        std::size_t weg = 0;
        {
            // Declared before the lock, so at the end the mutex is released first and the
            // connection closes without holding it. Opening, use and closing stay on this thread,
            // as Qt's SQL classes require.
            Werk w(inst);
            std::unique_lock l(m);
            for (;;) {
                const auto iets = [this] { return stoppen || !rij.empty() || gevraagd > gedaan; };
                if (wachtend.empty())
                    werk.wait(l, iets);
                else
                    werk.wait_for(l, kOpnieuwNa, iets);
                // Noted before the pass, so a request made during it is not taken as answered:
                // with pas 1 and a second request meanwhile, gedaan becomes 1, 2 > 1 holds, and
                // another pass follows at once.
                const quint64 pas = gevraagd;
                // Also read before the pass, so a stop that arrives during it still gets one full
                // pass over what is in rij.
                const bool laatste = stoppen;
                for (Oefening &o : rij)
                    wachtend.push_back(std::move(o));
                rij.clear();
                l.unlock();

                // Trimmed from the front, the oldest: with 10003 waiting, 3 go and weg rises by 3.
                // The mutex is free here and during the database work, so schrijf need not wait
                // for the disk.
                for (; wachtend.size() > kHoogstensWachtend; ++weg)
                    wachtend.pop_front();
                w.probeer(wachtend, weg);

                l.lock();
                gedaan = pas;
                niets = wachtend.empty();
                verloren = weg;
                klaar.notify_all();
                if (laatste)
                    break;
            }
        }
        if (!wachtend.empty() || weg > 0)
            qCInfo(lcVerslag) << wachtend.size() + weg << "exercises were not recorded in" << inst.bestand;
    }
};

Schrijver::Schrijver(const Instellingen &instellingen)
    : d(std::make_unique<Binnen>(instellingen))
{
    // Started when Binnen is complete. The thread holds a plain pointer to it, which stays valid
    // because the destructor joins before d is released.
    d->draad = std::thread([b = d.get()] { b->lus(); });
}

Schrijver::Schrijver(const Opslag &opslag)
    : Schrijver(Instellingen(opslag.verslagBestand(), opslag.bron().hostnaam, opslag.klasGebruikt(),
                             opslag.verwijderMap()))
{
}

Schrijver::~Schrijver()
{
    {
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard l(d->m);
        d->stoppen = true;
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

QString Schrijver::nieuweReeks()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

const Schrijver::Instellingen &Schrijver::instellingen() const
{
    return d->inst;
}
