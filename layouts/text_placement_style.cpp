// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "text_placement_style.h"

#include "application_style_copy.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorvick {

// Draws item text with a scaled font and a shifted rectangle, then hands the painter back as it
// came. Scale and shift both start from the painter's font size on entry.
TextPlacementStyle::TextPlacementStyle(double scale, double right, double down)
    : QProxyStyle(ApplicationStyleCopy()), scale_(scale), right_(right), down_(down)
{
}

void TextPlacementStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                      bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // QFont::pixelSize() is -1 for a font set in points; the font info gives the resolved size.
    const int pixels = painter->fontInfo().pixelSize();
    QFont font = painter->font();
    painter->save();
    if (scale_ != 1.0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
        painter->setFont(font);
    }
    // Ems of the unscaled font: 0.1 at 20 pixels moves the text 2 pixels, whatever scale_ is.
    const auto toPixels = [pixels](double ems) { return static_cast<int>(std::lround(ems * pixels)); };
    QProxyStyle::drawItemText(painter, rect.translated(toPixels(right_), toPixels(down_)), flags | Qt::TextDontClip,
                              palette, enabled, text, textRole);
    painter->restore();
}

} // namespace zorvick
