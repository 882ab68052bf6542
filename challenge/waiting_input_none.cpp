// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "waiting_input.h"

namespace zorvick {

// Windows puts input before timer messages in the queue; Wayland and the offscreen
// platform deliver what they have.
void FetchDisplayEvents() {}

} // namespace zorvick
