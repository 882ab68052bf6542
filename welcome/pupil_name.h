// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QString>

namespace zorvick {

// The first `count` characters of `text`, counted the way a reader counts them:
// one user-perceived character (grapheme cluster) each, so a Chinese character,
// a character outside the Basic Multilingual Plane or a letter with combining
// accents is never split. A text that is not longer stays as it is.
QString FirstCharacters(const QString& text, int count);

} // namespace zorvick
