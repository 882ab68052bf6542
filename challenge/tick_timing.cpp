// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tick_timing.h"

#include "waiting_input.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace zorvick {

TickTiming TickTiming::Real()
{
    return TickTiming{[] {
                          static const QElapsedTimer started = [] {
                              QElapsedTimer timer;
                              timer.start();
                              return timer;
                          }();
                          return started.elapsed();
                      },
                      [] {
                          // The toolkit reads the display's events on a thread of its own: a
                          // second pass takes in what that thread had not yet handed over.
                          for (int pass = 0; pass < 2; ++pass) {
                              FetchDisplayEvents();
                              // Timers wait (where the event loop can hold them back; a tick that comes anyway is
                              // ignored while this runs).
                              QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
                          }
                      }};
}

} // namespace zorvick
