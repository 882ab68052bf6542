// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Zorvick: a full-screen number-typing challenge for school pupils.

#include "layouts/design/layout_resources.h"
#include "layouts/fonts/design_faces_check.h"
#include "layouts/fonts/font_setup.h"
#include "program_log/program_log.h"
#include "startup/heap_tuning.h"
#include "startup/launcher.h"
#include "startup/toolkit_environment.h"
#include "startup/toolkit_messages.h"
#include "startup/toolkit_translations.h"

#include <QApplication>

#include <optional>
#include <utility>

int main(int argc, char* argv[])
{
    zorvick::TrimProgramLog();
    zorvick::CopyToolkitMessagesToLog();
    zorvick::KeepLargeBlocksReturnable();
    zorvick::PrepareToolkitEnvironment();
    zorvick::FontSetup fonts;
    QApplication app(argc, argv);
    // Ties the windows to the menu entry (its name and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVICK_APP_ID));
    // The program ends through its own paths only (Exit, the welcome
    // screen's close box, a termination signal), never because the last
    // visible window went away while one screen replaces another.
    QApplication::setQuitOnLastWindowClosed(false);
    zorvick::InitLayoutResources();
    zorvick::InstallToolkitTranslations();

    zorvick::LauncherSetup setup = zorvick::LauncherSetup::Real();
    setup.fontsReady = [&fonts] { fonts.ReadyDesignFonts(); };
    // A check that only writes to standard error: it waits until the pupil sees the
    // welcome screen (on a system without the faces it sorts every installed font).
    setup.firstFrameShown = &zorvick::ReportMissingDesignFaces;
    zorvick::Launcher f0(std::move(setup));
    const std::optional<int> endNow = f0.FormLoad();
    fonts.Wait(); // also where no screen was built
    if (endNow)
        return *endNow;
    return QApplication::exec();
}
