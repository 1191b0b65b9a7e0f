// SPDX-License-Identifier: GPL-3.0-or-later
// The window's thread for long reads: a read runs there with a reader of its
// own and hands back on the window's thread; a newer read takes the place of
// one that runs; stop() and the end break off a read that runs and wait for
// it. The reads here wait for the test, or run until broken off, so nothing
// hangs on the machine's speed.

#include "../verslag/verslaghulp.h"
#include "leesdraad.h"
#include "lezer.h"
#include "schrijver.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <future>

using beheer::LeesDraad;

namespace {
struct Plaats {
    QTemporaryDir map;
    Opslag opslag() const
    {
        return Opslag(Opslag::Bron{map.filePath(QStringLiteral("eigen")), {}, QString(), QStringLiteral("proef")});
    }
};

bool vul(const Opslag &opslag)
{
    Schrijver s(opslag);
    const QDateTime begin = hulp::lokaal(2026, 3, 2, 10, 0);
    s.schrijf(hulp::oefening(QStringLiteral("Bram"), QStringLiteral("fijn"), Oordeel::Goed, begin.addSecs(5),
                             QStringLiteral("b1"), begin));
    s.schrijf(hulp::oefening(QStringLiteral("Anna"), QStringLiteral("hond"), Oordeel::Fout, begin.addSecs(9),
                             QStringLiteral("a1"), begin));
    return s.wachtTotKlaar();
}

// Reads until the reader is broken off; says it began, and that it was stopped.
struct TotAfgebroken {
    std::atomic<bool> begonnen{false};
    std::atomic<bool> afgebroken{false};
    std::function<int(const Lezer &)> lees()
    {
        return [this](const Lezer &lezer) {
            begonnen = true;
            while (lezer.nietGelezen().isEmpty())
                lezer.spelers();
            afgebroken = true;
            return 0;
        };
    }
};
} // namespace

class TstLeesDraad : public QObject {
    Q_OBJECT
private slots:
    void leestEldersEnGeeftHierTerug()
    {
        Plaats p;
        QVERIFY(vul(p.opslag()));
        LeesDraad draad(p.opslag());
        QSignalSpy bezig(&draad, &LeesDraad::bezigVeranderd);
        std::atomic<QThread *> daar{nullptr};
        QThread *terugOp = nullptr;
        QStringList gelezen;
        draad.lees<QStringList>(
            [&daar](const Lezer &lezer) {
                daar = QThread::currentThread();
                return lezer.spelers();
            },
            [&](QStringList spelers) {
                terugOp = QThread::currentThread();
                gelezen = std::move(spelers);
            });
        // Handed back through the event loop, never within the call.
        QVERIFY(draad.bezig());
        QVERIFY(gelezen.isEmpty());
        QTRY_VERIFY(!draad.bezig());
        QCOMPARE(gelezen, (QStringList{QStringLiteral("Anna"), QStringLiteral("Bram")}));
        QVERIFY(daar.load() != nullptr);
        QVERIFY(daar.load() != QThread::currentThread());
        QCOMPARE(terugOp, QThread::currentThread());
        QCOMPARE(bezig.count(), 2);
        QCOMPARE(bezig[0][0].toBool(), true);
        QCOMPARE(bezig[1][0].toBool(), false);
    }

    void eenNieuweLeesNeemtDePlaatsIn()
    {
        Plaats p;
        QVERIFY(vul(p.opslag()));
        LeesDraad draad(p.opslag());
        std::promise<void> los;
        std::shared_future<void> wacht = los.get_future().share();
        std::atomic<bool> eersteLoopt{false};
        QStringList terug;
        draad.lees<QString>(
            [&eersteLoopt, wacht](const Lezer &) {
                eersteLoopt = true;
                wacht.wait();
                return QStringLiteral("eerste");
            },
            [&terug](QString s) { terug << s; });
        QTRY_VERIFY(eersteLoopt.load());
        // Asked while the first waits: the second is the one that counts.
        draad.lees<QString>([](const Lezer &lezer) { return lezer.spelers().join(QLatin1Char(',')); },
                            [&terug](QString s) { terug << s; });
        los.set_value();
        QTRY_VERIFY(!draad.bezig());
        QCOMPARE(terug, QStringList{QStringLiteral("Anna,Bram")});
    }

    void stopEnHetEindeBrekenAf_data()
    {
        QTest::addColumn<bool>("weg"); // the thread's owner goes, rather than stop()
        QTest::newRow("stop") << false;
        QTest::newRow("the end") << true;
    }

    void stopEnHetEindeBrekenAf()
    {
        QFETCH(bool, weg);
        Plaats p;
        QVERIFY(vul(p.opslag()));
        auto draad = std::make_unique<LeesDraad>(p.opslag());
        TotAfgebroken lees;
        bool klaar = false;
        draad->lees<int>(lees.lees(), [&klaar](int) { klaar = true; });
        QTRY_VERIFY(lees.begonnen.load());
        // Returns only once the read has stopped: it would read for ever.
        if (weg)
            draad.reset();
        else
            draad->stop();
        QVERIFY(lees.afgebroken.load());
        if (!weg) {
            QVERIFY(!draad->bezig());
            QCoreApplication::processEvents();
            QVERIFY(!klaar);
            // And the thread reads again after it.
            QStringList gelezen;
            draad->lees<QStringList>([](const Lezer &lezer) { return lezer.spelers(); },
                                     [&gelezen](QStringList s) { gelezen = std::move(s); });
            QTRY_VERIFY(!draad->bezig());
            QCOMPARE(gelezen.size(), 2);
        }
        QVERIFY(!klaar);
    }
};

QTEST_GUILESS_MAIN(TstLeesDraad)
#include "tst_leesdraad.moc"
