// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the record and its history: a database of the first layout is
// read as it is and brought up to date when this computer writes it, each step
// in its own transaction; one of a newer layout is left exactly as it is; what
// a reader cannot read is skipped with a warning and left untouched; a new one
// gets the journal its place needs.

#include "database.h"
#include "lezer.h"
#include "logvanger.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs a file of SQL statements, one per line ending in ';' (comments skipped).
bool voerScriptUit(const QString &pad, const QString &script, const QStringList &erbij = {})
{
    // The skip test looks at the untrimmed line, so "--" must stand at its very start. Each line
    // has to be one whole statement, because the SQLite driver runs a single statement per exec().
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList opdrachten;
    for (const QByteArray &regel : f.readAll().split('\n'))
        if (!regel.trimmed().isEmpty() && !regel.startsWith("--"))
            opdrachten << QString::fromUtf8(regel.trimmed());
    // The extra statements come last, so they can build on the tables of the script.
    opdrachten << erbij;
    const hulp::Kijk k(pad);
    for (const QString &sql : opdrachten) {
        QSqlQuery q(k.db());
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
    }
    return true;
}

// TUIMEL_SOURCE_DIR must be a string literal from the build, as it is joined to the path at
// compile time.
const QString kVersie1 = QStringLiteral(TUIMEL_SOURCE_DIR "/tests/verslag/fixtures/versie1.sql");

// A fixed moment in UTC, later than the three series of the fixture, so two calls give equal
// exercises and this one always comes last.
Oefening nieuwe()
{
    const QDateTime begin = QDateTime::fromString(QStringLiteral("2024-03-07T10:00:00.000Z"), Qt::ISODateWithMs);
    return hulp::oefening(QStringLiteral("Anna"), QStringLiteral("vliegen"), Oordeel::Goed, begin.addSecs(6),
                          QStringLiteral("r4"), begin);
}

QDateTime utc(const char *tekst)
{
    return QDateTime::fromString(QString::fromLatin1(tekst), Qt::ISODateWithMs);
}
} // namespace

class tst_Schema : public QObject {
    Q_OBJECT

private slots:
    void eersteIndelingWordtGelezenEnBijgewerkt();
    void mislukteStapLaatDeVorigeIndeling();
    void vreemdeDeelWordtOpzijGezet();
    void nieuwereIndelingBlijftZoalsZeIs();
    void watNietGelezenKanWordtOvergeslagen();
    void nieuweDatabaseKrijgtHetJournaalVanZijnPlaats_data();
    void nieuweDatabaseKrijgtHetJournaalVanZijnPlaats();
};

void tst_Schema::eersteIndelingWordtGelezenEnBijgewerkt()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    QVERIFY(voerScriptUit(pad, kVersie1));
    const QByteArray voor = hulp::bytes(pad);

    // Read as it is, never written: the series start is its first exercise.
    {
        const Lezer lezer({pad});
        const QList<Oefening> oud = lezer.oefeningen();
        QCOMPARE(oud.size(), 5);
        QCOMPARE(oud[2].woord, QStringLiteral("vliegen"));
        QCOMPARE(oud[2].oordeel, Oordeel::TeLaat);
        QCOMPARE(oud[2].reeksBegin, utc("2024-03-04T09:00:05.120Z"));
        QCOMPARE(oud[4].reeksBegin, utc("2024-03-06T08:15:07.777Z"));
        QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Anna")), (QStringList{"vliegen", "tractor"}));
    }
    QCOMPARE(hulp::bytes(pad), voor);

    {
        Logvanger log("tuimel.verslag");
        Schrijver schrijver({pad, QStringLiteral("pc-nieuw")});
        schrijver.schrijf(nieuwe());
        QVERIFY(schrijver.wachtTotKlaar());
        QVERIFY(log.waarschuwingen.isEmpty());
    }
    const hulp::Kijk k(pad);
    QCOMPARE(k.waarde(QStringLiteral("PRAGMA user_version")), QString::number(verslag::kSchemaVersie));
    QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(k.rijen(QStringLiteral("SELECT id, reeks, reeks_begin, computer FROM oefening ORDER BY id")),
             (QStringList{"1|r1|2024-03-04T09:00:05.120Z|pc-oud", "2|r1|2024-03-04T09:00:05.120Z|pc-oud",
                          "3|r1|2024-03-04T09:00:05.120Z|pc-oud", "4|r2|2024-03-05T13:30:02.000Z|pc-oud",
                          "5|r3|2024-03-06T08:15:07.777Z|pc-oud", "6|r4|2024-03-07T10:00:00.000Z|pc-nieuw"}));
    QCOMPARE(k.rijen(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"
                                    " ORDER BY name")),
             (QStringList{"oefening_begin", "oefening_speler", "oefening_tijd", "oefening_woord", "reeks_begin",
                          "reeks_speler"}));
    // The summary of each series, filled from what was there.
    QCOMPARE(k.rijen(QStringLiteral("SELECT reeks, oefeningen, goed FROM reeks ORDER BY reeks")),
             (QStringList{"r1|3|1", "r2|1|1", "r3|1|1", "r4|1|1"}));
    // The upgraded file reads as it did, with the new exercise.
    const Lezer lezer({pad});
    QCOMPARE(lezer.oefeningen().size(), 6);
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Anna")), (QStringList{"vliegen", "tractor"}));
}

