// SPDX-License-Identifier: GPL-3.0-or-later
// The game hands every exercise to the record as it ends (right, wrong, or
// fallen through), and offers the player's missed words as a list of their own
// once there are enough of them; without them the panel is as it always was.

#include "frmtuimel.h"
#include "oefening.h"
#include "proef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {
struct Spel {
    Proef p;
    QList<Oefening> vastgelegd;
    QStringList missers;
    std::unique_ptr<frmTuimel> vorm;

    Spel()
    {
        p.omg->SpelerNaam = QStringLiteral("Sara");
        p.omg->legVast = [this](const Oefening &o) { vastgelegd.append(o); };
        p.omg->missers = [this](const QString &speler) {
            return speler == QStringLiteral("Sara") ? missers : QStringList();
        };
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        vorm = std::make_unique<frmTuimel>(*p.omg);
    }
    void antwoord(const QString &tekst)
    {
        for (const QChar c : tekst)
            vorm->txtAntwoord_KeyPress(QString(c));
        vorm->txtAntwoord->setText(tekst);
        vorm->cmdControleer_Click();
    }
    // Lets the word fall to the bottom; the next exercise starts after its message.
    void laatVallen()
    {
        const qsizetype voor = vastgelegd.size();
        while (vastgelegd.size() == voor && vorm->actiefBeen() != 0)
            vorm->tmrWoord_Timer(vorm->actiefBeen());
    }
};
} // namespace

class TstVastleggen : public QObject {
    Q_OBJECT
private slots:
    void elkeOefeningWordtVastgelegd()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.antwoord(QStringLiteral("olifant"));
        s.antwoord(QStringLiteral("olifnat"));
        s.vorm->txtAntwoord_KeyPress(QStringLiteral("o"));
        s.vorm->txtAntwoord->setText(QStringLiteral("o"));
        s.laatVallen();

