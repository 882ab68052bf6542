// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/typed_number.h"

#include <algorithm>
#include <string>

namespace zorvick {

// Compares digits as text instead of converting them, so a run too long for 64 bits just fails to
// match.
bool TypedNumberEquals(std::string_view text, std::int64_t expected)
{
    if (text.empty() || expected < 0)
        return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // "000" has no significant digit and is compared as "0", which is how to_string writes zero.
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::string_view significant =
        firstSignificant == std::string_view::npos ? std::string_view("0") : text.substr(firstSignificant);
    return significant == std::to_string(expected);
}

} // namespace zorvick
