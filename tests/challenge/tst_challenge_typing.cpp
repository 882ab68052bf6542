// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Typing into the challenge screen through real key events: what reaches the
// box, the judging of every character, the key endings, and every other way
// in to the box that must stay closed.
#include "challenge/rules/challenge_messages.h"
#include "tests/challenge/screen_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeySequence>
#include <QMimeData>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A screen in the middle of an attempt: Start clicked, 1 confirmed, "12"
// typed, one second after Start.
struct RunningAttempt : OpenScreen {
    bool Begin()
    {
        if (!Open())
            return false;
        Click("Command1");
        clock.now += 500;
        Type("1\r");
        clock.now += 500;
        Type("12");
        return Box()->text() == "12" && Focused() == Box();
    }
};

} // namespace

class ChallengeTypingTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void startSendsTypingIntoTheBox();
    void runOfRightNumbers();
    void keyEndings_data();
    void keyEndings();
    void keysBeforeStartAreJudgedToo();
    void keysThatTypeNothingEditAsUsual();
    void tabMovesTheFocusAndTheRulesFollow();
    void tabCarryingTextNeverReachesTheBox_data();
    void tabCarryingTextNeverReachesTheBox();
    void heldKeyRepeatsAsTypedCharacters();
    void boxHasNoLengthLimit();
    void pasteUndoAndRedoKeysNeverChangeTheBox_data();
    void pasteUndoAndRedoKeysNeverChangeTheBox();
    void boxTakesNoPartInComposition();
    void inputMethodCommitsAreJudged_data();
    void inputMethodCommitsAreJudged();
    void dropCannotReachTheBox();
    void middleClickCannotReachTheBox();
    void noContextMenu();
};

void ChallengeTypingTest::startSendsTypingIntoTheBox()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.Click("Command1");
    QCOMPARE(s.Focused(), s.Box());
    QVERIFY(!s.Button("Command1")->isEnabled());
    QVERIFY(s.Timer1()->isActive());
    QCOMPARE(s.Text("Label1"), QString());

    s.Type("1");
    QCOMPARE(s.Box()->text(), "1");
    s.Type("\r");
    QCOMPARE(s.Box()->text(), QString());
    QCOMPARE(s.Text("Label9"), Q(messages::kRightMark));
    QCOMPARE(s.Text("Label4"), " 1");
    s.Type("0");
    QCOMPARE(s.Text("Label9"), QString()); // a digit empties the mark
    s.Type("02\r");
    QCOMPARE(s.Text("Label4"), " 2"); // leading zeros do not count
    QCOMPARE(s.Rules().Variables().ExpectedNumber, 3);
}

void ChallengeTypingTest::runOfRightNumbers()
{
    OpenScreen s;
    QVERIFY(s.Open());
    s.Click("Command1");
    for (int n = 1; n <= 120; ++n) {
        s.clock.now += 300;
        s.Type(QString::number(n));
        // Both Enter keys confirm: the main one and the keypad's.
        if (n % 2 == 0)
            s.Key(Qt::Key_Enter, Qt::KeypadModifier);
        else
            s.Key(Qt::Key_Return);
        QCOMPARE(s.Box()->text(), QString());
    }
    QCOMPARE(s.Text("Label4"), " 120");
    QCOMPARE(s.Text("Label9"), Q(messages::kRightMark));
    QCOMPARE(s.Text("Label1"), QString());
    QVERIFY(s.Box()->isEnabled());
    QCOMPARE(s.Focused(), s.Box());
    QCOMPARE(s.Rules().Variables().ExpectedNumber, 121);
    QCOMPARE(s.Rules().Variables().LastKeyTime, s.clock.now);
}

void ChallengeTypingTest::keyEndings_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text"); // as the platform delivers it
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("box");

    const auto none = Qt::KeyboardModifiers();
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const QString backspace = Q(messages::kBackspaceEnding);
    const QString nonDigit = Q(messages::kNonDigitEnding);
    const QString wrong = Q(messages::kWrongNumberEnding);
    const QString cross = Q(messages::kWrongMark);

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << backspace << cross << "12";
    // Ctrl+Backspace types DEL, a control character: the mark is emptied.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "" << nonDigit << ""
                                    << "12";
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << nonDigit << ""
                            << "12";
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << nonDigit << ""
                           << "12";
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << nonDigit << ""
                           << "12";
    QTest::newRow("keypad point") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "." << nonDigit
                                  << ""
                                  << "12";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << nonDigit << ""
                            << "12";
    QTest::newRow("Ctrl+V, digits on the clipboard") << int(Qt::Key_V) << ctrl << "\x16" << nonDigit << ""
                                                     << "12";
    QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << nonDigit << ""
                                         << "12";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "\x1a" << nonDigit << ""
                            << "12";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << "" << nonDigit << ""
                            << "12";
    QTest::newRow("Chinese character") << int(Qt::Key_unknown) << none << Q("中") << nonDigit << ""
                                       << "12";
    QTest::newRow("wrong number") << int(Qt::Key_Return) << none << "\r" << wrong << cross << "12";
    QTest::newRow("wrong number, keypad Enter")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << wrong << cross << "12";
}

