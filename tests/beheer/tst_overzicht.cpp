// SPDX-License-Identifier: GPL-3.0-or-later
// A child's overview on paper: what goes on which page for a busy month (no
// row or chart cut by a page break, every part there, the period kept), the
// same on other paper; a quiet child and one without a right answer; the PDF
// written and read back; a target that cannot be written; and the command in
// the window, printing included.

#include "beheervenster.h"
#include "drukkemaand.h"
#include "lezer.h"
#include "nepvragen.h"
#include "overzicht.h"
#include "overzichtvenster.h"
#include "voortgangtab.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace beheer;
using S = OverzichtBlok::Soort;

// A store filled once at the start feeds these tests: a Lezer reads it, leesOverzicht gathers one
// child's figures for a period, and maakOpmaak lays them out as pages of blocks. The helpers below
// sort those blocks by part, so a test can compare rows and text without minding the page, while
// controleerPaginas holds the rules of the pages themselves. The tests of files count the pages of
// a written PDF and expect as many as maakOpmaak gives for the same figures. The clock is
// drukkemaand::nu throughout, so dates and periods come out the same on each run.
Q_DECLARE_METATYPE(Periode)

namespace {

// Owns the folder, which goes when this does. Each call of opslag() makes a new Opslag on the same
// path, so what was written through one can be read through the next.
struct Plaats {
    QTemporaryDir map;
    Opslag opslag() const
    {
        return Opslag(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {}, QString(), QStringLiteral("proef")});
    }
};

// The blocks of one part, over all pages, with the page each is on.
QList<std::pair<int, OverzichtBlok>> vanDeel(const OverzichtOpmaak &o, Onderdeel deel)
{
    // Filled page by page and in block order, which the checks on neighbours and on first and last
    // page lean on. Pages count from 0 here, from 1 in the foot.
    QList<std::pair<int, OverzichtBlok>> uit;
    for (int p = 0; p < o.paginas.size(); ++p)
        for (const OverzichtBlok &b : o.paginas[p].blokken)
            if (b.deel == deel)
                uit.append({p, b});
    return uit;
}

// Heads and headings are left out, so a table that goes on over a page reads as one list. The
// total counts as a row: four weeks give five.
QList<QStringList> rijenVan(const OverzichtOpmaak &o, Onderdeel deel)
{
    QList<QStringList> uit;
    for (const auto &[p, b] : vanDeel(o, deel))
        if (b.soort == S::Rij || b.soort == S::Totaal)
            uit << b.teksten();
    return uit;
}

// Cells are joined with a bar and blocks with a line break, so a row reads as "ei voor ij|2|fijn →
// fein" and a test can pick a line by its number.
QString tekstVan(const OverzichtOpmaak &o, Onderdeel deel)
{
    QStringList uit;
    for (const auto &[p, b] : vanDeel(o, deel))
        uit << b.teksten().join(QLatin1Char('|'));
    return uit.join(QLatin1Char('\n'));
}

