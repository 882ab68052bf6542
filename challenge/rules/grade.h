// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <cstdint>

namespace zorvick {

// The honour grade a score earns: one per hundred right numbers, 0 to 10.
std::int64_t GradeOf(std::int64_t score);

} // namespace zorvick
