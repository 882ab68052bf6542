// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tick_timing.h"

#include "waiting_input.h"

#include <QElapsedTimer>

namespace zorvick {

// Pairs a monotonic millisecond clock with TakeWaitingInput.
TickTiming TickTiming::Real()
{
    return TickTiming{[] {
                          // Started by the first reading and shared by every TickTiming made here,
                          // so readings from different copies can be compared.
                          static const QElapsedTimer started = [] {
                              QElapsedTimer timer;
                              timer.start();
                              return timer;
                          }();
                          return started.elapsed();
                      },
                      TakeWaitingInput};
}

} // namespace zorvick
