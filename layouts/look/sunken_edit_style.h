// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The text boxes of the designs have the Windows default border: fixed single, drawn sunken
// in the three-dimensional style, two pixels wide; the same edge as the labels with a single
// border (QFrame::WinPanel, sunken). The application's style draws a flat frame instead.
#pragma once

#include <QProxyStyle>

class QBrush;
class QPainter;
class QPalette;
class QRect;

namespace zorvick {

// Draws what qDrawWinPanel(painter, rect, palette, true, fill) draws, pixel for pixel, from
// filled rectangles: the toolkit strokes its four lines as polygons, which cost a third of a
// running attempt's drawing when the typing box repaints.
void DrawSunkenPanel(QPainter* painter, const QRect& rect, const QPalette& palette, const QBrush* fill);

// The style of the text boxes of a form: the application's style (a proxy without a base
// style draws with its own copy of it) with the sunken two-pixel edge around a panel of the
// box's base colour, and no focus frame (Windows shows the caret only).
class SunkenEditStyle : public QProxyStyle {
public:
    SunkenEditStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace zorvick
