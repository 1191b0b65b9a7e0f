// SPDX-License-Identifier: GPL-3.0-or-later
// The class's names: a teacher's pasted text made into a list (each child
// once, bounded as the top ten's names are), the name typed in the name
// dialog that becomes the class's spelling or stays exactly as typed, and the
// file beside the settings, saved and read back, and not read through a link,
// a pipe or when huge. Children renamed and merged: the names recorded read as
// the names now, in the order the renames were made; the renames' file.

#include "klashulp.h"
#include "hernoemd.h"
#include "logvanger.h"
#include "namen.h"

#include <QTemporaryDir>
#include <QTest>

using namespace klas;

// Checks the class's names in two layers. The pure rules (cutting up pasted text, matching a typed
// name, following renames, refusing one) run on tables: each `_data` function fills rows and the
// function of the same name fetches them one by one. The file tests work in a temporary folder
// that init() makes anew and plaatsen() turns into paths, so nothing written by one test reaches
// the next. They save, compare the bytes on disk and read back, then spoil the file or put
// something else in its place.
class tst_KlasNamen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each row of a table.
    void init();

    void geplakteNamen_data();
    void geplakteNamen();
    void hoogstensMaxNamen();
    void getypteNaam_data();
    void getypteNaam();
    void bewarenEnTerugLezen();
    void vreemdNamenbestandWordtNietGelezen_data();
    void vreemdNamenbestandWordtNietGelezen();
    void hernoemdeNamen_data();
    void hernoemdeNamen();
    void watNietTeHernoemenIs_data();
    void watNietTeHernoemenIs();
    void hernoemenBewaartElkeHernoeming();

private:
    Plaatsen plaatsen() const;
    // Owns the folder of the running test; replacing it removes the old folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_map;
};

void tst_KlasNamen::init()
{
    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
}

// Builds the paths from m_map, so init() must have run. Only the class folder is made on disk
// here; the data folder is named but not created.
Plaatsen tst_KlasNamen::plaatsen() const
{
    Opslag::Bron bron;
    bron.eigenMap = QDir(m_map->path()).filePath(QStringLiteral("data"));
    bron.klasMap = QDir(m_map->path()).filePath(QStringLiteral("klas"));
    QDir().mkpath(bron.klasMap);
    return Plaatsen::uit(bron);
}

void tst_KlasNamen::geplakteNamen_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QStringList>("weggelaten"); // "text: the start of the reason"

    // Spaces at the ends go, those inside "Daan de Vries" stay. The blank line gives no name and
    // is not reported as left out either.
    QTest::newRow("one a line, CR LF, blank lines, spaces at the ends")
        << "Sara\r\n  Daan de Vries \r\n\r\nZoë\n" << QStringList{"Sara", "Daan de Vries", "Zoë"} << QStringList{};
    // The pieces between ",," and between the comma and the tab are empty; they vanish without a
    // reason, as blank lines do.
    QTest::newRow("a spreadsheet's row or column: tabs, commas, semicolons")
        << "Sara\tDaan;Mo, Lotte,,\tEmma" << QStringList{"Sara", "Daan", "Mo", "Lotte", "Emma"} << QStringList{};
    // What is left out is told in the order met, in the child's own spelling but without the outer
    // spaces: "Sara " is reported as "Sara". "Saar" differs by a letter and stays.
    QTest::newRow("the same child by case and end spaces: the first spelling stays")
        << "Sara\nsara\nSara \n SARA\nSaar" << QStringList{"Sara", "Saar"}
        << QStringList{"sara: dubbel", "Sara: dubbel", "SARA: dubbel"};
    // The second line is reported with the single letter U+00EB, not with the e and mark that went
    // in, so a name is composed before it is compared and reported.
    QTest::newRow("an accent typed as a letter and a mark is the same letter")
        << QStringLiteral("Zo\u00EB\nzoe\u0308") << QStringList{QStringLiteral("Zo\u00EB")}
        << QStringList{QStringLiteral("zo\u00EB: dubbel")};
    QTest::newRow("32 characters fit, 33 do not")
        << QString(QString(32, QLatin1Char('a')) + "\n" + QString(33, QLatin1Char('b')))
        << QStringList{QString(32, QLatin1Char('a'))} << QStringList{QString(33, QLatin1Char('b')) + ": te lang: 33 tekens"};
    // A name holding U+200B or the control character U+0007 is refused whole: no "Sara" or "Mo" is
    // made from what remains.
    QTest::newRow("invisible characters")
        << QStringLiteral("Sa\u200Bra\nMo\u0007\nDaan") << QStringList{"Daan"}
        << QStringList{QStringLiteral("Sa\u200Bra: een naam kan geen onzichtbare"), QStringLiteral("Mo\u0007: een naam kan geen onzichtbare")};
    QTest::newRow("nothing but separators") << " ,;\t\n\r\n" << QStringList{} << QStringList{};
}

