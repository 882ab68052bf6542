// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Character codes of the keys that the screens' key handlers tell apart, as a text box's
// per-character key event delivers them (the ASCII control characters).
#pragma once

namespace zorvick::keys {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kLineFeed = 10; // Ctrl+Enter
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kEscape = 27;
inline constexpr char32_t kDelete = 127; // Ctrl+Backspace

} // namespace zorvick::keys
