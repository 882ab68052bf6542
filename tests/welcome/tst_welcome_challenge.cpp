// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Between the welcome screen and the challenge screen of its pair: A0 waits
// blocked while A1 is open, B0 stays usable beside B1 and brings the same B1
// back to the front; Exit and the close box go through the exit action.

#include "layouts/fonts/design_fonts.h"
#include "tests/welcome/welcome_fixture.h"
#include "tests/welcome/wide_screen_main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using namespace zorvick;

class WelcomeChallengeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void wideWelcomeWaitsBlockedWhileChallengeOpen();
    void fourThreeChallengeKeepsNameReadAtLoad();
    void fourThreeEnterAgainRaisesSameChallenge();
    void fourThreeExitWithChallengeOpen();
    void exitButtonCallsExitAction();
    void closeBoxCallsExitActionOnce();
    void closeAfterExitClosesQuietly();
};

void WelcomeChallengeTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void WelcomeChallengeTest::wideWelcomeWaitsBlockedWhileChallengeOpen()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    WelcomeScreen& screen = fixture.Screen();
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = screen.windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("小红"));

    // What happens on A0 while A1 is open is recorded from inside Enter's wait
    // and checked once the wait is over.
    bool ranInsideWait = false;
    bool challengeOpen = false;
    QString nameWhileOpen;
    int exitsWhileOpen = -1;
    int challengesWhileOpen = -1;
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        ChallengeScreen* challenge = screen.Challenge();
        ranInsideWait = true;
        challengeOpen = challenge && challenge->IsLoaded() && challenge->Window()->isVisible();
        ClickThroughWindow(name);
        TypeThroughWindow(window, QStringLiteral("xyz"));
        PressReturn(window);
        ClickThroughWindow(fixture.Find<QPushButton>("Command1")); // Exit
        ClickThroughWindow(fixture.Find<QPushButton>("Command0")); // Enter
        QTest::keyClick(window, Qt::Key_Tab);
        window->close(); // close box
        nameWhileOpen = name->text();
        exitsWhileOpen = fixture.ExitCalls();
        challengesWhileOpen = challenge ? 1 : 0;
        if (challenge) {
            if (auto* back = FindOnChallenge<QPushButton>(*challenge, "Command2"))
                ClickThroughWindow(back);
        }
    });
    QTimer::singleShot(10000, &guard, [&screen] {
        if (screen.Challenge() && screen.Challenge()->Window())
            screen.Challenge()->Window()->close();
    });

    QTest::mouseClick(fixture.Find<QPushButton>("Command0"), Qt::LeftButton);
    // Enter returns only once the challenge screen has gone again.
    QVERIFY2(ranInsideWait, "Enter returned before the challenge screen was closed");
    QVERIFY(challengeOpen);
    QCOMPARE(nameWhileOpen, QStringLiteral("小红"));
    QCOMPARE(exitsWhileOpen, 0);
    QCOMPARE(challengesWhileOpen, 1);
    QVERIFY(!screen.Challenge()->IsLoaded());
    QVERIFY(screen.isVisible());
    QCOMPARE(fixture.ExitCalls(), 0);
    QCOMPARE(screen.PupilName(), QStringLiteral("小红"));

    // Back from A1 makes A0 usable again.
    ClickThroughWindow(name);
    QTest::keyClick(window, Qt::Key_End);
    TypeThroughWindow(window, QStringLiteral("z"));
    QCOMPARE(name->text(), QStringLiteral("小红z"));
}

