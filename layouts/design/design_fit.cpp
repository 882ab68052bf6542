// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/design/design_fit.h"

#include "program_log/program_log.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zorvick {

namespace {

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

QFont FittedFont(QFont font, const DesignFit& fit)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(MapFontPixels(font.pixelSize(), fit));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fit.factor);
    return font;
}

// The panels of a desktop stay while the game runs, and the windows of both screens have the
// same client area: one line a run is enough.
void TellFittedToClientArea(int clientWidth, int clientHeight, int designRight, int designBottom)
{
    static bool told = false;
    if (told)
        return;
    told = true;
    ReportLine("zorvick: the window's client area is %dx%d, smaller than the %dx%d the design takes; "
               "the design is fitted to it\n",
               clientWidth, clientHeight, designRight, designBottom);
}

PixelRect PlacedReach(const DesignReach& reach, const DesignFit& fit)
{
    return MapDesignRect({0, 0, reach.right, reach.bottom}, fit);
}

} // namespace

DesignFit FitDesignToScreen(int designWidth, int designHeight, int screenWidth, int screenHeight)
{
    DesignFit fit;
    if (designWidth <= 0 || designHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return fit;
    if (designWidth == screenWidth && designHeight == screenHeight)
        return fit;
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

DesignFit FitDesignToClientArea(const DesignFit& toScreen, const DesignReach& reach, int clientWidth, int clientHeight)
{
    if (clientWidth <= 0 || clientHeight <= 0 || reach.right <= 0 || reach.bottom <= 0)
        return toScreen;
    const PixelRect placed = PlacedReach(reach, toScreen);
    const int right = placed.x + placed.width;
    const int bottom = placed.y + placed.height;
    if (right <= clientWidth && bottom <= clientHeight)
        return toScreen;
    const DesignFit again = FitDesignToScreen(std::max(clientWidth, right), bottom, clientWidth, clientHeight);
    DesignFit fit;
    fit.factor = toScreen.factor * again.factor;
    fit.offsetX = again.offsetX + Round(toScreen.offsetX * again.factor);
    fit.offsetY = again.offsetY + Round(toScreen.offsetY * again.factor);
    // The two fits' offsets are rounded apart, which may leave the farthest edge one pixel out.
    const PixelRect fitted = PlacedReach(reach, fit);
    fit.offsetX -= std::max(0, fitted.x + fitted.width - clientWidth);
    fit.offsetY -= std::max(0, fitted.y + fitted.height - clientHeight);
    return fit;
}

FittedDesign::FittedDesign(QWidget* form, const DesignFit& toScreen) : QObject(form), form_(form), toScreen_(toScreen)
{
    for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect design = control->geometry();
        controls_.push_back({control, design});
        reach_.right = std::max(reach_.right, design.x() + design.width());
        reach_.bottom = std::max(reach_.bottom, design.y() + design.height());
    }
    // Every font is read before any is changed, so a font that inherits part of its parent's
    // is not fitted twice.
    fonts_.emplace_back(form, form->font());
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_SetFont))
            fonts_.emplace_back(widget, widget->font());
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            pictures_.emplace_back(label, label->pixmap());
    }
    // The form stands as its design places it: only another fit has fonts and pictures to change.
    if (!toScreen_.IsIdentity()) {
        ShowFonts(toScreen_);
        ShowPictures(toScreen_);
    }
    ShowPlaces(toScreen_);
    shown_ = toScreen_;
    form->installEventFilter(this);
}

bool FittedDesign::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_ && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        FollowClientArea();
    return QObject::eventFilter(watched, event);
}

// Only a window on screen has a client area the window system gave it: before it is mapped,
// a window to be maximized still has the size of its design.
void FittedDesign::FollowClientArea()
{
    if (!form_->isWindow() || !form_->isVisible())
        return;
    if (!(form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        Show(toScreen_);
        return;
    }
    const QSize client = form_->size();
    const DesignFit fit = FitDesignToClientArea(toScreen_, reach_, client.width(), client.height());
    if (fit != toScreen_) {
        const PixelRect placed = PlacedReach(reach_, toScreen_);
        TellFittedToClientArea(client.width(), client.height(), placed.x + placed.width, placed.y + placed.height);
    }
    Show(fit);
}

void FittedDesign::Show(const DesignFit& fit)
{
    if (fit == shown_)
        return;
    ShowFonts(fit);
    ShowPlaces(fit);
    ShowPictures(fit);
    shown_ = fit;
}

void FittedDesign::ShowFonts(const DesignFit& fit)
{
    for (const auto& [widget, font] : fonts_) {
        if (widget != nullptr)
            widget->setFont(FittedFont(font, fit));
    }
}

// The controls stand where the design puts them, with no layout to resize them. A label
// whose size may vary asks its window for a relayout at every new text (a posted event and
// a wake-up of the event loop); the clocks change their texts more than a hundred times a
// second. Fixed at the size they have, they ask for nothing and draw the same.
void FittedDesign::ShowPlaces(const DesignFit& fit)
{
    for (const Control& control : controls_) {
        if (control.widget == nullptr)
            continue;
        const QRect g = control.design;
        const PixelRect r = MapDesignRect({g.x(), g.y(), g.width(), g.height()}, fit);
        if (qobject_cast<QLabel*>(control.widget) != nullptr)
            control.widget->setFixedSize(r.width, r.height);
        control.widget->setGeometry(r.x, r.y, r.width, r.height);
    }
}

void FittedDesign::ShowPictures(const DesignFit& fit)
{
    for (const auto& [label, picture] : pictures_) {
        if (label == nullptr)
            continue;
        if (fit.IsIdentity()) {
            label->setPixmap(picture);
            continue;
        }
        const QSize size(std::max(1, Round(picture.width() * fit.factor)),
                         std::max(1, Round(picture.height() * fit.factor)));
        label->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace zorvick
