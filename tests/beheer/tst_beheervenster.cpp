// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's window with its questions answered by the test: lists made,
// renamed, saved whole, saved by two windows at once, refused by the disk,
// deleted, copied from a folder for everyone and imported; the records shown,
// exported and a child removed, from a database the real writer made.

#include "../verslag/verslaghulp.h"
#include "beheervenster.h"
#include "bewaren.h"
#include "csv.h"
#include "eigenlijst.h"
#include "grafiek.h"
#include "groep.h"
#include "lezer.h"
#include "lijstentab.h"
#include "nepvragen.h"
#include "schrijver.h"
#include "scoretabel.h"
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
bool schrijf(const QString &pad, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

// A user's data folder, a folder for everyone, and no class folder.
struct Plaats {
    QTemporaryDir map;
    Opslag opslag() const
    {
        return Opslag(Opslag::Bron{eigen(), {map.filePath(QStringLiteral("systeem"))}, QString(), QStringLiteral("proef")});
    }
    QString eigen() const { return map.filePath(QStringLiteral("eigen")); }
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
    return lokaal(2026, 3, 5, 15, 0);
}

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
    vak(v)->moveCursor(QTextCursor::End);
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i > 0)
            QTest::keyClick(vak(v), Qt::Key_Return);
        for (const QChar c : regels[i]) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(vak(v), c.toLatin1());
            } else {
                // A key of a keyboard with accents: QTest's own clicks are ASCII only.
                QKeyEvent in(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent uit(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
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
} // namespace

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
        QTest::newRow("50,000 lines") << 50000 << 6 << qint64(0) << eigenlijst::MaxRegels;
        // Lines of 200 characters and their CR LF: 324 whole lines in 64 KB.
        QTest::newRow("100 MB") << 400 << 200 << qint64(100) * 1024 * 1024 << int(eigenlijst::MaxBytes / 202);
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
        auto *gemist = v.findChild<QTableWidget *>(QStringLiteral("gemistTabel"));
        QCOMPARE(gemist->item(0, 0)->text(), QStringLiteral("fiets"));
        QCOMPARE(gemist->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(gemist->rowCount(), 1);
        auto *gespeeld = v.findChild<QTableWidget *>(QStringLiteral("gespeeldTabel"));
        QCOMPARE(gespeeld->rowCount(), 2);
        QCOMPARE(gespeeld->item(0, 0)->text(), QStringLiteral("Week 3"));
        QCOMPARE(gespeeld->item(0, 1)->text(), QStringLiteral("2"));

        kind->setCurrentText(QStringLiteral("Bram"));
        QCOMPARE(v.findChild<GrafiekVeld *>(QStringLiteral("grafiek"))->data().goed.size(), 1);
        QCOMPARE(gemist->rowCount(), 2);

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
        tabs->setCurrentIndex(2);
        auto *tabel = v.findChild<QTableView *>(QStringLiteral("groepTabel"));
        const QModelIndex bram = tabel->model()->index(1, GroepsModel::Kind);
        QCOMPARE(bram.data().toString(), QStringLiteral("Bram"));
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
        kind->setCurrentText(QStringLiteral("Bram"));
        // Nee: nothing goes.
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << false;
        QVERIFY(!v.verwijderKind());
        QCOMPARE(vragen.vragen[0], QStringLiteral("Van welk kind? [Bram|Anna]"));
        QVERIFY(vragen.vragen[1].startsWith(QStringLiteral("Alle oefeningen van 'Bram' worden verwijderd")));
        QVERIFY(!vragen.vragen[1].contains(QStringLiteral("klasmap")));
        QCOMPARE(Lezer(p.opslag()).spelers(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bram")}));
        // Ja: gone from the record and from every view of the window.
        vragen.keuzes << QStringLiteral("Bram");
        vragen.jaNeeAntwoorden << true;
        QVERIFY(v.verwijderKind());
        QVERIFY(vragen.meldingen.isEmpty());
        QCOMPARE(Lezer(p.opslag()).spelers(), QStringList{QStringLiteral("Anna")});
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
};

QTEST_MAIN(TstBeheerVenster)
#include "tst_beheervenster.moc"