        QCOMPARE(s.vastgelegd.size(), 3);
        const Oefening &goed = s.vastgelegd[0];
        const Oefening &fout = s.vastgelegd[1];
        const Oefening &laat = s.vastgelegd[2];
        QCOMPARE(goed.oordeel, Oordeel::Goed);
        QCOMPARE(fout.oordeel, Oordeel::Fout);
        QCOMPARE(laat.oordeel, Oordeel::TeLaat);
        QCOMPARE(goed.antwoord, QStringLiteral("olifant"));
        QCOMPARE(fout.antwoord, QStringLiteral("olifnat"));
        // A word that fell through has no answer, whatever the box held.
        QCOMPARE(laat.antwoord, QString());
        QCOMPARE(goed.toetsen, 7);
        QCOMPARE(laat.toetsen, 1);
        for (const Oefening &o : s.vastgelegd) {
            QCOMPARE(o.speler, QStringLiteral("Sara"));
            QCOMPARE(o.lijst, QStringLiteral("7 letters"));
            QCOMPARE(o.woord, QStringLiteral("olifant"));
            QCOMPARE(o.snel, false);
            QVERIFY(o.duurMs >= 0);
            // One series: one id and one start.
            QVERIFY(!o.reeks.isEmpty());
            QCOMPARE(o.reeks, goed.reeks);
            QCOMPARE(o.reeksBegin, goed.reeksBegin);
            QVERIFY(o.tijd >= o.reeksBegin);
        }
        // A new series is a new id.
        s.vorm->ZetBeginstand();
        s.vorm->cmdStarten_Click();
        s.antwoord(QStringLiteral("olifant"));
        QVERIFY(s.vastgelegd.last().reeks != goed.reeks);
    }

    // The record keeps the speed the word fell at, set at the reset; the bonus
    // is the box's when the answer is scored, so the two may differ.
    void snelheidIsDieVanDeVal_data()
    {
        QTest::addColumn<bool>("snelBijBegin");
        QTest::addColumn<bool>("snelBijAntwoord");
        QTest::addColumn<int>("punten");
        QTest::newRow("normal") << false << false << 1;
        QTest::newRow("fast") << true << true << 2;
        QTest::newRow("fast, the box cleared in the open panel") << true << false << 1;
        QTest::newRow("normal, the box ticked in the open panel") << false << true << 2;
    }

    void snelheidIsDieVanDeVal()
    {
        QFETCH(bool, snelBijBegin);
        QFETCH(bool, snelBijAntwoord);
        QFETCH(int, punten);
        Spel s;
        s.vorm->instellingen->chkSnelheid->setChecked(snelBijBegin);
        s.vorm->cmdInstellen_Click();
        s.vorm->cmdStarten_Click();
        s.vorm->instellingen->chkSnelheid->setChecked(snelBijAntwoord);
        s.antwoord(QStringLiteral("olifant"));
        s.laatVallen();
        QCOMPARE(s.vastgelegd.size(), 2);
        for (const Oefening &o : s.vastgelegd)
            QCOMPARE(o.snel, snelBijBegin);
        QCOMPARE(s.vorm->Punten, punten - 1);
    }

    void missersWordenEenLijstVanaf5_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::newRow("4 words: the panel as ever") << 4;
        QTest::newRow("5 words: mijn missers") << 5;
    }

    void missersWordenEenLijstVanaf5()
    {
        QFETCH(int, aantal);
        Spel s;
        const QStringList woorden{"boom", "fiets", "kikker", "klimrek", "Amsterdam"};
        s.missers = woorden.first(aantal);
        s.vorm->imgInstellen_Click();
        InstellingenPaneel &pn = *s.vorm->instellingen;
        QCOMPARE(!pn.fraEigenWoorden->isHidden(), aantal >= 5);
        if (aantal < 5)
            return;
        QCOMPARE(pn.lblEigenLijst->text(), QStringLiteral("mijn missers"));
        pn.chkEigenWoorden->setChecked(true);
        s.vorm->cmdInstellen_Click();
        s.vorm->cmdStarten_Click();
        QStringList getrokken;
        for (int i = 0; i < 5; ++i) {
            getrokken << s.vorm->Woord;
            s.antwoord(s.vorm->Woord);
        }
        getrokken.sort();
        QStringList verwacht = woorden;
        verwacht.sort();
        QCOMPARE(getrokken, verwacht);
        QCOMPARE(s.vastgelegd.last().lijst, QStringLiteral("mijn missers"));
        QCOMPARE(s.vorm->txtNiveau, QStringLiteral("5"));
    }

    // The list ticked goes away between two openings of the panel (the
    // missed words practised, a list deleted): nothing else is played in its
    // place, and nothing is said; the box is unticked.
    void eenGekozenLijstDieVerdwijntSchakeltNiets_data()
    {
        QTest::addColumn<bool>("missers"); // else the grown-up's list goes
        QTest::newRow("mijn missers practised") << true;
        QTest::newRow("a list deleted") << false;
    }

    void eenGekozenLijstDieVerdwijntSchakeltNiets()
    {
        QFETCH(bool, missers);
        Spel s;
        s.p.omg->woordlijstMappen = {s.p.pad(QStringLiteral("woordlijsten"))};
        QDir(s.p.map.path()).mkpath(QStringLiteral("woordlijsten"));
        s.p.schrijf(QStringLiteral("woordlijsten/Week 3.txt"), "boom\nfiets\n");
        s.p.schrijf(QStringLiteral("woordlijsten/Week 4.txt"), "kikker\n");
        s.missers = {"boom", "fiets", "kikker", "klimrek", "Amsterdam"};
        s.vorm->imgInstellen_Click();
        InstellingenPaneel &pn = *s.vorm->instellingen;
        pn.chkEigenWoorden->setChecked(true);
        pn.cboEigenLijst->setCurrentText(missers ? QStringLiteral("mijn missers") : QStringLiteral("Week 4"));
        s.vorm->cmdInstellen_Click();
        QCOMPARE(pn.eigenLijst()->naam, missers ? QStringLiteral("mijn missers") : QStringLiteral("Week 4"));

        if (missers)
            s.missers.removeLast();
        else
            s.p.verwijder(QStringLiteral("woordlijsten/Week 4.txt"));
        s.vorm->imgInstellen_Click();
        QVERIFY(!pn.fraEigenWoorden->isHidden());
        QVERIFY(!pn.chkEigenWoorden->isChecked());
        QVERIFY(!pn.eigenLijst());
        QVERIFY(pn.opt7->isEnabled());
        s.vorm->cmdInstellen_Click();
        s.vorm->cmdStarten_Click();
        QCOMPARE(s.vorm->Woord, QStringLiteral("olifant"));
        QVERIFY(s.p.dialogen.berichten.isEmpty());
        // Ticked again, the box plays what it shows.
        s.vorm->imgInstellen_Click();
        pn.chkEigenWoorden->setChecked(true);
        QCOMPARE(pn.eigenLijst()->naam, pn.cboEigenLijst && !pn.cboEigenLijst->isHidden()
                                             ? pn.cboEigenLijst->currentText()
                                             : pn.lblEigenLijst->text());
    }
};

QTEST_MAIN(TstVastleggen)
#include "tst_vastleggen.moc"
