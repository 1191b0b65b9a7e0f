// SPDX-License-Identifier: GPL-3.0-or-later
// A close from the window manager (Alt+F4, a title-bar button, the session
// ending) takes each window's own way out; the splash and the end screen ignore it.

#include "frmeinde.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "getoondspel.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(Keuze)

namespace {
// A word on its way down.
struct Spel : GetoondSpel {
    Spel()
    {
        vorm->cmdStarten_Click();
        for (int i = 0; i < 5; ++i)
            vorm->tmrWoord_Timer(1);
    }
    static void opruimen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
} // namespace

class TstSluiten : public QObject {
    Q_OBJECT
private slots:
    void theGameFormAsksTheQuitQuestion_data()
    {
        QTest::addColumn<Keuze>("antwoord");
        QTest::newRow("yes: the top ten") << Keuze::Ja;
        QTest::newRow("no: the end screen") << Keuze::Nee;
        QTest::newRow("the question closed: play on") << Keuze::Geen;
    }
    void theGameFormAsksTheQuitQuestion()
    {
        QFETCH(Keuze, antwoord);
        Spel s;
        s.p.dialogen.antwoorden = {antwoord};
        QVERIFY(!s.vorm->close());
        QCOMPARE(s.p.dialogen.berichten.size(), 1);
        QCOMPARE(s.p.dialogen.berichten.first().titel, QStringLiteral("EINDE VAN 'TUIMEL'."));
        Spel::opruimen();
        // The program ends only through the end screen.
        QVERIFY(s.p.beeindigd.isEmpty());
        switch (antwoord) {
        case Keuze::Ja:
            QVERIFY(!s.p.omg->tuimel);
            QVERIFY(s.p.omg->scores && s.p.omg->scores->isVisible());
            QVERIFY(!s.p.omg->einde);
            break;
        case Keuze::Nee:
            QVERIFY(!s.p.omg->tuimel);
            QVERIFY(s.p.omg->einde && s.p.omg->einde->isVisible());
            break;
        default:
            QVERIFY(s.p.omg->tuimel && s.vorm->isVisible());
            QCOMPARE(s.vorm->actiefBeen(), 1);
            QVERIFY(!s.p.omg->einde && !s.p.omg->scores);
            break;
        }
    }

    void theScoresScreenGoesOnToTheEnd()
    {
        Spel s;
        s.p.dialogen.antwoorden = {Keuze::Ja};
        s.vorm->imgSluiten_Click();
        QPointer<frmScores1> scores = s.p.omg->scores;
        QVERIFY(scores && scores->isVisible());
        QVERIFY(scores->close());
        Spel::opruimen();
        QVERIFY(!scores);
        QVERIFY(s.p.omg->einde && s.p.omg->einde->isVisible());
    }

    void theHelpScreenClosesAsItsButtonDoes()
    {
        Spel s;
        s.vorm->imgHelp_Click();
        QPointer<frmHelp> help = s.p.omg->help;
        QVERIFY(help && help->isVisible());
        QVERIFY(help->close());
        QVERIFY(!help->veldTimer().isActive());
        Spel::opruimen();
        QVERIFY(!help);
        // As after its "Sluiten": the word waits for a click on the form.
        QCOMPARE(s.vorm->actiefBeen(), 0);
        QVERIFY(s.vorm->lblWacht->isVisible());
    }

    void theAboutScreenIsItsAgreementButton()
    {
        Spel s;
        s.vorm->imgInfo_Click();
        QPointer<frmGebruik> gebruik = s.p.omg->gebruik;
        QVERIFY(gebruik && !s.vorm->isVisible());
        QVERIFY(gebruik->close());
        Spel::opruimen();
        QVERIFY(!gebruik);
        QVERIFY(s.vorm->isVisible());
        QCOMPARE(s.vorm->OefeningNr, 1);
        QCOMPARE(s.vorm->actiefBeen(), 0);
    }

    void theSplashAndTheEndScreenIgnoreIt()
    {
        Proef p;
        auto *intro = new frmIntro(*p.omg);
        p.omg->intro = intro;
        intro->show();
        QVERIFY(!intro->close());
        QVERIFY(intro->isVisible());
        QVERIFY(intro->Timer1->isActive());

        p.omg->toonEinde();
        QVERIFY(!p.omg->einde->close());
        QVERIFY(p.omg->einde->isVisible());
        QVERIFY(p.omg->einde->Timer1->isActive());
        QVERIFY(p.beeindigd.isEmpty());
    }

    // Another X client destroys one of the game's windows outright, without
    // asking it: the game ends as the end screen ends it. What Qt itself
    // destroyed, or a window not the game's, changes nothing.
    void aWindowDestroyedByAnotherClientEndsTheGame_data()
    {
        QTest::addColumn<QString>("venster");
        QTest::addColumn<bool>("einde");
        QTest::newRow("the game form") << "frmTuimel" << true;
        QTest::newRow("the help screen") << "help" << true;
        QTest::newRow("a window the game had closed") << "closed" << false;
        QTest::newRow("another program's window") << "other" << false;
        QTest::newRow("a notice sent by a client, not the server") << "sent" << false;
    }
    void aWindowDestroyedByAnotherClientEndsTheGame()
    {
        QFETCH(QString, venster);
        QFETCH(bool, einde);
        Spel s;
        s.vorm->imgHelp_Click();
        QVERIFY(s.p.omg->help);
        quint32 id = 0x7fff0001;
        if (venster == QLatin1String("frmTuimel")) {
            id = quint32(s.vorm->winId());
        } else if (venster == QLatin1String("help")) {
            id = quint32(s.p.omg->help->winId());
        } else if (venster == QLatin1String("closed")) {
            id = quint32(s.p.omg->help->winId());
            s.p.omg->help->close();
            Spel::opruimen();
            QVERIFY(!s.p.omg->help);
        }
        // The X protocol's DestroyNotify, as the xcb platform hands it over
        // (sent by the server: the top bit of its type clear).
        struct {
            quint8 soort = 17;
            quint8 leeg = 0;
            quint16 volgnummer = 1;
            quint32 ontvanger;
            quint32 venster;
            quint8 rest[20] = {};
        } bericht;
        if (venster == QLatin1String("sent")) {
            id = quint32(s.vorm->winId());
            bericht.soort |= 0x80;
        }
        bericht.ontvanger = id;
        bericht.venster = id;
        qintptr antwoord = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &bericht, &antwoord);
        QTest::qWait(20);
        QCOMPARE(s.p.beeindigd, einde ? QList<int>{0} : QList<int>{});
    }
};

QTEST_MAIN(TstSluiten)
#include "tst_sluiten.moc"
