// SPDX-License-Identifier: GPL-3.0-or-later
// The export for a spreadsheet: exercises written as CSV come back the same,
// whatever a name, word or answer holds; a cell a spreadsheet would run as a
// formula is written as text; and the reader takes nothing that is not such a
// file. The export adds each exercise's spelling, and writes a Dutch sheet
// (";", a decimal comma, date and time apart) by the same stream.

#include "csv.h"
#include "export.h"
#include "hernoemd.h"
#include "klasbestand.h"
#include "lezer.h"
#include "opslag.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Each awkward name also serves as the word, as the start of the answer and, at odd positions, as
// the list, so several columns meet the same delimiters, quotes and line breaks. The order of the
// names matters: geenCelBegintAlsFormule finds two of them by row number. Series ids are random,
// so two calls do not give equal lists.
QList<Oefening> lastigeOefeningen()
{
    const QDateTime begin = hulp::lokaal(2024, 3, 31, 1, 59, 58, 7); // an hour before the clocks go forward
    const QStringList namen{
        "Anna", "de Vries, Jan", "Jan \"Jantje\" Smit", "twee\nregels", "cr\r\nlf", "=1+1", "+31 6", "-2",
        "@SUM(A1)", "'al een apostrof", "''twee", "\ttab", " spatie voor", "spatie na ", "", "Zoë 😀",
        "Robert'); DROP TABLE oefening;--", ",", "\"",
    };
    QList<Oefening> lijst;
    int i = 0;
    for (const QString &naam : namen) {
        // Steps of an hour, a second and a millisecond give each exercise its own milliseconds and
        // cross the clock change: the second falls at 03:59:59.008 summer time. Only the empty
        // name gets another word, so no word is empty.
        Oefening o = hulp::oefening(naam, naam.isEmpty() ? QStringLiteral("woord") : naam,
                                    Oordeel(i % 3), begin.addMSecs(i * 3601001LL), QUuid::createUuid().toString(QUuid::WithoutBraces),
                                    begin.addMSecs(i * 3600000LL), 1000 + i, i % 2 ? naam : QStringLiteral("7 letters"));
        // Even a plain name gets an answer that needs quoting: Anna typed Anna,"= here.
        o.antwoord = naam + QStringLiteral(",\"=");
        o.snel = i % 2;
        o.toetsen = i;
        o.computer = i % 2 ? QStringLiteral("=pc") : QStringLiteral("pc-a");
        lijst << o;
        ++i;
    }
    return lijst;
}
} // namespace

// QtTest runs each private slot as a test of its own, and a slot ending in _data first fills the
// table for its namesake. The tests share no members, and those that write files do so in a
// QTemporaryDir of their own, so one can be changed or run alone.
class tst_Csv : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerugDezelfdeOefeningen();
    void vanuitDeDatabaseHeenEnTerug();
    void geenCelBegintAlsFormule();
    void exportStroomtNaarHetBestand();
    void exportStoptOpVerzoek();
    void exportOpDradenDieEindigen();
    void opmaak();
    void deSpellingVanElkeOefening_data();
    void deSpellingVanElkeOefening();
    void hetNederlandseBlad();
    void nederlandsGestroomdAlsUitDeLijst();
    void eenHernoemdKindInDeExport();
    void watGeenExportIsWordtGeweigerd_data();
    void watGeenExportIsWordtGeweigerd();
};

void tst_Csv::heenEnTerugDezelfdeOefeningen()
{
    const QList<Oefening> voor = lastigeOefeningen();
    QString reden;
    const auto terug = verslag::uitCsv(verslag::naarCsv(voor), &reden);
    QVERIFY2(terug, qPrintable(reden));
    // Checked before the loop, which would index past the end of a shorter result.
    QCOMPARE(terug->size(), voor.size());
    for (qsizetype i = 0; i < voor.size(); ++i) {
        // These three fields come first because QCOMPARE shows both values when they differ; the
        // comparison of the whole exercise covers the other fields but can only name the row.
        QCOMPARE(terug->at(i).speler, voor[i].speler);
        QCOMPARE(terug->at(i).antwoord, voor[i].antwoord);
        QCOMPARE(terug->at(i).tijd, voor[i].tijd);
        QVERIFY2(terug->at(i) == voor[i], qPrintable(QStringLiteral("exercise %1: %2").arg(i).arg(voor[i].speler)));
    }
}

