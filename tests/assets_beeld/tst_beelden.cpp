// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures in the source tree: they decode, have the sizes the forms expect,
// and keep the properties the game relies on (readable word, see-through parts).
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>
#include <cmath>

namespace {

// Checks the picture files against the source tree, the run directory and the program's resource.
// Qt Test runs a slot once for each row that the slot of the same name with _data fills in. The
// rows carry a path relative to assets, which this function turns into a full path; opSchaal
// derives the 2x and 3x names, and alleBeelden feeds the tests on scales, copies and resources.
// The tests judge decoded pixels through alpha, mean difference and luminance, or whole files
// through a SHA-256 hash. They share no state, so they can run alone and in any order.
QString bron(const QString &pad)
{
    return QStringLiteral(TUIMEL_SOURCE_DIR "/assets/") + pad;
}

// Gives a null image when the file is missing or does not decode, and the reason is lost with the
// reader. Tests that want to print errorString() therefore make their own QImageReader.
QImage lees(const QString &pad)
{
    QImageReader lezer(pad);
    return lezer.read();
}

// Undoes the sRGB curve for one channel of 0..255, giving 0..1. Values up to 10 fall in the
// straight part (10 / 255 = 0.039), the rest in the power part: 128 gives about 0.216.
double lineair(int kanaal)
{
    const double c = kanaal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance.
double luminantie(QRgb c)
{
    // The three weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, so the
    // answer means something only for an opaque pixel. For #000080 it is 0.0722 * 0.216, about
    // 0.0156.
    return 0.2126 * lineair(qRed(c)) + 0.7152 * lineair(qGreen(c)) + 0.0722 * lineair(qBlue(c));
}

// "Beeld/loch1.jpg" at scale 2 is "Beeld/loch1@2x.jpg"; scale 1 is the name itself.
QString opSchaal(const QString &pad, int schaal)
{
    if (schaal == 1)
        return pad;
    // The name must have an extension, since the mark goes before its last dot: in
    // "Beeld/loch1.jpg" the dot is at 11, which parts the name into "Beeld/loch1" and ".jpg".
    const qsizetype punt = pad.lastIndexOf(QLatin1Char('.'));
    return pad.left(punt) + QStringLiteral("@%1x").arg(schaal) + pad.mid(punt);
}

// Every picture the game shows, by its design-size name; each also exists at 2x and 3x.
QStringList alleBeelden()
{
    // Gives 27 names: 17 under "Beeld/" and 10 under "builtin/". Callers tell the two kinds apart
    // by that prefix, to pick a limit or to skip a picture, so a new entry must start with one of
    // them.
    QStringList uit;
    for (int i = 1; i <= 11; ++i)
        uit << QStringLiteral("Beeld/loch%1.jpg").arg(i);
    for (int i = 1; i <= 5; ++i)
        uit << QStringLiteral("Beeld/wolken%1.jpg").arg(i);
    uit << QStringLiteral("Beeld/monster2.gif");
    for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"})
        uit << QStringLiteral("builtin/%1.png").arg(QLatin1String(naam));
    uit << QStringLiteral("builtin/goed.png") << QStringLiteral("builtin/fout.png")
        << QStringLiteral("builtin/hand.png") << QStringLiteral("builtin/logo.gif");
    return uit;
}

bool heeftDoorzichtigePixels(const QImage &beeld)
{
    // The row loop reads each pixel as a QRgb, which needs 32 bits a pixel; a GIF or JPEG may
    // decode to another layout. A picture without alpha becomes 255 everywhere and gives false, as
    // does a null picture, which has no rows.
    const QImage b = beeld.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        const QRgb *regel = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            if (qAlpha(regel[x]) < 255)
                return true;
    }
    return false;
}

// Mean difference per channel (0..255) of two pictures of one size, alpha included;
// premultiplied, so the colour under a see-through pixel does not count.
double gemiddeldVerschil(const QImage &a, const QImage &b)
{
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 som = 0;
    // The bounds come from the first picture alone, so the second must be at least as large or the
    // row pointers run past its data.
    for (int y = 0; y < pa.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(pa.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            som += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x]))
                   + std::abs(qBlue(ra[x]) - qBlue(rb[x])) + std::abs(qAlpha(ra[x]) - qAlpha(rb[x]));
    }
    // Divides by four channels a pixel: if one channel is off by 8 in every pixel and the others
    // are equal, the result is 2.0. An empty picture would divide zero by zero, so callers check
    // for null first.
    return double(som) / (4.0 * pa.width() * pa.height());
}

