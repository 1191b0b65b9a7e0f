// SPDX-License-Identifier: GPL-3.0-or-later
// The end screen.

#include "frmeinde.h"
#include "plaatje.h"
#include "proef.h"
#include "regels.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// Builds frmEinde on a fresh Proef for each case and reads its name label, message, picture and
// timer directly. The form takes the player's name, the scale and the picture file while it is
// constructed, so a test sets these on the Proef first and makes the form afterwards. The slots
// ending in _data fill a table, and Qt Test runs the matching slot once for each row. The line
// breaking is also tested apart from the form, by calling breekAf with a fixed-pitch font.
class TstEinde : public QObject {
    Q_OBJECT
private slots:
    void theName_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
        // Only an empty name becomes "vriendje"; the next row shows that three spaces count as a
        // name and stay as they are.
        QTest::newRow("empty") << QString() << QStringLiteral("vriendje");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("as stored") << QStringLiteral("jan De Vries") << QStringLiteral("jan De Vries");
        QTest::newRow("markup") << QStringLiteral("<font size=7 color=red>GROOT</font>")
                                << QStringLiteral("<font size=7 color=red>GROOT</font>");
    }
    void theName()
    {
        QFETCH(QString, naam);
        QFETCH(QString, getoond);
        Proef p;
        p.omg->SpelerNaam = naam;
        frmEinde einde(*p.omg);
        QCOMPARE(einde.lblNaam->text(), getoond);
        QCOMPARE(einde.windowTitle(), QStringLiteral("  TUIMEL"));
        // Drawn as the text it is, never as markup: as wide as its characters, one line high.
        QCOMPARE(einde.lblNaam->textFormat(), Qt::PlainText);
        // Measured in the label's own font, so the checks hold whatever face the system supplies.
        // A height under two lines shows that the name did not wrap.
        const QFontMetrics fm(einde.lblNaam->font());
        QVERIFY(einde.lblNaam->width() >= fm.horizontalAdvance(getoond));
        QVERIFY(einde.lblNaam->height() < 2 * fm.height());
    }

    void aLongNameWidensTheLabel()
    {
        Proef p;
        p.omg->SpelerNaam = QStringLiteral("Maximiliaan-Alexander");
        frmEinde einde(*p.omg);
        QVERIFY(einde.lblNaam->width() >= QFontMetrics(einde.lblNaam->font()).horizontalAdvance(p.omg->SpelerNaam));
    }

    // Whole, and broken the same way at every scale the screen asks for.
    void theMessageWrapsKeepingItsSpaces_data()
    {
        QTest::addColumn<double>("vormSchaal");
        QTest::addColumn<QSize>("venster");
        // QSize() is not valid, so this row skips the resize and show below and checks the form as
        // constructed.
        QTest::newRow("design size") << 1.0 << QSize();
        // The factor is the window's height over 560: 740 / 560 is about 1.32, and 2130 / 560 in
        // the last row about 3.80.
        QTest::newRow("1366x768") << 740 / 560.0 << QSize(1366, 740);
        QTest::newRow("1920x1080") << 1050 / 560.0 << QSize(1920, 1050);
        QTest::newRow("3840x2160") << 2130 / 560.0 << QSize(3840, 2130);
    }
    void theMessageWrapsKeepingItsSpaces()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        QFETCH(double, vormSchaal);
        QFETCH(QSize, venster);
        Proef p;
        // The reference lines must be taken before schaal is changed. The temporary form is gone
        // after this statement; the list of strings stays.
        const QStringList ontwerp = frmEinde(*p.omg).Label1->regels();
        p.omg->schaal = vormSchaal;
        frmEinde einde(*p.omg);
        if (venster.isValid()) {
            einde.resize(venster);
            einde.show();
            QVERIFY(QTest::qWaitForWindowExposed(&einde));
        }
        const QStringList regels = einde.Label1->regels();
        QCOMPARE(regels, ontwerp);
        // With a single line the comparison above would say nothing about wrapping.
        QVERIFY(regels.size() >= 2);
        QVERIFY(regels.size() <= einde.Label1->zichtbareRegels());
        // Joined without a separator, the lines must give back the exact text, so a space lost at
        // a break shows up here.
        QCOMPARE(regels.join(QString()), frmEinde::afsluitTekst());
        const QFontMetricsF fm(einde.Label1->font());
        // Trimmed, because a line keeps the spaces at its break and those may hang over the edge.
        for (const QString &r : regels)
            QVERIFY(fm.horizontalAdvance(r.trimmed()) <= einde.Label1->width());
    }

    void breaking_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QStringList>("regels");
        // In a monospaced font every character is one unit wide.
        QTest::newRow("fits") << "ab cd" << 5 << QStringList{"ab cd"};
        // "ab " takes 3 units and "cd" would make it 5, over the 4 allowed. In the next row 5 + 2
        // = 7 goes over 6 in the same way.
        QTest::newRow("break before the word") << "ab cd" << 4 << QStringList{"ab ", "cd"};
        QTest::newRow("spaces push the word on") << "ab   cd" << 6 << QStringList{"ab   ", "cd"};
        QTest::newRow("spaces kept inside a line") << "a   b" << 5 << QStringList{"a   b"};
    }
    void breaking()
    {
        QFETCH(QString, tekst);
        QFETCH(int, breedte);
        QFETCH(QStringList, regels);
        QFont f(QStringLiteral("Liberation Mono"));
        f.setPixelSize(10);
        const QFontMetricsF fm(f);
        // QFontInfo describes the font really found; a proportional substitute would make the
        // widths in characters meaningless.
        if (!QFontInfo(f).fixedPitch())
            QSKIP("no fixed-pitch font");
        // The extra half pixel keeps rounding from breaking a line that fits exactly.
        QCOMPARE(breekAf(tekst, fm, fm.horizontalAdvance(QStringLiteral("x")) * breedte + 0.5), regels);
    }

    void endsTheProgramOnTimeEvenWithoutItsPicture()
    {
        Proef p;
        frmEinde einde(*p.omg);
        QVERIFY(einde.imgEinde->beeld().isNull());
        QCOMPARE(einde.Timer1->interval(), 3500);
        QVERIFY(einde.Timer1->isActive());
        QVERIFY(einde.Timer1->isSingleShot());
        QVERIFY(p.beeindigd.isEmpty());
        // Called directly, so the test need not wait out the 3.5 seconds.
        einde.Timer1_Timer();
        QCOMPARE(p.beeindigd, QList<int>{0});
    }

    // The picture is drawn as large as fits its control (465 x 417 at scale 1),
    // centred there, its proportions kept: the monster is never squashed.
    void showsItsPictureWholeAndUnsquashed_data()
    {
        QTest::addColumn<QSize>("bron");
        QTest::addColumn<QRect>("vlak");
        // The height limits: 417 / 545 gives a width of 280 x 0.765 = 214, and (465 - 214) / 2
        // leaves 125 at the left. For the wide one the width limits: 465 / 600 x 100 gives 77
        // high, with (417 - 77) / 2 = 170 above.
        QTest::newRow("the monster's 280 x 545") << QSize(280, 545) << QRect(125, 0, 214, 417);
        QTest::newRow("a wide picture") << QSize(600, 100) << QRect(0, 170, 465, 77);
    }
    void showsItsPictureWholeAndUnsquashed()
    {
        QFETCH(QSize, bron);
        QFETCH(QRect, vlak);
        Proef p;
        QImage beeld(bron, QImage::Format_ARGB32);
        beeld.fill(Qt::green);
        // Qt's own GIF plugin reads but does not write, so the second save puts PNG data under the
        // same file name.
        QVERIFY(beeld.save(p.pad(QStringLiteral("Beeld/monster2.gif")), "GIF")
                || beeld.save(p.pad(QStringLiteral("Beeld/monster2.gif")), "PNG"));
        frmEinde einde(*p.omg);
        QCOMPARE(einde.imgEinde->size(), QSize(465, 417));
        QCOMPARE(einde.imgEinde->beeldVlak(), vlak);
        QCOMPARE(einde.imgEinde->beeld().toImage().pixelColor(vlak.width() / 2, vlak.height() / 2),
                 QColor(Qt::green));
    }
};

QTEST_MAIN(TstEinde)
#include "tst_einde.moc"
