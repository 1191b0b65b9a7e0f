// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own practice: when the records say a spelling category went
// wrong at least 3 times in the last four weeks for the player who is playing,
// the own-words frame offers "oefen: <category>" beside "mijn missers" (and
// only then). Played, it gives the category's words of the game's lists and
// the own lists, the player's wrong ones first, then in shuffled rounds, with
// points and a top ten as an own list. When the records name another category
// or none, the entry goes, unticked and without a word.
//
// The records are a real database in the test's folder, written by the
// writer and read by the missed words' own thread, wired as main() wires them.

#include "eigenlijst.h"
#include "frmscores1.h"
#include "frmtuimel.h"
#include "klasbegin.h"
#include "lezer.h"
#include "missersbron.h"
#include "oefening.h"
#include "opslag.h"
#include "proef.h"
#include "schaalstijl.h"
#include "schrijver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

namespace {
// "trein>trijn": the word and what was typed for it.
using Missers = QStringList;

struct Oefenspel {
    Proef p;
    QObject ontvanger; // the game's thread, for what the records' thread tells
    std::optional<Opslag> opslag;
    std::unique_ptr<verslag::MissersBron> bron;
    std::unique_ptr<Schrijver> schrijver;
    std::unique_ptr<frmTuimel> vorm;
    QList<Oefening> vastgelegd;
    int bijgewerkt = 0;
    int n = 0;

    explicit Oefenspel(QSize client = QSize(800, 600))
    {
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\nvrijdag\r\n");
        p.schrijf(QStringLiteral("Data/woord8.dat"), "konijnen\r\ntekening\r\n");
        p.omg->woordlijstMappen = {p.pad(QStringLiteral("gegevens/woordlijsten"))};
        p.omg->eigenWoordlijstMap = p.omg->woordlijstMappen.first();
        p.omg->SpelerNaam = QStringLiteral("Sara");
        opslag.emplace(Opslag::Bron{p.pad(QStringLiteral("gegevens")), {}, {}, QStringLiteral("pc-a")});
        // As main() has it: the writer tells the reader of each commit, the
        // reader the game form of each change.
        bron = std::make_unique<verslag::MissersBron>(*opslag);
        bron->zetBijgewerkt([this] {
            QMetaObject::invokeMethod(
                &ontvanger,
                [this] {
                    if (vorm)
                        vorm->eigenLijstenBijgewerkt();
                    ++bijgewerkt;
                },
                Qt::QueuedConnection);
        });
        schrijver = std::make_unique<Schrijver>(*opslag);
        schrijver->naVastleggen([b = bron.get()] { b->vernieuw(); });
        p.omg->legVast = [this](const Oefening &o) {
            vastgelegd.append(o);
            schrijver->schrijf(o);
        };
        p.omg->missers = [this](const QString &speler) { return bron->woorden(speler); };
        p.omg->oefenCategorie = [this](const QString &speler) { return bron->oefenCategorie(speler); };
        vorm = std::make_unique<frmTuimel>(*p.omg);
        vorm->resize(client);
        vorm->show();
    }
    ~Oefenspel()
    {
        vorm.reset();
        schrijver.reset();
    }

