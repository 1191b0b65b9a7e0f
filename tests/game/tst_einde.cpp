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

class TstEinde : public QObject {
    Q_OBJECT
private slots:
    void theName_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("getoond");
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

    void theMessageWrapsKeepingItsSpaces()
    {
        Proef p;
        frmEinde einde(*p.omg);
        const QStringList regels = einde.Label1->regels();
        QVERIFY(regels.size() >= 2);
        QVERIFY(regels.size() <= einde.Label1->zichtbareRegels());
        QCOMPARE(regels.join(QString()), frmEinde::afsluitTekst());
        const QFontMetricsF fm(einde.Label1->font());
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
        if (!QFontInfo(f).fixedPitch())
            QSKIP("no fixed-pitch font");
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
        einde.Timer1_Timer();
        QCOMPARE(p.beeindigd, QList<int>{0});
    }

    void showsTheFirstFrameOfItsPicture()
    {
        Proef p;
        QImage beeld(20, 40, QImage::Format_ARGB32);
        beeld.fill(Qt::green);
        QVERIFY(beeld.save(p.pad(QStringLiteral("Beeld/monster2.gif")), "GIF")
                || beeld.save(p.pad(QStringLiteral("Beeld/monster2.gif")), "PNG"));
        frmEinde einde(*p.omg);
        QCOMPARE(einde.imgEinde->beeld().size(), QSize(20, 40));
    }
};

QTEST_MAIN(TstEinde)
#include "tst_einde.moc"