void tst_Schema::mislukteStapLaatDeVorigeIndeling()
{
    // The disk fills during the upgrade (a file-size limit one page above the
    // old file, with a rollback journal): a step fails as a whole, and the file
    // keeps the layout of the step before it, its exercises intact.
#ifdef Q_OS_WIN
    QSKIP("the full disk is a file-size limit (setrlimit), which Windows has not");
#else
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    QVERIFY(voerScriptUit(pad, kVersie1));
    QProcess vol;
    vol.start(QStringLiteral(VERSLAGLUS),
              {QStringLiteral("vol"), pad, QString::number(QFileInfo(pad).size() + 4096), QStringLiteral("3"),
               QStringLiteral("gedeeld")});
    QVERIFY(vol.waitForFinished(60000));
    QCOMPARE(vol.exitCode(), 0);
    QVERIFY(vol.readAllStandardOutput().isEmpty());
    const QString fouten = QString::fromLocal8Bit(vol.readAllStandardError());
    QVERIFY2(fouten.contains(QStringLiteral("the step to layout")), qPrintable(fouten));
    const hulp::Kijk k(pad);
    QVERIFY(k.waarde(QStringLiteral("PRAGMA user_version")).toInt() < verslag::kSchemaVersie);
    QCOMPARE(k.waarde(QStringLiteral("SELECT count(*) FROM oefening")), QStringLiteral("5"));
    QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
#endif
}

void tst_Schema::vreemdeDeelWordtOpzijGezet()
{
    // An index of someone else's beside the table: the file is not the game's
    // own. It is set aside as it is; its exercises go on in a new file.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    QVERIFY(voerScriptUit(pad, kVersie1, {QStringLiteral("CREATE INDEX vreemd ON oefening (speler)")}));
    const QByteArray voor = hulp::bytes(pad);
    Logvanger log("tuimel.verslag");
    {
        Schrijver schrijver({pad, QStringLiteral("pc-nieuw")});
        schrijver.schrijf(nieuwe());
        QVERIFY(schrijver.wachtTotKlaar());
    }
    QVERIFY2(log.waarschuwingen.value(0).contains(QStringLiteral("index vreemd")), qPrintable(log.waarschuwingen.value(0)));
    const QStringList opzij = QDir(map.path()).entryList({QStringLiteral("verslag.sqlite.kapot-*")}, QDir::Files);
    QCOMPARE(opzij.size(), 1);
    QCOMPARE(hulp::bytes(map.filePath(opzij.first())), voor);
    const Lezer lezer({pad});
    QCOMPARE(lezer.oefeningen().size(), 6);
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Anna")), (QStringList{"vliegen", "tractor"}));
}

void tst_Schema::nieuwereIndelingBlijftZoalsZeIs()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    {
        Schrijver schrijver({pad, QStringLiteral("pc-a")});
        schrijver.schrijf(nieuwe());
        QVERIFY(schrijver.wachtTotKlaar());
    }
    // What a later version might make of it: a column more, a higher number.
    {
        const hulp::Kijk k(pad);
        QSqlQuery q(k.db());
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE oefening ADD COLUMN hint TEXT")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(verslag::kSchemaVersie + 1)));
    }
    const QByteArray voor = hulp::bytes(pad);
    const QStringList bestandenVoor = QDir(map.path()).entryList(QDir::Files);

    Logvanger log("tuimel.verslag");
    {
        Schrijver schrijver({pad, QStringLiteral("pc-a")});
        for (int i = 0; i < 3; ++i) {
            schrijver.schrijf(nieuwe());
            QVERIFY(!schrijver.wachtTotKlaar());
        }
    }
    QCOMPARE(log.waarschuwingen.size(), 1);
    QVERIFY2(log.waarschuwingen.first().contains(QStringLiteral("newer")), qPrintable(log.waarschuwingen.first()));
    QCOMPARE(hulp::bytes(pad), voor);
    QCOMPARE(QDir(map.path()).entryList(QDir::Files), bestandenVoor);

    // Its columns are still today's: the window reads it.
    const Lezer lezer({pad});
    QCOMPARE(lezer.oefeningen(), QList<Oefening>{[] {
                 Oefening o = nieuwe();
                 o.computer = QStringLiteral("pc-a");
                 return o;
             }()});
}

