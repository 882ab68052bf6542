// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/font_setup.h"

#include "layouts/fonts/design_fonts.h"
#include "program_log/program_log.h"

#include <system_error>

namespace zorvick {

FontSetup::FontSetup()
{
    try {
        worker_ = std::thread(ReadSystemFontConfiguration);
    } catch (const std::system_error& error) {
        // worker_ still holds no thread here, so a later Wait() returns at once.
        ReportLine("zorvick: no thread for the font set-up (%s); it is done on the main thread\n", error.what());
        ReadSystemFontConfiguration();
    }
}

FontSetup::~FontSetup()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Wait();
}

void FontSetup::ReadyDesignFonts()
{
    if (designFontsReady_)
        return;
    designFontsReady_ = true;
    // Registration loads fonts and may add fontconfig rules, so the reading must have ended.
    Wait();
    RegisterFontSubstitutions();
    UseDesignFaceAsDefaultFont();
}

void FontSetup::Wait()
{
    // False once joined or if no thread started; join() would throw then.
    if (worker_.joinable())
        worker_.join();
}

} // namespace zorvick
