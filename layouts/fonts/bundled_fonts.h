// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The Chinese design faces the program carries: Noto Serif CJK SC and Noto Sans Mono CJK SC
// cut down to the characters of the screens' own texts (layouts/fonts/). Drawing the
// screens from them touches a few hundred KiB instead of megabytes of the system's CJK font
// files; a character they lack (a pupil's name) comes from the system's whole face, whose
// glyphs are the same.
#pragma once

#include <QString>
#include <QStringList>

namespace zorvick {

inline constexpr const char* kBundledSerif = "Zorvick Serif";
inline constexpr const char* kBundledSansMono = "Zorvick Sans Mono";

// Adds the carried faces to the application's fonts; once, after the QApplication exists.
// A face that cannot be added is named in one line on standard error; the system's faces
// then draw those texts.
void LoadBundledFonts();

// Tells the system's font matching that the characters `carried` lacks come from
// `fallbacks`, in that order, where the toolkit looks them up lazily (fontconfig); the
// other platforms find the system's faces of the same design on their own.
void SetCarriedFaceFallbacks(const QString& carried, const QStringList& fallbacks);

// True for the family of a carried face.
bool IsBundledFamily(const QString& family);

} // namespace zorvick
