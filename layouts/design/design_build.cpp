// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/design/design_build.h"

#include "layouts/design/design_shift.h"
#include "layouts/fonts/design_fonts.h"

namespace zorvick {

void ApplyDesign(QWidget* form, int shiftLeft, const DesignFit& fit)
{
    ShiftControlsLeft(form, shiftLeft);
    ApplyDesignFonts(form);
    new FittedDesign(form, fit); // a child of the form
}

} // namespace zorvick
