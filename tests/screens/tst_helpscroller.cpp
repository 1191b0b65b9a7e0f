// SPDX-License-Identifier: GPL-3.0-or-later
// The help scroller's rules: reading Help.txt, line colours, pass end, gradient.
#include "helpscroller.h"

#include <QTest>

using namespace helpscroller;

// Feeds fixed bytes and numbers to the helpscroller functions and compares the results with values
// written out here or worked out from MaxTekens and H. A slot ending in _data fills a table, and
// QTest runs the slot without that ending once for each row, so column names and types must match
// the QFETCH calls. The other slots make their own input. No slot leaves state behind for another,
// so they can run in any order.
class tst_helpscroller : public QObject {
    Q_OBJECT
private slots:
    void leesRegels_splitsAlleenOpCr_data();
    void leesRegels_splitsAlleenOpCr();
    void leesRegels_middenVanEenLangeUtf8Regel();
    void leesRegels_houdtOpNa3000_data();
    void leesRegels_houdtOpNa3000();
    void regelKleur_volgtDeHoogte_data();
    void regelKleur_volgtDeHoogte();
    void pasEindigtPasBovenMin25();
    void verloopLooptVanBlauwNaarZwart();
};

namespace {
// `n` times e-acute in UTF-8, two bytes each.
QByteArray slechtsE(int n)
{
    QByteArray b;
    // Gives 2n bytes for n characters, so a test can tell a limit on bytes from one on characters.
    for (int i = 0; i < n; ++i)
        b += "\xC3\xA9";
    return b;
}
} // namespace

void tst_helpscroller::leesRegels_splitsAlleenOpCr_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("regels");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // CR LF ends a line rather than separating two, so no empty third line follows "twee".
    QTest::newRow("CR LF, last line ended") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
    QTest::newRow("last line without end") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
    QTest::newRow("lone CR ends a line") << QByteArray("een\rtwee") << QStringList{"een", "twee"};
    QTest::newRow("lone LF stays") << QByteArray("een\ntwee\r\ndrie")
                                   << QStringList{"een\ntwee", "drie"};
    // Four line ends give four lines, the last of them empty.
    QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx\r\n\r\n") << QStringList{"", "", "x", ""};
    // The first CR ends "a"; the second pairs with the LF and ends an empty line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    // These bytes are not valid UTF-8, so the row passes only if the text is read as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("\x80 caf\xe9 \x93z\x94")
                                  << QStringList{QString::fromUtf8("€ café “z”")};
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF" "Uitleg\r\ncaf\xC3\xA9")
                                                << QStringList{"Uitleg", QStringLiteral("caf\u00e9")};
    // The literal is split because c, a and f are hex digits and would otherwise join the \xBF
    // escape. The mark is dropped, yet the lone E9 after it still counts as Windows-1252.
    QTest::newRow("Windows-1252 after a mark") << QByteArray("\xEF\xBB\xBF" "caf\xe9")
                                               << QStringList{QStringLiteral("caf\u00e9")};
}

void tst_helpscroller::leesRegels_splitsAlleenOpCr()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, regels);
    QCOMPARE(leesRegels(bytes), regels);
}

void tst_helpscroller::leesRegels_middenVanEenLangeUtf8Regel()
{
    const QByteArray kant = slechtsE(1501);
    // 1501 + 6 + 1501 makes 3008 characters in 6010 bytes.
    const QStringList regels = leesRegels(kant + "MIDDEN" + kant + "\r\nnog een");
    QCOMPARE(regels.size(), 2);
    const QString &regel = regels[0];
    QCOMPARE(regel.size(), MaxTekens);
    QVERIFY(regel.contains(QStringLiteral("MIDDEN")));
    // Cut between characters, never inside one.
    QCOMPARE(regel.count(QChar(0xE9)), MaxTekens - 6);
    // Both ends lose the same amount, so the word stays in the middle.
    QCOMPARE(regel.indexOf(QStringLiteral("MIDDEN")), (MaxTekens - 6) / 2);
    QCOMPARE(regels[1], QStringLiteral("nog een"));
}

void tst_helpscroller::leesRegels_houdtOpNa3000_data()
{
    QTest::addColumn<int>("inBestand");
    QTest::addColumn<int>("gelezen");
    QTest::newRow("2999") << 2999 << 2999;
    QTest::newRow("3000 read whole") << 3000 << 3000;
    QTest::newRow("3001 gives 3000") << 3001 << 3000;
}

