// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/start_record.h"

#include "fengbianlv/modes/game_modes.h"
#include "fengbianlv/saved_file/numeric_text.h"
#include "fengbianlv/saved_file/saved_mode_reader.h"
#include "program_log/program_log.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace zorvick {
namespace {

int MeasuredPixels(const std::string& text)
{
    const double value = NumericValueOfText(text);
    return value > 0 && value < INT_MAX ? static_cast<int>(value) : 0;
}

// The program keeps paths as UTF-8 text, on Windows too.
std::filesystem::path PathOf(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string TextOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string NameOf(const std::string& path)
{
    return TextOf(PathOf(path).filename());
}

// The folder the file `path` goes into, as a person can find it.
std::string FolderOf(const std::string& path)
{
    const std::filesystem::path folder = PathOf(path).parent_path();
    if (!folder.empty())
        return TextOf(folder);
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string("the current folder") : TextOf(current);
}

// Whether a run started on a screen of `record` would have switched it to `screen`.
bool RecordLeadsTo(ScreenSize record, ScreenSize screen)
{
    return GameModeOf(PairForScreen(record.width, record.height)) == screen;
}

// The earlier run's record at `path` when it is worth keeping over `measured`:
// only a record that explains the game mode the screen is in. A wide record
// never leads to 1024 x 768, so that screen was set by someone else.
std::optional<ScreenSize> EarlierRecordToKeep(DisplayModeSwitcher& display, ScreenSize measured,
                                              const std::string& path)
{
    if (!IsGameMode(measured))
        return std::nullopt;
    SavedModeReader file;
    if (file.Open(path) != SavedModeReader::OpenResult::Opened)
        return std::nullopt;
    const std::optional<ScreenSize> earlier = ReadSavedMode(file);
    if (!earlier || *earlier == measured || !RecordLeadsTo(*earlier, measured)
        || !display.ListsMode(earlier->width, earlier->height))
        return std::nullopt;
    return earlier;
}

} // namespace

StartRecord RecordModeAtStart(DisplayModeSwitcher& display, const std::string& widthText, const std::string& heightText,
                              const std::string& path)
{
    const ScreenSize measured{MeasuredPixels(widthText), MeasuredPixels(heightText)};
    const std::optional<ScreenSize> earlier = EarlierRecordToKeep(display, measured, path);
    const std::string recordWidth = earlier ? std::to_string(earlier->width) : widthText;
    const std::string recordHeight = earlier ? std::to_string(earlier->height) : heightText;
    const bool written = WriteSavedModeFile(recordWidth, recordHeight, path);
    if (!written) {
        const int error = errno;
        ReportLine("zorvick: cannot write %s in %s (%s); the display mode is not changed\n", NameOf(path).c_str(),
                   FolderOf(path).c_str(), std::strerror(error));
        return {StartRecord::Kind::NotWritten, measured, {}};
    }
    if (earlier) {
        ReportLine("zorvick: the screen is in the game's mode %dx%d, left so by a run that did not end; "
                   "keeping %dx%d from %s as the mode to put back\n",
                   measured.width, measured.height, earlier->width, earlier->height, NameOf(path).c_str());
        return {StartRecord::Kind::KeptEarlier, *earlier, SavedModeFileContent(recordWidth, recordHeight)};
    }
    return {StartRecord::Kind::Written, measured, SavedModeFileContent(recordWidth, recordHeight)};
}

} // namespace zorvick
