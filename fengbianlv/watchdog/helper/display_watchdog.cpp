// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/watchdog/helper/display_watchdog.h"

#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/watchdog/helper/watchdog_channel.h"
#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "program_log/program_log.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace zorvick {

// Reports ready, gathers what the program sends until it says kRestored or the connection ends,
// and only in the second case touches the display. Run drives it all: it hands each chunk from
// Receive to Read, which leaves any readable whole mode in wholeMode_ for the later PutModeBack
// call. The saved file is dealt with last, so that a refused mode change leaves it on disk.
DisplayWatchdog::DisplayWatchdog(int connection, int width, int height, DisplayOpener openDisplay,
                                 std::string savedFile)
    : connection_(connection), width_(width), height_(height), openDisplay_(std::move(openDisplay)),
      savedFile_(std::move(savedFile))
{
}

namespace {

// Far more than a kWholeMode word's text; a longer one is no such word.
constexpr std::size_t kLongestWord = 256;

} // namespace

bool DisplayWatchdog::Read(const char* bytes, int count)
{
    // A read may end in the middle of a word, so inWord_ and word_ carry its state over to the
    // next call.
    for (int i = 0; i < count; ++i) {
        const char byte = bytes[i];
        if (inWord_) {
            if (byte != watchdog_protocol::kEndOfWord && word_.size() < kLongestWord) {
                word_ += byte;
                continue;
            }
            inWord_ = false;
            // An unreadable text empties wholeMode_, even if an earlier word had filled it.
            wholeMode_ = byte == watchdog_protocol::kEndOfWord ? watchdog_protocol::ReadWholeMode(word_) : std::nullopt;
            if (!wholeMode_) {
                std::fprintf(
                    stderr,
                    "zorvick: the display watchdog could not read the game's whole display mode; only the size "
                    "%dx%d will be put back\n",
                    width_, height_);
            }
            // The end mark belongs to the word, but the byte that overran the limit is judged
            // below as a letter: a kRestored there still counts.
            if (byte == watchdog_protocol::kEndOfWord)
                continue;
        }
        if (byte == watchdog_protocol::kRestored)
            return true;
        if (byte == watchdog_protocol::kWholeMode) {
            inWord_ = true;
            word_.clear();
        }
    }
    return false;
}

DisplayWatchdog::Outcome DisplayWatchdog::Run()
{
    // The result can be ignored: if the program is already gone, the loop below finds the end of
    // the connection and the restore goes ahead.
    watchdog_channel::Send(connection_, watchdog_protocol::kReady);

    std::array<char, 64> buffer{};
    for (;;) {
        const int n = watchdog_channel::Receive(connection_, buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0)
            break;
        if (Read(buffer.data(), n))
            return Outcome::Released;
    }

    std::unique_ptr<DisplayBackend> display = openDisplay_();
    if (!display)
        return Outcome::RestoreRefused;
    DisplayModeSwitcher switcher(*display);
    if (!switcher.PutModeBack({width_, height_}, wholeMode_))
        return Outcome::RestoreRefused; // the file stays: it is the record of the lost mode
    if (!savedFile_.empty()) {
        const std::string content = SavedModeFileContent(std::to_string(width_), std::to_string(height_));
        const SavedFileRemoval removal = RemoveSavedModeFileIfUnchanged(savedFile_, content);
        if (removal == SavedFileRemoval::Different) {
            ReportLine("zorvick-watchdog: %s was changed since the start; it is left in place\n", savedFile_.c_str());
        } else if (removal == SavedFileRemoval::Failed) {
            // Copied before ReportLine runs, since later calls may change errno.
            const int error = errno;
            ReportLine("zorvick-watchdog: cannot remove %s (%s); it is left in place\n", savedFile_.c_str(),
                       std::strerror(error));
        }
    }
    // A file left in place does not change the outcome, as the display itself is back.
    return Outcome::Restored;
}

} // namespace zorvick
