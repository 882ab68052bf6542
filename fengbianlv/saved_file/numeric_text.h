// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <string_view>

namespace zorvick {

// The numeric value of a text: the decimal number the text begins with (an
// optional sign, digits, one decimal point, an exponent introduced by E or D),
// blanks (spaces, tabs, line breaks) anywhere in it skipped; reading stops at
// the first character that cannot continue the number; 0 when the text begins
// with no number. "1280" -> 1280, " 7 20x" -> 720, "12,5" -> 12, "abc" -> 0,
// "1e400" -> infinity.
double NumericValueOfText(std::string_view text);

} // namespace zorvick
