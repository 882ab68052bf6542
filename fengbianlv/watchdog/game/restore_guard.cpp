// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/game/restore_guard.h"

#include "fengbianlv/saved_file/saved_mode_file.h"
#include "program_log/program_log.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace zorvick {

// Tracks one debt, the return to the measured mode, in restored_, and settles it through
// RestoreNow or MarkRestored. ClaimSavedFile has to come before LaunchWatchdog, which passes the
// claimed path on to the watchdog; AwaitWatchdog then adopts the started process. RestoreNow
// changes the mode first, then releases the watchdog, then removes the claimed file, and the
// destructor takes the same path.
RestoreGuard::RestoreGuard(DisplayModeSwitcher& display, int measuredWidth, int measuredHeight,
                           const std::optional<ModeRecord>& measuredMode)
    : display_(display), measuredWidth_(measuredWidth), measuredHeight_(measuredHeight), measuredMode_(measuredMode)
{
}

RestoreGuard::~RestoreGuard()
{
    RestoreNow();
}

void RestoreGuard::ClaimSavedFile(std::string path, std::string content)
{
    savedFilePath_ = std::move(path);
    savedFileContent_ = std::move(content);
}

void RestoreGuard::LeaveSavedFileToExit()
{
    savedFilePath_.clear();
    savedFileContent_.clear();
}

StartingWatchdog RestoreGuard::LaunchWatchdog(const std::string& program)
{
    if (!MeasuredModeUsable() || restored_)
        return {};
    // The watchdog knows the file by the mode it restores: it removes the
    // file only when it holds that mode's bytes, which is what this run wrote
    // whenever the measured texts were plain decimal numbers.
    std::string watchdogFile;
    if (!savedFilePath_.empty()) {
        // A mismatch only withholds the path: the watchdog is still launched to restore the mode,
        // and RemoveClaimedSavedFile still compares with the exact claimed bytes.
        if (savedFileContent_
            == SavedModeFileContent(std::to_string(measuredWidth_), std::to_string(measuredHeight_))) {
            watchdogFile = savedFilePath_;
        } else {
            ReportLine("zorvick: %s does not hold %dx%d as written; the watchdog will leave it\n",
                       savedFilePath_.c_str(), measuredWidth_, measuredHeight_);
        }
    }
    return WatchdogProcess::Launch(program, measuredWidth_, measuredHeight_, watchdogFile, measuredMode_);
}

bool RestoreGuard::AwaitWatchdog(StartingWatchdog starting)
{
    if (restored_)
        return false; // `starting` is abandoned: nothing is owed any more
    return watchdog_.AwaitReady(std::move(starting));
}

bool RestoreGuard::RestoreNow()
{
    if (restored_)
        return true;
    // An unusable size such as 0x0 skips the mode change and counts as paid. A refused change
    // leaves restored_ false, so the watchdog stays armed, the file stays claimed, and a later
    // call or the destructor tries again.
    if (MeasuredModeUsable() && !display_.PutModeBack({measuredWidth_, measuredHeight_}, measuredMode_))
        return false;
    MarkRestored();
    RemoveClaimedSavedFile();
    return true;
}

void RestoreGuard::RemoveClaimedSavedFile()
{
    if (savedFilePath_.empty())
        return;
    // The claim is emptied before the removal is tried, so it is used once whatever the outcome.
    const std::string path = std::exchange(savedFilePath_, std::string());
    const std::string content = std::exchange(savedFileContent_, std::string());
    switch (RemoveSavedModeFileIfUnchanged(path, content)) {
    case SavedFileRemoval::Removed:
    case SavedFileRemoval::Missing:
        break;
    case SavedFileRemoval::Different:
        ReportLine("zorvick: %s was changed since the start; it is left in place\n", path.c_str());
        break;
    case SavedFileRemoval::Failed: {
        // Taken first, because calls made while reporting could overwrite errno.
        const int error = errno;
        ReportLine("zorvick: cannot remove %s (%s); it is left in place\n", path.c_str(), std::strerror(error));
        break;
    }
    }
}

void RestoreGuard::MarkRestored()
{
    restored_ = true;
    watchdog_.Release();
}

bool RestoreGuard::ReplaceLostWatchdog()
{
    if (restored_ || !watchdog_.Lost())
        return false;
    // Read before Replace, which overwrites the id once the new watchdog is ready.
    const int lost = watchdog_.Pid();
    if (!watchdog_.Replace())
        return false; // Start said why
    ReportLine("zorvick: the display watchdog %d was killed; watchdog %d took its place\n", lost, watchdog_.Pid());
    return true;
}

} // namespace zorvick
