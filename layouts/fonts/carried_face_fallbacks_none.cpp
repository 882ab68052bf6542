// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Without fontconfig (Windows) the toolkit's own fallbacks find the system's faces.
#include "layouts/fonts/bundled_fonts.h"

namespace zorvick {

void SetCarriedFaceFallbacks(const QString& /*carried*/, const QStringList& /*fallbacks*/) {}

} // namespace zorvick
