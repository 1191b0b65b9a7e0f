// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window with its questions answered by the test: lists made,
// renamed, saved whole, saved by two windows at once, refused by the disk,
// deleted, copied from a folder for everyone and imported; the records shown,
// exported and a child removed, from a database the real writer made; where a
// child's and the class's spelling goes wrong, the time practised, and a
// child's missed words cleared.

#include "../verslag/verslaghulp.h"
#include "beheervenster.h"
#include "bewaren.h"
#include "csv.h"
#include "eigenlijst.h"
#include "grafiek.h"
#include "groep.h"
#include "groeptab.h"
#include "lezer.h"
#include "lijstentab.h"
#include "nepvragen.h"
#include "schrijver.h"
#include "scoretabel.h"
#include "voortgangtab.h"
#include "woordenvak.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace beheer;
using hulp::lokaal;
using hulp::oefening;

namespace {
// The folders above the file are made first. If that fails, opening the file fails too and the
// result is false. The bytes are on disk once f is closed at the end of the function.
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text instead of nothing, so a comparison with an
// empty QByteArray fails when the file is missing.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

// A user's data folder, a folder for everyone, and no class folder.
struct Plaats {
    // The folder and all in it are removed when the Plaats goes. Each test declares it before its
    // windows, so they are destroyed first and never outlive their files.
    QTemporaryDir map;
    // Each call builds a new Opslag on the same paths, so two windows, or a window and a reader,
    // meet only through the files on disk.
    Opslag opslag() const
    {
        return Opslag(Opslag::Bron{eigen(), {map.filePath(QStringLiteral("systeem"))}, QString(), QStringLiteral("proef")});
    }
    QString eigen() const { return map.filePath(QStringLiteral("eigen")); }
    // A list is known by its file name without .txt. Both helpers only build the path; the file
    // need not exist, which the tests use to check that nothing was made.
    QString eigenLijst(const QString &naam) const
    {
        return eigen() + QStringLiteral("/woordlijsten/") + naam + QStringLiteral(".txt");
    }
    QString systeemLijst(const QString &naam) const
    {
        return map.filePath(QStringLiteral("systeem/woordlijsten/") + naam + QStringLiteral(".txt"));
    }
};

// A fixed moment: Thursday 5 March 2026, in the week of Monday 2 March.
QDateTime nu()
{
    // Passed to the windows as their clock. Exercises of 24 February thus fall in last week, and
    // those of 2 to 4 March in this week.
    return lokaal(2026, 3, 5, 15, 0);
}

// One string for each top-level row, in the order shown: name, place and number of words played,
// as in "Week 3|eigen map|2". One comparison then checks rows, order and columns together.
QStringList boomNamen(const BeheerVenster &v)
{
    auto *boom = v.findChild<QTreeWidget *>(QStringLiteral("lijstenBoom"));
    QStringList uit;
    for (int i = 0; i < boom->topLevelItemCount(); ++i)
        uit << boom->topLevelItem(i)->text(0) + QLatin1Char('|') + boom->topLevelItem(i)->text(1) + QLatin1Char('|')
                   + boom->topLevelItem(i)->text(2);
    return uit;
}

WoordenVak *vak(const BeheerVenster &v)
{
    return v.findChild<WoordenVak *>(QStringLiteral("woordenVak"));
}

QLabel *kop(const BeheerVenster &v)
{
    return v.findChild<QLabel *>(QStringLiteral("lijstKop"));
}

// Types into the text box as a grown-up does, at its end: Enter between lines.
void typ(BeheerVenster &v, const QString &tekst)
{
    // A list that ends in a line break has its end on an empty last line. Typing "kat\n" after
    // "boom\n" therefore gives "boom\nkat\n", without an Enter first.
    vak(v)->moveCursor(QTextCursor::End);
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        // Enter goes before each part but the first. split() keeps an empty last part, so
        // "kikker\n" gives two parts and the typing ends with an Enter.
        if (i > 0)
            QTest::keyClick(vak(v), Qt::Key_Return);
        for (const QChar c : regels[i]) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(vak(v), c.toLatin1());
            } else {
                // A key of a keyboard with accents: QTest's own clicks are ASCII only.
                QKeyEvent in(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent uit(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                // sendEvent() delivers at once and does not take ownership, so the two events can
                // live on the stack.
                QApplication::sendEvent(vak(v), &in);
                QApplication::sendEvent(vak(v), &uit);
            }
        }
    }
}

// Exports as the menu does and waits for its end: whether it was written.
bool exporteer(BeheerVenster &v, bool spreadsheet = false)
{
    QSignalSpy klaar(&v, &BeheerVenster::exportKlaar);
    if (!(spreadsheet ? v.exporteerVoorSpreadsheet() : v.exporteerCsv()) || !klaar.wait(30000))
        return false;
    return klaar.at(0).at(0).toBool();
}

// Two children over two weeks, written by the game's own writer.
void vulVerslag(const Opslag &opslag)
{
    Schrijver s(opslag);
    const auto reeks = [&s](const QString &speler, const QString &id, const QDateTime &begin,
                            const QList<std::pair<QString, Oordeel>> &woorden, const QString &lijst) {
        QDateTime t = begin;
        for (const auto &[woord, oordeel] : woorden) {
            t = t.addSecs(6);
            s.schrijf(oefening(speler, woord, oordeel, t, id, begin, 6000, lijst));
        }
    };
    const auto G = Oordeel::Goed;
    const auto F = Oordeel::Fout;
    const auto L = Oordeel::TeLaat;
    // Anna: last week 2 of 4 right, this week twice 4 of 4 (and "fiets" missed three times).
    reeks(QStringLiteral("Anna"), QStringLiteral("a1"), lokaal(2026, 2, 24, 10, 0),
          {{QStringLiteral("fiets"), F}, {QStringLiteral("school"), G}, {QStringLiteral("fiets"), L}, {QStringLiteral("boom"), G}},
          QStringLiteral("Week 3"));
    reeks(QStringLiteral("Anna"), QStringLiteral("a2"), lokaal(2026, 3, 2, 10, 0),
          {{QStringLiteral("fiets"), G}, {QStringLiteral("school"), G}, {QStringLiteral("kat"), G}, {QStringLiteral("boom"), G}},
          QStringLiteral("Week 3"));
    reeks(QStringLiteral("Anna"), QStringLiteral("a3"), lokaal(2026, 3, 4, 9, 0),
          {{QStringLiteral("fiets"), F}, {QStringLiteral("school"), G}, {QStringLiteral("kat"), G}, {QStringLiteral("boom"), G}},
          QStringLiteral("7 letters"));
    // Bram: this week only, 1 of 3.
    reeks(QStringLiteral("Bram"), QStringLiteral("b1"), lokaal(2026, 3, 3, 11, 0),
          {{QStringLiteral("huis"), G}, {QStringLiteral("muis"), F}, {QStringLiteral("tuin"), L}}, QStringLiteral("8 letters"));
    QVERIFY(s.wachtTotKlaar());
}

// Three children's typical mistakes, as the game records them (20 s a word):
// this week (from Monday 2 March), the three weeks before it, and January.
//   Sara s1 Mon 2 Mar: fijn "fein", trein "trijn", bomen "boomen", hond "hont",
//     lelijk "lelluk", klein right, reis "rijs"
//   Sara s2 Tue 3 Mar: vis fallen through, zon "son" (not one right)
//   Sara s3 Wed 4 Mar: fijn "fein", wijn right, trein "trijn"
//   Sara s0 Mon 16 Feb: ijs "eis", hond right
//   Sara sj Mon 12 Jan: lelijk "lelluk", boom right
//   Bram b1 Tue 3 Mar: hond "hont", wind "wint", bord "bort", fijn right
//   Bram b0 Tue 24 Feb: land "lant", kat right
//   Noor n1 Wed 4 Mar: fijn, bomen, hond, all right
void vulSpelling(const Opslag &opslag)
{
    Schrijver s(opslag);
    const auto reeks = [&s](const QString &speler, const QString &id, const QDateTime &begin,
                            const QList<std::pair<QString, QString>> &woorden) {
        QDateTime t = begin;
        for (const auto &[woord, antwoord] : woorden) {
            t = t.addSecs(25);
            const Oordeel oordeel = antwoord == woord ? Oordeel::Goed : antwoord.isEmpty() ? Oordeel::TeLaat : Oordeel::Fout;
            Oefening o = oefening(speler, woord, oordeel, t, id, begin, 20000, QStringLiteral("Week 10"));
            o.antwoord = antwoord;
            s.schrijf(o);
        }
    };
    const auto S = [](const char *t) { return QString::fromUtf8(t); };
    reeks(S("Sara"), S("s1"), lokaal(2026, 3, 2, 10, 0),
          {{S("fijn"), S("fein")}, {S("trein"), S("trijn")}, {S("bomen"), S("boomen")}, {S("hond"), S("hont")},
           {S("lelijk"), S("lelluk")}, {S("klein"), S("klein")}, {S("reis"), S("rijs")}});
    reeks(S("Sara"), S("s2"), lokaal(2026, 3, 3, 11, 0), {{S("vis"), QString()}, {S("zon"), S("son")}});
    reeks(S("Sara"), S("s3"), lokaal(2026, 3, 4, 9, 0), {{S("fijn"), S("fein")}, {S("wijn"), S("wijn")}, {S("trein"), S("trijn")}});
    reeks(S("Sara"), S("s0"), lokaal(2026, 2, 16, 10, 0), {{S("ijs"), S("eis")}, {S("hond"), S("hond")}});
    reeks(S("Sara"), S("sj"), lokaal(2026, 1, 12, 10, 0), {{S("lelijk"), S("lelluk")}, {S("boom"), S("boom")}});
    reeks(S("Bram"), S("b1"), lokaal(2026, 3, 3, 8, 0),
          {{S("hond"), S("hont")}, {S("wind"), S("wint")}, {S("bord"), S("bort")}, {S("fijn"), S("fijn")}});
    reeks(S("Bram"), S("b0"), lokaal(2026, 2, 24, 8, 0), {{S("land"), S("lant")}, {S("kat"), S("kat")}});
    reeks(S("Noor"), S("n1"), lokaal(2026, 3, 4, 13, 0), {{S("fijn"), S("fijn")}, {S("bomen"), S("bomen")}, {S("hond"), S("hond")}});
    QVERIFY(s.wachtTotKlaar());
}

