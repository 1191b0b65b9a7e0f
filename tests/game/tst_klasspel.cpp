// SPDX-License-Identifier: GPL-3.0-or-later
// The game follows a class set up once. Without anything set up, the first
// start's settings panel is the panel it always was, control for control, and
// the music plays. With the class's settings the panel starts with them, the
// music is silent when the class wants it, and this week's list is ticked: an
// own list, or a spelling category's list drawn from every list there is. A
// list may be played as a whole, each word once. The name dialog offers the
// class's names, and a name typed another way, or renamed since, becomes the
// child's name of now.

#include "eigenlijst.h"
#include "frmintro.h"
#include "frmmuziek.h"
#include "frmtuimel.h"
#include "iconbalk.h"
#include "klasbegin.h"
#include "logvanger.h"
#include "muziekkeuze.h"
#include "oefening.h"
#include "proef.h"
#include "scoretabel.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// A class folder, the computer's tuimel.conf, and the game started on them as
// main() starts it: the class read while the splash waits, then the splash's tick.
struct Klas {
    Proef p;
    QList<Oefening> vastgelegd;
    // Null until start() has run; the form is taken from the surroundings and not deleted here.
    frmTuimel *vorm = nullptr;

    Klas()
    {
        // The folders must exist before the helpers below can write files into them.
        QDir(p.map.path()).mkpath(QStringLiteral("klas/woordlijsten"));
        QDir(p.map.path()).mkpath(QStringLiteral("etc"));
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\nvrijdag\r\n");
        p.schrijf(QStringLiteral("Data/woord8.dat"), "tekening\r\nkonijnen\r\n");
        p.omg->woordlijstMappen = {p.pad(QStringLiteral("klas/woordlijsten"))};
        p.omg->eigenWoordlijstMap = p.omg->woordlijstMappen.first();
        // The lambda holds this Klas by its address, so the object must stay where it is for as
        // long as the game can record an exercise.
        p.omg->legVast = [this](const Oefening &o) { vastgelegd.append(o); };
    }
    void klasIni(const QByteArray &tekst) const { p.schrijf(QStringLiteral("klas/klas.ini"), tekst); }
    void conf(const QByteArray &tekst) const { p.schrijf(QStringLiteral("etc/tuimel.conf"), tekst); }
    void lijst(const QString &naam, const QByteArray &woorden) const
    {
        p.schrijf(QStringLiteral("klas/woordlijsten/") + naam + QStringLiteral(".txt"), woorden);
    }
    // Whatever the start should find has to be written before this call, because the class is read
    // here. The order inside matters too: the class must be in p.omg->klas and the answer to the
    // name dialog must be waiting before the splash ticks, since that tick brings up the game form
    // and asks for the name.
    void start(const QString &naam = QStringLiteral("Sara"))
    {
        klas::Plaatsen plaatsen;
        plaatsen.map = p.pad(QStringLiteral("klas"));
        plaatsen.inKlasmap = true;
        plaatsen.confBestanden = {p.pad(QStringLiteral("etc/tuimel.conf"))};
        p.omg->klas = KlasBegin::lees(plaatsen, {p.omg->paden, p.omg->woordlijstMappen, p.omg->eigenWoordlijstMap});
        p.dialogen.namen = {naam};
        auto *intro = new frmIntro(*p.omg);
        p.omg->intro = intro;
        // Called by hand instead of waiting for the timer; when it returns, p.omg->tuimel must
        // hold the form.
        intro->Timer1_Timer();
        vorm = p.omg->tuimel;
        QVERIFY(vorm);
    }
    InstellingenPaneel &paneel() const { return *vorm->instellingen; }
    void antwoord(const QString &tekst) const
    {
        vorm->txtAntwoord->setText(tekst);
        vorm->cmdControleer_Click();
    }
};

// A control of the panel as the design places it: its kind, text, place in
// twips (in the form, or in its frame), and whether it starts ticked.
struct Ontwerp {
    // The widget's objectName: findChild looks it up by this, and it doubles as the message when a
    // check fails.
    const char *naam;
    const char *ouder; // empty: the form
    QString tekst;
    // Measured from the corner of the parent, so a control inside a frame does not count the
    // frame's own position.
    QRectF twips;
    // Also false for the frames and the close button, which cannot be ticked; aanVan returns false
    // for those.
    bool aan;
};

