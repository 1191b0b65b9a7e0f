// SPDX-License-Identifier: GPL-3.0-or-later
// One scale per window: the game form fits its play field to its client area and
// centres it; fonts, lines, icons and the word's steps follow; the other windows
// take the same scale or the largest at which they fit whole.

#include "frmeinde.h"
#include "frmhelp.h"
#include "frmtuimel.h"
#include "iconbalk.h"
#include "instellingen.h"
#include "plaatje.h"
#include "proef.h"
#include "twips.h"
#include "vormhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {
struct Spel {
    Proef p;
    std::unique_ptr<frmTuimel> vorm;
    explicit Spel(QSize client)
    {
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->resize(client);
        vorm->show();
        QVERIFY(QTest::qWaitForWindowExposed(vorm.get()));
    }
};
} // namespace

class TstSchaal : public QObject {
    Q_OBJECT
private slots:
    void twipsMapThroughOneScale()
    {
        // Edges are mapped, not sizes: neighbours stay flush at any factor.
        const Schaal s(1.5, QPoint(10, 20));
        QCOMPARE(s.rect(0, 0, 1000, 100).right() + 1, s.rect(1000, 0, 1000, 100).left());
        QCOMPARE(s.rect(0, 0, 1000, 100), QRect(10, 20, 100, 10));
        QCOMPARE(s.punt(-120, 15), QPoint(-2, 22));
        QCOMPARE(s.pixels(2), 3);
        QCOMPARE(Schaal(0.2).pixels(2), 1);
        // At scale 1 it is the plain twips conversion.
        QCOMPARE(Schaal().rect(360, 720, 3975, 555), twRect(360, 720, 3975, 555));
    }

