// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The maker's links: a left click on Label1 or Label3 asks the link opener for
// that label's address, always the program's own constant.

#include "layouts/design/maker_links.h"
#include "layouts/fonts/design_fonts.h"
#include "tests/welcome/welcome_fixture.h"
#include "tests/welcome/wide_screen_main.h"

#include <QLabel>
#include <QWindow>

using namespace zorvick;

// Checks which mouse input on the two link labels reaches the link opener, and with which address.
// The click tests build their own fixture, show it, send events to its window and read the
// requests back through OpenedLinks(), so no test sees another's requests. Showing comes first
// because the events need a window handle.
class WelcomeLinksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clickOpensAddress_data();
    void clickOpensAddress();
    void onlyACompleteLeftClickOpens();
    void addressDoesNotComeFromTheLabel();
};

// Qt Test runs this once before the first test function, so the substitutions stand before a
// screen is built.
void WelcomeLinksTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void WelcomeLinksTest::clickOpensAddress_data()
{
    // The column names have to match the QFETCH names in clickOpensAddress. The four rows cross
    // both layouts with both labels, so a link that fails in one layout shows up under its own row
    // name.
    QTest::addColumn<LayoutPair>("pair");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    const QString first = QString::fromUtf8(kMakerLink1);
    const QString second = QString::fromUtf8(kMakerLink2);
    QTest::newRow("A0 Label1") << LayoutPair::Wide << QStringLiteral("Label1") << first;
    QTest::newRow("A0 Label3") << LayoutPair::Wide << QStringLiteral("Label3") << second;
    QTest::newRow("B0 Label1") << LayoutPair::FourThree << QStringLiteral("Label1") << first;
    QTest::newRow("B0 Label3") << LayoutPair::FourThree << QStringLiteral("Label3") << second;
}

void WelcomeLinksTest::clickOpensAddress()
{
    QFETCH(LayoutPair, pair);
    QFETCH(QString, label);
    QFETCH(QString, address);
    WelcomeFixture fixture(pair);
    QVERIFY(fixture.ShowAndActivate());
    auto* link = fixture.Screen().findChild<QLabel*>(label);
    QVERIFY(link);
    ClickThroughWindow(link);
    QCOMPARE(fixture.OpenedLinks(), QStringList{address});
    ClickThroughWindow(link);
    // The second click must add a request of its own. The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    QCOMPARE(fixture.OpenedLinks(), (QStringList{address, address}));
    QCOMPARE(fixture.ExitCalls(), 0);
    QCOMPARE(fixture.Screen().Challenge(), nullptr);
}

void WelcomeLinksTest::onlyACompleteLeftClickOpens()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    QWidget& screen = fixture.Screen();
    QWindow* window = screen.windowHandle();
    auto* first = fixture.Find<QLabel>("Label1");
    auto* second = fixture.Find<QLabel>("Label3");
    const QPoint onFirst = first->mapTo(&screen, first->rect().center());
    const QPoint onSecond = second->mapTo(&screen, second->rect().center());

    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, onFirst);
    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, onSecond);
    // Pressed on one link, released on the other.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onFirst);
    // Qt keeps sending the mouse to the widget that took the press, so Label1 gets this release,
    // at a position outside its own area.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onSecond);
    // Pressed on a rule text, released on a link.
    const QPoint onRule = fixture.Find<QLabel>("Label14")->mapTo(&screen, QPoint(5, 5));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onRule);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onFirst);
    QVERIFY(fixture.OpenedLinks().isEmpty());

    // A plain click still gets through, so the empty list above is not due to events missing the
    // labels.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onSecond);
    QCOMPARE(fixture.OpenedLinks(), QStringList{QString::fromUtf8(kMakerLink2)});
}

void WelcomeLinksTest::addressDoesNotComeFromTheLabel()
{
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    auto* link = fixture.Find<QLabel>("Label1");
    // Set after showing, because the Load handler writes Label1 as well and would replace this
    // text.
    link->setText(QStringLiteral("file:///etc/passwd"));
    ClickThroughWindow(link);
    QCOMPARE(fixture.OpenedLinks(), QStringList{QString::fromUtf8(kMakerLink1)});
}

ZORVICK_WIDE_SCREEN_TEST_MAIN(WelcomeLinksTest)
#include "tst_welcome_links.moc"
