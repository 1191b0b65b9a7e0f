// SPDX-License-Identifier: GPL-3.0-or-later
// A grown-up's own word lists in the game: the settings panel offers them in a
// frame of its own (and only then), a ticked box plays the chosen list in
// shuffled rounds with the exercise's every other rule, points go by a word's
// length, and the list keeps a top ten of its own beside scores1.dat.

#include "eigenlijst.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "logvanger.h"
#include "plaatje.h"
#include "proef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
struct Spel {
    Proef p;
    std::unique_ptr<frmTuimel> vorm;

    explicit Spel(QSize client = QSize(800, 600))
    {
        p.omg->woordlijstMappen = {p.pad(QStringLiteral("thuis/woordlijsten")),
                                   p.pad(QStringLiteral("school/woordlijsten"))};
        p.omg->eigenWoordlijstMap = p.omg->woordlijstMappen.first();
        p.omg->SpelerNaam = QStringLiteral("Sara");
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->resize(client);
        vorm->show();
    }
    void lijst(const QString &map, const QString &naam, const QByteArray &inhoud)
    {
        QDir(p.map.path()).mkpath(map + QStringLiteral("/woordlijsten"));
        p.schrijf(map + QStringLiteral("/woordlijsten/") + naam + QStringLiteral(".txt"), inhoud);
    }
    InstellingenPaneel &paneel() { return *vorm->instellingen; }
    // Opens the panel, ticks own words on the list of this name, closes it.
    void speelEigenLijst(const QString &naam)
    {
        vorm->imgInstellen_Click();
        paneel().chkEigenWoorden->setChecked(true);
        if (paneel().cboEigenLijst && paneel().cboEigenLijst->isVisible())
            paneel().cboEigenLijst->setCurrentText(naam);
        vorm->cmdInstellen_Click();
    }
    void antwoord(const QString &tekst)
    {
        vorm->txtAntwoord->setText(tekst);
        vorm->cmdControleer_Click();
    }
};

QString topTienVan(const Proef &p, const QString &lijst)
{
    return p.pad(QStringLiteral("Data/scores-") + eigenlijst::veiligeNaam(lijst) + QStringLiteral(".dat"));
}
} // namespace

class TstEigenWoorden : public QObject {
    Q_OBJECT
private slots:
    void paneelBiedtEigenLijstenAan_data()
    {
        QTest::addColumn<int>("lijsten");
        QTest::addColumn<QSize>("client");
        for (const QSize client : {QSize(800, 600), QSize(3840, 2160)}) {
            const QString scherm = QStringLiteral(" at %1x%2").arg(client.width()).arg(client.height());
            QTest::newRow(qPrintable(QStringLiteral("no list") + scherm)) << 0 << client;
            QTest::newRow(qPrintable(QStringLiteral("one list") + scherm)) << 1 << client;
            QTest::newRow(qPrintable(QStringLiteral("three lists") + scherm)) << 3 << client;
        }
    }

    void paneelBiedtEigenLijstenAan()
    {
        QFETCH(int, lijsten);
        QFETCH(QSize, client);
        Spel s(client);
        const QStringList namen{"Week 3", "dieren", "Spelling"};
        for (int i = 0; i < lijsten; ++i)
            s.lijst(i == 1 ? QStringLiteral("school") : QStringLiteral("thuis"), namen[i], "boom\nfiets\n");
        // A list without a word the game can play is not offered.
        s.lijst(QStringLiteral("thuis"), QStringLiteral("leeg"), "kinderverjaardagsfeest\n");

        s.vorm->imgInstellen_Click();
        InstellingenPaneel &pn = s.paneel();
        QCOMPARE(pn.fraEigenWoorden->isVisible(), lijsten > 0);
        QCOMPARE(pn.cboEigenLijst && pn.cboEigenLijst->isVisible(), lijsten > 1);
        QCOMPARE(pn.lblEigenLijst->isVisible(), lijsten == 1);
        if (lijsten == 1)
            QCOMPARE(pn.lblEigenLijst->text(), QStringLiteral("Week 3"));
        if (lijsten == 3) {
            QStringList getoond;
            for (int i = 0; i < pn.cboEigenLijst->count(); ++i)
                getoond << pn.cboEigenLijst->itemText(i);
            QCOMPARE(getoond, (QStringList{"dieren", "Spelling", "Week 3"}));
        }

        // The new frame covers none of the others, nor "Starten".
        for (QWidget *w : {static_cast<QWidget *>(pn.fraInstellen1), static_cast<QWidget *>(pn.fraInstellen2),
                           static_cast<QWidget *>(pn.fraInstellen3), static_cast<QWidget *>(pn.fraInstellen4),
                           static_cast<QWidget *>(s.vorm->cmdStarten)}) {
            QVERIFY(w->isVisible());
            QVERIFY2(!w->geometry().intersects(pn.fraEigenWoorden->geometry()), qPrintable(w->objectName()));
        }
        // Nor the timeout picture, which a word on a later leg may bring up
        // while the panel is open.
        QVERIFY(!s.vorm->img02->geometry().intersects(pn.fraEigenWoorden->geometry()));
        const QRect veld = s.vorm->schaal().rect(0, 0, 12000, 8400);
        QVERIFY(veld.contains(pn.fraEigenWoorden->geometry()) || lijsten == 0);
        // Its contents stay within it at any scale, the drop-down (made only
        // when there is a choice, after the form was laid out) in the
        // lettering of the label it stands in for.
        for (QWidget *w : {static_cast<QWidget *>(pn.chkEigenWoorden), static_cast<QWidget *>(pn.cboEigenLijst),
                           static_cast<QWidget *>(pn.chkAlleWoorden)})
            QVERIFY(!w || pn.fraEigenWoorden->rect().contains(w->geometry()));
        // The boxes' texts are whole (in Windows's own faces: see the end).
        for (QCheckBox *c : {pn.chkEigenWoorden, pn.chkAlleWoorden}) {
            if (!zonderWindowsLetters())
                QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(QStringLiteral("%1: %2 of %3").arg(c->objectName()).arg(c->sizeHint().width()).arg(c->width())));
        }
        QCOMPARE(pn.chkAlleWoorden->isVisible(), lijsten > 0);
        if (pn.cboEigenLijst)
            QCOMPARE(pn.cboEigenLijst->font().pointSizeF(), pn.lblEigenLijst->font().pointSizeF());