// Empty means the file could not be opened. A file that opens but holds nothing still gives a
// 32-byte hash, so the two cases stay apart.
QByteArray vingerafdruk(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Qt Test finds these slots by name through the meta-object, so a test and its _data slot must be
// renamed together. The names and types in QFETCH must match the columns added there.
class TstBeelden : public QObject {
    Q_OBJECT

private slots:
    void elkBeeldLeestMetZijnMaat_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QSize>("maat");
        for (int i = 1; i <= 11; ++i)
            QTest::newRow(qPrintable(QStringLiteral("loch%1").arg(i)))
                << QStringLiteral("Beeld/loch%1.jpg").arg(i) << QSize(800, 560);
        for (int i = 1; i <= 5; ++i)
            QTest::newRow(qPrintable(QStringLiteral("wolken%1").arg(i)))
                << QStringLiteral("Beeld/wolken%1.jpg").arg(i) << QSize(800, 560);
        QTest::newRow("monster2") << QStringLiteral("Beeld/monster2.gif") << QSize(280, 545);
        // The tiles get a fixed size at 1x and 2x here. Their 3x size is checked against the 1x
        // picture in elkeSchaalIsHetzelfdeBeeld.
        for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
            QTest::newRow(naam) << QStringLiteral("builtin/%1.png").arg(QLatin1String(naam)) << QSize(42, 42);
            QTest::newRow(qPrintable(QStringLiteral("%1@2x").arg(QLatin1String(naam))))
                << QStringLiteral("builtin/%1@2x.png").arg(QLatin1String(naam)) << QSize(84, 84);
        }
        QTest::newRow("goed") << QStringLiteral("builtin/goed.png") << QSize(96, 96);
        QTest::newRow("fout") << QStringLiteral("builtin/fout.png") << QSize(96, 96);
        QTest::newRow("logo") << QStringLiteral("builtin/logo.gif") << QSize(360, 204);
        QTest::newRow("hand") << QStringLiteral("builtin/hand.png") << QSize(32, 32);
        // The number is both part of the file name and the expected side. The icons are not in
        // alleBeelden, so this is the one test here that reads them.
        for (int n : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("tuimel-%1").arg(n)))
                << QStringLiteral("icons/tuimel-%1.png").arg(n) << QSize(n, n);
    }
    void elkBeeldLeestMetZijnMaat()
    {
        QFETCH(QString, pad);
        QFETCH(QSize, maat);
        QImageReader lezer(bron(pad));
        const QImage beeld = lezer.read();
        // Checked before the size, so that a missing or broken file reports the reader's reason
        // and not just a wrong size.
        QVERIFY2(!beeld.isNull(), qPrintable(pad + QStringLiteral(": ") + lezer.errorString()));
        QCOMPARE(beeld.size(), maat);
    }

    // For sharp pictures on a screen that shows the game larger: the same picture drawn
    // again with two or three times the pixels, not another drawing and not a shifted one.
    void elkeSchaalIsHetzelfdeBeeld_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("schaal");
        QTest::addColumn<double>("grens");
        for (const QString &pad : alleBeelden()) {
            // Drawn right, a scene differs by 1.3 at most (smoothing, JPEG); shifted by two
            // design pixels by 2.6 or more, drawn from another seed by 11 or more. The small
            // built-in pictures are mostly edge, where smoothing differs more (up to 3), but
            // one pixel of shift gives 3.3 or more.
            const double grens = pad.startsWith(QLatin1String("Beeld/")) ? 2.0 : 4.0;
            // Scale 1 is the picture compared against, so it gets no row of its own: 27 pictures
            // at two scales make 54 rows.
            for (int schaal : {2, 3})
                QTest::newRow(qPrintable(opSchaal(pad, schaal))) << pad << schaal << grens;
        }
    }
    void elkeSchaalIsHetzelfdeBeeld()
    {
        QFETCH(QString, pad);
        QFETCH(int, schaal);
        QFETCH(double, grens);
        const QImage een = lees(bron(pad));
        QVERIFY(!een.isNull());
        QImageReader lezer(bron(opSchaal(pad, schaal)));
        const QImage groot = lezer.read();
        QVERIFY2(!groot.isNull(), qPrintable(opSchaal(pad, schaal) + QStringLiteral(": ") + lezer.errorString()));
        // Must match to the pixel: 800 x 560 at scale 3 is 2400 x 1680. It also makes sure that
        // scaling back down below keeps the proportions.
        QCOMPARE(groot.size(), een.size() * schaal);
        // A picture must not gain or lose its see-through parts at another scale. For the JPEG
        // pictures both sides are false.
        QCOMPARE(heeftDoorzichtigePixels(groot), heeftDoorzichtigePixels(een));

        // Smooth scaling averages the extra pixels back into one design pixel. It also gives both
        // pictures the same size, which gemiddeldVerschil needs.
        const QImage terug = groot.scaled(een.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double verschil = gemiddeldVerschil(terug, een);
        QVERIFY2(verschil < grens, qPrintable(QString::number(verschil, 'f', 2)));
    }

    void startEnWolkenBeeldenZijnVerschillend_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("aantal");
        QTest::newRow("loch") << QStringLiteral("loch") << 11;
        QTest::newRow("wolken") << QStringLiteral("wolken") << 5;
    }
    void startEnWolkenBeeldenZijnVerschillend()
    {
        QFETCH(QString, soort);
        QFETCH(int, aantal);
        // Starts empty for each row, so loch pictures are compared among themselves and wolken
        // pictures among themselves, but not one kind with the other.
        QSet<QByteArray> gezien;
        for (int i = 1; i <= aantal; ++i) {
            // Compares the bytes of the files, not the pixels: the same picture saved again with
            // other settings would count as different.
            const QByteArray v = vingerafdruk(bron(QStringLiteral("Beeld/%1%2.jpg").arg(soort).arg(i)));
            // Without this check, two unreadable files would both give an empty hash and the
            // second would be reported as a copy.
            QVERIFY(!v.isEmpty());
            QVERIFY2(!gezien.contains(v), qPrintable(QStringLiteral("%1%2 is a copy").arg(soort).arg(i)));
            gezien.insert(v);
        }
    }

    // The falling word (#000080) crosses the whole play field, at every size it is shown.
    void wolkenHoudenHetWoordLeesbaar_data()
    {
        QTest::addColumn<QString>("pad");
        for (int schaal : {1, 2, 3})
            for (int i = 1; i <= 5; ++i) {
                const QString pad = opSchaal(QStringLiteral("Beeld/wolken%1.jpg").arg(i), schaal);
                QTest::newRow(qPrintable(pad)) << pad;
            }
    }
    void wolkenHoudenHetWoordLeesbaar()
    {
        QFETCH(QString, pad);
        // Converting a null image gives a null image, so the check after this line still catches a
        // file that did not load.
        const QImage beeld = lees(bron(pad)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!beeld.isNull());
        const double woord = luminantie(qRgb(0, 0, 0x80));
        // Any start above the highest possible contrast will do. White on the word's colour gives
        // 1.05 / 0.0656, about 16, so the first pixel always replaces it and sets the position
        // too.
        double laagste = 100;
        QPoint waar;
        for (int y = 0; y < beeld.height(); ++y) {
            const QRgb *regel = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
            for (int x = 0; x < beeld.width(); ++x) {
                // The WCAG contrast ratio with the background as the lighter side. A pixel darker
                // than the word gives less than 1 and so fails as well.
                const double contrast = (luminantie(regel[x]) + 0.05) / (woord + 0.05);
                if (contrast < laagste) {
                    laagste = contrast;
                    waar = QPoint(x, y);
                }
            }
        }
        // 4.5 is WCAG's AA minimum for normal text. The worst single pixel decides, not the
        // average: each needs a luminance of at least 4.5 * 0.0656 - 0.05, about 0.245.
        QVERIFY2(laagste >= 4.5, qPrintable(QStringLiteral("contrast %1:1 at %2,%3")
                                                .arg(laagste, 0, 'f', 2).arg(waar.x()).arg(waar.y())));
    }

    // Shown over the clouds and on the grey end screen: the background must not show as a box.
    void doorzichtigeAchtergrond_data()
    {
        QTest::addColumn<QString>("pad");
        const QStringList namen{QStringLiteral("Beeld/monster2.gif"), QStringLiteral("builtin/goed.png"),
                                QStringLiteral("builtin/fout.png"), QStringLiteral("builtin/hand.png")};
        for (int schaal : {1, 2, 3})
            for (const QString &naam : namen) {
                const QString pad = opSchaal(naam, schaal);
                QTest::newRow(qPrintable(pad)) << pad;
            }
    }
    void doorzichtigeAchtergrond()
    {
        QFETCH(QString, pad);
        const QImage beeld = lees(bron(pad)).convertToFormat(QImage::Format_ARGB32);
        // A picture that did not load is still null here and has no alpha channel, so the test
        // stops before it reads the corners. Whether anything is really see-through is for the
        // corner check to tell.
        QVERIFY(beeld.hasAlphaChannel());
        // These are the last valid column and row, not the size; that is why the loops below run
        // up to and including them.
        const int w = beeld.width() - 1, h = beeld.height() - 1;
        for (const QPoint hoek : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QCOMPARE(qAlpha(beeld.pixel(hoek)), 0);
        // Counts the fully opaque pixels, each comparison adding 0 or 1. More than a tenth must be
        // opaque: for the 32 x 32 hand, 1024 / 10 is 102 in whole numbers, so at least 103.
        int dicht = 0;
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x)
                dicht += qAlpha(beeld.pixel(x, y)) == 255;
        // A real drawing, not an empty sheet.
        QVERIFY2(dicht > beeld.width() * beeld.height() / 10, qPrintable(QString::number(dicht)));
    }

    // The pointer's hot spot is (13, 5) times the scale.
    void handWijstMetDeVingertopOpHetPunt_data()
    {
        QTest::addColumn<int>("schaal");
        for (int schaal : {1, 2, 3})
            QTest::newRow(qPrintable(opSchaal(QStringLiteral("hand.png"), schaal))) << schaal;
    }
    void handWijstMetDeVingertopOpHetPunt()
    {
        QFETCH(int, schaal);
        const QImage hand = lees(bron(opSchaal(QStringLiteral("builtin/hand.png"), schaal)))
                                .convertToFormat(QImage::Format_ARGB32);
        // Also stops on a picture that did not load, whose width is 0, before any pixel is read.
        QCOMPARE(hand.width(), 32 * schaal);
        // At scale 2 this is pixel (26, 10), which must be fully opaque. The rows checked next are
        // the top three times the scale, 0 to 5 at scale 2, where an alpha up to 31 is allowed.
        QCOMPARE(qAlpha(hand.pixel(13 * schaal, 5 * schaal)), 255);
        // Nothing visible of the hand lies above the fingertip (smoothing may leave a trace).
        for (int y = 0; y < 3 * schaal; ++y)
            for (int x = 0; x < hand.width(); ++x)
                QVERIFY2(qAlpha(hand.pixel(x, y)) < 32, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // Each tile is raised: light along the top-left edge, dark along the bottom-right.
    void werkbalkTegelsZijnVerhoogd_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("maat");
        for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
            QTest::newRow(naam) << QString::fromLatin1(naam) << 42;
            for (int schaal : {2, 3}) {
                // The column holds a name without its extension, so the scale mark is added by
                // hand here; opSchaal needs a dot to put it before.
                const QString n = QStringLiteral("%1@%2x").arg(QLatin1String(naam)).arg(schaal);
                QTest::newRow(qPrintable(n)) << n << 42 * schaal;
            }
        }
    }
    void werkbalkTegelsZijnVerhoogd()
    {
        QFETCH(QString, naam);
        QFETCH(int, maat);
        const QImage tegel = lees(bron(QStringLiteral("builtin/%1.png").arg(naam)));
        // Keeps the pixel positions below within the width, and catches a tile that did not load.
        QCOMPARE(tegel.width(), maat);
        // Samples the middle of each side (21 on a 42-pixel tile), away from the corners where the
        // light and dark edges meet.
        const int m = maat / 2;
        QCOMPARE(qAlpha(tegel.pixel(0, 0)), 255);
        // Luminance runs from 0 to 1, so the lit edge must be lighter by almost a third of the
        // whole range. This line compares top with bottom, the next one left with right.
        QVERIFY(luminantie(tegel.pixel(m, 0)) > luminantie(tegel.pixel(m, maat - 1)) + 0.3);
        QVERIFY(luminantie(tegel.pixel(0, m)) > luminantie(tegel.pixel(maat - 1, m)) + 0.3);
    }

    // The other pictures are laid beside the built program, every size of them.
    void beeldenLiggenBijHetProgramma_data()
    {
        QTest::addColumn<QString>("pad");
        for (const QString &pad : alleBeelden()) {
            if (!pad.startsWith(QLatin1String("Beeld/")))
                continue;
            for (int schaal : {1, 2, 3})
                QTest::newRow(qPrintable(opSchaal(pad, schaal))) << opSchaal(pad, schaal);
        }
    }
    void beeldenLiggenBijHetProgramma()
    {
        QFETCH(QString, pad);
        const QByteArray bijProgramma = vingerafdruk(QStringLiteral(TUIMEL_RUN_DIR "/") + pad);
        // Must come before the comparison: if the file were missing in both places, the two empty
        // hashes would be equal.
        QVERIFY2(!bijProgramma.isEmpty(), qPrintable(pad));
        // Compares the bytes, so a copy left over from before a picture changed fails too.
        QCOMPARE(bijProgramma, vingerafdruk(bron(pad)));
    }

    // The built-in pictures reach the program through its resource.
    void ingebouwdeBeeldenZittenInHetProgramma_data()
    {
        QTest::addColumn<QString>("naam");
        for (const QString &pad : alleBeelden()) {
            if (!pad.startsWith(QLatin1String("builtin/")))
                continue;
            for (int schaal : {1, 2, 3}) {
                const QString naam = opSchaal(pad.mid(8), schaal);
                QTest::newRow(qPrintable(naam)) << naam;
            }
        }
    }
    void ingebouwdeBeeldenZittenInHetProgramma()
    {
        QFETCH(QString, naam);
        const QImage uitBron = lees(bron(QStringLiteral("builtin/") + naam));
        const QImage uitProgramma = lees(QStringLiteral(":/tuimel/") + naam);
        QVERIFY(!uitProgramma.isNull());
        // Both are brought to one format first, so that the comparison is about pixels and not
        // about how each was stored.
        QCOMPARE(uitProgramma.convertToFormat(QImage::Format_ARGB32),
                 uitBron.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TstBeelden)
#include "tst_beelden.moc"
