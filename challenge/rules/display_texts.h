// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How numbers are written into the challenge screen's labels.
namespace zorvick {

// Digits, "-" in front when negative; no leading space, no leading zeros.
std::string DecimalText(std::int64_t value);

// The last-number display: the last four characters of the decimal text with
// one space in front when the number is not negative (7 -> " 7",
// 1024 -> "1024", 10000 -> "0000").
std::string LastNumberText(std::int64_t value);

// Key-gap seconds: the last digit below 10, otherwise the last two digits
// (12 -> "12", 123 -> "23"). A negative value shows its last digit.
std::string KeyGapSecondsText(std::int64_t seconds);

// Hundredths: "0" and the last digit below 10, otherwise the last two digits
// (7 -> "07", 100 -> "00").
std::string HundredthsText(std::int64_t hundredths);

// The whole number a label text begins with: leading blanks and blanks inside
// the number skipped, an optional "-", reading stops at the first character
// that cannot continue the number; 0 when there is none. Saturates instead of
// overflowing.
std::int64_t LeadingNumber(std::string_view text);

} // namespace zorvick
