// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/interaction/design_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zorvick {

namespace {

constexpr const char* kLinkProperty = "accessibleLink";
constexpr const char* kReadWithProperty = "readWith";

QStringList ReadWith(const QObject* label)
{
    return label->property(kReadWithProperty).toStringList();
}

// The labels read together with `head`, in reading order after it.
QList<QLabel*> Parts(const QLabel* head)
{
    QList<QLabel*> parts;
    const QWidget* parent = head->parentWidget();
    if (parent == nullptr)
        return parts;
    for (const QString& name : ReadWith(head)) {
        if (auto* part = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
            parts << part;
    }
    return parts;
}

// The label whose value `label` is a part of, or null.
QLabel* HeadOf(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (parent == nullptr || label->objectName().isEmpty())
        return nullptr;
    for (QLabel* sibling : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (ReadWith(sibling).contains(label->objectName()))
            return sibling;
    }
    return nullptr;
}

QString ExplicitNameOr(const QWidget* widget, const QString& name)
{
    return widget->accessibleName().isEmpty() ? name : widget->accessibleName();
}

class LinkLabel final : public QAccessibleWidget {
public:
    explicit LinkLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ExplicitNameOr(widget(), Label()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit Label()->linkActivated(Label()->text());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

class JoinedValue final : public QAccessibleWidget {
public:
    explicit JoinedValue(QLabel* head) : QAccessibleWidget(head, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* head = static_cast<const QLabel*>(widget());
        QString value = head->text();
        if (!value.isEmpty()) {
            for (const QLabel* part : Parts(head))
                value += part->text();
        }
        return ExplicitNameOr(widget(), value);
    }

    QRect rect() const override
    {
        QRect all = QAccessibleWidget::rect();
        for (const QLabel* part : Parts(static_cast<const QLabel*>(widget()))) {
            if (part->isVisible())
                all |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        }
        return all;
    }
};

// A value box named by its caption (the caption's buddy): Qt would read the caption as the
// box's name while the box is empty; it reads what the box shows, and the caption is its
// label.
class ValueBox final : public QAccessibleWidget {
public:
    explicit ValueBox(QLabel* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ExplicitNameOr(widget(), static_cast<const QLabel*>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

class PartOfValue final : public QAccessibleWidget {
public:
    explicit PartOfValue(QLabel* part) : QAccessibleWidget(part, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ExplicitNameOr(widget(), static_cast<const QLabel*>(widget())->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true; // read with its head
        return s;
    }
};

bool IsFormWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->isWindow();
}

bool IsCaptioned(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (parent == nullptr)
        return false;
    const auto siblings = parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(),
                       [label](const QLabel* sibling) { return sibling->buddy() == label; });
}

bool HasOwnLabelInterface(const QLabel* label)
{
    return label->property(kLinkProperty).toBool() || !ReadWith(label).isEmpty() || HeadOf(label) != nullptr
           || IsCaptioned(label);
}

QAccessibleInterface* DesignInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        if (label->property(kLinkProperty).toBool())
            return new LinkLabel(label);
        if (!ReadWith(label).isEmpty())
            return new JoinedValue(label);
        if (HeadOf(label) != nullptr)
            return new PartOfValue(label);
        if (IsCaptioned(label))
            return new ValueBox(label);
        return nullptr;
    }
    if (className == QLatin1String("QWidget") && IsFormWindow(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Qt makes a control's interface the first time it is asked for, which setupUi() already
// does when it sets a text (before the properties that follow it are set); such an interface
// is dropped here, and the next question makes it anew through DesignInterface.
void DropPremadeInterface(QObject* object)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made != nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void ApplyDesignAccessibility(QWidget* form)
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        QAccessible::installFactory(DesignInterface);
    }
    if (form == nullptr)
        return;
    if (IsFormWindow(form))
        DropPremadeInterface(form);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (HasOwnLabelInterface(label))
            DropPremadeInterface(label);
    }
}

void AnnounceJoinedValue(QLabel* label)
{
    // The clocks change a hundred times a second: look nothing up while no reader listens.
    if (label == nullptr || !QAccessible::isActive())
        return;
    if (QLabel* head = HeadOf(label)) {
        QAccessibleEvent event(head, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace zorvick