void tst_KlasNamen::geplakteNamen()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, namen);
    QFETCH(QStringList, weggelaten);
    const Namen uit = namenUit(tekst);
    QCOMPARE(uit.namen, namen);
    // QCOMPARE leaves the function when it fails, so the loop below can index both lists by the
    // same i.
    QCOMPARE(uit.weggelaten.size(), weggelaten.size());
    // Only the start of each reason is compared; the wording after it may change without touching
    // the table.
    for (qsizetype i = 0; i < weggelaten.size(); ++i) {
        const QString gezegd = uit.weggelaten[i].tekst + QStringLiteral(": ") + uit.weggelaten[i].reden;
        QVERIFY2(gezegd.startsWith(weggelaten[i]), qPrintable(gezegd));
    }
}

// With a bound of 100 the text holds 105 different names and one double, so 100 are kept and 6
// left out: five over the bound and "KIND 1".
void tst_KlasNamen::hoogstensMaxNamen()
{
    QStringList veel;
    for (int i = 1; i <= MaxNamen + 5; ++i)
        veel << QStringLiteral("kind %1").arg(i);
    veel << QStringLiteral("KIND 1"); // a double past the bound is still a double
    const Namen uit = namenUit(veel.join(QLatin1Char('\n')));
    QCOMPARE(uit.namen.size(), MaxNamen);
    // The names kept are the first ones, not a choice from the whole list.
    QCOMPARE(uit.namen.back(), QStringLiteral("kind %1").arg(MaxNamen));
    QCOMPARE(uit.weggelaten.size(), 6);
    // The number is spelled out here, so this check has to move along when MaxNamen does.
    QVERIFY(uit.weggelaten.front().reden.startsWith(QStringLiteral("meer dan 100 namen")));
    QVERIFY(uit.weggelaten.back().reden.startsWith(QStringLiteral("dubbel")));
}

void tst_KlasNamen::getypteNaam_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("naam");
    const QStringList klas{"Sara", "Daan de Vries", QStringLiteral("Zo\u00EB")};
    QTest::newRow("as the class writes it") << "Sara" << "Sara";
    QTest::newRow("lower case") << "sara" << "Sara";
    QTest::newRow("spaces at the ends") << "  SARA " << "Sara";
    QTest::newRow("an accent typed as a mark") << QStringLiteral("zoe\u0308") << QStringLiteral("Zo\u00EB");
    // Case is ignored, but the two spaces after "daan" are not folded into one. There is no match,
    // and the text comes back in lower case as typed.
    QTest::newRow("inner spaces count") << "daan  de vries" << "daan  de vries";
    // The outer spaces are ignored only for matching; without a match they come back too.
    QTest::newRow("not a name of the class: exactly as typed") << " Saar " << " Saar ";
    QTest::newRow("spaces only stay spaces") << "   " << "   ";
    QTest::newRow("empty stays empty (the dialog makes it vriendje)") << "" << "";
}

void tst_KlasNamen::getypteNaam()
{
    QFETCH(QString, getypt);
    QFETCH(QString, naam);
    QCOMPARE(naamVoor(getypt, {"Sara", "Daan de Vries", QStringLiteral("Zo\u00EB")}), naam);
}

