// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Repaints of controls whose contents change faster than a screen shows them.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace zorvick {

// Paces the repaints of controls that change many times per frame (the clocks change
// every 7 ms; the challenge screen paints them 30 times a second): a change paints at
// once when it is the first of a new frame, later changes in the same frame are held and
// painted at the next frame's first change, or as soon as Release is called. Only the
// repaint waits: what the controls hold (their texts) is always exact. A held control
// that is destroyed meanwhile is simply forgotten.
class PacedRepaint {
public:
    // The length of one frame, in milliseconds.
    explicit PacedRepaint(double frameMs);
    ~PacedRepaint();
    PacedRepaint(const PacedRepaint&) = delete;
    PacedRepaint& operator=(const PacedRepaint&) = delete;
    PacedRepaint(PacedRepaint&&) = delete;
    PacedRepaint& operator=(PacedRepaint&&) = delete;

    // A change comes at `nowMs` (a millisecond stamp). True when it begins a new frame, so
    // what changes now is painted now; false while the frame already painted goes on. A
    // stamp earlier than the frame (the clock went back) or past the next frame begins one.
    bool BeginsFrame(double nowMs);

    // `widget` is about to change and its repaint is to wait for the next frame.
    void Hold(QWidget* widget);

    // Paints every held control now.
    void Release();

    bool Holds(const QWidget* widget) const;

private:
    double frameMs_;
    double frameStart_ = 0;
    bool started_ = false;
    std::vector<QPointer<QWidget>> held_;
};

} // namespace zorvick
