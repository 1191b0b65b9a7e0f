// SPDX-License-Identifier: GPL-3.0-or-later
// "Mijn missers" cleared by a grown-up: a note, not a deletion. Every reader of
// the missed words honours it (the window's, the game's own thread's), on this
// computer and on another of the class; a word missed again after it is back.
// Notes from a class folder are checked as removal notes are: no link, no
// moment ahead of the note itself. A renamed child's missed words follow it.

#include "database.h"
#include "gewist.h"
#include "hernoemd.h"
#include "klasbestand.h"
#include "lezer.h"
#include "missersbron.h"
#include "opslag.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDateTime kNu = QDateTime::currentDateTime();

// Sara missed fiets and trein an hour ago (one series), and boom two hours ago.
void schrijfMissers(const Opslag &opslag, const QString &speler = QStringLiteral("Sara"))
{
    Schrijver s(opslag);
    const QDateTime r1 = kNu.addSecs(-7200);
    const QDateTime r2 = kNu.addSecs(-3600);
    s.schrijf(hulp::oefening(speler, QStringLiteral("boom"), Oordeel::Fout, r1.addSecs(5), QStringLiteral("r1"), r1));
    s.schrijf(hulp::oefening(speler, QStringLiteral("fiets"), Oordeel::Fout, r2.addSecs(5), QStringLiteral("r2"), r2));
    s.schrijf(hulp::oefening(speler, QStringLiteral("trein"), Oordeel::TeLaat, r2.addSecs(15), QStringLiteral("r2"), r2));
    QVERIFY(s.wachtTotKlaar());
}

QString schrijfNotitie(const QString &map, const QByteArray &inhoud)
{
    QDir().mkpath(map);
    const QString pad = QDir(map).filePath(QStringLiteral("hand-%1.txt").arg(qHash(inhoud)));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        return {};
    return pad;
}

QByteArray notitie(const QString &speler, const QByteArray &wat, const QDateTime &tot)
{
    return "tuimel gewist 1\nspeler-sha256 " + verslag::vingerafdruk(speler) + "\n" + wat + "\ntot "
           + verslag::tijdTekst(tot).toLatin1() + "\n";
}
} // namespace

class tst_Gewist : public QObject {
    Q_OBJECT

private slots:
    void eenWoordOfAlles();
    void weerGemistNaHetWissen();
    void doorDeKlasGelezen();
    void notitiesDieNietDeugen_data();
    void notitiesDieNietDeugen();
    void eenTijdVooruit();
    void deRegelOpEenLijst();
    void deBronVanHetSpelVolgt();
    void eenAfgekapteNaam();
};

void tst_Gewist::eenWoordOfAlles()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    schrijfMissers(opslag);
    schrijfMissers(opslag, QStringLiteral("Bram"));
    QCOMPARE(Lezer(opslag).nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "fiets", "boom"}));

    QString reden;
    QVERIFY2(verslag::wisMissers(opslag, QStringLiteral("Sara"), QStringLiteral("fiets"), kNu.addSecs(-60), &reden),
             qPrintable(reden));
    // Without a class folder the note lies in the user's own folder.
    QCOMPARE(QDir(map.filePath(QStringLiteral("eigen/gewist"))).entryList(QDir::Files).size(), 1);
    {
        const Lezer lezer(opslag);
        QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "boom"}));
        // Not a deletion: the exercises and their figures stay.
        QCOMPARE(lezer.oefeningen(QStringLiteral("Sara")).size(), 3);
        QCOMPARE(lezer.meestGemist(QStringLiteral("Sara")).size(), 3);
        // Another child is not touched.
        QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Bram")).size(), 3);
    }
    QVERIFY(verslag::wisMissers(opslag, QStringLiteral("Sara"), {}, kNu.addSecs(-60), &reden));
    QVERIFY(Lezer(opslag).nogTeOefenen(QStringLiteral("Sara")).isEmpty());
    QCOMPARE(Lezer(opslag).nogTeOefenen(QStringLiteral("Bram")).size(), 3);

    // Only a word the game can play is a missed word to clear.
    QVERIFY(!verslag::wisMissers(opslag, QStringLiteral("Sara"), QStringLiteral("twee\nregels"), kNu, &reden));
    QVERIFY(!verslag::wisMissers(opslag, QString(), QStringLiteral("boom"), kNu, &reden));
}

