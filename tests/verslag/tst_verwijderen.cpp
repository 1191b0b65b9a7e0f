// SPDX-License-Identifier: GPL-3.0-or-later
// Removing one child's records. On this computer they are deleted and their
// bytes are gone from the file. With a class folder the other computers' files
// are not written: a note (without the name) makes every reader leave them out
// at once, and each computer's game deletes them from its own file when it next
// opens it; what the child played after the removal stays.

#include "database.h"
#include "hernoemd.h"
#include "hernoemen.h"
#include "klasbestand.h"
#include "lezer.h"
#include "logvanger.h"
#include "opslag.h"
#include "schrijver.h"
#include "scoretabel.h"
#include "verslaghulp.h"
#include "verwijderen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A name that appears nowhere else in a file, so its bytes can be looked for.
const QString kAnna = QStringLiteral("Anna-Zoë van Stralen");
const QString kBram = QStringLiteral("Bram");

void speel(Schrijver &s, const QString &speler, const QDateTime &begin, int aantal)
{
    const QString reeks = Schrijver::nieuweReeks();
    for (int i = 0; i < aantal; ++i)
        s.schrijf(hulp::oefening(speler, QStringLiteral("woord%1").arg(i), Oordeel(i % 3), begin.addSecs(10 * (i + 1)),
                                 reeks, begin));
}

// The name's bytes in the file or in its write-ahead log.
bool bevatNaam(const QString &pad, const QString &naam)
{
    return hulp::bytes(pad).contains(naam.toUtf8()) || hulp::bytes(pad + "-wal").contains(naam.toUtf8());
}

QStringList spelersIn(const Lezer &lezer)
{
    QStringList namen;
    for (const Oefening &o : lezer.oefeningen())
        if (!namen.contains(o.speler))
            namen << o.speler;
    return namen;
}
} // namespace

class tst_Verwijderen : public QObject {
    Q_OBJECT

private slots:
    void opDezeComputerWeg();
    void metEenKlasMapViaEenNotitie();
    void notitiesDieGeenNotitieZijnWordenOvergeslagen();
    void onbereikbareKlasMapZegtWatNietGelukte();
    void uitDeTopTienBijDeVolgendeStart_data();
    void uitDeTopTienBijDeVolgendeStart();
    void notitieVooruitWistLaterWerkNooit();
    void eenSamengevoegdKindHelemaalWeg();
    void hernoemdInDeTopTien_data();
    void hernoemdInDeTopTien();
    void eenAfgekapteNaamHelemaalWeg_data();
    void eenAfgekapteNaamHelemaalWeg();
    void eenNaamVanMegabytesWordtNietGeladen();
    void eenMapVolNotities();
};

void tst_Verwijderen::opDezeComputerWeg()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    const QString pad = opslag.verslagBestand();
    {
        Schrijver s(opslag);
        speel(s, kAnna, hulp::lokaal(2024, 3, 4, 9, 0), 40);
        speel(s, kBram, hulp::lokaal(2024, 3, 4, 10, 0), 5);
        speel(s, kAnna, hulp::lokaal(2024, 3, 5, 9, 0), 40);
        QVERIFY(s.wachtTotKlaar());
    }
    QVERIFY(bevatNaam(pad, kAnna));

    QString reden;
    QVERIFY2(verslag::verwijderSpeler(opslag, kAnna, QDateTime::currentDateTime(), &reden), qPrintable(reden));
    QVERIFY(!bevatNaam(pad, kAnna));
    const Lezer lezer(opslag);
    QCOMPARE(spelersIn(lezer), QStringList{kBram});
    QCOMPARE(lezer.oefeningen().size(), 5);
    const hulp::Kijk k(pad);
    QCOMPARE(k.waarde(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // No note without a class folder.
    QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("klas"))));
}

