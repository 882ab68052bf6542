// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/numeric_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace zorvick {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    // The character at the read position after skipping blanks, or 0 at the end.
    char Peek()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Take() { ++pos_; }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Decimal exponent of the leading digit of `mantissa` (digits and at most one
// point), e.g. "123.4" -> 2, "0.005" -> -3; used only to tell an overflow from
// an underflow.
long LeadingDigitExponent(const std::string& mantissa)
{
    const std::size_t point = mantissa.find('.');
    const std::size_t end = point == std::string::npos ? mantissa.size() : point;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0')
            continue;
        return i < end ? static_cast<long>(end - i) - 1 : -static_cast<long>(i - end);
    }
    return 0;
}

// The number's sign: "-" after a minus, empty after a plus or none.
std::string ReadSign(NumberScanner& scan)
{
    std::string sign;
    if (scan.Peek() == '+' || scan.Peek() == '-') {
        if (scan.Peek() == '-')
            sign = "-";
        scan.Take();
    }
    return sign;
}

// Digits with at most one decimal point; empty when they hold no digit.
std::string ReadMantissa(NumberScanner& scan)
{
    std::string mantissa;
    bool sawDigit = false;
    bool sawPoint = false;
    for (char c = scan.Peek(); IsDigit(c) || (c == '.' && !sawPoint); c = scan.Peek()) {
        sawDigit = sawDigit || IsDigit(c);
        sawPoint = sawPoint || c == '.';
        mantissa += c;
        scan.Take();
    }
    return sawDigit ? mantissa : std::string();
}

// The exponent, E or D with an optional sign and digits, as "e[-]digits" for
// from_chars; empty (and nothing taken) when no digit follows the letter.
std::string ReadExponent(NumberScanner& scan)
{
    const char marker = scan.Peek();
    if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D')
        return {};
    const std::size_t before = scan.Position();
    scan.Take();
    std::string exponentSign;
    if (scan.Peek() == '+' || scan.Peek() == '-') {
        if (scan.Peek() == '-')
            exponentSign = "-";
        scan.Take();
    }
    std::string digits;
    while (IsDigit(scan.Peek())) {
        digits += scan.Peek();
        scan.Take();
    }
    if (digits.empty()) {
        scan.Rewind(before);
        return {};
    }
    return "e" + exponentSign + digits;
}

// The value of a number too large or too small for a double: infinity or
// zero with its sign, told apart by the decimal exponent of its leading digit.
double OutOfRangeValue(const std::string& sign, const std::string& mantissa, const std::string& exponent)
{
    long magnitude = LeadingDigitExponent(mantissa);
    if (!exponent.empty()) {
        const std::string_view digits = std::string_view(exponent).substr(exponent[1] == '-' ? 2 : 1);
        const long limit = 100000;
        long shift = 0;
        for (char c : digits)
            shift = shift < limit ? shift * 10 + (c - '0') : limit;
        magnitude += exponent[1] == '-' ? -shift : shift;
    }
    if (magnitude <= 0)
        return sign.empty() ? 0.0 : -0.0;
    const double huge = std::numeric_limits<double>::infinity();
    return sign.empty() ? huge : -huge;
}

} // namespace

double NumericValueOfText(std::string_view text)
{
    NumberScanner scan(text);
    const std::string sign = ReadSign(scan);
    const std::string mantissa = ReadMantissa(scan);
    if (mantissa.empty())
        return 0.0;
    const std::string exponent = ReadExponent(scan);

    const std::string number = sign + mantissa + exponent;
    double value = 0.0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    if (error == std::errc::result_out_of_range)
        return OutOfRangeValue(sign, mantissa, exponent);
    return error == std::errc() ? value : 0.0;
}

} // namespace zorvick
