// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

namespace zorvick {

// Brings every event the display server has sent so far into the toolkit's reach: on X11 a
// round trip to the server on the toolkit's own connection (its reply comes after every
// event sent before it); elsewhere the system's queue already holds them, and nothing is done.
void FetchDisplayEvents();

} // namespace zorvick
