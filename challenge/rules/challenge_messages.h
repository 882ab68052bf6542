// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

// The challenge screen's own texts.
namespace zorvick::messages {

inline constexpr const char* kTitle = "Zorvick";
inline constexpr const char* kRightMark = "√";
inline constexpr const char* kWrongMark = "×";
// What a screen reader says for the two marks.
inline constexpr const char* kRightMarkName = "正确";
inline constexpr const char* kWrongMarkName = "错误";
inline constexpr const char* kBackspaceEnding = "不能退格，挑战结束！";
inline constexpr const char* kNonDigitEnding = "按了非数字键,挑战结束!";
inline constexpr const char* kWrongNumberEnding = "数字输入错误，挑战结束！";
inline constexpr const char* kKeyGapEnding = "两次按键时间超过2秒,挑战结束!";
inline constexpr const char* kTimeOfDayEnding = "时间到!";

} // namespace zorvick::messages