void tst_Csv::vanuitDeDatabaseHeenEnTerug()
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("verslag.sqlite"));
    {
        // The inner block ends the writer before Lezer opens the same file.
        Schrijver schrijver({pad, QStringLiteral("pc-a")});
        for (const Oefening &o : lastigeOefeningen())
            schrijver.schrijf(o);
        QVERIFY(schrijver.wachtTotKlaar());
    }
    const QList<Oefening> gelezen = Lezer({pad}).oefeningen();
    // Only the count is compared with a fresh list, whose series ids differ from those written.
    // The round trip below is held against what was read.
    QCOMPARE(gelezen.size(), lastigeOefeningen().size());
    const auto terug = verslag::uitCsv(verslag::naarCsv(gelezen));
    QVERIFY(terug);
    QVERIFY(*terug == gelezen);
}

namespace {
// Two computers whose exercises interleave in time.
QStringList tweeComputers(const QTemporaryDir &map, int perComputer)
{
    QStringList paden;
    // Over the change to summer time (the test runs in Amsterdam's zone).
    const QDateTime begin = hulp::lokaal(2024, 3, 31, 1, 0);
    // Exercise i of computer c falls 2 * i + c seconds after the start, so pc-0 has the even
    // seconds and pc-1 the odd ones, and a reader that merges by time must switch file at every
    // row. With 2500 each, the last falls 4999 seconds after 01:00, past the jump at 02:00. Ten
    // exercises share a series id.
    for (int c = 0; c < 2; ++c) {
        const QString pad = map.filePath(QStringLiteral("pc-%1.sqlite").arg(c));
        Schrijver s({pad, QStringLiteral("pc-%1").arg(c)});
        for (int i = 0; i < perComputer; ++i)
            s.schrijf(hulp::oefening(QStringLiteral("Kind %1").arg(i % 3), QStringLiteral("woord%1").arg(i),
                                     Oordeel(i % 3), begin.addSecs(2 * i + c), QStringLiteral("r%1-%2").arg(c).arg(i / 10),
                                     begin));
        // QVERIFY returns without a value, so it cannot be used in a function that gives a list.
        // An empty list tells the caller instead, which can check for two paths.
        if (!s.wachtTotKlaar())
            return {};
        paden << pad;
    }
    return paden;
}
} // namespace

void tst_Csv::exportStroomtNaarHetBestand()
{
    // From a worker thread, as the window runs it: the same file as the whole
    // list would give, and the progress up to the count.
    QTemporaryDir map;
    const QStringList paden = tweeComputers(map, 2500);
    QCOMPARE(paden.size(), 2);
    const QString uit = map.filePath(QStringLiteral("export.csv"));
    verslag::ExportUitslag uitslag;
    QList<std::pair<qint64, qint64>> stappen;
    std::thread werker([&] {
        uitslag = verslag::exporteerCsv(paden, {}, uit, [&](qint64 gedaan, qint64 totaal) { stappen << std::pair(gedaan, totaal); });
    });
    // The worker fills uitslag and stappen without a lock, so nothing may read them before this
    // join.
    werker.join();
    QVERIFY2(uitslag.gelukt, qPrintable(uitslag.reden));
    QCOMPARE(uitslag.oefeningen, 5000);
    const QByteArray bytes = hulp::bytes(uit);
    // Both computers' files, read as one list and written in memory, are the measure for the
    // streamed bytes.
    QCOMPARE(bytes, verslag::naarExport(Lezer(paden).oefeningen(), verslag::Indeling::Csv));
    // It reads back as any export does, its spelling columns left out.
    const auto terug = verslag::uitCsv(bytes);
    QVERIFY(terug);
    QCOMPARE(*terug, Lezer(paden).oefeningen());
    // The two lines below fix the first and last report; three or more means there was progress in
    // between too.
    QVERIFY(stappen.size() >= 3);
    QVERIFY(stappen.first() == std::make_pair(qint64(0), qint64(5000)));
    QVERIFY(stappen.last() == std::make_pair(qint64(5000), qint64(5000)));
}

