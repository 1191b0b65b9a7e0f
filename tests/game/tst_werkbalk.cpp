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
#include "plaatje.h"
#include "proef.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
struct Spel {
    Proef p;
    frmTuimel *vorm = nullptr;
    Spel()
    {
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        p.omg->muziek = new frmMuziek(std::make_unique<NepMidi>(p.midi), p.omg->paden);
        vorm = new frmTuimel(*p.omg);
        p.omg->tuimel = vorm;
        vorm->show();
        QTest::qWaitForWindowExposed(vorm);
    }
    void tik(int n)
    {
        for (int i = 0; i < n && vorm->actiefBeen(); ++i)
            vorm->tmrWoord_Timer(vorm->actiefBeen());
    }
    void klik(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};
} // namespace

class TstWerkbalk : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(b->imgSluiten->geometry(), QRect(264, 504, 42, 42));
        QCOMPARE(b->shp1->geometry(), QRect(16, 496, 297, 57));
    }

    // Each panel icon holds a word on leg 1 and on leg 6; the form's click or O.K. lets it fall on.
    void iconsPauseTheWord_data()
    {
        QTest::addColumn<QString>("icoon");
        QTest::addColumn<int>("tikken");
        for (const char *i : {"imgHelp", "imgInstellen", "imgMuziek2", "imgInfo"}) {
            QTest::addRow("%s on leg 1", i) << QString::fromLatin1(i) << 5;
            QTest::addRow("%s on leg 6", i) << QString::fromLatin1(i) << 105;
        }
    }
    void iconsPauseTheWord()
    {
        QFETCH(QString, icoon);
        QFETCH(int, tikken);
        Spel s;
        s.vorm->cmdStarten_Click();
        s.tik(tikken);
        const int been = s.vorm->actiefBeen();
        s.klik(s.vorm->findChild<QWidget *>(icoon));
        QCOMPARE(s.vorm->actiefBeen(), 0);
        if (icoon == QLatin1String("imgMuziek2")) {
            QVERIFY(!s.vorm->iconBalk->imgMuziek2->isEnabled());
            QVERIFY(s.vorm->fraMuziek->isVisible());
            s.klik(s.vorm->fraMuziek->cmdMuziekKeuze);
            QVERIFY(s.vorm->fraMuziek->isHidden());
            QVERIFY(s.vorm->iconBalk->imgMuziek2->isEnabled());
        } else {
            if (icoon == QLatin1String("imgInfo")) {
                QVERIFY(s.p.omg->gebruik);
                QVERIFY(!s.vorm->isVisible());
                // Alt+A brings back the same form, still paused.
                s.p.omg->gebruik->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(s.p.omg->gebruik.data()));
                QTest::keyClick(s.p.omg->gebruik.data(), Qt::Key_A, Qt::AltModifier);
                QVERIFY(s.vorm->isVisible());
                QCOMPARE(s.vorm->actiefBeen(), 0);
                QCOMPARE(s.vorm->OefeningNr, 1);
            }
            if (icoon == QLatin1String("imgHelp"))
                QVERIFY(s.p.omg->help && s.p.omg->help->isVisible());
            QTest::mouseClick(s.vorm, Qt::LeftButton, {}, QPoint(1000, 700));
            if (icoon == QLatin1String("imgHelp"))
                QVERIFY(!s.p.omg->help || !s.p.omg->help->isVisible());
        }
        QCOMPARE(s.vorm->actiefBeen(), been);
    }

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

    void aClickOnAPictureIsNotAClickOnTheForm()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.vorm->Pauzeer();
        QWidget *wolken = s.vorm->childAt(QPoint(100, 300));
        QCOMPARE(wolken, static_cast<QWidget *>(s.vorm->img03));
        QTest::mouseClick(wolken, Qt::LeftButton, {}, QPoint(100, 300));
        QCOMPARE(s.vorm->actiefBeen(), 0);
    }

    void closingTheSettingsEndsTheSeries()
    {
        Spel s;
        s.vorm->cmdStarten_Click();
        s.tik(50);
        s.klik(s.vorm->iconBalk->imgInstellen);
        QVERIFY(s.vorm->instellingen->fraInstellen1->isVisible());
        QVERIFY(s.vorm->instellingen->fraInstellen4->isVisible());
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
        s.vorm->instellingen->chkGeluid->setChecked(false);
        s.vorm->txtAntwoord->setText(QStringLiteral("olifant"));
        s.vorm->ControleerAntwoord();
        QVERIFY(s.p.wav.gespeeld.isEmpty());
    }

    void theChooserSendsItsTag_data()
    {
        QTest::addColumn<int>("optie");
        QTest::addColumn<QString>("bestand");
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
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Gestopt));
        s.klik(s.vorm->fraMuziek->cmdMuziekKeuze);
        QVERIFY(s.p.midi->bestand.endsWith(QStringLiteral("Geluid/") + bestand));
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Speelt));
        QCOMPARE(s.p.midi->aantal, 20);
    }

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
        s.klik(s.vorm->iconBalk->imgHelp);
        s.vorm->LeesScores();
        s.p.dialogen.antwoorden = {ja ? Keuze::Ja : Keuze::Nee};
        s.klik(s.vorm->iconBalk->imgSluiten);
        const auto &b = s.p.dialogen.berichten.last();
        QCOMPARE(b.titel, QStringLiteral("EINDE VAN 'TUIMEL'."));
        QCOMPARE(b.tekst, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QCOMPARE(b.icoon, Icoon::Informatie);
        QCOMPARE(b.knoppen, Knoppen::JaNee);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.p.omg->tuimel);
        QVERIFY(!s.p.omg->help || !s.p.omg->help->isVisible());
        QCOMPARE(s.p.midi->status, int(MidiSpeler::Speelt));
        if (ja) {
            QVERIFY(s.p.omg->scores && s.p.omg->scores->isVisible());
            QVERIFY(!s.p.omg->einde);
            s.p.omg->scores->cmdSluiten_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!s.p.omg->scores);
        } else {
            QVERIFY(!s.p.omg->scores);
        }
        QVERIFY(s.p.omg->einde && s.p.omg->einde->isVisible());
        QVERIFY(s.p.beeindigd.isEmpty());
    }
};

QTEST_MAIN(TstWerkbalk)
#include "tst_werkbalk.moc"
