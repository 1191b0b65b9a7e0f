// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window over a class folder that holds what anyone put there:
// files it cannot read, named on Voortgang and Groep in a teacher's words; a
// name of megabytes in another computer's file, shown cut everywhere; and the
// export, stopped halfway on its own thread, leaving no half file behind.

#include "../verslag/verslaghulp.h"
#include "beheervenster.h"
#include "exporteren.h"
#include "exportvoortgang.h"
#include "gedeeld.h"
#include "grafiek.h"
#include "groep.h"
#include "nepvragen.h"
#include "groeptab.h"
#include "nietgelezen.h"
#include "opslag.h"
#include "overzichtvenster.h"
#include "schrijver.h"
#include "voortgangtab.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <thread>

using namespace beheer;

namespace {
QDateTime nu()
{
    return QDateTime::currentDateTime();
}

bool voer(const hulp::Kijk &k, const QString &sql)
{
    QSqlQuery q(k.db());
    if (q.exec(sql))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

// A class folder whose computers' games wrote their files, and this computer (pc0) that reads them.
struct Klas {
    QTemporaryDir map;
    QString klas() const { return map.filePath(QStringLiteral("klas")); }
    Opslag opslag(const QString &host = QStringLiteral("pc0")) const
    {
        return Opslag({map.filePath(QStringLiteral("eigen-") + host), {}, klas(), host});
    }
    QString bestand(const QString &host) const
    {
        return klas() + QStringLiteral("/verslagen/") + Opslag::veiligeNaam(host) + QStringLiteral(".sqlite");
    }
    // `aantal` exercises of `speler` on computer `host`, as its game records them.
    bool speel(const QString &host, const QString &speler, int aantal = 4) const
    {
        QDir().mkpath(klas());
        Schrijver s(opslag(host));
        const QDateTime begin = nu().addSecs(-3600);
        const QString reeks = Schrijver::nieuweReeks();
        for (int i = 0; i < aantal; ++i)
            s.schrijf(hulp::oefening(speler, QStringLiteral("woord%1").arg(i % 30), i % 3 ? Oordeel::Goed : Oordeel::Fout,
                                     begin.addSecs(i + 1), reeks, begin));
        return s.wachtTotKlaar();
    }
};

QString tekstVan(const BeheerVenster &v, const char *tab)
{
    const auto *regel = v.findChild<QWidget *>(QLatin1String(tab))->findChild<NietGelezenRegel *>();
    if (!regel || regel->isHidden())
        return QStringLiteral("<geen regel>");
    return regel->findChild<QLabel *>(QStringLiteral("nietGelezenTekst"))->text();
}

void toonTab(BeheerVenster &v, int i)
{
    v.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(i);
}

// What a text shows where Qt takes it as markup when it looks like markup (a
// tooltip, a label left to decide).
QString getoond(const QString &tekst, Qt::TextFormat vorm)
{
    if (vorm == Qt::PlainText || (vorm == Qt::AutoText && !Qt::mightBeRichText(tekst)))
        return tekst;
    QTextDocument d;
    d.setHtml(tekst);
    return d.toPlainText();
}

using Tekst = std::pair<QString, Qt::TextFormat>;

void tekstenVan(const QAbstractItemModel *m, const QModelIndex &ouder, QList<Tekst> &uit)
{
    for (int r = 0; r < m->rowCount(ouder); ++r) {
        for (int k = 0; k < m->columnCount(ouder); ++k) {
            const QModelIndex i = m->index(r, k, ouder);
            uit << Tekst{i.data(Qt::ToolTipRole).toString(), Qt::AutoText};
            if (k == 0)
                tekstenVan(m, i, uit);
        }
    }
}

// Every text of `w` a person reads with the way it is taken: the labels, the
// tooltips of its controls and of every cell and head of its views.
QList<Tekst> tekstenVan(const QWidget *w)
{
    QList<Tekst> uit;
    QList<const QWidget *> alle{w};
    for (const QWidget *c : w->findChildren<QWidget *>())
        alle << c;
    for (const QWidget *c : std::as_const(alle)) {
        uit << Tekst{c->toolTip(), Qt::AutoText};
        if (const auto *l = qobject_cast<const QLabel *>(c))
            uit << Tekst{l->text(), l->textFormat()};
        if (const auto *view = qobject_cast<const QAbstractItemView *>(c); view && view->model()) {
            const QAbstractItemModel *m = view->model();
            tekstenVan(m, {}, uit);
            for (int k = 0; k < m->columnCount(); ++k)
                uit << Tekst{m->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString(), Qt::AutoText};
        }
    }
    return uit;
}
} // namespace

class TstBeheerKlas : public QObject {
    Q_OBJECT

private slots:
    // One computer's file that cannot be read: Voortgang and Groep name that
    // computer (from its file name) and the reason as a teacher reads it; the
    // details say what to do; the rest of the class is shown.
    void eenBestandNietGelezen_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("reden");
        QTest::addColumn<QString>("doen");
        QTest::newRow("no database") << QStringLiteral("PC-Lokaal 3") << QStringLiteral("rommel")
                                     << QStringLiteral("het bestand is beschadigd")
                                     << QStringLiteral("Vraag de beheerder naar het bestand.");
        QTest::newRow("a link") << QStringLiteral("pc-b") << QStringLiteral("koppeling")
                                << QStringLiteral("het is geen gewoon bestand (maar bijvoorbeeld een snelkoppeling)")
                                << QStringLiteral("Vraag de beheerder naar het bestand.");
        QTest::newRow("not the game's layout") << QStringLiteral("pc-b") << QStringLiteral("vreemd")
                                               << QStringLiteral("het bestand is niet zoals Tuimel het maakt")
                                               << QStringLiteral("Vraag de beheerder naar het bestand.");
        QTest::newRow("locked") << QStringLiteral("pc-b") << QStringLiteral("bezet")
                                << QStringLiteral("het bestand was bezet (die computer bewaarde er net iets in, of er "
                                                  "liep een back-up)")
                                << QStringLiteral("Probeer het straks opnieuw met Kind \u2192 Opnieuw inlezen.");
    }

