// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own scale factor, set as a user sets it (ctest runs this at several):
// whatever the factor, the game form and the name dialog are seen whole. What
// is checked is what reaches the screen: the window's picture as the platform
// holds it, in device pixels.

#include "dialogen.h"
#include "frmtuimel.h"
#include "proef.h"
#include "qtschaal.h"
#include "schaalstijl.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

namespace {
// The colour on the screen at `plek` in `w`, which lies in the window `venster`.
QColor opScherm(QWidget *venster, QWidget *w, QPoint plek)
{
    const QImage beeld = venster->screen()->grabWindow(venster->winId()).toImage();
    const QPoint p = (QPointF(w->mapTo(venster, plek)) * venster->devicePixelRatioF()).toPoint();
    if (!beeld.rect().contains(p))
        return QColor();
    return QColor(beeld.pixel(p));
}

bool isGeel(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 120; }
bool isWit(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
} // namespace

class TstQtSchaal : public QObject {
    Q_OBJECT
private slots:
    void factorsBelowOneAreTakenAsOne_data()
    {
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("0.5") << "0.5" << "1";
        QTest::newRow("0.9") << "0.9" << "1";
        QTest::newRow("written as Qt reads it") << " 5e-1 " << "1";
        QTest::newRow("0, which Qt ignores") << "0" << "1";
        QTest::newRow("1") << "1" << "1";
        QTest::newRow("1.5") << "1.5" << "1.5";
        QTest::newRow("3") << "3" << "3";
        QTest::newRow("not a number, which Qt ignores") << "groot" << "groot";
        QTest::newRow("a decimal comma, which Qt does not read") << "0,5" << "0,5";
    }
    void factorsBelowOneAreTakenAsOne()
    {
        QFETCH(QString, waarde);
        QFETCH(QString, wordt);
        QCOMPARE(qtFactorVanafEen(waarde), wordt);
    }

    void screenFactorsBelowOneAreTakenAsOne_data()
    {
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("wordt");
        QTest::newRow("by order") << "0.5;2" << "1;2";
        QTest::newRow("by name") << "HDMI-1=0.75;DP-1=1.5" << "HDMI-1=1;DP-1=1.5";
        QTest::newRow("all at 1 or more") << "1;1.25" << "1;1.25";
    }
    void screenFactorsBelowOneAreTakenAsOne()
    {
        QFETCH(QString, waarde);
        QFETCH(QString, wordt);
        QCOMPARE(qtSchermFactorenVanafEen(waarde), wordt);
    }

    // The form as large as the screen: its start button and the field's bottom
    // edge are on the screen where the form put them.
    void theGameFormIsSeenWhole()
    {
        Proef p;
        frmTuimel vorm(*p.omg);
        vorm.setGeometry(vorm.screen()->availableGeometry());
        vorm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorm));
        QWidget *knop = vorm.cmdStarten;
        const QColor start = opScherm(&vorm, knop, QPoint(knop->width() / 12, knop->height() / 2));
        QVERIFY2(isGeel(start), qPrintable(start.name()));
        // (The sky's black frame overlaps its upper row.)
        const QColor rand = opScherm(&vorm, vorm.Line1, QPoint(vorm.Line1->width() / 2, vorm.Line1->height() - 1));
        QVERIFY2(isWit(rand), qPrintable(rand.name()));
    }

    // The name dialog over it: its text field is on the screen, the dialog within it.
    void theNameDialogIsSeenWhole()
    {
        Proef p;
        frmTuimel vorm(*p.omg);
        vorm.setGeometry(vorm.screen()->availableGeometry());
        vorm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorm));
        QtDialogen dialogen;
        QColor veld;
        QRect plaats;
        QTimer klok;
        klok.setInterval(5);
        connect(&klok, &QTimer::timeout, [&] {
            auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dlg || !QTest::qWaitForWindowExposed(dlg))
                return;
            klok.stop();
            auto *invoer = dlg->findChild<QLineEdit *>();
            veld = opScherm(dlg, invoer, invoer->rect().center());
            plaats = dlg->frameGeometry();
            dlg->reject();
        });
        klok.start();
        dialogen.vraagTekst(&vorm, QStringLiteral("JE NAAM IS ..."),
                            QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                           "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                           "voor iets meer uitleg bij dit programma."));
        QVERIFY2(isWit(veld), qPrintable(veld.name()));
        QVERIFY(vorm.screen()->availableGeometry().contains(plaats));
    }
};

// As the program starts: Qt's factors are looked at before the application is made.
int main(int argc, char *argv[])
{
    begrensQtSchaal();
    QApplication app(argc, argv);
    QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));
    TstQtSchaal proef;
    return QTest::qExec(&proef, argc, argv);
}

#include "tst_qtschaal.moc"
