// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The one way a screen is built from its design, for the program and the tests alike.
#pragma once

#include "layouts/design/design_fit.h"

class QWidget;

namespace zorvick {

// After setupUi(): moves the controls `shiftLeft` pixels left (the 4:3 layout, see
// design_shift.h), gives them their design fonts, then fits the design to the screen
// (the identity for a screen in the layout's mode) and keeps the labels at the size that
// gives them. From then on a maximized form follows its client area (FittedDesign). Call
// once, before the form is shown.
void ApplyDesign(QWidget* form, int shiftLeft, const DesignFit& fit = {});

} // namespace zorvick