void tst_Gewist::weerGemistNaHetWissen()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    schrijfMissers(opslag);
    QString reden;
    // Cleared between boom's miss and fiets's.
    QVERIFY(verslag::wisMissers(opslag, QStringLiteral("Sara"), {}, kNu.addSecs(-5400), &reden));
    QCOMPARE(Lezer(opslag).nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "fiets"}));
    // Missed again after the clearing: back, with what was typed then.
    Schrijver s(opslag);
    const QDateTime r3 = kNu.addSecs(-600);
    Oefening o = hulp::oefening(QStringLiteral("Sara"), QStringLiteral("boom"), Oordeel::Fout, r3.addSecs(5),
                                QStringLiteral("r3"), r3);
    o.antwoord = QStringLiteral("bom");
    s.schrijf(o);
    QVERIFY(s.wachtTotKlaar());
    QCOMPARE(Lezer(opslag).nogTeOefenenMetAntwoord(QStringLiteral("Sara")).front(),
             (GemistWoord{QStringLiteral("boom"), QStringLiteral("bom")}));
}

void tst_Gewist::doorDeKlasGelezen()
{
    QTemporaryDir map;
    const QString klas = map.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(klas));
    const Opslag pcA({map.filePath(QStringLiteral("a")), {}, klas, QStringLiteral("pc-a")});
    const Opslag pcB({map.filePath(QStringLiteral("b")), {}, klas, QStringLiteral("pc-b")});
    QVERIFY(pcA.klasGebruikt());
    schrijfMissers(pcA);
    QString reden;
    // Cleared at pc-b: the note lies in the class folder, pc-a's file is not written.
    const QByteArray voor = hulp::bytes(pcA.verslagBestand());
    QVERIFY(verslag::wisMissers(pcB, QStringLiteral("Sara"), QStringLiteral("boom"), kNu.addSecs(-60), &reden));
    QCOMPARE(QDir(klas + QStringLiteral("/gewist")).entryList(QDir::Files).size(), 1);
    QCOMPARE(hulp::bytes(pcA.verslagBestand()), voor);
    QCOMPARE(Lezer(pcA).nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "fiets"}));
    QCOMPARE(Lezer(pcB).nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "fiets"}));

    // A clearing made while the class folder could not be used lies in the
    // user's own folder, and still counts once the class folder is back.
    const QString eigenGewist = map.filePath(QStringLiteral("a/gewist"));
    QVERIFY(verslag::schrijfWissing(eigenGewist, QStringLiteral("Sara"), QStringLiteral("fiets"), kNu.addSecs(-60), &reden));
    QCOMPARE(Lezer(pcA).nogTeOefenen(QStringLiteral("Sara")), QStringList{"trein"});
}

void tst_Gewist::notitiesDieNietDeugen_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("gelezen");
    const QDateTime t = kNu.addSecs(-60);
    QTest::newRow("one word") << notitie("Sara", "woord boom", t) << true;
    QTest::newRow("every word") << notitie("Sara", "alle", t) << true;
    QTest::newRow("CR LF") << notitie("Sara", "woord boom", t).replace("\n", "\r\n") << true;
    QTest::newRow("no word") << notitie("Sara", "woord ", t) << false;
    QTest::newRow("a word the game cannot play") << notitie("Sara", "woord " + QByteArray(40, 'a'), t) << false;
    QTest::newRow("not UTF-8") << notitie("Sara", "woord b\xff\xfe", t) << false;
    QTest::newRow("something else") << notitie("Sara", "alles", t) << false;
    QTest::newRow("no time") << notitie("Sara", "alle", QDateTime()) << false;
    QTest::newRow("a removal note") << QByteArray("tuimel verwijdering 1\nspeler-sha256 " + verslag::vingerafdruk("Sara")
                                                  + "\ntot 2024-01-01T00:00:00.000Z\n")
                                    << false;
    QTest::newRow("a short hash") << QByteArray("tuimel gewist 1\nspeler-sha256 abc\nalle\ntot 2024-01-01T00:00:00.000Z\n")
                                  << false;
    QTest::newRow("larger than 4 KB") << notitie("Sara", "alle", t) + QByteArray(5000, ' ') << false;
}

void tst_Gewist::notitiesDieNietDeugen()
{
    QFETCH(QByteArray, inhoud);
    QTemporaryDir map;
    QVERIFY(!schrijfNotitie(map.path(), inhoud).isEmpty());
    QTEST(verslag::leesWissingen({map.path()}).size() == 1, "gelezen");
}

