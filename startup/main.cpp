// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Zorvick: a full-screen number-typing challenge for school pupils.

#include "design_faces_check.h"
#include "design_fonts.h"
#include "heap_tuning.h"
#include "launcher.h"
#include "layout_resources.h"
#include "toolkit_environment.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    zorvick::KeepLargeBlocksReturnable();
    zorvick::PrepareToolkitEnvironment();
    QApplication app(argc, argv);
    // Ties the windows to the menu entry (its name and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVICK_APP_ID));
    // The program ends through its own paths only (Exit, the welcome
    // screen's close box, a termination signal), never because the last
    // visible window went away while one screen replaces another.
    QApplication::setQuitOnLastWindowClosed(false);
    zorvick::InitLayoutResources();
    zorvick::RegisterFontSubstitutions();
    zorvick::ReportMissingDesignFaces();

    zorvick::Launcher f0;
    if (const std::optional<int> endNow = f0.FormLoad())
        return *endNow;
    return QApplication::exec();
}
