// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <thread>

namespace zorvick {

// The fonts' part of the start-up. The system's font configuration and its font caches are
// read on a second thread while the QApplication connects to the display: that is
// fontconfig's own initialisation, which fontconfig makes safe to run beside other threads,
// and the toolkit's first font look-up then finds it done. Everything that touches the
// toolkit's fonts (the carried faces, the substitutions of the design faces) runs on the
// main thread, in ReadyDesignFonts(). The check of the design faces
// (design_faces_check.h) is not part of it: it waits for the first screen.
class FontSetup {
public:
    // Starts reading the system's font configuration (fontconfig; nothing to do elsewhere).
    FontSetup();
    // Waits for the thread.
    ~FontSetup();

    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;
    FontSetup(FontSetup&&) = delete;
    FontSetup& operator=(FontSetup&&) = delete;

    // Once the QApplication exists, before the first screen is built: waits for the
    // configuration, then registers the design fonts (RegisterFontSubstitutions) and makes
    // the design face the default (UseDesignFaceAsDefaultFont). Does nothing the second time.
    void ReadyDesignFonts();

    // Returns when the configuration has been read; at once after that.
    void Wait();

private:
    bool designFontsReady_ = false;
    std::thread worker_;
};

// Reads the system's font configuration and caches ahead of the toolkit's first font
// look-up; does nothing where the toolkit does not use fontconfig.
void ReadSystemFontConfiguration();

} // namespace zorvick
