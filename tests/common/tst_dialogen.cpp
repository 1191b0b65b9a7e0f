// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes and name dialog: centred on the screen, and a question
// closed without an answer says so.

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
