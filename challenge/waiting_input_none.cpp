// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/waiting_input.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace zorvick {

void TakeWaitingInput()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

} // namespace zorvick
