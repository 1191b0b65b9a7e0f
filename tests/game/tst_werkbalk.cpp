// SPDX-License-Identifier: GPL-3.0-or-later
// The icon bar, the settings panel, the music chooser and quitting.

#include "frmeinde.h"
#include "frmgebruik.h"
#include "frmhelp.h"
#include "frmmuziek.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "iconbalk.h"
#include "instellingen.h"
#include "muziekkeuze.h"
#include "getoondspel.h"
#include "plaatje.h"
#include "twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Plays the game's window through its icon bar and checks what a click does to the falling word,
// the panels, the music and the way out. Time is driven by hand: a test starts a series, feeds
// timer ticks until the word is on the leg it wants, clicks, and then reads the state back. The
// value of actiefBeen() links these steps: 0 while no word is falling or the word is held,
// otherwise the number of the leg it falls on. Each test builds its own Spel, so no state passes
// from one to the next.
struct Spel : GetoondSpel {
    using GetoondSpel::GetoondSpel;
    // Gives at most n timer ticks to the word. The leg is asked for again at each tick, because a
    // tick can hand the word over to the next leg; at 0 there is nothing to tick and the loop ends
    // early.
    void tik(int n)
    {
        for (int i = 0; i < n && vorm->actiefBeen(); ++i)
            vorm->tmrWoord_Timer(vorm->actiefBeen());
    }
    // Sends the click to the widget itself, at its centre, so it arrives even where another widget
    // lies on top. Where the covering matters, klikOpScherm() is the one to use.
    void klik(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // A click on the screen, where the window finds what lies under it, as a real one does.
    void klikOpScherm(QWidget *w, QPoint plek)
    {
        // The event goes to the native window, so the point has to be translated from the widget's
        // own coordinates to the form's.
        QTest::mouseClick(vorm->windowHandle(), Qt::LeftButton, {}, w->mapTo(vorm, plek));
    }
};
} // namespace