    // Wrong answers of a series `dagenGeleden` days ago, as another game on
    // this computer recorded them.
    void fout(const Missers &missers, int dagenGeleden = 0, const QString &speler = QStringLiteral("Sara"))
    {
        const QDateTime begin = QDateTime::currentDateTime().addDays(-dagenGeleden).addSecs(-600);
        const QString reeks = Schrijver::nieuweReeks();
        for (const QString &m : missers) {
            Oefening o;
            o.speler = speler;
            o.lijst = QStringLiteral("7 letters");
            o.woord = m.section(QLatin1Char('>'), 0, 0);
            o.antwoord = m.section(QLatin1Char('>'), 1);
            o.oordeel = Oordeel::Fout;
            o.tijd = begin.addSecs(++n);
            o.reeks = reeks;
            o.reeksBegin = begin;
            o.duurMs = 4000;
            schrijver->schrijf(o);
        }
        QVERIFY(schrijver->wachtTotKlaar());
    }
    // Opens the panel; the first time, waits for the records' read it asks for
    // (after that the reader follows every commit).
    void openPaneel()
    {
        const bool eerste = bijgewerkt == 0;
        vorm->imgInstellen_Click();
        if (eerste)
            QTRY_VERIFY(bijgewerkt > 0);
    }
    InstellingenPaneel &paneel() const { return *vorm->instellingen; }
    QStringList aangeboden() const
    {
        const InstellingenPaneel &pn = paneel();
        if (pn.fraEigenWoorden->isHidden())
            return {};
        if (pn.cboEigenLijst && pn.cboEigenLijst->isVisible()) {
            QStringList uit;
            for (int i = 0; i < pn.cboEigenLijst->count(); ++i)
                uit << pn.cboEigenLijst->itemText(i);
            return uit;
        }
        return {pn.lblEigenLijst->text()};
    }
    void kies(const QString &naam)
    {
        InstellingenPaneel &pn = paneel();
        if (pn.cboEigenLijst && pn.cboEigenLijst->isVisible())
            pn.cboEigenLijst->setCurrentText(naam);
        pn.chkEigenWoorden->setChecked(true);
        QCOMPARE(pn.eigenLijst()->naam, naam);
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

class TstOefenen : public QObject {
    Q_OBJECT
private slots:
    void hetOefenItemAlleenAlsDeVerslagenHetZeggen_data()
    {
        QTest::addColumn<Missers>("nu");
        QTest::addColumn<Missers>("langGeleden"); // five weeks ago
        QTest::addColumn<QString>("speler");
        QTest::addColumn<QStringList>("aangeboden");
        const Missers eiIj{"trein>trijn", "fijn>fein", "klein>klijn"};
        QTest::newRow("3 ei/ij words wrong") << eiIj << Missers() << "Sara" << QStringList{"oefen: ei/ij"};
        QTest::newRow("beside mijn missers")
            << eiIj + Missers{"bomen>boomen", "hond>hont"} << Missers() << "Sara"
            << QStringList{"mijn missers", "oefen: ei/ij"};
        QTest::newRow("the one that went wrong most")
            << eiIj + Missers{"koud>kaud", "blauw>blouw", "vrouw>vrauw", "oud>aud"} << Missers() << "Sara"
            << QStringList{"mijn missers", "oefen: au/ou"};
        QTest::newRow("2 wrong: none") << eiIj.first(2) << Missers() << "Sara" << QStringList();
        QTest::newRow("older than four weeks: none") << Missers() << eiIj << "Sara" << QStringList();
        QTest::newRow("2 now and 2 long ago: none") << eiIj.first(2) << Missers{"wijn>wein", "ijs>eis"} << "Sara"
                                                   << QStringList();
        QTest::newRow("another child's mistakes: none") << eiIj << Missers() << "Bram" << QStringList();
    }
    void hetOefenItemAlleenAlsDeVerslagenHetZeggen()
    {
        QFETCH(Missers, nu);
        QFETCH(Missers, langGeleden);
        QFETCH(QString, speler);
        QFETCH(QStringList, aangeboden);
        Oefenspel s;
        s.fout(langGeleden, 35, speler);
        s.fout(nu, 0, speler);
        s.openPaneel();
        QCOMPARE(s.aangeboden(), aangeboden);
        // Without a list the frame stays away: the panel is the four frames.
        QCOMPARE(s.paneel().fraEigenWoorden->isVisible(), !aangeboden.isEmpty());
        QVERIFY(!s.paneel().chkEigenWoorden->isChecked());
        QVERIFY(s.p.dialogen.berichten.isEmpty());
    }

    void deFoutGespeldeWoordenEerst_data()
    {
        QTest::addColumn<Missers>("missers");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QStringList>("eerst");
        QTest::addColumn<QStringList>("lijst");
        QTest::addColumn<int>("woorden");
        QTest::addColumn<bool>("alleWoorden");
        // Most recently missed first; then vrijdag and konijnen of the game's
        // lists and wijzer of the own list, never a word of another category.
        QTest::newRow("ei/ij, then the lists' words")
            << Missers{"fijn>fein", "trein>trijn", "klein>klijn", "trein>trien"} << "oefen: ei/ij"
            << QStringList{"trein", "klein", "fijn"}
            << QStringList{"fijn", "klein", "konijnen", "trein", "vrijdag", "wijzer"} << 10 << false;
        // No list holds an au/ou word: the rounds are the wrong words
        // alone, and a round's last word does not open the next.
        QTest::newRow("au/ou, only the wrong words, in rounds")
            << Missers{"koud>kaud", "blauw>blouw", "vrouw>vrauw"} << "oefen: au/ou"
            << QStringList{"vrouw", "blauw", "koud"} << QStringList{"blauw", "koud", "vrouw"} << 10 << false;
        QTest::newRow("every word once")
            << Missers{"fijn>fein", "trein>trijn", "klein>klijn"} << "oefen: ei/ij"
            << QStringList{"klein", "trein", "fijn"}
            << QStringList{"fijn", "klein", "konijnen", "trein", "vrijdag", "wijzer"} << 6 << true;
    }
    void deFoutGespeldeWoordenEerst()
    {
        QFETCH(Missers, missers);
        QFETCH(QString, naam);
        QFETCH(QStringList, eerst);
        QFETCH(QStringList, lijst);
        QFETCH(int, woorden);
        QFETCH(bool, alleWoorden);
        Oefenspel s;
        QDir(s.p.map.path()).mkpath(QStringLiteral("gegevens/woordlijsten"));
        s.p.schrijf(QStringLiteral("gegevens/woordlijsten/Week 3.txt"), "wijzer\nboom\n");
        // The draw's last choice every time: a round that started again with
        // the word before would show.
        s.p.toeval.zet({0.99});
        s.fout(missers);
        s.openPaneel();
        s.kies(naam);
        s.paneel().chkAlleWoorden->setChecked(alleWoorden);
        s.vorm->cmdInstellen_Click();
        QCOMPARE(s.vorm->txtNiveau, QStringLiteral("5"));

        s.vorm->cmdStarten_Click();
        QCOMPARE(s.vorm->AantalOefeningen, woorden);
        QStringList gespeeld;
        int punten = 0;
        for (int i = 0; i < woorden; ++i) {
            gespeeld << s.vorm->Woord;
            punten += puntenVoorLengte(s.vorm->Woord.size(), false);
            s.antwoord(s.vorm->Woord);
        }
        QCOMPARE(s.p.dialogen.berichten.last().titel, QStringLiteral("EINDE !"));
        QCOMPARE(gespeeld.first(eerst.size()), eerst);
        // Rounds of the whole list, a word never twice in a row.
        for (qsizetype r = 0; r + lijst.size() <= gespeeld.size(); r += lijst.size()) {
            QStringList ronde = gespeeld.mid(r, lijst.size());
            ronde.sort();
            QCOMPARE(ronde, lijst);
        }
        for (qsizetype i = 1; i < gespeeld.size(); ++i)
            QVERIFY2(gespeeld[i] != gespeeld[i - 1], qPrintable(gespeeld.join(QLatin1Char(' '))));

        // The record says what was played; the list has a top ten of its own.
        QCOMPARE(s.vastgelegd.size(), woorden);
        for (const Oefening &o : std::as_const(s.vastgelegd))
            QCOMPARE(o.lijst, naam);
        ScoreTabel tabel{};
        QCOMPARE(scores::leesScoresBestand(topTienVan(s.p, naam), tabel), scores::Gelezen::Ja);
        QCOMPARE(tabel[0], (ScoreRij{QStringLiteral("Sara"), double(punten), 5}));
        QVERIFY(!QFile::exists(s.p.pad(QStringLiteral("Data/scores1.dat"))));
        QVERIFY(s.p.omg->scores->windowTitle().endsWith(QStringLiteral("  -  ") + naam));
    }

    // The entry ticked goes (another category now goes wrong most): the box
    // is unticked, nothing else is played in its place, nothing is said.
    void hetOefenItemDatVerdwijnt_data()
    {
        QTest::addColumn<bool>("paneelOpen");
        QTest::newRow("while the panel is open") << true;
        QTest::newRow("while it is closed") << false;
    }
    void hetOefenItemDatVerdwijnt()
    {
        QFETCH(bool, paneelOpen);
        Oefenspel s;
        s.fout({"trein>trijn", "fijn>fein", "klein>klijn"});
        s.openPaneel();
        s.kies(QStringLiteral("oefen: ei/ij"));
        InstellingenPaneel &pn = s.paneel();
        QVERIFY(!pn.opt7->isEnabled());
        if (!paneelOpen) {
            s.vorm->cmdInstellen_Click();
            QCOMPARE(s.vorm->EigenKeuze->naam, QStringLiteral("oefen: ei/ij"));
        }

        s.fout({"koud>kaud", "blauw>blouw", "vrouw>vrauw", "oud>aud"});
        // The writer commits as it goes and the reader reads after each commit:
        // wait for the read that saw all four, not for the first that followed.
        const auto alleVier = [&] {
            const auto c = s.bron->oefenCategorie(QStringLiteral("Sara"));
            return c && c->categorie == spelling::Categorie::AuOu && c->fout == 4;
        };
        QTRY_VERIFY(alleVier());
        if (!paneelOpen)
            s.openPaneel();
        QTRY_COMPARE(s.aangeboden(), (QStringList{"mijn missers", "oefen: au/ou"}));
        QVERIFY(!pn.chkEigenWoorden->isChecked());
        QVERIFY(!pn.eigenLijst());
        QVERIFY(pn.opt7->isEnabled());
        s.vorm->cmdInstellen_Click();
        QVERIFY(!s.vorm->EigenKeuze);
        s.vorm->cmdStarten_Click();
        QVERIFY(QStringList({"olifant", "vrijdag"}).contains(s.vorm->Woord));
        QVERIFY(s.p.dialogen.berichten.isEmpty());
    }

    // Every category's entry is whole in the frame, beside "mijn missers" in
    // the drop-down and alone in the label, on a small screen and a large one:
    // the player's own practice list and the class's list of the week alike.
    void elkOefenItemPastInHetFrame_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("week");
        for (const QSize client : {QSize(800, 600), QSize(1366, 768), QSize(3840, 2160)}) {
            const QByteArray maat = QByteArray::number(client.width()) + 'x' + QByteArray::number(client.height());
            QTest::newRow(maat + " oefen") << client << false;
            QTest::newRow(maat + " week") << client << true;
        }
    }
    void elkOefenItemPastInHetFrame()
    {
        if (zonderWindowsLetters())
            QSKIP("Arial and Courier New are not here (Wine): the widths are another face's");
        QFETCH(QSize, client);
        QFETCH(bool, week);
        Proef p;
        std::optional<spelling::Categorie> categorie;
        bool missers = false;
        p.omg->missers = [&](const QString &) {
            return missers ? QStringList{"boom", "fiets", "kikker", "klimrek", "hond"} : QStringList();
        };
        p.omg->oefenCategorie = [&](const QString &) -> std::optional<OefenCategorie> {
            if (!categorie || week)
                return std::nullopt;
            return OefenCategorie{*categorie, 3, {}};
        };
        frmTuimel vorm(*p.omg);
        vorm.resize(client);
        vorm.show();
        InstellingenPaneel &pn = *vorm.instellingen;
        QSet<QString> namen;
        for (const spelling::Categorie c : spelling::alle()) {
            categorie = c;
            const QString naam = week ? weekLijstNaam(c) : oefenLijstNaam(c);
            if (week)
                p.omg->klas.weekLijst = InstellingenPaneel::EigenLijst{
                    naam, QString(), InstellingenPaneel::EigenLijst::Soort::Categorie, spelling::sleutel(c)};
            else
                QVERIFY2(naam.startsWith(QStringLiteral("oefen: ")), qPrintable(naam));
            namen.insert(naam);
            for (const bool metMissers : {false, true}) {
                missers = metMissers;
                vorm.imgInstellen_Click();
                QVERIFY(pn.fraEigenWoorden->isVisible());
                QWidget *toont = nullptr;
                int nodig = 0;
                if (metMissers) {
                    QVERIFY(pn.cboEigenLijst && pn.cboEigenLijst->isVisible());
                    QCOMPARE(pn.cboEigenLijst->itemText(1), naam);
                    // A drop-down of its own with this entry alone, measured fresh.
                    QComboBox maat(pn.fraEigenWoorden);
                    maat.setFont(pn.cboEigenLijst->font());
                    maat.addItem(naam);
                    nodig = maat.sizeHint().width();
                    toont = pn.cboEigenLijst;
                } else {
                    QVERIFY(pn.lblEigenLijst->isVisible());
                    QCOMPARE(pn.lblEigenLijst->text(), naam);
                    nodig = pn.lblEigenLijst->sizeHint().width();
                    toont = pn.lblEigenLijst;
                }
                QVERIFY2(nodig <= toont->width(),
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(naam).arg(nodig).arg(toont->width())));
                QVERIFY(pn.fraEigenWoorden->rect().contains(toont->geometry()));
                vorm.cmdInstellen_Click();
            }
        }
        // One entry a category: no two share a top ten.
        QCOMPARE(namen.size(), spelling::alle().size());
    }
};

// The style as the program sets it: its own sizes follow each window's scale.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new SchaalStijl(QStyleFactory::create(QStringLiteral("Fusion"))));
    TstOefenen proef;
    return QTest::qExec(&proef, argc, argv);
}
#include "tst_oefenen.moc"
