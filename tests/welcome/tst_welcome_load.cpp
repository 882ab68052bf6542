// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// What the welcome screen shows when the launcher opens it: the texts its Load
// handler sets, the window's frame, the focus and the tab order, the pointers,
// and the 4:3 layout standing 160 px left of the wide one.

#include "layouts/design/maker_links.h"
#include "layouts/fonts/design_fonts.h"
#include "tests/welcome/welcome_fixture.h"
#include "tests/welcome/wide_screen_main.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <array>

using namespace zorvick;

// Compares the welcome screen with its design in three states: built but not shown, shown for the
// first time, and hidden and shown again. Texts, frame and focus are read after ShowAndActivate(),
// since the Load handler, the window state and the focus only come into play then. Pointers and
// control positions are read from screens that are never shown, so they have to be in place once
// the constructor is done. Tests with a _data slot run once for each layout, on a new fixture each
// time.
class WelcomeLoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void loadRunsWhenFirstShown_data() { AddPairs(); }
    void loadRunsWhenFirstShown();
    void designTextsStay_data() { AddPairs(); }
    void designTextsStay();
    void loadRunsOnce();
    void windowFrame_data() { AddPairs(); }
    void windowFrame();
    void focusStartsOnEmblemAndTabs_data() { AddPairs(); }
    void focusStartsOnEmblemAndTabs();
    void handPointers();
    void fourThreeStandsLeftOfWide();

private:
    // Private but not a slot, so Qt Test does not take it for a test. The _data slots share it,
    // and its column name has to match QFETCH(LayoutPair, pair).
    static void AddPairs();
};

void WelcomeLoadTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void WelcomeLoadTest::AddPairs()
{
    QTest::addColumn<LayoutPair>("pair");
    QTest::newRow("A0") << LayoutPair::Wide;
    QTest::newRow("B0") << LayoutPair::FourThree;
}

void WelcomeLoadTest::loadRunsWhenFirstShown()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    WelcomeScreen& screen = fixture.Screen();
    auto* title = fixture.Find<QLabel>("lblTitle");
    auto* name = fixture.Find<QLineEdit>("Text1");
    QVERIFY(title && name);
    // Built but not yet shown: the design's placeholders are still there.
    QVERIFY(title->text() != QStringLiteral("Zorvick"));
    // The box must hold some text here; otherwise the empty name after showing would prove nothing
    // about the Load handler.
    QVERIFY(!name->text().isEmpty());

    QVERIFY(fixture.ShowAndActivate());
    QCOMPARE(screen.windowTitle(), QStringLiteral("Zorvick"));
    QCOMPARE(title->text(), QStringLiteral("Zorvick"));
    QCOMPARE(fixture.Find<QLabel>("Label1")->text(), QString::fromUtf8(kMakerLink1));
    QCOMPARE(fixture.Find<QLabel>("Label11")->text(), QStringLiteral("项目策划: Brevan"));
    QCOMPARE(fixture.Find<QLabel>("Label12")->text(), QStringLiteral("设计制作: Ostrel"));
    QCOMPARE(fixture.Find<QLabel>("Label7")->text(), QString());
    QCOMPARE(fixture.Find<QLabel>("Label10")->text(), QString());
    // isVisible() is false for every child of an unshown window, so this check means something
    // only after ShowAndActivate().
    QVERIFY(!fixture.Find<QLabel>("Label8")->isVisible());
    QVERIFY(!fixture.Find<QLabel>("Label22")->isVisible());
    QCOMPARE(name->text(), QString());
    QVERIFY(name->isVisible());
    QCOMPARE(screen.PupilName(), QString());
    QCOMPARE(fixture.ExitCalls(), 0);
    QVERIFY(fixture.OpenedLinks().isEmpty());
}

void WelcomeLoadTest::designTextsStay()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    QVERIFY(fixture.ShowAndActivate());
    const QList<QPair<const char*, QString>> designed{
        {"Label13", QStringLiteral("规则:")},
        {"Label14", QStringLiteral("从1开始连续输入自然数")},
        {"Label15", QStringLiteral("数字输入后按回车键确认")},
        {"Label16", QStringLiteral("数字输入后不能修改")},
        {"Label17", QStringLiteral("两次按键的间隔不能超过2秒")},
        {"Label18", QStringLiteral("每100个数字为一级,最高十级")},
        {"Label23", QStringLiteral("(第一版)")},
        {"Label6", QStringLiteral("姓名")},
        {"Label4", QStringLiteral("2019-1-10")},
        {"Label3", QString::fromUtf8(kMakerLink2)},
    };
    for (const auto& [name, text] : designed) {
        auto* label = fixture.Find<QLabel>(name);
        // Checked before the label is used: on failure QVERIFY2 leaves the test and prints the
        // name of the missing control.
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text);
        QVERIFY2(label->isVisible(), name);
    }
    QCOMPARE(fixture.Find<QPushButton>("Command0")->text(), QStringLiteral("进  入"));
    QCOMPARE(fixture.Find<QPushButton>("Command1")->text(), QStringLiteral("退  出"));
    QCOMPARE(fixture.Find<QLineEdit>("Text1")->toolTip(), QStringLiteral("请输入不大于4位数字或4个汉字"));
}