void tst_Csv::exportOpDradenDieEindigen()
{
    // Each export in the window runs on a thread that ends after it: the
    // thread's own caches go with it and leave the heap whole, both formats,
    // one thread after another and several at once.
    QTemporaryDir map;
    const QStringList paden = tweeComputers(map, 60);
    QCOMPARE(paden.size(), 2);
    const QList<Oefening> alle = Lezer(paden).oefeningen();
    const QByteArray csv = verslag::naarExport(alle, verslag::Indeling::Csv);
    const QByteArray blad = verslag::naarExport(alle, verslag::Indeling::Nederlands);
    // Eight rounds of four threads make 32 short-lived threads, sixteen for each format. Each
    // round writes over the same four files, and the expected bytes were made once beforehand.
    for (int ronde = 0; ronde < 8; ++ronde) {
        std::vector<std::thread> draden;
        // Sized before any thread starts, so the vector never moves while threads write to it, and
        // each thread has its own element.
        std::vector<verslag::ExportUitslag> uitslagen(4);
        // i is captured by value because the loop changes it while earlier threads may still be
        // running.
        for (int i = 0; i < 4; ++i)
            draden.emplace_back([&, i] {
                uitslagen[i] = verslag::exporteer(paden, {}, map.filePath(QStringLiteral("export-%1.csv").arg(i)),
                                                  i % 2 ? verslag::Indeling::Nederlands : verslag::Indeling::Csv);
            });
        // All are joined before the first check: a failing QVERIFY leaves the function, and
        // destroying a thread not yet joined would end the whole program.
        for (std::thread &d : draden)
            d.join();
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(uitslagen[i].gelukt, qPrintable(uitslagen[i].reden));
            QCOMPARE(hulp::bytes(map.filePath(QStringLiteral("export-%1.csv").arg(i))), i % 2 ? blad : csv);
        }
    }
}

void tst_Csv::exportStoptOpVerzoek()
{
    // Stopped half-way: what was at the path stays as it was, nothing beside it.
    QTemporaryDir map;
    // 6000 exercises in all, so a stop asked for at 2000 comes well before the end.
    const QStringList paden = tweeComputers(map, 3000);
    const QString uit = map.filePath(QStringLiteral("export.csv"));
    {
        // The block closes the file, so the old content is on disk before the export starts.
        QFile f(uit);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("het oude bestand\n");
    }
    std::atomic<bool> stop{false};
    const verslag::ExportUitslag uitslag = verslag::exporteerCsv(paden, {}, uit, [&](qint64 gedaan, qint64) {
        if (gedaan >= 2000)
            stop = true;
    }, &stop);
    // A stop is reported apart from a failure: gelukt is false, and gestopt tells why.
    QVERIFY(!uitslag.gelukt);
    QVERIFY(uitslag.gestopt);
    QCOMPARE(hulp::bytes(uit), QByteArray("het oude bestand\n"));
    // The pattern leaves out the pc-*.sqlite databases but would show a leftover whose name begins
    // like the target's.
    QCOMPARE(QDir(map.path()).entryList({QStringLiteral("export*")}, QDir::Files | QDir::Hidden), QStringList{"export.csv"});
}

void tst_Csv::geenCelBegintAlsFormule()
{
    // csvVelden gives the cells as written, with the protecting apostrophe still on; uitCsv takes
    // it off again.
    const auto rijen = verslag::csvVelden(verslag::naarCsv(lastigeOefeningen()));
    QVERIFY(rijen);
    // Proves that the protection was at work, which the check on first characters alone would not.
    // Seven names in the name, word and answer columns give 21 cells, the lists at odd positions
    // 4, and the "=pc" computers 9: 34 in all, well above the 20 asked for.
    int beschermd = 0;
    for (const QStringList &rij : *rijen) {
        for (const QString &cel : rij) {
            // isEmpty comes first because front() may not be called on an empty string.
            QVERIFY2(cel.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cel.front()), qPrintable(cel));
            beschermd += cel.startsWith(QLatin1Char('\'')) ? 1 : 0;
        }
    }
    // The names, words and lists of the five dangerous ones, the two that
    // already began with an apostrophe, and the "=pc" computer names.
    QVERIFY2(beschermd >= 20, qPrintable(QString::number(beschermd)));
    // Row 0 is the header and column 0 the time, so the sixth name stands at row 6, column 1.
    QCOMPARE(rijen->at(6).at(1), QStringLiteral("'=1+1"));
    // A name that already begins with an apostrophe gets a second one. Without it the reader,
    // taking one off, would give back a name that had lost its own.
    QCOMPARE(rijen->at(10).at(1), QStringLiteral("''al een apostrof"));
}

