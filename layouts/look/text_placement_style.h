// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Where a label draws its text when its design face is replaced by another one.
#pragma once

#include "layouts/look/number_glyphs.h"

#include <QFont>
#include <QHash>
#include <QProxyStyle>
#include <QStaticText>
#include <QString>

namespace zorvick {

// The style of one label: the application's style, except that the label's text is drawn
// at `scale` times the label's font size and moved by `right` and `down` ems of that font
// size (left or up when negative), unclipped by the moved rectangle (the label still clips
// it to itself). Both are relative to the font size the label has when it paints, so
// a form scaled later as a whole (fonts and geometry alike) keeps the placement. The
// label's own font, alignment and rectangle stay as designed.
//
// A number text is laid out once and kept: the clocks repaint their few texts many times a
// second, and drawing a kept layout gives the same pixels as laying it out again. In fonts
// too large for the toolkit's glyph cache, number texts are drawn from pictures of their
// characters (NumberGlyphs) instead of their outlines.
class TextPlacementStyle : public QProxyStyle {
public:
    TextPlacementStyle(double scale, double right, double down);

    double Scale() const { return scale_; }
    double Right() const { return right_; }
    double Down() const { return down_; }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    bool DrawKeptLayout(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                        const QString& text, QPalette::ColorRole textRole) const;

    double scale_;
    double right_;
    double down_;
    // The laid-out texts, all in `keptFont_`.
    mutable QHash<QString, QStaticText> kept_;
    mutable QFont keptFont_;
    mutable NumberGlyphs numberGlyphs_;
};

} // namespace zorvick
