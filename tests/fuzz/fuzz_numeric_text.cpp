// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The numeric value of a text, against a reference reading: blanks dropped
// first, then the longest prefix of the form
//   [+-] digits [. digits] [(E|D) [+-] digits]   (at least one mantissa digit)
// converted by the C library's strtod, which rounds correctly. Both sides must
// give the same double, sign of zero included.
#include "fengbianlv/saved_file/numeric_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

double ReferenceValue(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (!IsBlank(c))
            s += c;
    }
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number += s[i++];
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += s[i];
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        std::size_t end = j;
        while (end < s.size() && IsDigit(s[end]))
            ++end;
        if (end > j)
            number += exponent + s.substr(j, end - j);
    }
    return std::strtod(number.c_str(), nullptr);
}

bool SameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = zorvick::NumericValueOfText(text);
    const double expected = ReferenceValue(text);
    if (std::isnan(value) || !SameDouble(value, expected)) {
        std::fprintf(stderr, "numeric value of %zu bytes: got %.17g, the reference reads %.17g\n", size, value,
                     expected);
        std::abort();
    }
    return 0;
}
