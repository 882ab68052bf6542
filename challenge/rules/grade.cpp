// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/rules/grade.h"

namespace zorvick {

std::int64_t GradeOf(std::int64_t score)
{
    if (score > 1000)
        return 10;
    return score / 100;
}

} // namespace zorvick