void tst_KlasNamen::bewarenEnTerugLezen()
{
    const Plaatsen p = plaatsen();
    // No file yet is an ordinary state: it reads as an empty list.
    QCOMPARE(leesNamen(p), QStringList{});
    const QStringList namen = namenUit(QStringLiteral("Sara\nZoë\nMo\n")).namen;
    QString reden;
    QVERIFY2(bewaarNamen(p, namen, &reden), qPrintable(reden));
    // Compared as bytes, which fixes the format: UTF-8 (ë is C3 AB), one name a line, LF after the
    // last one too.
    QCOMPARE(klashulp::inhoud(p.namenBestand()), QByteArray("Sara\nZo\xC3\xAB\nMo\n"));
    QCOMPARE(leesNamen(p), namen);
    // What the caller hands in is held to the same rules.
    QVERIFY2(bewaarNamen(p, {"Sara", " sara", "a,b"}, &reden), qPrintable(reden));
    // " sara" falls away as a double of "Sara", and "a,b" is cut at its comma into two names. Zoë
    // and Mo are gone, as saving replaces the whole list.
    QCOMPARE(leesNamen(p), (QStringList{"Sara", "a", "b"}));
    // A teacher's list saved in Windows-1252 by another editor.
    QVERIFY(klashulp::maakBestand(p.namenBestand(), "Zo\xEB\r\nDaan\r\n"));
    // A lone EB followed by a line end is not valid UTF-8, so the reader has to fall back to the
    // older encoding to get ë.
    QCOMPARE(leesNamen(p), (QStringList{QStringLiteral("Zo\u00EB"), "Daan"}));
}

void tst_KlasNamen::vreemdNamenbestandWordtNietGelezen_data()
{
    QTest::addColumn<klashulp::Vreemd>("soort");
    QTest::newRow("a link") << klashulp::Vreemd::Koppeling;
    QTest::newRow("a pipe") << klashulp::Vreemd::Pijp;
    QTest::newRow("a huge file") << klashulp::Vreemd::Groot;
}

void tst_KlasNamen::vreemdNamenbestandWordtNietGelezen()
{
    QFETCH(klashulp::Vreemd, soort);
    // Not each system can make every kind; the reason given then skips the row instead of failing
    // it.
    if (const char *waarom = klashulp::nietTeMaken(soort))
        QSKIP(waarom);
    const Plaatsen p = plaatsen();
    // The content holds a proper name, so a reader that followed the link would return "Sara" and
    // fail the comparison below.
    QVERIFY(klashulp::maakVreemd(soort, p.namenBestand(), "Sara\n", QDir(m_map->path()).filePath(QStringLiteral("elders"))));
    // Has to exist before leesNamen() runs, or the warning counted below would be missed.
    Logvanger log("tuimel.klas");
    QCOMPARE(leesNamen(p), QStringList{});
    QCOMPARE(log.waarschuwingen.size(), 1);
}

