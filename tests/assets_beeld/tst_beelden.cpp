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

QString bron(const QString &pad)
{
    return QStringLiteral(TUIMEL_SOURCE_DIR "/assets/") + pad;
}

QImage lees(const QString &pad)
{
    QImageReader lezer(pad);
    return lezer.read();
}

double lineair(int kanaal)
{
    const double c = kanaal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance.
double luminantie(QRgb c)
{
    return 0.2126 * lineair(qRed(c)) + 0.7152 * lineair(qGreen(c)) + 0.0722 * lineair(qBlue(c));
}

QByteArray vingerafdruk(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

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
        for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
            QTest::newRow(naam) << QStringLiteral("builtin/%1.png").arg(QLatin1String(naam)) << QSize(42, 42);
            QTest::newRow(qPrintable(QStringLiteral("%1@2x").arg(QLatin1String(naam))))
                << QStringLiteral("builtin/%1@2x.png").arg(QLatin1String(naam)) << QSize(84, 84);
        }
        QTest::newRow("goed") << QStringLiteral("builtin/goed.png") << QSize(96, 96);
        QTest::newRow("fout") << QStringLiteral("builtin/fout.png") << QSize(96, 96);
        QTest::newRow("logo") << QStringLiteral("builtin/logo.gif") << QSize(360, 204);
        QTest::newRow("hand") << QStringLiteral("builtin/hand.png") << QSize(32, 32);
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
        QVERIFY2(!beeld.isNull(), qPrintable(pad + QStringLiteral(": ") + lezer.errorString()));
        QCOMPARE(beeld.size(), maat);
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
        QSet<QByteArray> gezien;
        for (int i = 1; i <= aantal; ++i) {
            const QByteArray v = vingerafdruk(bron(QStringLiteral("Beeld/%1%2.jpg").arg(soort).arg(i)));
            QVERIFY(!v.isEmpty());
            QVERIFY2(!gezien.contains(v), qPrintable(QStringLiteral("%1%2 is a copy").arg(soort).arg(i)));
            gezien.insert(v);
        }
    }

    // The falling word (#000080) crosses the whole play field.
    void wolkenHoudenHetWoordLeesbaar_data()
    {
        QTest::addColumn<int>("nummer");
        for (int i = 1; i <= 5; ++i)
            QTest::newRow(qPrintable(QStringLiteral("wolken%1").arg(i))) << i;
    }
    void wolkenHoudenHetWoordLeesbaar()
    {
        QFETCH(int, nummer);
        const QImage beeld = lees(bron(QStringLiteral("Beeld/wolken%1.jpg").arg(nummer)))
                                 .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!beeld.isNull());
        const double woord = luminantie(qRgb(0, 0, 0x80));
        double laagste = 100;
        QPoint waar;
        for (int y = 0; y < beeld.height(); ++y) {
            const QRgb *regel = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
            for (int x = 0; x < beeld.width(); ++x) {
                const double contrast = (luminantie(regel[x]) + 0.05) / (woord + 0.05);
                if (contrast < laagste) {
                    laagste = contrast;
                    waar = QPoint(x, y);
                }
            }
        }
        QVERIFY2(laagste >= 4.5, qPrintable(QStringLiteral("contrast %1:1 at %2,%3")
                                                .arg(laagste, 0, 'f', 2).arg(waar.x()).arg(waar.y())));
    }

    // Shown over the clouds and on the grey end screen: the background must not show as a box.
    void doorzichtigeAchtergrond_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::newRow("monster2") << QStringLiteral("Beeld/monster2.gif");
        QTest::newRow("goed") << QStringLiteral("builtin/goed.png");
        QTest::newRow("fout") << QStringLiteral("builtin/fout.png");
        QTest::newRow("hand") << QStringLiteral("builtin/hand.png");
    }
    void doorzichtigeAchtergrond()
    {
        QFETCH(QString, pad);
        const QImage beeld = lees(bron(pad)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(beeld.hasAlphaChannel());
        const int w = beeld.width() - 1, h = beeld.height() - 1;
        for (const QPoint hoek : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QCOMPARE(qAlpha(beeld.pixel(hoek)), 0);
        int dicht = 0;
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x)
                dicht += qAlpha(beeld.pixel(x, y)) == 255;
        // A real drawing, not an empty sheet.
        QVERIFY2(dicht > beeld.width() * beeld.height() / 10, qPrintable(QString::number(dicht)));
    }

    void handWijstMetDeVingertopOpHetPunt()
    {
        const QImage hand = lees(bron(QStringLiteral("builtin/hand.png"))).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(hand.pixel(13, 5)), 255);
        // Nothing visible of the hand lies above the fingertip (smoothing may leave a trace).
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY2(qAlpha(hand.pixel(x, y)) < 32, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // Each tile is raised: light along the top-left edge, dark along the bottom-right.
    void werkbalkTegelsZijnVerhoogd_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("maat");
        for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
            QTest::newRow(naam) << QString::fromLatin1(naam) << 42;
            QTest::newRow(qPrintable(QStringLiteral("%1@2x").arg(QLatin1String(naam))))
                << QStringLiteral("%1@2x").arg(QLatin1String(naam)) << 84;
        }
    }
    void werkbalkTegelsZijnVerhoogd()
    {
        QFETCH(QString, naam);
        QFETCH(int, maat);
        const QImage tegel = lees(bron(QStringLiteral("builtin/%1.png").arg(naam)));
        QCOMPARE(tegel.width(), maat);
        const int m = maat / 2;
        QCOMPARE(qAlpha(tegel.pixel(0, 0)), 255);
        QVERIFY(luminantie(tegel.pixel(m, 0)) > luminantie(tegel.pixel(m, maat - 1)) + 0.3);
        QVERIFY(luminantie(tegel.pixel(0, m)) > luminantie(tegel.pixel(maat - 1, m)) + 0.3);
    }

    // The built-in pictures reach the program through its resource.
    void ingebouwdeBeeldenZittenInHetProgramma_data()
    {
        QTest::addColumn<QString>("naam");
        for (const char *naam : {"imgInfo.png", "imgInfo@2x.png", "imgMuziek.png", "imgMuziek2.png", "imgHelp.png",
                                 "imgInstellen.png", "imgSluiten.png", "goed.png", "fout.png", "logo.gif", "hand.png"})
            QTest::newRow(naam) << QString::fromLatin1(naam);
    }
    void ingebouwdeBeeldenZittenInHetProgramma()
    {
        QFETCH(QString, naam);
        const QImage uitBron = lees(bron(QStringLiteral("builtin/") + naam));
        const QImage uitProgramma = lees(QStringLiteral(":/tuimel/") + naam);
        QVERIFY(!uitProgramma.isNull());
        QCOMPARE(uitProgramma.convertToFormat(QImage::Format_ARGB32),
                 uitBron.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TstBeelden)
#include "tst_beelden.moc"
