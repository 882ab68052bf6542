// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/font_setup.h"

namespace zorvick {

// The toolkit reads the system's fonts through the platform's own font service here.
void ReadSystemFontConfiguration() {}

} // namespace zorvick