void tst_Verwijderen::metEenKlasMapViaEenNotitie()
{
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("eigen-a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("eigen-b")), {}, klas, QStringLiteral("pc-b")});
    QVERIFY(pcA.klasGebruikt() && pcB.klasGebruikt());
    const QDateTime vroeger = QDateTime::currentDateTime().addDays(-2);
    {
        Schrijver a(pcA);
        Schrijver b(pcB);
        speel(a, kAnna, vroeger, 10);
        speel(a, kBram, vroeger, 3);
        speel(b, kAnna, vroeger.addSecs(3600), 10);
        speel(b, kBram, vroeger.addSecs(3600), 3);
        QVERIFY(a.wachtTotKlaar() && b.wachtTotKlaar());
    }
    const QByteArray bVoor = hulp::bytes(pcB.verslagBestand());

    // The grown-up's window on pc-a.
    const QDateTime nu = QDateTime::currentDateTime();
    QString reden;
    QVERIFY2(verslag::verwijderSpeler(pcA, kAnna, nu, &reden), qPrintable(reden));
    QVERIFY(!bevatNaam(pcA.verslagBestand(), kAnna));
    QCOMPARE(hulp::bytes(pcB.verslagBestand()), bVoor);
    const QStringList notities = QDir(pcA.verwijderMap()).entryList(QDir::Files);
    QCOMPARE(notities.size(), 1);
    QVERIFY(!hulp::bytes(QDir(pcA.verwijderMap()).filePath(notities.first())).contains(kAnna.toUtf8()));

    // Every reader leaves her out at once, on either computer.
    QCOMPARE(spelersIn(Lezer(pcA)), QStringList{kBram});
    QCOMPARE(spelersIn(Lezer(pcB)), QStringList{kBram});
    QCOMPARE(Lezer(pcB).oefeningen(kAnna).size(), 0);
    QCOMPARE(Lezer(pcB).spelers(), QStringList{kBram});
    QVERIFY(Lezer(pcB).meestGemist(kAnna).isEmpty());
    QCOMPARE(Lezer(pcA).oefeningen().size(), 6);

    // She plays again on pc-b; that game deletes her old exercises from its own
    // file as it opens it, and keeps the new ones.
    {
        Schrijver b(pcB);
        speel(b, kAnna, nu.addSecs(60), 2);
        QVERIFY(b.wachtTotKlaar());
    }
    const hulp::Kijk k(pcB.verslagBestand(), true);
    QCOMPARE(k.waarde(QStringLiteral("SELECT count(*) FROM oefening WHERE speler = 'Bram'")), QStringLiteral("3"));
    QCOMPARE(k.rijen(QStringLiteral("SELECT woord FROM oefening WHERE speler <> 'Bram' ORDER BY id")),
             (QStringList{"woord0", "woord1"}));
    const Lezer lezer(pcA);
    QCOMPARE(lezer.oefeningen(kAnna).size(), 2);
    QCOMPARE(lezer.spelers(), (QStringList{kAnna, kBram}));
}

void tst_Verwijderen::notitiesDieGeenNotitieZijnWordenOvergeslagen()
{
    QTemporaryDir map;
    const QString notities = map.filePath(QStringLiteral("verwijderd"));
    QString reden;
    QVERIFY(verslag::schrijfVerwijdering(notities, kAnna, hulp::lokaal(2024, 3, 4, 12, 0), &reden));
    QVERIFY(QDir().mkpath(notities));
    const auto leg = [&](const char *naam, const QByteArray &inhoud) {
        QFile f(QDir(notities).filePath(QLatin1String(naam)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    leg("leeg.txt", "");
    leg("rommel.txt", "tuimel verwijdering 1\nspeler-sha256 xyz\ntot gisteren\n");
    leg("ander.md", "niet eens een notitie");

    Logvanger log("tuimel.verslag");
    const QList<Verwijdering> gelezen = verslag::leesVerwijderingen(notities);
    QCOMPARE(gelezen.size(), 1);
    QCOMPARE(gelezen.first().vingerafdruk, verslag::vingerafdruk(kAnna));
    QCOMPARE(gelezen.first().tot, hulp::lokaal(2024, 3, 4, 12, 0));
    QCOMPARE(log.waarschuwingen.size(), 2);
    QCOMPARE(verslag::verwijderdTot(gelezen, kAnna), hulp::lokaal(2024, 3, 4, 12, 0));
    QVERIFY(!verslag::verwijderdTot(gelezen, kBram).isValid());
}

void tst_Verwijderen::onbereikbareKlasMapZegtWatNietGelukte()
{
    QTemporaryDir map;
    Logvanger log("tuimel.verslag");
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, map.filePath(QStringLiteral("weg")),
                         QStringLiteral("pc-a")});
    {
        Schrijver s(opslag);
        speel(s, kAnna, hulp::lokaal(2024, 3, 4, 9, 0), 3);
        QVERIFY(s.wachtTotKlaar());
    }
    QString reden;
    QVERIFY(!verslag::verwijderSpeler(opslag, kAnna, QDateTime::currentDateTime(), &reden));
    QVERIFY2(reden.contains(QStringLiteral("other computers")), qPrintable(reden));
    // What could be done is done.
    QVERIFY(Lezer(opslag).oefeningen().isEmpty());
}

void tst_Verwijderen::uitDeTopTienBijDeVolgendeStart_data()
{
    // The game opens its records at the start: the top tens follow before
    // anyone plays, not only once an exercise is recorded.
    QTest::addColumn<bool>("speelt");
    QTest::newRow("a series played") << true;
    QTest::newRow("started without playing") << false;
}

void tst_Verwijderen::uitDeTopTienBijDeVolgendeStart()
{
    QFETCH(bool, speelt);
    // The window on pc-b removes Anna; pc-a's game takes her out of its top
    // tens at its next start, once: a place she wins after it stays.
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("eigen-a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("eigen-b")), {}, klas, QStringLiteral("pc-b")});
    const QString scores = map.filePath(QStringLiteral("data/scores1.dat"));
    const QString eigenLijst = map.filePath(QStringLiteral("data/scores-week_203.dat"));
    ScoreTabel tabel{};
    scores::voegScoreIn(tabel, kAnna, 50, 2);
    scores::voegScoreIn(tabel, kBram, 40, 2);
    scores::voegScoreIn(tabel, kAnna, 30, 1);
    QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("data"))));
    QVERIFY(scores::schrijfScoresBestand(scores, tabel));
    QVERIFY(scores::schrijfScoresBestand(eigenLijst, tabel));
    QString reden;
    QVERIFY(verslag::verwijderSpeler(pcB, kAnna, QDateTime::currentDateTime(), &reden));

    const auto start = [&] {
        Schrijver s(pcA);
        s.naVerwijderingen([&](const QList<Verwijdering> &notities) {
            verslag::verwijderUitTopTien(notities, scores::topTienBestanden(scores),
                                         map.filePath(QStringLiteral("data/verwijderd.txt")), &scores::haalWeg);
        });
        s.openNu();
        if (speelt)
            speel(s, kBram, QDateTime::currentDateTime(), 1);
        return s.wachtTotKlaar();
    };
    const auto namen = [](const QString &pad) {
        ScoreTabel t;
        scores::leesScoresBestand(pad, t);
        QStringList uit;
        for (const ScoreRij &r : t)
            uit << r.Naam;
        return uit;
    };
    QVERIFY(start());
    const QStringList zonder{kBram, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    QCOMPARE(namen(scores), zonder);
    QCOMPARE(namen(eigenLijst), zonder);
    // She plays again and wins a place; the next start leaves it.
    ScoreTabel nu;
    scores::leesScoresBestand(scores, nu);
    scores::voegScoreIn(nu, kAnna, 60, 3);
    QVERIFY(scores::schrijfScoresBestand(scores, nu));
    QVERIFY(start());
    QCOMPARE(namen(scores).first(), kAnna);
}

void tst_Verwijderen::notitieVooruitWistLaterWerkNooit()
{
    // A window whose clock is a day fast removes Anna in the class folder. What
    // she played before goes; what she plays after it, on any computer, stays
    // at every later start and shows in every reader.
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("eigen-a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("eigen-b")), {}, klas, QStringLiteral("pc-b")});
    const QDateTime nu = QDateTime::currentDateTime();
    for (const Opslag *o : {&pcA, &pcB}) {
        Schrijver s(*o);
        speel(s, kAnna, nu.addSecs(-3600), 4);
        QVERIFY(s.wachtTotKlaar());
    }
    QString reden;
    QVERIFY(verslag::verwijderSpeler(pcA, kAnna, nu.addDays(1), &reden));
    QCOMPARE(Lezer(pcB).oefeningen(kAnna).size(), 0);
    for (const Opslag *o : {&pcA, &pcB}) {
        Schrijver s(*o);
        speel(s, kAnna, nu.addSecs(60), 2);
        QVERIFY(s.wachtTotKlaar());
    }
    for (int keer = 0; keer < 2; ++keer) {
        for (const Opslag *o : {&pcA, &pcB}) {
            Schrijver s(*o);
            QVERIFY(s.wachtTotKlaar());
        }
        QCOMPARE(Lezer(pcA).oefeningen(kAnna).size(), 4);
        QCOMPARE(Lezer(pcB).oefeningen(kAnna).size(), 4);
    }
}

void tst_Verwijderen::eenSamengevoegdKindHelemaalWeg()
{
    // "Anna" typed as "Anaa" on another computer, merged; removing Anna takes
    // both, here and (by a note for each name) on the other computer.
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("eigen-a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("eigen-b")), {}, klas, QStringLiteral("pc-b")});
    const QDateTime vroeger = QDateTime::currentDateTime().addSecs(-7200);
    {
        Schrijver a(pcA);
        Schrijver b(pcB);
        speel(a, kAnna, vroeger, 4);
        speel(b, QStringLiteral("Anaa"), vroeger.addSecs(60), 4);
        speel(b, kBram, vroeger.addSecs(120), 2);
        QVERIFY(a.wachtTotKlaar());
        QVERIFY(b.wachtTotKlaar());
    }
    QString reden;
    QVERIFY(klas::hernoem(klas::Plaatsen::uit(pcA.bron()), QStringLiteral("Anaa"), kAnna, vroeger.addSecs(600), &reden));
    QCOMPARE(Lezer(pcA).spelers(), (QStringList{kAnna, kBram}));
    QVERIFY2(verslag::verwijderSpeler(pcA, kAnna, QDateTime::currentDateTime(), &reden), qPrintable(reden));
    QCOMPARE(QDir(klas + QStringLiteral("/verwijderd")).entryList(QDir::Files).size(), 2);
    QCOMPARE(Lezer(pcA).spelers(), QStringList{kBram});
    QCOMPARE(Lezer(pcB).oefeningen().size(), 2);
}

void tst_Verwijderen::hernoemdInDeTopTien_data()
{
    // The game opens its records at the start: the top tens follow before
    // anyone plays, not only once an exercise is recorded.
    QTest::addColumn<bool>("speelt");
    QTest::newRow("a series played") << true;
    QTest::newRow("started without playing") << false;
}

void tst_Verwijderen::hernoemdInDeTopTien()
{
    QFETCH(bool, speelt);
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    const QString scores = map.filePath(QStringLiteral("data/scores1.dat"));
    const QString eigenLijst = map.filePath(QStringLiteral("data/scores-week_203.dat"));
    const QString gedaan = map.filePath(QStringLiteral("data/hernoemd-toptien.txt"));
    ScoreTabel tabel{};
    scores::voegScoreIn(tabel, QStringLiteral("Sarra"), 50, 2);
    scores::voegScoreIn(tabel, kBram, 40, 2);
    scores::voegScoreIn(tabel, QStringLiteral("Jan \"JJ\""), 30, 1);
    QVERIFY(QDir().mkpath(map.filePath(QStringLiteral("data"))));
    QVERIFY(scores::schrijfScoresBestand(scores, tabel));
    QVERIFY(scores::schrijfScoresBestand(eigenLijst, tabel));
    const klas::Plaatsen plaatsen = klas::Plaatsen::uit(opslag.bron());
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    QString reden;
    // Renamed twice over, and a name with a quote (kept as an apostrophe).
    QVERIFY(klas::hernoem(plaatsen, QStringLiteral("Sarra"), QStringLiteral("Sara"), nu.addSecs(-60), &reden));
    QVERIFY(klas::hernoem(plaatsen, QStringLiteral("Sara"), QStringLiteral("Sara de Vries"), nu.addSecs(-30), &reden));
    QVERIFY(klas::hernoem(plaatsen, QStringLiteral("Jan \"JJ\""), QStringLiteral("Jan Smit"), nu.addSecs(-20), &reden));

    const auto start = [&] {
        Schrijver s(opslag);
        s.naOpenen([&] { verslag::hernoemInTopTien(opslag, scores::topTienBestanden(scores), gedaan, &scores::hernoem); });
        s.openNu();
        if (speelt)
            speel(s, kBram, QDateTime::currentDateTime(), 1);
        return s.wachtTotKlaar();
    };
    const auto namen = [](const QString &pad) {
        ScoreTabel t;
        scores::leesScoresBestand(pad, t);
        QStringList uit;
        for (const ScoreRij &r : t)
            uit << r.Naam;
        return uit.mid(0, 3);
    };
    QVERIFY(start());
    const QStringList nieuw{QStringLiteral("Sara de Vries"), kBram, QStringLiteral("Jan Smit")};
    QCOMPARE(namen(scores), nieuw);
    QCOMPARE(namen(eigenLijst), nieuw);
    // Each rename once: a "Sarra" who wins a place after it keeps her name.
    ScoreTabel later;
    scores::leesScoresBestand(scores, later);
    scores::voegScoreIn(later, QStringLiteral("Sarra"), 60, 3);
    QVERIFY(scores::schrijfScoresBestand(scores, later));
    QVERIFY(start());
    QCOMPARE(namen(scores).first(), QStringLiteral("Sarra"));
}

void tst_Verwijderen::eenAfgekapteNaamHelemaalWeg_data()
{
    // The name typed, and the name the readers show: its first 32 characters.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("letters") << QStringLiteral("Anna-Sophie Catharina van den Berg-Jansen")
                             << QStringLiteral("Anna-Sophie Catharina van den Be");
    // A character past the first plane takes two UTF-16 units; a name is cut
    // by its characters, never inside one.
    QTest::newRow("characters outside the first plane")
        << QStringLiteral("\U0001F984 Anna-Sophie van den Berg-Jansen \U0001F984")
        << QStringLiteral("\U0001F984 Anna-Sophie van den Berg-Janse");
}

void tst_Verwijderen::eenAfgekapteNaamHelemaalWeg()
{
    // A name past the readers' cut is shown cut; the window removes the child
    // by the name it shows, and that takes every name recorded that cuts to it,
    // here at once and on the other computer by the note.
    QFETCH(QString, lang);
    QFETCH(QString, getoond);
    const QString zo = getoond + QStringLiteral(" Jr");
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("eigen-a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("eigen-b")), {}, klas, QStringLiteral("pc-b")});
    const QDateTime vroeger = QDateTime::currentDateTime().addSecs(-7200);
    {
        Schrijver a(pcA);
        Schrijver b(pcB);
        speel(a, lang, vroeger, 4);
        speel(a, kBram, vroeger, 2);
        speel(b, lang, vroeger.addSecs(60), 3);
        speel(b, getoond, vroeger.addSecs(120), 3);
        speel(b, zo, vroeger.addSecs(180), 3);
        speel(b, kBram, vroeger.addSecs(240), 2);
        QVERIFY(a.wachtTotKlaar() && b.wachtTotKlaar());
    }
    const QStringList spelers = Lezer(pcA).spelers();
    QCOMPARE(spelers.size(), 2);
    QVERIFY(spelers.contains(getoond));
    QCOMPARE(Lezer(pcA).oefeningen(getoond).size(), 13);

    QString reden;
    QVERIFY2(verslag::verwijderSpeler(pcA, getoond, QDateTime::currentDateTime(), &reden), qPrintable(reden));
    QVERIFY(!bevatNaam(pcA.verslagBestand(), getoond));
    QCOMPARE(Lezer(pcA).spelers(), QStringList{kBram});
    QCOMPARE(Lezer(pcB).oefeningen().size(), 4);
    QCOMPARE(Lezer(pcB).oefeningen(getoond).size(), 0);
    // pc-b's game cleans its own file as it opens it.
    {
        Schrijver b(pcB);
        speel(b, kBram, QDateTime::currentDateTime(), 1);
        QVERIFY(b.wachtTotKlaar());
    }
    QVERIFY(!bevatNaam(pcB.verslagBestand(), getoond));
    const hulp::Kijk k(pcB.verslagBestand(), true);
    QCOMPARE(k.waarde(QStringLiteral("SELECT count(*) FROM oefening")), QStringLiteral("3"));
}

void tst_Verwijderen::eenNaamVanMegabytesWordtNietGeladen()
{
    // Another computer's file holds a name of 10 MB, and a note removes it (by
    // the name shown, cut): the players the notes remove are read cut, as every
    // other read of a name is.
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-b")});
    {
        Schrijver s(opslag);
        speel(s, QStringLiteral("Lang"), QDateTime::currentDateTime().addSecs(-3600), 2);
        speel(s, kBram, QDateTime::currentDateTime().addSecs(-3600), 2);
        QVERIFY(s.wachtTotKlaar());
    }
    {
        const hulp::Kijk k(opslag.verslagBestand());
        QSqlQuery q(k.db());
        for (const char *sql : {"INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen,"
                                " snel, reeks, reeks_begin, computer) SELECT tijd, printf('%.*c', 10000000, 'x'), lijst,"
                                " woord, antwoord, oordeel, duur_ms, toetsen, snel, reeks || '-x', reeks_begin, computer"
                                " FROM oefening WHERE speler = 'Lang'",
                                "DELETE FROM oefening WHERE speler = 'Lang'"})
            QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
    }
    const QString getoond(verslag::kLangsteNaam, QLatin1Char('x'));
    const QString notities = map.filePath(QStringLiteral("verwijderd"));
    QString reden;
    QVERIFY(verslag::schrijfVerwijdering(notities, getoond, QDateTime::currentDateTime(), &reden));
    const QList<Verwijdering> gelezen = verslag::leesVerwijderingen(notities);

    verslag::Verbinding v(opslag.verslagBestand(), verslag::Verbinding::Soort::Lezen, 1000);
    QVERIFY(v.open());
    verslag::Verwijderd weg;
    QVERIFY(verslag::verwijderdeSpelers(v, QStringLiteral("oefening"), gelezen, weg));
    QCOMPARE(weg.size(), 1);
    QCOMPARE(weg.front().speler, getoond);
    const Lezer lezer(QStringList{opslag.verslagBestand()}, gelezen);
    QCOMPARE(lezer.spelers(), QStringList{kBram});
}

void tst_Verwijderen::eenMapVolNotities()
{
    // Anyone may fill the class folder's notes: every game start and every
    // reader reads no more of them than a class makes in its years.
    QTemporaryDir map;
    const QByteArray notitie = "tuimel verwijdering 1\nspeler-sha256 " + verslag::vingerafdruk(kAnna)
                               + "\ntot 2024-03-04T12:00:00.000Z\n";
    for (int i = 0; i <= verslag::kMeesteNotities; ++i) {
        QFile f(map.filePath(QStringLiteral("%1.txt").arg(i, 6, 10, QLatin1Char('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(notitie) == notitie.size());
    }
    Logvanger log("tuimel.verslag");
    QCOMPARE(verslag::leesVerwijderingen(map.path()).size(), verslag::kMeesteNotities);
    QCOMPARE(log.waarschuwingen.size(), 1);
}

QTEST_GUILESS_MAIN(tst_Verwijderen)
#include "tst_verwijderen.moc"
