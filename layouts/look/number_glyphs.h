// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Number texts in large fonts, drawn from pictures of their glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;

namespace zorvick {

// The toolkit keeps rendered glyphs only up to this pixel size; larger text is filled from
// the glyphs' outlines at every paint. It is Qt's QT_MAX_CACHED_GLYPH_SIZE, the limit of
// QPaintEngineEx::shouldDrawCachedGlyphs (the raster engine's glyph cache).
inline constexpr int kToolkitCachedGlyphPixels = 64;

// How many texts' layouts a drawer keeps: a clock shows at most a hundred hundredths and
// a few seconds texts at a time.
inline constexpr qsizetype kMostKeptNumberTexts = 256;

// The clocks' texts: digits, and a minus sign when the clock went back.
bool IsNumberText(const QString& text);

// Draws number texts (digits and '-') of one font and colour from pictures of their glyphs,
// each made once for the fraction of a pixel where the text's layout puts it. The clocks
// repaint their large digits many times a second; a picture is copied far faster than an
// outline is filled, and the pixels are the toolkit's own to within the rounding of one
// more blending step. The pictures are of one font's glyphs, one device pixel to a pixel:
// a text laid out from more than one font (a character the font lacks comes from another),
// a painter that does more than move (a scale, a rotation, a shear) or a device whose
// pixels are not the painter's (a device pixel ratio other than 1) gets the toolkit's own
// drawing instead.
class NumberGlyphs {
public:
    // The size of `text`'s line in `font`, as the toolkit lays it out.
    QSizeF Size(const QString& text, const QFont& font);

    // Draws `text` with its line's top-left corner at `topLeft`.
    void Draw(QPainter* painter, const QPointF& topLeft, const QString& text, const QFont& font, const QColor& colour);

private:
    struct Glyph {
        quint32 index = 0;
        QPointF baseline; // where the layout puts the glyph, from the line's top-left corner
    };
    struct Layout {
        QVector<Glyph> glyphs; // empty unless the pictures can draw the text
        QSizeF size;
        bool fromPictures = false; // the text is laid out from the one font of the pictures
    };
    struct Picture {
        QImage image;
        QPoint origin; // where in the picture the glyph's whole-pixel baseline point lies
    };

    void Reset(const QFont& font, const QColor& colour);
    const Layout& LayoutOf(const QString& text);
    const Picture& PictureOf(quint32 glyph, int fractionX, int fractionY);

    QFont font_;
    QColor colour_;
    QRawFont rawFont_; // the font of the pictures: that of the first text laid out from one font
    QHash<QString, Layout> layouts_;
    QHash<quint64, Picture> pictures_; // by glyph and fractions of a pixel
};

// Whether NumberGlyphs draws `text` in `font`: a number text in a font larger than the
// toolkit's glyph cache.
bool DrawnFromNumberGlyphs(const QString& text, const QFont& font);

} // namespace zorvick
