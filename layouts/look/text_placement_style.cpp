// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/look/text_placement_style.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorvick {

namespace {

// Flags a kept layout draws as the toolkit does (a label asks for tabs to be expanded; its
// one-line texts have none); anything else (wrapping, mnemonics) goes the toolkit's way.
constexpr int kKeptFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignTop
                           | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine
                           | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

// Where a line of `size` starts in `rect` under the alignment in `flags`.
QPointF AlignedTopLeft(const QRect& rect, int flags, const QSizeF& size)
{
    double x = rect.x();
    if ((flags & Qt::AlignRight) != 0)
        x += rect.width() - size.width();
    else if ((flags & Qt::AlignHCenter) != 0)
        x += (rect.width() - size.width()) / 2;
    double y = rect.y();
    if ((flags & Qt::AlignBottom) != 0)
        y += rect.height() - size.height();
    else if ((flags & Qt::AlignVCenter) != 0)
        y += (rect.height() - size.height()) / 2;
    return {x, y};
}

} // namespace

TextPlacementStyle::TextPlacementStyle(double scale, double right, double down)
    : scale_(scale), right_(right), down_(down)
{
}

void TextPlacementStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                      bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const int pixels = painter->fontInfo().pixelSize();
    QFont font = painter->font();
    painter->save();
    if (scale_ != 1.0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
        painter->setFont(font);
    }
    const auto toPixels = [pixels](double ems) { return static_cast<int>(std::lround(ems * pixels)); };
    const QRect moved = rect.translated(toPixels(right_), toPixels(down_));
    if (!DrawKeptLayout(painter, moved, flags | Qt::TextDontClip, palette, enabled, text, textRole))
        QProxyStyle::drawItemText(painter, moved, flags | Qt::TextDontClip, palette, enabled, text, textRole);
    painter->restore();
}

// Draws a number text from its kept layout where the toolkit would draw it: the line's top at
// the top, its advance against the side of the alignment. False for any other text: only
// number texts come out as the toolkit draws them, pixel for pixel (edge smoothing of some
// glyphs and the underline of links differ).
bool TextPlacementStyle::DrawKeptLayout(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                        bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const QFont& font = painter->font();
    if (!enabled || (flags & ~kKeptFlags) != 0 || !IsNumberText(text) || font.underline() || font.strikeOut()
        || font.overline())
        return false;
    if (DrawnFromNumberGlyphs(text, font)) {
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
        numberGlyphs_.Draw(painter, AlignedTopLeft(rect, flags, numberGlyphs_.Size(text, font)), text, font,
                           painter->pen().color());
        return true;
    }
    if (font != keptFont_ || kept_.size() >= kMostKeptNumberTexts) {
        kept_.clear();
        keptFont_ = font;
    }
    auto found = kept_.find(text);
    if (found == kept_.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(painter->transform(), font);
        found = kept_.insert(text, laidOut);
    }
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    painter->drawStaticText(AlignedTopLeft(rect, flags, found->size()), *found);
    return true;
}

} // namespace zorvick
