// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "font_setup.h"

#include "design_faces_check.h"
#include "design_fonts.h"

#include <cstdio>
#include <system_error>

namespace zorvick {

namespace {

void RegisterAndCheckDesignFonts()
{
    RegisterFontSubstitutions();
    ReportMissingDesignFaces();
}

} // namespace

FontSetup::FontSetup()
{
    try {
        // The thread reads the configuration, then does the step it is handed (none: nothing).
        worker_ = std::thread([next = next_.get_future()]() mutable {
            ReadSystemFontConfiguration();
            if (const Step step = next.get())
                step();
        });
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "zorvick: no thread for the font set-up (%s); it is done on the main thread\n",
                     error.what());
        ReadSystemFontConfiguration();
    }
}

FontSetup::~FontSetup()
{
    Wait();
}

void FontSetup::StartDesignFonts()
{
    if (designFontsStarted_)
        return;
    designFontsStarted_ = true;
    if (!handed_ && worker_.joinable()) {
        handed_ = true;
        next_.set_value(&RegisterAndCheckDesignFonts);
        return;
    }
    Wait(); // no thread, or it has already ended: done here
    RegisterAndCheckDesignFonts();
}

void FontSetup::Wait()
{
    if (!handed_) {
        handed_ = true;
        if (worker_.joinable())
            next_.set_value(nullptr);
    }
    if (worker_.joinable())
        worker_.join();
}

} // namespace zorvick