class TstWerkbalk : public QObject {
    Q_OBJECT
private slots:
    // The texts and places are compared literally, so a reworded tip or a moved icon has to be
    // changed here too.
    void iconsHaveTheirTips()
    {
        Spel s;
        IconBalk *b = s.vorm->iconBalk;
        QCOMPARE(b->imgInfo->toolTip(), QStringLiteral("Over KORVAN"));
        QCOMPARE(b->imgMuziek->toolTip(), QStringLiteral("MUZIEK : aan / uit"));
        QCOMPARE(b->imgMuziek2->toolTip(), QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
        QCOMPARE(b->imgHelp->toolTip(), QStringLiteral("HELP : Uitleg"));
        QCOMPARE(b->imgInstellen->toolTip(), QStringLiteral("INSTELLINGEN"));
        QCOMPARE(b->imgSluiten->toolTip(), QStringLiteral("AFSLUITEN"));
        // The quit icon covers x 264 to 305 and y 504 to 545. The band below covers x 16 to 312
        // and y 496 to 552, so the icon lies inside it with 7 pixels to spare at the right and at
        // the bottom.
        QCOMPARE(b->imgSluiten->geometry(), QRect(264, 504, 42, 42));
        QCOMPARE(b->shp1->geometry(), QRect(16, 496, 297, 57));
    }

    // Each panel icon holds a word on leg 1 and on leg 6; the form's click or O.K. lets it fall on.
    void iconsPauseTheWord_data()
    {
        QTest::addColumn<QString>("icoon");
        QTest::addColumn<int>("tikken");
        // Four icons with two tick counts each give eight rows. The icon travels as its object
        // name, because the widget does not exist yet when the rows are made.
        for (const char *i : {"imgHelp", "imgInstellen", "imgMuziek2", "imgInfo"}) {
            QTest::addRow("%s on leg 1", i) << QString::fromLatin1(i) << 5;
            QTest::addRow("%s on leg 6", i) << QString::fromLatin1(i) << 105;
        }
    }
    // Holds the word with one icon, leaves that icon's panel or screen in the way that belongs to
    // it, and expects the word back on the leg where it was held.
    void iconsPauseTheWord()
    {
        QFETCH(QString, icoon);
        QFETCH(int, tikken);
        Spel s;
        s.vorm->cmdStarten_Click();
        s.tik(tikken);
        // Kept before the click, since the pause turns actiefBeen() into 0 and the leg could not
        // be read afterwards.
        const int been = s.vorm->actiefBeen();
        s.klik(s.vorm->findChild<QWidget *>(icoon));
        QCOMPARE(s.vorm->actiefBeen(), 0);
        // The chooser has its own way out: its button closes it, enables the icon again and lets
        // the word fall on, without a click on the form.
        if (icoon == QLatin1String("imgMuziek2")) {
            QVERIFY(!s.vorm->iconBalk->imgMuziek2->isEnabled());
            QVERIFY(s.vorm->fraMuziek->isVisible());
            s.klik(s.vorm->fraMuziek->cmdMuziekKeuze);
            QVERIFY(s.vorm->fraMuziek->isHidden());
            QVERIFY(s.vorm->iconBalk->imgMuziek2->isEnabled());
        } else {
            // The about screen takes the place of the game form, so the form has to come back
            // before it can be clicked.
            if (icoon == QLatin1String("imgInfo")) {
                QVERIFY(s.p.omg->gebruik);
                QVERIFY(!s.vorm->isVisible());
                // Alt+A brings back the same form, still paused.
                s.p.omg->gebruik->activateWindow();
                // Activating a window is a request that the platform answers later, so the test
                // waits for it before it sends the key.
                QVERIFY(QTest::qWaitForWindowActive(s.p.omg->gebruik.data()));
                QTest::keyClick(s.p.omg->gebruik.data(), Qt::Key_A, Qt::AltModifier);
                QVERIFY(s.vorm->isVisible());
                // Coming back is not resuming: the leg is still 0, and exercise number 1 shows
                // that the series was not begun anew.
                QCOMPARE(s.vorm->actiefBeen(), 0);
                QCOMPARE(s.vorm->OefeningNr, 1);
            }
            if (icoon == QLatin1String("imgHelp"))
                QVERIFY(s.p.omg->help && s.p.omg->help->isVisible());
            // This point lies on the free part of the form, the same one that the click test below
            // uses for it.
            QTest::mouseClick(s.vorm, Qt::LeftButton, {}, QPoint(1000, 700));
            if (icoon == QLatin1String("imgHelp"))
                QVERIFY(!s.p.omg->help || !s.p.omg->help->isVisible());
        }
        // The word goes on from the leg it was held on: resuming must not send it back to leg 1 in
        // the rows that stopped it on leg 6.
        QCOMPARE(s.vorm->actiefBeen(), been);
    }

    // Pauses do not add up. Help and settings both hold the word, yet a single click on the form
    // frees it; a counter of pauses would leave it at 0 here.
    void twoPausesNeedOneResume()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.klik(s.vorm->iconBalk->imgHelp);
        s.klik(s.vorm->iconBalk->imgInstellen);
        QCOMPARE(s.vorm->actiefBeen(), 0);
        s.vorm->Form_Click();
        QCOMPARE(s.vorm->actiefBeen(), 1);
    }

