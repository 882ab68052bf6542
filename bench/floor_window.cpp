// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The floor for the game's start-up and memory figures: the least a Qt Widgets program
// does to show what the game's first screen shows at its simplest, one maximized window
// with one label in one of the carried faces. bench/side_by_side.sh starts it as it
// starts the game, so each of the game's figures reads against what Qt itself costs.
//
//   floor_window
//
// Runs until it is ended (SIGTERM, or the window closed).
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The carried serif face, from its file beside the sources (the game loads it from its
    // resources).
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(ZORVICK_FLOOR_FACE));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        std::fprintf(stderr, "floor_window: cannot load %s; the label uses the default face\n", ZORVICK_FLOOR_FACE);
    QLabel label(QStringLiteral("数字输入挑战"));
    if (!families.isEmpty()) {
        QFont font(families.front());
        font.setPixelSize(32);
        label.setFont(font);
    }
    label.setAlignment(Qt::AlignCenter);
    label.setWindowTitle(QStringLiteral("floor"));
    label.showMaximized();
    return QApplication::exec();
}