void tst_Csv::opmaak()
{
    Oefening o = hulp::oefening(QStringLiteral("de Vries, Jan"), QStringLiteral("bloemen"), Oordeel::TeLaat,
                                hulp::lokaal(2024, 3, 4, 10, 15, 2, 345), QStringLiteral("r1"),
                                hulp::lokaal(2024, 3, 4, 10, 15, 0), 10400);
    o.computer = QStringLiteral("pc-a");
    // Compared byte for byte, so a change in column order, quoting or line ends shows here. Only
    // the name holds a comma, so only the name is quoted; the empty answer is simply two commas in
    // a row.
    const QByteArray csv = verslag::naarCsv({o});
    // A byte order mark, a header, CR LF; local time with its offset.
    QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                             "tijd,speler,lijst,woord,antwoord,oordeel,duur_ms,toetsen,snel,reeks,reeks_begin,computer\r\n"
                             "2024-03-04T10:15:02.345+01:00,\"de Vries, Jan\",7 letters,bloemen,,te laat,10400,7,nee,"
                             "r1,2024-03-04T10:15:00.000+01:00,pc-a\r\n"));
}

// Several categories or confusions stand in one cell, parted by spaces. Categories belong to the
// word: "tijd" has them though it was typed right. Confusions depend on answer and verdict too:
// "hond" with nothing typed gives "leeg" when wrong, but nothing when too late.
void tst_Csv::deSpellingVanElkeOefening_data()
{
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<Oordeel>("oordeel");
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QString>("verwarring");
    QTest::newRow("wrong") << "fijn" << "fein" << Oordeel::Fout << "ei-ij" << "ei-voor-ij";
    QTest::newRow("two confusions") << "lelijk" << "lelluk" << Oordeel::Fout << "lijk klankgroep-lang"
                                    << "twee-voor-een luk-voor-lijk";
    QTest::newRow("right") << "tijd" << "tijd" << Oordeel::Goed << "ei-ij langermaak" << "";
    QTest::newRow("fallen through") << "hond" << "" << Oordeel::TeLaat << "langermaak" << "";
    QTest::newRow("nothing typed") << "hond" << "" << Oordeel::Fout << "langermaak" << "leeg";
    QTest::newRow("no category") << "kat" << "kad" << Oordeel::Fout << "" << "d-voor-t";
}

void tst_Csv::deSpellingVanElkeOefening()
{
    QFETCH(QString, woord);
    QFETCH(Oordeel, oordeel);
    QFETCH(QString, antwoord);
    Oefening o = hulp::oefening(QStringLiteral("Sara"), woord, oordeel, hulp::lokaal(2024, 3, 4, 10, 15), QStringLiteral("r1"),
                                hulp::lokaal(2024, 3, 4, 10, 14));
    o.antwoord = antwoord;
    for (const verslag::Indeling indeling : {verslag::Indeling::Csv, verslag::Indeling::Nederlands}) {
        // csvVelden splits at commas, so the Dutch sheet is rewritten first: 4,521;8 becomes
        // 4.521;8 and then 4.521,8. The other order would turn the new separators into points as
        // well. This works only while no cell holds a semicolon or a comma that matters.
        const auto rijen = indeling == verslag::Indeling::Csv
            ? verslag::csvVelden(verslag::naarExport({o}, indeling))
            : verslag::csvVelden(verslag::naarExport({o}, indeling).replace(',', '.').replace(';', ','));
        QVERIFY(rijen);
        QCOMPARE(rijen->size(), 2);
        // Counted from the end because the layouts differ in width: 14 columns in the plain CSV,
        // 16 in the Dutch sheet, which splits both moments into date and time.
        QCOMPARE(rijen->at(0).mid(rijen->at(0).size() - 2), (QStringList{"categorie", "verwarring"}));
        // Counting from the end finds the right cells only if the row is as long as its header.
        QCOMPARE(rijen->at(1).size(), rijen->at(0).size());
        QTEST(rijen->at(1).at(rijen->at(1).size() - 2), "categorie");
        QTEST(rijen->at(1).back(), "verwarring");
    }
}

