// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/null_display.h"

namespace zorvick {

bool NullDisplay::EnumerateMode(int /*index*/, ModeRecord& /*record*/)
{
    return false;
}

bool NullDisplay::CurrentMode(ModeRecord& /*record*/)
{
    return false;
}

bool NullDisplay::ChangeMode(const ModeRecord& /*record*/)
{
    return true;
}

ScreenSize NullDisplay::CurrentScreenSize()
{
    return size_;
}

} // namespace zorvick
