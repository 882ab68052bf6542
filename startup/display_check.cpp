// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// zorvick-display-check: the launcher's display steps and the Exit button,
// without the toolkit, for checking them on a real display (a Windows PC, Wine
// on an X server, an X session). In the current folder, as the game:
//
//   1. measures the screen (GetScreenSize), records the mode in fenbianlv.txt,
//   2. starts the display watchdog (the one beside this program, or PROGRAM
//      given with --watchdog) and switches to 1366 x 768 or 1024 x 768,
//   3. prints what it did and "ready", then reads commands, one a line, from
//      its standard input:
//        exit     runs Exit as the welcome screen does and ends;
//        release  tells the watchdog that the display is back without
//                 restoring it, and ends: the display must stay switched;
//      at the end of the input it ends as the game does when its window is
//      closed some other way: the mode measured at start is put back and
//      fenbianlv.txt, if it still holds what was written, removed.
//
// Killed while it waits (kill -9, TerminateProcess), it leaves the restore,
// and the removal of the file, to the watchdog. Output lines:
//   measured WxH / mode WxH BITS bits RATE Hz|unknown (the whole mode, kept
//   in memory) / record written|kept|not-written WxH / watchdog PID|none /
//   switched WxH accepted|refused|no / ready /
//   exit saved|measured|nothing deleted|kept / released
#include "fengbianlv/exit_procedure.h"
#include "fengbianlv/modes/display_backend_factory.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/start_record.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "startup/launch_choice.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace zorvick;

void Say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string SizeText(ScreenSize size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// "1920x1080 32 bits 75 Hz": what the display told of its mode.
std::string WholeModeText(const ModeRecord& mode)
{
    return std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight) + " "
           + std::to_string(mode.dmBitsPerPel) + " bits " + std::to_string(mode.dmDisplayFrequency) + " Hz";
}

const char* RecordText(StartRecord::Kind kind)
{
    switch (kind) {
    case StartRecord::Kind::Written:
        return "written";
    case StartRecord::Kind::KeptEarlier:
        return "kept";
    case StartRecord::Kind::NotWritten:
        break;
    }
    return "not-written";
}

const char* RestoredText(ExitOutcome::Restored restored)
{
    switch (restored) {
    case ExitOutcome::Restored::SavedMode:
        return "saved";
    case ExitOutcome::Restored::MeasuredMode:
        return "measured";
    case ExitOutcome::Restored::Nothing:
        break;
    }
    return "nothing";
}

} // namespace

int main(int argc, char** argv)
{
    std::string watchdogProgram = WatchdogProcess::DefaultProgram();
    if (argc == 3 && std::string_view(argv[1]) == "--watchdog") {
        watchdogProgram = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: zorvick-display-check [--watchdog PROGRAM]  (commands on standard input)\n");
        return 2;
    }

    const std::unique_ptr<DisplayBackend> backend = CreateDisplayBackend();
    DisplayModeSwitcher display(*backend);
    std::string ScreenWidthText;
    std::string ScreenHeightText;
    display.GetScreenSize(ScreenWidthText, ScreenHeightText);
    Say("measured " + ScreenWidthText + "x" + ScreenHeightText);
    const std::optional<ModeRecord> wholeMode = display.MeasureWholeMode();
    Say(wholeMode ? "mode " + WholeModeText(*wholeMode) : std::string("mode unknown"));

    const StartRecord record = RecordModeAtStart(display, ScreenWidthText, ScreenHeightText);
    Say(std::string("record ") + RecordText(record.kind) + " " + SizeText(record.mode));
    const LaunchChoice choice = ChooseLaunch(ScreenWidthText, ScreenHeightText, record.FileIsOurs());

    RestoreGuard guard(display, record.mode.width, record.mode.height, wholeMode);
    if (record.FileIsOurs())
        guard.ClaimSavedFile(kSavedModeFileName, record.content);
    std::string switched = "switched no";
    if (choice.switchDisplay) {
        Say(guard.StartWatchdog(watchdogProgram) ? "watchdog " + std::to_string(guard.Watchdog().Pid())
                                                 : std::string("watchdog none"));
        const bool accepted = display.SetDisplayMode(choice.requestedWidth, choice.requestedHeight);
        switched = "switched " + SizeText(backend->CurrentScreenSize()) + (accepted ? " accepted" : " refused");
    }
    Say(switched);
    Say("ready");

    std::string command;
    while (std::getline(std::cin, command)) {
        if (!command.empty() && command.back() == '\r')
            command.pop_back();
        if (command == "exit") {
            const ExitOutcome outcome = RunExit(choice.layout, display, guard, record.FileIsOurs());
            Say(std::string("exit ") + RestoredText(outcome.restored) + (outcome.fileDeleted ? " deleted" : " kept"));
            return 0;
        }
        if (command == "release") {
            guard.MarkRestored();
            Say("released");
            return 0;
        }
        std::fprintf(stderr, "zorvick-display-check: unknown command \"%s\" (exit, release)\n", command.c_str());
    }
    return 0; // the guard puts the measured mode back
}
