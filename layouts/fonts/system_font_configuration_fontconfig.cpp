// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/font_setup.h"

#include "program_log/program_log.h"

#include <fontconfig/fontconfig.h>

namespace zorvick {

// The toolkit's font database starts from fontconfig's current configuration; loading it
// (its files and every font cache) once here leaves the toolkit a configuration ready to use.
void ReadSystemFontConfiguration()
{
    if (FcInit() != FcTrue)
        ReportLine("zorvick: fontconfig could not read its configuration; the toolkit tries again\n");
}

} // namespace zorvick