// Built once, at the first call, and handed out by reference. The four frames share one left edge
// and width and are stacked with an overlap of 15 twips: the first ends at 3000 + 1215 = 4215 and
// the next begins at 4200. The order of the rows is free, because the names are sorted before they
// are compared.
const QList<Ontwerp> &paneelVanAltijd()
{
    static const QList<Ontwerp> paneel{
        {"fraInstellen1", "", QStringLiteral("aantal letters ? "), {1560, 3000, 3135, 1215}, false},
        {"opt7", "fraInstellen1", QStringLiteral("7"), {240, 360, 615, 390}, true},
        {"opt8", "fraInstellen1", QStringLiteral("8"), {1320, 360, 615, 390}, false},
        {"opt9", "fraInstellen1", QStringLiteral("9"), {2400, 360, 615, 390}, false},
        {"opt10", "fraInstellen1", QStringLiteral("van 10 tot 12"), {240, 720, 2655, 390}, false},
        {"fraInstellen4", "", QStringLiteral("geluiden ?"), {1560, 4200, 3135, 855}, false},
        {"chkGeluid", "fraInstellen4", QStringLiteral("aan / uit"), {240, 480, 2535, 255}, true},
        {"fraInstellen3", "", QStringLiteral("sneller laten vallen ?"), {1560, 5040, 3135, 855}, false},
        {"chkSnelheid", "fraInstellen3", QStringLiteral("aan / uit"), {240, 480, 2535, 255}, false},
        {"fraInstellen2", "", QStringLiteral("hoeveel oefeningen ? "), {1560, 5880, 3135, 1455}, false},
        {"opt1", "fraInstellen2", QStringLiteral("10"), {120, 360, 735, 390}, true},
        {"opt2", "fraInstellen2", QStringLiteral("20"), {1320, 360, 735, 390}, false},
        {"opt3", "fraInstellen2", QStringLiteral("30"), {2280, 360, 735, 390}, false},
        {"cmdInstellen", "fraInstellen2", QStringLiteral("Sluiten"), {1080, 840, 1095, 495}, false},
    };
    return paneel;
}

// A group box keeps its caption in title() and a button in text(), hence the two casts. Another
// kind of widget gives "?", which matches no row of the design and so fails the comparison.
QString tekstVan(const QWidget *w)
{
    if (const auto *f = qobject_cast<const QGroupBox *>(w))
        return f->title();
    if (const auto *k = qobject_cast<const QAbstractButton *>(w))
        return k->text();
    return QStringLiteral("?");
}

// A widget that is no button makes the cast null and counts as not ticked.
bool aanVan(const QWidget *w)
{
    const auto *k = qobject_cast<const QAbstractButton *>(w);
    return k && k->isCheckable() && k->isChecked();
}

// Names the direct children that are visible, sorted so that the order of creation does not
// matter. isVisible() is also false when a parent is hidden, so the panel has to be open before
// this is called.
QStringList zichtbareKinderen(const QWidget *w)
{
    QStringList uit;
    for (const QWidget *k : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (k->isVisible())
            uit << k->objectName();
    }
    uit.sort();
    return uit;
}

// The name goes through veiligeNaam because a list may be called "week: ei/ij", where the slash
// would otherwise be taken for a folder.
QString topTienVan(const Proef &p, const QString &lijst)
{
    return p.pad(QStringLiteral("Data/scores-") + eigenlijst::veiligeNaam(lijst) + QStringLiteral(".dat"));
}
} // namespace

