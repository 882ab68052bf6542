// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "link_opener.h"

#include <QString>

namespace zorvick {

// The real link opener. On Windows it starts the command line
// "<program> <address>" (by default "Explorer <address>") as a new process whose
// window opens minimized and active; elsewhere it hands the address to the
// desktop's standard opener (by default xdg-open) as a single argument. No shell
// is involved and the program never waits for the started process. An address
// that cannot be opened leaves one line on stderr and nothing else.
class SystemLinkOpener final : public LinkOpener {
public:
    SystemLinkOpener();
    explicit SystemLinkOpener(QString program);

    void Open(const QString& address) override;

    const QString& Program() const { return program_; }

private:
    QString program_;
};

} // namespace zorvick
