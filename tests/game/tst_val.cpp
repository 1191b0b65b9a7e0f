// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up an exercise and the fall of the word along its thirteen legs.

#include "frmtuimel.h"
#include "instellingen.h"
#include "plaatje.h"
#include "proef.h"
#include "regels.h"
#include "twips.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Draws: cloud, column, word.
QList<double> trekkingen(int kolom) { return {0.0, (kolom - 1) / 7.0 + 0.01, 0.0}; }

// Ticks by hand, asking for the active leg anew each time, so the count runs on across leg
// changes. It stops early when no leg is active (0), as during a pause.
void tik(frmTuimel &vorm, int n)
{
    for (int i = 0; i < n && vorm.actiefBeen() != 0; ++i)
        vorm.tmrWoord_Timer(vorm.actiefBeen());
}
} // namespace

// Each test that needs a form builds its own Proef and frmTuimel, so nothing carries over between
// them. Apart from the stall test, the ticks are handed in directly: no event loop runs after the
// start, so the form's real timers add none of their own and the counts are exact.
class TstVal : public QObject {
    Q_OBJECT
private slots:
    // A tick is 30 twips down and 60 sideways, right on odd legs and left on even ones. Leg 1
    // takes 21 ticks and the later ones 20, so leg n is over after 21 + 20 * (n - 1) ticks.
    void path_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<int>("tikken");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("been");
        QTest::newRow("column 1 at the start") << 1 << 0 << 4440 << 0 << 1;
        QTest::newRow("column 4 is the rightmost") << 4 << 0 << 8400 << 0 << 1;
        QTest::newRow("column 5") << 5 << 0 << 7800 << 0 << 1;
        QTest::newRow("column 7") << 7 << 0 << 5160 << 0 << 1;
        QTest::newRow("leg 1 not yet over at 600") << 1 << 20 << 4440 + 1200 << 600 << 1;
        // The leg changes within the tick that reaches its end: after tick 21 the word is still 21
        // * 60 = 1260 to the right, but leg 2 is already the active one.
        QTest::newRow("leg 1 ends at 630") << 1 << 21 << 4440 + 1260 << 630 << 2;
        QTest::newRow("after leg 2") << 2 << 41 << 5760 + 60 << 1230 << 3;
        // Tick 111 is the tenth of leg 6. Legs 1 to 5 leave the word 1260 to the right (1260 -
        // 1200 + 1200 - 1200 + 1200), and ten steps left take off 600.
        QTest::newRow("middle of leg 6") << 3 << 111 << 7080 + 1260 - 600 << 3330 << 6;
        QTest::newRow("last tick of leg 12") << 6 << 241 << 6480 + 60 << 7230 << 13;
    }
    void path()
    {
        QFETCH(int, kolom);
        QFETCH(int, tikken);
        QFETCH(int, links);
        QFETCH(int, boven);
        QFETCH(int, been);
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        // The draws must be set before the start, which uses them up. For column 4 the second is
        // 3/7 + 0.01, just inside the fourth of seven equal parts; the 0.01 keeps rounding from
        // landing it in the third.
        p.toeval.zet(trekkingen(kolom));
        vorm.cmdStarten_Click();
        QCOMPARE(vorm.StartKolom, kolom);
        tik(vorm, tikken);
        QCOMPARE(vorm.woordLinks, double(links));
        QCOMPARE(vorm.woordBoven, double(boven));
        // The form keeps its design size here, so plain twips conversion gives the label's place,
        // with no scale or field corner to add.
        QCOMPARE(vorm.lblWoord->pos(), QPoint(tw(links), tw(boven)));
        QCOMPARE(vorm.actiefBeen(), been);
    }

    void exerciseStartsAsTheAnswerHandlingExpects()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        // isVisible() and hasFocus() hold only on a form that is really shown, so this test waits
        // for the window before it starts the exercise.
        vorm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorm));
        vorm.cmdStarten_Click();
        QVERIFY(vorm.cmdStarten->isHidden());
        QVERIFY(vorm.WoordValt);
        QCOMPARE(vorm.OefeningNr, 1);
        QCOMPARE(vorm.lblMaxScore->text(), QStringLiteral("1"));
        QCOMPARE(vorm.Woord, QStringLiteral("olifant"));
        QCOMPARE(vorm.lblWoord->text(), QStringLiteral("olifant"));
        // The letters are counted from 0: the seventh letter of "olifant" is at 6, and the place
        // after the word must be empty.
        QCOMPARE(vorm.txtLetter[6], QStringLiteral("t"));
        QVERIFY(vorm.txtLetter[7].isEmpty());
        QVERIFY(vorm.txtAntwoord->isVisible() && vorm.txtAntwoord->isEnabled());
        QVERIFY(vorm.txtAntwoord->hasFocus());
        QVERIFY(vorm.cmdControleer->isVisible() && vorm.cmdWissen->isVisible());
        QVERIFY(vorm.lbl1->isVisible() && vorm.lblScore->isVisible() && vorm.lblOpgave->isVisible());
        QVERIFY(vorm.img01->isHidden());
        QCOMPARE(vorm.actiefBeen(), 1);
        QCOMPARE(vorm.tmrWoord[0]->interval(), 40);
    }

    void aLongWordShowsTwelveLetters()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "abcdefghijklmnop\r\n");
        frmTuimel vorm(*p.omg);
        vorm.cmdStarten_Click();
        QCOMPARE(vorm.lblWoord->text(), QStringLiteral("abcdefghijkl"));
    }

    void theWordReachesTheBottom()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        p.toeval.zet(trekkingen(2));
        vorm.cmdStarten_Click();
        // A failing QVERIFY in the callback leaves only the callback, and one that is never called
        // fails nothing; this flag proves that the checks were reached.
        bool bekeken = false;
        // Called while the message is up, inside the last tick: the only moment to see the missed
        // exercise's end state, since the next exercise starts before that tick returns.
        p.dialogen.bijBericht = [&](const NepDialogen::Bericht &) {
            bekeken = true;
            QVERIFY(!vorm.WoordValt);
            QCOMPARE(vorm.actiefBeen(), 0);
            QVERIFY(vorm.lblWoord->isHidden());
            QVERIFY(vorm.cmdControleer->isHidden() && vorm.cmdWissen->isHidden());
            // The form is never shown, so isVisible() would be false for every control; isHidden()
            // tells whether the control itself was put away.
            QVERIFY(!vorm.txtAntwoord->isEnabled() && !vorm.txtAntwoord->isHidden());
            QVERIFY(!vorm.img02->isHidden());
            QVERIFY(!vorm.imgControle->isHidden());
            QCOMPARE(vorm.imgControle->bron(), vorm.imgFout->bron());
            QCOMPARE(vorm.lblScore->text(), QStringLiteral("-1"));
            QCOMPARE(p.wav.gespeeld, (QList<QByteArray>{"BOING", "FOUT"}));
        };
        int tikken = 0;
        // tik() would run on into the next word, so this loop watches the exercise number instead.
        // The limit of 1000 ends it should the word never arrive.
        while (vorm.OefeningNr == 1 && tikken < 1000) {
            vorm.tmrWoord_Timer(vorm.actiefBeen());
            ++tikken;
        }
        QVERIFY(bekeken);
        // 21 ticks for leg 1 and 12 * 20 for the others, which puts the bottom at 261 * 30 = 7830
        // twips.
        QCOMPARE(tikken, 261);
        QCOMPARE(p.dialogen.berichten.size(), 1);
        const auto &b = p.dialogen.berichten.first();
        QCOMPARE(b.titel, QStringLiteral("OEPS !"));
        QCOMPARE(b.icoon, Icoon::Uitroep);
        QCOMPARE(b.tekst, QStringLiteral("Helaas ! Niet op tijd ingetikt!\r\n\r\nHet woord was ' olifant '.\r\n\r\n"
                                         "Dat moet je toch beter kunnen.\r\n\r\nProbeer de volgende oefening eens."));
        // The next exercise has started.
        QCOMPARE(vorm.Punten, -1);
        QCOMPARE(vorm.OefeningNr, 2);
        QVERIFY(vorm.WoordValt);
        QVERIFY(vorm.img02->isHidden());
        QCOMPARE(vorm.actiefBeen(), 1);
    }

    void fastFallTakesTheSameTicksAndSoundsOffIsSilent()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        vorm.instellingen->chkSnelheid->setChecked(true);
        vorm.instellingen->chkGeluid->setChecked(false);
        vorm.ZetBeginstand();
        p.toeval.zet(trekkingen(1));
        vorm.cmdStarten_Click();
        // Timers are counted from 0 and legs from 1: this is the timer of leg 13.
        QCOMPARE(vorm.tmrWoord[12]->interval(), 15);
        // Fast fall shortens the interval, not the step: 260 ticks still give 7800 twips, one tick
        // short of the bottom.
        tik(vorm, 260);
        QCOMPARE(vorm.woordBoven, 7800.0);
        vorm.tmrWoord_Timer(13);
        QCOMPARE(p.dialogen.berichten.size(), 1);
        QVERIFY(p.wav.gespeeld.isEmpty());
    }

    void aTimeoutOnTheLastExerciseGoesOn()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        vorm.cmdStarten_Click();
        vorm.OefeningNr = 10;
        // Exactly the ticks of one fall: the last brings the message and starts exercise 11, whose
        // word has then not moved yet.
        tik(vorm, 261);
        QCOMPARE(vorm.OefeningNr, 11);
        QCOMPARE(vorm.lblMaxScore->text(), QStringLiteral("11"));
        QCOMPARE(p.dialogen.berichten.size(), 1);
        QVERIFY(vorm.WoordValt);
    }

    void pauseHoldsTheWordOnAnyLeg_data()
    {
        QTest::addColumn<int>("tikken");
        QTest::addColumn<int>("been");
        QTest::newRow("leg 1") << 10 << 1;
        // Leg 5 runs from tick 82 to tick 101, so this pause comes five ticks into it.
        QTest::newRow("leg 5") << 86 << 5;
        QTest::newRow("leg 13") << 250 << 13;
    }
    void pauseHoldsTheWordOnAnyLeg()
    {
        QFETCH(int, tikken);
        QFETCH(int, been);
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        vorm.cmdStarten_Click();
        tik(vorm, tikken);
        QCOMPARE(vorm.actiefBeen(), been);
        const double links = vorm.woordLinks, boven = vorm.woordBoven;
        vorm.Pauzeer();
        // A second pause finds no leg active; it must not replace the remembered leg with 0, or
        // Hervat would have nothing to go on with.
        vorm.Pauzeer();
        QCOMPARE(vorm.actiefBeen(), 0);
        vorm.Hervat();
        QCOMPARE(vorm.actiefBeen(), been);
        QCOMPARE(vorm.woordLinks, links);
        QCOMPARE(vorm.woordBoven, boven);
        vorm.tmrWoord_Timer(been);
        QCOMPARE(vorm.woordBoven, boven + 30);
        // Resuming takes no step itself; the first tick after it goes on in the leg's own
        // direction, to the right on an odd leg.
        QCOMPARE(vorm.woordLinks, links + (been % 2 ? 60 : -60));
    }

    // After tick `gedaan`, `ms` after the fall's clock started: the wait for the next tick.
    void rhythm_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("gedaan");
        QTest::addColumn<double>("ms");
        QTest::addColumn<int>("wacht");
        QTest::addColumn<int>("gedaanNa");
        // Tick 11 is due at 11 * 40 = 440 ms; the 39.8 ms left become a whole 40.
        QTest::newRow("on time") << 40 << 10 << 400.2 << 40 << 10;
        QTest::newRow("a little late: the next comes sooner") << 40 << 10 << 403.0 << 37 << 10;
        // Tick 11 is 428 ms away, but the wait is never longer than one interval.
        QTest::newRow("ticks handed in faster than due") << 40 << 10 << 12.0 << 40 << 10;
        QTest::newRow("one tick owed is made up at once") << 40 << 10 << 445.0 << 0 << 10;
        // By 1410 ms 35 ticks were due (1410 / 40 = 35.25). The count jumps to 35, and tick 36 at
        // 1440 ms is 30 ms away.
        QTest::newRow("held 1 s: the missed ticks are dropped") << 40 << 10 << 1410.0 << 30 << 35;
        QTest::newRow("held 1.5 s at fast fall") << 15 << 100 << 3008.0 << 7 << 200;
        // Ticks 101 (1515 ms) and 102 (1530 ms) are both past, so the count moves to 102 and the
        // wait is for 1545 ms. With one owed, the count stays and the wait is 0.
        QTest::newRow("two owed count as held") << 15 << 100 << 1531.0 << 14 << 102;
    }
    void rhythm()
    {
        QFETCH(int, interval);
        QFETCH(int, gedaan);
        QFETCH(double, ms);
        QFETCH(int, wacht);
        QFETCH(int, gedaanNa);
        // The clock is in nanoseconds. The function also changes `gedaan` when it drops ticks,
        // hence the second comparison.
        QCOMPARE(val::wachtTotVolgendeTik(qint64(ms * 1e6), gedaan, interval), wacht);
        QCOMPARE(gedaan, gedaanNa);
    }

    // The event loop held for a second: the word goes on one step a tick from
    // where it stood; the ticks it missed do not come in a burst.
    void aStallIsNotMadeUp()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        vorm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorm));
        vorm.cmdStarten_Click();
        QList<double> tops;
        // Connected after the form's own handlers, so each entry is the word's height after that
        // tick's step.
        for (QTimer *t : vorm.tmrWoord)
            connect(t, &QTimer::timeout, &vorm, [&] { tops.append(vorm.woordBoven); });
        // Here the real timers drive the word; three ticks show that it is falling before the loop
        // is held.
        QTRY_VERIFY(tops.size() >= 3);
        const double voor = vorm.woordBoven;
        const int tikkenVoor = int(tops.size());
        // Sleeping in the form's own thread keeps its timers from being served, for the length of
        // 25 ticks.
        QThread::msleep(1000);
        QElapsedTimer klok;
        klok.start();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // The late tick, the next if it happens to be due at once, and what a slow
        // machine may have ticked meanwhile on its own; made up, the missed ticks would be 20.
        const int toegestaan = 2 + int(klok.elapsed() / 40);
        const int erbij = int(tops.size()) - tikkenVoor;
        QVERIFY2(erbij >= 1 && erbij <= toegestaan, qPrintable(QStringLiteral("%1 ticks").arg(erbij)));
        QCOMPARE(tops.at(tikkenVoor), voor + 30);
        // And it falls on.
        QTRY_VERIFY(tops.size() >= tikkenVoor + erbij + 3);
    }

    void resumeWithoutPauseChangesNothing()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        // Before any start there is no leg to resume, so none may become active.
        vorm.Hervat();
        QCOMPARE(vorm.actiefBeen(), 0);
        vorm.cmdStarten_Click();
        tik(vorm, 30);
        // With the word falling on leg 2, resuming must neither change the leg nor set an earlier
        // leg's timer going beside it.
        vorm.Hervat();
        QCOMPARE(vorm.actiefBeen(), 2);
        QVERIFY(!vorm.tmrWoord[0]->isActive());
    }

    void aHiddenFormStillStartsAndAMissingSkyIsEmpty()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        vorm.cmdStarten_Click();
        QVERIFY(!vorm.isVisible());
        QVERIFY(vorm.WoordValt);
        QVERIFY(!vorm.img03->isHidden());
        // No cloud picture was written for this test: the control is still put on, with an empty
        // picture, and the word falls as usual.
        QVERIFY(vorm.img03->beeld().isNull());
        tik(vorm, 5);
        QCOMPARE(vorm.woordBoven, 150.0);
    }

    void aChangedCloudPictureIsReadAgain()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        QImage rood(4, 4, QImage::Format_RGB32);
        rood.fill(Qt::red);
        rood.save(p.pad(QStringLiteral("Beeld/wolken1.jpg")));
        frmTuimel vorm(*p.omg);
        // A point in the control, used below as a pixel of its picture. That works because the
        // picture is stretched to the control; the 4 x 4 file itself has no such pixel.
        const QPoint midden = vorm.img03->rect().center();
        vorm.cmdStarten_Click();
        QVERIFY(qRed(vorm.img03->beeld().toImage().pixel(midden)) > 200);
        QImage blauw(64, 48, QImage::Format_RGB32);
        blauw.fill(Qt::blue);
        // Same name, other content and size: a picture kept by file name would still show red
        // after the next exercise starts. JPEG does not keep colours exactly, hence the limit of
        // 200.
        blauw.save(p.pad(QStringLiteral("Beeld/wolken1.jpg")));
        vorm.VolgendeOefening();
        QVERIFY(qBlue(vorm.img03->beeld().toImage().pixel(midden)) > 200);
    }
};

QTEST_MAIN(TstVal)
#include "tst_val.moc"
