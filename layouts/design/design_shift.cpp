// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/design/design_shift.h"

#include <QWidget>

namespace zorvick {

// Moves only the direct children, since deeper widgets travel with their parents. The shift is
// relative to each control's current place, so repeated calls add up.
void ShiftControlsLeft(QWidget* form, int dx)
{
    if (form == nullptr || dx == 0)
        return;
    const auto controls = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        control->move(control->x() - dx, control->y());
    }
}

} // namespace zorvick
