// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/clock_frames.h"

namespace zorvick {

bool ClockFrames::BeginsFrame(double nowMs)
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
    // The next frame keeps the rhythm, so changes every 7 ms are shown once per frame length
    // rather than drifting to a later change each time.
    frameStart_ += frameMs_;
    return true;
}

} // namespace zorvick
