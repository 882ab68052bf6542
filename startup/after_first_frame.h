// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <functional>

class QWidget;

namespace zorvick {

// Runs `work` once, from the event loop, right after `window` has been painted for the first
// time: for work at start-up that the first screen does not show, so that it does not hold
// the screen back. Nothing runs if the window goes before its first frame.
void AfterFirstFrame(QWidget* window, std::function<void()> work);

} // namespace zorvick
