// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/bundled_fonts.h"

#include "program_log/program_log.h"

#include <QFontDatabase>
#include <QStringList>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitFonts()
{
    Q_INIT_RESOURCE(fonts);
}

namespace zorvick {

void LoadBundledFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the work, so a face that fails is not tried again by a later call.
    loaded = true;
    // The font files' resource must be registered before the ":/fonts/" paths below can be opened.
    InitFonts();
    for (const char* file : {"ZorvickSerif-Regular.otf", "ZorvickSerif-Bold.otf", "ZorvickSansMono-Regular.otf",
                             "ZorvickSansMono-Bold.otf"}) {
        const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
        // addApplicationFont returns -1 on failure; the loop goes on, so one bad face does not
        // keep the others from loading.
        if (QFontDatabase::addApplicationFont(path) < 0)
            ReportLine("zorvick: the font %s could not be loaded; the system's faces draw its texts\n", file);
    }
}

bool IsBundledFamily(const QString& family)
{
    return family.compare(QLatin1String(kBundledSerif), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String(kBundledSansMono), Qt::CaseInsensitive) == 0;
}

} // namespace zorvick
