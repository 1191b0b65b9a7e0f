// SPDX-License-Identifier: GPL-3.0-or-later
#include "beeld.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace beeld {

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
        if (m.width() >= doel.width() && m.height() >= doel.height()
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
