// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/typing_guard.h"

#include "challenge/key_characters.h"

#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <limits>

namespace zorvick {

TypingGuard::TypingGuard(QLineEdit* box, Judge judge) : QObject(box), box_(box), judge_(std::move(judge))
{
    // The box takes any number of digits.
    box_->setMaxLength(std::numeric_limits<int>::max());
    box_->setAttribute(Qt::WA_InputMethodEnabled, false);
    box_->setContextMenuPolicy(Qt::NoContextMenu);
    box_->setAcceptDrops(false);
    box_->setDragEnabled(false);
    box_->installEventFilter(this);
}

bool TypingGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return TakeKey(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethodQuery: {
        // Asked whether the box takes input-method text, it says no (the
        // attribute alone does not: the line edit answers the question
        // itself). The input method then passes keys through untouched.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries().testFlag(Qt::ImEnabled))
            query->setValue(Qt::ImEnabled, false);
        query->accept();
        return true;
    }
    case QEvent::InputMethod:
        TakeCommit(*static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::ContextMenu:
        event->ignore();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button pastes the X11 selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

bool TypingGuard::TakeKey(const QKeyEvent& event)
{
    if (!box_->isEnabled())
        return true;
    const KeyCharacters typed = CharactersOf(event);
    switch (typed.route) {
    case KeyRoute::Editing:
        return false;
    case KeyRoute::Blocked:
        return true;
    case KeyRoute::Typed:
        break;
    }
    JudgeEach(typed.codes);
    return true;
}

void TypingGuard::TakeCommit(const QInputMethodEvent& event)
{
    // A composition in progress is the input method's own business: the box
    // shows nothing of it. What the input method commits is typed text; what
    // it asks to replace around the cursor stays, as no key could remove it.
    if (box_->isEnabled())
        JudgeEach(PrintableCharactersOf(event.commitString()));
}

void TypingGuard::JudgeEach(const std::u32string& codes)
{
    // One key or commit may carry several characters (a compose sequence, a
    // repeated key delivered at once, a committed phrase); each is judged in
    // turn, and an ending stops the rest because it disables the box.
    for (const char32_t code : codes) {
        if (!box_->isEnabled())
            break;
        const bool allowed = judge_(code);
        // Not QString::fromUcs4, which would take U+FEFF for a byte order
        // mark and drop it.
        if (allowed && IsPrintableCode(code) && box_->isEnabled())
            box_->insert(QStringView(QChar::fromUcs4(code)).toString());
    }
}

} // namespace zorvick
