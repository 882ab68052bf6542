// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QLocale>
#include <QString>

namespace zorvick {

// The toolkit's own texts (the name box's Undo, Copy, Paste… menu) in the language of the
// desktop, from Qt's translations: on a Chinese desktop they speak Chinese like the rest of
// the screens. Looks in `folder`, by default where the toolkit keeps its translations (on
// Windows the "translations" folder beside the program). Where the language has none, the
// toolkit's English stays; for a Chinese desktop that is said in one line on standard error.
// Call once, after the QApplication exists.
void InstallToolkitTranslations(const QLocale& locale = QLocale::system(), const QString& folder = QString());

} // namespace zorvick