// Every key ending, through a real key: the verdict, the box left as it was
// (the key cancelled), the result scored once, Play again offered with the
// focus, the clocks stopped.
void ChallengeTypingTest::keyEndings()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, mark);
    QFETCH(QString, box);

    QGuiApplication::clipboard()->setText("345");
    RunningAttempt s;
    QVERIFY(s.Begin());
    QVERIFY(s.TickAt(s.clock.now)); // the clocks show 1 s; the result records them
    s.Key(static_cast<Qt::Key>(key), modifiers, text);

    QCOMPARE(s.Text("Label1"), message);
    QCOMPARE(s.Text("Label9"), mark);
    QCOMPARE(s.Box()->text(), box);
    QVERIFY(!s.Box()->isEnabled());
    QVERIFY(!s.Timer1()->isActive());
    QCOMPARE(s.Text("Label6"), "1"); // one right number
    QCOMPARE(s.Text("Label21"), "1");
    QCOMPARE(s.Text("Label23"), "00");
    QCOMPARE(s.Text("Label3"), "0");
    QVERIFY(s.Button("Command3")->isVisible());
    QVERIFY(s.Button("Command3")->isEnabled());
    QCOMPARE(s.Focused(), s.Button("Command3"));
    QVERIFY(!s.Button("Command1")->isEnabled());
}

// The box is enabled at load: a pupil who clicks into it can type before
// Start, from 0 on, and Start then carries on from the number reached.
void ChallengeTypingTest::keysBeforeStartAreJudgedToo()
{
    OpenScreen s;
    QVERIFY(s.Open());
    QTest::mouseClick(s.Box(), Qt::LeftButton);
    QCOMPARE(s.Focused(), s.Box());
    QCOMPARE(s.Rules().View().focus, Control::Text1);
    s.Type("0\r1\r2\r");
    QCOMPARE(s.Text("Label4"), " 2");
    QVERIFY(s.Timer1()->isActive());
    QVERIFY(s.Button("Command1")->isEnabled());

    s.Click("Command1");
    QCOMPARE(s.Focused(), s.Box());
    s.Type("3\r"); // Start added 1: 3 is not expected
    QCOMPARE(s.Text("Label1"), Q(messages::kWrongNumberEnding));
    QCOMPARE(s.Text("Label6"), "3");
}

void ChallengeTypingTest::keysThatTypeNothingEditAsUsual()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    s.Type("3");
    const double lastKey = s.Rules().Variables().LastKeyTime;
    s.clock.now += 700;
    s.Key(Qt::Key_Left);
    s.Key(Qt::Key_Left);
    s.Key(Qt::Key_Delete); // "123" -> "13"
    s.Key(Qt::Key_Home);
    s.Key(Qt::Key_End);
    s.Key(Qt::Key_F5);
    s.Key(Qt::Key_Left);
    QCOMPARE(s.Box()->text(), "13");
    // Unjudged: no ending, and the key-gap clock still runs from the last typed key.
    QCOMPARE(s.Text("Label1"), QString());
    QCOMPARE(s.Rules().Variables().LastKeyTime, lastKey);
    QVERIFY(s.Box()->isEnabled());
    // A digit goes in at the cursor, as typing does.
    s.Type("2");
    QCOMPARE(s.Box()->text(), "123");
}

void ChallengeTypingTest::tabMovesTheFocusAndTheRulesFollow()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    s.Key(Qt::Key_Tab); // Play again is still hidden: Back is next
    QCOMPARE(s.Focused(), s.Button("Command2"));
    QCOMPARE(s.Rules().View().focus, Control::Command2);
    s.Key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(s.Focused(), s.Box());
    QCOMPARE(s.Rules().View().focus, Control::Text1);
    QCOMPARE(s.Text("Label1"), QString());
    QCOMPARE(s.Box()->text(), "12");
}

