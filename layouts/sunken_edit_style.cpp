// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "sunken_edit_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace zorvick {

namespace {

// Draws line edits as sunken Windows panels and leaves other primitives and metrics to a separate
// instance of the application's style. The reported frame width must match the two-pixel edge that
// qDrawWinPanel draws, or the text would run into the border or stand off from it.
constexpr int kEdgeWidth = 2;

QStyle* ApplicationStyleCopy()
{
    // QProxyStyle takes ownership of its base, so it gets a new instance; the application's own
    // style would be deleted along with this proxy.
    const QStyle* style = QApplication::style();
    return style != nullptr ? QStyleFactory::create(style->name()) : nullptr;
}

} // namespace

SunkenEditStyle::SunkenEditStyle() : QProxyStyle(ApplicationStyleCopy()) {}

void SunkenEditStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QBrush base = option->palette.brush(QPalette::Base);
        // An edit without a frame arrives with lineWidth 0 and gets the base fill alone.
        if (frame != nullptr && frame->lineWidth > 0)
            qDrawWinPanel(painter, option->rect, option->palette, true, &base);
        else
            painter->fillRect(option->rect, base);
        return;
    }
    if (element == PE_FrameLineEdit) {
        qDrawWinPanel(painter, option->rect, option->palette, true, nullptr);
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