// Each test that plays the game writes its class files through Klas, calls start(), and then works
// the form by calling its click handlers. Ticks made in the panel are checked on the form after
// cmdInstellen_Click, which closes the panel; cmdStarten_Click begins a series with a word in
// Woord, and antwoord() answers it and moves on to the next. The checks look both at what the
// panel shows and at what the form plays by, since these are separate states that must agree.
class TstKlasSpel : public QObject {
    Q_OBJECT
private slots:
    void zonderKlasHetPaneelVanAltijd_data()
    {
        QTest::addColumn<QByteArray>("klasIni");
        QTest::addColumn<QByteArray>("conf");
        // An empty array means that the file is not written at all, which differs from the last
        // row, where klas.ini exists but holds no key.
        QTest::newRow("nothing at all") << QByteArray() << QByteArray();
        QTest::newRow("tuimel.conf names only the class folder")
            << QByteArray() << QByteArray("[General]\nklasmap=\"/srv/school/klas-3b\"\n");
        QTest::newRow("a klas.ini without keys") << QByteArray("; nothing yet\n[General]\n") << QByteArray();
    }
    void zonderKlasHetPaneelVanAltijd()
    {
        QFETCH(QByteArray, klasIni);
        QFETCH(QByteArray, conf);
        Klas k;
        if (!klasIni.isEmpty())
            k.klasIni(klasIni);
        if (!conf.isEmpty())
            k.conf(conf);
        k.start();
        frmTuimel &v = *k.vorm;
        // The start-up tune plays, as it always did.
        QCOMPARE(k.p.midi->status, int(MidiSpeler::Speelt));
        QVERIFY(k.p.midi->bestand.endsWith(QStringLiteral("Geluid/cooleys.mid")));
        QCOMPARE(k.p.midi->log.count(QStringLiteral("speel")), 4);
        // The name dialog as it always was.
        QVERIFY(k.p.dialogen.aangeboden.isEmpty());
        QCOMPARE(k.p.omg->SpelerNaam, QStringLiteral("Sara"));

        // The panel has to be open before the loop, or isVisible() would be false for each control
        // in it.
        v.imgInstellen_Click();
        const Schaal vorm = v.schaal();
        // Controls in a frame are placed from the frame's corner, so they take over the form's
        // factor and nothing else of its scale.
        const Schaal binnen(vorm.factor());
        QStringList frames;
        for (const Ontwerp &o : paneelVanAltijd()) {
            const QString naam = QLatin1String(o.naam);
            // findChild searches at any depth, so finding the control does not prove that it sits
            // in the right frame; the parent is compared separately.
            auto *w = v.findChild<QWidget *>(naam);
            QVERIFY2(w, o.naam);
            const bool inFrame = *o.ouder != '\0';
            QCOMPARE(w->parentWidget()->objectName(), inFrame ? QLatin1String(o.ouder) : QStringLiteral("frmTuimel"));
            QVERIFY2(w->isVisible(), o.naam);
            QVERIFY2(w->isEnabled(), o.naam);
            QCOMPARE(tekstVan(w), o.tekst);
            QCOMPARE(w->geometry(), (inFrame ? binnen : vorm).rect(o.twips));
            QVERIFY2(aanVan(w) == o.aan, o.naam);
            if (!inFrame)
                frames << naam;
        }
        // Nothing more: no fifth frame, and no other control in the four.
        QStringList panelen;
        for (const QGroupBox *f : v.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            if (f->isVisible())
                panelen << f->objectName();
        }
        panelen.sort();
        frames.sort();
        QCOMPARE(panelen, frames);
        // The loop above proved that each designed control is there; this one goes the other way
        // and fails on a visible control that the design does not have.
        for (const QString &frame : std::as_const(frames)) {
            QStringList bedoeld;
            for (const Ontwerp &o : paneelVanAltijd()) {
                if (QLatin1String(o.ouder) == frame)
                    bedoeld << QLatin1String(o.naam);
            }
            bedoeld.sort();
            QCOMPARE(zichtbareKinderen(v.findChild<QWidget *>(frame)), bedoeld);
        }
        // isHidden() is true only for a widget that is itself hidden, whatever the state of its
        // parent.
        QVERIFY(v.instellingen->fraEigenWoorden->isHidden());

        // And the series of always: 7 letters, 10 exercises, normal speed.
        v.cmdInstellen_Click();
        QCOMPARE(v.LetterKeuze, 1);
        QCOMPARE(v.AantalOefeningen, 10);
        // 40 is the interval at normal speed; with the faster setting the form uses 15, as the
        // next test checks.
        QCOMPARE(v.tmrWoord[0]->interval(), 40);
        QVERIFY(!v.EigenKeuze);
    }

