// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/after_first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace zorvick {

namespace {

// Watches the window for its first paint, as a child of the window (gone with it).
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && work_) {
            // The paint is under way and the frame goes to the screen when it ends: the
            // work waits for the event loop's next turn, while the window still exists.
            QTimer::singleShot(0, watched, std::exchange(work_, nullptr));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> work)
{
    if (window == nullptr || !work)
        return;
    new FirstFrameWatch(window, std::move(work));
}

} // namespace zorvick
