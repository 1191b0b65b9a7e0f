// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeld.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace beeld {

namespace {
// A drawing a little larger than the size shown (at most a third), or a pixel
// or two short of it, is decoded a band of rows at a time, each band drawn into the picture at once: no decoding
// of the whole drawing is held beside the picture, which at full-screen sizes
// is several megabytes at its peak. Steeper steps down go through Qt's own
// smoothing, which averages where this interpolates. Null where the format
// cannot be read in bands or a band fails: the whole drawing is read then.
QImage inBanden(const QString &pad, QSize bron, QSize maat)
{
    QImageReader lezer(pad);
    if (!lezer.supportsOption(QImageIOHandler::ClipRect))
        return QImage();
    const bool doorzichtig = QImage::toPixelFormat(lezer.imageFormat()).alphaUsage() == QPixelFormat::UsesAlpha;
    QImage beeld(maat, doorzichtig ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (beeld.isNull())
        return QImage();
    beeld.fill(Qt::transparent);
    const double sy = double(maat.height()) / bron.height();
    // About a megabyte of decoded rows at a time.
    const int rijen = std::max(32, int((1 << 20) / (qint64(bron.width()) * 4)));
    QPainter p(&beeld);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y0 = 0; y0 < bron.height(); y0 += rijen) {
        const int y1 = std::min(bron.height(), y0 + rijen);
        // Two rows beyond either edge: the smoothing at a band's edge reads its neighbours.
        const int a = std::max(0, y0 - 2);
        const int b = std::min(bron.height(), y1 + 2);
        QImageReader band(pad);
        band.setClipRect(QRect(0, a, bron.width(), b - a));
        const QImage rijenBeeld = band.read();
        if (rijenBeeld.size() != QSize(bron.width(), b - a))
            return QImage();
        const int d0 = int(std::lround(y0 * sy));
        const int d1 = int(std::lround(y1 * sy));
        p.setClipRect(QRect(0, d0, maat.width(), d1 - d0));
        p.drawImage(QRectF(0, a * sy, maat.width(), (b - a) * sy), rijenBeeld);
    }
    return beeld;
}

// At least `doel`, give or take the pixel or two that rounding a design to the
// screen adds: the field's 800x560 drawing shown at 799x561 is the design's own,
// not a reason to decode the 2x drawing.
bool grootGenoeg(QSize m, QSize doel)
{
    return m.width() >= doel.width() - doel.width() / 100 && m.height() >= doel.height() - doel.height() / 100;
}
} // namespace

QString variant(const QString &pad, int n)
{
    if (n <= 1)
        return pad;
    const QFileInfo info(pad);
    const QString achtervoegsel = info.suffix();
    const qsizetype stam = pad.size() - (achtervoegsel.isEmpty() ? 0 : achtervoegsel.size() + 1);
    return pad.left(stam) + QStringLiteral("@%1x").arg(n) + pad.mid(stam);
}

int kies(const QList<QSize> &maten, QSize doel)
{
    int beste = -1;
    int grootste = -1;
    for (int i = 0; i < maten.size(); ++i) {
        const QSize m = maten.at(i);
        if (m.isEmpty())
            continue;
        const qint64 oppervlak = qint64(m.width()) * m.height();
        if (grootste < 0 || oppervlak > qint64(maten.at(grootste).width()) * maten.at(grootste).height())
            grootste = i;
        if (grootGenoeg(m, doel)
            && (beste < 0 || oppervlak < qint64(maten.at(beste).width()) * maten.at(beste).height()))
            beste = i;
    }
    return beste >= 0 ? beste : grootste;
}

QImage laad(const QString &pad, QSize doel, bool verhouding, QString *reden)
{
    auto mislukt = [reden](const QString &waarom) {
        if (reden)
            *reden = waarom;
        return QImage();
    };
    if (doel.isEmpty())
        return mislukt(QStringLiteral("shown at no size"));

    QStringList paden;
    QList<QSize> maten;
    QString eersteFout;
    for (int n = 1; n <= 3; ++n) {
        const QString p = variant(pad, n);
        // Only regular files: a pipe in place of a picture would never end.
        if (!QFileInfo(p).isFile())
            continue;
        QImageReader lezer(p);
        QSize m = lezer.size();
        // What Qt refuses to allocate at full size is refused here too, even
        // where a JPEG could be decoded smaller: such a size is not a picture's.
        const qint64 grens = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (m.isValid() && grens > 0 && qint64(m.width()) * m.height() * 4 > grens) {
            if (eersteFout.isEmpty())
                eersteFout = QStringLiteral("%1 claims %2 x %3 pixels").arg(p).arg(m.width()).arg(m.height());
            m = QSize();
        } else if (!m.isValid() && eersteFout.isEmpty()) {
            eersteFout = p + QStringLiteral(": ") + lezer.errorString();
        }
        paden.append(p);
        maten.append(m);
    }
    if (paden.isEmpty())
        return mislukt(pad + QStringLiteral(": no such file"));

    // The drawings of one picture share its proportions: the size shown follows
    // from any of them.
    QSize maat = doel;
    if (verhouding) {
        const auto bekend = std::find_if(maten.cbegin(), maten.cend(), [](QSize m) { return !m.isEmpty(); });
        if (bekend != maten.cend())
            maat = bekend->scaled(doel, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }

    // Try the best drawing first; one that fails to decode gives way to the next.
    while (true) {
        const int i = kies(maten, maat);
        if (i < 0)
            return mislukt(eersteFout);
        const QSize bron = maten.at(i);
        const bool weinigGroter = bron != maat && grootGenoeg(bron, maat)
            && qint64(maat.width()) * 4 >= qint64(bron.width()) * 3
            && qint64(maat.height()) * 4 >= qint64(bron.height()) * 3;
        if (weinigGroter) {
            QImage beeld = inBanden(paden.at(i), bron, maat);
            if (!beeld.isNull())
                return beeld;
        }
        QImageReader lezer(paden.at(i));
        if (maat != bron)
            lezer.setScaledSize(maat);
        QImage beeld = lezer.read();
        if (!beeld.isNull()) {
            if (beeld.size() != maat)
                beeld = beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            beeld.setDevicePixelRatio(1);
            return beeld;
        }
        if (eersteFout.isEmpty())
            eersteFout = paden.at(i) + QStringLiteral(": ") + lezer.errorString();
        maten[i] = QSize();
    }
}

} // namespace beeld
