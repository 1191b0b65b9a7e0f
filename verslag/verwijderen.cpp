// SPDX-License-Identifier: GPL-3.0-or-later
#include "verwijderen.h"

#include "database.h"
#include "logboek.h"
#include "opslag.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

namespace verslag {

namespace {
// Writes and reads removal notes and deletes a player's exercises from SQLite files.
// verwijderSpeler deletes from this computer's own files and leaves a note in a class folder; a
// game that opens its database later reads the notes, finds the players they fit with
// verwijderdeSpelers and deletes with verwijderInDatabase. A note holds only a hash, so matching
// means hashing each known name and comparing. These constants are the note's format, shared by
// writer and reader: changing one makes existing notes unreadable.
const QByteArray kKop = "tuimel verwijdering 1";
const QByteArray kSpeler = "speler-sha256 ";
const QByteArray kTot = "tot ";

std::optional<Verwijdering> leesNotitie(const QByteArray &inhoud)
{
    // Without trimming, the newline at the end would give a fourth, empty part and the note would
    // be rejected. Trimming each value also copes with Windows line ends.
    const QList<QByteArray> regels = inhoud.trimmed().split('\n');
    if (regels.size() != 3 || regels[0].trimmed() != kKop || !regels[1].startsWith(kSpeler)
        || !regels[2].startsWith(kTot))
        return std::nullopt;
    // Lower case, because verwijderdTot compares byte for byte with the output of toHex().
    Verwijdering v{regels[1].mid(kSpeler.size()).trimmed().toLower(),
                   tijdUitTekst(QString::fromLatin1(regels[2].mid(kTot.size()).trimmed()))};
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(QString::fromLatin1(v.vingerafdruk)).hasMatch() || !v.tot.isValid())
        return std::nullopt;
    return v;
}
} // namespace

// The name counts exactly as typed: another capital or an extra space gives another fingerprint,
// so a note for one spelling leaves the other alone.
QByteArray vingerafdruk(const QString &speler)
{
    return QCryptographicHash::hash(speler.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QList<Verwijdering> leesVerwijderingen(const QString &map)
{
    QList<Verwijdering> lijst;
    // QDir takes an empty path for the current folder, whose text files would then be read as
    // notes.
    if (map.isEmpty())
        return lijst;
    const QDir dir(map);
    for (const QString &naam : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(naam));
        if (!f.open(QIODevice::ReadOnly)) {
            qCWarning(lcVerslag) << "Removal note not read:" << f.fileName() << f.errorString();
            continue;
        }
        // The limit keeps a large stray file out of memory. A note as written here takes 130
        // bytes: 22 for the heading line, 79 for the fingerprint line and 29 for the moment.
        const auto v = leesNotitie(f.read(4096));
        if (!v) {
            qCWarning(lcVerslag) << "Removal note skipped, it is not one:" << f.fileName();
            continue;
        }
        lijst << *v;
    }
    return lijst;
}

// Each note gets a fresh name, so an earlier removal of the same player is not overwritten. reden
// must not be null here.
bool schrijfVerwijdering(const QString &map, const QString &speler, const QDateTime &tot, QString *reden)
{
    if (!QDir().mkpath(map)) {
        *reden = QStringLiteral("cannot make the folder %1").arg(map);
        return false;
    }
    QSaveFile f(QDir(map).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt")));
    const QByteArray inhoud =
        kKop + '\n' + kSpeler + vingerafdruk(speler) + '\n' + kTot + tijdTekst(tot).toLatin1() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size() || !f.commit()) {
        *reden = QStringLiteral("cannot write the removal note %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    return true;
}

QDateTime verwijderdTot(const QList<Verwijdering> &verwijderingen, const QString &speler)
{
    QDateTime tot;
    if (verwijderingen.isEmpty())
        return tot;
    const QByteArray v = vingerafdruk(speler);
    // The latest match wins: notes for 09:00 and 11:00 give 11:00, whatever their order in the
    // list.
    for (const Verwijdering &w : verwijderingen)
        if (w.vingerafdruk == v && (!tot.isValid() || w.tot > tot))
            tot = w.tot;
    return tot;
}

bool verwijderdeSpelers(Verbinding &v, const QString &tabel, const QList<Verwijdering> &notities, Verwijderd &uit)
{
    if (notities.isEmpty())
        return true;
    QSqlQuery q;
    // A table name cannot be bound as a value, so it is joined into the statement. Players are
    // added to uit, which is not emptied first.
    if (!v.voerUit(QStringLiteral("SELECT DISTINCT speler FROM ") + tabel, {}, &q))
        return false;
    while (q.next()) {
        const QString speler = q.value(0).toString();
        if (const QDateTime tot = verwijderdTot(notities, speler); tot.isValid())
            uit.append({speler, tot});
    }
    return true;
}

int verwijderInDatabase(Verbinding &v, const QString &speler, const QDateTime &tot, QString *reden)
{
    QSqlQuery q;
    // Comparing tijd as text works because tijdTekst writes each moment in UTC with the same
    // layout.
    if (!v.voerUit(QStringLiteral("PRAGMA secure_delete = ON"))
        || !v.voerUit(QStringLiteral("DELETE FROM oefening WHERE speler = ? AND tijd <= ?"), {tekstWaarde(speler), tijdTekst(tot)},
                      &q)) {
        *reden = v.reden();
        return -1;
    }
    const int aantal = q.numRowsAffected();
    // Ends the statement, which could otherwise stand in the way of the checkpoint; the count has
    // to be read before.
    q = QSqlQuery();
    // The log still holds the pages as they were; a checkpoint that empties it
    // leaves the deleted rows nowhere. Busy readers may keep it from finishing,
    // the next checkpoint then does it.
    if (v.waarde(QStringLiteral("PRAGMA journal_mode")).toString() == QStringLiteral("wal"))
        v.voerUit(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return aantal;
}

bool verwijderUitBestand(const QString &bestand, const QString &speler, const QDateTime &tot, QString *reden)
{
    // Opening for writing would create a missing file.
    if (!QFileInfo(bestand).isFile())
        return true;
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
    if (versie == 0)
        return true;
    return verwijderInDatabase(v, speler, tot, reden) >= 0;
}

// Goes on after a failure and gathers the reasons, so one locked file does not keep the others
// from being done. The files and the note get the same moment nu. Here reden may be null.
bool verwijderSpeler(const Opslag &opslag, const QString &speler, const QDateTime &nu, QString *reden)
{
    QStringList redenen;
    QStringList bestanden{opslag.eigenVerslagBestand()};
    if (opslag.klasGebruikt())
        bestanden << opslag.verslagBestand();
    for (const QString &bestand : bestanden) {
        QString r;
        if (!verwijderUitBestand(bestand, speler, nu, &r))
            redenen << QStringLiteral("%1: %2").arg(bestand, r);
    }
    if (!opslag.verwijderMap().isEmpty()) {
        QString r;
        if (!opslag.klasGebruikt())
            redenen << QStringLiteral("the class folder %1 cannot be used (%2), so the records of other computers"
                                      " stay")
                           .arg(opslag.bron().klasMap, opslag.klasProbleem());
        else if (!schrijfVerwijdering(opslag.verwijderMap(), speler, nu, &r))
            redenen << r;
    }
    if (reden)
        *reden = redenen.join(QStringLiteral("; "));
    return redenen.isEmpty();
}

} // namespace verslag
