// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The frames in which the challenge screen shows its clocks.
#pragma once

namespace zorvick {

// Paces what the screen shows of values that change many times per frame (the clocks change
// every 7 ms; the challenge screen shows them 30 times a second): a change is shown at once
// when it is the first of a new frame; later changes in the same frame wait for the next
// frame's first change, or for whatever else the screen shows meanwhile.
class ClockFrames {
public:
    // The length of one frame, in milliseconds.
    explicit ClockFrames(double frameMs) : frameMs_(frameMs) {}

    // A change comes at `nowMs` (a millisecond stamp). True when it begins a new frame, so
    // what changes now is shown now; false while the frame already shown goes on. A
    // stamp earlier than the frame (the clock went back) or past the next frame begins one.
    bool BeginsFrame(double nowMs);

private:
    double frameMs_;
    double frameStart_ = 0;
    bool started_ = false;
};

} // namespace zorvick
