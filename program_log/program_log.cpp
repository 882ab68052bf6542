// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "program_log/program_log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zorvick {

void ReportLine(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length < 0) {
        va_end(again);
        return;
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    const std::string_view line(text.data(), static_cast<std::size_t>(length));
    // One write, so that the line is not torn apart by another thread's.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    AppendToProgramLog(line);
}

std::string_view ProgramLogTail(std::string_view content, std::size_t keep)
{
    if (content.size() <= keep)
        return content;
    std::string_view tail = content.substr(content.size() - keep);
    // Cut where a line begins: after the first line end in the kept part, unless the
    // cut falls right after one already.
    if (content[content.size() - keep - 1] == '\n')
        return tail;
    const std::size_t end = tail.find('\n');
    return end == std::string_view::npos ? std::string_view() : tail.substr(end + 1);
}

} // namespace zorvick
