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

namespace {
// Addresses as a distributor sets them at build time (a reserved test domain).
const adressen::Adressen kAdressen{QStringLiteral("ouders@tuimel.test"),
                                   QStringLiteral("reactie@tuimel.test"),
                                   QStringLiteral("https://www.tuimel.test/")};
} // namespace
// Qt Test keeps column values by metatype, so this must come before addColumn and QFETCH use the
// type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(adressen::Adressen)

class tst_frmgebruik : public QObject {
    Q_OBJECT
private slots:
    void opent_gemaximaliseerdZonderKnoppen();
    void koppelingen_alleenMetAdres_data();
    void koppelingen_alleenMetAdres();
    void altA_keertTerugNaarHetSpel();
    void mailKoppeling_draagtOnderwerpOngeschonden();
    void koppelingen_openenViaDeOpener_data();
    void koppelingen_openenViaDeOpener();
    void overeenkomst_isAlleenTeLezen();
};

// Checks what the constructor alone sets up: the window is never shown here.
void tst_frmgebruik::opent_gemaximaliseerdZonderKnoppen()
{
    frmGebruik w(nullptr, kAdressen);
    QCOMPARE(w.windowTitle(), QStringLiteral("   KORVAN - Uw partner in educatieve software"));
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    QCOMPARE(w.windowType(), Qt::Window);
    // Without a close button or system menu in the title bar, cmdSluit is the way out that the
    // screen itself offers.
    QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint
                                 | Qt::WindowSystemMenuHint)));
    // The caption shows the contact address with a space after it, although the link itself writes
    // to the reactie address when there is one.
    QCOMPARE(w.lblMail->text(), QStringLiteral("ouders@tuimel.test "));
    QCOMPARE(w.lblURL->text(), QStringLiteral("https://www.tuimel.test/"));
    QVERIFY(w.lblMail->font().underline());
    // The two links must share a cursor that is not the plain arrow; which shape it is stays open.
    QCOMPARE(w.lblMail->cursor().shape(), w.lblURL->cursor().shape());
    QVERIFY(w.lblMail->cursor().shape() != Qt::ArrowCursor);
    // The caption is wrapped to fit its button, word for word.
    QCOMPARE(w.cmdSluit->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
             QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    // Only the first line of the wrapped caption is measured against the width of the button.
    QVERIFY(w.cmdSluit->fontMetrics().horizontalAdvance(w.cmdSluit->text().section(QLatin1Char('\n'), 0, 0))
            <= w.cmdSluit->width());
}

// The columns mail and web say which link is to be seen; schrijftNaar is the address the mail link
// must use and is not looked at when mail is false. With only a contact address the mail goes
// there; with all three set it goes to reactie.
void tst_frmgebruik::koppelingen_alleenMetAdres_data()
{
    QTest::addColumn<adressen::Adressen>("adr");
    QTest::addColumn<bool>("mail");
    QTest::addColumn<bool>("web");
    QTest::addColumn<QString>("schrijftNaar");
    QTest::newRow("none configured") << adressen::Adressen{} << false << false << QString();
    QTest::newRow("web site only") << adressen::Adressen{{}, {}, kAdressen.website} << false << true
                                   << QString();
    QTest::newRow("contact only: the link writes to it")
        << adressen::Adressen{kAdressen.contact, {}, {}} << true << false << kAdressen.contact;
    QTest::newRow("all three") << kAdressen << true << true << kAdressen.reactie;
}

void tst_frmgebruik::koppelingen_alleenMetAdres()
{
    QFETCH(adressen::Adressen, adr);
    QFETCH(bool, mail);
    QFETCH(bool, web);
    QFETCH(QString, schrijftNaar);
    frmGebruik w(nullptr, adr);
    QList<QUrl> geopend;
    // The opener takes the place of a real mail program or browser: it notes the URL and reports
    // success, so a click starts nothing outside the test.
    w.zetOpener([&](const QUrl &u) { geopend.append(u); return true; });
    // isVisible is false for every child of a window that is not shown, so the checks below need
    // this first.
    w.show();
    // A link and its caption come and go together.
    QCOMPARE(w.lblEmail->isVisible(), mail);
    QCOMPARE(w.lblMail->isVisible(), mail);
    QCOMPARE(w.lblWebsite->isVisible(), web);
    QCOMPARE(w.lblURL->isVisible(), web);
    if (mail) {
        QTest::mouseClick(w.lblMail, Qt::LeftButton);
        QCOMPARE(geopend.size(), 1);
        // The path of a mailto URL is the address itself, without the subject.
        QCOMPARE(geopend.constLast().path(), schrijftNaar);
    }
    // The rest of the screen is there either way.
    QVERIFY(w.cmdSluit->isVisible());
    QVERIFY(!w.Text2->toPlainText().isEmpty());
}

void tst_frmgebruik::altA_keertTerugNaarHetSpel()
{
    // Made with new because the window deletes itself after closing; the QPointer turns null when
    // that happens.
    QPointer<frmGebruik> w = new frmGebruik;
    QSignalSpy terug(w.data(), &frmGebruik::terugNaarSpel);
    w->show();
    // A shortcut works only in the active window. The focus is put in the text box to show that
    // the box does not swallow Alt+A, the key that the & in the caption of cmdSluit stands for.
    QApplication::setActiveWindow(w);
    w->Text2->setFocus();
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(terug.size(), 1);
    // The null test comes first, since the window may already be gone and then cannot be asked
    // whether it is visible.
    QVERIFY(w.isNull() || !w->isVisible());
    // A deletion through deleteLater waits for an event loop, and none runs here, so the pending
    // deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_frmgebruik::mailKoppeling_draagtOnderwerpOngeschonden()
{
    // The window lives only until the end of this statement; the URL is kept as a value of its
    // own.
    const QUrl url = frmGebruik(nullptr, kAdressen).mailKoppeling();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), kAdressen.reactie);
    // The subject is compared fully decoded, so the test does not depend on how its spaces and
    // commas are encoded.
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
    // The expected URL comes from mailKoppeling itself, so this row only checks that a click
    // passes on that same URL; its content is tested in mailKoppeling_draagtOnderwerpOngeschonden.
    // Building a widget here is possible because QTEST_MAIN creates the application before the
    // data functions run.
    QTest::newRow("mail link") << true << frmGebruik(nullptr, kAdressen).mailKoppeling();
    QTest::newRow("web link") << false << QUrl(kAdressen.website);
}

void tst_frmgebruik::koppelingen_openenViaDeOpener()
{
    QFETCH(bool, mail);
    QFETCH(QUrl, url);
    frmGebruik w(nullptr, kAdressen);
    QList<QUrl> geopend;
    w.zetOpener([&](const QUrl &u) { geopend.append(u); return true; });
    w.show();
    // The cast gives both branches of the choice the same type, QLabel pointer.
    QLabel *label = mail ? static_cast<QLabel *>(w.lblMail) : w.lblURL;
    QTest::mouseClick(label, Qt::LeftButton);
    // The second click shows that a link keeps working after use: the list must hold the same URL
    // twice, and the screen must still be open.
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(geopend, (QList<QUrl>{url, url}));
    QVERIFY(w.isVisible());
}

// Tries typing, Delete and Backspace with the focus in the box and expects the text unchanged.
// Selecting with the mouse must stay possible, so the box has to be read-only rather than
// disabled.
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

// Widgets need a full QApplication, which this main creates, unlike the guiless one.
QTEST_MAIN(tst_frmgebruik)
#include "tst_frmgebruik.moc"
