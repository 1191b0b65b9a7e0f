// SPDX-License-Identifier: GPL-3.0-or-later
// A bad Help.txt under the help screen: missing, empty, huge, binary, truncated
// or unreadable. The screen opens, scrolls what it could read (never more than
// 3000 lines) and can always be closed.

#include "frmhelp.h"
#include "helpscroller.h"
#include "paden.h"
#include "slecht.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using slecht::Soort;

namespace {
QByteArray genummerd(int van, int tot)
{
    QByteArray b;
    for (int i = van; i <= tot; ++i)
        b += "Regel " + QByteArray::number(i) + "\r\n";
    return b;
}
} // namespace

class TstSlechteHelp : public QObject {
    Q_OBJECT
private slots:
    void helpTekst_data()
    {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<QByteArray>("enorm");
        QTest::addColumn<int>("regels"); // -1: anything up to 3000
        QTest::addColumn<bool>("sluitenMeteen");
        // Missing and unreadable count as an empty text with "Sluiten" shown at once.
        QTest::newRow("missing") << Soort::Ontbreekt << QByteArray() << 0 << true;
        QTest::newRow("empty") << Soort::Leeg << QByteArray() << 0 << false;
        QTest::newRow("huge: 100000 lines") << Soort::Enorm << genummerd(1, 100000) << 3000 << false;
        // No CR at all: one line, of which only the middle could ever show.
        QTest::newRow("huge: one line of 3 MB")
            << Soort::Enorm
            << QByteArray(1536 * 1024, 'a') + "MIDDEN" + QByteArray(1536 * 1024, 'b') << 1 << false;
        QTest::newRow("binary") << Soort::Binair << QByteArray() << -1 << false;
        QTest::newRow("truncated") << Soort::Afgekapt << QByteArray() << 5 << false;
        QTest::newRow("unreadable") << Soort::Onleesbaar << QByteArray() << 0 << true;
    }
    void helpTekst()
    {
        QFETCH(Soort, soort);
        QFETCH(QByteArray, enorm);
        QFETCH(int, regels);
        QFETCH(bool, sluitenMeteen);
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Data")));
        slecht::maak(map.filePath(QStringLiteral("Data/Help.txt")), soort, genummerd(1, 10), enorm);

        QPointer<frmHelp> w = new frmHelp(Paden(map.path()));
        QVERIFY(w->aantalRegels() >= 0 && w->aantalRegels() <= helpscroller::MaxRegels);
        QCOMPARE(w->helpRegels().size(), w->aantalRegels());
        if (regels >= 0)
            QCOMPARE(w->aantalRegels(), regels);
        if (soort == Soort::Enorm && regels == 3000) {
            QCOMPARE(w->helpRegels().first(), QStringLiteral("Regel 1"));
            QCOMPARE(w->helpRegels().last(), QStringLiteral("Regel 3000"));
        }
        if (soort == Soort::Enorm && regels == 1) {
            const QString &regel = w->helpRegels().first();
            QCOMPARE(regel.size(), helpscroller::MaxTekens);
            QCOMPARE(regel.count(QLatin1Char('a')), regel.count(QLatin1Char('b')));
            QVERIFY(regel.contains(QStringLiteral("MIDDEN")));
        }
        if (soort == Soort::Afgekapt) {
            // "Regel 5\r\n" ends at byte 45 of 91: the half cuts line 6 to "R".
            QCOMPARE(w->helpRegels().value(3), QStringLiteral("Regel 4"));
        }
        QCOMPARE(w->cmdEinde->isVisibleTo(w), sluitenMeteen);

        // A stretch of ticks that brings the first lines into view.
        const int begin = w->beginY();
        for (int k = 0; k < 40; ++k)
            w->tmrVeld_Timer();
        QCOMPARE(w->beginY(), begin - 40);
        QVERIFY(!w->getoond().isNull());

        // Closing always works, the button shown or not.
        w->cmdEinde_Click();
        QTRY_VERIFY(w.isNull());
    }

    // Of a file of 200 MB with few lines only the start is read, once, at
    // opening; what lies beyond never reaches the scroller.
    void groteHelp_alleenHetBegin()
    {
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Data")));
        const QString pad = map.filePath(QStringLiteral("Data/Help.txt"));
        {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Uitleg\r\n");
            // A sparse file: 200 MB of NULs that take no disk space.
            QVERIFY(f.resize(200 * 1024 * 1024));
            QVERIFY(f.seek(f.size()));
            f.write("\r\nachteraan\r\n");
        }
        QPointer<frmHelp> w = new frmHelp(Paden(map.path()));
        QCOMPARE(w->aantalRegels(), 2);
        QCOMPARE(w->helpRegels().first(), QStringLiteral("Uitleg"));
        QCOMPARE(w->helpRegels().last(), QString(helpscroller::MaxTekens, QChar(0)));
        w->cmdEinde_Click();
        QTRY_VERIFY(w.isNull());
    }
};

QTEST_MAIN(TstSlechteHelp)
#include "tst_slechtehelp.moc"