    // Real clicks while the word is held, with the help screen, the settings and
    // the music chooser open: only the form itself (its free part or the field's
    // pictures) lets the word fall on and closes the help screen.
    void onlyAClickOnTheFormResumes_data()
    {
        QTest::addColumn<QString>("doel");
        // The point is counted from the target widget's top left corner, not from the form's.
        QTest::addColumn<QPoint>("plek");
        QTest::addColumn<bool>("hervat");
        QTest::newRow("the greyed-out chooser icon") << "imgMuziek2" << QPoint(21, 21) << false;
        QTest::newRow("an empty spot of the chooser") << "fraMuziek" << QPoint(4, 215) << false;
        QTest::newRow("an empty spot of a settings frame") << "fraInstellen3" << QPoint(200, 40) << false;
        // The band starts at (16, 496), so this point is (308, 500): right of the quit icon, which
        // ends at x 305, and above its top at y 504. The click therefore meets the bare band.
        QTest::newRow("the icon band") << "shp1" << QPoint(292, 4) << false;
        QTest::newRow("a label over the sky") << "lblOpgave" << QPoint(10, 10) << false;
        QTest::newRow("the sky") << "img03" << QPoint(600, 400) << true;
        QTest::newRow("the free part of the form") << "frmTuimel" << QPoint(1000, 700) << true;
    }
    void onlyAClickOnTheFormResumes()
    {
        QFETCH(QString, doel);
        QFETCH(QPoint, plek);
        QFETCH(bool, hervat);
        Spel s;
        s.vorm->cmdStarten_Click();
        s.tik(5);
        // The chooser is opened first and stays open under the other two, which leaves its icon
        // disabled for the first row.
        s.klik(s.vorm->iconBalk->imgMuziek2);
        s.klik(s.vorm->iconBalk->imgInstellen);
        s.klik(s.vorm->iconBalk->imgHelp);
        QCOMPARE(s.vorm->actiefBeen(), 0);
        QVERIFY(s.vorm->lblWacht->isVisible());
        // findChild() searches the children of the form and not the form itself, so the row that
        // names the form is told apart by its object name.
        QWidget *w = doel == s.vorm->objectName() ? s.vorm : s.vorm->findChild<QWidget *>(doel);
        QVERIFY(w);
        // Makes sure that the point really meets the widget the row names; childAt() gives null
        // where the form lies bare. If the layout shifts, the row fails here instead of quietly
        // testing another widget.
        QCOMPARE(s.vorm->childAt(w->mapTo(s.vorm, plek)), w == s.vorm ? nullptr : w);
        s.klikOpScherm(w, plek);
        // Five ticks leave the word on leg 1, so that is the leg it must return to.
        QCOMPARE(s.vorm->actiefBeen(), hervat ? 1 : 0);
        // The same click that frees the word also lets go of the help screen, so the pointer
        // itself becomes null and the screen is not merely hidden.
        QCOMPARE(bool(s.p.omg->help), !hervat);
        QCOMPARE(s.vorm->lblWacht->isVisible(), !hervat);
        // The chooser stays open in every row, resumed or not, and its icon stays disabled with
        // it.
        QVERIFY(s.vorm->fraMuziek->isVisible());
        QVERIFY(!s.vorm->iconBalk->imgMuziek2->isEnabled());
    }

