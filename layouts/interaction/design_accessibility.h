// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// What a screen reader is told about the forms, beyond what Qt tells by itself, with no
// change to what they show:
// - a form's window has the window role (Qt says "filler" for a plain widget window), named
//   by its caption;
// - a label with the dynamic property accessibleLink (true) is a link with a press action,
//   which emits the label's linkActivated(text) signal; it stays out of the tab order;
// - a label with the dynamic property readWith (a string list of sibling label names) reads
//   as one value with them, its text followed by theirs ("7" "." "51" reads "7.51"), over
//   their common rectangle, and those siblings are hidden from the reader;
// - a caption is the label of its value box through the caption's buddy (Qt's label
//   relation), set in the .ui files; the box's own name stays the text it shows.
#pragma once

class QLabel;
class QWidget;

namespace zorvick {

// Gives a built form (after setupUi()) the accessibility above.
void ApplyDesignAccessibility(QWidget* form);

// Tells the reader that the value a label belongs to has changed when `label` is read
// together with another one (its own name change Qt announces). Call after setText().
void AnnounceJoinedValue(QLabel* label);

} // namespace zorvick
