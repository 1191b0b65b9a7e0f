// SPDX-License-Identifier: GPL-3.0-or-later
#include "verwijderen.h"

#include "database.h"
#include "hernoemd.h"
#include "klasbestand.h"
#include "logboek.h"
#include "opslag.h"
#include "tekst.h"
#include "bewaren.h"
#include "veiligbestand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

namespace verslag {

namespace {
// A note is three lines: this heading, then the fingerprint and the moment, each after its prefix.
// Reading and writing share these constants, so changing one makes every note already in a folder
// unreadable.
const QByteArray kKop = "tuimel verwijdering 1";
const QByteArray kSpeler = "speler-sha256 ";
const QByteArray kTot = "tot ";

// Gives nothing unless all three lines are there, in this order, with a well-formed fingerprint
// and a valid moment. Each part is trimmed, so a note with Windows line ends is read as well.
std::optional<Verwijdering> leesNotitie(const QByteArray &inhoud)
{
    // Trimmed first: the newline that ends a note would otherwise give a fourth, empty line and
    // fail the count of three.
    const QList<QByteArray> regels = inhoud.trimmed().split('\n');
    if (regels.size() != 3 || regels[0].trimmed() != kKop || !regels[1].startsWith(kSpeler)
        || !regels[2].startsWith(kTot))
        return std::nullopt;
    // Lower case, because fingerprints are compared byte for byte with what vingerafdruk() makes,
    // and toHex() writes lower case. The note's file name is not known here; leesVerwijderingen()
    // fills it in.
    Verwijdering v{regels[1].mid(kSpeler.size()).trimmed().toLower(),
                   tijdUitTekst(QString::fromLatin1(regels[2].mid(kTot.size()).trimmed())), QString()};
    // SHA-256 is 32 bytes, so 64 hex digits.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(QString::fromLatin1(v.vingerafdruk)).hasMatch() || !v.tot.isValid())
        return std::nullopt;
    return v;
}
} // namespace

QByteArray vingerafdruk(const QString &speler)
{
    // Of the name as readers show it: the window removes and clears by that.
    return QCryptographicHash::hash(tekst::eersteTekens(speler, kLangsteNaam).toUtf8(), QCryptographicHash::Sha256).toHex();
}

QList<NotitieBestand> leesNotitieBestanden(const QString &map, const QString &wat)
{
    QList<NotitieBestand> uit;
    if (map.isEmpty())
        return uit;
    // A missing folder is normal and passes silently; anything else that is not a real folder is
    // worth a warning.
    if (const veilig::Soort s = veilig::soortVan(map); s != veilig::Soort::Map) {
        if (s != veilig::Soort::Ontbreekt)
            qCWarning(lcVerslag).noquote() << wat << "not read, the folder is a link or no folder:" << map;
        return uit;
    }
    const QDir dir(map);
    // Every entry, links and pipes too: each is looked at without following it.
    const QStringList namen =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    if (namen.size() > kMeesteNotities)
        qCWarning(lcVerslag).noquote() << wat << "-" << map << "holds" << namen.size() << "notes, only the first"
                                       << kMeesteNotities << "are read";
    // The list is sorted by name, so with too many notes it is the same first ones that are read
    // as long as the folder does not change.
    for (const QString &naam : namen.mid(0, kMeesteNotities)) {
        const QString pad = dir.filePath(naam);
        QString reden;
        const auto gelezen = veilig::lees(pad, kGrootsteNotitie, &reden);
        // A note cut off at the size limit is skipped whole, since half a note could not be relied
        // on. In that case the message gives its own text instead of reden.
        if (!gelezen || gelezen->afgekapt) {
            qCWarning(lcVerslag).noquote() << wat << "not read:" << pad << "-"
                                           << (gelezen ? QStringLiteral("larger than a note") : reden);
            continue;
        }
        uit << NotitieBestand{naam, gelezen->bytes, gelezen->gewijzigd};
    }
    return uit;
}

// Takes the earliest of the three moments. A note "until 9999" in a file written on 1 May, read on
// 3 May, counts until 1 May; if that file's time were 5 May, it would count until 3 May. A file
// without a valid time is limited by the clock alone.
QDateTime notitieTot(const QDateTime &tot, const NotitieBestand &bestand, const QDateTime &nu)
{
    // Never later than the note itself (a clock ahead, a note by hand), nor than now.
    QDateTime t = tot;
    if (bestand.gewijzigd.isValid() && t > bestand.gewijzigd)
        t = bestand.gewijzigd;
    return t > nu ? nu : t;
}

QList<Verwijdering> leesVerwijderingen(const QString &map)
{
    QList<Verwijdering> lijst;
    // One reading of the clock for the whole list, so all notes are held to the same present.
    const QDateTime nu = QDateTime::currentDateTime();
    for (const NotitieBestand &b : leesNotitieBestanden(map, QStringLiteral("Removal notes"))) {
        auto v = leesNotitie(b.bytes);
        if (!v) {
            qCWarning(lcVerslag).noquote() << "Removal note skipped, it is not one:" << QDir(map).filePath(b.naam);
            continue;
        }
        v->tot = notitieTot(v->tot, b, nu);
        v->notitie = b.naam;
        lijst << *v;
    }
    return lijst;
}

bool schrijfVerwijdering(const QString &map, const QString &speler, const QDateTime &tot, QString *reden,
                         QString *notitie)
{
    if (!Opslag::maakKlasMap(map, reden))
        return false;
    // A random name keeps notes from several computers apart in one folder. It is also the key
    // under which a note is later kept as applied.
    const QString naam = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt");
    if (notitie)
        *notitie = naam;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so another computer
    // reading the folder does not meet half a note.
    QSaveFile f(QDir(map).filePath(naam));
    const QByteArray inhoud =
        kKop + '\n' + kSpeler + vingerafdruk(speler) + '\n' + kTot + tijdTekst(tot).toLatin1() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size() || !f.commit()) {
        *reden = QStringLiteral("cannot write the removal note %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    Opslag::deelMetKlas(f.fileName());
    return true;
}

// Several notes may hold the same fingerprint; the latest moment wins, whatever their order in the
// list.
QDateTime verwijderdTot(const QList<Verwijdering> &verwijderingen, const QString &speler)
{
    QDateTime tot;
    if (verwijderingen.isEmpty())
        return tot;
    const QByteArray v = vingerafdruk(speler);
    for (const Verwijdering &w : verwijderingen)
        if (w.vingerafdruk == v && (!tot.isValid() || w.tot > tot))
            tot = w.tot;
    return tot;
}

// Adds to uit without clearing it, one entry for each matching note: a player with two notes
// appears twice. The table name goes into the statement as text, because SQL cannot bind one.
bool verwijderdeSpelers(Verbinding &v, const QString &tabel, const QList<Verwijdering> &notities, Verwijderd &uit)
{
    if (notities.isEmpty())
        return true;
    QSqlQuery q;
    // Cut as every read of a name is: another computer's file may hold one of megabytes.
    if (!v.voerUit(QStringLiteral("SELECT DISTINCT substr(speler, 1, %1) FROM ").arg(kLangsteNaam) + tabel, {}, &q))
        return false;
    while (q.next()) {
        const QString speler = q.value(0).toString();
        const QByteArray afdruk = vingerafdruk(speler);
        for (const Verwijdering &w : notities)
            if (w.vingerafdruk == afdruk)
                uit.append({speler, w.tot, w.notitie});
    }
    return true;
}

int verwijderInDatabase(Verbinding &v, const QString &speler, const QDateTime &tot, QString *reden,
                        const QString &notitie)
{
    // The reason is taken before the ROLLBACK, which is a statement of its own and could replace
    // it.
    const auto mislukt = [&] {
        *reden = v.reden();
        v.voerUit(QStringLiteral("ROLLBACK"));
        return -1;
    };
    // IMMEDIATE takes the write lock at the start, so no other writer can add an exercise between
    // the look at the notes, the highest id and the DELETE.
    if (!v.voerUit(QStringLiteral("PRAGMA secure_delete = ON")) || !v.voerUit(QStringLiteral("BEGIN IMMEDIATE")))
        return mislukt();
    // Without a note the id sets no limit and the time alone decides.
    QVariant totId = std::numeric_limits<qint64>::max();
    if (!notitie.isEmpty()) {
        // Applied before: what is left was played after it.
        const QVariant al = v.waarde(QStringLiteral("SELECT tot_id FROM verwijdering WHERE notitie = ?"), {notitie});
        if (al.isValid()) {
            v.voerUit(QStringLiteral("ROLLBACK"));
            return 0;
        }
        // An empty table gives 0, so the note is still kept as applied. With rows up to id 40 the
        // limit is 40: exercise 41 stays, even if a clock that runs behind stamps it before tot.
        // The INSERT shares the transaction with the DELETE, so a note is never kept as applied
        // while its rows remain.
        totId = v.waarde(QStringLiteral("SELECT coalesce(max(id), 0) FROM oefening"));
        if (!totId.isValid()
            || !v.voerUit(QStringLiteral("INSERT INTO verwijdering (notitie, tot, tot_id) VALUES (?, ?, ?)"),
                          {notitie, tijdTekst(tot), totId}))
            return mislukt();
    }
    QSqlQuery q;
    // spelerIs() gives the condition on the name and the values that go with it; it is put last in
    // the statement, so its values must come after the time and the id.
    const auto [wie, naam] = spelerIs(speler);
    if (!v.voerUit(QStringLiteral("DELETE FROM oefening WHERE tijd <= ? AND id <= ?") + wie,
                   QVariantList{tijdTekst(tot), totId} + naam, &q))
        return mislukt();
    const int aantal = q.numRowsAffected();
    // Lets go of the statement before COMMIT, since one still open can keep SQLite from finishing.
    // The row count has to be read before this.
    q = QSqlQuery();
    if (!v.voerUit(QStringLiteral("COMMIT")))
        return mislukt();
    // The log still holds the pages as they were; a checkpoint that empties it
    // leaves the deleted rows nowhere. Busy readers may keep it from finishing,
    // the next checkpoint then does it.
    if (v.waarde(QStringLiteral("PRAGMA journal_mode")).toString() == QStringLiteral("wal"))
        v.voerUit(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return aantal;
}

// The order matters: the kind of file is checked before SQLite opens it, and the version and
// layout before migreer() changes anything. A file that is refused is thus not migrated.
bool verwijderUitBestand(const QString &bestand, const QString &speler, const QDateTime &tot, QString *reden,
                         const QString &notitie)
{
    const veilig::Soort soort = veilig::soortVan(bestand);
    if (soort == veilig::Soort::Ontbreekt)
        return true;
    if (soort != veilig::Soort::Bestand) {
        *reden = veilig::waaromNiet(soort);
        return false;
    }
    negeerBestandsGrens();
    Verbinding v(bestand, Verbinding::Soort::Schrijven, 5000);
    if (!v.open()) {
        *reden = v.reden();
        return false;
    }
    const int versie = schemaVersie(v);
    if (versie < 0) {
        *reden = v.reden();
        return false;
    }
    if (versie > kSchemaVersie) {
        *reden = QStringLiteral("it was made by a newer version of the game and is left as it is");
        return false;
    }
    // Version 0 counts as a database with nothing recorded yet, so there is nothing to delete and
    // it is not migrated for this.
    if (versie == 0)
        return true;
    if (!schemaIsVanOns(v, versie, reden))
        return false;
    if (!migreer(v, reden))
        return false;
    // Zero rows deleted is success too: the player may not be in this file, or the note was
    // applied before.
    return verwijderInDatabase(v, speler, tot, reden, notitie) >= 0;
}

void verwijderUitTopTien(const QList<Verwijdering> &notities, const QStringList &topTien, const QString &gedaan,
                         const HaalWeg &haalWeg)
{
    if (notities.isEmpty() || gedaan.isEmpty())
        return;
    QStringList al;
    if (const auto gelezen = veilig::lees(gedaan, 1024 * 1024))
        al = QString::fromUtf8(gelezen->bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The new notes are gathered first, so each top ten is gone through once for all of them
    // together.
    QSet<QByteArray> afdrukken;
    QStringList nieuw;
    for (const Verwijdering &v : notities) {
        if (al.contains(v.notitie) || nieuw.contains(v.notitie))
            continue;
        nieuw << v.notitie;
        afdrukken << v.vingerafdruk;
    }
    if (nieuw.isEmpty())
        return;
    // A failure does not stop the other lists, but then none of the new notes is kept as done. If
    // the second of two lists fails, the next start goes through both again.
    bool alles = true;
    for (const QString &pad : topTien) {
        QString reden;
        // A row without a name is never taken out, whatever fingerprint a note holds.
        if (!haalWeg(pad, [&](const QString &naam) { return !naam.isEmpty() && afdrukken.contains(vingerafdruk(naam)); },
                     &reden)) {
            alles = false;
            qCWarning(lcVerslag).noquote() << "A removed player is not yet taken out of the top ten" << pad << "-" << reden
                                           << "; the next start tries again";
        }
    }
    if (!alles)
        return;
    const bewaren::Beurt beurt(gedaan);
    QString reden;
    // The names kept before are written again with the new ones, since the file is replaced as a
    // whole. The reason comes from beurt when the turn was not obtained, otherwise from vervang().
    if (!beurt.gekregen() || !bewaren::vervang(gedaan, (al + nieuw).join(QLatin1Char('\n')).toUtf8() + '\n', beurt, &reden))
        qCWarning(lcVerslag).noquote() << "Not kept which removals the top tens had:" << gedaan << "-"
                                       << (beurt.gekregen() ? reden : beurt.reden());
}

bool verwijderSpeler(const Opslag &opslag, const QString &speler, const QDateTime &nu, QString *reden)
{
    QStringList redenen;
    // A renamed or merged child is every name it was recorded under.
    QStringList namen = klas::NaamKaart(klas::leesHernoemingen(klas::Plaatsen::uit(opslag.bron()))).opgeslagenNamen(speler);
    // The name as asked for is always among those removed, also when the renames do not list it.
    if (!namen.contains(speler))
        namen.prepend(speler);
    for (const QString &naam : namen) {
        // The note first: this computer's own files then keep it as applied, so
        // their game does not apply it again to what the child plays next, even
        // when this clock is ahead.
        QString notitie;
        // Without a folder for notes, notitie stays empty and the deletions below go by time
        // alone.
        if (!opslag.verwijderMap().isEmpty()) {
            QString r;
            if (!opslag.klasGebruikt())
                redenen << QStringLiteral("the class folder %1 cannot be used (%2), so the records of other computers"
                                          " stay")
                               .arg(opslag.bron().klasMap, opslag.klasProbleem());
            else if (!schrijfVerwijdering(opslag.verwijderMap(), naam, nu, &r, &notitie))
                redenen << r;
        }
        // This computer's own file is always dealt with; the one in the class folder only while
        // that folder can be used.
        QStringList bestanden{opslag.eigenVerslagBestand()};
        if (opslag.klasGebruikt())
            bestanden << opslag.verslagBestand();
        for (const QString &bestand : bestanden) {
            QString r;
            if (!verwijderUitBestand(bestand, naam, nu, &r, notitie))
                redenen << QStringLiteral("%1: %2").arg(bestand, r);
        }
    }
    // The loop meets the same obstacle once per name: a child with three names and an unusable
    // class folder would otherwise give that reason three times.
    redenen.removeDuplicates();
    if (reden)
        *reden = redenen.join(QStringLiteral("; "));
    return redenen.isEmpty();
}

} // namespace verslag
