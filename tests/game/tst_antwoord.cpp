// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the answer, judging it, the points and the end of a series.

#include "frmscores1.h"
#include "frmtuimel.h"
#include "instellingen.h"
#include "plaatje.h"
#include "proef.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// A running series on a fresh program folder, ready for an answer as soon as the constructor is
// done. Member order matters: vorm is built on p's Omgeving and, being declared after p, is
// destroyed before it.
struct Spel {
    Proef p;
    std::unique_ptr<frmTuimel> vorm;
    explicit Spel(const QByteArray &woorden = "olifant\r\n")
    {
        // Both lists are on disk before the form exists, so it can read them at any moment. The
        // second one serves the test that switches to 10 to 12 letters; the tests that stay on the
        // starting choice get their words from the constructor argument.
        p.schrijf(QStringLiteral("Data/woord7.dat"), woorden);
        p.schrijf(QStringLiteral("Data/woord10-12.dat"), "verjaardag\r\n");
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->show();
        QVERIFY(QTest::qWaitForWindowExposed(vorm.get()));
        // The handler is called directly instead of clicking the button. After it the first word
        // falls, OefeningNr is 1 and Toetsen is 0, which the expected counts below build on.
        vorm->cmdStarten_Click();
    }
};
} // namespace

// Drives the real form through its public members and handlers, with dialogs and sound replaced by
// the fakes in Proef. Qt Test runs a slot once per row of the slot with the same name plus _data,
// and tests that need a started series make their own Spel, so no score or key count carries over.
class TstAntwoord : public QObject {
    Q_OBJECT
private slots:
    // Keys are replayed into the real answer box: sequence of keys, then the falling
    // word, the key count and what the box holds.
    void keysTurnLettersIntoDashes_data()
    {
        QTest::addColumn<QList<int>>("toetsen");
        QTest::addColumn<QString>("woord");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("antwoord");
        QTest::newRow("right keys") << QList<int>{Qt::Key_O, Qt::Key_L, Qt::Key_I} << "---fant" << 3 << "oli";
        QTest::newRow("wrong key") << QList<int>{Qt::Key_O, Qt::Key_X} << "-lifant" << 2 << "ox";
        // The letter compared is chosen by the key count, not by the place in the box. Backspace
        // is key 3, so L is key 4 and is held against "f": the "l" stays visible although the box
        // now reads "ol".
        QTest::newRow("backspace then the right letter")
            << QList<int>{Qt::Key_O, Qt::Key_X, Qt::Key_Backspace, Qt::Key_L} << "-lifant" << 4 << "ol";
        QTest::newRow("enter and escape count") << QList<int>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_I}
                                                << "ol-fant" << 3 << "i";
        // L must still be key 2 for the second dash to appear. End comes before Delete, so the
        // cursor stands behind the "o", nothing is removed and the L is added after it.
        QTest::newRow("cursor keys, home, end, delete, tab do not")
            << QList<int>{Qt::Key_O, Qt::Key_Left, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_L}
            << "--ifant" << 2 << "ol";
        QTest::newRow("the whole word") << QList<int>{Qt::Key_O, Qt::Key_L, Qt::Key_I, Qt::Key_F, Qt::Key_A,
                                                      Qt::Key_N, Qt::Key_T}
                                        << "-------" << 7 << "olifant";
        // The box holds twelve characters, yet the thirteenth key is counted. Keys 8 to 13 lie
        // past the seven letters of the word and must leave it alone. The parentheses make a list
        // of 13 equal keys; braces would make a list of two numbers.
        QTest::newRow("a full box still counts")
            << QList<int>(13, Qt::Key_Z) << "olifant" << 13 << QStringLiteral("zzzzzzzzzzzz");
    }
    void keysTurnLettersIntoDashes()
    {
        QFETCH(QList<int>, toetsen);
        QFETCH(QString, woord);
        QFETCH(int, aantal);
        QFETCH(QString, antwoord);
        Spel s;
        // The clicks carry no Shift, so they arrive as small letters and can match the word.
        for (int k : toetsen)
            QTest::keyClick(s.vorm->txtAntwoord, Qt::Key(k));
        QCOMPARE(s.vorm->lblWoord->text(), woord);
        QCOMPARE(s.vorm->Toetsen, aantal);
        QCOMPARE(s.vorm->txtAntwoord->text(), antwoord);
    }

    void tabDoesNotCount()
    {
        Spel s;
        QTest::keyClick(s.vorm->txtAntwoord, Qt::Key_O);
        QTest::keyClick(s.vorm->txtAntwoord, Qt::Key_Tab);
        QCOMPARE(s.vorm->Toetsen, 1);
    }

    // An accented letter put together by an input method arrives as a commit string, not as a key
    // press, so it needs its own way into the count. The list holds the accent as the single byte
    // E9. Only the first letter turns into a dash; the same letter in third place stays, because
    // one character was counted.
    void aComposedCharacterCountsOnce()
    {
        Spel s("\xe9l\xe9gant\r\n");
        QInputMethodEvent samengesteld;
        samengesteld.setCommitString(QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(s.vorm->txtAntwoord, &samengesteld);
        QCOMPARE(s.vorm->Toetsen, 1);
        QCOMPARE(s.vorm->lblWoord->text(), QStringLiteral("-l\u00e9gant"));
        QCOMPARE(s.vorm->txtAntwoord->text(), QStringLiteral("\u00e9"));
    }

    // Clearing the box does not give the child a second try at the earlier letters. After "ol" the
    // count is 2, so the next O is key 3 and is held against "i" without a match, and F as key 4
    // does match.
    void wissenKeepsTheCount()
    {
        Spel s;
        QTest::keyClicks(s.vorm->txtAntwoord, QStringLiteral("ol"));
        s.vorm->cmdWissen_Click();
        QVERIFY(s.vorm->txtAntwoord->text().isEmpty());
        QVERIFY(s.vorm->txtAntwoord->hasFocus());
        QCOMPARE(s.vorm->Toetsen, 2);
        // The next key is compared with letter 3, not letter 1.
        QTest::keyClick(s.vorm->txtAntwoord, Qt::Key_O);
        QCOMPARE(s.vorm->lblWoord->text(), QStringLiteral("--ifant"));
        QTest::keyClick(s.vorm->txtAntwoord, Qt::Key_F);
        QCOMPARE(s.vorm->lblWoord->text(), QStringLiteral("--i-ant"));
    }

    // The handler is called directly, so the outcome does not depend on whether the box would
    // accept a key at that moment.
    void keysWhileNoWordFallsDoNotCount()
    {
        Spel s;
        s.vorm->ZetBeginstand();
        s.vorm->txtAntwoord_KeyPress(QStringLiteral("o"));
        QCOMPARE(s.vorm->Toetsen, 0);
    }

    // Judging is an exact comparison: a different case or one extra space makes the answer wrong,
    // and an empty box is judged as wrong too.
    void judging_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("goed");
        QTest::newRow("right") << "olifant" << true;
        QTest::newRow("capital") << "Olifant" << false;
        QTest::newRow("leading space") << " olifant" << false;
        QTest::newRow("trailing space") << "olifant " << false;
        QTest::newRow("empty") << "" << false;
    }
    void judging()
    {
        QFETCH(QString, antwoord);
        QFETCH(bool, goed);
        Spel s;
        // Setting the text bypasses the keyboard, so the verdict rests on the text alone while
        // Toetsen stays 0.
        s.vorm->txtAntwoord->setText(antwoord);
        bool bekeken = false;
        // The callback runs while the message is open, in the middle of cmdControleer_Click. That
        // makes it the place to check what is already done by then and what still has to wait.
        s.p.dialogen.bijBericht = [&](const NepDialogen::Bericht &) {
            if (bekeken)
                return;
            // Set before the checks because a failing QVERIFY leaves just this lambda. The check
            // on bekeken after the click then proves that a message came at all.
            bekeken = true;
            QVERIFY(!s.vorm->WoordValt);
            QCOMPARE(s.vorm->actiefBeen(), 0);
            QVERIFY(s.vorm->cmdControleer->isHidden() && s.vorm->cmdWissen->isHidden());
            QVERIFY(!s.vorm->txtAntwoord->isEnabled());
            QCOMPARE(s.vorm->txtAntwoord->text(), antwoord);
            QVERIFY(!s.vorm->imgControle->isHidden());
            // The mark is recognised by the source of its picture, which has to equal that of the
            // hidden model for right or wrong.
            const Plaatje *bron = goed ? s.vorm->imgGoed : s.vorm->imgFout;
            QCOMPARE(s.vorm->imgControle->bron(), bron->bron());
            // The effect has been played before the message, the new score shows.
            QCOMPARE(s.p.wav.gespeeld, QList<QByteArray>{goed ? "GOED" : "FOUT"});
            QCOMPARE(s.vorm->lblScore->text(), goed ? QStringLiteral("1") : QStringLiteral("0"));
            // The top ten is updated only after the message.
            QVERIFY(!QFile::exists(s.p.pad(QStringLiteral("Data/scores1.dat"))));
        };
        s.vorm->cmdControleer_Click();
        QVERIFY(bekeken);
        const auto &b = s.p.dialogen.berichten.first();
        if (goed) {
            QCOMPARE(b.titel, QStringLiteral("PRIMA ZO !"));
            QCOMPARE(b.icoon, Icoon::Informatie);
            QCOMPARE(b.tekst, QStringLiteral("Je hebt het woord JUIST ingetikt.\r\n\r\nHet woord was ' olifant '."
                                             "\r\n\r\nProbeer de volgende oefening eens."));
            // The same file was absent during the message, so it was written between the closing
            // of the message and the return of the handler. Proef is portable by default, which
            // puts the file in its own Data folder.
            QVERIFY(QFile::exists(s.p.pad(QStringLiteral("Data/scores1.dat"))));
            QCOMPARE(s.vorm->scoreTabel[0].Score, 1.0);
        } else {
            QCOMPARE(b.titel, QStringLiteral("OEPS !"));
            QCOMPARE(b.icoon, Icoon::Uitroep);
            QCOMPARE(b.tekst, QStringLiteral("Helaas ! Je hebt het woord NIET JUIST ingetikt !\r\n\r\n"
                                             "Het woord was ' olifant '.\r\n\r\nDat moet je toch beter kunnen."
                                             "\r\n\r\nProbeer de volgende oefening eens."));
            QVERIFY(!QFile::exists(s.p.pad(QStringLiteral("Data/scores1.dat"))));
        }
        QCOMPARE(s.vorm->Punten, goed ? 1 : 0);
        // The series goes on.
        QCOMPARE(s.vorm->OefeningNr, 2);
        QVERIFY(s.vorm->WoordValt);
    }

    // What a word list holds is a word, as it stands: answerable when typed as
    // it shows, drawn as text however it looks.
    void wordsAreTextAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<QString>("woord");
        // The literal is split after the mark because "a" is a hexadecimal digit and would
        // otherwise be taken into the \xBF escape. The mark itself must not become part of the
        // word.
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF" "appelen\r\n") << "appelen";
        QTest::newRow("UTF-8 accent") << QByteArray("\xEF\xBB\xBF" "ru\xC3\xAF" "ne\r\n") << QStringLiteral("ru\u00efne");
        QTest::newRow("markup") << QByteArray("<i>appel</i>\r\n") << "<i>appel</i>";
        QTest::newRow("entity") << QByteArray("&lt;b&gt;\r\n") << "&lt;b&gt;";
    }
    void wordsAreTextAsTheyStand()
    {
        QFETCH(QByteArray, lijst);
        QFETCH(QString, woord);
        Spel s(lijst);
        QCOMPARE(s.vorm->Woord, woord);
        QCOMPARE(s.vorm->lblWoord->text(), woord);
        // A QLabel left on automatic format would draw "<i>appel</i>" as a slanted "appel", and
        // the child could not see what has to be typed.
        QCOMPARE(s.vorm->lblWoord->textFormat(), Qt::PlainText);
        // Drawn character for character: as wide as the text itself, one line high.
        const QFontMetrics fm(s.vorm->lblWoord->font());
        QVERIFY(s.vorm->lblWoord->width() >= fm.horizontalAdvance(woord));
        QVERIFY(s.vorm->lblWoord->height() < 2 * fm.height());

        s.vorm->txtAntwoord->setText(woord);
        s.vorm->cmdControleer_Click();
        QCOMPARE(s.p.dialogen.berichten.first().titel, QStringLiteral("PRIMA ZO !"));
        QVERIFY(s.p.dialogen.berichten.first().tekst.contains(QStringLiteral("' ") + woord + QStringLiteral(" '")));
    }

    void points_data()
    {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<bool>("snel");
        QTest::addColumn<int>("punten");
        // A right answer earns the level, plus one when the speed box is checked: level 3 gives 3,
        // or 4 when fast.
        for (int k = 1; k <= 4; ++k) {
            QTest::addRow("level %d", k) << k << false << k;
            QTest::addRow("level %d fast", k) << k << true << k + 1;
        }
    }
    void points()
    {
        QFETCH(int, keuze);
        QFETCH(bool, snel);
        QFETCH(int, punten);
        // No series is started here. The form is never shown, and the fields that judging needs
        // are set by hand, so the level can be chosen without a word list for it.
        Proef p;
        frmTuimel vorm(*p.omg);
        vorm.LetterKeuze = keuze;
        vorm.WoordValt = true;
        vorm.Woord = QStringLiteral("x");
        vorm.txtAntwoord->setText(QStringLiteral("x"));
        // The bonus is read when the answer is judged, not at the reset.
        vorm.instellingen->chkSnelheid->setChecked(snel);
        vorm.ControleerAntwoord();
        QCOMPARE(vorm.Punten, punten);
        QCOMPARE(vorm.lblScore->text(), QString::number(punten));
    }

    void theSeriesEnds_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("einde");
        QTest::newRow("before the last") << 9 << false;
        QTest::newRow("the last") << 10 << true;
        // The end is reached at ten or more, not at exactly ten, so a number that has run past it
        // still closes the series.
        QTest::newRow("past the last") << 12 << true;
    }
    void theSeriesEnds()
    {
        QFETCH(int, nummer);
        QFETCH(bool, einde);
        Spel s;
        s.vorm->OefeningNr = nummer;
        // A wrong answer keeps points and the top ten out of this test.
        s.vorm->txtAntwoord->setText(QStringLiteral("fout"));
        s.vorm->cmdControleer_Click();
        // The verdict is the first message in both cases; the end of the series adds a second one
        // after it.
        QCOMPARE(s.p.dialogen.berichten.size(), einde ? 2 : 1);
        if (einde) {
            const auto &b = s.p.dialogen.berichten.last();
            QCOMPARE(b.titel, QStringLiteral("EINDE !"));
            QCOMPARE(b.icoon, Icoon::Informatie);
            QCOMPARE(b.tekst, QStringLiteral("Deze oefeningenreeks is ten einde.\r\nJe hebt 10 oefeningen gemaakt."
                                             "\r\n\r\nKlik op 'Starten' als je nog eens wil oefenen."));
            QCOMPARE(s.vorm->OefeningNr, 0);
            QVERIFY(!s.vorm->cmdStarten->isHidden());
            QVERIFY(!s.vorm->WoordValt);
        } else {
            QCOMPARE(s.vorm->OefeningNr, nummer + 1);
        }
    }

    // The top ten enters the series' score and level, whatever the labels and
    // hidden boxes show while the right answer's message is open.
    void theTopTenTakesTheScoreNotItsLabel_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("snel");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("niveau");
        QTest::newRow("7 letters") << "opt7" << false << 1.0 << 1.0;
        // Level 4 plus one for speed gives a score of 5, while the level entered stays 4. The two
        // columns therefore differ, and mixing them up would show.
        QTest::newRow("10 to 12, fast") << "opt10" << true << 5.0 << 4.0;
    }
    void theTopTenTakesTheScoreNotItsLabel()
    {
        QFETCH(QString, letters);
        QFETCH(bool, snel);
        QFETCH(double, score);
        QFETCH(double, niveau);
        Spel s;
        s.p.omg->SpelerNaam = QStringLiteral("Anna");
        s.vorm->findChild<QRadioButton *>(letters)->setChecked(true);
        s.vorm->instellingen->chkSnelheid->setChecked(snel);
        // The order counts: first the choices, then cmdInstellen_Click, then a new start, so that
        // the word and the level belong to the chosen row.
        s.vorm->cmdInstellen_Click();
        s.vorm->cmdStarten_Click();
        // Overwrites the label and the level text during the message, just before the top ten is
        // updated. If either were read back, the file would hold 99 or 9 instead of the values in
        // the row.
        s.p.dialogen.bijBericht = [&s](const NepDialogen::Bericht &b) {
            if (b.titel != QStringLiteral("PRIMA ZO !"))
                return;
            s.vorm->lblScore->setText(QStringLiteral("99 punten"));
            s.vorm->txtNiveau = QStringLiteral("9");
        };
        s.vorm->txtAntwoord->setText(s.vorm->Woord);
        s.vorm->cmdControleer_Click();
        ScoreTabel gelezen{};
        QCOMPARE(scores::leesScoresBestand(s.p.pad(QStringLiteral("Data/scores1.dat")), gelezen),
                 scores::Gelezen::Ja);
        QCOMPARE(gelezen[0], (ScoreRij{QStringLiteral("Anna"), score, niveau}));
        // One right answer makes one entry, so the second line is still empty.
        QCOMPARE(gelezen[1], ScoreRij{});
    }

    void aWholeSeriesFillsTheTopTen()
    {
        Spel s;
        s.p.omg->SpelerNaam = QStringLiteral("Anna");
        for (int i = 0; i < 10; ++i) {
            // Typed with real keys, so this also needs the box to be empty and enabled again after
            // every exercise; leftover text would make the second answer "olifantolifant".
            QTest::keyClicks(s.vorm->txtAntwoord, QStringLiteral("olifant"));
            s.vorm->cmdControleer_Click();
        }
        QCOMPARE(s.p.dialogen.berichten.last().titel, QStringLiteral("EINDE !"));
        ScoreTabel gelezen{};
        scores::leesScoresBestand(s.p.pad(QStringLiteral("Data/scores1.dat")), gelezen);
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(gelezen[std::size_t(r)].Naam, QStringLiteral("Anna"));
            QCOMPARE(gelezen[std::size_t(r)].Score, double(10 - r));
            QCOMPARE(gelezen[std::size_t(r)].Niveau, 1.0);
        }
        // The hidden scores screen holds the same lines.
        QVERIFY(s.p.omg->scores);
        QVERIFY(!s.p.omg->scores->isVisible());
        const auto *lijst = s.p.omg->scores->findChild<QListWidget *>(QStringLiteral("lstScores"));
        QVERIFY(lijst);
        QCOMPARE(lijst->count(), 10);
        // Places on the screen count from 1 and the table from 0, so item 0 is place 1 with
        // gelezen[0].
        QCOMPARE(lijst->item(0)->text(), scores::lijstRegel(1, gelezen[0]));
    }
};

// Supplies main with the application object that widgets need. The .moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstAntwoord)
#include "tst_antwoord.moc"
