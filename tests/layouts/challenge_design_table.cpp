// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tests/layouts/challenge_design_table.h"

#include <array>

namespace {

// Holds the expected controls in one constant array and hands it out as a read-only span. The row
// order is itself test data: the stacking check reverses it, and the data-driven tests pick a row
// by its index. Values are matched to the fields of ExpectedControl by position, so a field added
// or moved there must be moved in each row here. The x values belong to the unshifted layout; the
// shifted one is checked by subtracting a distance from them.
constexpr const char* kCaptionBlue = "#0000c0";
// Not the same as a nullptr background: white is demanded as such, while nullptr asks for whatever
// the application's palette holds for that kind of control.
constexpr const char* kWhite = "#ffffff";

// Every control of the wide challenge screen, in the order the screen creates them.
// name, class, x, y, w, h, face, px, weight, underline, text colour, background,
// alignment, sunken border, design text
constexpr std::array<ExpectedControl, 27> kControls{{
    {"Command2", "QPushButton", 160, 608, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "返 回"},
    {"Command3", "QPushButton", 1016, 360, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "再玩一次"},
    {"Command1", "QPushButton", 1016, 416, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "开 始"},
    {"Text1", "QLineEdit", 464, 360, 537, 269, kHei, 267, 700, false, "#ff0000", nullptr, kRight, false, "3789"},
    {"Label25", "QLabel", 808, 120, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "姓    名"},
    {"Label24", "QLabel", 1044, 250, 16, 36, kSong, 32, 400, false, kCaptionBlue, kWhite, kCentre, false, "."},
    {"Label23", "QLabel", 1062, 240, 59, 49, kSong, 48, 400, false, kCaptionBlue, kWhite, kCentre, true, "88"},
    {"Label22", "QLabel", 1120, 256, 33, 41, kSong, 29, 400, false, kCaptionBlue, nullptr, kRight, false, "秒"},
    {"Label21", "QLabel", 936, 240, 105, 49, kSong, 48, 400, false, kCaptionBlue, kWhite, kRight, true, "8888"},
    {"Label20", "QLabel", 808, 256, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "持续时长"},
    {"Label6", "QLabel", 936, 168, 201, 57, kSong, 56, 400, false, kCaptionBlue, kWhite, kCentre, true, "9999"},
    {"Label5", "QLabel", 808, 184, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "最好成绩"},
    {"Label17", "QLabel", 232, 344, 43, 80, kSong, 80, 700, false, nullptr, nullptr, kLeft, false, ":"},
    {"Label16", "QLabel", 324, 160, 36, 80, kSong, 80, 700, false, "#0000ff", nullptr, kLeft, false, "."},
    {"Label15", "QLabel", 152, 344, 61, 80, kHei, 80, 700, false, nullptr, nullptr, kRight, false, "7"},
    {"Label14", "QLabel", 152, 160, 173, 80, kHei, 80, 700, false, "#0000ff", nullptr, kRight, false, "0999"},
    {"Label13", "QLabel", 352, 160, 93, 80, kHei, 80, 700, false, "#0000ff", nullptr, kRight, false, "00"},
    {"Label12", "QLabel", 504, 88, 289, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kCentre, false,
     "荣 誉 等  级"},
    {"Label8", "QLabel", 936, 96, 201, 53, kHei, 48, 700, false, kCaptionBlue, kWhite, kCentre, true, "Label8"},
    {"Label11", "QLabel", 352, 248, 93, 80, kHei, 80, 700, false, "#c0c0ff", nullptr, kRight, false, "00"},
    {"Label10", "QLabel", 332, 248, 36, 80, kSong, 80, 700, false, "#c0c0ff", nullptr, kLeft, false, "."},
    {"Label2", "QLabel", 255, 248, 77, 80, kHei, 80, 700, false, "#c0c0ff", nullptr, kRight, false, "0"},
    {"Label9", "QLabel", 1032, 504, 113, 113, kHei, 133, 700, false, "#ff0000", nullptr, kRight, false, "√"},
    {"Label7", "QLabel", 176, 16, 927, 65, kHei, 64, 700, false, "#ff0000", nullptr, kCentre, false, "Label7"},
    {"Label4", "QLabel", 160, 448, 297, 131, kHei, 133, 700, false, "#ff8000", nullptr, kRight, false, "2789"},
    {"Label1", "QLabel", 464, 640, 537, 41, kHei, 32, 700, false, "#ff0000", nullptr, kCentre, false, "Label1"},
    {"Label3", "QLabel", 512, 56, 289, 249, kArialBlack, 213, 900, false, "#0000ff", nullptr, kCentre, false, ""},
}};

} // namespace

// The span points into an array with static lifetime that is filled in at compile time. It
// therefore stays valid for the whole run and may be fetched while another file's globals are
// still being initialised, as the design test does.
std::span<const ExpectedControl> ChallengeDesignTable()
{
    // The length comes from the array's declared 27, so that number and the rows must change
    // together: a row too many doesn't compile, and a row too few leaves a default one with a null
    // name at the end.
    return kControls;
}
