// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt reads GIF but cannot write it, so the few GIF pictures are written here:
// one frame, an adaptive palette of up to 255 colours plus one transparent entry.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace gif {
// Pixels with alpha below 128 become transparent; the others keep their colour
// with full opacity. With a matte colour, half-covered edge pixels are first
// blended onto it, for pictures that are always shown on that background.
QByteArray codeer(const QImage &beeld, const QColor &matte = QColor());
bool schrijf(const QImage &beeld, const QString &pad, const QColor &matte = QColor());
} // namespace gif
