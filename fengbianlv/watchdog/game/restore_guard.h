// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/watchdog/game/watchdog_process.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zorvick {

// Makes sure that the display mode found at start is put back however the
// program ends.
//
//   RestoreGuard guard(switcher, measuredWidth, measuredHeight, switcher.MeasureWholeMode());
//   guard.ClaimSavedFile(path, bytes); // the saved display-mode file this run wrote
//   guard.StartWatchdog();             // before the first display change (or
//                                      // LaunchWatchdog, other work, AwaitWatchdog)
//   switcher.SetDisplayMode(1366, 768);
//   ...
//   RunExit(...)                       // Exit and the close box: restores, then MarkRestored()
//   guard.RestoreNow();                // a termination signal, seen in the event loop
//   // crash, kill -9: the watchdog restores on its own
//
// From its construction the guard owes the display a restore of the measured
// mode. It is paid by RestoreNow() (the measured mode), or by MarkRestored()
// when the caller has restored a mode itself (Exit with the saved mode). What
// is still owed when the guard is destroyed is paid then. What the program
// cannot do any more (a crash, kill -9, a hang ended by the system) the
// watchdog does: a separate process that restores the measured mode when the
// program ends while the restore is still owed.
//
// The measured mode is a size (the one on record in the saved file). The
// guard may also hold the display's whole mode measured at start (refresh
// rate, bit depth, ...): both the guard and the watchdog then put that whole
// mode back when it has the measured size, through PutModeBack.
//
// The saved display-mode file outlives a run only as the proof that a mode was
// lost: whoever pays the restore at an ending other than Exit (RestoreNow(),
// the watchdog) also removes the file claimed with ClaimSavedFile() when it
// still holds exactly the bytes this run wrote. Exit reads and deletes the
// file itself. So a file that a later start finds can only come from an
// ending where nothing put the mode back (the program and its watchdog killed
// together, a refused restore), or from someone else.
class RestoreGuard {
public:
    RestoreGuard(DisplayModeSwitcher& display, int measuredWidth, int measuredHeight,
                 const std::optional<ModeRecord>& measuredMode = std::nullopt);
    ~RestoreGuard();
    RestoreGuard(const RestoreGuard&) = delete;
    RestoreGuard& operator=(const RestoreGuard&) = delete;

    // The saved display-mode file at `path` holds `content`, written by this
    // run: removed when the restore is paid by RestoreNow() or by the
    // watchdog, if it still holds exactly `content` (a file changed or
    // replaced since stays, with one line on stderr). Call it before the
    // watchdog starts, so that the watchdog is told too.
    void ClaimSavedFile(std::string path, std::string content);
    // Exit reads and deletes the file itself: RestoreNow() leaves it alone
    // from now on.
    void LeaveSavedFileToExit();

    // Starts the watchdog program (by default the one DefaultProgram() finds
    // from this program's executable) with the measured mode, and the whole
    // mode when there is one, and waits until it is ready. Returns false, after one line on stderr, when it cannot run;
    // the guard then still restores on every path the program itself sees. Does nothing when the measured mode is not a
    // usable size.
    bool StartWatchdog(const std::string& program = WatchdogProcess::DefaultProgram())
    {
        return AwaitWatchdog(LaunchWatchdog(program));
    }
    // StartWatchdog in two steps, for work that goes on while the watchdog gets ready (see
    // WatchdogProcess::Launch): the display changes only after AwaitWatchdog. Nothing is
    // launched when the measured mode is not a usable size, or when the restore was paid.
    StartingWatchdog LaunchWatchdog(const std::string& program = WatchdogProcess::DefaultProgram());
    bool AwaitWatchdog(StartingWatchdog starting);

    // Puts the measured mode back now. On success (or when the measured mode
    // is not a usable size, so nothing was ever switched away from it) the
    // restore is paid, as by MarkRestored(), and the claimed saved file is
    // removed (see ClaimSavedFile). Returns whether it is paid.
    bool RestoreNow();

    // The display is back (the caller restored it): lets the watchdog go and
    // waits briefly for it to exit, so that no process is left behind.
    void MarkRestored();

    // While the restore is owed and a watchdog was started: when that
    // watchdog has gone (killed with SIGKILL), starts another at once with
    // the same mode, after one line on stderr. Returns whether it did. Call
    // it when the watchdog's connection (Watchdog().Connection()) turns
    // readable; see WatchdogKeeper.
    bool ReplaceLostWatchdog();
    // Told of every change of the watchdog's connection (see WatchdogProcess).
    void SetWatchdogListener(std::function<void(int)> listener)
    {
        watchdog_.SetConnectionListener(std::move(listener));
    }

    bool Restored() const { return restored_; }
    int MeasuredWidth() const { return measuredWidth_; }
    int MeasuredHeight() const { return measuredHeight_; }
    bool MeasuredModeUsable() const { return measuredWidth_ > 0 && measuredHeight_ > 0; }
    // The display's whole mode at start, as given to the constructor.
    const std::optional<ModeRecord>& MeasuredWholeMode() const { return measuredMode_; }
    const WatchdogProcess& Watchdog() const { return watchdog_; }

private:
    void RemoveClaimedSavedFile();

    DisplayModeSwitcher& display_;
    int measuredWidth_;
    int measuredHeight_;
    std::optional<ModeRecord> measuredMode_;
    bool restored_ = false;
    std::string savedFilePath_; // empty: no file claimed
    std::string savedFileContent_;
    WatchdogProcess watchdog_;
};

} // namespace zorvick