void WelcomeChallengeTest::fourThreeChallengeKeepsNameReadAtLoad()
{
    WelcomeFixture fixture(LayoutPair::FourThree);
    WelcomeScreen& screen = fixture.Screen();
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = screen.windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("张三"));

    ClickThroughWindow(fixture.Find<QPushButton>("Command0"));
    ChallengeScreen* challenge = screen.Challenge();
    QVERIFY(challenge && challenge->IsLoaded());
    QVERIFY(challenge->Window()->isVisible());
    auto* shownName = FindOnChallenge<QLabel>(*challenge, "Label8");
    QVERIFY(shownName);
    QCOMPARE(shownName->text(), QStringLiteral("张三"));

    // B0 stays usable beside B1; the name it publishes changes, B1's does not.
    ClickThroughWindow(name);
    QTest::keyClick(window, Qt::Key_End);
    TypeThroughWindow(window, QStringLiteral("丰"));
    QCOMPARE(name->text(), QStringLiteral("张三丰"));
    QCOMPARE(screen.PupilName(), QStringLiteral("张三丰"));
    QCOMPARE(shownName->text(), QStringLiteral("张三"));
    QVERIFY(challenge->IsLoaded());
}

void WelcomeChallengeTest::fourThreeEnterAgainRaisesSameChallenge()
{
    WelcomeFixture fixture(LayoutPair::FourThree);
    WelcomeScreen& screen = fixture.Screen();
    QVERIFY(fixture.ShowAndActivate());
    QWindow* window = screen.windowHandle();
    auto* name = fixture.Find<QLineEdit>("Text1");
    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("甲"));
    auto* enter = fixture.Find<QPushButton>("Command0");

    ClickThroughWindow(enter);
    ChallengeScreen* challenge = screen.Challenge();
    QVERIFY(challenge && challenge->IsLoaded());
    const QPointer<QWidget> firstWindow = challenge->Window();
    const QPointer<QLabel> firstName = FindOnChallenge<QLabel>(*challenge, "Label8");
    QVERIFY(firstName);

    ClickThroughWindow(name);
    TypeThroughWindow(window, QStringLiteral("乙"));
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));

    ClickThroughWindow(enter);
    QCOMPARE(screen.Challenge(), challenge);
    QVERIFY(firstWindow && firstName); // not unloaded and built anew
    QCOMPARE(challenge->Window(), firstWindow.data());
    QCOMPARE(FindOnChallenge<QLabel>(*challenge, "Label8"), firstName.data());
    QCOMPARE(firstName->text(), QStringLiteral("甲")); // the name was not read again
    QTRY_COMPARE(QApplication::activeWindow(), firstWindow.data());
}

void WelcomeChallengeTest::fourThreeExitWithChallengeOpen()
{
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    ClickThroughWindow(fixture.Find<QPushButton>("Command0"));
    QVERIFY(fixture.Screen().Challenge() && fixture.Screen().Challenge()->IsLoaded());
    ClickThroughWindow(fixture.Find<QPushButton>("Command1"));
    QCOMPARE(fixture.ExitCalls(), 1);
}

void WelcomeChallengeTest::exitButtonCallsExitAction()
{
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    ClickThroughWindow(fixture.Find<QPushButton>("Command1"));
    QCOMPARE(fixture.ExitCalls(), 1);
    QCOMPARE(fixture.Screen().Challenge(), nullptr);
}

void WelcomeChallengeTest::closeBoxCallsExitActionOnce()
{
    WelcomeFixture fixture(LayoutPair::FourThree);
    QVERIFY(fixture.ShowAndActivate());
    // QWindow::close() goes the way of the window manager's close request.
    fixture.Screen().windowHandle()->close();
    QCOMPARE(fixture.ExitCalls(), 1);
    // The exit action decides how the program ends; the window is not just hidden
    // and left behind.
    QVERIFY(fixture.Screen().isVisible());
}

void WelcomeChallengeTest::closeAfterExitClosesQuietly()
{
    // Ending the program closes every window; the welcome screen then lets go
    // without asking for a second exit.
    WelcomeFixture fixture(LayoutPair::Wide);
    QVERIFY(fixture.ShowAndActivate());
    ClickThroughWindow(fixture.Find<QPushButton>("Command1"));
    QCOMPARE(fixture.ExitCalls(), 1);
    QVERIFY(fixture.Screen().windowHandle()->close());
    QCOMPARE(fixture.ExitCalls(), 1);
    QVERIFY(!fixture.Screen().isVisible());
}

ZORVICK_WIDE_SCREEN_TEST_MAIN(WelcomeChallengeTest)
#include "tst_welcome_challenge.moc"