    void eenBestandNietGelezen()
    {
        QFETCH(QString, host);
        QFETCH(QString, soort);
        QFETCH(QString, reden);
        QFETCH(QString, doen);
        Klas k;
        QVERIFY(k.speel(QStringLiteral("pc-a"), QStringLiteral("Anna")));
        const QString pad = k.bestand(host);
        std::unique_ptr<hulp::Kijk> slot;
        if (soort == QStringLiteral("rommel")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("geen database ").repeated(300));
        } else if (soort == QStringLiteral("koppeling")) {
#ifdef Q_OS_WIN
            QSKIP("QFile::link makes a shortcut on Windows, a plain file: tst_winbestanden has Windows's links");
#endif
            // A good database, outside the class folder.
            QVERIFY(k.speel(QStringLiteral("elders"), QStringLiteral("Bram")));
            const QString elders = k.map.filePath(QStringLiteral("elders.sqlite"));
            QVERIFY(QFile::rename(k.bestand(QStringLiteral("elders")), elders));
            QVERIFY(QFile::link(elders, pad));
        } else {
            QVERIFY(k.speel(host, QStringLiteral("Bram")));
            slot = std::make_unique<hulp::Kijk>(pad);
            if (soort == QStringLiteral("vreemd"))
                QVERIFY(voer(*slot, QStringLiteral("CREATE TABLE vreemd (a)")));
            else
                QVERIFY(voer(*slot, QStringLiteral("BEGIN EXCLUSIVE")));
        }
        NepVragen vragen;
        BeheerVenster v(k.opslag(), vragen, nu);
        const QString regel = QStringLiteral("De gegevens van computer %1 zijn niet gelezen: %2.").arg(host, reden);
        toonTab(v, 1);
        QCOMPARE(tekstVan(v, "voortgangTab"), regel);
        QCOMPARE(v.findChild<QComboBox *>(QStringLiteral("kindKeuze"))->currentText(), QStringLiteral("Anna"));
        toonTab(v, 2);
        QCOMPARE(tekstVan(v, "groepTab"), regel);
        QCOMPARE(v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model()->rowCount(), 1);
        v.findChild<QWidget *>(QStringLiteral("groepTab"))->findChild<NietGelezenRegel *>()->toonDetails();
        QCOMPARE(vragen.meldingen.size(), 1);
        const QString details = vragen.meldingen[0].tekst;
        QVERIFY2(details.contains(QStringLiteral(": %1.\n%2").arg(host, doen)), qPrintable(details));
        QVERIFY2(details.endsWith(QStringLiteral("De bestanden staan in %1.")
                                      .arg(QDir::toNativeSeparators(k.klas() + QStringLiteral("/verslagen")))),
                 qPrintable(details));
        // Read again once it is set right: the line goes.
        slot.reset();
        if (soort == QStringLiteral("bezet")) {
            v.vernieuwVerslag();
            QCOMPARE(tekstVan(v, "groepTab"), QStringLiteral("<geen regel>"));
            QCOMPARE(v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model()->rowCount(), 2);
        }
    }

    // Thirty files that cannot be read make one short line; every one of them
    // is in its tooltip, and the details group them by reason.
    void dertigBestandenGeenMuur()
    {
        Klas k;
        QVERIFY(k.speel(QStringLiteral("pc-a"), QStringLiteral("Anna")));
        QStringList namen;
        for (int i = 0; i < 30; ++i) {
            const QString host = QStringLiteral("pc%1").arg(i, 2, 10, QLatin1Char('0'));
            namen << host;
            QFile f(k.bestand(host));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("geen database ").repeated(300));
        }
        NepVragen vragen;
        BeheerVenster v(k.opslag(), vragen, nu);
        toonTab(v, 2);
        QCOMPARE(tekstVan(v, "groepTab"),
                 QStringLiteral("De gegevens van 30 computers zijn niet gelezen: pc00, pc01, pc02 en 27 andere."));
        const auto *label = v.findChild<QWidget *>(QStringLiteral("groepTab"))->findChild<QLabel *>(
            QStringLiteral("nietGelezenTekst"));
        QCOMPARE(label->toolTip().split(QLatin1Char('\n')).size(), 30);
        QVERIFY(label->toolTip().startsWith(QStringLiteral("pc00: het bestand is beschadigd\npc01: ")));
        v.findChild<QWidget *>(QStringLiteral("groepTab"))->findChild<NietGelezenRegel *>()->toonDetails();
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY2(vragen.meldingen[0].tekst.contains(
                     QStringLiteral("Het bestand is beschadigd: %1 en pc29.\nVraag de beheerder naar het bestand.")
                         .arg(namen.mid(0, 29).join(QStringLiteral(", ")))),
                 qPrintable(vragen.meldingen[0].tekst));
    }

    // A name of 10 MB in another computer's file: cut to the top ten's 32
    // characters with an ellipsis in the list of children, the group, the
    // removal's choice and question, and the window stays within the screen.
    void eenReuzeNaamWordtGeknipt()
    {
        Klas k;
        QVERIFY(k.speel(QStringLiteral("pc-a"), QStringLiteral("Anna")));
        QVERIFY(k.speel(QStringLiteral("pc-b"), QStringLiteral("Reus")));
        {
            const hulp::Kijk kijk(k.bestand(QStringLiteral("pc-b")));
            for (const char *tabel : {"oefening", "reeks"})
                QVERIFY(voer(kijk, QStringLiteral("UPDATE %1 SET speler = replace(hex(zeroblob(5000000)), '0', 'W')")
                                       .arg(QLatin1String(tabel))));
        }
        const QString geknipt = QString(32, QLatin1Char('W')) + QChar(0x2026);
        NepVragen vragen;
        BeheerVenster v(k.opslag(), vragen, nu);
        v.show();
        toonTab(v, 1);
        auto *kind = v.findChild<QComboBox *>(QStringLiteral("kindKeuze"));
        QCOMPARE(kind->count(), 2);
        QCOMPARE(kind->itemText(1), geknipt);
        // Chosen, it shows that child's series.
        kind->setCurrentIndex(1);
        QCOMPARE(v.voortgangTab().kind(), QString(32, QLatin1Char('W')));
        QVERIFY(!v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data().leeg());
        const QSize scherm = v.screen()->availableGeometry().size();
        QVERIFY2(v.width() <= scherm.width() && v.minimumSizeHint().width() <= scherm.width(),
                 qPrintable(QStringLiteral("%1 / %2").arg(v.minimumSizeHint().width()).arg(scherm.width())));
        toonTab(v, 2);
        const QAbstractItemModel *groep = v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model();
        QCOMPARE(groep->index(1, GroepsModel::Kind).data().toString(), geknipt);
        // The removal asks by the cut name, and its question stays short.
        vragen.keuzes << geknipt;
        QVERIFY(!v.verwijderKind());
        QCOMPARE(vragen.vragen[0], QStringLiteral("Van welk kind? [%1|Anna]").arg(geknipt));
        QVERIFY2(vragen.vragen[1].startsWith(QStringLiteral("Alle oefeningen van '%1' worden verwijderd").arg(geknipt)),
                 qPrintable(vragen.vragen[1].left(200)));
        QVERIFY(vragen.vragen[1].size() < 1200);
    }

    // A child's name, a computer's file and a list from another computer that
    // look like markup show as they stand everywhere in the window: in its
    // labels, the headline about the child, the group's cells and tooltips,
    // the line of unread files, the list of lists, the overview and the
    // export's progress.
    void watVanBuitenKomtIsGeenOpmaak()
    {
#ifdef Q_OS_WIN
        QSKIP("a file's name on Windows holds no '<'");
#endif
        Klas k;
        const QString naam = QStringLiteral("<b>Sara</b>");
        QVERIFY(k.speel(QStringLiteral("pc-a"), naam, 30));
        const QString kapot = k.klas() + QStringLiteral("/verslagen/<img src=x>pc9.sqlite");
        {
            QFile f(kapot);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("geen database ").repeated(300));
        }
        QVERIFY(QDir().mkpath(k.klas() + QStringLiteral("/woordlijsten")));
        {
            QFile f(k.klas() + QStringLiteral("/woordlijsten/<u>Week 3.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("boom\n");
        }
        NepVragen vragen;
        BeheerVenster v(k.opslag(), vragen, nu);
        v.show();
        const auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        for (int i = 0; i < tabs->count(); ++i)
            toonTab(v, i);
        QTRY_VERIFY_WITH_TIMEOUT(!v.groepTab().leestNog(), 20000);
        toonTab(v, 1);
        QCOMPARE(v.voortgangTab().kind(), naam);
        OverzichtVenster *overzicht = v.voortgangTab().openOverzicht();
        QVERIFY(overzicht);
        ExportTaak taak({}, k.map.filePath(QStringLiteral("<b>uit.csv")));
        ExportDialoog voortgang(taak, QStringLiteral("Exporteren als CSV"), nullptr);

        const QList<Tekst> teksten = tekstenVan(&v) + tekstenVan(overzicht) + tekstenVan(&voortgang);
        QStringList alsOpmaak;
        bool kindGezien = false;
        bool bestandGezien = false;
        for (const auto &[tekst, vorm] : teksten) {
            const QString zo = getoond(tekst, vorm);
            for (const QString &teken : {QStringLiteral("<b>"), QStringLiteral("<img"), QStringLiteral("<u>")})
                if (tekst.contains(teken) && !zo.contains(teken))
                    alsOpmaak << tekst.left(160);
            kindGezien |= zo.contains(naam);
            bestandGezien |= zo.contains(QStringLiteral("<img src=x>pc9.sqlite"));
        }
        alsOpmaak.removeDuplicates();
        QVERIFY2(alsOpmaak.isEmpty(), qPrintable(alsOpmaak.join(QStringLiteral("\n"))));
        QVERIFY(kindGezien);
        QVERIFY(bestandGezien);
        // The group's cell and its tooltip, the headline about the child.
        const QAbstractItemModel *groep = v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model();
        QCOMPARE(getoond(groep->index(0, GroepsModel::Kind).data(Qt::ToolTipRole).toString(), Qt::AutoText), naam);
        QVERIFY2(v.findChild<QLabel *>(QStringLiteral("spellingKop"))->text().startsWith(naam + QLatin1Char(' ')),
                 qPrintable(v.findChild<QLabel *>(QStringLiteral("spellingKop"))->text()));
    }

    // An export stopped halfway: its thread ends, and nothing is left at the
    // chosen name but what was there before (no half file, no file beside it).
    // The work waits at its first report until the stop is asked, so the stop
    // always falls halfway.
    void eenGestopteExportLaatNietsAchter_data()
    {
        QTest::addColumn<bool>("stondErAl");
        QTest::addColumn<bool>("vensterWeg"); // the window goes instead of "Stoppen"
        QTest::newRow("Stoppen, no file before") << false << false;
        QTest::newRow("Stoppen, a file before") << true << false;
        QTest::newRow("the window closed") << false << true;
    }

    void eenGestopteExportLaatNietsAchter()
    {
        QFETCH(bool, stondErAl);
        QFETCH(bool, vensterWeg);
        Klas k;
        // Two computers of 3000 exercises each: one series recorded by the
        // game, then repeated in the file (the export streams every row).
        for (const QString &host : {QStringLiteral("pc-a"), QStringLiteral("pc-b")}) {
            QVERIFY(k.speel(host, host == QStringLiteral("pc-a") ? QStringLiteral("Anna") : QStringLiteral("Bram"), 10));
            const hulp::Kijk kijk(k.bestand(host));
            QVERIFY(voer(kijk, QStringLiteral(
                                   "INSERT INTO oefening (tijd, speler, lijst, woord, antwoord, oordeel, duur_ms, toetsen,"
                                   " snel, reeks, reeks_begin, computer) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
                                   " SELECT i + 1 FROM n LIMIT 299) SELECT tijd, speler, lijst, woord, antwoord, oordeel,"
                                   " duur_ms, toetsen, snel, reeks, reeks_begin, computer FROM oefening, n")));
        }
        const QString uit = k.map.filePath(QStringLiteral("uit"));
        QVERIFY(QDir().mkpath(uit));
        const QString pad = uit + QStringLiteral("/verslag.csv");
        if (stondErAl) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("het oude bestand\n");
        }
        NepVragen vragen;
        vragen.bestanden << pad;
        Gedeeld gedeeld(k.opslag(), vragen, nu);
        auto ouder = std::make_unique<QWidget>();
        ExportSoort soort = csvExport(gedeeld);
        std::atomic<bool> halverwege{false};
        soort.werk = [werk = soort.werk, &halverwege](const QString &naar, const verslag::ExportVoortgang &voortgang,
                                                      const std::atomic<bool> *stop) {
            return werk(
                naar,
                [&](qint64 gedaan, qint64 totaal) {
                    voortgang(gedaan, totaal);
                    if (gedaan == 0)
                        return;
                    halverwege = true;
                    for (int i = 0; i < 20000 && !stop->load(); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                },
                stop);
        };
        std::optional<std::pair<bool, QString>> afloop;
        QPointer<ExportTaak> taak = beginExport(gedeeld, ouder.get(), soort, [&](bool gelukt, const QString &gedaan) {
            afloop = {gelukt, gedaan};
        });
        QVERIFY(taak);
        auto *dialoog = ouder->findChild<ExportDialoog *>();
        QVERIFY(dialoog);
        QTRY_VERIFY(halverwege.load());
        QTRY_VERIFY2(dialoog->labelText().contains(QStringLiteral(" van 6.000")), qPrintable(dialoog->labelText()));
        if (vensterWeg) {
            ouder.reset();
            QVERIFY(!taak);
        } else {
            auto *stoppen = dialoog->findChild<QPushButton *>();
            QCOMPARE(stoppen->text(), QStringLiteral("Stoppen"));
            QTest::mouseClick(stoppen, Qt::LeftButton);
            QTRY_VERIFY(afloop.has_value());
            QCOMPARE(afloop->first, false);
            QCOMPARE(afloop->second, stondErAl ? QStringLiteral("Export gestopt. Het bestand dat er al stond, is niet veranderd.")
                                               : QStringLiteral("Export gestopt. Er is geen bestand gemaakt."));
            QVERIFY(vragen.meldingen.isEmpty());
            QTRY_VERIFY(!taak);
        }
        QCOMPARE(QDir(uit).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 stondErAl ? QStringList{QStringLiteral("verslag.csv")} : QStringList{});
        if (stondErAl)
            QCOMPARE(hulp::bytes(pad), QByteArray("het oude bestand\n"));
    }
};

QTEST_MAIN(TstBeheerKlas)
#include "tst_beheerklas.moc"
