// SPDX-License-Identifier: GPL-3.0-or-later
#include "gewist.h"

#include "eigenlijst.h"
#include "logboek.h"
#include "database.h"
#include "oefening.h"
#include "opslag.h"
#include "veiligbestand.h"
#include "verwijderen.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include <optional>

namespace verslag {

namespace {
// Writes and reads the small text notes that clear missed words, and works out for a child up to
// which moment the misses no longer count. wisMissers() chooses the folder and leaves a note
// through schrijfWissing(). On the way back, leesWissingen() turns the notes of the folders from
// gewistMappen() into Wissing values, and gewistVoor() folds those that match a child's names into
// one Gewist, which is then asked with tot(). Writer and parser share the line markers below, so
// changing one makes notes already on disk fail to parse.
const QByteArray kKop = "tuimel gewist 1";
const QByteArray kSpeler = "speler-sha256 ";
const QByteArray kWoord = "woord ";
const QByteArray kAlle = "alle";
const QByteArray kTot = "tot ";
const QString kMap = QStringLiteral("gewist");

// Strict parse of four lines in a fixed order: the heading, the player's hash, "woord kat" or
// "alle", and "tot " with the moment. Any deviation gives nullopt, and leesWissingen() then skips
// the note.
std::optional<Wissing> leesNotitie(const QByteArray &inhoud)
{
    const QList<QByteArray> regels = inhoud.trimmed().split('\n');
    if (regels.size() != 4 || regels[0].trimmed() != kKop || !regels[1].startsWith(kSpeler)
        || !regels[3].startsWith(kTot))
        return std::nullopt;
    Wissing w;
    w.vingerafdruk = regels[1].mid(kSpeler.size()).trimmed().toLower();
    w.tot = tijdUitTekst(QString::fromLatin1(regels[3].mid(kTot.size()).trimmed()));
    // The other lines are trimmed, but this one loses no more than a final '\r', so spaces around
    // a word stay in and are judged by the checks below.
    const QByteArray wat = regels[2].endsWith('\r') ? regels[2].chopped(1) : regels[2];
    if (wat.startsWith(kWoord)) {
        const QByteArray woord = wat.mid(kWoord.size());
        // fromUtf8() puts a replacement character where bytes are invalid, so converting back and
        // comparing finds a word that was not proper UTF-8.
        const QString tekst = QString::fromUtf8(woord);
        // Only a word the game can play is ever a missed word.
        if (tekst.isEmpty() || tekst.toUtf8() != woord || !eigenlijst::waaromGeenWoord(tekst).isEmpty())
            return std::nullopt;
        w.woord = tekst;
    } else if (wat != kAlle) {
        return std::nullopt;
    }
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(QString::fromLatin1(w.vingerafdruk)).hasMatch() || !w.tot.isValid())
        return std::nullopt;
    return w;
}
} // namespace

// The later of two moments: with alle at 1 March and the word at 3 March it is 3 March. A word
// without an entry yields an invalid time from value(), and then alle decides, itself invalid when
// nothing was cleared.
QDateTime Gewist::tot(const QString &woord) const
{
    const QDateTime dit = woorden.value(woord);
    if (!dit.isValid())
        return alle;
    return alle.isValid() && alle > dit ? alle : dit;
}

Gewist gewistVoor(const QList<Wissing> &wissingen, const QStringList &namen)
{
    Gewist g;
    if (wissingen.isEmpty())
        return g;
    QSet<QByteArray> afdrukken;
    for (const QString &naam : namen)
        afdrukken << vingerafdruk(naam);
    for (const Wissing &w : wissingen) {
        if (!afdrukken.contains(w.vingerafdruk))
            continue;
        // operator[] inserts an invalid time for a new word, which the next test takes as not yet
        // set. The latest moment wins, so the order of the notes and duplicates make no
        // difference.
        QDateTime &tot = w.woord.isEmpty() ? g.alle : g.woorden[w.woord];
        if (!tot.isValid() || w.tot > tot)
            tot = w.tot;
    }
    return g;
}

QStringList gewistMappen(const Opslag &opslag)
{
    QStringList mappen{QDir(opslag.bron().eigenMap).filePath(kMap)};
    // The class folder's own, when it is one at all (verwijderMap() refuses
    // what is never a class folder).
    if (!opslag.verwijderMap().isEmpty())
        mappen << QDir(opslag.bron().klasMap).filePath(kMap);
    return mappen;
}

QString gewistSchrijfMap(const Opslag &opslag)
{
    return opslag.klasGebruikt() ? QDir(opslag.bron().klasMap).filePath(kMap)
                                 : QDir(opslag.bron().eigenMap).filePath(kMap);
}

QList<Wissing> leesWissingen(const QStringList &mappen)
{
    QList<Wissing> lijst;
    const QDateTime nu = QDateTime::currentDateTime();
    for (const QString &map : mappen) {
        for (const NotitieBestand &b : leesNotitieBestanden(map, QStringLiteral("Cleared missed words"))) {
            auto w = leesNotitie(b.bytes);
            if (!w) {
                qCWarning(lcVerslag).noquote() << "Cleared missed words skipped, the note is not one:"
                                               << QDir(map).filePath(b.naam);
                continue;
            }
            w->tot = notitieTot(w->tot, b, nu);
            w->notitie = b.naam;
            lijst << *w;
        }
    }
    return lijst;
}

// `reden` is written without a null test, so it must point to a string; wisMissers() passes its
// own and may therefore be given null.
bool schrijfWissing(const QString &map, const QString &speler, const QString &woord, const QDateTime &tot,
                    QString *reden)
{
    if (speler.isEmpty()) {
        *reden = QStringLiteral("no player named");
        return false;
    }
    if (!woord.isEmpty() && !eigenlijst::waaromGeenWoord(woord).isEmpty()) {
        *reden = QStringLiteral("not a word the game plays: %1").arg(woord.left(kLangsteTekst));
        return false;
    }
    if (!Opslag::maakKlasMap(map, reden))
        return false;
    // A random name per note keeps computers that write to the same folder from overwriting each
    // other.
    QSaveFile f(QDir(map).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt")));
    const QByteArray inhoud = kKop + '\n' + kSpeler + vingerafdruk(speler) + '\n'
                              + (woord.isEmpty() ? kAlle : kWoord + woord.toUtf8()) + '\n' + kTot
                              + tijdTekst(tot).toLatin1() + '\n';
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size() || !f.commit()) {
        *reden = QStringLiteral("cannot write the note %1: %2").arg(f.fileName(), f.errorString());
        return false;
    }
    // Comes after commit(), since until then QSaveFile has not put the note under its final name.
    Opslag::deelMetKlas(f.fileName());
    return true;
}

bool wisMissers(const Opslag &opslag, const QString &speler, const QString &woord, const QDateTime &nu,
                QString *reden)
{
    QString r;
    const bool gelukt = schrijfWissing(gewistSchrijfMap(opslag), speler, woord, nu, &r);
    if (reden)
        *reden = r;
    return gelukt;
}

} // namespace verslag
