// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/look/sunken_edit_style.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zorvick {

namespace {

constexpr int kEdgeWidth = 2;

} // namespace

void DrawSunkenPanel(QPainter* painter, const QRect& rect, const QPalette& palette, const QBrush* fill)
{
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 2 || h <= 2) {
        // No box is that small; the toolkit's lines are partly empty there.
        qDrawWinPanel(painter, rect, palette, true, fill);
        return;
    }
    // Outer edge: dark along the top and the left, light along the bottom and the right.
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    painter->fillRect(x, y, 1, h - 1, dark);
    painter->fillRect(x, y, w - 1, 1, dark);
    painter->fillRect(x, y + h - 1, w, 1, light);
    painter->fillRect(x + w - 1, y, 1, h, light);
    if (w <= 4 || h <= 4)
        return;
    // Inner edge: shadow along the top and the left, midlight along the bottom and the right.
    const QColor shadow = palette.shadow().color();
    const QColor midlight = palette.midlight().color();
    painter->fillRect(x + 1, y + 1, 1, h - 3, shadow);
    painter->fillRect(x + 1, y + 1, w - 3, 1, shadow);
    painter->fillRect(x + 1, y + h - 2, w - 2, 1, midlight);
    painter->fillRect(x + w - 2, y + 1, 1, h - 2, midlight);
    if (fill != nullptr)
        painter->fillRect(QRect(x + 2, y + 2, w - 4, h - 4), *fill);
}

SunkenEditStyle::SunkenEditStyle() = default;

void SunkenEditStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QBrush base = option->palette.brush(QPalette::Base);
        if (frame != nullptr && frame->lineWidth > 0)
            DrawSunkenPanel(painter, option->rect, option->palette, &base);
        else
            painter->fillRect(option->rect, base);
        return;
    }
    if (element == PE_FrameLineEdit) {
        DrawSunkenPanel(painter, option->rect, option->palette, nullptr);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int SunkenEditStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_DefaultFrameWidth)
        return kEdgeWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace zorvick
