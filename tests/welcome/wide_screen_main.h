// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QTest>

// Runs a widget test on the offscreen platform with one 1366 x 768 screen at
// 96 dpi, the wide display mode, so that a maximized welcome screen holds all its
// controls and mouse events can go through the window like real ones.
inline void UseWideOffscreenScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZORVICK_OFFSCREEN_CONFIG);
}

#define ZORVICK_WIDE_SCREEN_TEST_MAIN(TestObject)                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        UseWideOffscreenScreen();                                                                                      \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
