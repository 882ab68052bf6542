// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QEvent>
#include <QObject>

// Installed as an event filter on a control: counts its paints that reach the screen. A
// grab paints as well; set `grabbing` around one to leave it out.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool grabbing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !grabbing)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
