// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/toolkit_translations.h"

#include "program_log/program_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorvick {

namespace {

// Loads Qt's "qtbase" catalogue for a locale and installs it application-wide, or discards the
// translator when loading fails. An empty folder argument selects the platform default.
QString DefaultFolder()
{
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

void InstallToolkitTranslations(const QLocale& locale, const QString& folder)
{
    const QString where = folder.isEmpty() ? DefaultFolder() : folder;
    // installTranslator takes no ownership, so the application object as parent keeps the
    // translator alive after this function returns.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The locale overload tries specific names before general ones, such as qtbase_zh_CN before
    // qtbase_zh.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), where)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    if (locale.language() == QLocale::Chinese) {
        ReportLine("zorvick: no Qt translation for %s in %s; the toolkit's own texts stay in English\n",
                   qUtf8Printable(locale.name()), qUtf8Printable(QDir::toNativeSeparators(where)));
    }
}

} // namespace zorvick
