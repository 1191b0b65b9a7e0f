// SPDX-License-Identifier: GPL-3.0-or-later
// beeldmaker: draws every picture of the game and writes it into the source tree.
//
//   beeldmaker [project folder]
//
// Everything is drawn with fixed seeds, so a second run writes the same files.
// Each picture the game shows is written at its design size and, drawn anew with
// two and three times the pixels, as name@2x and name@3x beside it.
// The cloud skies are checked after writing, at every size: the falling word (#000080)
// must keep a contrast of at least 4.5:1 against every pixel, as read back from the JPEG.
#include "beelden.h"
#include "gif.h"
#include "teken.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>
#include <cmath>


namespace {

QTextStream fout(stderr);
QTextStream uit(stdout);
bool goed = true;

void meld(const QString &tekst)
{
    fout << "beeldmaker: " << tekst << Qt::endl;
    goed = false;
}

void bewaar(const QImage &beeld, const QString &pad)
{
    if (!beeld.save(pad, "PNG"))
        meld(QStringLiteral("kan %1 niet schrijven").arg(pad));
    else
        uit << pad << Qt::endl;
}

// The design size at quality 90. A picture drawn larger is smoother from pixel to pixel,
// so a lower setting keeps at least that fidelity to the drawing (measured as PSNR
// against the unpacked drawing: 80 at 2x and 75 at 3x never fall below the 1x at 90)
// at little more than half the bytes. Optimised Huffman tables cost nothing in the picture; the
// 1x files are written as they always were, so they stay the same byte for byte.
void bewaarJpeg(const QImage &beeld, const QString &pad, int schaal)
{
    QImageWriter schrijver(pad, "JPG");
    schrijver.setQuality(schaal == 1 ? 90 : schaal == 2 ? 80 : 75);
    schrijver.setOptimizedWrite(schaal > 1);
    if (!schrijver.write(beeld.convertToFormat(QImage::Format_RGB32)))
        meld(QStringLiteral("kan %1 niet schrijven: %2").arg(pad, schrijver.errorString()));
    else
        uit << pad << Qt::endl;
}

void bewaarGif(const QImage &beeld, const QString &pad, const QColor &matte = QColor())
{
    if (!gif::schrijf(beeld, pad, matte)) {
        meld(QStringLiteral("kan %1 niet schrijven").arg(pad));
        return;
    }
    // Our own encoder: make sure Qt reads back the same size and the same see-through parts.
    const QImage terug = QImage(pad).convertToFormat(QImage::Format_ARGB32);
    if (terug.size() != beeld.size()) {
        meld(QStringLiteral("%1 leest niet goed terug").arg(pad));
        return;
    }
    const QImage bron = beeld.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bron.height(); ++y)
        for (int x = 0; x < bron.width(); ++x) {
            const int a = qAlpha(bron.pixel(x, y));
            const bool zichtbaar = matte.isValid() ? a >= 16 : a >= 128;
            if (zichtbaar != (qAlpha(terug.pixel(x, y)) == 255)) {
                meld(QStringLiteral("%1: doorzichtigheid klopt niet bij %2,%3").arg(pad).arg(x).arg(y));
                return;
            }
        }
    uit << pad << Qt::endl;
}

double lineair(int kanaal)
{
    const double c = kanaal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminantie(QRgb c)
{
    return 0.2126 * lineair(qRed(c)) + 0.7152 * lineair(qGreen(c)) + 0.0722 * lineair(qBlue(c));
}

// Lowest contrast of the word colour against any pixel of the picture.
double laagsteContrast(const QImage &beeld)
{
    const double woord = luminantie(qRgb(0, 0, 0x80));
    double laagste = 100;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const double l = luminantie(beeld.pixel(x, y));
            laagste = std::min(laagste, (std::max(l, woord) + 0.05) / (std::min(l, woord) + 0.05));
        }
    return laagste;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir wortel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TUIMEL_SOURCE_DIR));
    for (const char *map : {"assets/Beeld", "assets/builtin", "assets/icons"})
        wortel.mkpath(QString::fromLatin1(map));
    const QString beeld = wortel.filePath(QStringLiteral("assets/Beeld"));
    const QString ingebouwd = wortel.filePath(QStringLiteral("assets/builtin"));
    const QString iconen = wortel.filePath(QStringLiteral("assets/icons"));

    // For screens that show the game larger; Qt's own "@2x"/"@3x" file names.
    for (int schaal : {1, 2, 3}) {
        const QString bij = schaal == 1 ? QString() : QStringLiteral("@%1x").arg(schaal);

        const QList<QImage> loch = lochBeelden(schaal);
        for (int i = 0; i < loch.size(); ++i)
            bewaarJpeg(loch[i], QStringLiteral("%1/loch%2%3.jpg").arg(beeld).arg(i + 1).arg(bij), schaal);

        const QList<QImage> wolken = wolkenBeelden(schaal);
        for (int i = 0; i < wolken.size(); ++i) {
            const QString pad = QStringLiteral("%1/wolken%2%3.jpg").arg(beeld).arg(i + 1).arg(bij);
            bewaarJpeg(wolken[i], pad, schaal);
            const double contrast = laagsteContrast(QImage(pad));
            uit << "  laagste contrast met #000080: " << QString::number(contrast, 'f', 2) << Qt::endl;
            if (contrast < 4.5)
                meld(QStringLiteral("%1 is te donker voor het vallende woord (%2:1)").arg(pad).arg(contrast));
        }

        bewaarGif(monsterPortret(280 * schaal, 545 * schaal), QStringLiteral("%1/monster2%2.gif").arg(beeld, bij));

        for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
            const QString n = QString::fromLatin1(naam);
            bewaar(werkbalkIcoon(n, 42 * schaal), QStringLiteral("%1/%2%3.png").arg(ingebouwd, n, bij));
        }
        bewaar(goedBeeld(schaal), QStringLiteral("%1/goed%2.png").arg(ingebouwd, bij));
        bewaar(foutBeeld(schaal), QStringLiteral("%1/fout%2.png").arg(ingebouwd, bij));
        // The fingertip, the pointer's hot spot, lies at (13, 5) times the scale.
        bewaar(handBeeld(schaal), QStringLiteral("%1/hand%2.png").arg(ingebouwd, bij));
        // The logo is only ever shown on the light grey of the splash and the about screen.
        bewaarGif(logoBeeld(schaal), QStringLiteral("%1/logo%2.gif").arg(ingebouwd, bij), QColor(0xE0, 0xE0, 0xE0));
    }

    for (int n : {16, 32, 48, 64, 128, 256})
        bewaar(monsterIcoon(n), QStringLiteral("%1/tuimel-%2.png").arg(iconen).arg(n));

    return goed ? 0 : 1;
}
