// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "tests/layouts/expected_control.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Compares a built form with its expected rows and reports through the QtTest macros. CheckControl
// finds one widget and goes through geometry, font, colours, class-specific settings and text,
// with small helpers that choose the palette role or text getter by widget class. The remaining
// functions look at the form as a whole: stacking, shifted positions, tab chain and untouched
// fonts. A failing macro returns just from the function it stands in, so a caller has to ask
// QTest::currentTestFailed() after a nested check.
QPalette::ColorRole TextRole(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(control))
        return QPalette::Text;
    return QPalette::WindowText;
}

// Each class paints its ground from another role, so reading Window for a button or text box would
// test a colour that isn't its own.
QPalette::ColorRole BackgroundRole(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control))
        return QPalette::Button;
    if (qobject_cast<const QLineEdit*>(control))
        return QPalette::Base;
    return QPalette::Window;
}

// Both colour groups must match, so the control looks the same when its window loses activation.
// Without an expected colour, the application's active colour is the measure for both.
void CheckColour(const QWidget* control, QPalette::ColorRole role, const char* expected)
{
    const QColor shown = control->palette().color(QPalette::Active, role);
    const QColor inactive = control->palette().color(QPalette::Inactive, role);
    const QColor wanted = expected != nullptr ? QColor(QString::fromLatin1(expected))
                                              : QApplication::palette().color(QPalette::Active, role);
    QCOMPARE(shown.name(), wanted.name());
    QCOMPARE(inactive.name(), wanted.name());
}

QString TextOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return QString();
}

} // namespace

void CheckControl(QWidget* form, const ExpectedControl& e)
{
    const QString name = QString::fromLatin1(e.name);
    // Searches direct children alone: a control of this name inside some container counts as
    // missing.
    QWidget* control = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control != nullptr, qPrintable(name + QLatin1String(" is missing")));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), QString::fromLatin1(e.className));
    QCOMPARE(control->geometry(), QRect(e.x, e.y, e.width, e.height));
    // A child of a form that was never shown isn't visible yet, so isVisible() would fail here;
    // isHidden() tells whether it was hidden explicitly.
    QVERIFY(!control->isHidden());
    QVERIFY(control->isEnabled());

    if (e.family != nullptr) {
        const QFont font = control->font();
        // The control may name the design face's installed stand-in directly; it draws
        // with the face the design face itself resolves to.
        QFont designFace = font;
        designFace.setFamilies({QString::fromUtf8(e.family)});
        QCOMPARE(QFontInfo(font).family(), QFontInfo(designFace).family());
        QCOMPARE(font.pixelSize(), e.pixelSize);
        // The line above checks the size asked for, this one the size of the font actually
        // matched.
        QCOMPARE(QFontInfo(font).pixelSize(), e.pixelSize);
        QCOMPARE(static_cast<int>(font.weight()), e.weight);
        QCOMPARE(font.underline(), e.underline);
        QVERIFY(!font.italic());
        QVERIFY(!font.strikeOut());
    }

    CheckColour(control, TextRole(control), e.textColour);
    if (QTest::currentTestFailed())
        return;
    CheckColour(control, BackgroundRole(control), e.background);
    if (QTest::currentTestFailed())
        return;

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, e.horizontal);
        const int frame = label->frameWidth();
        // Rules out extra margins: a 201 by 57 label with a frame of 2 must leave 197 by 53 for
        // its contents.
        QCOMPARE(label->contentsRect(), label->rect().adjusted(frame, frame, -frame, -frame));
        QVERIFY2(label->autoFillBackground(), "labels are opaque");
        QVERIFY(!label->wordWrap());
        if (e.sunkenBorder) {
            QVERIFY(label->frameShape() == QFrame::WinPanel || label->frameShape() == QFrame::Panel);
            QCOMPARE(label->frameShadow(), QFrame::Sunken);
            // With a frame and no indent set, QLabel moves the text in by half the width of an
            // "x", so zero has to be set explicitly.
            QCOMPARE(label->indent(), 0);
        } else {
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, e.horizontal);
        QVERIFY(edit->hasFrame());
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }

    // An empty text is still compared, as for Label3; nullptr alone skips the check.
    if (e.text != nullptr)
        QCOMPARE(TextOf(control), QString::fromUtf8(e.text));
}

void AddControlRows(std::span<const ExpectedControl> controls)
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < controls.size(); ++i)
        QTest::newRow(controls[i].name) << static_cast<int>(i);
}

// Qt keeps child widgets in stacking order, so raising or lowering one changes this list.
QStringList ChildNames(const QWidget* form)
{
    QStringList names;
    for (const QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << child->objectName();
    return names;
}

void CheckStackedInCreationOrder(const QWidget* form, std::span<const ExpectedControl> controls)
{
    QStringList bottomToTop;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        bottomToTop << QString::fromLatin1(it->name);
    QCOMPARE(ChildNames(form), bottomToTop);
    // This count goes through all levels, so a widget nested inside a control fails even though
    // the direct children match.
    QCOMPARE(form->findChildren<QWidget*>().size(), static_cast<qsizetype>(controls.size()));
}

// With dx 144, a control at x 464 must stand at 320; dx 0 checks the unshifted places.
void CheckShiftedLeft(const QWidget* form, std::span<const ExpectedControl> controls, int dx)
{
    for (const ExpectedControl& e : controls) {
        const QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(e.name));
        QVERIFY2(control != nullptr, e.name);
        QCOMPARE(control->geometry(), QRect(e.x - dx, e.y, e.width, e.height));
    }
}

QStringList TabChain(QWidget* form)
{
    QStringList chain;
    // The focus chain is a ring through the form, so the walk ends when it comes back to it.
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    }
    return chain;
}

void CheckTextBoxesNameNoFace(QWidget* form)
{
    const auto boxes = form->findChildren<QLineEdit*>();
    // Without this, a form with no text box would pass the loop unchecked.
    QVERIFY(!boxes.isEmpty());
    for (const QLineEdit* box : boxes) {
        // The mask has a bit for each attribute set explicitly. Size isn't among the bits tested,
        // so the form may set one.
        const uint own = box->font().resolveMask();
        QVERIFY2((own & (QFont::FamiliesResolved | QFont::FamilyResolved | QFont::WeightResolved)) == 0,
                 qPrintable(box->objectName()));
    }
}
