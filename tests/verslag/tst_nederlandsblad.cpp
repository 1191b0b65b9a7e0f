// SPDX-License-Identifier: GPL-3.0-or-later
// The export a Dutch teacher opens, opened as a spreadsheet set to Dutch opens
// it: LibreOffice Calc, headless, reads the file (";" between fields, UTF-8,
// the Dutch locale) and writes it as a flat OpenDocument sheet, whose cells
// are read back here: one column a field, a name with a semicolon and quotes
// in one cell as it was typed, the duration a number with its decimals, the
// date a date and the time a time, nothing run as a formula.
//
// Skipped (exit code 77) where LibreOffice is not installed.

#include "csv.h"
#include "export.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
struct Cel {
    QString soort; // office:value-type
    QString waarde;
    QString tekst;
    bool formule = false;
};
using Blad = QList<QList<Cel>>;

QString soffice()
{
    for (const char *naam : {"soffice", "libreoffice"})
        if (const QString pad = QStandardPaths::findExecutable(QString::fromLatin1(naam)); !pad.isEmpty())
            return pad;
    return {};
}

// The cells of the first table of a flat OpenDocument sheet, rows with
// nothing in them left out, trailing empty cells too.
Blad leesBlad(const QByteArray &xml)
{
    Blad blad;
    QXmlStreamReader r(xml);
    QList<Cel> rij;
    Cel cel;
    int herhaald = 1;
    bool inCel = false;
    int inTekst = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("table-row")) {
            rij.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("table-row")) {
            while (!rij.isEmpty() && rij.back().soort.isEmpty() && rij.back().tekst.isEmpty())
                rij.removeLast();
            if (!rij.isEmpty())
                blad << rij;
        } else if (r.isStartElement() && r.name() == QLatin1String("table-cell")) {
            const auto a = r.attributes();
            cel = Cel{a.value(QLatin1String("office:value-type")).toString(), {}, {},
                      a.hasAttribute(QLatin1String("table:formula"))};
            for (const char *w : {"office:value", "office:date-value", "office:time-value"})
                if (a.hasAttribute(QLatin1String(w)))
                    cel.waarde = a.value(QLatin1String(w)).toString();
            herhaald = qBound(1, a.value(QLatin1String("table:number-columns-repeated")).toInt(), 64);
            inCel = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("table-cell")) {
            for (int i = 0; i < herhaald; ++i)
                rij << cel;
            inCel = false;
        } else if (r.isStartElement() && r.name() == QLatin1String("p")) {
            ++inTekst;
        } else if (r.isEndElement() && r.name() == QLatin1String("p")) {
            --inTekst;
        } else if (inCel && inTekst > 0 && r.isCharacters()) {
            cel.tekst += r.text();
        } else if (r.isEndElement() && r.name() == QLatin1String("table")) {
            break;
        }
    }
    return blad;
}
} // namespace

class tst_NederlandsBlad : public QObject {
    Q_OBJECT

private slots:
    void geopendInKolommen();
};

