// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Stands in for the game around the display mode, for the end-to-end tests:
// measures the screen, writes the saved display-mode file, starts the
// watchdog, switches to 1366x768 and then, by the way given:
//   wait   runs an event loop until a termination signal arrives (then it
//          restores the measured mode and exits with 128 + the signal), or
//          until it is killed
//   crash  aborts (SIGABRT), as a crash would
//   exit   runs Exit on the wide layout and returns 0
// It prints "watchdog PID", then "switched" once the display is switched.
#include "fengbianlv/event_loop/termination_signals.h"
#include "fengbianlv/event_loop/watchdog_keeper.h"
#include "fengbianlv/exit_procedure.h"
#include "fengbianlv/modes/display_backend_factory.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/saved_file/numeric_text.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/watchdog/game/restore_guard.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const std::string watchdogProgram = argv[1];
    const std::string_view way = argv[2];

    auto display = zorvick::CreateDisplayBackend();
    zorvick::DisplayModeSwitcher switcher(*display);
    std::string widthText;
    std::string heightText;
    switcher.GetScreenSize(widthText, heightText);
    if (!zorvick::WriteSavedModeFile(widthText, heightText))
        return 4;

    zorvick::RestoreGuard guard(switcher, static_cast<int>(zorvick::NumericValueOfText(widthText)),
                                static_cast<int>(zorvick::NumericValueOfText(heightText)), switcher.MeasureWholeMode());
    guard.ClaimSavedFile(zorvick::kSavedModeFileName, zorvick::SavedModeFileContent(widthText, heightText));
    zorvick::TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &zorvick::TerminationSignals::received, [&guard](int signo) {
        guard.RestoreNow();
        QCoreApplication::exit(128 + signo);
    });
    if (!guard.StartWatchdog(watchdogProgram))
        return 5;
    zorvick::WatchdogKeeper watchdogKeeper(guard);
    std::printf("watchdog %d\n", static_cast<int>(guard.Watchdog().Pid()));
    std::fflush(stdout);

    switcher.SetDisplayMode(1366, 768);
    std::printf("switched\n");
    std::fflush(stdout);

    if (way == "crash")
        std::abort();
    if (way == "exit") {
        zorvick::RunExit(zorvick::LayoutPair::Wide, switcher, guard, true);
        return 0;
    }
    return app.exec();
}
