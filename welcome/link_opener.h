// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QString>

namespace zorvick {

// Opens one of the maker's web addresses outside the program. The welcome
// screen's link labels go through this, so tests can put a recorder in place of
// the real browser start.
class LinkOpener {
public:
    virtual ~LinkOpener();
    // Starts opening `address` and returns at once; never waits for the browser.
    virtual void Open(const QString& address) = 0;

protected:
    LinkOpener() = default;
    LinkOpener(const LinkOpener&) = default;
    LinkOpener& operator=(const LinkOpener&) = default;
    LinkOpener(LinkOpener&&) = default;
    LinkOpener& operator=(LinkOpener&&) = default;
};

} // namespace zorvick