void tst_Csv::hetNederlandseBlad()
{
    // The name holds the sheet's own separator and quotes, so it is quoted and its quotes doubled.
    // The duration of 4521 ms becomes 4,521 without quotes, as a comma separates nothing here, and
    // the moment 10:15:02.345 loses its milliseconds.
    Oefening o = hulp::oefening(QStringLiteral("de Vries; Jan \"JJ\""), QStringLiteral("bloemen"), Oordeel::Fout,
                                hulp::lokaal(2024, 3, 4, 10, 15, 2, 345), QStringLiteral("r1"),
                                hulp::lokaal(2024, 3, 4, 10, 15, 0), 4521);
    o.antwoord = QStringLiteral("=bloemen");
    o.computer = QStringLiteral("pc-a");
    Oefening zomer = o;
    zomer.speler = QStringLiteral("Anna");
    zomer.oordeel = Oordeel::Goed;
    zomer.antwoord = o.woord;
    // Seven milliseconds after the clocks jump from 02:00 to 03:00. The sheet shows local time
    // without an offset, so 03:00:00 is expected.
    zomer.tijd = hulp::lokaal(2024, 3, 31, 3, 0, 0, 7); // summer time
    // A whole minute still gets its three decimals: 60,000.
    zomer.duurMs = 60000;
    QCOMPARE(verslag::naarExport({o, zomer}, verslag::Indeling::Nederlands),
             QByteArray("\xEF\xBB\xBF"
                        "datum;tijd;speler;lijst;woord;antwoord;oordeel;duur (s);toetsen;snel;reeks;begin reeks (datum);"
                        "begin reeks (tijd);computer;categorie;verwarring\r\n"
                        "2024-03-04;10:15:02;\"de Vries; Jan \"\"JJ\"\"\";7 letters;bloemen;'=bloemen;fout;4,521;8;nee;r1;"
                        "2024-03-04;10:15:00;pc-a;;letter-erbij\r\n"
                        "2024-03-31;03:00:00;Anna;7 letters;bloemen;bloemen;goed;60,000;8;nee;r1;2024-03-04;10:15:00;pc-a;"
                        ";\r\n"));
}

void tst_Csv::nederlandsGestroomdAlsUitDeLijst()
{
    QTemporaryDir map;
    const QStringList paden = tweeComputers(map, 1500);
    QCOMPARE(paden.size(), 2);
    const QString uit = map.filePath(QStringLiteral("export.csv"));
    // Called without a progress function or stop flag, which may both be left out.
    const verslag::ExportUitslag uitslag = verslag::exporteer(paden, {}, uit, verslag::Indeling::Nederlands);
    QVERIFY2(uitslag.gelukt, qPrintable(uitslag.reden));
    QCOMPARE(uitslag.oefeningen, 3000);
    QCOMPARE(hulp::bytes(uit), verslag::naarExport(Lezer(paden).oefeningen(), verslag::Indeling::Nederlands));
}

