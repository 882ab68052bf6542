// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <string>
#include <vector>

namespace zorvick::watchdog_channel {

// The watchdog's end of its connection with the program, one implementation
// per platform (watchdog_channel_posix.cpp: a socket; watchdog_channel_win32.cpp:
// a named pipe's handle, as an int). The program hands it over as the
// watchdog's standard input; bytes go both ways on it.

// Puts this process out of reach of the program's terminal or console: a
// session of its own on Linux, and no signal that can be caught ends it; on
// Windows Ctrl-C and Ctrl-Break are ignored and a crash shows no dialog.
void DetachFromProgram();

// This process's command-line arguments (argv[1] onwards) as UTF-8 text; on
// Windows read from the wide command line, so that any path survives.
std::vector<std::string> Arguments(int argc, char** argv);

// The connection on this process's standard input.
int OnStandardInput();

// Sends one byte; false when the connection is gone.
bool Send(int connection, char byte);

// Waits for bytes and stores up to `size` of them in `buffer`. Returns how
// many; 0 once the connection has ended, whichever way the program ended.
int Receive(int connection, char* buffer, int size);

} // namespace zorvick::watchdog_channel