void tst_KlasNamen::hernoemdeNamen_data()
{
    // Renames as "van>naar@minute", in the file's order; queries as "recorded=now".
    QTest::addColumn<QStringList>("hernoemingen");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QString>("kind");          // a name now ...
    QTest::addColumn<QStringList>("opgeslagen"); // ... and every name recorded for it

    QTest::newRow("none") << QStringList{} << QStringList{"Sara=Sara"} << "Sara" << QStringList{"Sara"};
    // Renames match by exact spelling, unlike the class's list: "sarra" is not touched by a rename
    // of "Sarra".
    QTest::newRow("a typo merged") << QStringList{"Sarra>Sara@1"} << QStringList{"Sarra=Sara", "Sara=Sara", "sarra=sarra"}
                                   << "Sara" << QStringList{"Sara", "Sarra"};
    // "Sarra" becomes "Sara" at minute 1 and goes along to "Sara de Vries" at minute 2. The
    // recorded names come with the present one first, then back to the oldest.
    QTest::newRow("renamed again: both follow")
        << QStringList{"Sarra>Sara@1", "Sara>Sara de Vries@2"}
        << QStringList{"Sarra=Sara de Vries", "Sara=Sara de Vries"} << "Sara de Vries"
        << QStringList{"Sara de Vries", "Sara", "Sarra"};
    // The same renames with the lines swapped give the same result, because the times decide.
    // Nobody is called "Sara" now, so asking for it gives an empty list.
    QTest::newRow("in the order made, not the file's")
        << QStringList{"Sara>Sara de Vries@2", "Sarra>Sara@1"}
        << QStringList{"Sarra=Sara de Vries", "Sara=Sara de Vries"} << "Sara" << QStringList{};
    // An old "Mo" reads as "Mohammed", since the later rename of "Moos" does not reach back. The
    // present "Mo" therefore owns only what was recorded as "Moos".
    QTest::newRow("a name given to another child after it was renamed away")
        << QStringList{"Mo>Mohammed@1", "Moos>Mo@2"} << QStringList{"Mo=Mohammed", "Moos=Mo"} << "Mo" << QStringList{"Moos"};
    // The window renames by the name it shows, cut as the readers cut it; a
    // child who types the whole name again is the same child.
    QTest::newRow("a long name renamed by its cut")
        << QStringList{"Anna-Sophie Catharina van den Be>Anna@1"}
        << QStringList{"Anna-Sophie Catharina van den Berg-Jansen=Anna", "Anna-Sophie Catharina van den Be=Anna",
                       "Anna-Sophie=Anna-Sophie"}
        << "Anna-Sophie Catharina van den Berg-Jansen" << QStringList{};
    // A chain that returns to its start must end, and each spelling is listed once.
    QTest::newRow("renamed there and back: one child")
        << QStringList{"Daan>Daantje@1", "Daantje>Daan@2"} << QStringList{"Daan=Daan", "Daantje=Daan"} << "Daan"
        << QStringList{"Daan", "Daantje"};
}

void tst_KlasNamen::hernoemdeNamen()
{
    QFETCH(QStringList, hernoemingen);
    QFETCH(QStringList, namen);
    QFETCH(QString, kind);
    QFETCH(QStringList, opgeslagen);
    const QDateTime begin(QDate(2027, 1, 4), QTime(8, 30), Qt::UTC);
    QList<Hernoeming> lijst;
    for (const QString &h : hernoemingen) {
        // "Sarra>Sara@1" gives "Sarra" and "Sara" here; the 1 after the @ becomes 08:31 on the
        // next line.
        const QStringList vanNaar = h.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('>'));
        lijst << Hernoeming{begin.addSecs(60 * h.section(QLatin1Char('@'), 1).toInt()), vanNaar[0], vanNaar[1]};
    }
    // The list goes in as the row wrote it, unsorted, so the ordering by time is the map's own
    // work.
    const NaamKaart kaart(lijst);
    for (const QString &n : namen)
        QCOMPARE(kaart.naam(n.section(QLatin1Char('='), 0, 0)), n.section(QLatin1Char('='), 1));
    QCOMPARE(kaart.opgeslagenNamen(kind), opgeslagen);
}

void tst_KlasNamen::watNietTeHernoemenIs_data()
{
    QTest::addColumn<QString>("van");
    QTest::addColumn<QString>("naar");
    QTest::addColumn<QString>("reden"); // its start; empty: it can be renamed
    QTest::newRow("a typo into the class's name") << "Sarra" << "Sara" << "";
    // The old name is held to looser rules than the new one, so that a name already recorded can
    // still be put right.
    QTest::newRow("a name of spaces a child typed") << "   " << "Sara" << "";
    QTest::newRow("the same name") << "Sara" << "Sara" << "de naam is dezelfde";
    QTest::newRow("nothing") << "" << "Sara" << "er is geen naam";
    QTest::newRow("into a name of 33 characters") << "Sara" << QString(33, QLatin1Char('a')) << "te lang";
    // Refused, not trimmed: pasted text loses its outer spaces, but a new name has to come in
    // clean.
    QTest::newRow("into a name with a space at its end") << "Sara" << "Sara " << "de nieuwe naam";
    // A comma separates names in the class's list, so this would fall apart into two there.
    QTest::newRow("into a name with a comma") << "Sara" << "Vries, Sara" << "de nieuwe naam";
    // The renames' file puts tabs between its fields; a tab inside a name would shift them.
    QTest::newRow("a name with a tab") << "Sa\tra" << "Sara" << "die naam kan";
}

