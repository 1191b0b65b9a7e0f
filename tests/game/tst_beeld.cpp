// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are decoded for the size they are shown at, from the file or its
// @2x / @3x drawing, and held at that size only. Also run on a screen with a
// device pixel ratio of 2 (tst_beeld_dpr2), where the same rules ask for twice
// the pixels.

#include "beeld.h"
#include "frmtuimel.h"
#include "plaatje.h"
#include "proef.h"

#include <QImageReader>
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {
void maak(const QString &pad, QSize maat, QColor kleur, const char *formaat = "PNG")
{
    QImage b(maat, QImage::Format_RGB32);
    b.fill(kleur);
    QVERIFY(b.save(pad, formaat));
}

// The drawings of one picture: 40x20 red, 80x40 green, 120x60 blue.
struct Tekeningen {
    QTemporaryDir map;
    QString pad = map.filePath(QStringLiteral("p.png"));
    Tekeningen(bool een = true, bool twee = true, bool drie = true)
    {
        if (een)
            maak(pad, QSize(40, 20), Qt::red);
        if (twee)
            maak(beeld::variant(pad, 2), QSize(80, 40), Qt::green);
        if (drie)
            maak(beeld::variant(pad, 3), QSize(120, 60), Qt::blue);
    }
};

QColor midden(const QImage &b)
{
    return b.pixelColor(b.width() / 2, b.height() / 2);
}

QSize apparaat(const QWidget &w)
{
    const qreal dpr = w.devicePixelRatioF();
    return QSize(int(std::lround(w.width() * dpr)), int(std::lround(w.height() * dpr)));
}
} // namespace

class TstBeeld : public QObject {
    Q_OBJECT
private slots:
    void theLargerDrawingsLieBesideTheFile()
    {
        QCOMPARE(beeld::variant(QStringLiteral("/a/Beeld/loch1.jpg"), 2), QStringLiteral("/a/Beeld/loch1@2x.jpg"));
        QCOMPARE(beeld::variant(QStringLiteral(":/tuimel/logo.gif"), 3), QStringLiteral(":/tuimel/logo@3x.gif"));
        QCOMPARE(beeld::variant(QStringLiteral("/a.b/zonder"), 2), QStringLiteral("/a.b/zonder@2x"));
        QCOMPARE(beeld::variant(QStringLiteral("/a/x.png"), 1), QStringLiteral("/a/x.png"));
    }

    // The smallest drawing at least the size shown, else the largest; always
    // scaled to exactly that size.
    void theDrawingForTheSizeShown_data()
    {
        QTest::addColumn<bool>("een");
        QTest::addColumn<bool>("twee");
        QTest::addColumn<bool>("drie");
        QTest::addColumn<QSize>("doel");
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("exactly 1x") << true << true << true << QSize(40, 20) << QColor(Qt::red);
        QTest::newRow("below 1x") << true << true << true << QSize(30, 15) << QColor(Qt::red);
        QTest::newRow("one pixel over 1x") << true << true << true << QSize(41, 20) << QColor(Qt::green);
        QTest::newRow("taller only") << true << true << true << QSize(40, 21) << QColor(Qt::green);
        QTest::newRow("exactly 2x") << true << true << true << QSize(80, 40) << QColor(Qt::green);
        QTest::newRow("between 2x and 3x") << true << true << true << QSize(100, 50) << QColor(Qt::blue);
        QTest::newRow("beyond 3x: the largest") << true << true << true << QSize(300, 150) << QColor(Qt::blue);
        QTest::newRow("1x alone, enlarged") << true << false << false << QSize(100, 50) << QColor(Qt::red);
        QTest::newRow("no 2x: 3x") << true << false << true << QSize(60, 30) << QColor(Qt::blue);
        QTest::newRow("only a 2x") << false << true << false << QSize(10, 5) << QColor(Qt::green);
    }
    void theDrawingForTheSizeShown()
    {
        QFETCH(bool, een);
        QFETCH(bool, twee);
        QFETCH(bool, drie);
        QFETCH(QSize, doel);
        QFETCH(QColor, kleur);
        Tekeningen t(een, twee, drie);
        const QImage b = beeld::laad(t.pad, doel);
        QCOMPARE(b.size(), doel);
        QCOMPARE(midden(b), kleur);
    }

