// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/interaction/enter_press.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QWidget>

namespace zorvick {

namespace {

// Clicks the focused push button when Return or keypad Enter goes down. PressOnEnter() finds or
// creates one filter object owned by the form and installs it on the buttons below the form. That
// filter then sees their key events before they do, and swallows the ones it has handled.
const char* const kFilterName = "enterPressFilter";

class EnterPressFilter final : public QObject {
public:
    explicit EnterPressFilter(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kFilterName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter arrives with KeypadModifier set, so that bit is masked out; Ctrl+Enter or
        // Shift+Enter still goes on to the button.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled())
            return false;
        if (key->isAutoRepeat())
            return true; // a held key clicks once
        button->click();
        return true;
    }
};

EnterPressFilter* FilterOf(QWidget* form)
{
    // The filter is a direct child of the form, so a later call finds it here by name; the cast
    // passes over an unrelated child with the same name.
    for (QObject* child : form->children()) {
        if (child->objectName() == QLatin1String(kFilterName)) {
            if (auto* filter = dynamic_cast<EnterPressFilter*>(child))
                return filter;
        }
    }
    return new EnterPressFilter(form);
}

} // namespace

void PressOnEnter(QWidget* form)
{
    if (form == nullptr)
        return;
    EnterPressFilter* filter = FilterOf(form);
    const auto buttons = form->findChildren<QPushButton*>();
    // installEventFilter() first removes the same filter, so a button never has it twice.
    for (QPushButton* button : buttons)
        button->installEventFilter(filter);
}

} // namespace zorvick