// What holds on every page of every overview: nothing outside the margins or
// over another block, a row never without its column heads above it on its
// page, a heading never the last of its part on a page, the parts in their
// order, and a foot with the page number.
void controleerPaginas(const OverzichtOpmaak &o)
{
    // A check that fails here ends this function and marks the test as failed; the test that
    // called it then goes on with its own checks.
    const qsizetype n = o.paginas.size();
    QVERIFY(n >= 1);
    // Lives outside the page loop, so a part that goes on over a page is still the last one seen
    // and is not taken for a second coming.
    QList<Onderdeel> volgorde;
    for (int p = 0; p < n; ++p) {
        const QList<OverzichtBlok> &blokken = o.paginas[p].blokken;
        // The lowest edge reached so far, starting again at the top margin on each page.
        double onder = o.vlak.top();
        int voeten = 0;
        for (qsizetype i = 0; i < blokken.size(); ++i) {
            const OverzichtBlok &b = blokken[i];
            // The foot lies below the text area but still on the paper. It skips the checks that
            // follow, which are for the text area, and does not count in the order of the parts.
            // On the first of three pages its last cell reads "pagina 1 van 3".
            if (b.soort == S::Voet) {
                ++voeten;
                QCOMPARE(b.teksten().last(), QStringLiteral("pagina %1 van %2").arg(p + 1).arg(n));
                QVERIFY(b.plek.top() >= o.vlak.bottom() && b.plek.bottom() <= o.maat.height());
                continue;
            }
            // Put together beforehand, so a failed check names its block; the page counts from 1,
            // the block from 0.
            const QString waar = QStringLiteral("page %1, block %2: %3").arg(p + 1).arg(i).arg(b.teksten().join('|'));
            // The hundredth of slack is for rounding in the sums of doubles: a block may end
            // exactly on the margin.
            QVERIFY2(o.vlak.adjusted(-0.01, -0.01, 0.01, 0.01).contains(b.plek), qPrintable(waar));
            // Stricter than not overlapping: blocks have to come in the list from top to bottom,
            // so two side by side would fail as well.
            QVERIFY2(b.plek.top() >= onder - 0.01, qPrintable(waar));
            onder = b.plek.bottom();
            for (const OverzichtCel &c : b.cellen)
                QVERIFY2(c.links >= b.plek.left() - 0.01 && c.links + c.breedte <= b.plek.right() + 0.01, qPrintable(waar));
            // A part other than the last seen must be new. Kop, Grafiek, Kop would fail at the
            // third, since Kop is already in the list.
            if (volgorde.isEmpty() || volgorde.last() != b.deel) {
                QVERIFY2(!volgorde.contains(b.deel), qPrintable(waar));
                volgorde << b.deel;
            }
            // Walks back over the rows before this one to the first block of another kind. With
            // TabelKop, Rij, Rij, Totaal the total at 3 ends at 0, its column heads; if j gets to
            // -1, the page began with a row.
            if (b.soort == S::Rij || b.soort == S::Totaal) {
                qsizetype j = i - 1;
                while (j >= 0 && (blokken[j].soort == S::Rij || blokken[j].soort == S::Totaal))
                    --j;
                QVERIFY2(j >= 0 && blokken[j].soort == S::TabelKop && blokken[j].deel == b.deel, qPrintable(waar));
            }
            // The foot is a block too, so it is ruled out by its kind: a heading followed by the
            // foot alone stands at the end of its page.
            if (b.soort == S::Kop)
                QVERIFY2(i + 1 < blokken.size() && blokken[i + 1].deel == b.deel && blokken[i + 1].soort != S::Voet,
                         qPrintable(waar));
        }
        // Counted per page, so a page without a foot fails as surely as one with two.
        QCOMPARE(voeten, 1);
    }
    // A part that goes on over a page starts each next page with its heading
    // "(vervolg)".
    for (const Onderdeel deel : {Onderdeel::Grafiek, Onderdeel::Categorieen, Onderdeel::Verwarringen,
                                 Onderdeel::TeOefenen, Onderdeel::Tijd}) {
        // The blocks come in page order, so a page number that differs from the block before marks
        // the first block of this part on a new page.
        const auto blokken = vanDeel(o, deel);
        QString kop;
        for (qsizetype i = 0; i < blokken.size(); ++i) {
            const auto &[p, b] = blokken[i];
            if (i == 0) {
                QCOMPARE(b.soort, S::Kop);
                // Kept from the first page and not renewed, so a third page is also held to the
                // heading with one "(vervolg)", not two.
                kop = b.teksten().first();
            } else if (p != blokken[i - 1].first) {
                QCOMPARE(b.soort, S::Kop);
                QCOMPARE(b.teksten().first(), kop + QStringLiteral(" (vervolg)"));
            }
        }
    }
    // A short table is not parted.
    for (const Onderdeel deel : {Onderdeel::Categorieen, Onderdeel::Verwarringen, Onderdeel::TeOefenen, Onderdeel::Tijd}) {
        // The page of each row. These never go down, so first equal to last means that the rows
        // share one page.
        QList<int> op;
        for (const auto &[p, b] : vanDeel(o, deel))
            if (b.soort == S::Rij || b.soort == S::Totaal)
                op << p;
        // Six rows is the most that must stay whole, the total included: five weeks and "Samen"
        // just make six. A part without rows has nothing to keep together.
        if (!op.isEmpty() && op.size() <= 6)
            QVERIFY2(op.first() == op.last(), qPrintable(QStringLiteral("part %1").arg(int(deel))));
    }
    // Each part comes once and in this order, also for a child with nothing to show in it.
    QCOMPARE(volgorde, (QList<Onderdeel>{Onderdeel::Kop, Onderdeel::Grafiek, Onderdeel::Categorieen,
                                         Onderdeel::Verwarringen, Onderdeel::TeOefenen, Onderdeel::Tijd}));
}

// The character after "/Page" is part of what is counted, as the page tree has "/Type /Pages",
// which would otherwise count as a page.
int paginasInPdf(const QByteArray &pdf)
{
    // Qt's writer keeps its page objects uncompressed.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/")
               + pdf.count("/Type /Page>") + pdf.count("/Type /Page "));
}