void tst_helpscroller::leesRegels_houdtOpNa3000()
{
    QFETCH(int, inBestand);
    QFETCH(int, gelezen);
    QByteArray bytes;
    // Numbering from 1 puts each line's position in its text, so the last line shows that the
    // first 3000 are kept.
    for (int i = 1; i <= inBestand; ++i)
        bytes += "regel " + QByteArray::number(i) + "\r\n";
    const QStringList regels = leesRegels(bytes);
    QCOMPARE(regels.size(), gelezen);
    QCOMPARE(regels.first(), QStringLiteral("regel 1"));
    QCOMPARE(regels.last(), QStringLiteral("regel %1").arg(gelezen));
}

void tst_helpscroller::regelKleur_volgtDeHoogte_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("kleur");
    QTest::newRow("below the area") << 400 << QColor(255, 255, 255);
    QTest::newRow("245 white") << 245 << QColor(255, 255, 255);
    QTest::newRow("244 capped to white") << 244 << QColor(255, 255, 255);
    QTest::newRow("235 last full red") << 235 << QColor(255, 255, 255);
    // From 31 to 234 red and green fit y * 255 / 235, rounded: 234 gives 253.9, so 254, and 100
    // gives 108.5, so 109.
    QTest::newRow("234") << 234 << QColor(254, 254, 255);
    QTest::newRow("100") << 100 << QColor(109, 109, 255);
    QTest::newRow("31 palest blue") << 31 << QColor(34, 34, 255);
    // The colour jumps here: y 31 is still full blue, y 30 has no blue left.
    QTest::newRow("30 black") << 30 << QColor(0, 0, 0);
    QTest::newRow("above the area") << -20 << QColor(0, 0, 0);
}

void tst_helpscroller::regelKleur_volgtDeHoogte()
{
    QFETCH(int, y);
    QFETCH(QColor, kleur);
    QCOMPARE(regelKleur(y), kleur);
}

void tst_helpscroller::pasEindigtPasBovenMin25()
{
    // The bound is strict: a last line at -25 keeps the pass going, one pixel higher ends it.
    QVERIFY(!eindeVanPas(3, 3, -25));
    QVERIFY(eindeVanPas(3, 3, -26));
    QVERIFY(!eindeVanPas(2, 3, -100)); // only the last line ends a pass
    // The last of n lines reaches -26 on tick 18n + H + 27, BeginY starting at H.
    const int n = 5;
    // The first tick still has BeginY at H, hence the minus 1. For n = 5 the pass takes 117 + H
    // ticks, so BeginY ends at -116.
    const int beginYOpLaatsteTik = H - (pasLengte(n) - 1);
    QVERIFY(eindeVanPas(n, n, regelY(n, beginYOpLaatsteTik)));
    // One tick earlier must not end the pass, which pins pasLengte to the exact tick.
    QVERIFY(!eindeVanPas(n, n, regelY(n, beginYOpLaatsteTik + 1)));
}

void tst_helpscroller::verloopLooptVanBlauwNaarZwart()
{
    const QList<int> blauw = verloop(H);
    QCOMPARE(blauw.size(), H);
    QVERIFY2(blauw.first() >= 254, qPrintable(QString::number(blauw.first())));
    QVERIFY2(blauw.last() <= 1, qPrintable(QString::number(blauw.last())));
    for (int p = 0; p < H; ++p) {
        if (p > 0)
            QVERIFY2(blauw[p] <= blauw[p - 1], qPrintable(QStringLiteral("row %1").arg(p)));
        // The ideal value is taken at the middle of the row, so row 0 lies just under 255 and the
        // last row just above 0. The margin of 1.5 leaves room for rounding.
        const double verwacht = 255.0 * (1.0 - (p + 0.5) / H);
        QVERIFY2(std::abs(blauw[p] - verwacht) <= 1.5,
                 qPrintable(QStringLiteral("row %1: %2, expected about %3").arg(p).arg(blauw[p]).arg(verwacht)));
    }
}

QTEST_APPLESS_MAIN(tst_helpscroller)
#include "tst_helpscroller.moc"
