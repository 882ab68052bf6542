#pragma once

namespace zorvick::watchdog_protocol {

// The bytes the program and its display watchdog exchange over their socket.
inline constexpr char kReady = 'W';    // watchdog -> program: watching now
inline constexpr char kRestored = 'R'; // program -> watchdog: the display is back, leave it

} // namespace zorvick::watchdog_protocol
