// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick::watchdog_protocol {

// The bytes the program and its display watchdog exchange over their socket.
inline constexpr char kReady = 'W';    // watchdog -> program: watching now
inline constexpr char kRestored = 'R'; // program -> watchdog: the display is back, leave it

} // namespace zorvick::watchdog_protocol
