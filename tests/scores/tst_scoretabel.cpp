// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the top-ten table: insertion, list lines and numbers.
#include "scoretabel.h"
#include "tabelhulp.h"

#include <QLocale>
#include <QTest>

// Qt Test runs the slots in pairs: a slot ending in _data fills a table, and the slot without that
// ending then runs once for each of its rows. Tables of scores are written as text rows of the
// form name|score|third number, which maakTabel reads and beschrijf writes.
class TstScoreTabel : public QObject {
    Q_OBJECT
private slots:
    void nieuweScoreKomtOpZijnPlaats_data();
    void nieuweScoreKomtOpZijnPlaats();
    void tienGoedeAntwoordenVullenDeHeleTabel();
    void lijstRegel_data();
    void lijstRegel();
    void getallen_data();
    void getallen();
    void numeriekeWaarde_data();
    void numeriekeWaarde();
};

namespace {
// A full table in descending order, scores 10 down to 1. Row 10 holds 1, so that is the score a
// newcomer has to beat. Each name is a different letter, so a shifted row shows up in a failed
// comparison.
const QStringList kVol = {
    QStringLiteral("a|10|1"), QStringLiteral("b|9|1"), QStringLiteral("c|8|1"), QStringLiteral("d|7|1"),
    QStringLiteral("e|6|1"), QStringLiteral("f|5|1"), QStringLiteral("g|4|1"), QStringLiteral("h|3|1"),
    QStringLiteral("i|2|1"), QStringLiteral("j|1|1"),
};
} // namespace

void TstScoreTabel::nieuweScoreKomtOpZijnPlaats_data()
{
    QTest::addColumn<QStringList>("voor");
    QTest::addColumn<QString>("nieuw");
    QTest::addColumn<QStringList>("na");

    // This row and the next mark the lower limit: on an empty table 1 gets in and 0 does not, so a
    // score must be above 0 to enter.
    QTest::newRow("empty table, score 1 takes row 1")
        << QStringList{} << "vriendje|1|1" << QStringList{"vriendje|1|1"};
    QTest::newRow("empty table, score 0 does not enter") << QStringList{} << "x|0|1" << QStringList{};
    QTest::newRow("negative score does not enter") << QStringList{} << "x|-3|1" << QStringList{};
    // The new score 1 ties with "j|1|1" and the table stays as it was: on a tie the earlier row
    // keeps its place.
    QTest::newRow("equal to row 10 does not enter") << kVol << "x|1|4" << kVol;
    QTest::newRow("lower than row 10 does not enter") << kVol << "x|-1|4" << kVol;
    // The 7 of x lands below both b and c, which also have 7, and moves d from row 4 to row 5.
    QTest::newRow("equal to a middle row goes below the last equal one")
        << QStringList{"a|9|1", "b|7|2", "c|7|3", "d|5|1"} << "x|7|4"
        << QStringList{"a|9|1", "b|7|2", "c|7|3", "x|7|4", "d|5|1"};
    QTest::newRow("new best on a full table pushes row 10 out") << kVol << "x|11|2"
        << QStringList{"x|11|2", "a|10|1", "b|9|1", "c|8|1", "d|7|1", "e|6|1", "f|5|1", "g|4|1",
                       "h|3|1", "i|2|1"};
    // The closing space is the 32nd character, so the longer name below is cut right after it,
    // before "tot".
    const QString naam32 = QStringLiteral("Annemarie-Josephine van Ommeren ");
    QTest::newRow("a name of 32 enters whole") << QStringList{} << naam32 + "|2|1"
                                               << QStringList{naam32 + "|2|1"};
    QTest::newRow("a longer name enters cut to 32") << QStringList{} << naam32 + "tot Oosterwolde|2|1"
                                                    << QStringList{naam32 + "|2|1"};
    // 1.5 lies between row 10 (1) and row 9 (2). Were scores cut to whole numbers, x would tie
    // with row 10 and stay out.
    QTest::newRow("just above row 10 replaces it") << kVol << "x|1.5|2"
        << QStringList{"a|10|1", "b|9|1", "c|8|1", "d|7|1", "e|6|1", "f|5|1", "g|4|1", "h|3|1",
                       "i|2|1", "x|1.5|2"};
}

// The new entry is split on the bar without a check on the number of parts, so each "nieuw" value
// needs two bars and a name without one. The expected rows also go through maakTabel and
// beschrijf, which puts both sides in the same notation.
void TstScoreTabel::nieuweScoreKomtOpZijnPlaats()
{
    QFETCH(QStringList, voor);
    QFETCH(QString, nieuw);
    QFETCH(QStringList, na);

    ScoreTabel tabel = maakTabel(voor);
    const QStringList delen = nieuw.split(QLatin1Char('|'));
    scores::voegScoreIn(tabel, delen[0], delen[1].toDouble(), delen[2].toDouble());
    QCOMPARE(beschrijf(tabel), beschrijf(maakTabel(na)));
}

void TstScoreTabel::tienGoedeAntwoordenVullenDeHeleTabel()
{
    // The running score is entered after every right answer, each time as a new row.
    ScoreTabel tabel;
    // Each score beats the ones before it and takes row 1: after three rounds the table reads 3,
    // 2, 1.
    for (int punten = 1; punten <= 10; ++punten)
        scores::voegScoreIn(tabel, QStringLiteral("vriendje"), punten, 1);
    QStringList verwacht;
    // This list is compared without passing through maakTabel, so it also fixes how beschrijf
    // writes a whole score: "10", without decimals.
    for (int punten = 10; punten >= 1; --punten)
        verwacht << QStringLiteral("vriendje|%1|1").arg(punten);
    QCOMPARE(beschrijf(tabel), verwacht);
}

