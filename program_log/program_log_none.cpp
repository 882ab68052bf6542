// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// No log file where standard error reaches a terminal or the session's journal.
#include "program_log/program_log.h"

namespace zorvick {

void AppendToProgramLog(std::string_view) {}

std::string ProgramLogPath()
{
    return {};
}

void TrimProgramLog() {}

} // namespace zorvick
