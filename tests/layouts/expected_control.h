// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// One row of a screen's design as the tests expect it, typed from the design tables in
// pixels (A layout), and the check of a built control against it.
#pragma once

#include <QStringList>
#include <Qt>

#include <span>

class QWidget;

// The design's faces and alignments, as the tables write them.
inline constexpr const char* kSong = "宋体";
inline constexpr const char* kHei = "黑体";
inline constexpr const char* kArialBlack = "Arial Black";
inline constexpr Qt::Alignment kLeft = Qt::AlignLeft;
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight;
inline constexpr Qt::Alignment kNone = {};

struct ExpectedControl {
    const char* name = nullptr;
    const char* className = nullptr; // QLabel, QPushButton, QLineEdit, QFrame
    int x = 0, y = 0, width = 0, height = 0;
    const char* family = nullptr; // requested face; nullptr: the control has no design font
    int pixelSize = 0;
    int weight = 0; // 400 regular, 700 bold, 900 heavy
    bool underline = false;
    const char* textColour = nullptr; // "#rrggbb"; nullptr: the toolkit's default, not overridden
    const char* background = nullptr; // "#rrggbb"; nullptr: the toolkit's default, not overridden
    Qt::Alignment horizontal;         // labels and text boxes; empty for buttons and the line
    bool sunkenBorder = false;        // labels: a single sunken frame
    const char* text = nullptr;       // design text (UTF-8); nullptr where the control has none
};

// Finds the control in the form and compares every column of the row; failures are
// reported through QtTest (check QTest::currentTestFailed() afterwards).
void CheckControl(QWidget* form, const ExpectedControl& expected);

// One data row per control, named after it, with the column "row" (its index).
void AddControlRows(std::span<const ExpectedControl> controls);

// The names of the form's direct children, from the bottom of the stack to the top.
QStringList ChildNames(const QWidget* form);

// The form holds exactly these controls, stacked so that the earlier created lies on
// top: from the bottom up, the creation order reversed.
void CheckStackedInCreationOrder(const QWidget* form, std::span<const ExpectedControl> controls);

// Every control stands dx pixels left of its row's position, at the same height and size.
void CheckShiftedLeft(const QWidget* form, std::span<const ExpectedControl> controls, int dx);

// `form` is built (setupUi) but not designed yet: its text boxes, which lay out their text
// the moment their font is set, have been given no face and no weight of their own, so none
// is looked up for a size that the design fonts replace.
void CheckTextBoxesNameNoFace(QWidget* form);

// The controls that the Tab key visits, in order, starting after the form itself.
QStringList TabChain(QWidget* form);
