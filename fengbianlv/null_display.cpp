/*
 * Touches no screen: it lists no mode, reports every change as made and leaves size_ unchanged.
 */
#include "null_display.h"

namespace zorvick {

bool NullDisplay::EnumerateMode(int /*index*/, ModeRecord& /*record*/)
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