    void deKlasInstellingenInHetPaneel()
    {
        Klas k;
        // Music and the number of exercises differ from the computer's file below, so a silent
        // start and 20 exercises prove which of the two was followed.
        k.klasIni("[General]\nmuziek=uit\ngeluid=uit\noefeningen=20\nsnel=aan\nweeklijst=eigen:Week 3\n");
        // What the window saved for the class wins over the computer's file.
        k.conf("[General]\nmuziek=aan\noefeningen=30\n");
        // Two lists are needed for the drop-down to appear. "dieren" sorts before "Week 3", so a
        // choice that simply fell on the first list would be noticed.
        k.lijst(QStringLiteral("dieren"), "kat\nhond\n");
        k.lijst(QStringLiteral("Week 3"), "fiets\nboom\n");
        k.start();
        frmTuimel &v = *k.vorm;
        InstellingenPaneel &pn = k.paneel();

        // Silent, with the start-up tune ready for the music icon.
        QCOMPARE(k.p.midi->status, int(MidiSpeler::Gestopt));
        // Stricter than the status alone: a tune that was started and stopped again would also end
        // as Gestopt.
        QVERIFY(!k.p.midi->log.contains(QStringLiteral("speel")));
        v.imgMuziek_Click();
        QCOMPARE(k.p.midi->status, int(MidiSpeler::Speelt));
        QVERIFY(k.p.midi->bestand.endsWith(QStringLiteral("Geluid/cooleys.mid")));

        // The series already follows the class, before the panel was opened.
        QCOMPARE(v.EigenKeuze->naam, QStringLiteral("Week 3"));
        QCOMPARE(v.AantalOefeningen, 20);
        QCOMPARE(v.tmrWoord[0]->interval(), 15);

        v.imgInstellen_Click();
        QVERIFY(!pn.chkGeluid->isChecked());
        QVERIFY(pn.chkSnelheid->isChecked());
        QVERIFY(pn.opt2->isChecked());
        // The word length stays chosen while its options are greyed, so it is ready when the own
        // list is unticked.
        QVERIFY(pn.opt7->isChecked());
        QVERIFY(pn.fraEigenWoorden->isVisible());
        QVERIFY(pn.chkEigenWoorden->isChecked());
        QVERIFY(pn.cboEigenLijst && pn.cboEigenLijst->isVisible());
        QCOMPARE(pn.cboEigenLijst->currentText(), QStringLiteral("Week 3"));
        QVERIFY(!pn.opt7->isEnabled());
        QVERIFY(!pn.chkAlleWoorden->isChecked());

        // The player may change it all for the run.
        pn.chkEigenWoorden->setChecked(false);
        // Radio buttons in one frame exclude each other, so this also takes the mark off opt2.
        pn.opt1->setChecked(true);
        // Closing the panel is what carries the new choices over to the form.
        v.cmdInstellen_Click();
        QVERIFY(!v.EigenKeuze);
        QCOMPARE(v.AantalOefeningen, 10);
        QVERIFY(k.p.dialogen.berichten.isEmpty());
    }