void tst_NederlandsBlad::geopendInKolommen()
{
    QTemporaryDir map;
    const QString db = map.filePath(QStringLiteral("pc-a.sqlite"));
    {
        Schrijver s({db, QStringLiteral("pc-a")});
        const QDateTime begin = hulp::lokaal(2024, 3, 4, 10, 15, 0);
        Oefening o = hulp::oefening(QStringLiteral("de Vries; Jan \"JJ\""), QStringLiteral("fijn"), Oordeel::Fout,
                                    hulp::lokaal(2024, 3, 4, 10, 15, 2, 345), QStringLiteral("r1"), begin, 4521);
        o.antwoord = QStringLiteral("fein");
        s.schrijf(o);
        Oefening formule = hulp::oefening(QStringLiteral("=1+1"), QStringLiteral("boom"), Oordeel::Goed,
                                          hulp::lokaal(2024, 7, 1, 23, 59, 59, 999), QStringLiteral("r2"),
                                          hulp::lokaal(2024, 7, 1, 23, 59, 0), 60000);
        formule.antwoord = QStringLiteral("boom");
        s.schrijf(formule);
        QVERIFY(s.wachtTotKlaar());
    }
    const QString csv = map.filePath(QStringLiteral("export.csv"));
    const verslag::ExportUitslag uitslag = verslag::exporteer({db}, {}, csv, verslag::Indeling::Nederlands);
    QVERIFY2(uitslag.gelukt, qPrintable(uitslag.reden));

    // A profile of this run's own, so that runs beside each other never share one.
    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(soffice(), {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(map.filePath(QStringLiteral("profiel"))).toString(),
                         QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:59,34,76,1,,1043"),
                         QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                         map.filePath(QStringLiteral("uit")), csv});
    QVERIFY(lo.waitForFinished(120000));
    const QByteArray gezegd = lo.readAll();
    QVERIFY2(lo.exitCode() == 0, gezegd.constData());
    const QByteArray xml = hulp::bytes(map.filePath(QStringLiteral("uit/export.fods")));
    QVERIFY2(!xml.isEmpty(), gezegd.constData());

    const Blad blad = leesBlad(xml);
    QCOMPARE(blad.size(), 3);
    const QList<Cel> &kop = blad[0];
    QCOMPARE(kop.size(), 16);
    QCOMPARE(kop[0].tekst, QStringLiteral("datum"));
    QCOMPARE(kop[7].tekst, QStringLiteral("duur (s)"));
    QCOMPARE(kop[15].tekst, QStringLiteral("verwarring"));

    const QList<Cel> &fijn = blad[1];
    QCOMPARE(fijn.size(), 16);
    QCOMPARE(fijn[0].soort, QStringLiteral("date"));
    QCOMPARE(fijn[0].waarde, QStringLiteral("2024-03-04"));
    QCOMPARE(fijn[1].soort, QStringLiteral("time"));
    QCOMPARE(fijn[1].waarde, QStringLiteral("PT10H15M02S"));
    QCOMPARE(fijn[2].soort, QStringLiteral("string"));
    QCOMPARE(fijn[2].tekst, QStringLiteral("de Vries; Jan \"JJ\""));
    QCOMPARE(fijn[4].tekst, QStringLiteral("fijn"));
    QCOMPARE(fijn[5].tekst, QStringLiteral("fein"));
    QCOMPARE(fijn[7].soort, QStringLiteral("float"));
    QCOMPARE(fijn[7].waarde.toDouble(), 4.521);
    QCOMPARE(fijn[8].soort, QStringLiteral("float"));
    QCOMPARE(fijn[11].waarde, QStringLiteral("2024-03-04"));
    QCOMPARE(fijn[12].waarde, QStringLiteral("PT10H15M00S"));
    QCOMPARE(fijn[14].tekst, QStringLiteral("ei-ij"));
    QCOMPARE(fijn[15].tekst, QStringLiteral("ei-voor-ij"));

    // Summer time, local: the date of the day it was played there.
    const QList<Cel> &formule = blad[2];
    QCOMPARE(formule[0].waarde, QStringLiteral("2024-07-01"));
    QCOMPARE(formule[1].waarde, QStringLiteral("PT23H59M59S"));
    QCOMPARE(formule[7].waarde.toDouble(), 60.0);
    QVERIFY(!formule[2].formule);
    QCOMPARE(formule[2].soort, QStringLiteral("string"));
    QVERIFY2(formule[2].tekst.endsWith(QStringLiteral("=1+1")), qPrintable(formule[2].tekst));
    for (const Cel &c : formule)
        QVERIFY(!c.formule);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (soffice().isEmpty()) {
        std::printf("SKIP: LibreOffice (soffice) is not installed, so the Dutch sheet cannot be opened in it\n");
        return 77;
    }
    tst_NederlandsBlad t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_nederlandsblad.moc"
