// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/display_texts.h"

#include <limits>

namespace zorvick {

namespace {

// Numbers become label text by writing out all their digits and then keeping a fixed count of
// characters from the right, so a number too wide loses its leading ones. LeadingNumber goes the
// other way and reads a number out of a text.
std::string LastCharacters(const std::string& text, std::size_t count)
{
    return text.size() <= count ? text : text.substr(text.size() - count);
}

} // namespace

std::string DecimalText(std::int64_t value)
{
    return std::to_string(value);
}

std::string LastNumberText(std::int64_t value)
{
    // 1024 becomes " 1024", five characters, so the cut to four drops the space again.
    std::string spaced = value < 0 ? DecimalText(value) : " " + DecimalText(value);
    return LastCharacters(spaced, 4);
}

std::string KeyGapSecondsText(std::int64_t seconds)
{
    return LastCharacters(DecimalText(seconds), seconds < 10 ? 1 : 2);
}

std::string HundredthsText(std::int64_t hundredths)
{
    const std::string digits = DecimalText(hundredths);
    return hundredths < 10 ? "0" + LastCharacters(digits, 1) : LastCharacters(digits, 2);
}

std::int64_t LeadingNumber(std::string_view text)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // Tested before multiplying, because signed overflow is undefined. Once at kMax, further
        // digits leave it there, and its negation still fits.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace zorvick