void tst_Gewist::eenTijdVooruit()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    schrijfMissers(opslag);
    // A note "until 9999" whose file was written before fiets was missed
    // clears boom only: it counts no later than the note itself.
    const QString pad = schrijfNotitie(map.filePath(QStringLiteral("eigen/gewist")),
                                       notitie("Sara", "alle", QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC)));
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(kNu.addSecs(-5400), QFileDevice::FileModificationTime));
    f.close();
    const QList<Wissing> gelezen = verslag::leesWissingen(verslag::gewistMappen(opslag));
    QCOMPARE(gelezen.size(), 1);
    QVERIFY(gelezen.front().tot <= kNu.addSecs(-5399));
    QCOMPARE(Lezer(opslag).nogTeOefenen(QStringLiteral("Sara")), (QStringList{"trein", "fiets"}));

    // A link in a note's place is never followed, nor is a folder of notes that is one.
    QTemporaryDir elders;
    const QString doel = schrijfNotitie(elders.path(), notitie("Sara", "alle", kNu.addSecs(-60)));
    QVERIFY(QFile::remove(pad));
    QVERIFY(QFile::link(doel, pad));
    QVERIFY(verslag::leesWissingen(verslag::gewistMappen(opslag)).isEmpty());
    QVERIFY(QFile::remove(pad));
    QVERIFY(QDir(map.filePath(QStringLiteral("eigen/gewist"))).removeRecursively());
    QVERIFY(QFile::link(elders.path(), map.filePath(QStringLiteral("eigen/gewist"))));
    QVERIFY(verslag::leesWissingen(verslag::gewistMappen(opslag)).isEmpty());
    QCOMPARE(Lezer(opslag).nogTeOefenen(QStringLiteral("Sara")).size(), 3);
}

void tst_Gewist::deRegelOpEenLijst()
{
    // The rule on exercises in hand gives what the reader gives from the files.
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    schrijfMissers(opslag);
    QString reden;
    QVERIFY(verslag::wisMissers(opslag, QStringLiteral("Sara"), QStringLiteral("trein"), kNu.addSecs(-60), &reden));
    QVERIFY(verslag::wisMissers(opslag, QStringLiteral("Sara"), {}, kNu.addSecs(-5400), &reden));
    const Lezer lezer(opslag);
    const verslag::Gewist gewist =
        verslag::gewistVoor(verslag::leesWissingen(verslag::gewistMappen(opslag)), {QStringLiteral("Sara")});
    QCOMPARE(gewist.tot(QStringLiteral("boom")), gewist.alle);
    QVERIFY(gewist.tot(QStringLiteral("trein")) > gewist.alle);
    QCOMPARE(Lezer::nogTeOefenen(lezer.oefeningen(QStringLiteral("Sara")), gewist), QStringList{"fiets"});
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Sara")), QStringList{"fiets"});
    QCOMPARE(Lezer::nogTeOefenen(lezer.oefeningen(QStringLiteral("Sara"))).size(), 3);
}

void tst_Gewist::deBronVanHetSpelVolgt()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    // Recorded as "Sarra", renamed "Sara" by a grown-up.
    schrijfMissers(opslag, QStringLiteral("Sarra"));
    QString reden;
    QVERIFY2(klas::hernoem(klas::Plaatsen::uit(opslag.bron()), QStringLiteral("Sarra"), QStringLiteral("Sara"), kNu, &reden),
             qPrintable(reden));
    {
        verslag::MissersBron bron(opslag);
        QTRY_COMPARE(bron.woorden(QStringLiteral("Sara")), (QStringList{"trein", "fiets", "boom"}));
    }
    QVERIFY(verslag::wisMissers(opslag, QStringLiteral("Sara"), QStringLiteral("boom"), kNu.addSecs(-60), &reden));
    verslag::MissersBron bron(opslag);
    QTRY_COMPARE(bron.woorden(QStringLiteral("Sara")), (QStringList{"trein", "fiets"}));
    QVERIFY(Lezer(opslag).nogTeOefenen(QStringLiteral("Sarra")).isEmpty());
}

void tst_Gewist::eenAfgekapteNaam()
{
    // The window clears by the name it shows, cut; the game asks by the whole
    // name the child typed. Both see the word cleared.
    const QString lang = QStringLiteral("Anna-Sophie Catharina van den Berg-Jansen");
    const QString getoond = lang.left(verslag::kLangsteNaam);
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    schrijfMissers(opslag, lang);
    QString reden;
    QVERIFY2(verslag::wisMissers(opslag, getoond, QStringLiteral("boom"), kNu.addSecs(-60), &reden), qPrintable(reden));
    const Lezer lezer(opslag);
    QCOMPARE(lezer.nogTeOefenen(getoond), (QStringList{"trein", "fiets"}));
    QCOMPARE(lezer.nogTeOefenen(lang), (QStringList{"trein", "fiets"}));
}

QTEST_GUILESS_MAIN(tst_Gewist)
#include "tst_gewist.moc"
