// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The task-bar exclusion on Windows: the shell's task list drops the window's button
// (ITaskbarList::DeleteTab). Unlike a tool-window style, this keeps the window in Alt+Tab.
// The shell adds the button when the window appears, so the button is removed just after.
#include "welcome/task_bar.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <shobjidl.h>
#include <windows.h>

namespace zorvick {

void KeepOffTaskBar(QWidget* window)
{
    if (window == nullptr)
        return;
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
        if (!target)
            return;
        ITaskbarList* taskBar = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&taskBar))))
            return;
        if (SUCCEEDED(taskBar->HrInit()))
            taskBar->DeleteTab(reinterpret_cast<HWND>(target->winId()));
        taskBar->Release();
    });
}

} // namespace zorvick
