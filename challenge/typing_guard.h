// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace zorvick {

// Stands at the typing box so that nothing reaches its text without being
// judged. Every typed character goes to the judge first and into the box only
// when the judge lets it; keys that type nothing (arrows, Delete, Tab) reach
// the box as usual. Every other way in is closed: input methods, paste by key,
// menu or middle click, drag and drop, undo and redo.
class TypingGuard : public QObject {
    Q_OBJECT
public:
    // Judges one typed character; returns whether it may go into the box.
    using Judge = std::function<bool(char32_t code)>;

    // Installs itself on `box` (which becomes its parent).
    TypingGuard(QLineEdit* box, Judge judge);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeKey(const QKeyEvent& event);

    QLineEdit* box_;
    Judge judge_;
};

} // namespace zorvick
