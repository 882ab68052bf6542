// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/paced_repaint.h"

#include <QWidget>

#include <algorithm>

namespace zorvick {

PacedRepaint::PacedRepaint(double frameMs) : frameMs_(frameMs) {}

// The held controls are painted by whatever repaints them next; none stays switched off.
PacedRepaint::~PacedRepaint()
{
    Release();
}

bool PacedRepaint::BeginsFrame(double nowMs)
{
    if (!started_ || nowMs < frameStart_ || nowMs >= frameStart_ + 2 * frameMs_) {
        // The first change, a clock set back, or a pause of more than a frame: the frames
        // start again from now.
        started_ = true;
        frameStart_ = nowMs;
        return true;
    }
    if (nowMs < frameStart_ + frameMs_)
        return false;
    // The next frame keeps the rhythm, so changes every 7 ms paint once per frame length
    // rather than drifting to a later change each time.
    frameStart_ += frameMs_;
    return true;
}

void PacedRepaint::Hold(QWidget* widget)
{
    if (widget == nullptr || Holds(widget))
        return;
    // A control whose updates are off takes its changes without asking for a repaint.
    widget->setUpdatesEnabled(false);
    held_.push_back(widget);
}

void PacedRepaint::Release()
{
    // Switching updates on again asks for the control's whole repaint.
    for (const QPointer<QWidget>& widget : held_) {
        if (widget != nullptr)
            widget->setUpdatesEnabled(true);
    }
    held_.clear();
}

bool PacedRepaint::Holds(const QWidget* widget) const
{
    return widget != nullptr && std::find(held_.begin(), held_.end(), widget) != held_.end();
}

} // namespace zorvick
