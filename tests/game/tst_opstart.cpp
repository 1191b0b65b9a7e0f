// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the name, the title and the reset of the game form.

#include "frmintro.h"
#include "frmmuziek.h"
#include "frmtuimel.h"
#include "geluid.h"
#include "instellingen.h"
#include "muziekkeuze.h"
#include "plaatje.h"
#include "proef.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

// Follows the program from the splash to a game form at rest, and checks that a reset brings a
// running game back there. The start-up tests hand a frmIntro to omg->intro and mostly call
// Timer1_Timer() themselves, which leads to the name question and the start tune. Most others
// build a frmTuimel directly and compare its state after timer ticks or ZetBeginstand(). Files and
// random values that the form uses while being built must be in Proef beforehand; a later change
// to a setting or sound file counts from the next reset.
class TstOpstart : public QObject {
    Q_OBJECT
private slots:
    void spelerNaam_data()
    {
        QTest::addColumn<QString>("ingetikt");
        QTest::addColumn<QString>("naam");
        QTest::newRow("empty or Cancel") << QString() << QStringLiteral("vriendje");
        QTest::newRow("spaces only are kept") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("20 characters whole") << QStringLiteral("abcdefghijklmnopqrst")
                                               << QStringLiteral("abcdefghijklmnopqrst");
        QTest::newRow("no trimming") << QStringLiteral(" Lies ") << QStringLiteral(" Lies ");
        // Pasted with a line break: one row in the top ten all the same.
        QTest::newRow("CR LF") << QStringLiteral("Lies\r\nJan") << QStringLiteral("Lies Jan");
        // Each kind of break becomes one space, while the CR LF pair above counts as a single
        // break.
        QTest::newRow("LF, CR, line separator") << QStringLiteral("a\nb\rc\u2028d") << QStringLiteral("a b c d");
        // The break turns into a space, so the name is not empty and "vriendje" does not take its
        // place.
        QTest::newRow("only a line break") << QStringLiteral("\n") << QStringLiteral(" ");
    }
    void spelerNaam()
    {
        QFETCH(QString, ingetikt);
        QFETCH(QString, naam);
        Proef p;
        // The answer is queued before the tick, because the name is asked inside Timer1_Timer()
        // and the test could not supply it afterwards.
        p.dialogen.namen = {ingetikt};
        auto *intro = new frmIntro(*p.omg);
        p.omg->intro = intro;
        intro->Timer1_Timer();
        QCOMPARE(p.omg->SpelerNaam, naam);
    }

