// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong around the record, as a table: a read-only file, a read-only
// folder, a full disk, a locked database, a file that is no database or is
// damaged, and names that look like SQL. In every case the game's thread hands
// its exercises over without waiting, standard error hears of the trouble once
// (not once per exercise), nothing already recorded is harmed, and what waited
// is recorded once the trouble is gone.

#include "lezer.h"
#include "logvanger.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
enum class Storing {
    AlleenLezenBestand,
    AlleenLezenMap,
    VolleSchijf,
    KortVergrendeld,
    LangVergrendeld,
    GeenDatabase,
    Beschadigd,
    Geweigerd,
    SqlInNamen,
    VastAanHetEind,
};

Oefening nummer(int n, const QString &speler = QStringLiteral("Anna"))
{
    static const QDateTime begin = hulp::lokaal(2024, 3, 4, 9, 0);
    return hulp::oefening(speler, QStringLiteral("w%1").arg(n), Oordeel::Goed, begin.addSecs(n), QStringLiteral("r1"),
                          begin, n);
}

// The numbers (durations) of the exercises in a file, in order.
QStringList nummers(const QString &pad)
{
    const hulp::Kijk k(pad, true);
    return k.rijen(QStringLiteral("SELECT duur_ms FROM oefening ORDER BY id"));
}

QStringList reeks(int van, int tot)
{
    QStringList r;
    for (int n = van; n <= tot; ++n)
        r << QString::number(n);
    return r;
}

bool schrijfVoorraad(const QString &pad, int aantal)
{
    Schrijver s({pad, QStringLiteral("pc-a")});
    for (int n = 1; n <= aantal; ++n)
        s.schrijf(nummer(n));
    return s.wachtTotKlaar();
}

void zetRechten(const QString &pad, QFile::Permissions rechten)
{
    QFile::setPermissions(pad, rechten);
}

const auto kAlleenLezen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const auto kMapAlleenLezen = kAlleenLezen | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
const auto kMapSchrijfbaar = kMapAlleenLezen | QFile::WriteOwner;
} // namespace

class tst_VerslagStoringen : public QObject {
    Q_OBJECT
private slots:
    void storing_data();
    void storing();
};

void tst_VerslagStoringen::storing_data()
{
    QTest::addColumn<Storing>("storing");
    QTest::addColumn<int>("waarschuwingen");
    QTest::newRow("read-only file") << Storing::AlleenLezenBestand << 1;
    QTest::newRow("read-only folder") << Storing::AlleenLezenMap << 1;
    QTest::newRow("full disk (file size limit)") << Storing::VolleSchijf << 1;
    QTest::newRow("locked, within the wait") << Storing::KortVergrendeld << 0;
    QTest::newRow("locked, longer than the wait") << Storing::LangVergrendeld << 1;
    QTest::newRow("not a database") << Storing::GeenDatabase << 1;
    QTest::newRow("damaged database") << Storing::Beschadigd << 1;
    QTest::newRow("an exercise the database refuses") << Storing::Geweigerd << 1;
    QTest::newRow("names with quotes, semicolons and SQL") << Storing::SqlInNamen << 0;
    QTest::newRow("held by a long read at the end") << Storing::VastAanHetEind << 1;
}

