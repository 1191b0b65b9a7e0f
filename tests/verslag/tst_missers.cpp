// SPDX-License-Identifier: GPL-3.0-or-later
// "Mijn missers": a word a player answered wrong or let fall stays to practise
// until that player has typed it right in two later series, series that
// started after the series of its last miss. Recorded through the real writer
// into one or two databases and read back by the reader.

#include "lezer.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

// Replays short stories of right and wrong answers and checks which words Lezer::nogTeOefenen
// still gives each player, and in what order. Each row of the data slot is a small script; the
// test slot splits it into pieces, turns each into an exercise with a computed time, and hands it
// to the Schrijver of the computer named. When all writers have finished, one Lezer reads their
// files together and answers for both players.
class tst_Missers : public QObject {
    Q_OBJECT

private slots:
    void nogTeOefenen_data();
    void nogTeOefenen();
};

void tst_Missers::nogTeOefenen_data()
{
    // What was played, in order: "<player><series>[@<computer>] <word> <verdict>".
    // Player A is Anna, B is Bram; series n starts n hours after the first; the
    // verdicts are goed, fout and laat (fallen through).
    QTest::addColumn<QString>("gespeeld");
    // The expected lists are compared item by item, so their order counts as well as their words.
    QTest::addColumn<QStringList>("anna");
    QTest::addColumn<QStringList>("bram");

    QTest::newRow("right only: nothing to practise") << "A1 appel goed, A2 appel goed" << QStringList() << QStringList();
    QTest::newRow("wrong, then right in two later series")
        << "A1 appel fout, A2 appel goed, A3 appel goed" << QStringList() << QStringList();
    QTest::newRow("wrong twice, then right twice in later series")
        << "A1 appel fout, A2 appel fout, A3 appel goed, A4 appel goed" << QStringList() << QStringList();
    QTest::newRow("right in one later series only") << "A1 appel fout, A2 appel goed" << QStringList{"appel"}
                                                    << QStringList();
    QTest::newRow("right twice in the same later series counts once")
        << "A1 appel fout, A2 appel goed, A2 appel goed" << QStringList{"appel"} << QStringList();
    // Series 1 is not later than itself, so only A2 counts: one of the two needed.
    QTest::newRow("right in the series of the miss itself does not count")
        << "A1 appel fout, A1 appel goed, A2 appel goed" << QStringList{"appel"} << QStringList();
    QTest::newRow("fallen through is a miss") << "A1 appel laat, A2 appel goed" << QStringList{"appel"}
                                              << QStringList();
    QTest::newRow("a new miss starts the count again")
        << "A1 appel fout, A2 appel goed, A3 appel fout, A4 appel goed" << QStringList{"appel"} << QStringList();
    // The last miss falls in series 3, after the right answer there. That drops both A2 and the
    // right answer of A3, and A4 alone is one short.
    QTest::newRow("a miss after a right answer in the same series counts from that series")
        << "A1 appel fout, A2 appel goed, A3 appel goed, A3 appel fout, A4 appel goed" << QStringList{"appel"}
        << QStringList();
    // The miss in series 3 wipes out A2; then A4 and A5 are two later series.
    QTest::newRow("and two later series after the new miss clear it")
        << "A1 appel fout, A2 appel goed, A3 appel fout, A4 appel goed, A5 appel goed" << QStringList()
        << QStringList();
    QTest::newRow("two players apart: another's right answers do not count")
        << "A1 appel fout, B2 appel goed, B3 appel goed, B4 appel fout" << QStringList{"appel"}
        << QStringList{"appel"};
    QTest::newRow("two players apart: another's miss does not count")
        << "B1 appel fout, A1 appel goed" << QStringList() << QStringList{"appel"};
    // The right answers lie in two files, one per computer, and must be added up across them.
    QTest::newRow("over two computers") << "A1@pc-a appel fout, A2@pc-b appel goed, A3@pc-a appel goed"
                                        << QStringList() << QStringList();
    // The misses come at pieces 1 (appel), 2 (peer), 3 (kers) and 5 (druif), and the list runs
    // from the latest back. Appel and peer each have one later right answer, which is not enough
    // to leave the list.
    QTest::newRow("the most recently missed first")
        << "A1 appel fout, A1 peer laat, A2 kers fout, A2 appel goed, A3 druif fout, A4 peer goed"
        << QStringList{"druif", "kers", "peer", "appel"} << QStringList();
    QTest::newRow("a word is a word as written") << "A1 Appel fout, A2 appel goed, A3 appel goed"
                                                 << QStringList{"Appel"} << QStringList();
}

void tst_Missers::nogTeOefenen()
{
    QFETCH(QString, gespeeld);
    QFETCH(QStringList, anna);
    QFETCH(QStringList, bram);

    QTemporaryDir map;
    const QDateTime eerste = hulp::lokaal(2024, 3, 4, 9, 0);
    // One writer per computer name, made at its first piece. The map is sorted, so the files are
    // handed to the reader in order of name and not of play.
    std::map<QString, std::unique_ptr<Schrijver>> schrijvers;
    int volgnummer = 0;
    for (const QString &stuk : gespeeld.split(QStringLiteral(", "))) {
        const QStringList delen = stuk.split(QLatin1Char(' '));
        // Stops at a badly written piece before delen[1] and delen[2] are used.
        QCOMPARE(delen.size(), 3);
        QString reeks = delen[0];
        QString computer = QStringLiteral("pc-a");
        if (reeks.contains(QLatin1Char('@'))) {
            // Takes the computer out before reeks is cut short: "A2@pc-b" gives "pc-b" and then
            // "A2".
            computer = reeks.section(QLatin1Char('@'), 1);
            reeks = reeks.section(QLatin1Char('@'), 0, 0);
        }
        const QString speler = reeks.startsWith(QLatin1Char('A')) ? QStringLiteral("Anna") : QStringLiteral("Bram");
        // The number after the letter is the hour: A1 starts at 10:00 and A3 at 12:00.
        const QDateTime begin = eerste.addSecs(3600LL * reeks.mid(1).toInt());
        const Oordeel oordeel = delen[2] == QStringLiteral("goed")   ? Oordeel::Goed
                                : delen[2] == QStringLiteral("fout") ? Oordeel::Fout
                                                                      : Oordeel::TeLaat;
        // For a new computer operator[] adds an empty pointer; s refers to that place in the map,
        // so the assignment below fills it.
        auto &s = schrijvers[computer];
        if (!s)
            s = std::make_unique<Schrijver>(
                Schrijver::Instellingen{map.filePath(computer + QStringLiteral(".sqlite")), computer});
        // The counter runs on over all pieces, so the third piece is 30 s after the start of its
        // own series and no two in a series share a time. The series id keeps its letter, which
        // holds A2 and B2 apart.
        s->schrijf(hulp::oefening(speler, delen[1], oordeel, begin.addSecs(10 * ++volgnummer), reeks, begin));
    }
    QStringList bestanden;
    for (auto &[computer, s] : schrijvers) {
        // Everything must be stored before the reader opens the files. The writers stay alive
        // until the end of the test, so reading happens beside them.
        QVERIFY(s->wachtTotKlaar());
        bestanden << s->instellingen().bestand;
    }

    const Lezer lezer(bestanden);
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Anna")), anna);
    QCOMPARE(lezer.nogTeOefenen(QStringLiteral("Bram")), bram);
}

QTEST_GUILESS_MAIN(tst_Missers)
#include "tst_missers.moc"
