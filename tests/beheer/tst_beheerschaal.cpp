// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window at the scale the game takes on the same screen: on the
// offscreen platform's 800 x 600 (scale 1) and, run again on a 4K screen, at
// nearly four. On every tab, filled from a real record, nothing is cut off and
// nothing overlaps.

#include "../verslag/verslaghulp.h"
#include "beheervenster.h"
#include "lijstmaker.h"
#include "paden.h"
#include "spelwoorden.h"
#include "twips.h"
#include "nep.h"
#include "nepvragen.h"
#include "schaalstijl.h"
#include "schrijver.h"
#include "vormhulp.h"
#include "woordenvak.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace beheer;

namespace {
// The corner is mapped to the window's coordinates, so rectangles of widgets with different
// parents can be compared with each other and with the window's own rect().
QRect inVenster(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Starts at b's parent, so a widget does not count as its own ancestor. The walk ends at the top
// of the parent chain, where parentWidget() is null.
bool isVoorouder(const QWidget *a, const QWidget *b)
{
    for (const QWidget *w = b->parentWidget(); w; w = w->parentWidget())
        if (w == a)
            return true;
    return false;
}

// The window's own controls on the tab shown (those with a name), each whole
// within the window, at least its smallest size, and clear of the others.
void kijkNa(QWidget &venster, const QString &tab)
{
    QList<QWidget *> controles;
    for (QWidget *w : venster.findChildren<QWidget *>()) {
        // Names starting with qt_ belong to Qt's inner widgets, and the tab widget and its pages
        // only hold other controls. isVisibleTo() drops what stands on the tabs not shown; those
        // pages share one area and would seem to overlap.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(&venster)
            || w->isWindow() || w->objectName() == QLatin1String("tabs") || w->objectName().endsWith(QLatin1String("Tab")))
            continue;
        controles << w;
    }
    // Without this an empty list would pass all the checks below unseen. A failing check in this
    // helper leaves only the helper: the test is marked as failed, but its caller goes on.
    QVERIFY2(controles.size() >= 2, qPrintable(tab));
    const QRect raam = venster.rect();
    for (QWidget *w : controles) {
        const QString naam = tab + QLatin1Char('/') + w->objectName();
        const QRect r = inVenster(w);
        // The tenth of slack leaves room for rounding; letters left at scale 1 on a screen with a
        // scale near four still fail.
        QVERIFY2(w->font().pointSizeF() >= QApplication::font().pointSizeF() * schaalVan(&venster) * 0.9,
                 qPrintable(naam + QStringLiteral(" has letters smaller than the window's")));
        QVERIFY2(raam.contains(r), qPrintable(naam + QStringLiteral(" reaches out of the window")));
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A wrapping label needs more lines the narrower it is, so its height is asked for the
            // width it really got. Only a label without wrapping has a width its text cannot do
            // without.
            const int nodig = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            QVERIFY2(l->height() >= nodig, qPrintable(naam + QStringLiteral(" is cut off below")));
            if (!l->wordWrap())
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(naam + QStringLiteral(" is cut off")));
        } else if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) {
            QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                     qPrintable(naam + QStringLiteral(" is smaller than its text")));
        }
        for (QWidget *ander : controles) {
            // A control inside another shares its area by nature, so a pair of ancestor and
            // descendant is passed over, whichever of the two comes first.
            if (ander == w || isVoorouder(w, ander) || isVoorouder(ander, w))
                continue;
            // Controls that merely touch pass: QRect::intersects() is true only when the two share
            // at least one pixel.
            QVERIFY2(!r.intersects(inVenster(ander)),
                     qPrintable(naam + QStringLiteral(" overlaps ") + ander->objectName()));
        }
    }
    // Column heads read whole, in letters as large as the window's.
    const double punten = QApplication::font().pointSizeF() * schaalVan(&venster);
    for (QHeaderView *kop : venster.findChildren<QHeaderView *>()) {
        if (!kop->isVisibleTo(&venster) || kop->orientation() != Qt::Horizontal)
            continue;
        QVERIFY2(kop->font().pointSizeF() >= punten * 0.9,
                 qPrintable(tab + QStringLiteral(": column heads at %1 pt, the window at %2 pt")
                                      .arg(kop->font().pointSizeF()).arg(punten)));
        // The text is measured in the head's own font, which the check above has found large
        // enough, so sizes need no further scaling here.
        for (int i = 0; i < kop->count(); ++i) {
            const QString tekst = kop->model()->headerData(i, Qt::Horizontal).toString();
            QVERIFY2(kop->sectionSize(i) >= kop->fontMetrics().horizontalAdvance(tekst),
                     qPrintable(tab + QStringLiteral(": column '") + tekst + QStringLiteral("' is cut off")));
        }
    }
}
} // namespace

