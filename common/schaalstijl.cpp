// SPDX-License-Identifier: GPL-3.0-or-later
#include "schaalstijl.h"

#include "vormhulp.h"

#include <cmath>

// Scales the listed base-style sizes by the factor kept on the widget's window, so 13 pixels at
// factor 1.5 become lround(19.5) = 20. Metrics that are not listed pass through unchanged. Without
// a widget, or before its window has a scale, schaalVan() gives 1 and the base size stands.
int SchaalStijl::pixelMetric(PixelMetric metric, const QStyleOption *optie, const QWidget *widget) const
{
    const int basis = QProxyStyle::pixelMetric(metric, optie, widget);
    switch (metric) {
    case PM_ButtonMargin:
    case PM_DefaultFrameWidth:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_MessageBoxIconSize:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
        return int(std::lround(basis * schaalVan(widget)));
    default:
        return basis;
    }
}
