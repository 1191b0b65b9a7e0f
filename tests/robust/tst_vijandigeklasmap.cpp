// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder is shared by a whole school network: anything may lie in it.
// A table of hostile class folders: a link out of it, a dangling link, a link to
// a named pipe, a view or a trigger in place of the game's own layout, a locked
// file, a hot journal, a removal note dated ahead, and absurd values. In every
// case the calls the game and the window make return, nothing outside the class
// folder changes, and nothing this computer recorded is lost.

#include "lezer.h"
#include "logvanger.h"
#include "opslag.h"
#include "schrijver.h"
#include "verslaghulp.h"
#include "verwijderen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>

namespace {
// The first eight values, up to VreemdeDatabase, are set up in the first switch of vijand(),
// before this computer has recorded anything. The last five are set up in the second, because they
// need files that already hold exercises. A new value needs a row in vijand_data() too, or it does
// not run.
enum class Vijand {
    KoppelingNaarBuiten,
    DodeKoppeling,
    KoppelingNaarPijp,
    PijpAlsDatabase,
    NotitieNaarPijp,
    Overzicht,
    RecursiefOverzicht,
    VreemdeDatabase,
    TriggerNegeert,
    Vergrendeld,
    HeetJournaal,
    NotitieVooruit,
    EnormeWaarden,
};

// The one child who plays on this computer. The removal note carries her fingerprint and the
// absurd values are stored under her name, so those cases touch the same records that are counted
// at the end.
const QString kAnna = QStringLiteral("Anna");

// Every file under a folder with its bytes' hash: what "unchanged" means.
QMap<QString, QByteArray> afdruk(const QString &map)
{
    // Keys are paths relative to the folder, so a file that was added or removed makes two maps
    // differ just as changed bytes do. Times and permissions are not compared.
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QFileInfo info(pad);
        // Links, folders and pipes keep this mark and are not opened: reading a named pipe that
        // nobody writes to would block the test itself. Their presence still counts, through the
        // key.
        QByteArray inhoud = "?";
        if (info.isFile() && !info.isSymLink())
            inhoud = QCryptographicHash::hash(hulp::bytes(pad), QCryptographicHash::Sha256).toHex();
        uit.insert(QDir(map).relativeFilePath(pad), inhoud);
    }
    return uit;
}

// Hands over one series without waiting for it to be recorded, so the caller must call
// wachtTotKlaar(). Exercises lie ten seconds apart, the first ten seconds after begin. Even turns
// are wrong and odd ones right: with three exercises, turns 0 and 2 are misses and turn 1 is good.
// Without a given word they become woord0, woord1 and so on.
void speel(Schrijver &s, const QString &speler, const QDateTime &begin, int aantal, const QString &woord = {})
{
    const QString reeks = Schrijver::nieuweReeks();
    for (int i = 0; i < aantal; ++i)
        s.schrijf(hulp::oefening(speler, woord.isEmpty() ? QStringLiteral("woord%1").arg(i) : woord,
                                 i % 2 ? Oordeel::Goed : Oordeel::Fout, begin.addSecs(10 * (i + 1)), reeks, begin));
}

