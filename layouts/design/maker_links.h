// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The maker's two web addresses, shown by the welcome screen's link labels (Label1 and
// Label3) and opened by their clicks. welcome.ui holds kMakerLink2 as Label3's design text
// and kMakerLink1 as Label1's; keep them equal when changing an address.
#pragma once

namespace zorvick {

inline constexpr const char* kMakerLink1 = "https://www.zxx.edu.cn/";
inline constexpr const char* kMakerLink2 = "https://www.moe.gov.cn/";

} // namespace zorvick
