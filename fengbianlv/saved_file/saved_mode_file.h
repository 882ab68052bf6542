// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <string>
#include <string_view>

namespace zorvick {

// The saved display-mode file: the mode the screen had when the program
// started, in the current working directory, read back and deleted by Exit.
inline constexpr const char* kSavedModeFileName = "fenbianlv.txt";

// The bytes of the saved display-mode file for a mode: widthText, ",",
// heightText, CR LF, then an empty line (CR LF).
inline std::string SavedModeFileContent(std::string_view widthText, std::string_view heightText)
{
    std::string content;
    content.append(widthText).append(",").append(heightText).append("\r\n\r\n");
    return content;
}

// Writes the saved display-mode file: widthText, ",", heightText, CR LF, then
// an empty line (CR LF), byte for byte ("1920", "1080" -> "1920,1080\r\n\r\n").
// The content goes into a new file in the same folder that is then renamed
// over `path`, so whatever is at `path` is replaced, never written through: a
// symbolic link there is replaced by the file and the file it pointed to stays
// untouched. Returns false, leaving `path` as it was and nothing behind, when
// the file cannot be written (folder not writable, a directory at `path`...);
// errno then tells why.
bool WriteSavedModeFile(std::string_view widthText, std::string_view heightText,
                        const std::string& path = kSavedModeFileName);

// Deletes the name `path` (a link is removed, not what it points to; a
// directory is left alone). Returns whether a name was removed.
bool DeleteSavedModeFile(const std::string& path = kSavedModeFileName);

// Removes the saved display-mode file `path` only when it is still the very
// file this run wrote: a regular file (not a link) holding exactly `content`.
// A file that someone else wrote or changed since is left as it is.
enum class SavedFileRemoval {
    Removed,
    Missing,   // nothing at `path`
    Different, // another content, a link, a directory...: left alone
    Failed,    // not removed, or on Windows not even opened (errno tells why)
};
SavedFileRemoval RemoveSavedModeFileIfUnchanged(const std::string& path, std::string_view content);

} // namespace zorvick
