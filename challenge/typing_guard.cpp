// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "typing_guard.h"

#include "key_characters.h"

#include <QDropEvent>
#include <QEvent>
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
    case QEvent::InputMethod:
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
    // One key may carry several characters (a compose sequence, a repeated
    // key delivered at once); each is judged in turn, and an ending stops
    // the rest because it disables the box.
    for (const char32_t code : typed.codes) {
        if (!box_->isEnabled())
            break;
        const bool allowed = judge_(code);
        if (allowed && IsPrintableCode(code) && box_->isEnabled())
            box_->insert(QString::fromUcs4(&code, 1));
    }
    return true;
}

} // namespace zorvick
