// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/design/layout_resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictures()
{
    // Registering the same resource data twice is a no-op in Qt.
    Q_INIT_RESOURCE(pictures);
}

namespace zorvick {

void InitLayoutResources()
{
    InitPictures();
}

} // namespace zorvick
