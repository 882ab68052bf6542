// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The link opener on Linux and other desktops: the address goes to the desktop's own
// opener through Qt, which runs xdg-open on X11 and asks the desktop portal on Wayland and
// in sandboxes. Nothing is run through a shell and nothing waits for the browser.
#include "welcome/system_link_opener.h"

#include "program_log/program_log.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorvick {

void SystemLinkOpener::Open(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || !QDesktopServices::openUrl(url))
        ReportLine("zorvick: could not open %s\n", address.toUtf8().constData());
}

} // namespace zorvick