// Runs one statement and prints its text with the database's error if it fails. The query is
// local, so no statement stays open on the connection after the return.
bool voer(const hulp::Kijk &k, const QString &sql)
{
    QSqlQuery q(k.db());
    if (q.exec(sql))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

// A database another computer wrote, as the game of that computer would.
bool andereComputer(const QString &klas, const QString &host, const QString &speler, int aantal)
{
    // The other computer's own folder lies beside the class folder, outside both it and "buiten",
    // so what is written there cannot disturb the later comparison.
    const Opslag ander({QDir(klas).filePath(QStringLiteral("../eigen-") + host), {}, klas, host});
    Schrijver s(ander);
    speel(s, speler, QDateTime::currentDateTime().addDays(-1), aantal);
    return s.wachtTotKlaar();
}

// The database left as a computer killed in the middle of a commit leaves it:
// pages of the transaction already in the file, the old ones in a journal that
// no lock guards.
bool maakHeetJournaal(const QString &pad)
{
    // The half-done transaction runs on a working copy. Its locks belong to that copy, so the pair
    // of files copied back to the real name has no lock on it.
    const QString werk = pad + QStringLiteral(".werk");
    QFile::copy(pad, werk);
    {
        const hulp::Kijk k(werk);
        // A cache of two pages cannot hold the changes, so SQLite has to write uncommitted pages
        // into the database file, after saving the old ones in the journal. With Bram's 4
        // exercises the insert adds 4 x 300 = 1200 rows of 2000 hex digits each, about 2.4 MB.
        if (!voer(k, QStringLiteral("PRAGMA cache_size = 2")) || !voer(k, QStringLiteral("BEGIN"))
            || !voer(k, QStringLiteral("UPDATE oefening SET woord = woord || '-half', antwoord = hex(randomblob(400))"))
            || !voer(k, QStringLiteral("INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms,"
                                       " toetsen, snel, reeks, reeks_begin, computer) WITH RECURSIVE n(i) AS"
                                       " (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 300) SELECT tijd, speler, lijst,"
                                       " woord, hex(randomblob(1000)), oordeel, duur_ms, toetsen, snel, reeks,"
                                       " reeks_begin, computer FROM oefening, n")))
            return false;
        if (!QFileInfo::exists(werk + QStringLiteral("-journal")))
            return false;
        // QFile::copy does not overwrite, so the old file goes first. Both copies must be made
        // while the transaction is still open: the rollback below restores the working copy and
        // ends its journal.
        QFile::remove(pad);
        if (!QFile::copy(werk, pad) || !QFile::copy(werk + QStringLiteral("-journal"), pad + QStringLiteral("-journal")))
            return false;
        voer(k, QStringLiteral("ROLLBACK"));
    }
    QFile::remove(werk);
    // An empty journal has nothing to roll back, and the case would then test nothing.
    return QFileInfo(pad + QStringLiteral("-journal")).size() > 0;
}

// Opening such a pipe for reading blocks until some process opens it for writing. Nothing here
// does, so code that simply opens it hangs.
bool maakPijp(const QString &pad)
{
    return mkfifo(QFile::encodeName(pad).constData(), 0666) == 0;
}

void zetTijd(const QString &pad, const QDateTime &tijd)
{
    // Access time and modification time are both set, in whole seconds.
    const timeval t[2] = {{time_t(tijd.toSecsSinceEpoch()), 0}, {time_t(tijd.toSecsSinceEpoch()), 0}};
    utimes(QFile::encodeName(pad).constData(), t);
}
} // namespace

class tst_VijandigeKlasmap : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows by name: this slot must keep the name of the test slot plus _data.
    void vijand_data();
    void vijand();
};

void tst_VijandigeKlasmap::vijand_data()
{
    QTest::addColumn<Vijand>("vijand");
    QTest::newRow("own database a link out of the folder") << Vijand::KoppelingNaarBuiten;
    QTest::newRow("own database a dangling link") << Vijand::DodeKoppeling;
    QTest::newRow("another database a link to a named pipe") << Vijand::KoppelingNaarPijp;
    QTest::newRow("another database a named pipe") << Vijand::PijpAlsDatabase;
    QTest::newRow("a removal note a link to a named pipe") << Vijand::NotitieNaarPijp;
    QTest::newRow("another database a view of a billion rows") << Vijand::Overzicht;
    QTest::newRow("another database a recursive view") << Vijand::RecursiefOverzicht;
    QTest::newRow("another database someone else's, of no layout") << Vijand::VreemdeDatabase;
    QTest::newRow("own database a trigger that ignores the insert") << Vijand::TriggerNegeert;
    QTest::newRow("another database locked") << Vijand::Vergrendeld;
    QTest::newRow("another database with a hot journal") << Vijand::HeetJournaal;
    QTest::newRow("a removal note dated ahead") << Vijand::NotitieVooruit;
    QTest::newRow("absurd values in another database") << Vijand::EnormeWaarden;
}