// A table's rows, each row's cells joined by '|'.
QStringList rijen(const QTableWidget *t)
{
    QStringList uit;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < t->columnCount(); ++k)
            cellen << (t->item(r, k) ? t->item(r, k)->text() : QString());
        uit << cellen.join(QLatin1Char('|'));
    }
    return uit;
}

QString tekstVan(const BeheerVenster &v, const char *naam)
{
    return v.findChild<QLabel *>(QLatin1String(naam))->text();
}

// The group table's column for each child, in the children's order.
QStringList kolom(const BeheerVenster &v, int k)
{
    const QAbstractItemModel *m = v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model();
    QStringList uit;
    for (int r = 0; r < m->rowCount(); ++r)
        uit << m->index(r, GroepsModel::Kind).data().toString() + QLatin1Char('|') + m->index(r, k).data().toString();
    return uit;
}
} // namespace

Q_DECLARE_METATYPE(Periode)

class TstBeheerVenster : public QObject {
    Q_OBJECT
private slots:
    void toontDeLijstenMetPlekEnAantal()
    {
        Plaats p;
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Week 3")), "fiets\nboom\nkinderverjaardagsfeest\n"));
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Dieren")), "kat\nhond\nmuis\n"));
        // Hidden by the user's own list of the same name.
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Week 3")), "oud\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        QCOMPARE(boomNamen(v), (QStringList{QStringLiteral("Dieren|voor iedereen|3"), QStringLiteral("Week 3|mijn lijsten|2")}));
        // The first list opens, as it is on disk, marks and all. Its heading
        // says where it lies in words; the folder is in its tooltip.
        QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("Dieren"));
        QCOMPARE(kop(v)->text(), QStringLiteral("Dieren (voor iedereen op deze computer)"));
        QCOMPARE(kop(v)->toolTip(), QDir::toNativeSeparators(QFileInfo(p.systeemLijst(QStringLiteral("Dieren"))).absolutePath()));
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Week 3")));
        QCOMPARE(kop(v)->text(), QStringLiteral("Week 3 (mijn lijsten)"));
        QCOMPARE(vak(v)->toPlainText(), QStringLiteral("fiets\nboom\nkinderverjaardagsfeest\n"));
        QCOMPARE(vak(v)->reden(2), QStringLiteral("te lang: 22 tekens, het antwoordvak neemt er 20"));
        QVERIFY(vak(v)->margeTekst(2).startsWith(QStringLiteral("te lang")));
        QVERIFY(vak(v)->margeTekst(1).isEmpty());
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("statusRegel"))->text(),
                 QStringLiteral("2 woorden worden gespeeld, 1 weggelaten"));
        QVERIFY(vragen.vragen.isEmpty());
    }

    // The window's count, its marks, what it saves and what it imports are
    // what the game's reader makes of the same file.
    void watHetVensterZegtSpeeltHetSpel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("woorden");  // what the game plays of the file
        QTest::addColumn<QByteArray>("blijft");    // kept as it is by an edit and a save
        QTest::addColumn<bool>("ookNieuw");        // a word added at the end is played too
        QTest::newRow("a no-break space within a word")
            << QByteArray("ijs\xC2\xA0" "bal\nkinderverjaardagsfeest\nboom\n") << QStringList{"boom"}
            << QByteArray("ijs\xC2\xA0" "bal\n") << true;
        QTest::newRow("no-break spaces at the ends")
            << QByteArray("\xC2\xA0" "boom\xC2\xA0\nkinderverjaardagsfeest\nkat\n") << QStringList{"boom", "kat"}
            << QByteArray("\xC2\xA0" "boom\xC2\xA0\n") << true;
        QTest::newRow("a line separator")
            << QByteArray("ijs\xE2\x80\xA8" "bal\nkinderverjaardagsfeest\nboom\n") << QStringList{"ijs", "bal", "boom"}
            << QByteArray("ijs\nbal\n") << true;
        QTest::newRow("cells from a spreadsheet")
            << QByteArray("boom\t\nkat\tmuis\nkinderverjaardagsfeest\n") << QStringList{"boom", "kat", "muis"}
            << QByteArray("kat\tmuis\n") << true;
        QTest::newRow("words between commas")
            << QByteArray("waarheid, vrijheid, snelheid\nkinderverjaardagsfeest\n")
            << QStringList{"waarheid", "vrijheid", "snelheid"} << QByteArray("waarheid, vrijheid, snelheid\n") << true;
        // Lines of spaces, then a word the 64 KB limit cuts.
        QByteArray grens = "kinderverjaardagsfeest\n";
        while (grens.size() + 1200 < eigenlijst::MaxBytes)
            grens += QByteArray(999, ' ') + '\n';
        grens += "boom\n";
        grens += QByteArray(eigenlijst::MaxBytes - 3 - grens.size() - 1, ' ') + '\n';
        grens += "olifant\nkat\n";
        QTest::newRow("a word across the limit") << grens << QStringList{"boom"} << QByteArray("olifant\n") << false;
    }

    void watHetVensterZegtSpeeltHetSpel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, woorden);
        QFETCH(QByteArray, blijft);
        QFETCH(bool, ookNieuw);
        Plaats p;
        const QString pad = p.eigenLijst(QStringLiteral("Week 3"));
        QVERIFY(schrijf(pad, bytes));
        eigenlijst::Inhoud gespeeld;
        QVERIFY(eigenlijst::lees(pad, gespeeld));
        QCOMPARE(gespeeld.woorden, woorden);

        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(vak(v)->nazicht().woorden, int(woorden.size()));
        QVERIFY2(v.findChild<QLabel *>(QStringLiteral("statusRegel"))
                     ->text()
                     .startsWith(QStringLiteral("%1 woord").arg(woorden.size())),
                 qPrintable(v.findChild<QLabel *>(QStringLiteral("statusRegel"))->text()));
        // The mark stands on the line it is about.
        for (QTextBlock b = vak(v)->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text() == QLatin1String("kinderverjaardagsfeest"))
                QVERIFY2(vak(v)->reden(b.blockNumber()).startsWith(QStringLiteral("te lang")),
                         qPrintable(QStringLiteral("line %1").arg(b.blockNumber())));
        }

        // A word added on a line of its own (Shift+Enter too makes one), and saved.
        vak(v)->moveCursor(QTextCursor::End);
        QTest::keyClick(vak(v), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(vak(v), QStringLiteral("zon"));
        QVERIFY(v.lijstenTab().bewaar());
        const QByteArray bewaard = lees(pad);
        QVERIFY2(bewaard.contains(blijft), bewaard.left(200).constData());
        QVERIFY(bewaard.endsWith("\nzon\n"));
        QVERIFY(eigenlijst::lees(pad, gespeeld));
        QCOMPARE(gespeeld.woorden, ookNieuw ? woorden + QStringList{QStringLiteral("zon")} : woorden);
        QCOMPARE(vak(v)->nazicht().woorden, int(gespeeld.woorden.size()));

        // Imported, the file gives the same words.
        const QString bron = p.map.filePath(QStringLiteral("elders/Week 4.txt"));
        QVERIFY(schrijf(bron, bytes));
        vragen.bestanden << bron;
        vragen.namen << QStringLiteral("Week 4");
        QVERIFY(v.lijstenTab().importeer());
        QVERIFY(eigenlijst::lees(p.eigenLijst(QStringLiteral("Week 4")), gespeeld));
        QCOMPARE(gespeeld.woorden, woorden);
        QCOMPARE(vak(v)->nazicht().woorden, int(woorden.size()));
    }

    // An empty second column means the name is accepted; otherwise it is the exact reason in the
    // message. "../../etc/passwd" breaks two rules, starting with a dot and holding a slash, and
    // the row fixes that the slash is the one named.
    void namenVoorNieuwEnHernoemen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // empty: taken
        QTest::newRow("a plain name") << QStringLiteral("Week 4") << QString();
        QTest::newRow("accents and digits") << QStringLiteral("Caf\u00e9 groep 5") << QString();
        QTest::newRow("empty") << QString() << QStringLiteral("de naam is leeg");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("de naam is leeg");
        QTest::newRow("a slash") << QStringLiteral("week/3") << QStringLiteral("een naam kan geen / of \\ bevatten");
        QTest::newRow("two dots") << QStringLiteral("..") << QStringLiteral("een naam kan niet met een punt beginnen");
        QTest::newRow("a path up") << QStringLiteral("../../etc/passwd")
                                   << QStringLiteral("een naam kan geen / of \\ bevatten");
        QTest::newRow("300 characters") << QString(300, QLatin1Char('x'))
                                        << QStringLiteral("te lang: 300 tekens, een naam heeft er hoogstens 60");
        QTest::newRow("taken by an own list") << QStringLiteral("Dieren") << QStringLiteral("er is al een lijst met die naam");
        QTest::newRow("taken by a list for everyone") << QStringLiteral("Planten")
                                                      << QStringLiteral("er is al een lijst met die naam");
    }

    void namenVoorNieuwEnHernoemen()
    {
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        for (const bool nieuw : {true, false}) {
            Plaats p;
            QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Dieren")), "kat\n"));
            QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Oud")), "boom\n"));
            QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Planten")), "roos\n"));
            NepVragen vragen;
            BeheerVenster v(p.opslag(), vragen, nu);
            QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Oud")));
            // The name, then Annuleren when it is asked again.
            vragen.namen << naam;
            const bool gedaan = nieuw ? v.lijstenTab().nieuweLijst() : v.lijstenTab().hernoemLijst();
            QCOMPARE(gedaan, reden.isEmpty());
            if (reden.isEmpty()) {
                QVERIFY(vragen.meldingen.isEmpty());
                QCOMPARE(v.lijstenTab().openLijst()->naam, naam);
                QCOMPARE(kop(v)->text(), naam + QStringLiteral(" (mijn lijsten)"));
                QVERIFY(QFileInfo::exists(p.eigenLijst(naam)));
                QCOMPARE(lees(p.eigenLijst(naam)), nieuw ? QByteArray() : QByteArray("boom\n"));
                QCOMPARE(QFileInfo::exists(p.eigenLijst(QStringLiteral("Oud"))), nieuw);
                QVERIFY(v.lijstenTab().openIsSchrijfbaar());
            } else {
                QCOMPARE(vragen.meldingen.size(), 1);
                QCOMPARE(vragen.meldingen[0].tekst, QStringLiteral("Die naam kan niet: %1.").arg(reden));
                // Asked again, with what was typed.
                QCOMPARE(vragen.vragen.size(), 2);
                QVERIFY(vragen.vragen[1].endsWith(QLatin1Char('[') + naam + QLatin1Char(']')));
                QCOMPARE(QDir(p.eigen() + QStringLiteral("/woordlijsten")).entryList(QDir::Files),
                         (QStringList{QStringLiteral("Dieren.txt"), QStringLiteral("Oud.txt")}));
                QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("Oud"));
            }
        }
    }

    void bewaartHeelEnZoalsGetypt()
    {
        Plaats p;
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        vragen.namen << QStringLiteral("Week 3");
        QVERIFY(v.lijstenTab().nieuweLijst());
        typ(v, QStringLiteral("fiets\nAmsterdam\ncaf\u00e9\nkinderverjaardagsfeest\nfiets"));
        QVERIFY(v.heeftWijzigingen());
        QCOMPARE(vak(v)->reden(3), QStringLiteral("te lang: 22 tekens, het antwoordvak neemt er 20"));
        QCOMPARE(vak(v)->reden(4), QStringLiteral("dubbel: staat al op regel 1"));
        QVERIFY(v.lijstenTab().bewaar());
        QVERIFY(!v.heeftWijzigingen());
        // The marked lines too: nothing typed is lost.
        QCOMPARE(lees(p.eigenLijst(QStringLiteral("Week 3"))),
                 QStringLiteral("fiets\nAmsterdam\ncaf\u00e9\nkinderverjaardagsfeest\nfiets\n").toUtf8());
        QCOMPARE(boomNamen(v), QStringList{QStringLiteral("Week 3|mijn lijsten|3")});
        eigenlijst::Inhoud inhoud;
        QVERIFY(eigenlijst::lees(p.eigenLijst(QStringLiteral("Week 3")), inhoud));
        QCOMPARE(inhoud.woorden, (QStringList{QStringLiteral("fiets"), QStringLiteral("Amsterdam"), QStringLiteral("caf\u00e9")}));
        // Undo in the text box, and Ctrl+S saves it.
        vak(v)->undo();
        QVERIFY(v.heeftWijzigingen());
        QTest::keyClick(vak(v), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!v.heeftWijzigingen());
        QVERIFY(lees(p.eigenLijst(QStringLiteral("Week 3"))) != QStringLiteral("fiets\nAmsterdam\ncaf\u00e9\nkinderverjaardagsfeest\nfiets\n").toUtf8());
        QVERIFY(vragen.meldingen.isEmpty());
    }

    void tweeVenstersBewarenDezelfdeLijst()
    {
        Plaats p;
        const QString pad = p.eigenLijst(QStringLiteral("Week 3"));
        QVERIFY(schrijf(pad, "boom\n"));
        NepVragen vragenA;
        NepVragen vragenB;
        BeheerVenster a(p.opslag(), vragenA, nu);
        BeheerVenster b(p.opslag(), vragenB, nu);
        typ(a, QStringLiteral("kikker\n"));
        typ(b, QStringLiteral("klimrek\n"));
        QVERIFY(a.lijstenTab().bewaar());
        // B is told and answers Nee: the list stays A's, B keeps its text.
        vragenB.jaNeeAntwoorden << false;
        QVERIFY(!b.lijstenTab().bewaar());
        QCOMPARE(vragenB.vragen.size(), 1);
        QVERIFY(vragenB.vragen[0].contains(QStringLiteral("intussen in een ander venster bewaard")));
        QCOMPARE(lees(pad), QByteArray("boom\nkikker\n"));
        QCOMPARE(vak(b)->toPlainText(), QStringLiteral("boom\nklimrek\n"));
        QVERIFY(b.heeftWijzigingen());
        // Asked again, B answers Ja: B's text whole in its place.
        vragenB.jaNeeAntwoorden << true;
        QVERIFY(b.lijstenTab().bewaar());
        QCOMPARE(lees(pad), QByteArray("boom\nklimrek\n"));
        // And now A is the one behind.
        typ(a, QStringLiteral("kat\n"));
        QVERIFY(!a.lijstenTab().bewaar());
        QCOMPARE(lees(pad), QByteArray("boom\nklimrek\n"));
        QVERIFY(vragenA.meldingen.isEmpty() && vragenB.meldingen.isEmpty());
    }

    void schijfWeigert()
    {
        Plaats p;
        const QString pad = p.eigenLijst(QStringLiteral("Week 3"));
        QVERIFY(schrijf(pad, "boom\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        typ(v, QStringLiteral("kat\n"));
#ifdef Q_OS_WIN
        // (A folder's rights are access lists there: the turn held by another stands in.)
        const bool gewoneGebruiker = false;
#else
        const bool gewoneGebruiker = ::geteuid() != 0;
#endif
        if (gewoneGebruiker) {
            // A folder that cannot be written: told why, the old list stays.
            const QString map = QFileInfo(pad).absolutePath();
            QVERIFY(QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            const bool bewaard = v.lijstenTab().bewaar();
            QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(!bewaard);
        } else {
            // (Root writes in any folder: a save that another holds the turn of stands in.)
            const bewaren::Beurt ander(pad);
            QVERIFY(ander.gekregen());
            QVERIFY(!v.lijstenTab().bewaar());
        }
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY(vragen.meldingen[0].fout);
        QVERIFY2(vragen.meldingen[0].tekst.startsWith(QStringLiteral("De lijst 'Week 3' is niet bewaard: ")),
                 qPrintable(vragen.meldingen[0].tekst));
        QVERIFY(vragen.meldingen[0].tekst.endsWith(QStringLiteral("Uw tekst staat nog in het venster.")));
        QCOMPARE(lees(pad), QByteArray("boom\n"));
        QCOMPARE(vak(v)->toPlainText(), QStringLiteral("boom\nkat\n"));
        QVERIFY(v.heeftWijzigingen());
        // Once the disk takes it again, the same text is saved.
        QVERIFY(v.lijstenTab().bewaar());
        QCOMPARE(lees(pad), QByteArray("boom\nkat\n"));
    }

    // The disk full, or the file size limited (as a quota does): said in
    // Dutch, the old list kept, the text kept in the window.
    void eenVolleSchijfInHetNederlands_data()
    {
        QTest::addColumn<bool>("tmpfs"); // a small file system filled up; else a file size limit
        QTest::addColumn<QString>("reden");
        QTest::newRow("a full disk") << true << QStringLiteral("de schijf is vol");
        QTest::newRow("a file size limit") << false << QStringLiteral("de schijf nam de lijst niet aan");
    }

    void eenVolleSchijfInHetNederlands()
    {
#ifdef Q_OS_WIN
        QSKIP("a small tmpfs and a file size limit are Linux's");
#else
        QFETCH(bool, tmpfs);
        QFETCH(QString, reden);
        Plaats p;
        const QString map = p.eigen() + QStringLiteral("/woordlijsten");
        QVERIFY(QDir().mkpath(map));
        const QByteArray plek = QFile::encodeName(map);
        if (tmpfs) {
            if (::geteuid() != 0)
                QSKIP("mounting a small tmpfs needs root");
            if (::mount("tuimel-test", plek.constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs: ") + qt_error_string(errno)));
        }
        const auto weg = qScopeGuard([&] {
            if (tmpfs)
                ::umount2(plek.constData(), MNT_DETACH);
        });
        const QString pad = p.eigenLijst(QStringLiteral("Week 3"));
        QVERIFY(schrijf(pad, "boom\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        typ(v, QStringLiteral("kat\n") + QString(3000, QLatin1Char('w')));
        bool bewaard = true;
        if (tmpfs) {
            // Filled up: the lock file is empty and takes no room, the list finds none.
            QFile vulling(map + QStringLiteral("/vulling"));
            QVERIFY(vulling.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray blok(4096, 'v');
            while (vulling.write(blok) == blok.size()) {
            }
            vulling.close();
            bewaard = v.lijstenTab().bewaar();
            QVERIFY(vulling.remove());
        } else {
            rlimit oud{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oud), 0);
            const auto signaal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit grens = oud;
            grens.rlim_cur = 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &grens), 0);
            bewaard = v.lijstenTab().bewaar();
            ::setrlimit(RLIMIT_FSIZE, &oud);
            std::signal(SIGXFSZ, signaal);
        }
        QVERIFY(!bewaard);
        QCOMPARE(vragen.meldingen.size(), 1);
        QCOMPARE(vragen.meldingen[0].tekst,
                 QStringLiteral("De lijst 'Week 3' is niet bewaard: %1; de oude lijst is er nog.\n"
                                "Uw tekst staat nog in het venster.")
                     .arg(reden));
        QCOMPARE(lees(pad), QByteArray("boom\n"));
        QVERIFY(v.heeftWijzigingen());
#endif
    }

    // A file in a list folder whose name cannot be a list's is not shown as
    // one, and the window says so and why, with the name in readable form.
    void bestandenZonderLijstnaamWordenGenoemd()
    {
        Plaats p;
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Week 3")), "boom\n"));
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral(".geheim")), "kat\n"));
#ifdef Q_OS_WIN
        QSKIP("a file's name on Windows holds no control character");
#endif
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("week\a4")), "kat\n"));
        QVERIFY(schrijf(p.systeemLijst(QString(61, QLatin1Char('x'))), "kat\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        QCOMPARE(boomNamen(v), QStringList{QStringLiteral("Week 3|mijn lijsten|1")});
        auto *melding = v.findChild<QLabel *>(QStringLiteral("mapMelding"));
        QVERIFY(!melding->isHidden());
        const QString tekst = melding->text();
        QVERIFY2(tekst.startsWith(QStringLiteral("Deze bestanden zijn geen lijst, want hun naam kan dat niet zijn")),
                 qPrintable(tekst));
        for (const QString &regel :
             {QStringLiteral("\u2022 .geheim.txt: een naam kan niet met een punt beginnen"),
              QStringLiteral("\u2022 week?4.txt: een naam kan geen onzichtbare tekens bevatten"),
              QStringLiteral("\u2022 xxxxxxxxxxxxxxxxxxx\u2026xxxxxxxxxxxxxxxx.txt: te lang: 61 tekens, een naam heeft er hoogstens 60")})
            QVERIFY2(tekst.contains(regel), qPrintable(tekst));
        // Where each lies, in its tooltip.
        QVERIFY(melding->toolTip().contains(QDir::toNativeSeparators(p.map.filePath(QStringLiteral("systeem/woordlijsten/")))));
        // No character of a file name reaches the window unreadable.
        QVERIFY(!tekst.contains(QLatin1Char('\a')));
    }

    void verwijderenVraagtEerst()
    {
        Plaats p;
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Week 3")), "boom\nkat\n"));
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Week 4")), "fiets\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        vragen.jaNeeAntwoorden << false;
        QVERIFY(!v.lijstenTab().verwijderLijst());
        QCOMPARE(vragen.vragen, QStringList{QStringLiteral("De lijst 'Week 3' (2 woorden) verwijderen?\n"
                                                          "Dit kan niet ongedaan gemaakt worden.")});
        QVERIFY(QFileInfo::exists(p.eigenLijst(QStringLiteral("Week 3"))));
        QCOMPARE(boomNamen(v).size(), 2);
        vragen.jaNeeAntwoorden << true;
        QVERIFY(v.lijstenTab().verwijderLijst());
        QVERIFY(!QFileInfo::exists(p.eigenLijst(QStringLiteral("Week 3"))));
        QCOMPARE(boomNamen(v), QStringList{QStringLiteral("Week 4|mijn lijsten|1")});
        QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("Week 4"));
    }

    void wijzigingenWordenGevraagd()
    {
        Plaats p;
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("A")), "boom\n"));
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("B")), "kat\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.show();
        typ(v, QStringLiteral("fiets"));
        // Annuleren: A stays open with its text.
        vragen.bewaarAntwoorden << Dialogen::Bewaren::Annuleren;
        QVERIFY(!v.lijstenTab().kiesLijst(QStringLiteral("B")));
        QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("A"));
        QCOMPARE(vak(v)->toPlainText(), QStringLiteral("boom\nfiets"));
        QCOMPARE(vragen.vragen.last(), QStringLiteral("De lijst 'A' is veranderd.\nWilt u de veranderingen bewaren?"));
        // The window manager's close: asked too; Annuleren keeps the window.
        vragen.bewaarAntwoorden << Dialogen::Bewaren::Annuleren;
        QVERIFY(!v.close());
        QVERIFY(v.isVisible());
        QCOMPARE(vragen.vragen.size(), 2);
        // Bewaren: saved, then B.
        vragen.bewaarAntwoorden << Dialogen::Bewaren::Bewaren;
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("B")));
        QCOMPARE(lees(p.eigenLijst(QStringLiteral("A"))), QByteArray("boom\nfiets\n"));
        QCOMPARE(vak(v)->toPlainText(), QStringLiteral("kat\n"));
        // Niet bewaren: the file as it was, and the window closes.
        typ(v, QStringLiteral("muis"));
        vragen.bewaarAntwoorden << Dialogen::Bewaren::NietBewaren;
        QVERIFY(v.close());
        QCOMPARE(lees(p.eigenLijst(QStringLiteral("B"))), QByteArray("kat\n"));
        QCOMPARE(vragen.vragen.size(), 4);
    }

    void systeemlijstAlleenLezenEnTeKopieren()
    {
        Plaats p;
        const QByteArray inhoud = "kat\nhond\r\nbaby's\n";
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Dieren")), inhoud));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("Dieren"));
        QVERIFY(!v.lijstenTab().openIsSchrijfbaar());
        QVERIFY(vak(v)->isReadOnly());
        QVERIFY(!v.findChild<QLabel *>(QStringLiteral("alleenLezen"))->isHidden());
        QVERIFY(!v.findChild<QPushButton *>(QStringLiteral("kopieerKnop"))->isHidden());
        QVERIFY(!v.findChild<QPushButton *>(QStringLiteral("verwijderKnop"))->isEnabled());
        QVERIFY(!v.lijstenTab().bewaar());
        QVERIFY(!v.lijstenTab().verwijderLijst());
        QVERIFY(!v.lijstenTab().hernoemLijst());
        QVERIFY(vragen.vragen.isEmpty());
        // A copy under its own name: byte for byte, and open to change.
        vragen.namen << QStringLiteral("Dieren");
        QVERIFY(v.lijstenTab().kopieerNaarEigen());
        QCOMPARE(vragen.vragen, QStringList{QStringLiteral("Naam van de lijst: [Dieren]")});
        QCOMPARE(lees(p.eigenLijst(QStringLiteral("Dieren"))), inhoud);
        QCOMPARE(lees(p.systeemLijst(QStringLiteral("Dieren"))), inhoud);
        QCOMPARE(boomNamen(v), QStringList{QStringLiteral("Dieren|mijn lijsten|3")});
        QVERIFY(v.lijstenTab().openIsSchrijfbaar());
        QVERIFY(v.findChild<QPushButton *>(QStringLiteral("kopieerKnop"))->isHidden());
    }

    void importNeemtWatHetSpelLeest_data()
    {
        QTest::addColumn<int>("regels");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<qint64>("grootte"); // the file made this large (its tail empty)
        QTest::addColumn<int>("genomen");
        // These lines are 8 bytes with their CR LF, so 1000 of them take 8000 bytes: the limit on
        // lines is reached long before the one on bytes.
        QTest::newRow("50,000 lines") << 50000 << 6 << qint64(0) << eigenlijst::MaxRegels;
        // Lines of 200 characters and their CR LF: 324 whole lines in 64 KB.
        QTest::newRow("100 MB") << 400 << 200 << qint64(100) * 1024 * 1024 << int(eigenlijst::MaxBytes / 202);
        // Inside both limits, so everything is taken and no message appears.
        QTest::newRow("small") << 3 << 5 << qint64(0) << 3;
    }

    void importNeemtWatHetSpelLeest()
    {
        QFETCH(int, regels);
        QFETCH(int, lengte);
        QFETCH(qint64, grootte);
        QFETCH(int, genomen);
        Plaats p;
        const QString bron = p.map.filePath(QStringLiteral("elders/groep 5.txt"));
        QByteArray bytes;
        for (int i = 0; i < regels; ++i)
            bytes += QByteArray::number(i).rightJustified(lengte, 'w') + "\r\n";
        QVERIFY(schrijf(bron, bytes));
        if (grootte) {
            QFile f(bron);
            QVERIFY(f.resize(grootte));
        }
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        vragen.bestanden << bron;
        vragen.namen << QStringLiteral("groep 5");
        QVERIFY(v.lijstenTab().importeer());
        QCOMPARE(vragen.vragen.last(), QStringLiteral("Naam van de lijst: [groep 5]"));
        const QString pad = p.eigenLijst(QStringLiteral("groep 5"));
        const QByteArray opgeslagen = lees(pad);
        QCOMPARE(opgeslagen.count('\n'), genomen);
        QVERIFY(!opgeslagen.contains('\r'));
        QCOMPARE(v.lijstenTab().openLijst()->naam, QStringLiteral("groep 5"));
        QCOMPARE(vak(v)->toPlainText().count(QLatin1Char('\n')), genomen);
        if (genomen == regels) {
            QVERIFY(vragen.meldingen.isEmpty());
        } else {
            QCOMPARE(vragen.meldingen.size(), 1);
            QVERIFY(!vragen.meldingen[0].fout);
            QCOMPARE(vragen.meldingen[0].tekst,
                     QStringLiteral("Het bestand is groter dan een lijst kan zijn (het spel leest hoogstens 1000 regels "
                                    "en 64 KB).\nAlleen de eerste %1 regels zijn overgenomen in 'groep 5'.")
                         .arg(genomen));
        }
    }

    void slechteInvoerVerliestNiets()
    {
        Plaats p;
        // The user's list folder is a file.
        QVERIFY(schrijf(p.eigen() + QStringLiteral("/woordlijsten"), "geen map"));
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Leeg")), ""));
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Weg")), "boom\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        auto *melding = v.findChild<QLabel *>(QStringLiteral("mapMelding"));
        QVERIFY(!melding->isHidden());
        QVERIFY(melding->text().contains(QStringLiteral("is een bestand, geen map")));
        QVERIFY(!v.lijstenTab().nieuweLijst());
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY(vragen.meldingen[0].tekst.contains(QStringLiteral("maar daar staat een bestand met die naam")));
        QVERIFY(vragen.vragen.isEmpty());
        QCOMPARE(lees(p.eigen() + QStringLiteral("/woordlijsten")), QByteArray("geen map"));

        // An empty list: said plainly.
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Leeg")));
        QVERIFY(v.findChild<QLabel *>(QStringLiteral("statusRegel"))->text().contains(
            QStringLiteral("zonder woorden biedt het spel de lijst niet aan")));
        // A list gone between the look at the folder and its opening.
        QVERIFY(QFile::remove(p.systeemLijst(QStringLiteral("Weg"))));
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Weg")));
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("alleenLezen"))->text(),
                 QStringLiteral("Deze lijst kan niet gelezen worden: het bestand bestaat niet."));
        QVERIFY(vak(v)->isReadOnly());
        // A file to import that is a folder, or missing.
        vragen.bestanden << p.map.path() << p.map.filePath(QStringLiteral("nergens.txt"));
        QVERIFY(!v.lijstenTab().importeer());
        QVERIFY(!v.lijstenTab().importeer());
        QCOMPARE(vragen.meldingen.size(), 3);
        QVERIFY(vragen.meldingen[1].tekst.endsWith(QStringLiteral("is niet ge\u00efmporteerd: het is geen gewoon bestand.")));
        QVERIFY(vragen.meldingen[2].tekst.endsWith(QStringLiteral("is niet ge\u00efmporteerd: het bestand bestaat niet.")));
    }

    void eenTeGrootBestandWordtNietOverschreven()
    {
        // An own list of 2 MB: the box shows its beginning, and saving that
        // would cut off the rest. It is shown, and not changed here.
        Plaats p;
        QByteArray groot;
        for (int i = 0; groot.size() <= 2 * 1024 * 1024; ++i)
            groot += QByteArray::number(i) + '\n';
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Groot")), groot));
        QVERIFY(schrijf(p.systeemLijst(QStringLiteral("Ook groot")), groot));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Groot")));
        // Its lines past the reader are marked, and only those in view are coloured.
        QCOMPARE(vak(v)->reden(50000), QStringLiteral("niet gelezen: het spel leest de eerste 1000 regels"));
        QVERIFY(vak(v)->gekleurd().size() < 1000);
        typ(v, QStringLiteral("kat"));
        QTest::keyClick(vak(v), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!v.lijstenTab().bewaar());
        // Nothing was typed into it, so the window closes without a question.
        QVERIFY(!vak(v)->toPlainText().contains(QStringLiteral("kat")));
        QVERIFY(!v.heeftWijzigingen());
        QVERIFY(v.magDoor());
        QCOMPARE(vragen.vragen, QStringList());
        QCOMPARE(lees(p.eigenLijst(QStringLiteral("Groot"))), groot);
        QVERIFY(vak(v)->isReadOnly());
        QVERIFY(v.findChild<QLabel *>(QStringLiteral("alleenLezen"))->text().startsWith(
            QStringLiteral("Dit bestand is te groot om hier te veranderen (2048 KB)")));
        // Nor is a copy made of the part shown.
        QVERIFY(v.lijstenTab().kiesLijst(QStringLiteral("Ook groot")));
        QVERIFY(v.findChild<QPushButton *>(QStringLiteral("kopieerKnop"))->isHidden());
        vragen.namen << QStringLiteral("Kopie");
        QVERIFY(!v.lijstenTab().kopieerNaarEigen());
        QVERIFY(!QFileInfo::exists(p.eigenLijst(QStringLiteral("Kopie"))));
    }

    void voortgangEnGroepUitHetVerslag()
    {
        Plaats p;
        vulVerslag(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->setCurrentIndex(1);
        auto *kind = v.findChild<QComboBox *>(QStringLiteral("kindKeuze"));
        QCOMPARE(kind->count(), 2);
        QCOMPARE(kind->currentText(), QStringLiteral("Anna"));
        // The chart: Anna's three series, oldest first.
        const GrafiekData &d = v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data();
        QCOMPARE(d.goed, (QList<double>{50, 100, 75}));
        // 6 s an exercise: "school" and "boom" (10 letters) in 12 s make 50 letters a minute.
        QCOMPARE(d.snelheid[0], 50.0);
        QCOMPARE(d.dagen.size(), 3);
        QCOMPARE(d.dagen[0].second, QStringLiteral("24-2"));
        // Missed last on Wednesday, after it was right on Monday: still to practise.
        auto *missers = v.findChild<QTableWidget *>(QStringLiteral("missersTabel"));
        QCOMPARE(missers->rowCount(), 1);
        QCOMPARE(missers->item(0, 0)->text(), QStringLiteral("fiets"));
        QCOMPARE(missers->item(0, 1)->text(), QStringLiteral("fietsx"));
        auto *gespeeld = v.findChild<QTableWidget *>(QStringLiteral("gespeeldTabel"));
        QCOMPARE(gespeeld->rowCount(), 2);
        QCOMPARE(gespeeld->item(0, 0)->text(), QStringLiteral("Week 3"));
        QCOMPARE(gespeeld->item(0, 1)->text(), QStringLiteral("2"));

        kind->setCurrentText(QStringLiteral("Bram"));
        QCOMPARE(v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data().goed.size(), 1);
        QCOMPARE(missers->rowCount(), 2);
        QCOMPARE(missers->item(0, 1)->text(), QStringLiteral("(gevallen)"));

        tabs->setCurrentIndex(2);
        auto *tabel = v.findChild<QTableView *>(QStringLiteral("groepTabel"));
        const auto cel = [tabel](int r, int k) { return tabel->model()->index(r, k).data().toString(); };
        QCOMPARE(tabel->model()->rowCount(), 2);
        QCOMPARE(cel(0, GroepsModel::Kind), QStringLiteral("Anna"));
        QCOMPARE(cel(0, GroepsModel::Reeksen), QStringLiteral("2"));
        QCOMPARE(cel(0, GroepsModel::Goed), QStringLiteral("88 %"));
        // 88 % against 50 %; 31 letters in 42 s against 10 in 12 s.
        QCOMPARE(cel(0, GroepsModel::TrendKolom), QStringLiteral("wisselend (+38 % goed, \u22126 letters/min)"));
        QCOMPARE(cel(1, GroepsModel::TrendKolom), QStringLiteral("vorige week niet gespeeld"));
        // Sorted by the share right, lowest first: Bram's 33 % before Anna's 88 %.
        tabel->sortByColumn(GroepsModel::Goed, Qt::AscendingOrder);
        QCOMPARE(cel(0, GroepsModel::Kind), QStringLiteral("Bram"));
        QCOMPARE(cel(0, GroepsModel::Goed), QStringLiteral("33 %"));
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("weekLabel"))->text(),
                 QStringLiteral("Week van maandag 2 maart 2026, vergeleken met de week ervoor. Klik op een kop om te "
                                "sorteren; dubbelklik op een kind om de voortgang van dat kind te zien."));
    }

    // A double-click on a child in the group shows that child's progress,
    // also when the progress tab was never opened before.
    void dubbelklikInDeGroepToontDatKind()
    {
        Plaats p;
        vulVerslag(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        // Goes straight to the group, so the list of children on the progress tab has to be filled
        // by the double-click itself.
        tabs->setCurrentIndex(2);
        auto *tabel = v.findChild<QTableView *>(QStringLiteral("groepTabel"));
        const QModelIndex bram = tabel->model()->index(1, GroepsModel::Kind);
        QCOMPARE(bram.data().toString(), QStringLiteral("Bram"));
        // The signal is sent directly, so the test does not depend on where the row is drawn. The
        // table has not been sorted yet, and Bram is in the second row.
        emit tabel->doubleClicked(bram);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(v.findChild<QComboBox *>(QStringLiteral("kindKeuze"))->currentText(), QStringLiteral("Bram"));
        const QList<double> goed = v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data().goed;
        QCOMPARE(goed.size(), 1); // Bram's one series, 1 of 3 right
        QCOMPARE(goed[0], 100.0 / 3);
    }

    void exporteertAlsCsv()
    {
        Plaats p;
        vulVerslag(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        const QString doel = p.map.filePath(QStringLiteral("uit/verslag.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(doel).absolutePath()));
        vragen.bestanden << doel;
        QVERIFY(exporteer(v));
        const QList<Oefening> alle = Lezer(p.opslag()).oefeningen();
        QCOMPARE(alle.size(), 15);
        const QByteArray csv = lees(doel);
        // With each word's categories and each wrong answer's confusion.
        QCOMPARE(csv, verslag::naarExport(alle, verslag::Indeling::Csv));
        const auto terug = verslag::uitCsv(csv);
        QVERIFY(terug);
        QCOMPARE(*terug, alle);
        // A folder that is not there: told, nothing half written.
        vragen.bestanden << p.map.filePath(QStringLiteral("nergens/verslag.csv"));
        QVERIFY(!exporteer(v));
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY(vragen.meldingen[0].fout);
        QCOMPARE(vragen.meldingen[0].tekst,
                 QStringLiteral("%1 is niet geschreven: de map %2 bestaat niet.")
                     .arg(QDir::toNativeSeparators(p.map.filePath(QStringLiteral("nergens/verslag.csv"))),
                          QDir::toNativeSeparators(p.map.filePath(QStringLiteral("nergens")))));
    }

    // The menu's first export is the sheet a Dutch spreadsheet opens in columns.
    void exporteertVoorEenSpreadsheet()
    {
        Plaats p;
        vulVerslag(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        QStringList menu;
        for (QAction *a : v.menuBar()->actions().first()->menu()->actions())
            if (a->text().startsWith(QStringLiteral("&Exporteren")) || a->text().startsWith(QStringLiteral("Exporteren")))
                menu << a->text();
        QCOMPARE(menu, (QStringList{QStringLiteral("&Exporteren voor een spreadsheet\u2026"),
                                    QStringLiteral("Exporteren als &CSV\u2026")}));
        const QString doel = p.map.filePath(QStringLiteral("verslag.csv"));
        vragen.bestanden << doel;
        QVERIFY(exporteer(v, true));
        const QByteArray blad = lees(doel);
        QCOMPARE(blad, verslag::naarExport(Lezer(p.opslag()).oefeningen(), verslag::Indeling::Nederlands));
        QVERIFY(blad.contains(';'));
    }

    void verwijdertEenKindNaEenVraag()
    {
        Plaats p;
        vulVerslag(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        tabs->setCurrentIndex(1);
        auto *kind = v.findChild<QComboBox *>(QStringLiteral("kindKeuze"));
        // The child chosen here is the one offered first when the window asks whose record must
        // go, hence "Bram|Anna" in the question below.
        kind->setCurrentText(QStringLiteral("Bram"));
        // Nee: nothing goes.
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << false;
        // Two questions come one after the other: which child, and then whether it is certain. Nee
        // to the second leaves the record as it was.
        QVERIFY(!v.verwijderKind());
        QCOMPARE(vragen.vragen[0], QStringLiteral("Van welk kind? [Bram|Anna]"));
        QVERIFY(vragen.vragen[1].startsWith(QStringLiteral("Alle oefeningen van 'Bram' worden verwijderd")));
        // This store has no class folder, so the question must not speak of one; the next test has
        // the opposite case.
        QVERIFY(!vragen.vragen[1].contains(QStringLiteral("klasmap")));
        // A new Lezer reads the record from disk, so this shows what is stored and not what the
        // window remembers.
        QCOMPARE(Lezer(p.opslag()).spelers(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bram")}));
        // Ja: gone from the record and from every view of the window.
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << true;
        QVERIFY(v.verwijderKind());
        QVERIFY(vragen.meldingen.isEmpty());
        QCOMPARE(Lezer(p.opslag()).spelers(), QStringList{QStringLiteral("Anna")});
        // The choice of children follows at once, without a change of tab, and moves to the child
        // that is left.
        QCOMPARE(kind->count(), 1);
        QCOMPARE(kind->currentText(), QStringLiteral("Anna"));
        tabs->setCurrentIndex(2);
        QCOMPARE(v.findChild<QTableView *>(QStringLiteral("groepTabel"))->model()->rowCount(), 1);
    }

    // A removed child goes from the top tens too: without a class folder from
    // this computer's at once (the game's and the own lists'), with one from
    // every computer's as it applies the note at its next start. The question
    // says which.
    void eenVerwijderdKindGaatUitDeTopTien_data()
    {
        QTest::addColumn<bool>("klasmap");
        QTest::addColumn<QString>("zegt");
        QTest::newRow("no class folder") << false
                                         << QStringLiteral("Ook uit de top tien op deze computer gaat 'Bram' meteen weg.");
        QTest::newRow("a class folder") << true
                                        << QStringLiteral("Ook uit de top tien gaat 'Bram' weg: op elke computer van de "
                                                          "klas, ook op deze, zodra Tuimel daar weer start.");
    }

    void eenVerwijderdKindGaatUitDeTopTien()
    {
        QFETCH(bool, klasmap);
        QFETCH(QString, zegt);
        QTemporaryDir map;
        const QString eigen = map.filePath(QStringLiteral("eigen"));
        const QString klas = map.filePath(QStringLiteral("klas"));
        QVERIFY(QDir().mkpath(klas));
        const Opslag opslag(Opslag::Bron{eigen, {}, klasmap ? klas : QString(), QStringLiteral("pc1")});
        vulVerslag(opslag);
        ScoreTabel tabel{};
        scores::voegScoreIn(tabel, QStringLiteral("Bram"), 50, 2);
        scores::voegScoreIn(tabel, QStringLiteral("Anna"), 40, 2);
        scores::voegScoreIn(tabel, QStringLiteral("Bram"), 30, 1);
        const QStringList topTiens{eigen + QStringLiteral("/scores1.dat"), eigen + QStringLiteral("/scores-week-3.dat")};
        for (const QString &pad : topTiens)
            QVERIFY(scores::schrijfScoresBestand(pad, tabel));
        const auto namen = [](const QString &pad) {
            ScoreTabel t;
            scores::leesScoresBestand(pad, t);
            QStringList uit;
            for (const ScoreRij &r : t)
                if (!r.Naam.isEmpty())
                    uit << r.Naam;
            return uit;
        };
        NepVragen vragen;
        BeheerVenster v(opslag, vragen, nu);
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << true;
        QVERIFY(v.verwijderKind());
        QVERIFY2(vragen.vragen[1].contains(zegt), qPrintable(vragen.vragen[1]));
        for (const QString &pad : topTiens)
            QCOMPARE(namen(pad), klasmap ? (QStringList{QStringLiteral("Bram"), QStringLiteral("Anna"), QStringLiteral("Bram")})
                                         : QStringList{QStringLiteral("Anna")});
    }

    void eenKlasmapWordtGenoemd()
    {
        QTemporaryDir map;
        const QString klas = map.filePath(QStringLiteral("klas"));
        QVERIFY(QDir().mkpath(klas));
        const Opslag opslag(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {}, klas, QStringLiteral("pc1")});
        QVERIFY(opslag.klasGebruikt());
        vulVerslag(opslag);
        NepVragen vragen;
        BeheerVenster v(opslag, vragen, nu);
        vragen.keuzes << QStringLiteral("Anna");
        QVERIFY(!v.verwijderKind());
        QVERIFY2(vragen.vragen[1].contains(QStringLiteral("Elke andere computer van de klas wist ze zelf zodra Tuimel daar "
                                                          "weer start. Tot dan zijn ze daar al niet meer te zien in "
                                                          "Tuimel \u2013 eigen woorden.")),
                 qPrintable(vragen.vragen[1]));
        // A list made here goes to the class folder, for every computer of the class.
        vragen.namen << QStringLiteral("Klaslijst");
        QVERIFY(v.lijstenTab().nieuweLijst());
        QVERIFY(QFileInfo::exists(klas + QStringLiteral("/woordlijsten/Klaslijst.txt")));
        QCOMPARE(boomNamen(v), QStringList{QStringLiteral("Klaslijst|klasmap|0")});
    }

    // A child who confuses ei and ij, in each period: the line that names it,
    // the category to practise, the counts, what was typed, and the weeks.
    void deSpellingVanEenKindPerPeriode_data()
    {
        QTest::addColumn<Periode>("periode");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("onder");
        QTest::addColumn<QString>("meestFout");  // the first category
        QTest::addColumn<QString>("lijk");       // lelijk's category: January counts only in Alles
        QTest::addColumn<QString>("verwarring"); // the confusions' first row
        QTest::addColumn<QStringList>("weken");
        QTest::newRow("this week")
            << Periode::DezeWeek << QStringLiteral("Sara verwart ei en ij (trein \u2192 trijn, fijn \u2192 fein, reis \u2192 rijs)")
            << QStringLiteral("Om te oefenen: ei/ij-woorden (5 van de 7 fout). Deze week geoefend: 4 minuten in 3 reeksen.")
            << QStringLiteral("ei/ij-woord|2|5") << QStringLiteral("lijk-woord|0|1")
            << QStringLiteral("ij voor ei|3|trein \u2192 trijn, reis \u2192 rijs") << QStringList{QStringLiteral("2 mrt.|4 min|3")};
        QTest::newRow("four weeks")
            << Periode::VierWeken << QStringLiteral("Sara verwart ei en ij (fijn \u2192 fein, trein \u2192 trijn, ijs \u2192 eis)")
            << QStringLiteral("Om te oefenen: ei/ij-woorden (6 van de 8 fout). De laatste vier weken geoefend: 5 minuten in "
                              "4 reeksen.")
            << QStringLiteral("ei/ij-woord|2|6") << QStringLiteral("lijk-woord|0|1")
            << QStringLiteral("ei voor ij|3|fijn \u2192 fein, ijs \u2192 eis")
            << QStringList{QStringLiteral("2 mrt.|4 min|3"), QStringLiteral("23 feb.|0 min|0"),
                           QStringLiteral("16 feb.|< 1 min|1"), QStringLiteral("9 feb.|0 min|0")};
        QTest::newRow("all")
            << Periode::Alles << QStringLiteral("Sara verwart ei en ij (fijn \u2192 fein, trein \u2192 trijn, ijs \u2192 eis)")
            << QStringLiteral("Om te oefenen: ei/ij-woorden (6 van de 8 fout). In totaal geoefend: 5 minuten in 5 reeksen.")
            << QStringLiteral("ei/ij-woord|2|6") << QStringLiteral("lijk-woord|0|2")
            << QStringLiteral("ei voor ij|3|fijn \u2192 fein, ijs \u2192 eis")
            << QStringList{QStringLiteral("2 mrt.|4 min|3"), QStringLiteral("16 feb.|< 1 min|1"),
                           QStringLiteral("12 jan.|< 1 min|1")};
    }

    void deSpellingVanEenKindPerPeriode()
    {
        QFETCH(Periode, periode);
        QFETCH(QString, kop);
        QFETCH(QString, onder);
        QFETCH(QString, meestFout);
        QFETCH(QString, lijk);
        QFETCH(QString, verwarring);
        QFETCH(QStringList, weken);
        Plaats p;
        vulSpelling(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.toonKind(QStringLiteral("Sara"));
        QCOMPARE(v.voortgangTab().periode(), Periode::VierWeken);
        v.voortgangTab().kiesPeriode(periode);
        QCOMPARE(v.voortgangTab().spelling().periode, periode);
        QCOMPARE(tekstVan(v, "spellingKop"), kop);
        QCOMPARE(tekstVan(v, "spellingOnderKop"), onder);
        auto *categorieen = v.findChild<QTableWidget *>(QStringLiteral("categorieTabel"));
        const QStringList c = rijen(categorieen);
        QCOMPARE(c.value(0), meestFout);
        QVERIFY2(c.contains(lijk), qPrintable(c.join(QLatin1String("; "))));
        // Most wrong first all the way down; each with the school's explanation.
        for (int r = 1; r < categorieen->rowCount(); ++r)
            QVERIFY(categorieen->item(r - 1, 2)->text().toInt() >= categorieen->item(r, 2)->text().toInt());
        QCOMPARE(categorieen->item(0, 0)->toolTip(),
                 QStringLiteral("ei/ij-woord: ") + spelling::uitleg(spelling::Categorie::EiIj));
        QCOMPARE(rijen(v.findChild<QTableWidget *>(QStringLiteral("verwarringTabel"))).value(0), verwarring);
        QCOMPARE(rijen(v.findChild<QTableWidget *>(QStringLiteral("tijdTabel"))), weken);
        // The missed words are those to practise now, whatever the period.
        QCOMPARE(v.findChild<QTableWidget *>(QStringLiteral("missersTabel"))->rowCount(), 9);
        // Tuesday's series had no right answer: no speed, not one of 0.
        const GrafiekData &d = v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data();
        QCOMPARE(d.snelheid.size(), 5);
        QVERIFY(!d.snelheid[3]);
        QVERIFY(d.snelheid[2] && *d.snelheid[2] > 0);
        QCOMPARE(d.goed[3], 0.0);
    }

    // A child who played nothing in the period, and one who had all right.
    void eenKindZonderFouten()
    {
        Plaats p;
        vulSpelling(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.toonKind(QStringLiteral("Noor"));
        QCOMPARE(tekstVan(v, "spellingKop"), QStringLiteral("Noor had de laatste vier weken alles goed."));
        QCOMPARE(rijen(v.findChild<QTableWidget *>(QStringLiteral("verwarringTabel"))), QStringList());
        QVERIFY(!v.findChild<QPushButton *>(QStringLiteral("wisAllesKnop"))->isEnabled());
        v.toonKind(QStringLiteral("Bram"));
        QCOMPARE(tekstVan(v, "spellingKop"),
                 QStringLiteral("Bram schrijft t voor d aan het eind (bord \u2192 bort, wind \u2192 wint, hond \u2192 hont)"));
        // Another day: the week of 16 March has nothing of anyone's.
        BeheerVenster later(p.opslag(), vragen, [] { return lokaal(2026, 3, 18, 9, 0); });
        later.toonKind(QStringLiteral("Noor"));
        later.voortgangTab().kiesPeriode(Periode::DezeWeek);
        QCOMPARE(tekstVan(later, "spellingKop"), QStringLiteral("Noor heeft deze week nog niet gespeeld."));
        QCOMPARE(tekstVan(later, "spellingOnderKop"), QString());
        QCOMPARE(rijen(later.findChild<QTableWidget *>(QStringLiteral("tijdTabel"))),
                 QStringList{QStringLiteral("16 mrt.|0 min|0")});
    }

    void missersGezienEnGewist()
    {
        Plaats p;
        vulSpelling(p.opslag());
        // Open in its own tab, where Delete removes a list.
        QVERIFY(schrijf(p.eigenLijst(QStringLiteral("Week 10")), "fijn\ntrein\n"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.show();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.toonKind(QStringLiteral("Sara"));
        auto *missers = v.findChild<QTableWidget *>(QStringLiteral("missersTabel"));
        auto *wisWoord = v.findChild<QPushButton *>(QStringLiteral("wisWoordKnop"));
        auto *wisAlles = v.findChild<QPushButton *>(QStringLiteral("wisAllesKnop"));
        // The most recently missed first, each with what was typed at its last miss.
        QCOMPARE(rijen(missers),
                 (QStringList{QStringLiteral("trein|trijn"), QStringLiteral("fijn|fein"), QStringLiteral("zon|son"),
                              QStringLiteral("vis|(gevallen)"), QStringLiteral("reis|rijs"), QStringLiteral("lelijk|lelluk"),
                              QStringLiteral("hond|hont"), QStringLiteral("bomen|boomen"), QStringLiteral("ijs|eis")}));
        QVERIFY(!wisWoord->isEnabled());
        QVERIFY(wisAlles->isEnabled());

        // One word: asked first, and Nee leaves everything as it was.
        missers->selectRow(1);
        QVERIFY(wisWoord->isEnabled());
        vragen.jaNeeAntwoorden << false;
        wisWoord->click();
        QCOMPARE(vragen.vragen.size(), 1);
        QVERIFY2(vragen.vragen[0].startsWith(QStringLiteral("'fijn' van de lijst 'mijn missers' van 'Sara' halen?\n\nEr "
                                                            "wordt geen oefening verwijderd")),
                 qPrintable(vragen.vragen[0]));
        const QString notities = p.eigen() + QStringLiteral("/gewist");
        QVERIFY(QDir(notities).isEmpty());
        QCOMPARE(missers->rowCount(), 9);
        // Ja (Delete in the list asks the same): off the list here and in the
        // game, the exercises kept.
        missers->selectRow(1);
        missers->setFocus();
        vragen.jaNeeAntwoorden << true;
        QTest::keyClick(missers, Qt::Key_Delete);
        QCOMPARE(vragen.vragen.size(), 2);
        QCOMPARE(vragen.vragen[1], vragen.vragen[0]);
        QVERIFY(QFileInfo::exists(p.eigenLijst(QStringLiteral("Week 10"))));
        QCOMPARE(QDir(notities).entryList(QDir::Files).size(), 1);
        QCOMPARE(missers->rowCount(), 8);
        QVERIFY(!rijen(missers).contains(QStringLiteral("fijn|fein")));
        QCOMPARE(Lezer(p.opslag()).nogTeOefenen(QStringLiteral("Sara")).size(), 8);
        QVERIFY(!Lezer(p.opslag()).nogTeOefenen(QStringLiteral("Sara")).contains(QStringLiteral("fijn")));
        QCOMPARE(tekstVan(v, "spellingKop"), QStringLiteral("Sara verwart ei en ij (fijn \u2192 fein, trein \u2192 trijn, ijs \u2192 eis)"));
        QCOMPARE(v.statusBar()->currentMessage(), QStringLiteral("'fijn' is van de missers van 'Sara' gehaald"));

        // All of them.
        vragen.jaNeeAntwoorden << true;
        wisAlles->click();
        QVERIFY(vragen.vragen.last().startsWith(QStringLiteral("Alle 8 woorden van de lijst 'mijn missers' van 'Sara' halen?")));
        QCOMPARE(missers->rowCount(), 0);
        QVERIFY(!wisAlles->isEnabled() && !wisWoord->isEnabled());
        QVERIFY(Lezer(p.opslag()).nogTeOefenen(QStringLiteral("Sara")).isEmpty());
        QCOMPARE(Lezer(p.opslag()).nogTeOefenen(QStringLiteral("Bram")).size(), 4);
        QCOMPARE(Lezer(p.opslag()).oefeningen(QStringLiteral("Sara")).size(), 16);
        QCOMPARE(v.statusBar()->currentMessage(), QStringLiteral("De missers van 'Sara' zijn gewist"));
        QVERIFY(vragen.meldingen.isEmpty());
    }

    void missersDieNietGewistKunnenWorden()
    {
        Plaats p;
        vulSpelling(p.opslag());
        // Where the note goes, a file: nothing can be written there.
        QVERIFY(schrijf(p.eigen() + QStringLiteral("/gewist"), "geen map"));
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        v.toonKind(QStringLiteral("Bram"));
        auto *missers = v.findChild<QTableWidget *>(QStringLiteral("missersTabel"));
        QCOMPARE(missers->rowCount(), 4);
        missers->selectRow(0);
        vragen.jaNeeAntwoorden << true;
        v.findChild<QPushButton *>(QStringLiteral("wisWoordKnop"))->click();
        QCOMPARE(vragen.meldingen.size(), 1);
        QVERIFY(vragen.meldingen[0].fout);
        QVERIFY2(vragen.meldingen[0].tekst.startsWith(QStringLiteral("'bord' is niet gewist: "))
                     && vragen.meldingen[0].tekst.endsWith(QStringLiteral(". Probeer het later opnieuw.")),
                 qPrintable(vragen.meldingen[0].tekst));
        QCOMPARE(missers->rowCount(), 4);
        QCOMPARE(Lezer(p.opslag()).nogTeOefenen(QStringLiteral("Bram")).size(), 4);
        QCOMPARE(lees(p.eigen() + QStringLiteral("/gewist")), QByteArray("geen map"));
    }

    // The class's spelling is read on the thread for long reads: the tab says
    // so, shows the rest at once, and fills in what it read.
    void deSpellingVanDeKlas()
    {
        Plaats p;
        vulSpelling(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("tabs"));
        GroepTab &groep = v.groepTab();
        QSignalSpy gelezen(&groep, &GroepTab::spellingGelezen);
        tabs->setCurrentIndex(2);
        QVERIFY(groep.leestNog());
        QCOMPARE(tekstVan(v, "klasKop"), QStringLiteral("bezig met lezen\u2026"));
        QCOMPARE(kolom(v, GroepsModel::TeOefenen),
                 (QStringList{QStringLiteral("Bram|\u2026"), QStringLiteral("Noor|\u2026"), QStringLiteral("Sara|\u2026")}));
        // The time practised this week and the week before, there at once.
        QCOMPARE(kolom(v, GroepsModel::Tijd),
                 (QStringList{QStringLiteral("Bram|1 min (< 1 min)"), QStringLiteral("Noor|1 min (0 min)"),
                              QStringLiteral("Sara|4 min (0 min)")}));
        QVERIFY(gelezen.wait(20000));
        QVERIFY(!groep.leestNog());
        QCOMPARE(tekstVan(v, "klasKop"),
                 QStringLiteral("De laatste vier weken ging in de klas het vaakst mis: ei/ij-woorden (6 keer fout), "
                                "langermaakwoorden (5 keer fout) en klankgroepwoorden met lange klank (2 keer fout)."));
        QCOMPARE(rijen(v.findChild<QTableWidget *>(QStringLiteral("klasCategorieTabel"))).value(0),
                 QStringLiteral("ei/ij-woord|4|6"));
        QCOMPARE(kolom(v, GroepsModel::TeOefenen),
                 (QStringList{QStringLiteral("Bram|langermaakwoorden"), QStringLiteral("Noor|\u2013"),
                              QStringLiteral("Sara|ei/ij-woorden")}));

        // Another period asked for while one is read: only the last one shows.
        gelezen.clear();
        groep.kiesPeriode(Periode::DezeWeek);
        groep.kiesPeriode(Periode::Alles);
        QVERIFY(groep.leestNog());
        QVERIFY(gelezen.wait(20000));
        QCOMPARE(gelezen.size(), 1);
        QCOMPARE(groep.klasSpelling().periode, Periode::Alles);
        QVERIFY2(tekstVan(v, "klasKop").startsWith(QStringLiteral("Tot nu toe ging in de klas het vaakst mis: ei/ij-woorden "
                                                                  "(6 keer fout), langermaakwoorden (5 keer fout)")),
                 qPrintable(tekstVan(v, "klasKop")));
    }

    // A class folder with a file that is no database: the class's spelling is
    // read from the others, and says which file it left out.
    void deKlasMetEenKapotBestand()
    {
        QTemporaryDir map;
        const QString klas = map.filePath(QStringLiteral("klas"));
        QVERIFY(QDir().mkpath(klas));
        const Opslag opslag(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {}, klas, QStringLiteral("pc1")});
        vulSpelling(opslag);
        const QString kapot = klas + QStringLiteral("/verslagen/pc2.sqlite");
        QVERIFY(schrijf(kapot, QByteArray(4096, 'x')));
        NepVragen vragen;
        BeheerVenster v(opslag, vragen, nu);
        GroepTab &groep = v.groepTab();
        QSignalSpy gelezen(&groep, &GroepTab::spellingGelezen);
        v.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(2);
        QVERIFY(gelezen.wait(20000));
        QCOMPARE(groep.klasSpelling().nietGelezen.size(), 1);
        QCOMPARE(groep.klasSpelling().nietGelezen[0].bestand, kapot);
        QVERIFY(tekstVan(v, "klasKop").startsWith(QStringLiteral("De laatste vier weken ging in de klas het vaakst mis: "
                                                                 "ei/ij-woorden (6 keer fout)")));
    }

    // The records change while the class's spelling is read (a child removed):
    // what was being read is never shown, and the tab reads again.
    void eenLeesVanVoorEenVerwijderingTeltNiet()
    {
        Plaats p;
        vulSpelling(p.opslag());
        NepVragen vragen;
        BeheerVenster v(p.opslag(), vragen, nu);
        GroepTab &groep = v.groepTab();
        QSignalSpy gelezen(&groep, &GroepTab::spellingGelezen);
        v.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(2);
        QVERIFY(groep.leestNog());
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << true;
        QVERIFY(v.verwijderKind());
        QVERIFY(groep.leestNog());
        QVERIFY(gelezen.wait(20000));
        QCOMPARE(gelezen.size(), 1);
        QCOMPARE(groep.klasSpelling().cijfers.teOefenen.size(), 2);
        QCOMPARE(kolom(v, GroepsModel::TeOefenen),
                 (QStringList{QStringLiteral("Noor|\u2013"), QStringLiteral("Sara|ei/ij-woorden")}));
        QVERIFY(!tekstVan(v, "klasKop").contains(QStringLiteral("langermaakwoorden (5")));
    }

    // A series without a right answer between two fast ones: the speed's line
    // goes from one to the other, and nothing of it drops to the bottom.
    void eenReeksZonderGoedZakNietNaarNul()
    {
        const auto reeks = [](int uur, double goed, std::optional<double> snelheid) {
            ReeksCijfers r;
            r.begin = lokaal(2026, 3, 2, uur, 0);
            r.aandeelGoed = goed;
            r.lettersPerMinuut = snelheid.value_or(0);
            r.snelheid = snelheid;
            return r;
        };
        GrafiekVeld veld;
        veld.resize(600, 300);
        veld.zetData(maakGrafiek({reeks(9, 1.0, 40.0), reeks(10, 0.0, std::nullopt), reeks(11, 1.0, 40.0)}));
        const QImage beeld = veld.grab().toImage();
        // The speed's colour (its line and dots, not the darker labels of its axis).
        const auto oranje = [&beeld](int x, int y) {
            const QColor c = beeld.pixelColor(x, y);
            return c.red() > 190 && c.green() > 70 && c.green() < 130 && c.blue() < 60;
        };
        int boven = 0;
        int onder = 0;
        for (int x = beeld.width() / 4; x < beeld.width() * 3 / 4; ++x) {
            // Below the legend, down to the upper part of the plot.
            for (int y = beeld.height() / 10; y < beeld.height() * 2 / 5; ++y)
                boven += oranje(x, y);
            for (int y = beeld.height() / 2; y < beeld.height() * 9 / 10; ++y)
                onder += oranje(x, y);
        }
        QVERIFY2(boven > 100, qPrintable(QString::number(boven)));
        QCOMPARE(onder, 0);
    }
};

QTEST_MAIN(TstBeheerVenster)
#include "tst_beheervenster.moc"
