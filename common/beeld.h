// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures are decoded for the size they are shown at, never kept larger.
//
// A picture file may have larger drawings beside it, named as Qt names them:
// "loch1@2x.jpg" and "loch1@3x.jpg" beside "loch1.jpg". For a size in device
// pixels the smallest drawing that is at least that size is decoded (a JPEG at a
// reduced size straight away), else the largest, and it is scaled smoothly to
// exactly that size.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace beeld {

// The name of the drawing at `n` times the size: "map/naam@2x.ext" (n > 1).
QString variant(const QString &pad, int n);

// Of drawings of these sizes, the one to decode for `doel`: the smallest that
// is at least `doel` in both directions (less a hundredth for rounding), else
// the largest. -1 when none has a size.
int kies(const QList<QSize> &maten, QSize doel);

// The picture `pad` at `doel` device pixels: exactly that size, or, with
// `verhouding`, the largest size within it that keeps the picture's proportions.
// A null image when no drawing of it can be read; `reden` then says why.
QImage laad(const QString &pad, QSize doel, bool verhouding = false, QString *reden = nullptr);

} // namespace beeld
