// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "welcome/link_opener.h"

namespace zorvick {

LinkOpener::~LinkOpener() = default;

} // namespace zorvick
