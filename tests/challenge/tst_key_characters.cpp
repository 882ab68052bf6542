// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Which key presses type which characters, and which reach the box unjudged.
#include "challenge/key_characters.h"

#include <QKeyEvent>
#include <QTest>

using namespace zorvick;

// Checks how a single key press is sorted into a route and a list of character codes, and which
// codes count as printable. One function fills a table of presses with their expected results.
// Another turns each row into a QKeyEvent, passes it to CharactersOf and compares first the route,
// then the codes. The printable check stands apart and uses no table. KeyRoute is declared as a
// metatype because the table stores its cells by type and hands them back by type.
Q_DECLARE_METATYPE(zorvick::KeyRoute)

class KeyCharactersTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with characters() by the _data suffix and runs it first; characters()
    // then runs once per row. Renaming one without the other breaks the pairing.
    void characters_data();
    void characters();
    void printableCodes();
};

void KeyCharactersTest::characters_data()
{
    // Each row must stream its values in this column order and with these exact types, which is
    // why the keys below are cast to int.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyRoute>("route");
    QTest::addColumn<QString>("codes"); // UTF-32 as text

    const auto none = Qt::KeyboardModifiers();
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    const KeyRoute typed = KeyRoute::Typed;
    const KeyRoute editing = KeyRoute::Editing;
    const KeyRoute blocked = KeyRoute::Blocked;

    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << typed << "7";
    QTest::newRow("keypad digit") << int(Qt::Key_3) << keypad << "3" << typed << "3";
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << typed << "\r";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << typed << "\r";
    // With no text the key alone must give the code, the same "\r" as the row with text.
    QTest::newRow("Enter without text") << int(Qt::Key_Return) << none << "" << typed << "\r";
    QTest::newRow("Ctrl+Enter types a line feed") << int(Qt::Key_Return) << ctrl << "" << typed << "\n";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << typed << "\b";
    QTest::newRow("Ctrl+Backspace types DEL") << int(Qt::Key_Backspace) << ctrl << "" << typed << "\x7f";
    QTest::newRow("Ctrl+Backspace with DEL as text") << int(Qt::Key_Backspace) << ctrl << "\x7f" << typed << "\x7f";
    // The parentheses are needed because << binds tighter than |.
    QTest::newRow("Ctrl+Shift+Backspace") << int(Qt::Key_Backspace) << (ctrl | shift) << "" << typed << "\x7f";
    // Alt cancels the effect of Ctrl here: the result is "\b", not DEL.
    QTest::newRow("Ctrl+Alt+Backspace") << int(Qt::Key_Backspace) << (ctrl | alt) << "" << typed << "\b";
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << alt << "" << typed << "\b";
    QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << shift << "\b" << typed << "\b";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << typed << "\x1b";
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << typed << " ";
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << ctrl << "" << typed << " ";
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << typed << "a";
    QTest::newRow("capital") << int(Qt::Key_A) << shift << "A" << typed << "A";
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << typed << "-";
    QTest::newRow("keypad point") << int(Qt::Key_Period) << keypad << "." << typed << ".";
    // Three texts for one press, "\x16", "v" and none, must give the same code: V is 0x56, less
    // 0x40 is 0x16.
    QTest::newRow("Ctrl+V from X11") << int(Qt::Key_V) << ctrl << "\x16" << typed << "\x16";
    QTest::newRow("Ctrl+V from a test tool") << int(Qt::Key_V) << ctrl << "v" << typed << "\x16";
    QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << typed << "\x16";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "" << typed << "\x1a";
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | shift) << "" << typed << "\x1a";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << ctrl << "\x19" << typed << "\x19";
    QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << "" << typed << "\x1b";
    QTest::newRow("Chinese character") << int(Qt::Key_unknown) << none << "中" << typed << "中";
    // Two UTF-16 units in the QString, but one expected code.
    QTest::newRow("beyond the basic plane") << int(Qt::Key_unknown) << none << "\U0001F600" << typed << "\U0001F600";
    QTest::newRow("two characters at once") << int(Qt::Key_1) << none << "12" << typed << "12";
    // Ctrl and Alt together with a printable text keep that text, whereas Alt alone with a letter
    // is blocked below.
    QTest::newRow("AltGr character") << int(Qt::Key_Q) << (ctrl | alt) << "@" << typed << "@";

    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << editing << "";
    QTest::newRow("Ctrl+arrow") << int(Qt::Key_Left) << ctrl << "" << editing << "";
    QTest::newRow("Shift+End") << int(Qt::Key_End) << shift << "" << editing << "";
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << editing << "";
    // The text is DEL, as for Ctrl+Backspace above, yet the route is Editing with no codes: here
    // the key decides, not the text.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << editing << "";
    QTest::newRow("function key") << int(Qt::Key_F5) << none << "" << editing << "";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << editing << "";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "\t" << editing << "";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << editing << "";
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << "" << editing << "";
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "" << editing << "";

    QTest::newRow("Shift+Insert pastes") << int(Qt::Key_Insert) << shift << "" << blocked << "";
    // Unlike Ctrl+V with the text "v", a digit under Ctrl is not turned into a control code.
    QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << ctrl << "5" << blocked << "";
    QTest::newRow("Alt+letter") << int(Qt::Key_A) << alt << "a" << blocked << "";
    QTest::newRow("Alt+digit") << int(Qt::Key_5) << alt << "5" << blocked << "";
    // Tab is Editing with "\t" as its text, but Blocked once it carries a printable character.
    QTest::newRow("Tab carrying a letter") << int(Qt::Key_Tab) << none << "x" << blocked << "";
    QTest::newRow("Ctrl+Alt+Tab carrying a digit") << int(Qt::Key_Tab) << (ctrl | alt) << "5" << blocked << "";
    QTest::newRow("Backtab carrying a letter") << int(Qt::Key_Backtab) << shift << "x" << blocked << "";
}

void KeyCharactersTest::characters()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(KeyRoute, route);
    QFETCH(QString, codes);

    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const KeyCharacters typed = CharactersOf(event);
    // A mismatch here ends the row, so the codes are compared only when the route is right.
    QCOMPARE(typed.route, route);
    // Whole code points, not UTF-16 units: "12" becomes 0x31, 0x32, and an empty string becomes an
    // empty list.
    const QList<uint> expected = codes.toUcs4();
    QCOMPARE(QList<uint>(typed.codes.begin(), typed.codes.end()), expected);
}

void KeyCharactersTest::printableCodes()
{
    // Includes both edges of the printable ASCII range, space and tilde, and U+00A0, the first
    // code after the C1 controls.
    for (const char32_t code : {U'0', U' ', U'~', U'\u00A0', U'中', U'\U0001F600'})
        QVERIFY2(IsPrintableCode(code), qPrintable(QString::number(code)));
    // U+001F and U+009F are the last codes of the two control ranges, next to the space and U+00A0
    // accepted above. A failure prints the code in decimal, such as 127 for DEL.
    for (const char32_t code : {U'\0', U'\b', U'\r', U'\x1b', U'\x1f', U'\x7f', U'\u0085', U'\u009f'})
        QVERIFY2(!IsPrintableCode(code), qPrintable(QString::number(code)));
}

QTEST_MAIN(KeyCharactersTest)
#include "tst_key_characters.moc"