// Fails no test itself: a program that does not start, takes over 30 seconds or ends with an error
// gives a text in angle brackets. The caller's check then fails and shows that text. Output is
// read as UTF-8, so pdftotext is asked for that encoding.
QString lees(const QString &programma, const QStringList &argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(programma, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes in hidden and system files, so a temporary file left beside the target would show. Sorted
// by name, to compare with a fixed list.
QStringList bestandenIn(const QString &map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The tests share m_plaats and read from it; what they write goes to temporary folders of their
// own. A test on an empty store makes one for itself. Each function ending in _data gives the rows
// for the test of the same name.
class TstOverzicht : public QObject {
    Q_OBJECT
    Plaats m_plaats;

private slots:
    // Qt Test runs this before the others and skips them if it fails, so no test works on a store
    // that is half filled.
    void initTestCase()
    {
        QVERIFY(m_plaats.map.isValid());
        QVERIFY(drukkemaand::vul(m_plaats.opslag()));
    }

    // A month of series and mistakes on A4, on A5 and on Letter turned
    // sideways (a printer may have any): pages that never cut a row or the
    // chart, and the month's figures, not those from before it.
    void eenDrukkeMaand_data()
    {
        // Width and height in millimetres, in the order maakOpmaak takes them. The smaller the
        // paper, the more page breaks the same month goes through.
        QTest::addColumn<QSizeF>("papier");
        QTest::newRow("A4") << QSizeF(210, 297);
        QTest::newRow("A5") << QSizeF(148, 210);
        QTest::newRow("Letter, landscape") << QSizeF(279.4, 215.9);
        QTest::newRow("A6") << QSizeF(105, 148);
    }

    void eenDrukkeMaand()
    {
        QFETCH(QSizeF, papier);
        // The store is read afresh for each paper, with the figures the same, so a difference
        // between rows of this test comes from the layout.
        const Lezer lezer(m_plaats.opslag());
        const OverzichtGegevens g = leesOverzicht(lezer, QStringLiteral("Sara"), Periode::VierWeken, drukkemaand::nu());
        const OverzichtOpmaak o = maakOpmaak(g, papier);
        controleerPaginas(o);
        // Makes sure there are page breaks for controleerPaginas to judge; on one page its rules
        // about going on would hold without being tried.
        QVERIFY(o.paginas.size() >= 3);

        // Compares the first four lines whole and leaves open what follows them. The 22 series
        // have ten words each, hence 220.
        QVERIFY2(tekstVan(o, Onderdeel::Kop)
                     .startsWith(QStringLiteral("Tuimel \u2013 overzicht van Sara\n"
                                                "Periode: de laatste vier weken (9 februari t/m 5 maart 2026)\n"
                                                "Gemaakt op donderdag 5 maart 2026 om 15:00.\n"
                                                "In deze periode: 22 reeksen met 220 woorden, 79 % goed; 22 min geoefend.\n")),
                 qPrintable(tekstVan(o, Onderdeel::Kop)));

        // The chart: the month's 22 series (from ten past midnight on the
        // first Monday), whole on one page at its full height.
        QCOMPARE(o.grafiek.goed.size(), 22);
        // The four weeks are whole weeks from Monday: 5 March lies in the week of 2 March, and
        // three weeks before that is 9 February.
        QCOMPARE(o.grafiek.dagen.first().second, QStringLiteral("9-2"));
        const auto grafiek = vanDeel(o, Onderdeel::Grafiek);
        // One chart block, not two halves; the loop after it also holds the heading and the other
        // blocks of this part to the same page.
        QCOMPARE(std::count_if(grafiek.cbegin(), grafiek.cend(), [](const auto &b) { return b.second.soort == S::Grafiek; }), 1);
        for (const auto &[p, b] : grafiek)
            QCOMPARE(p, grafiek.first().first);

        // Worst first, each with its line of explanation.
        const QList<QStringList> categorieen = rijenVan(o, Onderdeel::Categorieen);
        // More than the six rows that must stay together, so the order below is checked on a table
        // of some length.
        QVERIFY(categorieen.size() > 10);
        for (qsizetype i = 0; i < categorieen.size(); ++i) {
            // The cells are name with explanation, number right, number wrong and percentage
            // right. The order goes by the number wrong, not by the percentage; rows with equal
            // numbers may come either way round.
            const QStringList &r = categorieen[i];
            if (i > 0)
                QVERIFY2(categorieen[i - 1][2].toInt() >= r[2].toInt(), qPrintable(r.join('|')));
            // The first cell must be exactly the name and explanation of one category, so a row
            // that lost its explanation matches none.
            const QList<spelling::Categorie> alle = spelling::alle();
            QVERIFY2(std::any_of(alle.cbegin(), alle.cend(), [&r](spelling::Categorie c) {
                         return r[0] == spelling::naam(c) + QLatin1Char(' ') + spelling::uitleg(c);
                     }),
                     qPrintable(r[0]));
        }
        // "hond", 6 times "hont" in 22.
        const QString langer = spelling::naam(spelling::Categorie::Langermaakwoord) + QLatin1Char(' ')
                               + spelling::uitleg(spelling::Categorie::Langermaakwoord);
        // 22 less 6 leaves 16 right, and 16 of 22 is 72.7, rounded to 73 %.
        QVERIFY(categorieen.contains(QStringList{langer, QStringLiteral("16"), QStringLiteral("6"), QStringLiteral("73 %")}));

        // The confusions with their examples; "kad" for "kat" was before the month.
        const QList<QStringList> verwarringen = rijenVan(o, Onderdeel::Verwarringen);
        // Gives an empty list when no row has this name. The checks below use that both ways: a
        // confusion that should be there then fails the comparison, and one that should not be
        // there is shown to be absent.
        const auto rij = [&verwarringen](spelling::Verwarring v) {
            for (const QStringList &r : verwarringen)
                if (r[0] == spelling::naam(v))
                    return r;
            return QStringList();
        };
        QCOMPARE(rij(spelling::Verwarring::EiVoorIj).mid(1), (QStringList{QStringLiteral("11"), QStringLiteral("fijn \u2192 fein")}));
        QCOMPARE(rij(spelling::Verwarring::TweeVoorEen).mid(1), (QStringList{QStringLiteral("8"), QStringLiteral("bomen \u2192 boomen")}));
        QCOMPARE(rij(spelling::Verwarring::TVoorD).mid(1), (QStringList{QStringLiteral("6"), QStringLiteral("hond \u2192 hont")}));
        QVERIFY(rij(spelling::Verwarring::DVoorT).isEmpty());

        // The words to practise now, "kat" from before the month too, the last
        // missed first, with what was typed.
        const QList<QStringList> teOefenen = rijenVan(o, Onderdeel::TeOefenen);
        // The period does not limit this table: it tells what to practise now, so it can hold a
        // word that the tables above leave out.
        QCOMPARE(teOefenen.size(), 26);
        QCOMPARE(teOefenen.first(), (QStringList{QStringLiteral("thee"), QStringLiteral("the")}));
        QCOMPARE(teOefenen.last(), (QStringList{QStringLiteral("kat"), QStringLiteral("kad")}));
        // An answer that came too late has no typed text to show, so the second cell says so
        // instead of staying blank.
        QVERIFY(teOefenen.contains(QStringList{QStringLiteral("lucht"), QStringLiteral("(niets: te laat)")}));
        // A long table goes on over a page break, on any of these papers.
        int vervolgd = 0;
        for (const Onderdeel deel : {Onderdeel::Categorieen, Onderdeel::TeOefenen}) {
            const auto blokken = vanDeel(o, deel);
            // Adds 1 when the part starts on an earlier page than it ends. One of the two tables
            // is enough, as paper size decides which of them meets a page break.
            vervolgd += blokken.first().first < blokken.last().first;
        }
        QVERIFY(vervolgd > 0);

        // Four weeks, a minute a series; the Sunday before is not one of them.
        QCOMPARE(rijenVan(o, Onderdeel::Tijd),
                 (QList<QStringList>{{QStringLiteral("week 7: 9 t/m 15 februari 2026"), QStringLiteral("6"), QStringLiteral("6 min")},
                                     {QStringLiteral("week 8: 16 t/m 22 februari 2026"), QStringLiteral("6"), QStringLiteral("6 min")},
                                     {QStringLiteral("week 9: 23 februari t/m 1 maart 2026"), QStringLiteral("6"), QStringLiteral("6 min")},
                                     {QStringLiteral("week 10: 2 t/m 8 maart 2026"), QStringLiteral("4"), QStringLiteral("4 min")},
                                     {QStringLiteral("Samen"), QStringLiteral("22"), QStringLiteral("22 min")}}));
    }

    // Every period draws from its own series; "alles" only the weeks played.
    void dePeriode_data()
    {
        // A column of type Periode needs the metatype declared at the top.
        QTest::addColumn<Periode>("periode");
        QTest::addColumn<int>("reeksen");
        QTest::addColumn<QString>("periodeRegel");
        QTest::addColumn<int>("weken");
        // Now is Thursday 5 March, so this week runs from Monday the 2nd to today.
        QTest::newRow("this week") << Periode::DezeWeek << 4 << QStringLiteral("Periode: deze week (2 t/m 5 maart 2026)") << 1;
        QTest::newRow("four weeks") << Periode::VierWeken << 22
                                    << QStringLiteral("Periode: de laatste vier weken (9 februari t/m 5 maart 2026)") << 4;
        // One series more than the four weeks: that of Sunday 8 February, a day before they begin.
        // It brings a week of its own, so five.
        QTest::newRow("everything") << Periode::Alles << 23 << QStringLiteral("Periode: alles (8 februari t/m 5 maart 2026)") << 5;
    }

    void dePeriode()
    {
        QFETCH(Periode, periode);
        QFETCH(int, reeksen);
        QFETCH(QString, periodeRegel);
        QFETCH(int, weken);
        const Lezer lezer(m_plaats.opslag());
        const OverzichtGegevens g = leesOverzicht(lezer, QStringLiteral("Sara"), periode, drukkemaand::nu());
        const OverzichtOpmaak o = maakOpmaak(g);
        controleerPaginas(o);
        QCOMPARE(o.grafiek.goed.size(), reeksen);
        // The second line of the head; the first is the title.
        QCOMPARE(tekstVan(o, Onderdeel::Kop).split(QLatin1Char('\n'))[1], periodeRegel);
        const QList<QStringList> tijd = rijenVan(o, Onderdeel::Tijd);
        // One week gives a single row without a total, as the two would be the same; five weeks
        // give six rows.
        QCOMPARE(tijd.size(), weken == 1 ? 1 : weken + 1); // with a total below more than one week
        // The mistake "kad" was made before 9 February, so it shows whether older answers slip
        // into a shorter period.
        const bool kadGezien = tekstVan(o, Onderdeel::Verwarringen).contains(QStringLiteral("kat \u2192 kad"));
        QCOMPARE(kadGezien, periode == Periode::Alles);
    }

    // A child with one series and nothing wrong, and one without a right
    // answer: every part there, each saying what there is not.
    void eenStilleMaand_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("samen");
        // Left empty when the chart has nothing to explain.
        QTest::addColumn<QString>("grafiekZegt");
        QTest::addColumn<QString>("verwarringen");
        QTest::addColumn<QString>("teOefenen");
        QTest::addColumn<QString>("reeksen"); // in the total of the weeks
        // With one series the line has "1 reeks", not "reeksen", so this row also covers the
        // singular.
        QTest::newRow("one series, all right")
            << QStringLiteral("Tim") << QStringLiteral("In deze periode: 1 reeks met 10 woorden, 100 % goed; 1 min geoefend.")
            << QString() << QStringLiteral("Geen foute antwoorden in deze periode.")
            << QStringLiteral("Er zijn nu geen woorden om te oefenen.") << QStringLiteral("1");
        // Two series without a right answer still have a time and a row in each table; what is
        // missing is the speed.
        QTest::newRow("no right answer")
            << QStringLiteral("Noor") << QStringLiteral("In deze periode: 2 reeksen met 10 woorden, 0 % goed; 1 min geoefend.")
            << QStringLiteral("In deze periode was er nog geen goed antwoord, dus ook geen letters per minuut.")
            << QStringLiteral("ei voor ij|2|fijn \u2192 fein") << QStringLiteral("fiets|fits") << QStringLiteral("2");
    }

    void eenStilleMaand()
    {
        QFETCH(QString, kind);
        QFETCH(QString, samen);
        QFETCH(QString, grafiekZegt);
        QFETCH(QString, verwarringen);
        QFETCH(QString, teOefenen);
        QFETCH(QString, reeksen);
        const Lezer lezer(m_plaats.opslag());
        const OverzichtOpmaak o = maakOpmaak(leesOverzicht(lezer, kind, Periode::VierWeken, drukkemaand::nu()));
        controleerPaginas(o);
        // The fourth line of the head, after title, period and date.
        QCOMPARE(tekstVan(o, Onderdeel::Kop).split(QLatin1Char('\n'))[3], samen);
        // Checked both ways: the remark must be there for Noor and must be absent for Tim. The
        // full sentence is compared after it.
        QCOMPARE(tekstVan(o, Onderdeel::Grafiek).contains(QStringLiteral("geen goed antwoord")), !grafiekZegt.isEmpty());
        if (!grafiekZegt.isEmpty())
            QVERIFY(tekstVan(o, Onderdeel::Grafiek).contains(grafiekZegt));
        // Noor's speed is 0 only for want of a right answer: the paper leaves it out.
        QCOMPARE(o.grafiek.snelheid.contains(std::nullopt), kind == QStringLiteral("Noor"));
        QVERIFY2(tekstVan(o, Onderdeel::Verwarringen).contains(verwarringen), qPrintable(tekstVan(o, Onderdeel::Verwarringen)));
        QVERIFY2(tekstVan(o, Onderdeel::TeOefenen).contains(teOefenen), qPrintable(tekstVan(o, Onderdeel::TeOefenen)));
        // The last row of the weeks is the total, also when just one of the four weeks was played.
        QCOMPARE(rijenVan(o, Onderdeel::Tijd).last(), (QStringList{QStringLiteral("Samen"), reeksen, QStringLiteral("1 min")}));
    }

    // The PDF as another program reads it: A4, the pages laid out, the text
    // as text (the name, the examples with their arrow, the page numbers).
    void dePdfTeruggelezen()
    {
        const Lezer lezer(m_plaats.opslag());
        const OverzichtGegevens g = leesOverzicht(lezer, QStringLiteral("Sara"), Periode::VierWeken, drukkemaand::nu());
        QTemporaryDir map;
        // A name with a space in it, as the one offered to the user has, so the path is tried that
        // way too.
        const QString pad = map.filePath(QStringLiteral("Overzicht Sara.pdf"));
        QString reden;
        QVERIFY2(bewaarOverzichtPdf(g, pad, &reden), qPrintable(reden));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-1."));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // The same figures laid out again, to know how many pages the file must have.
        const int n = int(maakOpmaak(g).paginas.size());
        QVERIFY(n >= 2);
        QCOMPARE(paginasInPdf(pdf), n);
        // Nothing but the PDF may be left in the folder, no temporary file either.
        QCOMPARE(bestandenIn(map.path()), QStringList{QStringLiteral("Overzicht Sara.pdf")});

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The checks above need no other program and have been made by now; from here on the file
        // is read back by poppler's tools.
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed: the file is not read back");
        const QString info = lees(pdfinfo, {pad});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(n))), qPrintable(info));
        // A4 in points is 210 / 25.4 × 72 = 595.3 by 297 / 25.4 × 72 = 841.9, so both 841 and 842
        // are taken, with or without decimals.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Overzicht van Sara\\n"))), qPrintable(info));
        const QString tekst = lees(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pad, QStringLiteral("-")});
        // pdftotext ends each page with a form feed; the empty piece after the last one is
        // dropped, or there would be a page too many.
        const QStringList paginas = tekst.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(paginas.size(), n);
        QVERIFY2(paginas[0].contains(QStringLiteral("Tuimel \u2013 overzicht van Sara")), qPrintable(paginas[0]));
        QVERIFY(paginas[0].contains(QStringLiteral("Goed en snel, per reeks")));
        QVERIFY(paginas[0].contains(QStringLiteral("letters per minuut (rechts)")));
        QVERIFY2(tekst.contains(QStringLiteral("fijn \u2192 fein")), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("bomen \u2192 boomen")));
        QVERIFY(tekst.contains(QStringLiteral("Woorden om te oefenen")));
        QVERIFY(tekst.contains(QStringLiteral("Tijd geoefend per week")));
        for (int i = 0; i < n; ++i)
            QVERIFY2(paginas[i].contains(QStringLiteral("pagina %1 van %2").arg(i + 1).arg(n)), qPrintable(paginas[i]));
    }

    // A target that cannot be written: told why in Dutch, nothing left under
    // the chosen name (an earlier file there stays as it was), nothing beside it.
    void eenDoelDatNietKan_data()
    {
        QTest::addColumn<QString>("geval");
        // The marks are filled in by the test, as the folder is new on each run.
        QTest::addColumn<QString>("reden"); // %1: the folder, %2: the file
        QTest::newRow("no such folder") << QStringLiteral("geen map") << QStringLiteral("de map %1 bestaat niet");
        QTest::newRow("a folder of that name") << QStringLiteral("een map") << QStringLiteral("%2 is een map");
        QTest::newRow("the disk takes a kilobyte") << QStringLiteral("te klein") << QStringLiteral("de schijf nam het bestand niet aan");
        QTest::newRow("a folder closed to writing") << QStringLiteral("alleen lezen") << QStringLiteral("u mag niet schrijven in de map %1");
    }

    void eenDoelDatNietKan()
    {
        QFETCH(QString, geval);
        QFETCH(QString, reden);
        QTemporaryDir tmp;
        QString map = tmp.filePath(QStringLiteral("uit"));
        QVERIFY(QDir().mkpath(map));
        QString pad = map + QStringLiteral("/overzicht.pdf");
        // Stands for an earlier file under the chosen name; at the end it must still have these
        // bytes.
        const QByteArray oud("het overzicht van vorige week");
        {
            // In a block of its own, so the file is closed and its bytes are on disk before the
            // window tries to write there.
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(oud) == oud.size());
        }
        // The target moves elsewhere, while the earlier file stays in "uit", where the last checks
        // look in each case.
        if (geval == QStringLiteral("geen map")) {
            map = tmp.filePath(QStringLiteral("nergens"));
            pad = map + QStringLiteral("/overzicht.pdf");
        } else if (geval == QStringLiteral("een map")) {
            // The target itself is now a folder, which no file can replace.
            pad = map + QStringLiteral("/map.pdf");
            QVERIFY(QDir().mkpath(pad));
        }