void tst_KlasNamen::watNietTeHernoemenIs()
{
    QFETCH(QString, van);
    QFETCH(QString, naar);
    QFETCH(QString, reden);
    const QString waarom = waaromNietHernoemen(van, naar);
    // Every text starts with an empty one, so a row that expects no reason has to check for
    // emptiness itself.
    QVERIFY2(reden.isEmpty() ? waarom.isEmpty() : waarom.startsWith(reden), qPrintable(waarom));
}

void tst_KlasNamen::hernoemenBewaartElkeHernoeming()
{
    const Plaatsen p = plaatsen();
    const QString pad = QDir(p.map).filePath(QStringLiteral("hernoemd.txt"));
    const QDateTime nu(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);
    QString reden;
    QVERIFY2(hernoem(p, QStringLiteral("Sarra"), QStringLiteral("Sara"), nu, &reden), qPrintable(reden));
    QVERIFY2(hernoem(p, QStringLiteral("Zoe"), QStringLiteral("Zoë"), nu.addSecs(5), &reden), qPrintable(reden));
    // Renaming to the same name fails, and the two lines compared next show that it added nothing
    // to the file.
    QVERIFY(!hernoem(p, QStringLiteral("Mo"), QStringLiteral("Mo"), nu.addSecs(9), &reden));
    // Each line is the UTC time with milliseconds, the old name and the new one, separated by
    // tabs; a later rename goes below the earlier ones.
    QCOMPARE(klashulp::inhoud(pad),
             QByteArray("2027-01-04T09:00:00.000Z\tSarra\tSara\n2027-01-04T09:00:05.000Z\tZoe\tZo\xC3\xAB\n"));
    QCOMPARE(leesHernoemingen(p),
             (QList<Hernoeming>{{nu, "Sarra", "Sara"}, {nu.addSecs(5), "Zoe", QStringLiteral("Zoë")}}));

    // A file another hand spoilt: what is no rename is left out, told once.
    QVERIFY(klashulp::maakBestand(pad, klashulp::inhoud(pad) + "gisteren\tMo\tMoos\nkapot\n2027-01-05T10:00:00Z\tDaan\tDaan\n"));
    {
        Logvanger log("tuimel.klas");
        // Of the three lines added, one has no valid time, one has no fields and one renames
        // "Daan" to itself. The two good ones before them still count.
        QCOMPARE(leesHernoemingen(p).size(), 2);
        QCOMPARE(log.waarschuwingen.size(), 1);
    }
    // In its place a link: nothing is read, and nothing is written through it.
    if (const char *waarom = klashulp::nietTeMaken(klashulp::Vreemd::Koppeling))
        QSKIP(waarom);
    const QString elders = QDir(m_map->path()).filePath(QStringLiteral("elders.txt"));
    // The real file has to go first, so that the link can take its path.
    QVERIFY(QFile::remove(pad));
    QVERIFY(klashulp::maakVreemd(klashulp::Vreemd::Koppeling, pad, "2027-01-04T09:00:00Z\tA\tB\n", elders));
    Logvanger log("tuimel.klas");
    QCOMPARE(leesHernoemingen(p), QList<Hernoeming>{});
    QVERIFY(!hernoem(p, QStringLiteral("Sarra"), QStringLiteral("Sara"), nu, &reden));
    // The target is unchanged to the byte, so the refused rename did not reach it through the
    // link.
    QCOMPARE(klashulp::inhoud(elders), QByteArray("2027-01-04T09:00:00Z\tA\tB\n"));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_KlasNamen)
#include "tst_klasnamen.moc"