void tst_Csv::eenHernoemdKindInDeExport()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    {
        Schrijver s(opslag);
        const QDateTime begin = hulp::lokaal(2024, 3, 4, 10, 0);
        // Five seconds against nine puts the renamed child's row before Bram's; the row numbers
        // below rely on it.
        s.schrijf(hulp::oefening(QStringLiteral("Sarra"), QStringLiteral("boom"), Oordeel::Goed, begin.addSecs(5),
                                 QStringLiteral("r1"), begin));
        s.schrijf(hulp::oefening(QStringLiteral("Bram"), QStringLiteral("boom"), Oordeel::Goed, begin.addSecs(9),
                                 QStringLiteral("r2"), begin));
        QVERIFY(s.wachtTotKlaar());
    }
    QString reden;
    QVERIFY(klas::hernoem(klas::Plaatsen::uit(opslag.bron()), QStringLiteral("Sarra"), QStringLiteral("Sara"),
                          QDateTime::currentDateTimeUtc(), &reden));
    const QString uit = map.filePath(QStringLiteral("export.csv"));
    // The Dutch sheet unless asked otherwise.
    QVERIFY(verslag::exporteer(opslag, uit).gelukt);
    // Turned into comma-separated text as in deSpellingVanElkeOefening: decimal commas first, then
    // the semicolons.
    const auto rijen = verslag::csvVelden(hulp::bytes(uit).replace(',', '.').replace(';', ','));
    QVERIFY(rijen);
    QCOMPARE(rijen->size(), 3);
    QCOMPARE(rijen->at(0).at(0), QStringLiteral("datum"));
    // The name is the third column here, because date and time take the first two.
    QCOMPARE(rijen->at(1).at(2), QStringLiteral("Sara"));
    QCOMPARE(rijen->at(2).at(2), QStringLiteral("Bram"));
    // Writes over the Dutch sheet at the same path, so the bytes read below come from this second
    // export.
    QVERIFY(verslag::exporteerCsv(opslag, uit).gelukt);
    const auto terug = verslag::uitCsv(hulp::bytes(uit));
    QVERIFY(terug);
    QCOMPARE(terug->at(0).speler, QStringLiteral("Sara"));
}

void tst_Csv::watGeenExportIsWordtGeweigerd_data()
{
    const QByteArray kop = "tijd,speler,lijst,woord,antwoord,oordeel,duur_ms,toetsen,snel,reeks,reeks_begin,computer\r\n";
    // Most refused rows below change a single thing in this valid line, so each refusal has one
    // cause.
    const QByteArray goed = "2024-03-04T10:15:02.345+01:00,Anna,7 letters,bloemen,bloemen,goed,1,7,nee,r1,"
                            "2024-03-04T10:15:00.000+01:00,pc-a\r\n";
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("goedgekeurd");
    QTest::newRow("a whole export") << kop + goed << true;
    QTest::newRow("without the last line break") << kop + goed.chopped(2) << true;
    QTest::newRow("LF only") << QByteArray(kop + goed).replace("\r\n", "\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("another header") << "naam,score\r\nAnna,3\r\n" + goed << false;
    // Cut at the last comma, the line keeps eleven of its twelve fields.
    QTest::newRow("a field short") << kop + goed.left(goed.lastIndexOf(',')) + "\r\n" << false;
    // The opening quote takes in everything up to the end of the file, line break included.
    QTest::newRow("a quote never closed") << kop + QByteArray(goed).replace("Anna", "\"Anna") << false;
    QTest::newRow("a quote inside a field") << kop + QByteArray(goed).replace("Anna", "An\"na") << false;
    QTest::newRow("text after a closing quote") << kop + QByteArray(goed).replace("Anna", "\"An\"na") << false;
    QTest::newRow("an unknown verdict") << kop + QByteArray(goed).replace("goed", "prima") << false;
    // The neighbouring fields are part of the pattern because a bare 1 occurs in the dates too.
    QTest::newRow("a duration that is no number") << kop + QByteArray(goed).replace(",1,7,", ",een,7,") << false;
    // Only the exercise's own time matches; the series begin has other seconds and stays valid.
    QTest::newRow("a time that is none") << kop + QByteArray(goed).replace("2024-03-04T10:15:02.345", "gisteren")
                                         << false;
}

void tst_Csv::watGeenExportIsWordtGeweigerd()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, goedgekeurd);
    QString reden;
    const auto terug = verslag::uitCsv(csv, &reden);
    QCOMPARE(bool(terug), goedgekeurd);
    // A refusal must give a reason, and an accepted file must leave it empty.
    QCOMPARE(reden.isEmpty(), goedgekeurd);
    // A refused file gives no list to look into; each accepted row holds one exercise, so first()
    // has something to return.
    if (terug)
        QCOMPARE(terug->first().speler, QStringLiteral("Anna"));
}

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Csv)
#include "tst_csv.moc"
