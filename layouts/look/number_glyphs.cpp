// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/look/number_glyphs.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zorvick {

namespace {

// Pictures are made at 64ths of a pixel, the unit of the toolkit's glyph positions.
constexpr int kFractions = 64;
// Whole pixels and 64ths of a pixel, rounded as one number.
int Split(double at, int& whole)
{
    // Rounding comes before the split: 2.999 becomes 192 64ths, so 3 whole and 0 over, where
    // rounding the fraction alone would give 2 whole and 64, outside the range 0 to 63.
    const long fractions = std::lround(at * kFractions);
    // floor() keeps the fraction from going negative left of or above zero: -0.25 is -16 64ths,
    // split into -1 whole and 48.
    whole = static_cast<int>(std::floor(static_cast<double>(fractions) / kFractions));
    return static_cast<int>(fractions - static_cast<long>(whole) * kFractions);
}

} // namespace

bool IsNumberText(const QString& text)
{
    // all_of() is true for an empty range, so empty text is ruled out first.
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-'; });
}

bool DrawnFromNumberGlyphs(const QString& text, const QFont& font)
{
    return IsNumberText(text) && QFontInfo(font).pixelSize() > kToolkitCachedGlyphPixels;
}

void NumberGlyphs::Reset(const QFont& font, const QColor& colour)
{
    // Glyph indexes and positions belong to one font, so a new font empties both caches; clearing
    // the raw font lets the next one-font layout choose it again.
    if (font != font_) {
        layouts_.clear();
        pictures_.clear();
        font_ = font;
        rawFont_ = QRawFont();
    }
    // The colour is painted into the pictures, while the layouts do not depend on it and stay.
    if (colour != colour_) {
        pictures_.clear();
        colour_ = colour;
    }
    // Trimming happens here, before LayoutOf() hands out a reference into the hash, so the entry
    // in use is not removed during a draw.
    if (layouts_.size() >= kMostKeptNumberTexts)
        layouts_.clear();
}

const NumberGlyphs::Layout& NumberGlyphs::LayoutOf(const QString& text)
{
    auto found = layouts_.find(text);
    if (found == layouts_.end()) {
        QTextLayout textLayout(text, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        textLayout.setTextOption(option);
        textLayout.beginLayout();
        QTextLine line = textLayout.createLine();
        textLayout.endLayout();
        Layout layout;
        layout.size = QSizeF(line.naturalTextWidth(), line.height());
        // A glyph index means a glyph only in its own font: the pictures draw a text whose
        // glyphs all come from the one font they are made of.
        const QList<QGlyphRun> runs = textLayout.glyphRuns();
        if (runs.size() == 1) {
            const QRawFont runFont = runs.front().rawFont();
            // The first one-font text after a font change fixes the font of the pictures; later
            // texts must match it.
            if (!rawFont_.isValid())
                rawFont_ = runFont;
            layout.fromPictures = runFont == rawFont_;
        }
        if (layout.fromPictures) {
            const QVector<quint32> indexes = runs.front().glyphIndexes();
            const QVector<QPointF> positions = runs.front().positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                layout.glyphs.append(Glyph{indexes[i], positions[i]});
        }
        found = layouts_.insert(text, layout);
    }
    return *found;
}

QSizeF NumberGlyphs::Size(const QString& text, const QFont& font)
{
    // Passing the current colour back means that measuring a text does not throw away the
    // pictures.
    Reset(font, colour_);
    return LayoutOf(text).size;
}

const NumberGlyphs::Picture& NumberGlyphs::PictureOf(quint32 glyph, int fractionX, int fractionY)
{
    // Both fractions are below 64 and fit in 8 bits each, so keys cannot collide: glyph 20 with
    // fractions 16 and 48 gives 1310720 + 4096 + 48 = 1314864.
    const quint64 key =
        (static_cast<quint64>(glyph) << 16) | static_cast<quint64>(fractionX << 8) | static_cast<quint64>(fractionY);
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        // Room for the glyph's ink around its baseline point, whatever the glyph.
        const QRectF ink = rawFont_.boundingRect(glyph);
        // Ink left of the baseline point has a negative left(): -1.2 gives 2 + 2 = 4 pixels of
        // room. Ink starting at 5 would give -3, which the max() below raises to 2.
        const int left = static_cast<int>(std::ceil(-ink.left())) + 2;
        const int top = static_cast<int>(std::ceil(-ink.top())) + 2;
        Picture picture;
        picture.origin = QPoint(std::max(left, 2), std::max(top, 2));
        const QSize size(picture.origin.x() + static_cast<int>(std::ceil(ink.right())) + 3,
                         picture.origin.y() + static_cast<int>(std::ceil(ink.bottom())) + 3);
        picture.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture.image.fill(Qt::transparent);
        QGlyphRun run;
        run.setRawFont(rawFont_);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        QPainter painter(&picture.image);
        painter.setPen(colour_);
        // The fraction is drawn into the picture itself, so Draw() can copy it at whole pixels.
        painter.drawGlyphRun(QPointF(picture.origin.x() + static_cast<double>(fractionX) / kFractions,
                                     picture.origin.y() + static_cast<double>(fractionY) / kFractions),
                             run);
        found = pictures_.insert(key, picture);
    }
    return *found;
}

void NumberGlyphs::Draw(QPainter* painter, const QPointF& topLeft, const QString& text, const QFont& font,
                        const QColor& colour)
{
    Reset(font, colour);
    const Layout& layout = LayoutOf(text);
    const QTransform placed = painter->combinedTransform();
    const QPaintDevice* device = painter->device();
    // Copied pictures are right only under a plain move at one device pixel to a pixel; other
    // cases go to drawText().
    if (!layout.fromPictures || placed.type() > QTransform::TxTranslate
        || (device != nullptr && device->devicePixelRatio() != 1.0)) {
        painter->save();
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(QRectF(topLeft, layout.size),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
        painter->restore();
        return;
    }
    const QPointF origin = placed.map(topLeft);
    painter->save();
    // The origin is already in device pixels, so a transform left in place would move the glyphs
    // twice.
    painter->resetTransform();
    for (const Glyph& glyph : layout.glyphs) {
        int x = 0;
        int y = 0;
        const int fractionX = Split(origin.x() + glyph.baseline.x(), x);
        const int fractionY = Split(origin.y() + glyph.baseline.y(), y);
        const Picture& picture = PictureOf(glyph.index, fractionX, fractionY);
        // Subtracting the picture's origin puts its baseline point on (x, y): with x = 10 and an
        // origin of 4, the copy starts at 6.
        painter->drawImage(QPoint(x, y) - picture.origin, picture.image);
    }
    painter->restore();
}

} // namespace zorvick