    // The design's own drawing serves where rounding the design to the screen
    // asks a pixel or two more; a size really beyond it takes the larger drawing.
    void aPixelOfRoundingKeepsTheDrawing_data()
    {
        QTest::addColumn<QSize>("doel");
        QTest::addColumn<int>("gekozen");
        QTest::newRow("the field at scale 1") << QSize(799, 561) << 0;
        QTest::newRow("a pixel wider") << QSize(801, 560) << 0;
        QTest::newRow("ten pixels wider") << QSize(810, 560) << 1;
        QTest::newRow("ten pixels taller") << QSize(800, 570) << 1;
        QTest::newRow("2x less a pixel") << QSize(1601, 1119) << 1;
        QTest::newRow("just over 2x") << QSize(1700, 1190) << 2;
    }
    void aPixelOfRoundingKeepsTheDrawing()
    {
        QFETCH(QSize, doel);
        QFETCH(int, gekozen);
        QCOMPARE(beeld::kies({QSize(800, 560), QSize(1600, 1120), QSize(2400, 1680)}, doel), gekozen);
    }

    void aBadDrawingGivesWayAndAGiantIsRefused()
    {
        Tekeningen t;
        // A 2x that does not decode: the 3x is used instead.
        QFile f(beeld::variant(t.pad, 2));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(64, 'x'));
        f.close();
        QCOMPARE(midden(beeld::laad(t.pad, QSize(60, 30))), QColor(Qt::blue));

        QString reden;
        QVERIFY(beeld::laad(t.map.filePath(QStringLiteral("weg.png")), QSize(10, 10), false, &reden).isNull());
        QVERIFY(reden.contains(QLatin1String("no such file")));
        QVERIFY(beeld::laad(t.pad, QSize(), false, &reden).isNull());