    // Each row gives the value of the key, the list that ends up ticked, the drop-down's entries
    // in order, and the number of warnings. The computer's file names "dieren" in every row, so a
    // value that cannot be followed must leave nothing ticked and not fall back on that list.
    void deWeeklijst_data()
    {
        QTest::addColumn<QByteArray>("weeklijst");
        QTest::addColumn<QString>("aangevinkt"); // empty: nothing
        QTest::addColumn<QStringList>("aangeboden");
        QTest::addColumn<int>("waarschuwingen");
        QTest::newRow("an own list") << QByteArray("eigen:Week 3") << QStringLiteral("Week 3")
                                     << QStringList{"dieren", "Week 3"} << 0;
        // The category's list comes first on offer, ahead of the own lists; sorted among them by
        // name it would have come last.
        QTest::newRow("a category") << QByteArray("categorie:ei-ij") << QStringLiteral("week: ei/ij")
                                    << QStringList{"week: ei/ij", "dieren", "Week 3"} << 0;
        QTest::newRow("an unknown list") << QByteArray("eigen:Week 9") << QString() << QStringList{"dieren", "Week 3"}
                                         << 1;
        // The list exists, but its one word is too long to play, so it is neither ticked nor
        // offered.
        QTest::newRow("a list without a word to play")
            << QByteArray("eigen:leeg") << QString() << QStringList{"dieren", "Week 3"} << 1;
        // Here the key itself is unknown; in the row after it the key is a category, but none of
        // the words set up belongs to it. Both end with one warning and the own lists still on
        // offer.
        QTest::newRow("an unknown category") << QByteArray("categorie:zz-woord") << QString()
                                             << QStringList{"dieren", "Week 3"} << 1;
        QTest::newRow("a category without words") << QByteArray("categorie:cadeau") << QString()
                                                  << QStringList{"dieren", "Week 3"} << 1;
        QTest::newRow("none, over the computer's") << QByteArray("") << QString() << QStringList{"dieren", "Week 3"}
                                                    << 0;
    }
    void deWeeklijst()
    {
        QFETCH(QByteArray, weeklijst);
        QFETCH(QString, aangevinkt);
        QFETCH(QStringList, aangeboden);
        QFETCH(int, waarschuwingen);
        Klas k;
        k.klasIni("[General]\nweeklijst=" + weeklijst + "\n");
        k.conf("[General]\nweeklijst=eigen:dieren\n");
        k.lijst(QStringLiteral("dieren"), "kat\nhond\n");
        k.lijst(QStringLiteral("Week 3"), "trein\nboom\n");
        k.lijst(QStringLiteral("leeg"), "kinderverjaardagsfeest\n");
        // Must exist before start(), because the warnings counted here are given while the game
        // starts.
        Logvanger log("tuimel.klas");
        k.start();
        QCOMPARE(log.waarschuwingen.size(), waarschuwingen);
        InstellingenPaneel &pn = k.paneel();
        // eigenLijst() and EigenKeuze may both be null, which is turned into an empty name to
        // compare with the row. The panel and the form are checked separately, before the panel is
        // first opened.
        QCOMPARE(pn.eigenLijst() ? pn.eigenLijst()->naam : QString(), aangevinkt);
        QCOMPARE(k.vorm->EigenKeuze ? k.vorm->EigenKeuze->naam : QString(), aangevinkt);
        // Once the panel opens, the lists on offer are made anew: the choice
        // stays, and a category's list stays offered while the class names it.
        k.vorm->imgInstellen_Click();
        QCOMPARE(pn.fraEigenWoorden->isVisible(), true);
        QStringList getoond;
        for (int i = 0; i < pn.cboEigenLijst->count(); ++i)
            getoond << pn.cboEigenLijst->itemText(i);
        QCOMPARE(getoond, aangeboden);
        QCOMPARE(pn.eigenLijst() ? pn.eigenLijst()->naam : QString(), aangevinkt);
        // The same number as before: making the lists anew must not repeat the warning.
        QCOMPARE(log.waarschuwingen.size(), waarschuwingen);
    }

    void eenCategorieLijstSpelen()
    {
        Klas k;
        // "alle" makes the length of the series follow the list, so three matching words must give
        // three exercises.
        k.klasIni("[General]\nweeklijst=categorie:ei-ij\noefeningen=alle\n");
        // Of the four lists and the own lists, vrijdag, konijnen and trein are
        // ei/ij words; a word in two lists comes once.
        k.lijst(QStringLiteral("Week 3"), "trein\nboom\nvrijdag\n");
        k.start();
        frmTuimel &v = *k.vorm;
        QCOMPARE(v.EigenKeuze->naam, QStringLiteral("week: ei/ij"));
        QCOMPARE(v.txtNiveau, QStringLiteral("5"));
        v.cmdStarten_Click();
        QCOMPARE(v.AantalOefeningen, 3);
        QStringList gespeeld;
        int punten = 0;
        for (int i = 0; i < 3; ++i) {
            gespeeld << v.Woord;
            // Counted before answering, because antwoord() replaces Woord with the next one. The
            // points differ by length: "konijnen" has 8 letters and earns 2, "vrijdag" has 7 and
            // earns 1.
            punten += puntenVoorLengte(v.Woord.size(), false);
            k.antwoord(v.Woord);
        }
        // The words are drawn in shuffled order, so only the sorted set can be compared.
        gespeeld.sort();
        QCOMPARE(gespeeld, (QStringList{"konijnen", "trein", "vrijdag"}));
        QCOMPARE(k.p.dialogen.berichten.last().titel, QStringLiteral("EINDE !"));
        QVERIFY(k.p.dialogen.berichten.last().tekst.contains(QStringLiteral("Je hebt 3 oefeningen gemaakt.")));
        // Recorded, and in a top ten of its own, as an own list.
        QCOMPARE(k.vastgelegd.size(), 3);
        for (const Oefening &o : std::as_const(k.vastgelegd))
            QCOMPARE(o.lijst, QStringLiteral("week: ei/ij"));
        ScoreTabel tabel{};
        // The result is checked first: without a readable file the table would not hold the scores
        // this test is about.
        QCOMPARE(scores::leesScoresBestand(topTienVan(k.p, QStringLiteral("week: ei/ij")), tabel), scores::Gelezen::Ja);
        QCOMPARE(tabel[0], (ScoreRij{QStringLiteral("Sara"), double(punten), 5}));
        // The word lengths keep their top ten in this file, so a series from a category's list
        // must not create it.
        QVERIFY(!QFile::exists(k.p.pad(QStringLiteral("Data/scores1.dat"))));
    }