class TstBeheerSchaal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set before the first window is made, so that its controls are laid out with the scaling
        // style from the start. The application takes ownership of the style.
        QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));
    }

    void nietsAfgesnedenOfOverElkaar()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        QTemporaryDir map;
        const Opslag opslag(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {map.filePath(QStringLiteral("systeem"))},
                                         QString(), QStringLiteral("pc")});
        const QString lijst = map.filePath(QStringLiteral("eigen/woordlijsten/Week 3.txt"));
        QVERIFY(QDir().mkpath(QFileInfo(lijst).absolutePath()));
        {
            QFile f(lijst);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("fiets\nAmsterdam\ncaf\xc3\xa9\nkinderverjaardagsfeest\nboom!\nfiets\nzo\xe2\x80\x99n\nijs\xc2\xa0" "bal\n");
        }
        {
            Schrijver s(opslag);
            const QDateTime begin(QDate(2026, 3, 2), QTime(10, 0));
            for (int r = 0; r < 12; ++r)
                for (int i = 0; i < 10; ++i)
                    s.schrijf(hulp::oefening(r % 3 ? QStringLiteral("Anna-Sophie van den Berg") : QStringLiteral("Bram"),
                                             i % 4 ? QStringLiteral("verjaardag") : QStringLiteral("fietsen"),
                                             i % 3 ? Oordeel::Goed : Oordeel::Fout, begin.addDays(r - 7).addSecs(i * 7),
                                             QStringLiteral("r%1").arg(r), begin.addDays(r - 7), 4000 + 300 * r,
                                             QStringLiteral("Week 3")));
            QVERIFY(s.wachtTotKlaar());
        }
        NepVragen vragen;
        BeheerVenster v(opslag, vragen, [] { return QDateTime(QDate(2026, 3, 5), QTime(12, 0)); });
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));

        // The game form's scale on this screen; the fonts grow with it.
        const double factor = veldSchaal(v.screen());
        QCOMPARE(v.schaal(), factor);
        QCOMPARE(schaalVan(&v), factor);
        QCOMPARE(v.font().pointSizeF(), QApplication::font().pointSizeF() * factor);
        qInfo() << "screen" << v.screen()->availableGeometry().size() << "scale" << factor << "window" << v.size();
        // The whole window on the screen, frame and all.
        QVERIFY2(v.screen()->availableGeometry().contains(v.frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4").arg(v.frameGeometry().x()).arg(v.frameGeometry().y())
                                .arg(v.frameGeometry().width()).arg(v.frameGeometry().height())));

        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        auto *vak = v.findChild<WoordenVak *>(QStringLiteral("woordenVak"));
        QTest::qWait(20);
        kijkNa(v, QStringLiteral("Woordlijsten"));
        // The reasons stand whole in the margin, level with their lines.
        for (int regel : {3, 4, 5, 6, 7}) {
            QVERIFY(!vak->reden(regel).isEmpty());
            QCOMPARE(vak->margeTekst(regel), vak->reden(regel));
        }
        // Coloured: the marked lines in view.
        QCOMPARE(vak->gekleurd(), (QList<int>{3, 4, 5, 6, 7}));
        const QRect regel3 = vak->cursorRect(QTextCursor(vak->document()->findBlockByNumber(3)));
        const int midden = vak->marge()->mapFromGlobal(vak->viewport()->mapToGlobal(regel3.center())).y();
        QCOMPARE(vak->regelOp(midden), 3);

        tabs->setCurrentIndex(1);
        QTest::qWait(20);
        kijkNa(v, QStringLiteral("Voortgang"));
        tabs->setCurrentIndex(2);
        QTest::qWait(20);
        kijkNa(v, QStringLiteral("Groep"));
        auto *groep = v.findChild<QTableView *>(QStringLiteral("groepTabel"));
        QCOMPARE(groep->model()->rowCount(), 2);
        // Every column in view, without scrolling sideways.
        QVERIFY(!groep->horizontalScrollBar()->isVisible());

        // The class: names pasted with one twice and one too long.
        tabs->setCurrentIndex(3);
        QTest::qWait(20);
        v.findChild<QPlainTextEdit *>(QStringLiteral("namenVak"))
            ->setPlainText(QStringLiteral("Sara\nBram\nsara\nAnna-Sophie Maria van den Berg-Jansen"));
        QTest::qWait(20);
        kijkNa(v, QStringLiteral("Klas"));
    }

    // The list maker as it opens on the game's own words, over the window:
    // the explanation wrapped to the dialog's width, and every row below the
    // categories clear of them.
    void deLijstMakerNietsOverElkaar()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        const QList<QStringList> lijsten = spelWoorden(Paden(QStringLiteral(TUIMEL_SOURCE_DIR "/assets")));
        QVERIFY(!lijsten.value(0).isEmpty());
        // Opened from the window at its scale on this screen, as its list tab opens it.
        QWidget venster;
        legUit(&venster, Schaal(veldSchaal(venster.screen())));
        venster.resize(venster.screen()->availableGeometry().size() * 0.8);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        LijstMaker d(lijsten, &venster);
        neemSchaalOver(&d, &venster);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(20);
        kijkNa(d, QStringLiteral("Lijst maken"));
    }
};

QTEST_MAIN(TstBeheerSchaal)
#include "tst_beheerschaal.moc"
