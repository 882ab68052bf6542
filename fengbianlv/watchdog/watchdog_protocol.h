// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/mode_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvick::watchdog_protocol {

// The bytes the program and its display watchdog exchange over their socket
// (on Windows a named pipe). Each word is one letter; a word that carries text
// ends with kEndOfWord. No text ever holds kRestored, so a watchdog that knows
// only that word reads past the others.
inline constexpr char kReady = 'W';     // watchdog -> program: watching now
inline constexpr char kRestored = 'R';  // program -> watchdog: the display is back, leave it
inline constexpr char kWholeMode = 'M'; // program -> watchdog: the mode measured at start, whole (text)
inline constexpr char kEndOfWord = '\n';

// kWholeMode and its text: the record's fields as decimal numbers between
// commas (dmFields, position x and y, orientation, fixed output, bits per
// pixel, width, height, flags, frequency, modeId), then kEndOfWord. Sent once,
// right after kReady; a watchdog that has it puts that whole mode back when
// it has the size the watchdog was started with.
std::string WholeModeWord(const ModeRecord& mode);

// The record in the text of a kWholeMode word (what lies between the letter
// and kEndOfWord); nothing when the text is not eleven such numbers.
std::optional<ModeRecord> ReadWholeMode(std::string_view text);

} // namespace zorvick::watchdog_protocol
