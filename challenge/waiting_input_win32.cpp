// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/waiting_input.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <windows.h>

namespace zorvick {

namespace {

// Should a key message stay in the queue however often events are handled (it never
// does), input is taken for this long at most.
constexpr int kMostWaitMs = 250;

// Whether a keyboard message waits in this thread's queue: one the user typed before
// now (the input queue is read too) or a character that TranslateMessage made of one.
bool KeyMessageWaits()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD) != FALSE;
}

} // namespace

// A timer that posts its tick (Qt's precise timers) is handed out before input that waits
// in the queue, so one pass of the event loop may find the tick first. Events are handled
// until no keyboard message waits, then once more, so that what they became reaches its
// receiver. Keys typed meanwhile may be taken in too; nothing is waited for.
void TakeWaitingInput()
{
    const QDeadlineTimer deadline(kMostWaitMs);
    while (KeyMessageWaits() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace zorvick
