// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style's own sizes (the round and square marks of option buttons and check
// boxes, scroll bars, frames, margins) follow the scale of the window they are
// drawn in, so a window laid out at twice the size is twice the size throughout.

#include <QProxyStyle>

class SchaalStijl final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *optie, const QWidget *widget) const override;
};
