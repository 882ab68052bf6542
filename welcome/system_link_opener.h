// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "welcome/link_opener.h"

#include <QString>

namespace zorvick {

// The real link opener, one file per platform. On Windows it starts the Windows folder's
// explorer.exe, by its full path, with the command line "Explorer <address>", as a new
// process whose window opens minimized and active (system_link_opener_win32.cpp); elsewhere it hands the address to the
// desktop's opener through Qt (system_link_opener_desktop.cpp). No shell is involved and the program never waits for
// the browser. An address that cannot be opened leaves one line on stderr and nothing else.
class SystemLinkOpener final : public LinkOpener {
public:
    void Open(const QString& address) override;
};

} // namespace zorvick