void ChallengeTypingTest::tabCarryingTextNeverReachesTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("Ctrl+Alt+Tab") << int(Qt::Key_Tab) << ctrlAlt;
    QTest::newRow("Ctrl+Alt+Meta+Tab") << int(Qt::Key_Tab) << (ctrlAlt | Qt::MetaModifier);
    QTest::newRow("Ctrl+Alt+Shift+Backtab") << int(Qt::Key_Backtab) << (ctrlAlt | Qt::ShiftModifier);
}

// A Tab whose event carries printable text (no keyboard of ours sends one, a
// key remapper or a synthetic event can) is not typing: its text must not
// slip into the box past the judge, where Ctrl keeps Tab from moving the focus.
void ChallengeTypingTest::tabCarryingTextNeverReachesTheBox()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    RunningAttempt s;
    QVERIFY(s.Begin());
    s.Key(Qt::Key(key), modifiers, QStringLiteral("x9"));
    QCOMPARE(s.Box()->text(), "12");
    QCOMPARE(s.Box()->displayText(), "12");
    QCOMPARE(s.Text("Label1"), QString());
    QVERIFY(s.Box()->isEnabled());
}

void ChallengeTypingTest::heldKeyRepeatsAsTypedCharacters()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    QWindow* window = s.Window()->windowHandle();
    QTest::simulateEvent(window, true, Qt::Key_7, Qt::NoModifier, "7", false);
    QTest::simulateEvent(window, true, Qt::Key_7, Qt::NoModifier, "7", true);
    QTest::simulateEvent(window, true, Qt::Key_7, Qt::NoModifier, "7", true);
    QTest::simulateEvent(window, false, Qt::Key_7, Qt::NoModifier, "7", false);
    QCOMPARE(s.Box()->text(), "12777");
    // A held Backspace ends the attempt at its first press and removes nothing.
    QTest::simulateEvent(window, true, Qt::Key_Backspace, Qt::NoModifier, "\b", false);
    QTest::simulateEvent(window, true, Qt::Key_Backspace, Qt::NoModifier, "\b", true);
    QCOMPARE(s.Box()->text(), "12777");
    QCOMPARE(s.Text("Label1"), Q(messages::kBackspaceEnding));
}

void ChallengeTypingTest::boxHasNoLengthLimit()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    s.Box()->setText(QString(40000, u'0')); // as if typed before
    QCOMPARE(s.Box()->text().size(), 40000);
    s.Type("2");
    QCOMPARE(s.Box()->text().size(), 40001);
    QVERIFY(s.Box()->text().endsWith(u'2'));
}

