// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The saved display-mode file through the real reader, on a real file.
//
// The first input byte chooses what the rest is:
//  - even: the file's bytes, written as they are (bit 1 set: repeated until
//    the file is longer than the reader's limit). Every field read must match
//    a reference field splitter over the bytes the reader may see, and once
//    those are used up every further field is empty.
//  - odd: two texts (split at the first NUL) written by the launcher's writer.
//    The file must hold exactly "<width>,<height>\r\n\r\n", texts that can
//    stand as plain fields must come back unchanged, and sizes written as the
//    launcher writes them must read back as that display mode.
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "fengbianlv/saved_file/saved_mode_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

std::string g_path;

[[noreturn]] void Fail(const char* what, std::string_view got, std::string_view expected)
{
    std::fprintf(stderr, "saved mode file: %s\n  got      [%.*s]\n  expected [%.*s]\n", what,
                 static_cast<int>(got.size()), got.data(), static_cast<int>(expected.size()), expected.data());
    std::abort();
}

void WriteRaw(std::string_view bytes)
{
    const int fd = ::open(g_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::perror("open");
        std::abort();
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            std::perror("write");
            std::abort();
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string ReadRaw()
{
    std::string bytes;
    const int fd = ::open(g_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

// A field splitter written as a state machine over single characters: fields
// end at a comma, CR LF, LF or CR; blanks (space, tab) in front of a field are
// skipped; a field opening with a double quote runs to the next double quote
// (or the end), and what follows it up to the field's end is dropped.
std::vector<std::string> ReferenceFields(std::string_view bytes)
{
    enum class State { Before, Plain, Quoted, AfterQuote };
    std::vector<std::string> fields;
    std::string field;
    State state = State::Before;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool separator = c == ',' || c == '\r' || c == '\n';
        if (state == State::Quoted) {
            if (c == '"')
                state = State::AfterQuote;
            else
                field += c;
            continue;
        }
        if (separator) {
            fields.push_back(field);
            field.clear();
            state = State::Before;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        if (state == State::Before) {
            if (c == ' ' || c == '\t')
                continue;
            if (c == '"') {
                state = State::Quoted;
                continue;
            }
            state = State::Plain;
        }
        if (state == State::Plain)
            field += c;
    }
    if (state != State::Before)
        fields.push_back(field); // the last field, ended by the end of the content
    return fields;
}

zorvick::SavedModeReader& OpenReader(zorvick::SavedModeReader& reader)
{
    if (reader.Open(g_path) != zorvick::SavedModeReader::OpenResult::Opened) {
        std::fprintf(stderr, "saved mode file: a regular file could not be opened\n");
        std::abort();
    }
    return reader;
}

void CheckRawFile(std::string_view rest, bool overLimit)
{
    std::string content(rest);
    if (overLimit && !content.empty()) {
        while (content.size() <= zorvick::SavedModeReader::kMaxBytes)
            content += rest;
    }
    WriteRaw(content);

    const std::string_view seen =
        std::string_view(content).substr(0, std::min(content.size(), zorvick::SavedModeReader::kMaxBytes));
    const std::vector<std::string> expected = ReferenceFields(seen);

    zorvick::SavedModeReader reader;
    OpenReader(reader);
    for (const std::string& field : expected) {
        const std::string got = reader.ReadField();
        if (got != field)
            Fail("field differs from the reference", got, field);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string got = reader.ReadField();
        if (!got.empty())
            Fail("a field after the content is used up", got, "");
    }
}

// A text the reader gives back unchanged as one field.
bool StandsAsPlainField(std::string_view text)
{
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '"'))
        return false;
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

void CheckWrittenFile(std::string_view rest)
{
    const std::size_t split = rest.find('\0');
    const std::string_view width = rest.substr(0, split);
    const std::string_view height = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    if (!zorvick::WriteSavedModeFile(width, height, g_path)) {
        std::fprintf(stderr, "saved mode file: could not be written in a writable folder\n");
        std::abort();
    }
    const std::string expectedBytes = std::string(width) + "," + std::string(height) + "\r\n\r\n";
    const std::string bytes = ReadRaw();
    if (bytes != expectedBytes)
        Fail("written bytes", bytes, expectedBytes);

    if (!StandsAsPlainField(width) || !StandsAsPlainField(height)
        || width.size() + height.size() + 5 > zorvick::SavedModeReader::kMaxBytes)
        return;
    zorvick::SavedModeReader reader;
    OpenReader(reader);
    const std::string readWidth = reader.ReadField();
    const std::string readHeight = reader.ReadField();
    if (readWidth != width)
        Fail("width read back", readWidth, width);
    if (readHeight != height)
        Fail("height read back", readHeight, height);
    const std::string emptyLine = reader.ReadField();
    if (!emptyLine.empty())
        Fail("the empty second line", emptyLine, "");

    // Sizes as the launcher writes them (digits, exact in single precision)
    // come back as that mode.
    const auto plainSize = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 7
               && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (plainSize(width) && plainSize(height)) {
        const long w = std::stol(std::string(width));
        const long h = std::stol(std::string(height));
        zorvick::SavedModeReader again;
        const std::optional<zorvick::ScreenSize> mode = zorvick::ReadSavedMode(OpenReader(again));
        const bool usable = w > 0 && h > 0;
        if (mode.has_value() != usable || (usable && (mode->width != w || mode->height != h)))
            Fail("the mode read back", mode ? std::to_string(mode->width) + "x" + std::to_string(mode->height) : "none",
                 std::string(width) + "x" + std::string(height));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where there is a tmpfs: ext4 flushes a file to disk when it
    // is truncated or renamed over, which would make every run wait for it.
    char folder[] = "/dev/shm/zorvick-fuzz-XXXXXX";
    char fallback[] = "/tmp/zorvick-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr && ::mkdtemp(fallback) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    static const std::string folderName = folder[sizeof folder - 2] == 'X' ? fallback : folder;
    g_path = folderName + "/" + zorvick::kSavedModeFileName;
    // Not left behind when the fuzzer ends normally.
    std::atexit([] {
        ::unlink(g_path.c_str());
        ::rmdir(folderName.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (mode % 2 == 0)
        CheckRawFile(rest, (mode & 2) != 0);
    else
        CheckWrittenFile(rest);
    return 0;
}
