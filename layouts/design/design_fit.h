// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A design drawn for one display mode, shown on a screen of another size.
//
// The screens are drawn in pixels for 1366 x 768 (wide) and 1024 x 768 (4:3). When the
// display does not take that mode (it does not list it, it refuses it, the session cannot
// switch modes at all, or no switch was made), the design is shown scaled by one uniform
// factor that makes the design's screen fill the real one, centred: every control keeps its
// place relative to the others and stays reachable, on larger and on smaller screens.
//
// A maximized window has less than the screen: its title bar and the desktop's panels (a task
// bar, a dock) take their share. The designs leave room for a title bar and a slim task bar
// only; when a window's client area is too small for the controls, the design is fitted to the
// client area instead, and follows it while the panels come and go.
#pragma once

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <utility>
#include <vector>

class QEvent;
class QLabel;
class QWidget;

namespace zorvick {

struct DesignFit {
    double factor = 1.0; // design pixels -> screen pixels
    int offsetX = 0;     // where the design's (0, 0) lands, in screen pixels
    int offsetY = 0;

    bool IsIdentity() const { return factor == 1.0 && offsetX == 0 && offsetY == 0; }

    friend bool operator==(const DesignFit&, const DesignFit&) = default;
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

// How far a built form's controls reach, in design pixels from the client area's top-left
// corner: the rightmost and the lowest of their edges.
struct DesignReach {
    int right = 0;
    int bottom = 0;
};

// The fit a maximized window shows its design with in a clientWidth x clientHeight client area.
// `toScreen` is the design's fit to the screen: while every control it places lies inside the
// client area, it is the answer, unchanged. Otherwise the design as `toScreen` places it is
// fitted once more (FitDesignToScreen): a box as wide as the client area, or as the controls
// when they reach further, and as high as the lowest control goes into the client area, so the
// controls stay centred across and the lowest one ends at the client area's bottom. `toScreen`
// also when the client area or the reach is not a usable size.
DesignFit FitDesignToClientArea(const DesignFit& toScreen, const DesignReach& reach, int clientWidth, int clientHeight);

// A built form's controls as its design places them (after the layout shift and the design
// fonts), kept so that the form can be shown under one fit after another, each time from the
// design: every control's geometry, every font set on a widget and every picture (scaled
// smoothly). Text is laid out again at its new size, so it stays sharp. ApplyDesign makes one,
// a child of the form, and shows the fit to the screen with it.
//
// While the form is a visible maximized (or full-screen) window, it follows the client area:
// each new size or window state chooses the fit again (FitDesignToClientArea); any other window
// shows the fit to the screen. The first window of a run fitted to its client area says so in
// one line on stderr.
class FittedDesign : public QObject {
public:
    FittedDesign(QWidget* form, const DesignFit& toScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect design;
    };

    void FollowClientArea();
    void Show(const DesignFit& fit);
    void ShowFonts(const DesignFit& fit);
    void ShowPlaces(const DesignFit& fit);
    void ShowPictures(const DesignFit& fit);

    QWidget* form_;
    DesignFit toScreen_;
    DesignFit shown_; // the fit the form shows now
    std::vector<Control> controls_;
    DesignReach reach_;
    std::vector<std::pair<QPointer<QWidget>, QFont>> fonts_;
    std::vector<std::pair<QPointer<QLabel>, QPixmap>> pictures_;
};

} // namespace zorvick
