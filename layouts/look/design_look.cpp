// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/look/design_look.h"

#include "layouts/look/sunken_edit_style.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace zorvick {

namespace {

constexpr const char* kKeepsFocusMark = "keepsFocusMark";

// Styles draw the focus mark of a window whose attribute WA_KeyboardFocusChange is set; Qt
// sets it at the first Tab and clears it whenever the window is shown. This sets it again
// each time the form has been shown.
class FocusMarkKeeper final : public QObject {
public:
    explicit FocusMarkKeeper(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form_ && event->type() == QEvent::Show)
            form_->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }

private:
    QWidget* form_;
};

} // namespace

void ApplyDesignLook(QWidget* form)
{
    if (form == nullptr)
        return;
    const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>();
    if (!boxes.isEmpty()) {
        auto* style = new SunkenEditStyle;
        style->setParent(form);
        for (QLineEdit* box : boxes)
            box->setStyle(style);
    }
    form->setAttribute(Qt::WA_KeyboardFocusChange);
    if (!form->property(kKeepsFocusMark).toBool()) {
        form->setProperty(kKeepsFocusMark, true);
        new FocusMarkKeeper(form);
    }
}

} // namespace zorvick