void ChallengeTypingTest::pasteUndoAndRedoKeysNeverChangeTheBox_data()
{
    QTest::addColumn<QKeySequence>("keys");
    for (const auto which : {QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
        for (const QKeySequence& keys : QKeySequence::keyBindings(which))
            QTest::newRow(qPrintable(keys.toString())) << keys;
    }
}

// Each paste, undo and redo key of the platform is either judged as the
// character it types (and cancelled) or swallowed; the box keeps its text.
void ChallengeTypingTest::pasteUndoAndRedoKeysNeverChangeTheBox()
{
    QFETCH(QKeySequence, keys);
    QGuiApplication::clipboard()->setText("345");
    RunningAttempt s;
    QVERIFY(s.Begin());
    QVERIFY(s.Box()->isUndoAvailable()); // "12" was typed: something to undo
    const QKeyCombination combination = keys[0];
    s.Key(combination.key(), combination.keyboardModifiers());
    QCOMPARE(s.Box()->text(), "12");
    const QString message = s.Text("Label1");
    QVERIFY2(message.isEmpty() || message == Q(messages::kNonDigitEnding) || message == Q(messages::kBackspaceEnding),
             qPrintable(message));
}

// Told that the focused box takes no composed text, a desktop's input method
// (ibus, fcitx in Chinese mode) hands every key on as typed, so a letter is
// judged at once instead of starting a composition. So it stays after an
// ending has disabled the box and Start has enabled it again.
void ChallengeTypingTest::boxTakesNoPartInComposition()
{
    // Asked as ibus and fcitx ask before each key: by a query event to the focus.
    const auto focusTakesComposition = [] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    RunningAttempt s;
    QVERIFY(s.Begin());
    QCOMPARE(QGuiApplication::focusObject(), s.Box());
    QVERIFY(!focusTakesComposition());

    s.Type("\r"); // wrong number
    s.Click("Command3");
    s.Click("Command1");
    QCOMPARE(QGuiApplication::focusObject(), s.Box());
    QVERIFY(!focusTakesComposition());
}

void ChallengeTypingTest::inputMethodCommitsAreJudged_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replaceFrom"); // what the commit asks to replace, from the cursor
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("judged");

    const QString nonDigit = Q(messages::kNonDigitEnding);
    const auto none = QString();
    QTest::newRow("digit") << none << QString("3") << 0 << 0 << QString("123") << none << true;
    QTest::newRow("digits in one commit") << none << QString("34") << 0 << 0 << QString("1234") << none << true;
    QTest::newRow("composition alone") << QString("xiao") << none << 0 << 0 << QString("12") << none << false;
    QTest::newRow("letter") << none << QString("x") << 0 << 0 << QString("12") << nonDigit << true;
    QTest::newRow("Chinese phrase") << none << Q("小明") << 0 << 0 << QString("12") << nonDigit << true;
    QTest::newRow("full-width digit") << none << Q("１") << 0 << 0 << QString("12") << nonDigit << true;
    QTest::newRow("full-width full stop") << none << Q("。") << 0 << 0 << QString("12") << nonDigit << true;
    QTest::newRow("ideographic space") << none << Q("\u3000") << 0 << 0 << QString("12") << nonDigit << true;
    QTest::newRow("digit, letter, digit") << none << QString("3x4") << 0 << 0 << QString("123") << nonDigit << true;
    QTest::newRow("digit with a new composition")
        << QString("ming") << QString("3") << 0 << 0 << QString("123") << none << true;
    QTest::newRow("replacing what was typed") << none << QString("5") << -2 << 2 << QString("125") << none << true;
    QTest::newRow("deleting what was typed") << none << none << -2 << 2 << QString("12") << none << false;
    QTest::newRow("control character alone") << none << QString("\r") << 0 << 0 << QString("12") << none << false;
}

// Text that an input method commits to the box is typed text: each character
// judged in turn like a key, up to an ending. A composition alone is not
// typing, and nothing the commit asks to replace is removed.
void ChallengeTypingTest::inputMethodCommitsAreJudged()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(QString, box);
    QFETCH(QString, message);
    QFETCH(bool, judged);

    RunningAttempt s;
    QVERIFY(s.Begin());
    const double lastKey = s.Rules().Variables().LastKeyTime;
    s.clock.now += 300;
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit, replaceFrom, replaceLength);
    QCOMPARE(QGuiApplication::focusObject(), s.Box());
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);

    QCOMPARE(s.Box()->text(), box);
    QCOMPARE(s.Text("Label1"), message);
    QCOMPARE(s.Box()->isEnabled(), message.isEmpty());
    QCOMPARE(s.Rules().Variables().LastKeyTime, judged ? s.clock.now : lastKey);
    if (!message.isEmpty())
        QCOMPARE(s.Focused(), s.Button("Command3"));
}

void ChallengeTypingTest::dropCannotReachTheBox()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    QVERIFY(!s.Box()->acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("34"));
    const QPointF at = s.Box()->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.Box(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.Box(), &drop);
    QCOMPARE(s.Box()->text(), "12");
}

// The middle button pastes the X11 selection into a line edit; it must not
// reach the box at all. (Seen here through what a middle press would do to
// the box's selection.)
void ChallengeTypingTest::middleClickCannotReachTheBox()
{
    RunningAttempt s;
    QVERIFY(s.Begin());
    s.Key(Qt::Key_Home);
    s.Key(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(s.Box()->selectedText(), "12");
    QTest::mouseClick(s.Box(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseDClick(s.Box(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(s.Box()->selectedText(), "12");
    QCOMPARE(s.Box()->text(), "12");
}

void ChallengeTypingTest::noContextMenu()
{
    QGuiApplication::clipboard()->setText("345");
    RunningAttempt s;
    QVERIFY(s.Begin());
    // The box's own menu would be open as soon as the event is handled (it pops up
    // without a loop of its own), so no waiting is needed to see that none opened.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), s.Box()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(s.Box(), &menu);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr)
        popup->close();
    QVERIFY(popup == nullptr);
    QCOMPARE(s.Box()->text(), "12");
    QCOMPARE(s.Box()->contextMenuPolicy(), Qt::NoContextMenu);
}

ZORVICK_SCREEN_TEST_MAIN(ChallengeTypingTest)
#include "tst_challenge_typing.moc"
