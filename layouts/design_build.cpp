// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "design_build.h"

#include "design_fonts.h"
#include "design_shift.h"

namespace zorvick {

void ApplyDesign(QWidget* form, int shiftLeft, const DesignFit& fit)
{
    ShiftControlsLeft(form, shiftLeft);
    ApplyDesignFonts(form);
    new FittedDesign(form, fit); // a child of the form
}

} // namespace zorvick
