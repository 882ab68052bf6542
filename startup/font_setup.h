// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <future>
#include <thread>

namespace zorvick {

// The fonts' part of the start-up, done on a second thread beside the main thread's own
// steps. The system's font configuration and its font caches are read while the
// QApplication connects to the display; the carried faces and the substitutions of the
// design faces are registered and the design faces checked while the launcher takes its
// lock, records the display mode and starts the watchdog. Neither needs the main thread,
// and each costs about as much as the steps it runs beside.
//
// The main thread touches no font between StartDesignFonts() and Wait(): the screens are
// built after Wait().
class FontSetup {
public:
    // Starts reading the system's font configuration (fontconfig; nothing to do elsewhere).
    FontSetup();
    // Waits for the thread.
    ~FontSetup();

    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;

    // Once the QApplication exists: registers the design fonts (RegisterFontSubstitutions)
    // and reports missing design faces on standard error, after the configuration is read.
    // On the calling thread when the other one has ended already. Once only.
    void StartDesignFonts();

    // Returns when everything started is done; at once after that.
    void Wait();

private:
    using Step = void (*)();

    std::promise<Step> next_;
    bool handed_ = false; // the thread has its step (or none)
    bool designFontsStarted_ = false;
    std::thread worker_;
};

// Reads the system's font configuration and caches ahead of the toolkit's first font
// look-up; does nothing where the toolkit does not use fontconfig.
void ReadSystemFontConfiguration();

} // namespace zorvick