#ifdef Q_OS_WIN
        if (geval == QStringLiteral("te klein") || geval == QStringLiteral("alleen lezen"))
            QSKIP("a file size limit and a folder's rights are Linux's here");
#else
        // Rights on a folder do not hold root back, so the write would succeed and the case would
        // prove nothing.
        if (geval == QStringLiteral("alleen lezen") && ::geteuid() == 0)
            QSKIP("root writes in any folder (the unprivileged run takes this case)");
#endif
        NepVragen vragen;
        Gedeeld gedeeld(m_plaats.opslag(), vragen, &drukkemaand::nu);
        OverzichtVenster venster(gedeeld, QStringLiteral("Sara"));
        vragen.bestanden << pad;
        // Starts as true, so the check below passes on an answer of false from bewaarPdf and not
        // on a value left over.
        bool bewaard = true;
#ifndef Q_OS_WIN
        if (geval == QStringLiteral("alleen lezen")) {
            // The owner may list and enter the folder but make no file in it. The rights are put
            // back before the checks, because a failed check leaves the function and the temporary
            // folder could then not be emptied.
            QVERIFY(QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            bewaard = venster.bewaarPdf();
            QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else if (geval == QStringLiteral("te klein")) {
            // The old limit is kept, to be put back after the call.
            rlimit was{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
            // Has to come before the limit: going over it sends SIGXFSZ, which ends the process by
            // default. Once ignored, the write just fails and the window gets to report it.
            const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit grens = was;
            // The soft limit alone is lowered; with the hard one left as it was, the process may
            // raise it again. It holds for the whole process, so it spans no more than this one
            // call.
            grens.rlim_cur = 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &grens), 0);
            bewaard = venster.bewaarPdf();
            ::setrlimit(RLIMIT_FSIZE, &was);
            // After the limit is back, so no write in between can meet the signal's old handling.
            std::signal(SIGXFSZ, signaal);
        } else
#endif
        {
            bewaard = venster.bewaarPdf();
        }
        QVERIFY(!bewaard);
        // One question and one message: the window neither asks for another name nor reports the
        // failure twice.
        QCOMPARE(vragen.vragen, QStringList{QStringLiteral("Overzicht opslaan als PDF")});
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY(vragen.meldingen[0].fout);
        QCOMPARE(vragen.meldingen[0].titel, QStringLiteral("Overzicht opslaan als PDF"));
        // The reason gets its folder and file first, in a copy of reden. The outer arg then puts
        // in both texts at once, so a percent sign in a path is not taken for a mark.
        QCOMPARE(vragen.meldingen[0].tekst, QStringLiteral("%1 is niet geschreven: %2.")
                                                .arg(QDir::toNativeSeparators(pad),
                                                     QString(reden).replace(QStringLiteral("%1"), QDir::toNativeSeparators(map))
                                                         .replace(QStringLiteral("%2"), QDir::toNativeSeparators(pad))));
        // In the case of the folder, map.pdf is the one the test made itself.
        const QStringList blijft = geval == QStringLiteral("een map")
                                       ? QStringList{QStringLiteral("map.pdf"), QStringLiteral("overzicht.pdf")}
                                       : QStringList{QStringLiteral("overzicht.pdf")};
        QCOMPARE(bestandenIn(tmp.filePath(QStringLiteral("uit"))), blijft);
        QFile f(tmp.filePath(QStringLiteral("uit/overzicht.pdf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), oud);
        // Nothing was written inside the folder that bore the chosen name.
        if (geval == QStringLiteral("een map"))
            QVERIFY(bestandenIn(pad).isEmpty());
    }

    // The name offered for the file holds nothing that leads elsewhere.
    void deNaamVanHetBestand_data()
    {
        // The date in each name is that of gemaakt, written without leading zeros.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("naam");
        QTest::newRow("a name") << QStringLiteral("Sara") << QStringLiteral("Overzicht Sara 5-3-2026.pdf");
        // Slashes become underscores and dots may stay: without a separator ".." is just part of a
        // name.
        QTest::newRow("a path") << QStringLiteral("../../etc/passwd") << QStringLiteral("Overzicht .._.._etc_passwd 5-3-2026.pdf");
        // Each refused character gives its own underscore, without merging: the three after "c"
        // become three.
        QTest::newRow("what Windows refuses") << QStringLiteral("a:b*c?\"<d>|e\\f") << QStringLiteral("Overzicht a_b_c___d__e_f 5-3-2026.pdf");
        // The break inside the name becomes an underscore; the space and dots at the end are
        // dropped, not replaced.
        QTest::newRow("a line break, dots at the end") << QStringLiteral("Sa\nra ..") << QStringLiteral("Overzicht Sa_ra 5-3-2026.pdf");
        // Nothing is left of such a name, so "kind" takes its place.
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("Overzicht kind 5-3-2026.pdf");
    }

    void deNaamVanHetBestand()
    {
        QFETCH(QString, kind);
        QFETCH(QString, naam);
        // The file name needs no more than the child and the moment of making, so no store is
        // read.
        OverzichtGegevens g;
        g.kind = kind;
        g.gemaakt = drukkemaand::nu();
        QCOMPARE(overzichtBestandsnaam(g), naam);
    }

    // The command in the window: the child shown in Voortgang, a period, the
    // PDF where the grown-up chooses, said in the status bar; and printing
    // through a QPrinter, here one that prints to a file.
    void hetVensterMaaktHetOverzicht()
    {
        NepVragen vragen;
        BeheerVenster v(m_plaats.opslag(), vragen, &drukkemaand::nu);
        v.toonKind(QStringLiteral("Noor"));
        // Found by object name, as is the window below; a new name in the window's code must be
        // followed here.
        auto *knop = v.findChild<QPushButton *>(QStringLiteral("overzichtKnop"));
        QVERIFY(knop && knop->isEnabled());
        knop->click();
        auto *venster = v.findChild<OverzichtVenster *>(QStringLiteral("overzichtVenster"));
        QVERIFY(venster);
        QVERIFY(venster->isVisible());
        QCOMPARE(venster->gegevens().kind, QStringLiteral("Noor"));
        QCOMPARE(venster->periode(), Periode::VierWeken);
        // Must renew the figures as well: the window's gegevens() is read right after it. Noor's
        // two series both lie in this week.
        venster->zetPeriode(Periode::DezeWeek);
        QCOMPARE(venster->gegevens().reeksen.size(), 2);

        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("noor.pdf"));
        vragen.bestanden << pad;
        QVERIFY(venster->bewaarPdf());
        QVERIFY(vragen.meldingen.isEmpty());
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // The file follows the period now set in the window, not the four weeks it opened with.
        QCOMPARE(paginasInPdf(pdf), int(maakOpmaak(venster->gegevens()).paginas.size()));
        QCOMPARE(v.statusBar()->currentMessage(),
                 QStringLiteral("Overzicht van Noor bewaard als %1").arg(QDir::toNativeSeparators(pad)));

        // On A5, from its second page on, the last first, as a print dialog may set it.
        const int n = int(maakOpmaak(venster->gegevens(), QSizeF(148, 210)).paginas.size());
        // With at least three pages, 2 to n holds two or more, without which the reversed order
        // could not be seen.
        QVERIFY(n >= 3);
        // Set up in code as a print dialog would leave it. With n at 3 the file should hold page 3
        // and then page 2.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(map.filePath(QStringLiteral("gedrukt.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, n);
        printer.setPageOrder(QPrinter::LastPageFirst);
        QVERIFY(venster->drukAf(printer));
        QFile gedrukt(printer.outputFileName());
        QVERIFY(gedrukt.open(QIODevice::ReadOnly));
        QCOMPARE(paginasInPdf(gedrukt.readAll()), n - 1);
        // Without pdftotext just the number of pages is checked; no skip here, as the status bar
        // still has to be looked at.
        if (const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext")); !pdftotext.isEmpty()) {
            const QStringList paginas = lees(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), printer.outputFileName(),
                                                         QStringLiteral("-")})
                                            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            QCOMPARE(paginas.size(), n - 1);
            // Both marks are %1, so one arg fills them with n. The foot keeps the number the page
            // has in the whole overview, though it comes first in this file.
            QVERIFY2(paginas.first().contains(QStringLiteral("pagina %1 van %1").arg(n)), qPrintable(paginas.first()));
            QVERIFY2(paginas.last().contains(QStringLiteral("pagina 2 van %1").arg(n)), qPrintable(paginas.last()));
        }
        // What follows "naar" is left open, as it names the target of the print.
        QVERIFY(v.statusBar()->currentMessage().startsWith(QStringLiteral("Overzicht van Noor afgedrukt naar ")));
        venster->close();
    }

    // Without a child there is nothing to print: said, no dialog.
    void zonderKindGeenOverzicht()
    {
        // A store of its own, as the shared one has children in it.
        QTemporaryDir leeg;
        NepVragen vragen;
        BeheerVenster v(Opslag(Opslag::Bron{leeg.filePath(QStringLiteral("eigen")), {}, QString(), QStringLiteral("proef")}),
                        vragen, &drukkemaand::nu);
        v.toonKind(QString());
        QVERIFY(!v.findChild<QPushButton *>(QStringLiteral("overzichtKnop"))->isEnabled());
        // Called directly, since a disabled button takes no click; it has to refuse by itself,
        // with a null pointer and a message.
        QCOMPARE(v.voortgangTab().openOverzicht(), nullptr);
        QCOMPARE(vragen.meldingen.size(), 1);
        QCOMPARE(vragen.meldingen[0].tekst, QStringLiteral("Er is nog niets gespeeld, dus er is nog geen overzicht te maken."));
        QVERIFY(!v.findChild<OverzichtVenster *>());
    }
};

// Makes a QApplication, which the windows, the button and the status bar in these tests need.
QTEST_MAIN(TstOverzicht)
#include "tst_overzicht.moc"