// The expected lines share one layout: three characters for the row number, the name filled up to
// 25, two spaces, the score, four spaces and the third number. The score is not right-aligned:
// "12" and "5" start in the same column.
void TstScoreTabel::lijstRegel_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<QString>("rijTekst");
    QTest::addColumn<QString>("regel");

    const QString naam25 = QStringLiteral("Anna-Maria van Oosterhout");
    const QString naam30 = QStringLiteral("Anna-Maria van Oosterhout-Baas");
    // The expected lines below count on these lengths. If one is off, QCOMPARE leaves the function
    // before a row is added.
    QCOMPARE(naam25.size(), 25);
    QCOMPARE(naam30.size(), 30);

    // "vriendje" has 8 characters, so 17 spaces fill it up to 25 and 2 more separate it from the
    // score: 19.
    QTest::newRow("row 3") << 3 << "vriendje|12|2"
                           << QString("3. vriendje" + QString(19, ' ') + "12" + QString(4, ' ') + "2");
    // "10." already takes up the three characters of the row number, so no space follows it. The
    // 27 spaces are 25 for the empty name and 2 before the score.
    QTest::newRow("empty row 10") << 10 << "|0|0" << QString("10." + QString(27, ' ') + "0    0");
    QTest::newRow("row 9 keeps the space") << 9 << "Jo|1|4"
                                           << QString("9. Jo" + QString(23, ' ') + "  1    4");
    QTest::newRow("name of 25 gets no filling") << 1 << naam25 + "|5|1"
                                                << QString("1. " + naam25 + "  5    1");
    // With 30 characters the name passes the column of 25, and the numbers move 5 places to the
    // right.
    QTest::newRow("name of 30 is not cut") << 10 << naam30 + "|-3|4"
                                           << QString("10." + naam30 + "  -3    4");
    // A hand-edited file can hold a line break inside the quotes.
    QTest::newRow("line break in a name") << 2 << "Lies\r\nJan|7|1"
                                          << QString("2. Lies Jan" + QString(17 + 2, ' ') + "7    1");
}

// The row number is passed separately from the row, so a table built from a single row can serve
// as row 10.
void TstScoreTabel::lijstRegel()
{
    QFETCH(int, rij);
    QFETCH(QString, rijTekst);
    QFETCH(QString, regel);
    QCOMPARE(scores::lijstRegel(rij, maakTabel({rijTekst})[0]), regel);
}

// Each number has two expected texts: the one for the file has a point in every language, the one
// for the list follows the decimal mark of the default locale.
void TstScoreTabel::getallen_data()
{
    QTest::addColumn<double>("getal");
    QTest::addColumn<QString>("taal");
    QTest::addColumn<QString>("inBestand");
    QTest::addColumn<QString>("inLijst");

    QTest::newRow("whole") << 12.0 << "nl_NL" << "12" << "12";
    QTest::newRow("zero") << 0.0 << "nl_NL" << "0" << "0";
    // Plain formatting of a negative zero can give "-0"; both texts must drop the sign.
    QTest::newRow("minus zero") << -0.0 << "nl_NL" << "0" << "0";
    QTest::newRow("negative") << -3.0 << "nl_NL" << "-3" << "-3";
    // QString::number with its default six digits would give 1.23457e+06 here, and a locale's own
    // formatting would group the thousands.
    QTest::newRow("large whole, no separators") << 1234567.0 << "nl_NL" << "1234567" << "1234567";
    QTest::newRow("fraction, Dutch") << 2.5 << "nl_NL" << "2.5" << "2,5";
    QTest::newRow("fraction, English") << 2.5 << "en_US" << "2.5" << "2.5";
    QTest::newRow("large fraction, no separators") << 1234.25 << "de_DE" << "1234.25" << "1234,25";
}

void TstScoreTabel::getallen()
{
    QFETCH(double, getal);
    QFETCH(QString, taal);
    QFETCH(QString, inBestand);
    QFETCH(QString, inLijst);

    // A default-constructed QLocale is a copy of the current default. That default holds for the
    // whole process, so it is put back before the comparisons: a failing QCOMPARE returns at once
    // and would leave the changed locale to the next rows.
    const QLocale vorige;
    QLocale::setDefault(QLocale(taal));
    const QString bestand = scores::bestandsGetal(getal);
    const QString lijst = scores::weergave(getal);
    QLocale::setDefault(vorige);
    QCOMPARE(bestand, inBestand);
    QCOMPARE(lijst, inLijst);
}

// The rows expect the number at the start of the text, after any leading spaces, and 0 when there
// is none.
void TstScoreTabel::numeriekeWaarde_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("waarde");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("leading spaces") << "  7" << 7.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("only a fraction") << ".5" << 0.5;
    QTest::newRow("text after the number") << "4 letters" << 4.0;
    // Reading stops at the comma, which leaves 2. The point is the decimal mark whatever the
    // language, as in the file texts of getallen_data.
    QTest::newRow("comma is not a decimal mark") << "2,5" << 2.0;
    QTest::newRow("no number") << "veel" << 0.0;
    QTest::newRow("a sign alone") << "-" << 0.0;
}

void TstScoreTabel::numeriekeWaarde()
{
    QFETCH(QString, tekst);
    QFETCH(double, waarde);
    QCOMPARE(scores::numeriekeWaarde(tekst), waarde);
}

// The guiless main creates a QCoreApplication, so these tests run without a display. The moc file
// is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstScoreTabel)
#include "tst_scoretabel.moc"