    void categorieLijstNamen_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("naam");
        QTest::newRow("ei-ij") << "ei-ij" << "ei/ij-woorden";
        QTest::newRow("verkleinwoord") << "verkleinwoord" << "verkleinwoorden";
        // Here "woorden" stands in the middle of the name, which is why the check over all
        // categories asks whether the name contains it and not whether it ends with it.
        QTest::newRow("klankgroep-kort") << "klankgroep-kort" << "klankgroepwoorden met korte klank";
        QTest::newRow("komma-s") << "komma-s" << "komma-s-woorden";
    }
    void categorieLijstNamen()
    {
        QFETCH(QString, sleutel);
        QFETCH(QString, naam);
        // The dereference needs a key that exists, so the table may hold known categories only.
        QCOMPARE(spelling::lijstNaam(*spelling::uitSleutel(sleutel)), naam);
        // Every category's list is called so.
        for (const spelling::Categorie c : spelling::alle())
            QVERIFY2(spelling::lijstNaam(c).contains(QStringLiteral("woorden")), qPrintable(spelling::naam(c)));
    }

    // The sizes lie below 10, between 10 and 20, and above 30, so a series that was filled up or
    // cut off to one of the panel's numbers would fail in at least one row.
    void alleWoordenEenKeer_data()
    {
        QTest::addColumn<int>("woorden");
        QTest::newRow("3 words") << 3;
        QTest::newRow("15 words, more than the panel's 10") << 15;
        QTest::newRow("35 words, more than its 30") << 35;
    }
    void alleWoordenEenKeer()
    {
        QFETCH(int, woorden);
        Klas k;
        k.klasIni("[General]\noefeningen=alle\nweeklijst=eigen:Week 3\n");
        QStringList lijst;
        // The number keeps the words apart once the letters start again: i = 0 gives "woorda0" and
        // i = 26 gives "woorda26". With 7 or 8 characters each they are short enough to be played.
        for (int i = 0; i < woorden; ++i)
            lijst << QStringLiteral("woord") + QString(QChar(u'a' + i % 26)) + QString::number(i);
        k.lijst(QStringLiteral("Week 3"), lijst.join(QLatin1Char('\n')).toUtf8());
        k.start();
        frmTuimel &v = *k.vorm;
        InstellingenPaneel &pn = k.paneel();
        QVERIFY(pn.alleWoorden());
        // The panel's 10, 20 and 30 do not count then, and say so.
        for (QRadioButton *o : {pn.opt1, pn.opt2, pn.opt3})
            QVERIFY(!o->isEnabled());
        // The 10 is still marked although it is greyed, so the number of exercises below has to
        // come from the list and not from the marked option.
        QVERIFY(pn.opt1->isChecked());
        v.cmdStarten_Click();
        QCOMPARE(v.AantalOefeningen, woorden);
        QStringList gespeeld;
        // OefeningNr drops back to 0 when the series ends. The second condition stops the loop
        // after one word too many, so a series that does not end fails on the size below instead
        // of running forever.
        while (v.OefeningNr > 0 && gespeeld.size() <= woorden) {
            gespeeld << v.Woord;
            k.antwoord(v.Woord);
        }
        QCOMPARE(gespeeld.size(), woorden);
        gespeeld.sort();
        lijst.sort();
        // Equal after sorting and equal in size means that each word came exactly once; a repeated
        // word would have pushed another one out.
        QCOMPARE(gespeeld, lijst);
        QVERIFY(k.p.dialogen.berichten.last().tekst.contains(QStringLiteral("Je hebt %1 oefeningen gemaakt.").arg(woorden)));
    }

    void alleWoordenGeldtNietVoorDeLengtelijsten()
    {
        Klas k;
        // No weekly list is named, so nothing is ticked at the start although "alle" is set and a
        // list is on offer.
        k.klasIni("[General]\noefeningen=alle\n");
        k.lijst(QStringLiteral("Week 3"), "fiets\nboom\n");
        k.start();
        frmTuimel &v = *k.vorm;
        InstellingenPaneel &pn = k.paneel();
        // A length list's series is the panel's 10; the box waits, greyed,
        // until a list is ticked.
        QCOMPARE(v.AantalOefeningen, 10);
        v.imgInstellen_Click();
        // Ticked and greyed at once: the class's wish is kept and shown, but has no effect while
        // the word lengths are played.
        QVERIFY(pn.chkAlleWoorden->isChecked());
        QVERIFY(!pn.chkAlleWoorden->isEnabled());
        QVERIFY(pn.opt1->isChecked() && pn.opt1->isEnabled());
        v.cmdInstellen_Click();
        v.cmdStarten_Click();
        QCOMPARE(v.AantalOefeningen, 10);
        // Ticked on a list, then unticked: the 10, 20 and 30 count again.
        v.imgInstellen_Click();
        pn.chkEigenWoorden->setChecked(true);
        // Ticking the list is enough to grey the 10, 20 and 30, because the box for all words was
        // already ticked.
        QVERIFY(pn.chkAlleWoorden->isEnabled() && !pn.opt2->isEnabled());
        pn.chkAlleWoorden->setChecked(false);
        QVERIFY(pn.opt2->isEnabled());
        pn.opt2->setChecked(true);
        v.cmdInstellen_Click();
        v.cmdStarten_Click();
        // Twenty exercises from a list of two words: without the box for all words the number
        // comes from the panel and the words come round again.
        QCOMPARE(v.AantalOefeningen, 20);
    }

    void deNaamVanHetKind_data()
    {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("naam");
        // The name is matched without regard to case or outer spaces, and the class's own spelling
        // is what the game goes on with.
        QTest::newRow("another case, spaces at the ends") << QStringLiteral(" sara  ") << QStringLiteral("Sara");
        QTest::newRow("capitals") << QStringLiteral("AHMED") << QStringLiteral("Ahmed");
        // "Sarra" is not among the class's names; it is found through the file of renamings.
        QTest::newRow("renamed") << QStringLiteral("Sarra") << QStringLiteral("Sara");
        // Two steps at once: "lotte" matches whatever its case, and the renaming then leads to
        // "Lotte de Vries".
        QTest::newRow("a class's name renamed since") << QStringLiteral("lotte") << QStringLiteral("Lotte de Vries");
        // Without a match nothing is tidied, so even the outer spaces stay.
        QTest::newRow("no class's name: as typed") << QStringLiteral(" Anna ") << QStringLiteral(" Anna ");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("nothing") << QString() << QStringLiteral("vriendje");
    }
    void deNaamVanHetKind()
    {
        QFETCH(QString, getypt);
        QFETCH(QString, naam);
        Klas k;
        k.p.schrijf(QStringLiteral("klas/namen.txt"), "Sara\nAhmed\nLotte\n");
        // Each line holds a time, the old name and the new name, separated by tabs.
        k.p.schrijf(QStringLiteral("klas/hernoemd.txt"), "2027-01-05T10:00:00.000Z\tSarra\tSara\n"
                                                         "2027-01-06T10:00:00.000Z\tLotte\tLotte de Vries\n");
        k.start(getypt);
        // The names are offered as namen.txt has them, in its order: "Lotte" is still there, since
        // the renaming is applied to the answer and not to the offer.
        QCOMPARE(k.p.dialogen.aangeboden, (QStringList{"Sara", "Ahmed", "Lotte"}));
        // One question only: a name that matches no one in the class is accepted without asking
        // again.
        QCOMPARE(k.p.dialogen.vragen.size(), 1);
        QVERIFY(k.p.dialogen.vragen.first().startsWith(QStringLiteral("JE NAAM IS ...|Vul even je naam in.")));
        QCOMPARE(k.p.omg->SpelerNaam, naam);
    }
};

QTEST_MAIN(TstKlasSpel)
#include "tst_klasspel.moc"
