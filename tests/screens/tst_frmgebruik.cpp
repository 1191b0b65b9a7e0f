// SPDX-License-Identifier: GPL-3.0-or-later
// The about screen: its window, its two links and the way back to the game.
#include "adressen.h"
#include "frmgebruik.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

class tst_frmgebruik : public QObject {
    Q_OBJECT
private slots:
    void opent_gemaximaliseerdZonderKnoppen();
    void altA_keertTerugNaarHetSpel();
    void mailKoppeling_draagtOnderwerpOngeschonden();
    void koppelingen_openenViaDeOpener_data();
    void koppelingen_openenViaDeOpener();
    void overeenkomst_isAlleenTeLezen();
};

void tst_frmgebruik::opent_gemaximaliseerdZonderKnoppen()
{
    frmGebruik w;
    QCOMPARE(w.windowTitle(), QStringLiteral("   KORVAN - Uw partner in educatieve software"));
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    QCOMPARE(w.windowType(), Qt::Window);
    QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                                 | Qt::WindowSystemMenuHint)));
    QCOMPARE(w.lblMail->text(), adressen::contactAdres() + QLatin1Char(' '));
    QCOMPARE(w.lblURL->text(), adressen::website());
    QVERIFY(w.lblMail->font().underline());
    QCOMPARE(w.lblMail->cursor().shape(), w.lblURL->cursor().shape());
    QVERIFY(w.lblMail->cursor().shape() != Qt::ArrowCursor);
    // The caption is wrapped to fit its button, word for word.
    QCOMPARE(w.cmdSluit->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
             QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    QVERIFY(w.cmdSluit->fontMetrics().horizontalAdvance(w.cmdSluit->text().section(QLatin1Char('\n'), 0, 0))
            <= w.cmdSluit->width());
}

void tst_frmgebruik::altA_keertTerugNaarHetSpel()
{
    QPointer<frmGebruik> w = new frmGebruik;
    QSignalSpy terug(w.data(), &frmGebruik::terugNaarSpel);
    w->show();
    QApplication::setActiveWindow(w);
    w->Text2->setFocus();
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(terug.size(), 1);
    QVERIFY(w.isNull() || !w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_frmgebruik::mailKoppeling_draagtOnderwerpOngeschonden()
{
    const QUrl url = frmGebruik::mailKoppeling();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), adressen::reactieAdres());
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Een bedenking, een vraagje, ... voor KORVAN."));
    // What a mail program receives: the encoded text parsed back.
    const QUrl terug(QString::fromLatin1(url.toEncoded()));
    QCOMPARE(QUrlQuery(terug).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Een bedenking, een vraagje, ... voor KORVAN."));
}

void tst_frmgebruik::koppelingen_openenViaDeOpener_data()
{
    QTest::addColumn<bool>("mail");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("mail link") << true << frmGebruik::mailKoppeling();
    QTest::newRow("web link") << false << QUrl(adressen::website());
}

void tst_frmgebruik::koppelingen_openenViaDeOpener()
{
    QFETCH(bool, mail);
    QFETCH(QUrl, url);
    frmGebruik w;
    QList<QUrl> geopend;
    w.zetOpener([&](const QUrl &u) { geopend.append(u); return true; });
    w.show();
    QLabel *label = mail ? static_cast<QLabel *>(w.lblMail) : w.lblURL;
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(geopend, (QList<QUrl>{url, url}));
    QVERIFY(w.isVisible());
}

void tst_frmgebruik::overeenkomst_isAlleenTeLezen()
{
    frmGebruik w;
    w.show();
    const QString voor = w.Text2->toPlainText();
    w.Text2->setFocus();
    QTest::keyClicks(w.Text2, QStringLiteral("xyz"));
    QTest::keyClick(w.Text2, Qt::Key_Delete);
    QTest::keyClick(w.Text2, Qt::Key_Backspace);
    QCOMPARE(w.Text2->toPlainText(), voor);
    QVERIFY(w.Text2->isReadOnly());
    QVERIFY(w.Text2->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(w.Text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

QTEST_MAIN(tst_frmgebruik)
#include "tst_frmgebruik.moc"
