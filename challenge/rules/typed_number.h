// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvick {

// Whether the typed text is exactly the number `expected`: a run of decimal
// digits, leading zeros not counting ("007" is 7), of any length. A text with
// anything but digits in it, or an empty one, is never a number.
bool TypedNumberEquals(std::string_view text, std::int64_t expected);

} // namespace zorvick