    // Back from the about screen the held word says how to go on; the line goes
    // as the word falls on, and a click on the line itself is a click beside the word.
    void aHeldWordSaysItWaits()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        Spel s;
        s.vorm->cmdStarten_Click();
        QVERIFY(s.vorm->lblWacht->isHidden());
        // Thirty ticks bring the word onto leg 2, the leg expected after the click further down.
        s.tik(30);
        s.klik(s.vorm->iconBalk->imgInfo);
        s.p.omg->gebruik->cmdSluit_Click();
        QVERIFY(s.vorm->isVisible());
        QLabel *regel = s.vorm->lblWacht;
        QVERIFY(regel->isVisible());
        // heightForWidth() gives the height the wrapped text needs at the label's present width;
        // more than the label's own height would cut a line off.
        QCOMPARE(regel->text(), QStringLiteral("Klik naast het woord om verder te spelen."));
        // Whole, above the settings panel and clear of the word's path.
        QVERIFY(regel->heightForWidth(regel->width()) <= regel->height());
        QVERIFY(regel->geometry().bottom() < s.vorm->instellingen->fraInstellen1->geometry().top());
        QVERIFY(regel->geometry().right() < tw(4440));
        s.klikOpScherm(regel, regel->rect().center());
        QCOMPARE(s.vorm->actiefBeen(), 2);
        QVERIFY(regel->isHidden());
        // Held again, then judged: the word no longer waits.
        s.klik(s.vorm->iconBalk->imgHelp);
        QVERIFY(regel->isVisible());
        // The answer is judged while the word is still held, without a resume first, so judging
        // has to remove the line by itself.
        s.vorm->ControleerAntwoord();
        QVERIFY(regel->isHidden());
    }

    // The help screen belongs to the game form, also after the about screen:
    // the window manager keeps it above the form (the end-to-end test looks at
    // the stacking; this platform has none).
    void theHelpScreenStaysOverTheForm()
    {
        Spel s;
        s.klik(s.vorm->iconBalk->imgHelp);
        frmHelp *help = s.p.omg->help;
        QVERIFY(help && help->isVisible());
        // The native window and its parent link are looked at next, so the help screen must really
        // be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowHandle()->transientParent(), s.vorm->windowHandle());
        // It goes with the form and comes back with it, still scrolling: shown
        // again over a form already there, the window manager stacks it anew.
        s.klik(s.vorm->iconBalk->imgInfo);
        QVERIFY(!s.vorm->isVisible());
        QVERIFY(help->isHidden());
        // The position is noted while the screen is hidden and one tick is given by hand. After
        // the return it must stand exactly 1 lower: a screen built anew or reset would start from
        // another position.
        const int beginY = help->beginY();
        help->tmrVeld_Timer();
        s.p.omg->gebruik->cmdSluit_Click();
        QVERIFY(s.vorm->isVisible());
        QCOMPARE(s.p.omg->help.data(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->beginY(), beginY - 1);
        // Hiding and showing may set up the native window again, so the parent link is checked a
        // second time.
        QCOMPARE(help->windowHandle()->transientParent(), s.vorm->windowHandle());
    }

    // The panel's button does more than close it: the series that was under way is dropped and the
    // form is back at its start, with the start button showing and the exercise number at 0.
    void closingTheSettingsEndsTheSeries()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.tik(50);
        s.klik(s.vorm->iconBalk->imgInstellen);
        QVERIFY(s.vorm->instellingen->fraInstellen1->isVisible());
        QVERIFY(s.vorm->instellingen->fraInstellen4->isVisible());
        // Another word length is ticked while a word is held; confirming the panel turns it into
        // LetterKeuze 3.
        s.vorm->instellingen->opt9->setChecked(true);
        s.klik(s.vorm->instellingen->cmdInstellen);
        QVERIFY(!s.vorm->instellingen->isOpen());
        QVERIFY(!s.vorm->WoordValt);
        QCOMPARE(s.vorm->actiefBeen(), 0);
        QCOMPARE(s.vorm->OefeningNr, 0);
        QVERIFY(s.vorm->lblWoord->isHidden());
        QVERIFY(s.vorm->cmdStarten->isVisible());
        QCOMPARE(s.vorm->LetterKeuze, 3);
    }

    void soundsOffTakesEffectAtOnce()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.klik(s.vorm->iconBalk->imgInstellen);
        // The panel's button is not pressed after this, so the box has to count from the moment it
        // is cleared.
        s.vorm->instellingen->chkGeluid->setChecked(false);
        s.vorm->txtAntwoord->setText(QStringLiteral("olifant"));
        s.vorm->ControleerAntwoord();
        QVERIFY(s.p.wav.gespeeld.isEmpty());
    }

    void theChooserSendsItsTag_data()
    {
        QTest::addColumn<int>("optie");
        QTest::addColumn<QString>("bestand");
        // With -1 no option is clicked, and the confirmed tune is the same file as that of option
        // 3.
        QTest::newRow("none chosen") << -1 << "pipeswed.mid";
        QTest::newRow("even dansen ?") << 0 << "duits.mid";
        QTest::newRow("Iers deuntje 1") << 1 << "wilucome.mid";
        QTest::newRow("kleine symfonie") << 2 << "ballet.mid";
        QTest::newRow("Iers deuntje 2") << 3 << "pipeswed.mid";
        QTest::newRow("piano-muziek") << 4 << "furelise2.mid";
        QTest::newRow("Iers deuntje 3") << 5 << "highreel.mid";
        QTest::newRow("regendansje") << 6 << "singingrain.mid";
    }
    void theChooserSendsItsTag()
    {
        QFETCH(int, optie);
        QFETCH(QString, bestand);
        Spel s;
        // Music switched off first: a confirmed tune plays all the same.
        s.klik(s.vorm->iconBalk->imgMuziek);
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Gestopt));
        s.klik(s.vorm->iconBalk->imgMuziek2);
        if (optie >= 0)
            s.klik(s.vorm->fraMuziek->optMuziek[std::size_t(optie)]);
        // Picking an option does not start the music yet; that is left to the button.
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Gestopt));
        s.klik(s.vorm->fraMuziek->cmdMuziekKeuze);
        // Only the end of the path is compared, because the folder before it differs from run to
        // run.
        QVERIFY(s.p.midi->bestand.endsWith(QStringLiteral("Geluid/") + bestand));
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Speelt));
        QCOMPARE(s.p.midi->aantal, 20);
    }

    void theChooserShowsEveryCaptionWhole()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        Spel s;
        MuziekKeuze *kiezer = s.vorm->fraMuziek;
        QCOMPARE(kiezer->geometry(), twRect(240, 3840, 2295, 3495));
        for (QRadioButton *o : kiezer->optMuziek) {
            // The size hint counts the round button as well as the text, so a caption that fits is
            // not cut off. The caption is the failure message, which tells which option is too
            // wide.
            QVERIFY2(o->sizeHint().width() <= o->width(), qPrintable(o->text()));
            // right() is the last pixel column of the option and width() - 1 that of the frame, so
            // at least one column stays free for the edge.
            QVERIFY2(o->geometry().right() < kiezer->width() - 1, qPrintable(o->text()));
            // One font for all options: a long caption must not be made to fit by shrinking its
            // letters.
            QCOMPARE(o->font(), kiezer->optMuziek[0]->font());
        }
    }

    // Unlike the panel icons, this one leaves the word falling. It is a switch: one click stops
    // the music, the next starts it again.
    void theMusicIconDoesNotPause()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.klik(s.vorm->iconBalk->imgMuziek);
        QCOMPARE(s.vorm->actiefBeen(), 1);
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Gestopt));
        s.klik(s.vorm->iconBalk->imgMuziek);
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Speelt));
    }

    void quitting_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("yes shows the top ten") << true;
        QTest::newRow("no goes to the end") << false;
    }
    void quitting()
    {
        QFETCH(bool, ja);
        Spel s;
        // Opened so that there is a help screen for quitting to take away.
        s.klik(s.vorm->iconBalk->imgHelp);
        s.vorm->LeesScores();
        // The answer has to be ready before the click, since the question is asked and answered
        // within it.
        s.p.dialogen.antwoorden = {ja ? Keuze::Ja : Keuze::Nee};
        s.klik(s.vorm->iconBalk->imgSluiten);
        const auto &b = s.p.dialogen.berichten.last();
        QCOMPARE(b.titel, QStringLiteral("EINDE VAN 'TUIMEL'."));
        QCOMPARE(b.tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QCOMPARE(b.icoon, Icoon::Informatie);
        QCOMPARE(b.knoppen, Knoppen::JaNee);
        // Windows closed with deleteLater() are destroyed when the event loop next runs. The test
        // does not return to it here, so the deletion is forced; without this the pointer could
        // still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.p.omg->tuimel);
        QVERIFY(!s.p.omg->help || !s.p.omg->help->isVisible());
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Speelt));
        // After yes the end screen waits until the top ten is closed; after no it comes at once.
        // Both ways meet at the check of the end screen below.
        if (ja) {
            QVERIFY(s.p.omg->scores && s.p.omg->scores->isVisible());
            QVERIFY(!s.p.omg->einde);
            auto *sluiten = s.p.omg->scores->findChild<QPushButton *>(QStringLiteral("cmdSluiten"));
            QVERIFY(sluiten);
            QTest::mouseClick(sluiten, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!s.p.omg->scores);
        } else {
            QVERIFY(!s.p.omg->scores);
        }
        QVERIFY(s.p.omg->einde && s.p.omg->einde->isVisible());
        QVERIFY(s.p.beeindigd.isEmpty());
    }

    // A new player of an installed game who quits before any right answer
    // sees the starting table an administrator put beside the game.
    void quittingShowsTheStartingTopTenToANewPlayer()
    {
        QTemporaryDir thuis;
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(thuis.path()));
        QStandardPaths::setTestModeEnabled(true);
        // Puts HOME and the standard paths back even when a check fails and leaves the function
        // early. The game is declared later and so is destroyed first, while HOME still points to
        // the temporary folder, which itself goes last.
        const auto terug = qScopeGuard([home] {
            QStandardPaths::setTestModeEnabled(false);
            qputenv("HOME", home);
        });
        // Built after HOME is redirected, so that the player's own files are looked for in the
        // empty temporary home. The next check makes sure this is not the portable layout.
        Spel s(false);
        QVERIFY(!s.p.omg->paden.draagbaar());
        s.p.schrijf(QStringLiteral("Data/scores1.dat"), "\"Juf Ria\",12,2\r\n");
        s.p.dialogen.antwoorden = {Keuze::Ja};
        s.klik(s.vorm->iconBalk->imgSluiten);
        QVERIFY(s.p.omg->scores && s.p.omg->scores->isVisible());
        auto *lijst = s.p.omg->scores->findChild<QListWidget *>(QStringLiteral("lstScores"));
        QVERIFY(lijst && lijst->count() > 0);
        QVERIFY2(lijst->item(0)->text().contains(QStringLiteral("Juf Ria")), qPrintable(lijst->item(0)->text()));
    }
};

// Widgets need a full QApplication, which this macro makes before the tests run.
QTEST_MAIN(TstWerkbalk)
#include "tst_werkbalk.moc"