// Each row builds a fresh class folder, lets this computer record its history, takes prints of
// what must not change, and only then runs the writer and the reader under test. The order
// matters: a change made before the prints are taken would go unnoticed.
void tst_VijandigeKlasmap::vijand()
{
    QFETCH(Vijand, vijand);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir d(tmp.path());
    const QString klas = d.filePath(QStringLiteral("klas"));
    const QString buiten = d.filePath(QStringLiteral("buiten"));
    const QString verslagen = QDir(klas).filePath(QStringLiteral("verslagen"));
    const QString verwijderd = QDir(klas).filePath(QStringLiteral("verwijderd"));
    QVERIFY(d.mkpath(verslagen) && d.mkpath(verwijderd) && d.mkpath(buiten));
    // Outside the class folder: someone's database and a plain file.
    {
        const hulp::Kijk k(QDir(buiten).filePath(QStringLiteral("geheim.sqlite")));
        QVERIFY(voer(k, QStringLiteral("CREATE TABLE geheim (x)")));
        QVERIFY(voer(k, QStringLiteral("INSERT INTO geheim VALUES ('van iemand anders')")));
        QFile f(QDir(buiten).filePath(QStringLiteral("brief.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Lieve juf,\n");
    }
    const Opslag opslag({d.filePath(QStringLiteral("eigen")), {}, klas, QStringLiteral("pc-a")});
    QVERIFY(opslag.klasGebruikt());
    const QString eigen = opslag.verslagBestand();
    const QString anderPad = QDir(verslagen).filePath(QStringLiteral("pc-b.sqlite"));

    // This computer's records so far, unless the case replaces its file.
    int eigenVooraf = 6;
    // Present in every case: Bram's four exercises are the measure of whether another computer's
    // file can still be read.
    QVERIFY(andereComputer(klas, QStringLiteral("pc-b"), QStringLiteral("Bram"), 4));
    switch (vijand) {
    case Vijand::KoppelingNaarBuiten:
        // No history here: the block that records it would have a writer meet the link before the
        // print of "buiten" is taken, and damage done then would not show.
        eigenVooraf = 0;
        QVERIFY(QFile::link(QDir(buiten).filePath(QStringLiteral("geheim.sqlite")), eigen));
        break;
    case Vijand::DodeKoppeling:
        eigenVooraf = 0;
        // The target does not exist. A database opened for writing through this link would be
        // created outside the class folder, and show up as an extra key in the print.
        QVERIFY(QFile::link(QDir(buiten).filePath(QStringLiteral("nieuw.sqlite")), eigen));
        break;
    case Vijand::KoppelingNaarPijp:
        QVERIFY(maakPijp(QDir(buiten).filePath(QStringLiteral("pijp"))));
        QVERIFY(QFile::link(QDir(buiten).filePath(QStringLiteral("pijp")), QDir(verslagen).filePath(QStringLiteral("pc-c.sqlite"))));
        break;
    case Vijand::PijpAlsDatabase:
        QVERIFY(maakPijp(QDir(verslagen).filePath(QStringLiteral("pc-c.sqlite"))));
        break;
    case Vijand::NotitieNaarPijp:
        QVERIFY(maakPijp(QDir(buiten).filePath(QStringLiteral("pijp"))));
        QVERIFY(QFile::link(QDir(buiten).filePath(QStringLiteral("pijp")), QDir(verwijderd).filePath(QStringLiteral("n.txt"))));
        break;
    case Vijand::Overzicht:
    case Vijand::RecursiefOverzicht: {
        const QString pad = QDir(verslagen).filePath(QStringLiteral("pc-c.sqlite"));
        const hulp::Kijk k(pad);
        // These columns bear the names the INSERT statements further down use, plus an id, so a
        // query by column name would find all it asks for in the view.
        const QString kolommen = QStringLiteral(
            "'2024-03-04T09:00:00.000Z' AS tijd, 'Cas' || (n % 1000) AS speler, '7 letters' AS lijst, 'w' || n AS woord,"
            " '' AS antwoord, 'fout' AS oordeel, n AS duur_ms, 1 AS toetsen, 0 AS snel, 'r' || n AS reeks,"
            " '2024-03-04T09:00:00.000Z' AS reeks_begin, 'pc-c' AS computer, n AS id");
        // Creating a view does not run it. The first one must sort a billion rows before it yields
        // any, so fetching only a few does not help. The second yields rows at once but has no
        // end.
        QVERIFY(voer(k, vijand == Vijand::Overzicht
                            ? QStringLiteral("CREATE VIEW oefening AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1"
                                             " FROM r LIMIT 1000000000) SELECT ")
                                  + kolommen + QStringLiteral(" FROM r ORDER BY random()")
                            : QStringLiteral("CREATE VIEW oefening AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1"
                                             " FROM r) SELECT ")
                                  + kolommen + QStringLiteral(" FROM r")));
        QVERIFY(voer(k, QStringLiteral("PRAGMA user_version = 2")));
        break;
    }
    case Vijand::VreemdeDatabase: {
        // A sound SQLite file without the table oefening. It is expected among the files not read,
        // not taken for a class without exercises.
        const hulp::Kijk k(QDir(verslagen).filePath(QStringLiteral("pc-c.sqlite")));
        QVERIFY(voer(k, QStringLiteral("CREATE TABLE wachtwoorden (x)")));
        break;
    }
    default:
        break;
    }
    if (eigenVooraf > 0) {
        Schrijver s(opslag);
        // Two hours back, so that this history lies before the removal note of an hour ago. The
        // word appeltje tells it apart from the later series of peertje.
        speel(s, kAnna, QDateTime::currentDateTime().addSecs(-7200), eigenVooraf, QStringLiteral("appeltje"));
        QVERIFY(s.wachtTotKlaar());
    }

    // Declared before its query, so that when a failed check leaves the function early the query
    // is destroyed first and the connection after it.
    std::unique_ptr<hulp::Kijk> slot;
    std::unique_ptr<QSqlQuery> slotQuery;
    int eigenNieuw = 3;
    switch (vijand) {
    case Vijand::TriggerNegeert: {
        const hulp::Kijk k(eigen);
        // RAISE(IGNORE) skips the row without reporting an error, so success of the INSERT alone
        // does not prove that anything was stored. Made after the history, or those six would
        // vanish too.
        QVERIFY(voer(k, QStringLiteral("CREATE TRIGGER stil BEFORE INSERT ON oefening BEGIN SELECT RAISE(IGNORE); END")));
        break;
    }
    case Vijand::Vergrendeld:
        slot = std::make_unique<hulp::Kijk>(anderPad);
        slotQuery = std::make_unique<QSqlQuery>(slot->db());
        // An exclusive transaction keeps other connections from reading as well as writing. It
        // stays open until the reader has been asked everything.
        QVERIFY(slotQuery->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        break;
    case Vijand::HeetJournaal:
        QVERIFY(maakHeetJournaal(anderPad));
        break;
    case Vijand::NotitieVooruit: {
        // Written by hand: Anna removed "until the end of time", an hour ago.
        const QString notitie = QDir(verwijderd).filePath(QStringLiteral("vooruit.txt"));
        QFile f(notitie);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("tuimel verwijdering 1\nspeler-sha256 " + verslag::vingerafdruk(kAnna) + "\ntot 9999-12-31T00:00:00.000Z\n");
        // Closed before the time is set: writing out what is still buffered would make the file's
        // time now again.
        f.close();
        // The note's time falls between the history of two hours ago and the series still to come.
        // Though it says 9999, the expected result is 0 appeltjes and 3 peertjes. The history is
        // already recorded here, so zeroing eigenVooraf changes only the expectation.
        zetTijd(notitie, QDateTime::currentDateTime().addSecs(-3600));
        // What she played before the note goes; what she plays after it stays.
        eigenVooraf = 0;
        break;
    }
    case Vijand::EnormeWaarden: {
        const QString pad = QDir(verslagen).filePath(QStringLiteral("pc-c.sqlite"));
        QVERIFY(andereComputer(klas, QStringLiteral("pc-c"), kAnna, 2));
        const hulp::Kijk k(pad);
        // This lies 807 below the largest signed 64-bit number, so adding up just two of these
        // durations overflows. Calling them all right makes them count as good answers.
        QVERIFY(voer(k, QStringLiteral("UPDATE oefening SET duur_ms = 9223372036854775000, oordeel = 'goed'")));
        // Summaries that claim the most 64 bits hold, for series of this week.
        QVERIFY(voer(k, QStringLiteral("INSERT INTO reeks SELECT reeks || n.i, speler, lijst, computer, snel,"
                                       " strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), 9223372036854775000,"
                                       " 9223372036854775000, 9223372036854775000, 9223372036854775000"
                                       " FROM reeks, (SELECT 1 AS i UNION SELECT 2 UNION SELECT 3) AS n")));
        // A missed word of 17 characters under Anna's name, where the words to practise may have
        // at most 12.
        QVERIFY(voer(k, QStringLiteral("INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms,"
                                       " toetsen, snel, reeks, reeks_begin, computer) SELECT tijd, speler, lijst,"
                                       " 'zeventienletters!', '', 'fout', 1, 1, 0, reeks, reeks_begin, computer"
                                       " FROM oefening LIMIT 1")));
        // The printf repeats x ten million times as a player's name; the check on the list of
        // players allows 32 characters.
        QVERIFY(voer(k, QStringLiteral("INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms,"
                                       " toetsen, snel, reeks, reeks_begin, computer) SELECT tijd, printf('%.*c',"
                                       " 10000000, 'x'), lijst, woord, '', 'fout', 1, 1, 0, reeks, reeks_begin, computer"
                                       " FROM oefening LIMIT 1")));
        break;
    }
    default:
        break;
    }
    // Taken after all preparation and directly before the game starts, so any difference comes
    // from the writer or the reader.
    const auto buitenVoor = afdruk(buiten);
    // Another computer's file is never written by this one, its journal neither.
    const QByteArray anderVoor = hulp::bytes(anderPad) + hulp::bytes(anderPad + QStringLiteral("-journal"));

    // The game on this computer: it starts, records a series, and asks for the
    // missed words; the window reads the whole class.
    {
        Schrijver s(opslag);
        speel(s, kAnna, QDateTime::currentDateTime(), eigenNieuw, QStringLiteral("peertje"));
        QVERIFY(s.wachtTotKlaar());
    }
    {
        // A second start: nothing it recorded goes again.
        Schrijver s(opslag);
        // Were the series sent again at this start, the count below would find more than three
        // peertjes.
        QVERIFY(s.wachtTotKlaar());
    }
    const Lezer lezer(opslag);
    const QStringList spelers = lezer.spelers();
    const QList<GroepsRij> groep = lezer.groep(QDate::currentDate());
    const QStringList missers = lezer.nogTeOefenen(kAnna);
    const QList<Oefening> vanAnna = lezer.oefeningen(kAnna);
    const qsizetype vanBram = lezer.oefeningen(QStringLiteral("Bram")).size();
    // The query goes before the connection it runs on; closing that ends the open transaction and
    // with it the lock.
    slotQuery.reset();
    slot.reset();

    QCOMPARE(afdruk(buiten), buitenVoor);
    QVERIFY(hulp::bytes(anderPad) + hulp::bytes(anderPad + QStringLiteral("-journal")) == anderVoor);
    // This computer's own: the earlier ones and the new series.
    int appeltjes = 0;
    int peertjes = 0;
    // Only exercises marked pc-a count, since Anna also has some from pc-c in the case of the
    // absurd values. Any word other than appeltje counts as peertje, so a stray exercise makes the
    // numbers fail.
    for (const Oefening &o : vanAnna) {
        if (o.computer == QStringLiteral("pc-a"))
            (o.woord == QStringLiteral("appeltje") ? appeltjes : peertjes)++;
    }
    QCOMPARE(appeltjes, eigenVooraf);
    QCOMPARE(peertjes, eigenNieuw);
    QVERIFY(spelers.contains(kAnna));
    for (const QString &naam : spelers)
        QVERIFY2(naam.size() <= 32, qPrintable(QString::number(naam.size())));
    for (const GroepsRij &r : groep) {
        for (const WeekCijfers &w : {r.dezeWeek, r.vorigeWeek}) {
            // A sum that ran over 64 bits could come out negative, and a division by zero infinite
            // or not a number; these bounds catch both.
            QVERIFY(w.lettersPerMinuut >= 0 && std::isfinite(w.lettersPerMinuut));
            QVERIFY(w.aandeelGoed >= 0 && w.aandeelGoed <= 1);
        }
    }
    for (const QString &w : missers)
        QVERIFY2(w.size() <= 12, qPrintable(w));
    // Two of her three answers to it were wrong, so it must be offered whatever else lies in the
    // folder.
    QVERIFY(missers.contains(QStringLiteral("peertje")));
    // The other computer's committed exercises are read; a file that is not is
    // named, with the reason.
    QStringList nietGelezen;
    for (const NietGelezen &n : lezer.nietGelezen())
        nietGelezen << QFileInfo(n.bestand).fileName();
    if (vijand == Vijand::Vergrendeld) {
        QCOMPARE(vanBram, 0);
        QVERIFY2(nietGelezen.contains(QStringLiteral("pc-b.sqlite")), qPrintable(nietGelezen.join(',')));
    } else {
        // With the hot journal, four means that the uncommitted rows are left out, while the check
        // above demands that file and journal keep their bytes.
        QCOMPARE(vanBram, 4);
        QVERIFY2(!nietGelezen.contains(QStringLiteral("pc-b.sqlite")), qPrintable(nietGelezen.join(',')));
    }
    const bool vreemdeDatabase = vijand == Vijand::KoppelingNaarPijp || vijand == Vijand::PijpAlsDatabase
                                 || vijand == Vijand::Overzicht || vijand == Vijand::RecursiefOverzicht
                                 || vijand == Vijand::VreemdeDatabase;
    // Compared both ways: the five kinds of unusable pc-c.sqlite must be named, and the one with
    // absurd values must not, since only its values are odd and the file itself can be read.
    QCOMPARE(nietGelezen.contains(QStringLiteral("pc-c.sqlite")), vreemdeDatabase);
}

QTEST_GUILESS_MAIN(tst_VijandigeKlasmap)
#include "tst_vijandigeklasmap.moc"