void WelcomeLoadTest::loadRunsOnce()
{
    // The welcome screen is never unloaded: showing it again (as Back does) must
    // not run the Load handler again and empty the name box.
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    auto* name = fixture.Find<QLineEdit>("Text1");
    auto* credit = fixture.Find<QLabel>("Label11");
    ClickThroughWindow(name);
    TypeThroughWindow(fixture.Screen().windowHandle(), QStringLiteral("王五"));
    // The Load handler gives Label11 a different text, so finding "changed" after the second
    // showing proves that the handler did not run again. The name box alone would not cover the
    // labels.
    credit->setText(QStringLiteral("changed"));

    fixture.Screen().hide();
    QVERIFY(fixture.ShowAndActivate());
    QCOMPARE(name->text(), QStringLiteral("王五"));
    QCOMPARE(fixture.Screen().PupilName(), QStringLiteral("王五"));
    QCOMPARE(credit->text(), QStringLiteral("changed"));
}

void WelcomeLoadTest::windowFrame()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    WelcomeScreen& screen = fixture.Screen();
    QVERIFY(fixture.ShowAndActivate());
    // The window type is a value within the mask, not a single flag. Qt::Tool contains the bit of
    // Qt::Window, so testFlag(Qt::Window) would accept a tool window too; only comparing the
    // masked value tells them apart.
    const Qt::WindowFlags flags = screen.windowFlags();
    // A plain window: a tool window would change how closing windows ends the program.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    // With this hint Qt drops its default decorations, and the title bar and close button have to
    // be asked for by their own flags.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(screen.windowState().testFlag(Qt::WindowMaximized));
    // The widget's state is what was asked for; the window handle is asked as well, to see that
    // the request reached the native window. The mask leaves other state bits out of the
    // comparison.
    QCOMPARE(screen.windowHandle()->windowStates() & Qt::WindowMaximized, Qt::WindowMaximized);
    QVERIFY(!screen.windowIcon().isNull());
    // QIcon does not enlarge its pixmaps, so a full 32x32 result needs an image of at least that
    // size.
    QCOMPARE(screen.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

void WelcomeLoadTest::focusStartsOnEmblemAndTabs()
{
    QFETCH(LayoutPair, pair);
    WelcomeFixture fixture(pair);
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = fixture.Screen().windowHandle();
    QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>("picIcon"));
    // Four controls take part in tabbing. Starting from picIcon, the fifth Tab lands on Command0
    // again, which shows that the chain closes and no other control slips in.
    const std::array order = {"Command0", "Text1", "Command1", "picIcon", "Command0"};
    for (const char* next : order) {
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>(next));
    }
    // Starts from Command0, where the forward loop ended, so the first step back crosses the end
    // of the chain to picIcon.
    const std::array backwards = {"picIcon", "Command1", "Text1"};
    for (const char* previous : backwards) {
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), fixture.Find<QWidget>(previous));
    }
}

void WelcomeLoadTest::handPointers()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    for (const char* rule : {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18"}) {
        auto* label = fixture.Find<QWidget>(rule);
        // cursor() falls back to the parent's pointer when a widget has none of its own, so the
        // attribute is needed to show that the label itself set one.
        QVERIFY2(label && label->testAttribute(Qt::WA_SetCursor), rule);
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
    }
    for (const char* link : {"Label1", "Label3"}) {
        auto* label = fixture.Find<QWidget>(link);
        QVERIFY2(label && label->testAttribute(Qt::WA_SetCursor), link);
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        // The hot spot counts from the top left of the pointer image: 12 px to the right and 1 px
        // down is the point that clicks.
        QCOMPARE(label->cursor().hotSpot(), QPoint(12, 1));
    }
    // The link hand is not the rules' hand.
    QVERIFY(fixture.Find<QWidget>("Label1")->cursor().pixmap().toImage()
            != fixture.Find<QWidget>("Label14")->cursor().pixmap().toImage());
    // Other texts keep the ordinary arrow.
    for (const char* plain : {"Label4", "Label6", "Label11", "Label23", "lblTitle"})
        QVERIFY2(!fixture.Find<QWidget>(plain)->testAttribute(Qt::WA_SetCursor), plain);
}

void WelcomeLoadTest::fourThreeStandsLeftOfWide()
{
    WelcomeFixture wide(LayoutPair::Wide);
    WelcomeFixture fourThree(LayoutPair::FourThree);
    // Only direct children are compared. Widgets inside a control have positions relative to that
    // control, so they would not differ by 160.
    const auto controls = wide.Screen().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The loop below walks the wide screen's controls only; equal counts catch one that exists in
    // the 4:3 screen alone.
    QCOMPARE(controls.size(), fourThree.Screen().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
    QStringList seen;
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        auto* shifted = fourThree.Screen().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(shifted, qPrintable(name));
        const QRect a = control->geometry();
        const QRect b = shifted->geometry();
        QCOMPARE(b.x(), a.x() - 160);
        QCOMPARE(b.y(), a.y());
        QCOMPARE(b.size(), a.size());
        seen << name;
    }
    // Guards the loop above, which would pass without checking anything if the list of controls
    // were empty.
    for (const char* name : {"Line1", "lblTitle", "picIcon", "Text1", "Command0", "Command1", "Label1", "Label3",
                             "Label4", "Label10", "Label14", "Label18", "Label23"}) {
        QVERIFY2(seen.contains(QLatin1String(name)), name);
    }
    // The wide layout itself stands where the design puts it.
    QCOMPARE(wide.Find<QWidget>("Label14")->x(), 200);
    // The loop only compares the layouts with each other and would pass if both moved together.
    // Fixed positions rule that out: 200 - 160 = 40 here, and 248 - 160 = 88 for Line1.
    QCOMPARE(fourThree.Find<QWidget>("Label14")->x(), 40);
    QCOMPARE(wide.Find<QFrame>("Line1")->geometry().left(), 248);
    QCOMPARE(fourThree.Find<QFrame>("Line1")->geometry().left(), 88);
}

ZORVICK_WIDE_SCREEN_TEST_MAIN(WelcomeLoadTest)
#include "tst_welcome_load.moc"
