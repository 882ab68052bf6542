// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "application_style_copy.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace zorvick {

QStyle* ApplicationStyleCopy()
{
    const QStyle* style = QApplication::style();
    return style != nullptr ? QStyleFactory::create(style->name()) : nullptr;
}

} // namespace zorvick
