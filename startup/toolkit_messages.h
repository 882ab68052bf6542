// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// The toolkit's warnings (and the program's own qWarning lines) go where they always went,
// and also into the program's log (program_log.h), which on Windows is the only place a
// teacher can read them. Installed once, before the application object exists.
void CopyToolkitMessagesToLog();

} // namespace zorvick
