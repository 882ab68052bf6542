// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The wide challenge screen as the tests expect it, typed once from its design tables:
// every control in the order the screen creates them. The layout tests check the built
// form against it; the screen tests check the loaded window.
#pragma once

#include "tests/layouts/expected_control.h"

#include <span>

std::span<const ExpectedControl> ChallengeDesignTable();