        // Ticked, the word length does not count and its options are greyed.
        if (lijsten > 0) {
            pn.chkEigenWoorden->setChecked(true);
            for (QRadioButton *o : {pn.opt7, pn.opt8, pn.opt9, pn.opt10}) {
                QVERIFY(!o->isEnabled());
                // Grey, not the red of an option that counts.
                const QColor tekst = o->palette().color(QPalette::Disabled, QPalette::WindowText);
                QCOMPARE(tekst.red(), tekst.green());
            }
            pn.chkEigenWoorden->setChecked(false);
        }
        for (QRadioButton *o : {pn.opt7, pn.opt8, pn.opt9, pn.opt10})
            QVERIFY(o->isEnabled());
        if (zonderWindowsLetters())
            QSKIP("Arial is not here (Wine): the boxes' widths were not checked, the rest was");
    }

    void eenReeksEigenWoorden()
    {
        Spel s;
        // A capital, an accent, a space inside, one too long; a user's list
        // hides the school's list of the same name.
        s.lijst(QStringLiteral("thuis"), QStringLiteral("Week 3"),
                "boom\nAmsterdam\ncaf\xC3\xA9\nijs bal\nkinderverjaardagsfeest\n");
        s.lijst(QStringLiteral("school"), QStringLiteral("Week 3"), "school\n");
        s.speelEigenLijst(QStringLiteral("Week 3"));
        QVERIFY(s.vorm->EigenKeuze);
        QCOMPARE(s.vorm->txtNiveau, QStringLiteral("5"));

        s.vorm->cmdStarten_Click();
        QStringList getrokken;
        int punten = 0;
        for (int i = 0; i < 10; ++i) {
            const QString woord = s.vorm->Woord;
            getrokken << woord;
            // The falling word is the whole word, its per-letter "-" as ever.
            QCOMPARE(s.vorm->lblWoord->text(), woord);
            s.vorm->txtAntwoord_KeyPress(woord.left(1));
            QCOMPARE(s.vorm->lblWoord->text(), QStringLiteral("-") + woord.mid(1));
            punten += puntenVoorLengte(woord.size(), false);
            // Judged exactly: a capital must be typed as a capital.
            if (i == 0 && woord == QStringLiteral("Amsterdam")) {
                s.antwoord(QStringLiteral("amsterdam"));
                punten -= 3;
                continue;
            }
            s.antwoord(woord);
        }
        // Every word once in each round of four, the too-long one never.
        for (int r = 0; r + 4 <= getrokken.size(); r += 4) {
            QStringList ronde = getrokken.mid(r, 4);
            ronde.sort();
            QCOMPARE(ronde, (QStringList{"Amsterdam", "boom", "caf\u00E9", "ijs bal"}));
        }
        for (int i = 1; i < getrokken.size(); ++i)
            QVERIFY(getrokken[i] != getrokken[i - 1]);

        // The series ended as any series does, with the score earned by length.
        QCOMPARE(s.p.dialogen.berichten.last().titel, QStringLiteral("EINDE !"));
        ScoreTabel tabel{};
        QCOMPARE(scores::leesScoresBestand(topTienVan(s.p, QStringLiteral("Week 3")), tabel), scores::Gelezen::Ja);
        QCOMPARE(tabel[0], (ScoreRij{QStringLiteral("Sara"), double(punten), 5}));
        // The top ten of the word lengths is not touched.
        QVERIFY(!QFile::exists(s.p.pad(QStringLiteral("Data/scores1.dat"))));
        // The scores screen shows the top ten of what was just played.
        QVERIFY(s.p.omg->scores);
        QVERIFY(s.p.omg->scores->windowTitle().endsWith(QStringLiteral("  -  Week 3")));
        const auto *lijst = s.p.omg->scores->findChild<QListWidget *>(QStringLiteral("lstScores"));
        QVERIFY(lijst);
        QCOMPARE(lijst->item(0)->text(), scores::lijstRegel(1, tabel[0]));
    }

    void lengteLijstenNaEigenLijst()
    {
        Spel s;
        s.lijst(QStringLiteral("thuis"), QStringLiteral("Week 3"), "boom\n");
        s.speelEigenLijst(QStringLiteral("Week 3"));
        s.vorm->cmdStarten_Click();
        s.antwoord(QStringLiteral("boom"));
        // Untick: the word lengths again, their own top ten and level.
        s.vorm->imgInstellen_Click();
        s.paneel().chkEigenWoorden->setChecked(false);
        s.vorm->cmdInstellen_Click();
        QVERIFY(!s.vorm->EigenKeuze);
        QCOMPARE(s.vorm->txtNiveau, QStringLiteral("1"));
        s.vorm->cmdStarten_Click();
        QCOMPARE(s.vorm->Woord, QStringLiteral("olifant"));
        s.antwoord(QStringLiteral("olifant"));
        QCOMPARE(s.vorm->scoreTabel[0], (ScoreRij{QStringLiteral("Sara"), 1, 1}));
        QCOMPARE(s.vorm->scoreTabel[1], ScoreRij{});
        ScoreTabel eigen{};
        scores::leesScoresBestand(topTienVan(s.p, QStringLiteral("Week 3")), eigen);
        QCOMPARE(eigen[0], (ScoreRij{QStringLiteral("Sara"), 1, 5}));
    }

    void lijstDieWegvaltTijdensReeks()
    {
        Spel s;
        s.lijst(QStringLiteral("thuis"), QStringLiteral("Week 3"), "boom\nfiets\n");
        s.speelEigenLijst(QStringLiteral("Week 3"));
        s.vorm->cmdStarten_Click();
        // The list is read again at every exercise: gone, the series goes on
        // with its words of before, and a grown-up is told.
        s.p.verwijder(QStringLiteral("thuis/woordlijsten/Week 3.txt"));
        Logvanger log("tuimel.bestanden");
        s.antwoord(s.vorm->Woord);
        QVERIFY(QStringList({"boom", "fiets"}).contains(s.vorm->Woord));
        QCOMPARE(log.waarschuwingen.filter(QStringLiteral("series goes on")).size(), 1);
        QCOMPARE(s.p.dialogen.berichten.size(), 1);
    }

    void lijstZonderWoordenBijStarten()
    {
        Spel s;
        s.lijst(QStringLiteral("thuis"), QStringLiteral("Week 3"), "boom\n");
        s.speelEigenLijst(QStringLiteral("Week 3"));
        // Emptied between the panel and "Starten": one message, an empty word,
        // as a length list that cannot be read.
        s.lijst(QStringLiteral("thuis"), QStringLiteral("Week 3"), "kinderverjaardagsfeest\n");
        s.vorm->cmdStarten_Click();
        QCOMPARE(s.p.dialogen.berichten.size(), 1);
        QCOMPARE(s.p.dialogen.berichten[0].icoon, Icoon::Kritiek);
        QVERIFY(s.p.dialogen.berichten[0].tekst.startsWith(QStringLiteral("De woordlijst 'Week 3' heeft geen woorden")));
        QVERIFY(s.vorm->Woord.isEmpty());
        QVERIFY(s.vorm->WoordValt);
    }

    void puntenNaarLengte_data()
    {
        QTest::addColumn<int>("tekens");
        QTest::addColumn<bool>("snel");
        QTest::addColumn<int>("punten");
        QTest::newRow("1") << 1 << false << 1;
        QTest::newRow("7") << 7 << false << 1;
        QTest::newRow("8") << 8 << false << 2;
        QTest::newRow("9") << 9 << false << 3;
        QTest::newRow("10") << 10 << false << 4;
        QTest::newRow("12") << 12 << false << 4;
        QTest::newRow("4, fast") << 4 << true << 2;
        QTest::newRow("12, fast") << 12 << true << 5;
    }

    void puntenNaarLengte()
    {
        QFETCH(int, tekens);
        QFETCH(bool, snel);
        QFETCH(int, punten);
        QCOMPARE(puntenVoorLengte(tekens, snel), punten);
    }
};

QTEST_MAIN(TstEigenWoorden)
#include "tst_eigenwoorden.moc"