        // A JPEG whose frame header claims 30000 x 30000 pixels: refused, although
        // it could be decoded at an eighth of that.
        QFile reus(t.map.filePath(QStringLiteral("reus.jpg")));
        maak(reus.fileName(), QSize(16, 16), Qt::red, "JPG");
        QVERIFY(reus.open(QIODevice::ReadWrite));
        QByteArray jpg = reus.readAll();
        const qsizetype sof = jpg.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        jpg.replace(sof + 5, 4, QByteArray("\x75\x30\x75\x30", 4));
        reus.seek(0);
        reus.write(jpg);
        reus.close();
        QVERIFY(beeld::laad(reus.fileName(), QSize(100, 100), false, &reden).isNull());
        QVERIFY2(reden.contains(QLatin1String("30000")), qPrintable(reden));
    }

    // Kept in proportion: as large as fits, never squashed.
    void proportionsAreKept_data()
    {
        QTest::addColumn<QSize>("bron");
        QTest::addColumn<QSize>("vak");
        QTest::addColumn<QSize>("verwacht");
        QTest::newRow("tall into wide") << QSize(280, 545) << QSize(465, 417) << QSize(214, 417);
        QTest::newRow("wide into tall") << QSize(400, 100) << QSize(200, 300) << QSize(200, 50);
        QTest::newRow("same shape") << QSize(80, 40) << QSize(160, 80) << QSize(160, 80);
    }
    void proportionsAreKept()
    {
        QFETCH(QSize, bron);
        QFETCH(QSize, vak);
        QFETCH(QSize, verwacht);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("m.png"));
        maak(pad, bron, Qt::darkGreen);
        QCOMPARE(beeld::laad(pad, vak, true).size(), verwacht);
    }

    // A big JPEG is decoded straight to the size shown.
    void aBigJpegComesDownToTheSizeShown()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("wolken1.jpg"));
        maak(pad, QSize(2400, 1680), QColor(40, 90, 200), "JPG");
        const QImage b = beeld::laad(pad, QSize(200, 140));
        QCOMPARE(b.size(), QSize(200, 140));
        const QColor c = midden(b);
        QVERIFY(qAbs(c.red() - 40) < 8 && qAbs(c.green() - 90) < 8 && qAbs(c.blue() - 200) < 8);
    }

    // A drawing a little larger than the size shown, or a pixel short of it, is
    // read a band of rows at a time: the bands meet without a seam or a shifted row, as if it were read whole.
    void aLittleLargerDrawingIsReadInBands_data()
    {
        QTest::addColumn<QSize>("bron");
        QTest::addColumn<QSize>("maat");
        QTest::newRow("2x at 1920x1080") << QSize(1600, 1120) << QSize(1516, 1061);
        QTest::newRow("1x a pixel off") << QSize(800, 560) << QSize(799, 561);
    }
    void aLittleLargerDrawingIsReadInBands()
    {
        QFETCH(QSize, bron);
        QFETCH(QSize, maat);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("lucht.jpg"));
        QImage tekening(bron, QImage::Format_RGB32);
        for (int y = 0; y < tekening.height(); ++y)
            for (int x = 0; x < tekening.width(); ++x)
                tekening.setPixel(x, y, qRgb(x % 256, (y / 8) % 2 ? 230 : 20, (x / 16 + y / 16) % 2 ? 200 : 40));
        QVERIFY(tekening.save(pad, "JPG", 95));
        const QImage banden = beeld::laad(pad, maat);
        QCOMPARE(banden.size(), maat);

        QImage heel(maat, QImage::Format_RGB32);
        {
            QPainter p(&heel);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(), maat), QImageReader(pad).read());
        }
        int slechtste = 0;
        for (int y = 0; y < maat.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(banden.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(heel.constScanLine(y));
            for (int x = 0; x < maat.width(); ++x)
                slechtste = std::max({slechtste, qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x])),
                                      qAbs(qBlue(a[x]) - qBlue(b[x]))});
        }
        QVERIFY2(slechtste <= 8, qPrintable(QString::number(slechtste)));
    }

    // The control holds its picture at its own size in device pixels, taken from
    // the drawing that suits the screen, and nothing while it is hidden.
    void theControlHoldsWhatItShows()
    {
        Tekeningen t;
        QWidget venster;
        venster.resize(200, 200);
        Plaatje p(&venster);
        p.setGeometry(10, 10, 40, 20);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        p.zetBeeld(t.pad);
        QTRY_VERIFY(!p.gehouden().isNull());
        QCOMPARE(p.gehouden().size(), apparaat(p));
        QCOMPARE(p.gehouden().deviceIndependentSize().toSize(), p.size());
        // 40 x 20 at ratio 1 is the 1x drawing; at ratio 2 it is the 2x one.
        const QColor verwacht = p.devicePixelRatioF() > 1.5 ? QColor(Qt::green) : QColor(Qt::red);
        QCOMPARE(midden(p.gehouden().toImage()), verwacht);

        p.resize(100, 50);
        QTRY_COMPARE(p.gehouden().size(), apparaat(p));
        QCOMPARE(midden(p.gehouden().toImage()), QColor(Qt::blue));

        p.hide();
        QVERIFY(p.gehouden().isNull());
        p.show();
        QTRY_COMPARE(p.gehouden().size(), apparaat(p));
    }

    // Five exercises with skies ten times the field's size: what the form holds
    // stays what it shows (the old way kept every sky whole, 16 MB each).
    void memoryStaysFlatOverExercises()
    {
        Proef p;
        p.schrijf(QStringLiteral("Data/woord7.dat"), "olifant\r\n");
        const QColor kleuren[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
        for (int i = 1; i <= 5; ++i)
            maak(p.pad(QStringLiteral("Beeld/wolken%1.jpg").arg(i)), QSize(2400, 1680), kleuren[i - 1], "JPG");
        maak(p.pad(QStringLiteral("Beeld/loch1.jpg")), QSize(2400, 1680), Qt::gray, "JPG");
        frmTuimel vorm(*p.omg);
        vorm.resize(800, 560);
        vorm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorm));

        const QList<Plaatje *> plaatjes = vorm.findChildren<Plaatje *>();
        auto gehouden = [&] {
            qint64 bytes = 0;
            for (const Plaatje *pl : plaatjes) {
                const QPixmap &b = pl->gehouden();
                if (b.isNull())
                    continue;
                // Held at the size shown, and only while shown.
                if (b.size() != apparaat(*pl) || !pl->isVisible())
                    return qint64(-1);
                bytes += qint64(b.width()) * b.height() * b.depth() / 8;
            }
            return bytes;
        };
        const QSize veld = apparaat(*vorm.img03);
        const qint64 grens = qint64(veld.width()) * veld.height() * 4 * 11 / 10;
        vorm.cmdStarten_Click();
        for (int i = 0; i < 5; ++i) {
            p.toeval.zet({i / 5.0 + 0.01});
            vorm.VolgendeOefening();
            QCOMPARE(vorm.WolkenNr, i + 1);
            QCoreApplication::processEvents();
            QTRY_VERIFY(!vorm.img03->gehouden().isNull());
            QCOMPARE(midden(vorm.img03->gehouden().toImage()).rgb() & 0xC0C0C0,
                     kleuren[i].rgb() & 0xC0C0C0);
            const qint64 bytes = gehouden();
            QVERIFY2(bytes > 0 && bytes <= grens, qPrintable(QString::number(bytes)));
        }
    }
};

QTEST_MAIN(TstBeeld)
#include "tst_beeld.moc"