void tst_Schema::watNietGelezenKanWordtOvergeslagen()
{
    QTemporaryDir map;
    const QString nieuwer = map.filePath(QStringLiteral("nieuwer.sqlite"));
    const QString rommel = map.filePath(QStringLiteral("rommel.sqlite"));
    const QString weg = map.filePath(QStringLiteral("weg/weg.sqlite"));
    const QString gewoon = map.filePath(QStringLiteral("gewoon.sqlite"));
    {
        // Opening makes the file. Unlike the newer layout in the test before, this table lacks the
        // columns the reader needs, so it has to be skipped.
        const hulp::Kijk k(nieuwer);
        QSqlQuery q(k.db());
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE oefening (id INTEGER PRIMARY KEY, wanneer TEXT)")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 7")));
    }
    {
        QFile f(rommel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 300 times 14 bytes is 4200, well past the 100 of a database header, so it is the content
        // that gives it away and not the length.
        f.write(QByteArray("geen database\n").repeated(300));
    }
    {
        Schrijver schrijver({gewoon, QStringLiteral("pc-a")});
        schrijver.schrijf(nieuwe());
        QVERIFY(schrijver.wachtTotKlaar());
    }
    const QByteArray rommelVoor = hulp::bytes(rommel);
    Logvanger log("tuimel.verslag");
    const Lezer lezer({nieuwer, rommel, weg, gewoon});
    QCOMPARE(lezer.gelezen(), QStringList{gewoon});
    QCOMPARE(lezer.oefeningen().size(), 1);
    QCOMPARE(log.waarschuwingen.size(), 3);
    // The warnings come in the order in which the files were given.
    QVERIFY(log.waarschuwingen[0].contains(nieuwer));
    QVERIFY(log.waarschuwingen[1].contains(rommel));
    QVERIFY(log.waarschuwingen[2].contains(weg));
    // A reader changes nothing, and makes nothing.
    QCOMPARE(hulp::bytes(rommel), rommelVoor);
    // SQLite can create a missing file when it opens one; the reader must leave both the file and
    // its folder unmade.
    QVERIFY(!QFileInfo::exists(weg));
    QVERIFY(!QFileInfo::exists(QFileInfo(weg).path()));
}

void tst_Schema::nieuweDatabaseKrijgtHetJournaalVanZijnPlaats_data()
{
    QTest::addColumn<bool>("gedeeldeMap");
    QTest::addColumn<char>("journaal"); // byte 18 of the header: 1 rollback journal, 2 write-ahead log
    // A write-ahead log needs memory shared by all who use the file, which works within one
    // computer but not over a network folder. That is why the class folder gets the other kind.
    QTest::newRow("own folder: write-ahead log") << false << char(2);
    QTest::newRow("class folder: rollback journal") << true << char(1);
}

void tst_Schema::nieuweDatabaseKrijgtHetJournaalVanZijnPlaats()
{
    QFETCH(bool, gedeeldeMap);
    QFETCH(char, journaal);
    QTemporaryDir map;
    // None of these folders exist yet; the writer has to make them all.
    const QString pad = map.filePath(QStringLiteral("diep/in/een/map/verslag.sqlite"));
    Schrijver schrijver({pad, QStringLiteral("pc-a"), gedeeldeMap});
    schrijver.schrijf(nieuwe());
    QVERIFY(schrijver.wachtTotKlaar());
    // The header takes up the first 100 bytes of a database. The writer is still open while it is
    // read.
    const QByteArray kop = hulp::bytes(pad).left(100);
    QVERIFY(kop.startsWith("SQLite format 3"));
    QCOMPARE(kop.at(18), journaal);
    // With a rollback journal nothing lies beside the file between commits.
    if (gedeeldeMap)
        QCOMPARE(QFileInfo(pad).dir().entryList(QDir::Files), QStringList{QStringLiteral("verslag.sqlite")});
    const hulp::Kijk k(pad, true);
    QCOMPARE(k.waarde(QStringLiteral("PRAGMA user_version")), QString::number(verslag::kSchemaVersie));
    QCOMPARE(k.waarde(QStringLiteral("SELECT speler || '|' || woord || '|' || computer FROM oefening")),
             QStringLiteral("Anna|vliegen|pc-a"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file below has to be
// included because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Schema)
#include "tst_schema.moc"
