// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "welcome/pupil_name.h"

#include <QTextBoundaryFinder>

namespace zorvick {

QString FirstCharacters(const QString& text, int count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0)
            return text; // fewer characters than asked for
        end = next;
    }
    return text.left(end);
}

} // namespace zorvick
