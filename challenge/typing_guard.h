// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace zorvick {

// Stands at the typing box so that nothing reaches its text without being
// judged. Every typed character goes to the judge first and into the box only
// when the judge lets it; keys that type nothing (arrows, Delete, Tab) reach
// the box as usual.
//
// The box takes no part in input-method composition: it tells the input
// method (ibus, fcitx on a Chinese desktop) that it takes no composed text, so
// the input method hands every key on as typed and each is judged as on a
// plain keyboard. Text that an input method commits all the same is judged one
// character at a time like typed keys; its composition is never shown. Every
// other way in is closed: paste by key, menu or middle click, drag and drop,
// undo and redo.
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
    void TakeCommit(const QInputMethodEvent& event);
    void JudgeEach(const std::u32string& codes);

    QLineEdit* box_;
    Judge judge_;
};

} // namespace zorvick
