// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/saved_mode_reader.h"

#include "fengbianlv/modes/whole_pixels.h"
#include "fengbianlv/saved_file/numeric_text.h"

#include <cmath>
#include <limits>

namespace zorvick {
namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A double as a single-precision number; beyond float's range it becomes an
// infinity (which no display accepts) instead of an undefined conversion.
float ToSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

SavedModeReader::~SavedModeReader()
{
    Close();
}

std::string SavedModeReader::ReadField()
{
    while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t'))
        ++pos_;
    std::string field;
    const bool quoted = pos_ < content_.size() && content_[pos_] == '"';
    if (quoted) {
        const std::size_t close = content_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? content_.size() : close;
        field = content_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end;
    }
    // Up to the separator; after a quoted field this is dropped.
    const std::size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineEnd(content_[pos_]))
        ++pos_;
    if (!quoted)
        field = content_.substr(start, pos_ - start);
    // Consume the separator: a comma, or one line end (CR LF counts as one).
    if (pos_ < content_.size()) {
        const char separator = content_[pos_++];
        if (separator == '\r' && pos_ < content_.size() && content_[pos_] == '\n')
            ++pos_;
    }
    return field;
}

std::optional<ScreenSize> ReadSavedMode(SavedModeReader& file)
{
    const std::string SavedWidthText = file.ReadField();
    const std::string SavedHeightText = file.ReadField();
    const auto width = WholePixels(ToSingle(NumericValueOfText(SavedWidthText)));
    const auto height = WholePixels(ToSingle(NumericValueOfText(SavedHeightText)));
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return ScreenSize{*width, *height};
}

} // namespace zorvick
