// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Platforms where the program cannot keep a window off the task bar: the window keeps its
// task-bar entry there.
#include "welcome/task_bar.h"

namespace zorvick {

void KeepOffTaskBar(QWidget* /*window*/) {}

} // namespace zorvick