    // The largest unrounded factor at which the 800 x 560 field fits with its
    // edges (two pixels below it and to its right), the whole centred, the rest
    // of the form its free part.
    void fieldFitsTheClientArea_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("veld");
        QTest::newRow("800x600") << QSize(800, 600) << 800 / 802.0 << QRect(0, 19, 798, 559);
        QTest::newRow("just fits") << QSize(802, 562) << 1.0 << QRect(0, 0, 800, 560);
        QTest::newRow("1024x768") << QSize(1024, 768) << 1024 / 802.0 << QRect(0, 25, 1021, 715);
        QTest::newRow("1366x768") << QSize(1366, 768) << 768 / 562.0 << QRect(135, 0, 1093, 765);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1080 / 562.0 << QRect(189, 0, 1537, 1076);
        QTest::newRow("1920x1050 under a title bar") << QSize(1920, 1050) << 1050 / 562.0 << QRect(211, 0, 1495, 1046);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 1440 / 562.0 << QRect(252, 0, 2050, 1435);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 2160 / 562.0 << QRect(379, 0, 3075, 2152);
        QTest::newRow("tall 1080x1920") << QSize(1080, 1920) << 1080 / 802.0 << QRect(0, 581, 1077, 754);
        QTest::newRow("smaller than the field") << QSize(640, 480) << 640 / 802.0 << QRect(0, 16, 638, 447);
    }
    void fieldFitsTheClientArea()
    {
        QFETCH(QSize, client);
        QFETCH(double, factor);
        QFETCH(QRect, veld);
        Spel s(client);
        frmTuimel &v = *s.vorm;
        QCOMPARE(v.size(), client);
        QVERIFY(qAbs(v.schaal().factor() - factor) < 1e-9);
        QCOMPARE(v.schaal().oorsprong(), veld.topLeft());
        // The field's pictures start at its corner; its edge lines lie along its
        // bottom and right side, two pixels wide at scale 1, within the form.
        QCOMPARE(v.img01->pos(), veld.topLeft());
        QCOMPARE(v.Line1->geometry().topLeft(), veld.bottomLeft() + QPoint(0, 1));
        QCOMPARE(v.Line1->width(), veld.width());
        QCOMPARE(v.Line2->geometry().topLeft(), veld.topRight() + QPoint(1, 0));
        QCOMPARE(v.Line2->height(), veld.height());
        QVERIFY(qAbs(v.Line1->height() - 2 * factor) < 1);
        QVERIFY(qAbs(v.Line2->width() - 2 * factor) < 1);
        for (const QWidget *rand : {v.Line1, v.Line2})
            QVERIFY2(v.rect().contains(rand->geometry()), rand->objectName().toLatin1());
        // Fonts, icons and the settings panel grow with it.
        QCOMPARE(v.lblOpgave->font().pointSizeF(), 20.25 * factor);
        QCOMPARE(v.iconBalk->imgSluiten->geometry(), v.schaal().rect(3960, 7560, 630, 630));
        QCOMPARE(v.iconBalk->imgSluiten->pixmap().deviceIndependentSize().toSize(),
                 v.iconBalk->imgSluiten->size());
        QCOMPARE(v.lblOpgave->pos(), v.schaal().punt(360, 120));
    }

    // Whatever the size, both edge lines lie whole within the form, and the
    // field with them is as large as fits: it touches two opposite sides.
    void theFieldsEdgesAreInsideTheForm_data()
    {
        QTest::addColumn<QSize>("client");
        for (const QSize c : {QSize(800, 600), QSize(800, 577), QSize(1366, 768), QSize(1366, 745),
                              QSize(1920, 1080), QSize(1920, 1061), QSize(3840, 2160), QSize(3840, 2141),
                              QSize(1280, 1024), QSize(1281, 1025), QSize(640, 480)})
            QTest::addRow("%dx%d", c.width(), c.height()) << c;
    }
    void theFieldsEdgesAreInsideTheForm()
    {
        QFETCH(QSize, client);
        Spel s(client);
        const frmTuimel &v = *s.vorm;
        for (const QWidget *rand : {v.Line1, v.Line2})
            QVERIFY2(v.rect().contains(rand->geometry()), rand->objectName().toLatin1());
        const QRect geheel = v.img01->geometry() | v.Line1->geometry() | v.Line2->geometry();
        QVERIFY2((geheel.left() == 0 && geheel.right() == client.width() - 1)
                     || (geheel.top() == 0 && geheel.bottom() == client.height() - 1),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(geheel.x()).arg(geheel.y()).arg(geheel.width())
                                .arg(geheel.height())));
    }

    // The rules stay in twips: a tick is 30 twips down and 60 sideways at any
    // scale; only where the word is drawn follows the scale.
    void theWordStepsAtTheFormsScale_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("scale 1") << QSize(802, 562);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void theWordStepsAtTheFormsScale()
    {
        QFETCH(QSize, client);
        Spel s(client);
        frmTuimel &v = *s.vorm;
        s.p.toeval.zet({0.0});
        v.cmdStarten_Click();
        const double links = v.woordLinks;
        for (int i = 0; i < 5; ++i)
            v.tmrWoord_Timer(v.actiefBeen());
        QCOMPARE(v.woordBoven, 150.0);
        QCOMPARE(v.woordLinks, links + 300);
        QCOMPARE(v.lblWoord->pos(), v.schaal().punt(links + 300, 150));
        QCOMPARE(v.lblWoord->font().pointSizeF(), 21.75 * v.schaal().factor());
    }

    // A form laid out again (maximised later, a screen change) takes the new scale
    // everywhere, the falling word included.
    void aResizedFormTakesTheNewScale()
    {
        Spel s(QSize(802, 562));
        frmTuimel &v = *s.vorm;
        v.cmdStarten_Click();
        v.tmrWoord_Timer(1);
        v.resize(1604, 1124);
        QCoreApplication::processEvents();
        QCOMPARE(v.schaal().factor(), 2.0);
        QCOMPARE(v.lblWoord->pos(), QPoint(2 * tw(v.woordLinks), 2 * tw(v.woordBoven)));
        QCOMPARE(v.txtAntwoord->geometry(), QRect(48, 96, 530, 74));
        QCOMPARE(s.p.omg->schaal, 2.0);
    }

    // A control given its design after the form was laid out lands where the
    // form's layout puts it: at the form's scale, from the field's corner.
    void aControlPlacedLateLandsWhereTheLayoutPutsIt()
    {
        Spel s(QSize(1366, 768));
        frmTuimel &v = *s.vorm;
        QVERIFY(v.schaal().oorsprong() != QPoint());
        auto *laat = new QLabel(QStringLiteral("laat"), &v);
        zetOntwerp(laat, 360, 2340, 2640, 600);
        QCOMPARE(laat->geometry(), v.schaal().rect(360, 2340, 2640, 600));
        // Within a control of the form the field's corner plays no part.
        auto *binnen = new QWidget(v.instellingen->fraInstellen1);
        zetOntwerp(binnen, 120, 240, 600, 300);
        QCOMPARE(binnen->geometry(), Schaal(v.schaal().factor()).rect(120, 240, 600, 300));
        // And the next layout keeps them there.
        v.resize(1920, 1080);
        QCoreApplication::processEvents();
        QCOMPARE(laat->geometry(), v.schaal().rect(360, 2340, 2640, 600));
        QCOMPARE(binnen->geometry(), Schaal(v.schaal().factor()).rect(120, 240, 600, 300));
    }

    // The help screen takes the form's scale, stands at 3000, 2400 twips from the
    // field's corner on the screen, and draws its scroller at that resolution.
    void helpFollowsTheField()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/Help.txt"), "HHHH\r\n");
        frmHelp klein(p.omg->paden);
        frmHelp groot(p.omg->paden);
        groot.zetSchaal(Schaal(2.0, QPoint(100, 50)));
        QCOMPARE(groot.size(), 2 * klein.size());
        QCOMPARE(groot.pos(), QPoint(100 + 400, 50 + 320));
        QCOMPARE(groot.getoond().size(), 2 * klein.getoond().size());
        QCOMPARE(groot.cmdEinde->font().pointSizeF(), 2 * klein.cmdEinde->font().pointSizeF());

        // The same line at the same tick: twice as high, twice as far down.
        auto tekst = [](const QImage &b) {
            QRect vlak;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    if (qRed(b.pixel(x, y)) > 128)
                        vlak |= QRect(x, y, 1, 1);
            return vlak;
        };
        for (int i = 0; i < 100; ++i) {
            klein.tmrVeld_Timer();
            groot.tmrVeld_Timer();
        }
        const QRect a = tekst(klein.samengesteld());
        const QRect b = tekst(groot.samengesteld());
        QVERIFY(!a.isEmpty());
        // (Hinting places the letters to whole pixels at each size: a few pixels of play.)
        const auto tekstVan = [](QRect r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(qAbs(b.top() - 2 * a.top()) <= 4 && qAbs(b.height() - 2 * a.height()) <= 4,
                 qPrintable(tekstVan(b) + QStringLiteral(" from ") + tekstVan(a)));
        // The gradient runs over all the rows, from blue at the top to black.
        QVERIFY(qBlue(groot.samengesteld().pixel(0, 0)) >= 254);
        QVERIFY(qBlue(groot.samengesteld().pixel(0, groot.samengesteld().height() - 1)) <= 1);
    }

    // At the end of every pass the help screen goes back to where it opened,
    // measured from the field's corner at the form's scale.
    void helpGoesBackToItsPlaceAfterAPass()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/Help.txt"), "HHHH\r\n");
        frmHelp help(p.omg->paden);
        help.zetSchaal(Schaal(1.5, QPoint(100, 50)));
        const QPoint plaats(100 + 300, 50 + 240);
        QCOMPARE(help.pos(), plaats);
        help.move(0, 0);
        int tikken = 0;
        while (help.cmdEinde->isHidden() && tikken < 5000) {
            help.tmrVeld_Timer();
            ++tikken;
        }
        QVERIFY(!help.cmdEinde->isHidden());
        QCOMPARE(help.pos(), plaats);
    }

    // The end screen's content sits in an area as large as the play field, with
    // the same two lines along its bottom and right side: it takes the form's
    // scale where the window holds that area whole, lines included, less where
    // it does not, and stands centred as the field does.
    void theEndScreenFitsItsWindowWhole_data()
    {
        QTest::addColumn<double>("vormSchaal");
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<double>("factor");
        QTest::newRow("800x600") << 800 / 802.0 << QSize(800, 577) << 800 / 802.0;
        QTest::newRow("1920x1080") << 1050 / 562.0 << QSize(1920, 1050) << 1050 / 562.0;
        QTest::newRow("a window as large as the form's at its old scale") << 1.875 << QSize(1920, 1050)
                                                                         << 1050 / 562.0;
        QTest::newRow("a window smaller than the form's") << 2.0 << QSize(1200, 900) << 1200 / 802.0;
    }
    void theEndScreenFitsItsWindowWhole()
    {
        QFETCH(double, vormSchaal);
        QFETCH(QSize, venster);
        QFETCH(double, factor);
        Proef p;
        p.omg->schaal = vormSchaal;
        frmEinde einde(*p.omg);
        einde.resize(venster);
        einde.show();
        QVERIFY(QTest::qWaitForWindowExposed(&einde));
        const Schaal s(factor);
        const QSize inhoud = s.rect(0, 0, 12030, 8430).size();
        QVERIFY(inhoud.width() <= venster.width() && inhoud.height() <= venster.height());
        const QPoint o((venster.width() - inhoud.width()) / 2, (venster.height() - inhoud.height()) / 2);
        QCOMPARE(einde.Line1->geometry(), s.metOorsprong(o).rect(0, 8400, 12000, 30));
        // (Line2 starts above the content, as the picture does.)
        for (const QWidget *rand : {einde.Line1, einde.Line2})
            QVERIFY2(einde.rect().contains(rand->geometry().bottomRight()), rand->objectName().toLatin1());
        QCOMPARE(einde.Label2->font().pointSizeF(), 20.25 * factor);
        QCOMPARE(einde.imgEinde->geometry(), s.metOorsprong(o).rect(2760, -120, 6975, 6255));
    }
};

QTEST_MAIN(TstSchaal)
#include "tst_schaal.moc"
