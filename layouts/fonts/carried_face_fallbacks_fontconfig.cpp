// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The toolkit asks fontconfig for a sorted list of faces when a carried face lacks a
// character (a pupil's name). An alias rule puts the whole faces of the same design first.
#include "layouts/fonts/bundled_fonts.h"

#include "program_log/program_log.h"

#include <QByteArray>

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace zorvick {

namespace {

QByteArray XmlText(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

void SetCarriedFaceFallbacks(const QString& carried, const QStringList& fallbacks)
{
    if (fallbacks.isEmpty())
        return;
    // binding="same" keeps the accepted families as strong as the one asked for, so they
    // rank above the language and style guesses.
    QByteArray rule = "<?xml version=\"1.0\"?>\n<fontconfig><alias binding=\"same\"><family>" + XmlText(carried)
                      + "</family><accept>";
    for (const QString& family : fallbacks)
        rule += "<family>" + XmlText(family) + "</family>";
    rule += "</accept></alias></fontconfig>\n";
    FcConfig* config = FcConfigGetCurrent();
    // fontconfig takes its strings as FcChar8.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto* text = reinterpret_cast<const FcChar8*>(rule.constData());
    if (config == nullptr || FcConfigParseAndLoadFromMemory(config, text, FcFalse) != FcTrue) {
        ReportLine("zorvick: the fallbacks of %s could not be set; a name's characters it lacks may be "
                   "drawn in another design\n",
                   qPrintable(carried));
    }
}

} // namespace zorvick
