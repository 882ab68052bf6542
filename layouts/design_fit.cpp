// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "design_fit.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zorvick {

namespace {

// Works out one scale factor and a centring offset from design to screen, then rewrites a built
// form with them: fonts first, then the places of its direct children, then the label pictures.
// The form's current values are the input and no originals are kept, so a second application would
// scale it again.
int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

QFont FittedFont(QFont font, const DesignFit& fit)
{
    // Qt reports a pixel size of -1 for a font set in points, so such a font has its point size
    // scaled instead, without rounding.
    if (font.pixelSize() > 0)
        font.setPixelSize(MapFontPixels(font.pixelSize(), fit));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fit.factor);
    return font;
}

// The form's font and every font set on one of its widgets, fitted. All are read before
// any is changed, so a font that inherits part of its parent's is not fitted twice.
void FitFonts(QWidget* form, const DesignFit& fit)
{
    std::vector<std::pair<QWidget*, QFont>> fonts{{form, form->font()}};
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts.emplace_back(widget, widget->font());
    }
    for (const auto& [widget, font] : fonts)
        widget->setFont(FittedFont(font, fit));
}

void FitPicture(QLabel* label, const DesignFit& fit)
{
    const QPixmap picture = label->pixmap();
    if (picture.isNull())
        return;
    // Rounding could reach 0 for a small picture, and scaling to an empty size gives a null
    // pixmap.
    const QSize size(std::max(1, Round(picture.width() * fit.factor)),
                     std::max(1, Round(picture.height() * fit.factor)));
    label->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

DesignFit FitDesignToScreen(int designWidth, int designHeight, int screenWidth, int screenHeight)
{
    DesignFit fit;
    if (designWidth <= 0 || designHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return fit;
    if (designWidth == screenWidth && designHeight == screenHeight)
        return fit;
    // A 1024 x 768 design on 1920 x 1080 takes min(1.875, 1.40625), so it is 1440 wide and offsetX
    // is (1920 - 1440) / 2 = 240.
    fit.factor =
        std::min(static_cast<double>(screenWidth) / designWidth, static_cast<double>(screenHeight) / designHeight);
    fit.offsetX = Round((screenWidth - designWidth * fit.factor) / 2);
    fit.offsetY = Round((screenHeight - designHeight * fit.factor) / 2);
    return fit;
}

PixelRect MapDesignRect(const PixelRect& design, const DesignFit& fit)
{
    const auto map = [&fit](int value, int offset) { return offset + Round(value * fit.factor); };
    PixelRect screen;
    screen.x = map(design.x, fit.offsetX);
    screen.y = map(design.y, fit.offsetY);
    // With factor 1.5 and no offset, x 1 and width 1 give edges 2 and 3, while the neighbour at x
    // 2 gets edges 3 and 5: widths 1 and 2, without a gap.
    screen.width = map(design.x + design.width, fit.offsetX) - screen.x;
    screen.height = map(design.y + design.height, fit.offsetY) - screen.y;
    if (design.width > 0)
        screen.width = std::max(screen.width, 1);
    if (design.height > 0)
        screen.height = std::max(screen.height, 1);
    return screen;
}

int MapFontPixels(int pixels, const DesignFit& fit)
{
    return std::max(1, Round(pixels * fit.factor));
}

void ApplyDesignFit(QWidget* form, const DesignFit& fit)
{
    if (form == nullptr || fit.IsIdentity())
        return;
    FitFonts(form, fit);
    // Direct children only: the offsets count from the form's corner, and a nested widget's
    // position counts from its parent's.
    const auto controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        const QRect g = control->geometry();
        const PixelRect r = MapDesignRect({g.x(), g.y(), g.width(), g.height()}, fit);
        control->setGeometry(r.x, r.y, r.width, r.height);
    }
    for (QLabel* label : form->findChildren<QLabel*>())
        FitPicture(label, fit);
}

} // namespace zorvick
