// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "local_clock.h"

#include <QTime>

namespace zorvick {

double LocalTimeStamp()
{
    return static_cast<double>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zorvick