void tst_VerslagStoringen::storing()
{
    QFETCH(Storing, storing);
    QFETCH(int, waarschuwingen);
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    Logvanger log("tuimel.verslag");
    int uitKind = 0; // warnings a helper process gave

    switch (storing) {
    case Storing::AlleenLezenBestand: {
        QVERIFY(schrijfVoorraad(pad, 3));
        const QByteArray voor = hulp::bytes(pad);
        zetRechten(pad, kAlleenLezen);
        if (QFileInfo(pad).isWritable())
            QSKIP("this user may write a read-only file (root); the unprivileged run covers it");
        {
            Schrijver s({pad, QStringLiteral("pc-a")});
            for (int n = 4; n <= 8; ++n)
                s.schrijf(nummer(n));
            QVERIFY(!s.wachtTotKlaar());
            QCOMPARE(hulp::bytes(pad), voor);
            // Writable again: what waited is recorded.
            zetRechten(pad, kAlleenLezen | QFile::WriteOwner);
            s.schrijf(nummer(9));
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(nummers(pad), reeks(1, 9));
        break;
    }
    case Storing::AlleenLezenMap: {
        const QString dicht = map.filePath(QStringLiteral("dicht"));
        const QString daarin = QDir(dicht).filePath(QStringLiteral("verslag.sqlite"));
        QVERIFY(QDir().mkpath(dicht));
        zetRechten(dicht, kMapAlleenLezen);
        if (QFileInfo(dicht).isWritable())
            QSKIP("this user may write in a read-only folder (root); the unprivileged run covers it");
        {
            Schrijver s({daarin, QStringLiteral("pc-a")});
            for (int n = 1; n <= 5; ++n)
                s.schrijf(nummer(n));
            QVERIFY(!s.wachtTotKlaar());
            QVERIFY(QDir(dicht).isEmpty());
            zetRechten(dicht, kMapSchrijfbaar);
            s.schrijf(nummer(6));
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(nummers(daarin), reeks(1, 6));
        break;
    }
    case Storing::VolleSchijf: {
        // A process of its own whose files may not grow past 80000 bytes: it
        // records 300 exercises, each handed over after the one before was
        // tried, and keeps playing when the disk is full.
        QProcess vol;
        vol.start(QStringLiteral(VERSLAGLUS), {QStringLiteral("vol"), pad, QStringLiteral("80000"), QStringLiteral("300")});
        QVERIFY(vol.waitForFinished(120000));
        QCOMPARE(vol.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vol.exitCode(), 0);
        const QStringList gemeld = QString::fromLatin1(vol.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QStringList fouten = QString::fromLocal8Bit(vol.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(!gemeld.isEmpty() && gemeld.size() < 300, qPrintable(QString::number(gemeld.size())));
        QCOMPARE(fouten.size(), 1);
        QVERIFY2(fouten.first().contains(QStringLiteral("not recorded")), qPrintable(fouten.first()));
        uitKind = int(fouten.size());
        // Intact: the first exercises in order, every one reported among them.
        {
            const hulp::Kijk k(pad);
            QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
        const QStringList inBestand = nummers(pad);
        QCOMPARE(inBestand, reeks(0, int(inBestand.size()) - 1));
        for (const QString &n : gemeld)
            QVERIFY2(inBestand.contains(n), qPrintable(n));
        break;
    }
    case Storing::KortVergrendeld:
    case Storing::LangVergrendeld: {
        QVERIFY(schrijfVoorraad(pad, 3));
        const bool lang = storing == Storing::LangVergrendeld;
        auto slot = std::make_unique<hulp::Kijk>(pad);
        QSqlQuery q(slot->db());
        QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // Waiting a minute for the lock: a writer on the game's thread would
        // stand still here until the test's time runs out.
        Schrijver s({pad, QStringLiteral("pc-a"), false, {}, lang ? 100 : 60000});
        for (int n = 4; n <= 8; ++n)
            s.schrijf(nummer(n));
        if (lang)
            QVERIFY(!s.wachtTotKlaar());
        QCOMPARE(hulp::Kijk(pad, true).waarde(QStringLiteral("SELECT count(*) FROM oefening")), QStringLiteral("3"));
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
        q = QSqlQuery();
        slot.reset();
        s.schrijf(nummer(9));
        QVERIFY(s.wachtTotKlaar());
        QCOMPARE(nummers(pad), reeks(1, 9));
        break;
    }
    case Storing::GeenDatabase:
    case Storing::Beschadigd: {
        QByteArray rommel;
        if (storing == Storing::GeenDatabase) {
            rommel = QByteArray("Dit is geen database, maar een boodschappenlijst.\n").repeated(100);
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(rommel);
        } else {
            QVERIFY(schrijfVoorraad(pad, 400));
            // A page of the table's inside overwritten: the header still says SQLite.
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8 * 4096);
            // Whole pages of the table's inside, their headers included.
            f.seek(2 * 4096);
            f.write(QByteArray(4 * 4096, '\x5a'));
            f.close();
            rommel = hulp::bytes(pad);
            QVERIFY(rommel.startsWith("SQLite format 3"));
        }
        {
            Schrijver s({pad, QStringLiteral("pc-a")});
            for (int n = 1; n <= 5; ++n)
                s.schrijf(nummer(n));
            QVERIFY(s.wachtTotKlaar());
        }
        // Kept aside as it was, never deleted; a new one begun beside it.
        const QStringList opzij = QDir(map.path()).entryList({QStringLiteral("verslag.sqlite.kapot-*")}, QDir::Files);
        QCOMPARE(opzij.size(), 1);
        QCOMPARE(hulp::bytes(map.filePath(opzij.first())), rommel);
        QCOMPARE(nummers(pad), reeks(1, 5));
        QVERIFY2(log.waarschuwingen.value(0).contains(opzij.first()), qPrintable(log.waarschuwingen.value(0)));
        break;
    }
    case Storing::Geweigerd: {
        // A value past what the writer stores (a word of 2 MB) makes the
        // database refuse one row: that exercise is dropped, the ones after it
        // are not held up.
        QVERIFY(schrijfVoorraad(pad, 3));
        Schrijver s({pad, QStringLiteral("pc-a")});
        for (int n = 4; n <= 8; ++n) {
            Oefening o = nummer(n);
            if (n == 5)
                o.woord = QString(2000000, QLatin1Char('w'));
            s.schrijf(o);
        }
        QVERIFY(!s.wachtTotKlaar());
        QCOMPARE(nummers(pad), (QStringList{"1", "2", "3", "4", "6", "7", "8"}));
        break;
    }
    case Storing::VastAanHetEind: {
        // A backup holds the file as the game ends: what waits is kept beside
        // it and committed at the next start, once, also when that start is
        // killed after committing and before clearing what was kept.
        QVERIFY(schrijfVoorraad(pad, 3));
        const QString bewaard = pad + QStringLiteral(".wachtend.csv");
        {
            auto slot = std::make_unique<hulp::Kijk>(pad);
            QSqlQuery q(slot->db());
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            Schrijver s({pad, QStringLiteral("pc-a"), false, {}, 100});
            for (int n = 4; n <= 6; ++n)
                s.schrijf(nummer(n));
            QVERIFY(!s.wachtTotKlaar());
            s.schrijf(nummer(7));
        }
        QVERIFY(QFileInfo::exists(bewaard));
        QCOMPARE(nummers(pad), reeks(1, 3));
        const QByteArray kopie = hulp::bytes(bewaard);
        {
            Schrijver s({pad, QStringLiteral("pc-a")});
            s.schrijf(nummer(8));
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(nummers(pad), reeks(1, 8));
        QVERIFY(!QFileInfo::exists(bewaard));
        {
            QFile f(bewaard);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kopie);
        }
        {
            Schrijver s({pad, QStringLiteral("pc-a")});
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(nummers(pad), reeks(1, 8));
        QVERIFY(!QFileInfo::exists(bewaard));
        break;
    }
    case Storing::SqlInNamen: {
        QVERIFY(schrijfVoorraad(pad, 3));
        const QStringList namen{QStringLiteral("Robert'); DROP TABLE oefening;--"), QStringLiteral("x' OR '1'='1"),
                                QStringLiteral("\"; DELETE FROM oefening; --"), QStringLiteral("a;b;c"),
                                QStringLiteral("?"), QStringLiteral(":naam"), QStringLiteral("' || (SELECT 1) || '"),
                                QString()};
        QList<Oefening> geschreven;
        {
            Schrijver s({pad, QStringLiteral("pc-a'); DROP TABLE oefening;--")});
            int n = 4;
            for (const QString &naam : namen) {
                Oefening o = nummer(n++, naam);
                o.woord = naam;
                o.antwoord = naam + naam;
                o.lijst = naam;
                o.reeks = naam;
                o.computer = QStringLiteral("pc-a'); DROP TABLE oefening;--");
                geschreven << o;
                s.schrijf(o);
            }
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(nummers(pad), reeks(1, 3 + int(namen.size())));
        const Lezer lezer({pad});
        for (const Oefening &o : geschreven) {
            const QList<Oefening> terug = lezer.oefeningen(o.speler);
            QCOMPARE(terug.size(), 1);
            QVERIFY(terug.first() == o);
            QCOMPARE(lezer.reeksen(o.speler).size(), 1);
            QCOMPARE(lezer.lijsten(o.speler).first().lijst, o.speler);
        }
        QCOMPARE(lezer.spelers().size(), 1 + namen.size());
        break;
    }
    }
    QCOMPARE(log.waarschuwingen.size() + uitKind, waarschuwingen);
    const hulp::Kijk k(pad, true);
    if (QFileInfo::exists(pad))
        QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(tst_VerslagStoringen)
#include "tst_verslagstoringen.moc"
