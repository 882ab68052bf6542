// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/toolkit_messages.h"

#include "program_log/program_log.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zorvick {
namespace {

// The handler that was in place before, which still writes every message out.
QtMessageHandler& PreviousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void CopyToLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        AppendToProgramLog(qFormatLogMessage(type, context, message).toUtf8().toStdString() + '\n');
    // As before: the toolkit's own handler writes it out (and ends the program on a fatal one).
    if (const QtMessageHandler previous = PreviousHandler())
        previous(type, context, message);
}

} // namespace

void CopyToolkitMessagesToLog()
{
    PreviousHandler() = qInstallMessageHandler(CopyToLog);
}

} // namespace zorvick
