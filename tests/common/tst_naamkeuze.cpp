// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog with a class's names: the entry as ever, the names to click
// beside it; what is typed comes back exactly, a name clicked comes back in the
// class's spelling; Cancel gives nothing. It opens centred and fits the screen,
// a class of a hundred names too. Without names it is the plain name dialog.

#include "dialogen.h"
#include "naamkeuze.h"
#include "terwijlopen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Drives the name dialog with simulated mouse and keys and compares what vraagNaam returns, then
// builds NaamKeuze directly to measure its layout. vraagNaam does not return before the dialog
// closes, so both tests that call it first make a TerwijlOpen, whose lambda gets the open dialog,
// acts on it and closes it. A failed check in the lambda leaves only the lambda, so the result and
// the flags set there are compared afterwards. The layout tests show the dialog without blocking
// and wait until it is exposed before they read rectangles.
const QStringList kKlas{QStringLiteral("Sara"), QStringLiteral("Ahmed"), QStringLiteral("Lotte de Vries")};

// Clicks the middle of a row in the viewport's coordinates, which are the ones visualItemRect
// gives. A row outside the view fails the check first, as a click there would miss it. That check
// returns only from this helper; the caller goes on.
void klikOp(QListWidget *lijst, int rij, bool dubbel)
{
    const QRect r = lijst->visualItemRect(lijst->item(rij));
    QVERIFY(lijst->viewport()->rect().contains(r));
    // A double click is a click and then one more.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, r.center());
    if (dubbel)
        QTest::mouseDClick(lijst->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name without it, which
// Qt Test then runs once for each row, with new local objects.
class TstNaamKeuze : public QObject {
    Q_OBJECT
private slots:
    void eenNaamKiezenOfTypen_data()
    {
        QTest::addColumn<QString>("doe");
        QTest::addColumn<QString>("naam");
        // All six characters of " anna " must come back: the spaces are not trimmed and the small
        // letter is not raised.
        QTest::newRow("typed, spaces and all") << "typ" << QStringLiteral(" anna ");
        QTest::newRow("a name clicked, then OK") << "klik" << QStringLiteral("Ahmed");
        QTest::newRow("a name double-clicked") << "dubbel" << QStringLiteral("Lotte de Vries");
        QTest::newRow("Enter after typing") << "enter" << QStringLiteral("Bo");
        QTest::newRow("a name clicked, then Cancel") << "annuleer" << QString();
        QTest::newRow("closed is Cancel") << "sluit" << QString();
    }
    void eenNaamKiezenOfTypen()
    {
        QFETCH(QString, doe);
        QFETCH(QString, naam);
        QWidget eigenaar;
        // The owner sits in a corner with its centre at (99, 49), so a dialog centred on its owner
        // would not pass for one centred on the screen.
        eigenaar.setGeometry(0, 0, 200, 100);
        eigenaar.show();
        QtDialogen dialogen;
        bool gezien = false;
        TerwijlOpen open([&](QDialog *venster) {
            // A failing check ends the lambda: the dialog closes all the same.
            struct Dicht {
                QDialog *d;
                ~Dicht()
                {
                    // A dialog already closed by OK, Enter or a double click keeps its result;
                    // only one still open is rejected, without which vraagNaam would go on
                    // waiting.
                    if (d->isVisible())
                        d->reject();
                }
            } dicht{venster};
            auto *dlg = qobject_cast<NaamKeuze *>(venster);
            QVERIFY(dlg);
            // Set once the cast has succeeded. The Cancel and close rows expect an empty name,
            // which could also come back if this dialog had not appeared, so the flag is checked
            // at the end.
            gezien = true;
            QCOMPARE(dlg->windowTitle(), QStringLiteral("JE NAAM IS ..."));
            // The question goes in with \r\n line ends and must be shown with plain \n.
            QCOMPARE(dlg->lblPrompt->text(), QStringLiteral("Vul even je naam in.\n\nGebruik ..."));
            // The entry is empty and takes the typing.
            QVERIFY(dlg->txtNaam->text().isEmpty());
            QCOMPARE(dlg->focusWidget(), dlg->txtNaam);
            QStringList getoond;
            for (int i = 0; i < dlg->lstNamen->count(); ++i)
                getoond << dlg->lstNamen->item(i)->text();
            QCOMPARE(getoond, kKlas);
            auto *knoppen = dlg->findChild<QDialogButtonBox *>();
            if (doe == u"typ") {
                QTest::keyClicks(dlg->txtNaam, QStringLiteral(" anna "));
                knoppen->button(QDialogButtonBox::Ok)->click();
            } else if (doe == u"klik") {
                // Row 1 is "Ahmed". One click fills the entry but leaves the dialog open, so the
                // choice can still be changed; OK then returns it.
                klikOp(dlg->lstNamen, 1, false);
                QCOMPARE(dlg->txtNaam->text(), QStringLiteral("Ahmed"));
                QVERIFY(dlg->isVisible());
                knoppen->button(QDialogButtonBox::Ok)->click();
            } else if (doe == u"dubbel") {
                // No button is pressed here: the double click itself must accept the dialog with
                // row 2, "Lotte de Vries".
                klikOp(dlg->lstNamen, 2, true);
            } else if (doe == u"enter") {
                QTest::keyClicks(dlg->txtNaam, QStringLiteral("Bo"));
                QTest::keyClick(dlg->txtNaam, Qt::Key_Return);
            } else if (doe == u"annuleer") {
                // "Sara" is chosen first, so an empty result shows that Cancel drops a choice
                // already made.
                klikOp(dlg->lstNamen, 0, false);
                knoppen->button(QDialogButtonBox::Cancel)->click();
            } else {
                dlg->close();
            }
        });
        QCOMPARE(dialogen.vraagNaam(&eigenaar, QStringLiteral("JE NAAM IS ..."),
                                    QStringLiteral("Vul even je naam in.\r\n\r\nGebruik ..."), kKlas),
                 naam);
        QVERIFY(gezien);
        QCOMPARE(open.plaats.center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void zonderNamenDeGewoneNaamvraag()
    {
        QtDialogen dialogen;
        bool gewoon = false;
        TerwijlOpen open([&](QDialog *venster) {
            auto *dlg = qobject_cast<QInputDialog *>(venster);
            gewoon = dlg != nullptr;
            if (dlg)
                dlg->setTextValue(QStringLiteral("Anna"));
            // Accepted whatever kind of dialog it is, so that vraagNaam returns and the failure
            // shows up in the checks below.
            venster->accept();
        });
        QCOMPARE(dialogen.vraagNaam(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."), {}),
                 QStringLiteral("Anna"));
        QVERIFY(gewoon);
    }

    void eenKleineKlasZonderLegeRijen_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::newRow("1 name") << 1;
        QTest::newRow("8 names") << 8;
        QTest::newRow("28 names") << 28;
    }
    void eenKleineKlasZonderLegeRijen()
    {
        QFETCH(int, aantal);
        QStringList namen;
        for (int i = 1; i <= aantal; ++i)
            namen << QStringLiteral("Kind %1").arg(i);
        NaamKeuze dlg(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."), namen);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Every name in view, and less than a row to spare under the last.
        QListWidget *lijst = dlg.lstNamen;
        const QRect laatste = lijst->visualItemRect(lijst->item(aantal - 1));
        QVERIFY(lijst->viewport()->rect().contains(laatste));
        // If a row is 20 pixels high and the last ends at pixel 159, a viewport of 178 passes (19
        // left over) and one of 179 fails (20, room for an empty row).
        QVERIFY2(lijst->viewport()->height() - laatste.bottom() < lijst->gridSize().height(),
                 qPrintable(QStringLiteral("%1 pixels under the last row").arg(lijst->viewport()->height() - laatste.bottom())));
    }

    // Each name whole, however wide beside the others: items all as wide as
    // one name (the last) shortened "Ahmed" to "Ah\u2026".
    void elkeNaamHeel()
    {
        // The widest name is neither first nor last, so a width taken from either end of the list
        // would be too small for it.
        const QStringList namen{QStringLiteral("Sara"), QStringLiteral("Ahmed"), QStringLiteral("Lotte"),
                                QStringLiteral("Daan"), QStringLiteral("Noah"), QStringLiteral("Emma"),
                                QStringLiteral("Willem-Alexander"), QStringLiteral("Yusuf")};
        NaamKeuze dlg(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."), namen);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget *lijst = dlg.lstNamen;
        QStyleOptionViewItem optie;
        // initFrom copies the viewport's state and font metrics but does not fill in the option's
        // font, which is set separately so that the delegate measures with the list's own.
        optie.initFrom(lijst->viewport());
        optie.font = lijst->font();
        optie.features = QStyleOptionViewItem::HasDisplay;
        for (int i = 0; i < lijst->count(); ++i) {
            const QModelIndex index = lijst->model()->index(i, 0);
            const int nodig = lijst->itemDelegate()->sizeHint(optie, index).width();
            QVERIFY2(lijst->visualItemRect(lijst->item(i)).width() >= nodig,
                     qPrintable(QStringLiteral("%1: %2 pixels for %3").arg(namen[i])
                                    .arg(lijst->visualItemRect(lijst->item(i)).width()).arg(nodig)));
        }
    }

    void eenGroteKlasPastOpHetScherm()
    {
        QStringList namen;
        // The last name ends in 100, three digits, which makes it the longest and the one to
        // measure the cell by.
        for (int i = 1; i <= 100; ++i)
            namen << QStringLiteral("Anna-Sophie van den Berg %1").arg(i);
        NaamKeuze dlg(nullptr, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in."), namen);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect scherm = dlg.screen()->availableGeometry();
        // frameGeometry counts the title bar and borders too, so the whole window has to fit, not
        // just its contents.
        QVERIFY2(scherm.contains(dlg.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(dlg.frameGeometry().width()).arg(dlg.frameGeometry().height())));
        // Every name whole in its cell; the names beyond the view scroll.
        const QFontMetrics fm(dlg.lstNamen->font());
        QVERIFY(dlg.lstNamen->gridSize().width() > fm.horizontalAdvance(namen.last()));
        dlg.lstNamen->scrollToItem(dlg.lstNamen->item(99));
        QVERIFY(dlg.lstNamen->viewport()->rect().intersects(dlg.lstNamen->visualItemRect(dlg.lstNamen->item(99))));
    }
};

// Makes a full QApplication, which widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstNaamKeuze)
#include "tst_naamkeuze.moc"
