// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes and name dialog: centred on the screen, and a question
// closed without an answer says so. Whatever text a message is given, it fits
// on the screen with its button in reach; an ordinary message is shown whole.

#include "dialogen.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(Keuze)
Q_DECLARE_METATYPE(Knoppen)

namespace {
// Runs `doe` on the modal dialog once it is open; notes where it stood.
struct TerwijlOpen {
    QRect plaats;
    QTimer klok;
    explicit TerwijlOpen(std::function<void(QDialog *)> doe)
    {
        klok.setInterval(5);
        QObject::connect(&klok, &QTimer::timeout, [this, doe] {
            auto *venster = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!venster || !venster->isVisible())
                return;
            klok.stop();
            plaats = venster->frameGeometry();
            doe(venster);
        });
        klok.start();
    }
};

// The owner lies in a corner, so a box centred on it is not centred on the screen.
struct Eigenaar : QWidget {
    Eigenaar()
    {
        setGeometry(0, 0, 200, 100);
        show();
    }
};

QPoint schermMidden()
{
    return QGuiApplication::primaryScreen()->availableGeometry().center();
}
} // namespace

class TstDialogen : public QObject {
    Q_OBJECT
private slots:
    void boxes_data()
    {
        QTest::addColumn<Knoppen>("knoppen");
        QTest::addColumn<QString>("handeling");
        QTest::addColumn<Keuze>("keuze");
        QTest::newRow("question: yes") << Knoppen::JaNee << "Yes" << Keuze::Ja;
        QTest::newRow("question: no") << Knoppen::JaNee << "No" << Keuze::Nee;
        QTest::newRow("question closed") << Knoppen::JaNee << "close" << Keuze::Geen;
        QTest::newRow("question: Escape") << Knoppen::JaNee << "Escape" << Keuze::Geen;
        QTest::newRow("message closed") << Knoppen::OK << "close" << Keuze::OK;
    }
    void boxes()
    {
        QFETCH(Knoppen, knoppen);
        QFETCH(QString, handeling);
        QFETCH(Keuze, keuze);
        Eigenaar eigenaar;
        QtDialogen dialogen;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            if (handeling == QLatin1String("Yes"))
                box->button(QMessageBox::Yes)->click();
            else if (handeling == QLatin1String("No"))
                box->button(QMessageBox::No)->click();
            else if (handeling == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        const Keuze antwoord = dialogen.bericht(&eigenaar, QStringLiteral("EINDE VAN 'TUIMEL'."),
                                                QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                                                Icoon::Informatie, knoppen);
        QCOMPARE(antwoord, keuze);
        QCOMPARE(open.plaats.center(), schermMidden());
    }

    void aMessageFitsOnTheScreen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("a word of 15 KB") << QStringLiteral("Het woord was ' %1 '.").arg(QString(15000, QLatin1Char('w')));
        QTest::newRow("a word of 1 MB") << QString(1024 * 1024, QLatin1Char('m'));
        QTest::newRow("many short words") << QStringLiteral("een twee drie vier ").repeated(2000);
        QTest::newRow("500 lines") << QStringLiteral("regel\r\n").repeated(500);
    }
    void aMessageFitsOnTheScreen()
    {
        QFETCH(QString, tekst);
        QtDialogen dialogen;
        QRect knop;
        QString getoond;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            knop = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            getoond = box->text();
            ok->click();
        });
        dialogen.bericht(nullptr, QStringLiteral("Tuimel"), tekst, Icoon::Kritiek, Knoppen::OK);
        const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(scherm.contains(open.plaats),
                 qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4").arg(open.plaats.width())
                                .arg(open.plaats.height()).arg(scherm.width()).arg(scherm.height())));
        QVERIFY(QRect(QPoint(0, 0), open.plaats.size()).contains(knop));
        QVERIFY(getoond.size() < tekst.size());
    }

    void anOrdinaryMessageIsShownWhole()
    {
        const QString tekst = QStringLiteral("Helaas ! Je hebt het woord NIET JUIST ingetikt !\r\n\r\n"
                                             "Het woord was ' abcdefghijklmnopqrstuvwxyzabcdef '.");
        QtDialogen dialogen;
        QString getoond;
        TerwijlOpen open([&](QDialog *venster) {
            auto *box = qobject_cast<QMessageBox *>(venster);
            QVERIFY(box);
            getoond = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialogen.bericht(nullptr, QStringLiteral("OEPS !"), tekst, Icoon::Uitroep, Knoppen::OK);
        QCOMPARE(getoond, QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void theNameDialog_data()
    {
        QTest::addColumn<bool>("sluiten");
        QTest::addColumn<QString>("naam");
        QTest::newRow("OK") << false << QStringLiteral("Anna");
        QTest::newRow("closed is Cancel") << true << QString();
    }
    void theNameDialog()
    {
        QFETCH(bool, sluiten);
        QFETCH(QString, naam);
        Eigenaar eigenaar;
        QtDialogen dialogen;
        TerwijlOpen open([&](QDialog *venster) {
            auto *dlg = qobject_cast<QInputDialog *>(venster);
            QVERIFY(dlg);
            dlg->setTextValue(QStringLiteral("Anna"));
            if (sluiten)
                dlg->close();
            else
                dlg->accept();
        });
        QCOMPARE(dialogen.vraagTekst(&eigenaar, QStringLiteral("JE NAAM IS ..."), QStringLiteral("Vul even je naam in.")),
                 naam);
        QCOMPARE(open.plaats.center(), schermMidden());
    }
};

QTEST_MAIN(TstDialogen)
#include "tst_dialogen.moc"
