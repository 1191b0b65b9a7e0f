// SPDX-License-Identifier: GPL-3.0-or-later
// The missed words for the settings panel come at once, whatever the records'
// read is doing: the read runs on a thread of its own, and the panel gets what
// was read last. Asked while a read is held up (a locked file, a slow network),
// the game's thread returns and its event loop runs.

#include "lezer.h"
#include "missersbron.h"
#include "opslag.h"
#include "schrijver.h"
#include "verslaghulp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <condition_variable>
#include <mutex>

class tst_MissersBron : public QObject {
    Q_OBJECT
private slots:
    void antwoordtTerwijlHetLezenVastZit();
    void volgtWatVastgelegdWordt();
    void deCategorieOmTeOefenen();
};

void tst_MissersBron::antwoordtTerwijlHetLezenVastZit()
{
    std::mutex m;
    std::condition_variable los;
    bool vrij = false;
    int gelezen = 0;
    std::atomic<int> gemeld{0};
    verslag::MissersBron bron([&](const QString &speler) {
        std::unique_lock l(m);
        los.wait(l, [&] { return vrij; });
        ++gelezen;
        return QStringList{speler + QStringLiteral("-woord")};
    });
    bron.zetBijgewerkt([&] { ++gemeld; });

    // The read is held; the game's thread asks twice and goes on, and a timer
    // of its event loop fires meanwhile.
    QCOMPARE(bron.woorden(QStringLiteral("Anna")), QStringList());
    bool getikt = false;
    QTimer::singleShot(0, [&] { getikt = true; });
    QTRY_VERIFY(getikt);
    QCOMPARE(bron.woorden(QStringLiteral("Anna")), QStringList());
    {
        const std::lock_guard l(m);
        vrij = true;
    }
    los.notify_all();
    QTRY_COMPARE(bron.woorden(QStringLiteral("Anna")), QStringList{QStringLiteral("Anna-woord")});
    QTRY_COMPARE(gemeld.load(), 1);
    // Another player: nothing of the one before.
    QCOMPARE(bron.woorden(QStringLiteral("Bram")), QStringList());
    QTRY_COMPARE(bron.woorden(QStringLiteral("Bram")), QStringList{QStringLiteral("Bram-woord")});
}

void tst_MissersBron::volgtWatVastgelegdWordt()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    verslag::MissersBron bron(opslag);
    Schrijver s(opslag);
    s.naVastleggen([&] { bron.vernieuw(); });
    QTRY_COMPARE(bron.woorden(QStringLiteral("Anna")), QStringList());
    const QDateTime begin = QDateTime::currentDateTime();
    s.schrijf(hulp::oefening(QStringLiteral("Anna"), QStringLiteral("konijn"), Oordeel::Fout, begin.addSecs(5),
                             QStringLiteral("r1"), begin));
    QVERIFY(s.wachtTotKlaar());
    QTRY_COMPARE(bron.woorden(QStringLiteral("Anna")), QStringList{QStringLiteral("konijn")});
}

void tst_MissersBron::deCategorieOmTeOefenen()
{
    QTemporaryDir map;
    const Opslag opslag({map.filePath(QStringLiteral("eigen")), {}, {}, QStringLiteral("pc-a")});
    verslag::MissersBron bron(opslag);
    Schrijver s(opslag);
    s.naVastleggen([&] { bron.vernieuw(); });
    QTRY_COMPARE(bron.woorden(QStringLiteral("Sara")), QStringList());
    QCOMPARE(bron.oefenCategorie(QStringLiteral("Sara")), std::nullopt);
    const QDateTime begin = QDateTime::currentDateTime().addSecs(-60);
    int n = 0;
    for (const auto &[woord, antwoord] : {std::pair("fijn", "fein"), {"trein", "trijn"}, {"boom", "bom"}}) {
        Oefening o = hulp::oefening(QStringLiteral("Sara"), woord, Oordeel::Fout, begin.addSecs(++n), QStringLiteral("r1"), begin);
        o.antwoord = antwoord;
        s.schrijf(o);
    }
    QVERIFY(s.wachtTotKlaar());
    // Two ei/ij words wrong: not yet a category to practise.
    QTRY_COMPARE(bron.woorden(QStringLiteral("Sara")).size(), 3);
    QCOMPARE(bron.oefenCategorie(QStringLiteral("Sara")), std::nullopt);
    Oefening o = hulp::oefening(QStringLiteral("Sara"), QStringLiteral("klein"), Oordeel::Fout, begin.addSecs(10),
                                QStringLiteral("r1"), begin);
    o.antwoord = QStringLiteral("klijn");
    s.schrijf(o);
    QVERIFY(s.wachtTotKlaar());
    QTRY_COMPARE(bron.oefenCategorie(QStringLiteral("Sara")),
                 (OefenCategorie{spelling::Categorie::EiIj, 3, {"klein", "trein", "fijn"}}));
    QCOMPARE(bron.woorden(QStringLiteral("Sara")).front(), QStringLiteral("klein"));
}

QTEST_GUILESS_MAIN(tst_MissersBron)
#include "tst_missersbron.moc"
