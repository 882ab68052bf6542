// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Drives the display-mode procedures on the real display, for the end-to-end
// tests (which check the result with xrandr):
//   display_driver list        the modes the back-end enumerates, "WxH" a line
//   display_driver size        GetScreenSize: "W H"
//   display_driver set W H     SetDisplayMode; "accepted" (exit 0) or "refused" (exit 3)
#include "fengbianlv/modes/display_backend_factory.h"
#include "fengbianlv/modes/display_mode_switcher.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string_view command = argv[1];
    auto display = zorvick::CreateDisplayBackend();
    zorvick::DisplayModeSwitcher switcher(*display);

    if (command == "list" && argc == 2) {
        zorvick::ModeRecord record;
        for (int index = 0; display->EnumerateMode(index, record); ++index) {
            std::printf("%ux%u@%u\n", record.dmPelsWidth, record.dmPelsHeight, record.dmDisplayFrequency);
        }
        return 0;
    }
    if (command == "size" && argc == 2) {
        std::string width;
        std::string height;
        switcher.GetScreenSize(width, height);
        std::printf("%s %s\n", width.c_str(), height.c_str());
        return 0;
    }
    if (command == "set" && argc == 4) {
        const bool accepted = switcher.SetDisplayMode(std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr));
        std::printf("%s\n", accepted ? "accepted" : "refused");
        return accepted ? 0 : 3;
    }
    return 2;
}
