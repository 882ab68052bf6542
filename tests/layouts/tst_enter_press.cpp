// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Enter and keypad Enter click the focused button when pressed, as on Windows.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

#include "layouts/interaction/enter_press.h"

using namespace zorvick;

namespace {

// Each test builds a Fixture, shows it with the focus on a chosen control, then sends keys and
// counts the clicks with a QSignalSpy. Keys go in by two routes: Send hands a built event straight
// to one widget, which allows auto-repeat and a disabled target, while the QTest key calls on the
// window handle go through the window to the focus. The keys test runs from a table whose rows
// list KeySteps, each with the running total of clicks expected so far.
struct KeyStep {
    bool press;
    int key;
    bool keypad;
    bool autoRepeat;
    int clicksAfter; // clicks of the focused button counted after this step
};

} // namespace

// The macro specialises a Qt template, so it must stand outside the anonymous namespace, which is
// closed before it and opened again after.
Q_DECLARE_METATYPE(KeyStep)

namespace {

// Two buttons and a text box, as on the screens; the first button has the focus.
struct Fixture {
    // Must stay the first member: the controls below take its address as their parent while they
    // are constructed, and it deletes them when it goes.
    QWidget form;
    QPushButton* first = new QPushButton(QStringLiteral("开 始"), &form);
    QPushButton* second = new QPushButton(QStringLiteral("返 回"), &form);
    QLineEdit* box = new QLineEdit(&form);

    Fixture()
    {
        second->move(0, 40);
        box->move(0, 80);
    }

    // False when the window doesn't become active or the focus lands elsewhere, so a caller's
    // QVERIFY stops the test before any key is sent.
    bool ShowWithFocusOn(QWidget* control)
    {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        control->setFocus();
        return QApplication::focusWidget() == control;
    }
};

QString TextOf(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    return QString();
}

void Send(QWidget* target, const KeyStep& step)
{
    // A keypad Enter differs from Return in its key code and, when the step asks for it, in the
    // keypad modifier.
    QKeyEvent event(step.press ? QEvent::KeyPress : QEvent::KeyRelease, step.key,
                    step.keypad ? Qt::KeypadModifier : Qt::NoModifier, TextOf(step.key), step.autoRepeat);
    // Delivery is synchronous: the handlers have run by the time this returns, so click counts can
    // be read at once and the event can live on the stack.
    QApplication::sendEvent(target, &event);
}

} // namespace

class EnterPressTest : public QObject {
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QList<KeyStep>>("steps");
        QTest::addColumn<int>("installs");
        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        const int space = Qt::Key_Space;
        QTest::newRow("Return clicks on press")
            << QList<KeyStep>{{true, ret, false, false, 1}, {false, ret, false, false, 1}} << 1;
        QTest::newRow("keypad Enter clicks on press")
            << QList<KeyStep>{{true, enter, true, false, 1}, {false, enter, true, false, 1}} << 1;
        QTest::newRow("Space clicks on release, as before")
            << QList<KeyStep>{{true, space, false, false, 0}, {false, space, false, false, 1}} << 1;
        // The repeated release and press in the middle belong to one hold, so the total stays 1
        // through all five steps.
        QTest::newRow("a held Return clicks once") << QList<KeyStep>{{true, ret, false, false, 1},
                                                                     {true, ret, false, true, 1},
                                                                     {false, ret, false, true, 1},
                                                                     {true, ret, false, true, 1},
                                                                     {false, ret, false, false, 1}}
                                                   << 1;
        // The totals run 1, 1, 2, 2: after the release, the next press counts as a new click.
        QTest::newRow("two presses, two clicks") << QList<KeyStep>{{true, ret, false, false, 1},
                                                                   {false, ret, false, false, 1},
                                                                   {true, enter, true, false, 2},
                                                                   {false, enter, true, false, 2}}
                                                 << 1;
        QTest::newRow("installed twice, still one click")
            << QList<KeyStep>{{true, ret, false, false, 1}, {false, ret, false, false, 1}} << 2;
    }

    void keys()
    {
        QFETCH(QList<KeyStep>, steps);
        QFETCH(int, installs);
        Fixture f;
        for (int i = 0; i < installs; ++i)
            PressOnEnter(&f.form);
        QVERIFY(f.ShowWithFocusOn(f.first));
        QSignalSpy firstClicks(f.first, &QPushButton::clicked);
        QSignalSpy secondClicks(f.second, &QPushButton::clicked);
        int index = 0;
        for (const KeyStep& step : steps) {
            Send(QApplication::focusWidget(), step);
            // Checked after every step, since a final total of 1 could not tell a click on press
            // from one on release.
            QVERIFY2(firstClicks.count() == step.clicksAfter,
                     qPrintable(QStringLiteral("step %1: %2 clicks").arg(index).arg(firstClicks.count())));
            ++index;
        }
        QCOMPARE(secondClicks.count(), 0);
    }

    // The key goes down in the real way, through the window to the focus widget.
    void throughTheWindow()
    {
        Fixture f;
        PressOnEnter(&f.form);
        QVERIFY(f.ShowWithFocusOn(f.second));
        QSignalSpy clicks(f.second, &QPushButton::clicked);
        QTest::keyPress(f.form.windowHandle(), Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QTest::keyRelease(f.form.windowHandle(), Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
    }

    void disabledButtonIsNotClicked()
    {
        Fixture f;
        PressOnEnter(&f.form);
        // The focus goes to the box because a disabled button can't hold it; the keys below are
        // sent to the button directly.
        QVERIFY(f.ShowWithFocusOn(f.box));
        f.first->setEnabled(false);
        QSignalSpy clicks(f.first, &QPushButton::clicked);
        Send(f.first, {true, Qt::Key_Return, false, false, 0});
        Send(f.first, {true, Qt::Key_Enter, true, false, 0});
        QCOMPARE(clicks.count(), 0);
    }

    // Without PressOnEnter a plain QWidget's button ignores Enter: the filter does the work.
    void withoutFilterNoClick()
    {
        Fixture f;
        QVERIFY(f.ShowWithFocusOn(f.first));
        QSignalSpy clicks(f.first, &QPushButton::clicked);
        Send(f.first, {true, Qt::Key_Return, false, false, 0});
        QCOMPARE(clicks.count(), 0);
    }

    // Enter in the text box is left to the box: no button clicks, the box sees the key.
    void textBoxKeepsEnter()
    {
        Fixture f;
        PressOnEnter(&f.form);
        QVERIFY(f.ShowWithFocusOn(f.box));
        QSignalSpy clicks(f.first, &QPushButton::clicked);
        QSignalSpy returns(f.box, &QLineEdit::returnPressed);
        QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(returns.count(), 1);
    }

    // Buttons added to the form later get the filter from a second call.
    void laterButtons()
    {
        Fixture f;
        PressOnEnter(&f.form);
        // Created after the first call, so only the second can reach it; the two older buttons go
        // through both.
        auto* later = new QPushButton(QStringLiteral("再玩一次"), &f.form);
        PressOnEnter(&f.form);
        QVERIFY(f.ShowWithFocusOn(later));
        QSignalSpy clicks(later, &QPushButton::clicked);
        Send(later, {true, Qt::Key_Return, false, false, 0});
        QCOMPARE(clicks.count(), 1);
    }
};

// Supplies main with a QApplication and runs the private slots, feeding keys from the rows of
// keys_data.
QTEST_MAIN(EnterPressTest)
#include "tst_enter_press.moc"
