// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Every focus move the challenge screen makes is one move, straight to where it ends: a
// screen reader announces each control that gets the focus, so the focus must never pass
// through another control on the way (for instance through Back while the box is disabled
// before Play again is shown).
#include "tests/challenge/screen_fixture.h"

#include <QPointer>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

// Names the controls that get the keyboard focus, in order.
class FocusLog : public QObject {
public:
    explicit FocusLog(OpenScreen& s)
    {
        for (const char* name : {"Command1", "Text1", "Command3", "Command2"})
            s.Find<QWidget>(name)->installEventFilter(this);
    }
    QStringList moves;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            moves << watched->objectName();
        return false;
    }
};

} // namespace

class ChallengeFocusMovesTest : public QObject {
    Q_OBJECT

private slots:
    void oneMoveEach_data()
    {
        QTest::addColumn<QString>("before"); // keys typed before the log starts
        QTest::addColumn<QString>("keys");   // the keys whose focus moves are logged
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("Start") << ""
                               << " " << QStringList{"Text1"};
        QTest::newRow("a right number") << " "
                                        << "1\r" << QStringList{};
        QTest::newRow("a wrong number") << " 1\r"
                                        << "3\r" << QStringList{"Command3"};
        QTest::newRow("a letter") << " 1\r"
                                  << "x" << QStringList{"Command3"};
        QTest::newRow("Backspace") << " 1"
                                   << "\b" << QStringList{"Command3"};
        QTest::newRow("Play again") << " x"
                                    << " " << QStringList{"Command1"};
    }

    void oneMoveEach()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QStringList, moves);
        OpenScreen s;
        QVERIFY(s.Open());
        s.Type(before);
        FocusLog log(s);
        s.Type(keys);
        QCOMPARE(log.moves, moves);
    }

    // At midnight the attempt ends from the clock: the focus goes from the box straight
    // to Back (Play again was hidden when the box lost it), and nowhere else.
    void midnightEnding()
    {
        OpenScreen s;
        s.clock.now = 24 * 3600 * 1000.0 - 1500;
        QVERIFY(s.Open());
        s.Type(" 1\r");
        FocusLog log(s);
        QVERIFY(s.TickAt(120));
        QCOMPARE(log.moves, QStringList{"Command2"});
    }
};

ZORVICK_SCREEN_TEST_MAIN(ChallengeFocusMovesTest)
#include "tst_challenge_focus_moves.moc"
