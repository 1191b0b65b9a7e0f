// SPDX-License-Identifier: GPL-3.0-or-later
// beeldmaker: draws every picture of the game and writes it into the source tree.
//
//   beeldmaker [project folder]
//
// Everything is drawn with fixed seeds, so a second run writes the same files.
// The cloud skies are checked after writing: the falling word (#000080) must keep
// a contrast of at least 4.5:1 against every pixel, as read back from the JPEG.
#include "gif.h"
#include "teken.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>
#include <cmath>

QList<QImage> lochBeelden();
QList<QImage> wolkenBeelden();
QImage werkbalkIcoon(const QString &naam, int n);
QImage goedBeeld();
QImage foutBeeld();
QImage handBeeld();
QImage logoBeeld();

namespace {

QTextStream fout(stderr);
QTextStream uit(stdout);
bool goed = true;

void meld(const QString &tekst)
{
    fout << "beeldmaker: " << tekst << Qt::endl;
    goed = false;
}

void bewaar(const QImage &beeld, const QString &pad, const char *soort, int kwaliteit = -1)
{
    const QImage klaar = qstrcmp(soort, "JPG") == 0 ? beeld.convertToFormat(QImage::Format_RGB32) : beeld;
    if (!klaar.save(pad, soort, kwaliteit))
        meld(QStringLiteral("kan %1 niet schrijven").arg(pad));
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

    const QList<QImage> loch = lochBeelden();
    for (int i = 0; i < loch.size(); ++i)
        bewaar(loch[i], QStringLiteral("%1/loch%2.jpg").arg(beeld).arg(i + 1), "JPG", 90);

    const QList<QImage> wolken = wolkenBeelden();
    for (int i = 0; i < wolken.size(); ++i) {
        const QString pad = QStringLiteral("%1/wolken%2.jpg").arg(beeld).arg(i + 1);
        bewaar(wolken[i], pad, "JPG", 90);
        const double contrast = laagsteContrast(QImage(pad));
        uit << "  laagste contrast met #000080: " << QString::number(contrast, 'f', 2) << Qt::endl;
        if (contrast < 4.5)
            meld(QStringLiteral("%1 is te donker voor het vallende woord (%2:1)").arg(pad).arg(contrast));
    }

    bewaarGif(monsterPortret(280, 545), beeld + QStringLiteral("/monster2.gif"));

    for (const char *naam : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten"}) {
        const QString n = QString::fromLatin1(naam);
        bewaar(werkbalkIcoon(n, 42), QStringLiteral("%1/%2.png").arg(ingebouwd, n), "PNG");
        bewaar(werkbalkIcoon(n, 84), QStringLiteral("%1/%2@2x.png").arg(ingebouwd, n), "PNG");
    }
    bewaar(goedBeeld(), ingebouwd + QStringLiteral("/goed.png"), "PNG");
    bewaar(foutBeeld(), ingebouwd + QStringLiteral("/fout.png"), "PNG");
    bewaar(handBeeld(), ingebouwd + QStringLiteral("/hand.png"), "PNG");
    // The logo is only ever shown on the light grey of the splash and the about screen.
    bewaarGif(logoBeeld(), ingebouwd + QStringLiteral("/logo.gif"), QColor(0xE0, 0xE0, 0xE0));

    for (int n : {16, 32, 48, 64, 128, 256})
        bewaar(monsterIcoon(n), QStringLiteral("%1/tuimel-%2.png").arg(iconen).arg(n), "PNG");

    return goed ? 0 : 1;
}
