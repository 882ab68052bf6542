// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A design drawn for one display mode, shown on a screen of another size.
//
// The screens are drawn in pixels for 1366 x 768 (wide) and 1024 x 768 (4:3). When the
// display does not take that mode (it does not list it, it refuses it, the session cannot
// switch modes at all, or no switch was made), the design is shown scaled by one uniform
// factor that makes the design's screen fill the real one, centred: every control keeps its
// place relative to the others and stays reachable, on larger and on smaller screens.
#pragma once

class QWidget;

namespace zorvick {

struct DesignFit {
    double factor = 1.0; // design pixels -> screen pixels
    int offsetX = 0;     // where the design's (0, 0) lands, in screen pixels
    int offsetY = 0;

    bool IsIdentity() const { return factor == 1.0 && offsetX == 0 && offsetY == 0; }
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The fit of a design for a designWidth x designHeight screen onto a screenWidth x
// screenHeight one: the smaller of the two ratios, the slack shared equally on both sides.
// The identity when the sizes are equal or either is not a usable size.
DesignFit FitDesignToScreen(int designWidth, int designHeight, int screenWidth, int screenHeight);

// Where a control at `design` stands under the fit. Edges are mapped and rounded, not sizes,
// so controls that touch in the design still touch; a control at least one pixel wide or
// high stays at least one pixel wide or high.
PixelRect MapDesignRect(const PixelRect& design, const DesignFit& fit);

// A font's pixel size under the fit (at least 1).
int MapFontPixels(int pixels, const DesignFit& fit);

// Applies the fit to a built form, once, after the layout shift and the design fonts:
// every control's geometry, every pixel-sized font and every picture (scaled smoothly).
// Text is laid out again at its new size, so it stays sharp. Does nothing for the identity.
void ApplyDesignFit(QWidget* form, const DesignFit& fit);

} // namespace zorvick
