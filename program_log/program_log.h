// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvick {

// The lines the game and its watchdog write for whoever looks after the PC: what a fallback
// did, what is missing. Each goes to standard error as it is; on Windows, where the standard
// error of a program started from Explorer or the Start menu goes nowhere, also to the log
// file (ProgramLogPath), with the local time in front. One small place, so that no line
// misses the log.

// Writes one line, made from a printf format that ends with "\n"
// (ReportLine("zorvick: cannot write %s\n", name)).
// The compilers check the arguments against the format.
[[gnu::format(printf, 1, 2)]] void ReportLine(const char* format, ...);

// Adds `line` (one or more whole lines, each ending with "\n") to the log file alone, for
// what reaches standard error another way (the toolkit's own messages). Nothing elsewhere.
void AppendToProgramLog(std::string_view line);

// The log file: %LOCALAPPDATA%\Zorvick\zorvick.log on Windows, as UTF-8 text; empty where
// there is none (Linux, or no LOCALAPPDATA).
std::string ProgramLogPath();

// How much of the log a start keeps: the last 64 KB, in whole lines.
inline constexpr std::size_t kProgramLogKeptBytes = std::size_t{64} * 1024;

// At the game's start: a log longer than kProgramLogKeptBytes is cut to its last lines
// (ProgramLogTail). Nothing where there is no log.
void TrimProgramLog();

// The part of a log's `content` that a trim keeps: its end, at most `keep` bytes, starting
// at the beginning of a line (all of it when it is short enough).
std::string_view ProgramLogTail(std::string_view content, std::size_t keep);

} // namespace zorvick
