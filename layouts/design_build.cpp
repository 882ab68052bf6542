// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "design_build.h"

#include "design_fonts.h"
#include "design_shift.h"

#include <QLabel>

namespace zorvick {

namespace {

// The controls stand where the design puts them, with no layout to resize them. A label
// whose size may vary asks its window for a relayout at every new text (a posted event and
// a wake-up of the event loop); the clocks change their texts more than a hundred times a
// second. Fixed at the size they have, they ask for nothing and draw the same.
void KeepLabelSizes(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>())
        label->setFixedSize(label->size());
}

} // namespace

void ApplyDesign(QWidget* form, int shiftLeft, const DesignFit& fit)
{
    ShiftControlsLeft(form, shiftLeft);
    ApplyDesignFonts(form);
    ApplyDesignFit(form, fit);
    KeepLabelSizes(form);
}

} // namespace zorvick