    void startupRunsOnceAndEndsWithTheStartTunePlaying()
    {
        Proef p;
        p.dialogen.namen = {QStringLiteral("Anna")};
        auto *intro = new frmIntro(*p.omg);
        p.omg->intro = intro;
        QCOMPARE(intro->Timer1->interval(), 3000);
        QVERIFY(intro->Timer1->isActive());
        // A QPointer turns null when its form is deleted, so the comparison after start-up shows
        // that the form seen behind the dialog is still there and was not replaced by a second
        // one.
        QPointer<frmTuimel> eersteVorm;
        // Runs while the name question is open, the one moment at which the form behind it and a
        // re-entrant tick can be tested.
        p.dialogen.bijVraag = [&] {
            // The game form is loaded and visible behind the name dialog.
            eersteVorm = p.omg->tuimel;
            QVERIFY(eersteVorm && eersteVorm->isVisible());
            QVERIFY(eersteVorm->isMaximized());
            // A further tick while the dialog is open starts nothing.
            intro->Timer1_Timer();
        };
        intro->Timer1_Timer();

        // Timer1_Timer() ran twice, once nested inside the question, yet the name was asked once.
        QCOMPARE(p.dialogen.vragen.size(), 1);
        QCOMPARE(p.dialogen.vragen.first(),
                 QStringLiteral("JE NAAM IS ...|Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                "voor iets meer uitleg bij dit programma."));
        QCOMPARE(p.omg->tuimel.data(), eersteVorm.data());
        QVERIFY(p.omg->muziek);
        QVERIFY(p.omg->muziek->isHidden());
        QCOMPARE(p.omg->muziek->windowTitle(), QStringLiteral("MUZIEK"));
        QCOMPARE(p.midi->status, int(MidiSpeler::Speelt));
        QVERIFY(p.midi->bestand.endsWith(QStringLiteral("Geluid/cooleys.mid")));
        QCOMPARE(p.midi->aantal, 20);
        // The host's load and the splash each run start, toggle, toggle.
        const QStringList bedoeld = {
            QStringLiteral("aantal 20"), QStringLiteral("bestand ") + p.midi->bestand, QStringLiteral("speel"),
            QStringLiteral("status"), QStringLiteral("stop"), QStringLiteral("status"), QStringLiteral("status"),
            QStringLiteral("speel"),
            QStringLiteral("bestand ") + p.midi->bestand, QStringLiteral("speel"),
            QStringLiteral("status"), QStringLiteral("stop"), QStringLiteral("status"), QStringLiteral("status"),
            QStringLiteral("speel")};
        // The order is compared as well as the calls. In each half the first toggle finds the tune
        // playing and stops it, and the second starts it again, so the pair leaves the music on.
        // The repeat count is set once, ahead of both halves.
        QCOMPARE(p.midi->log, bedoeld);
        QVERIFY(!intro->Timer1->isActive());
        QVERIFY(!intro->isVisible());
    }

    void whatTheSplashDoesNotNeedWaitsUntilItIsOnScreen()
    {
        Proef p;
        int voorbereid = 0;
        p.omg->voorbereiden = [&] { ++voorbereid; };
        auto *intro = new frmIntro(*p.omg);
        p.omg->intro = intro;
        // Gives work that was queued by the constructor a chance to run. Preparation that did not
        // wait for the splash to be shown would be counted here.
        QCoreApplication::processEvents();
        QCOMPARE(voorbereid, 0);
        intro->show();
        QVERIFY(QTest::qWaitForWindowExposed(intro));
        QTRY_COMPARE(voorbereid, 1);
        // Once only, however often the splash is drawn again.
        intro->repaint();
        // Leaves time for a second, queued preparation to arrive; checking straight after the
        // repaint could miss it.
        QTest::qWait(20);
        QCOMPARE(voorbereid, 1);
        QVERIFY(intro->Timer1->isActive());
        // The splash timer has not fired yet, so neither the music form nor the game form may
        // exist, even though the preparation has run.
        QVERIFY(!p.omg->muziek);
        QVERIFY(!p.omg->tuimel);
    }

    void titleRotates_data()
    {
        QTest::addColumn<int>("tikken");
        QTest::addColumn<QString>("titel");
        // The title is 30 spaces, two more and the 6 letters, 38 characters in all. A tick moves
        // the first character to the end: after 32 ticks all the spaces are behind the word, and
        // after 38 the title is back where it began.
        const QString begin = QString(30, QLatin1Char(' ')) + QStringLiteral("  TUIMEL");
        QTest::newRow("1 tick") << 1 << QString(29, QLatin1Char(' ')) + QStringLiteral("  TUIMEL ");
        QTest::newRow("32 ticks") << 32 << QStringLiteral("TUIMEL") + QString(32, QLatin1Char(' '));
        QTest::newRow("38 ticks") << 38 << begin;
    }
    void titleRotates()
    {
        QFETCH(int, tikken);
        QFETCH(QString, titel);
        Proef p;
        frmTuimel vorm(*p.omg);
        QCOMPARE(vorm.tmrTitel->interval(), 600);
        QVERIFY(vorm.tmrTitel->isActive());
        for (int i = 0; i < tikken; ++i)
            vorm.tmrTitel_Timer();
        QCOMPARE(vorm.windowTitle(), titel);
        QCOMPARE(vorm.windowTitle().size(), 38);
    }

    void resetRestartsTheTitle()
    {
        Proef p;
        frmTuimel vorm(*p.omg);
        // Seven ticks put the title out of its starting position. If the reset did not restore it,
        // the tick after the reset would show the eighth step and not the first.
        for (int i = 0; i < 7; ++i)
            vorm.tmrTitel_Timer();
        vorm.ZetBeginstand();
        vorm.tmrTitel_Timer();
        QCOMPARE(vorm.windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("  TUIMEL "));
        QVERIFY(vorm.tmrTitel->isActive());
    }

    void resetReadsTheSettings_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("oefeningen");
        QTest::addColumn<bool>("snel");
        QTest::addColumn<int>("letterKeuze");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("interval");
        // The last three columns are expected results: the choice of word length, the number of
        // exercises and the timer interval, 40 ms normally and 15 ms when fast.
        QTest::newRow("start values") << "opt7" << "opt1" << false << 1 << 10 << 40;
        QTest::newRow("8 letters, 20, fast") << "opt8" << "opt2" << true << 2 << 20 << 15;
        QTest::newRow("9 letters, 30") << "opt9" << "opt3" << false << 3 << 30 << 40;
        QTest::newRow("10 to 12, fast") << "opt10" << "opt1" << true << 4 << 10 << 15;
    }
    void resetReadsTheSettings()
    {
        QFETCH(QString, letters);
        QFETCH(QString, oefeningen);
        QFETCH(bool, snel);
        QFETCH(int, letterKeuze);
        QFETCH(int, aantal);
        QFETCH(int, interval);
        Proef p;
        frmTuimel vorm(*p.omg);
        // The option buttons are looked up by object name, so the names in the table must match
        // those in the form; an unknown name would give a null pointer here.
        vorm.findChild<QRadioButton *>(letters)->setChecked(true);
        vorm.findChild<QRadioButton *>(oefeningen)->setChecked(true);
        vorm.instellingen->chkSnelheid->setChecked(snel);
        // Settings take effect only at the reset.
        QCOMPARE(vorm.tmrWoord[0]->interval(), 40);
        vorm.ZetBeginstand();
        QCOMPARE(vorm.LetterKeuze, letterKeuze);
        QCOMPARE(vorm.txtNiveau, QString::number(letterKeuze));
        QCOMPARE(vorm.AantalOefeningen, aantal);
        // The speed must reach all the word timers, since the falling word passes from one to
        // another.
        for (QTimer *t : vorm.tmrWoord)
            QCOMPARE(t->interval(), interval);
    }

    void resetDuringAnExerciseReturnsToIdle()
    {
        Proef p;
        // With a single word in the list the draw is fixed, so the test can name the word it
        // expects after the reset.
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        frmTuimel vorm(*p.omg);
        p.omg->SpelerNaam = QStringLiteral("Bram");
        vorm.scoreTabel[0] = {QStringLiteral("X"), 5, 1};
        vorm.cmdStarten_Click();
        // actiefBeen() is asked anew for each tick, because the active timer can change as the
        // word falls.
        for (int i = 0; i < 30; ++i)
            vorm.tmrWoord_Timer(vorm.actiefBeen());
        const QPoint plaats = vorm.lblWoord->pos();
        // Both panels are opened on purpose, to show that a reset closes neither of them.
        vorm.instellingen->toon();
        vorm.fraMuziek->show();
        // Written after the form was built, so these bytes can turn up in GeluidGoed only if the
        // reset reads the sound file again.
        p.schrijf(QStringLiteral("Geluid/goed.wav"), "NIEUW");

        vorm.ZetBeginstand();

        QVERIFY(!vorm.WoordValt);
        QCOMPARE(vorm.actiefBeen(), 0);
        QCOMPARE(vorm.OefeningNr, 0);
        QCOMPARE(vorm.Punten, 0);
        QCOMPARE(vorm.lblScore->text(), QStringLiteral("0"));
        QCOMPARE(vorm.lblMaxScore->text(), QStringLiteral("0"));
        // The form itself is not shown in this test, which would make isVisible() false for its
        // children whatever the reset did. isHidden() reports the state of the control itself.
        QVERIFY(vorm.lblWoord->isHidden());
        QVERIFY(vorm.lblOpgave->isHidden());
        QVERIFY(vorm.txtAntwoord->isHidden());
        QVERIFY(!vorm.txtAntwoord->isEnabled());
        QVERIFY(vorm.txtAntwoord->text().isEmpty());
        QVERIFY(!vorm.cmdStarten->isHidden() && vorm.cmdStarten->isEnabled());
        QVERIFY(vorm.cmdControleer->isHidden() && !vorm.cmdControleer->isEnabled());
        QVERIFY(vorm.cmdWissen->isHidden() && !vorm.cmdWissen->isEnabled());
        for (QWidget *w : {static_cast<QWidget *>(vorm.lbl1), static_cast<QWidget *>(vorm.lbl2),
                           static_cast<QWidget *>(vorm.lblScore), static_cast<QWidget *>(vorm.lblMaxScore),
                           static_cast<QWidget *>(vorm.img02), static_cast<QWidget *>(vorm.imgControle)})
            QVERIFY(w->isHidden());
        QVERIFY(!vorm.img01->isHidden());
        QVERIFY(!vorm.img03->isHidden());
        // The control stays in view but holds no picture, unlike img02, which is hidden.
        QVERIFY(vorm.img03->beeld().isNull());
        QCOMPARE(vorm.GeluidGoed, QByteArray("NIEUW"));
        // Left as it was.
        QCOMPARE(vorm.Woord, QStringLiteral("olifant"));
        QCOMPARE(vorm.txtLetter[0], QStringLiteral("o"));
        QCOMPARE(vorm.lblWoord->pos(), plaats);
        QCOMPARE(vorm.scoreTabel[0].Naam, QStringLiteral("X"));
        QCOMPARE(p.omg->SpelerNaam, QStringLiteral("Bram"));
        QVERIFY(vorm.instellingen->isOpen());
        QVERIFY(!vorm.fraMuziek->isHidden());
    }

    void resetDrawsAFreshStartPicture()
    {
        Proef p;
        QImage beeld(8, 6, QImage::Format_RGB32);
        beeld.fill(Qt::red);
        beeld.save(p.pad(QStringLiteral("Beeld/loch3.jpg")));
        // Set before the form is built, because the constructor already draws a start picture.
        p.toeval.zet({0.2}); // Int(0.2 * 11 + 1) = 3
        frmTuimel vorm(*p.omg);
        QCOMPARE(vorm.LochNr, 3);
        QVERIFY(!vorm.img01->beeld().isNull());
        // 0.99 * 11 + 1 is 11.89, cut down to 11, the highest number this formula gives. Only
        // loch3.jpg was written, so this draw also covers a missing picture.
        p.toeval.zet({0.99});
        vorm.ZetBeginstand();
        QCOMPARE(vorm.LochNr, 11);
        // A missing picture leaves the control empty, without a message.
        QVERIFY(vorm.img01->beeld().isNull());
        QVERIFY(p.dialogen.berichten.isEmpty());
    }

    void soundsAreReadAsExactBytes()
    {
        Proef p;
        QByteArray bytes;
        // The bytes run through all 256 values, among them zero, CR and LF. Reading as text or
        // stopping at a zero would change the result.
        for (int i = 0; i < 3000; ++i)
            bytes.append(char(i % 256));
        p.schrijf(QStringLiteral("Geluid/boing.wav"), bytes);
        QCOMPARE(LaadGeluid(Paden(p.map.path()), QStringLiteral("boing.wav")), bytes);
        // A missing file gives an empty array, so a caller can go on without the sound.
        QVERIFY(LaadGeluid(Paden(p.map.path()), QStringLiteral("bestaatniet.wav")).isEmpty());
    }
};

QTEST_MAIN(TstOpstart)
#include "tst_opstart.moc"
