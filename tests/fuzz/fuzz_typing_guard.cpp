// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Key events, input-method commits and middle clicks at a real typing box
// (QLineEdit on the offscreen platform) guarded by TypingGuard, with a judge
// whose answers the input chooses. Nothing may reach the box's text without
// being judged:
//  - an input-method commit has its printable characters judged in order, up
//    to an ending; nothing it asks to replace is removed;
//  - an event whose characters were all refused (or that typed none) leaves
//    the text a subsequence of what it was: editing keys may move and delete,
//    never add;
//  - an event with allowed characters adds exactly those, in order, in one
//    place (replacing the selection);
//  - nothing is judged while the box is disabled, and an ending (the judge
//    disabling the box) stops the rest of the event;
//  - a plain key (no Ctrl, Alt or Meta) carrying printable text has exactly
//    that text judged, and Backspace is judged as 8 with any modifiers but
//    Ctrl without Alt, which makes it 127 (DEL).
#include "challenge/typing_guard.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QLineEdit* g_box = nullptr;

struct JudgeLog {
    std::u32string judged;
    QString allowed; // the allowed printable characters, as the box would take them
    bool judgedWhileDisabled = false;
    std::uint32_t allowBits = 0; // answer for the n-th judged character
    std::uint32_t endBits = 0;   // disable the box after the n-th judged character
};
JudgeLog g_log;

// The key event being delivered, for the failure message.
struct LastKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
LastKey g_key;

// Sees each key press that reaches the box (it is installed after the guard,
// so it sees the event first). Qt may deliver a synthetic key elsewhere, or
// not at all, when it looks like a shortcut.
class KeyProbe : public QObject {
public:
    bool sawKeyPress = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            sawKeyPress = true;
        return false;
    }
};
KeyProbe* g_probe = nullptr;

std::string Hex(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        char unit[8];
        std::snprintf(unit, sizeof unit, " %04x", c.unicode());
        out += unit;
    }
    return out;
}

bool Judge(char32_t code)
{
    if (!g_box->isEnabled())
        g_log.judgedWhileDisabled = true;
    const std::size_t n = g_log.judged.size() % 32;
    g_log.judged.push_back(code);
    const bool allowed = ((g_log.allowBits >> n) & 1U) != 0;
    const bool printable = code >= 32 && code != 0x7F && (code < 0x80 || code > 0x9F);
    if (((g_log.endBits >> n) & 1U) != 0)
        g_box->setEnabled(false);
    else if (allowed && printable)
        g_log.allowed += QStringView(QChar::fromUcs4(code)); // U+FEFF kept, not read as a byte order mark
    return allowed;
}

[[noreturn]] void Fail(const char* what, const QString& before, const QString& after)
{
    std::string judged;
    for (const char32_t code : g_log.judged)
        judged += " " + std::to_string(static_cast<unsigned long>(code));
    std::fprintf(stderr,
                 "typing guard: %s\n  before [%s]\n  after  [%s]\n  judged%s\n"
                 "  last key 0x%x, modifiers 0x%x, text%s\n  allowed%s\n",
                 what, Hex(before).c_str(), Hex(after).c_str(), judged.c_str(), static_cast<unsigned>(g_key.key),
                 static_cast<unsigned>(g_key.modifiers.toInt()), Hex(g_key.text).c_str(), Hex(g_log.allowed).c_str());
    std::abort();
}

bool IsSubsequence(const QString& part, const QString& whole)
{
    qsizetype at = 0;
    for (const QChar c : part) {
        while (at < whole.size() && whole[at] != c)
            ++at;
        if (at == whole.size())
            return false;
        ++at;
    }
    return true;
}

// after == before[0, a) + inserted + before[b, end) for some a <= b.
bool IsOneInsertion(const QString& before, const QString& inserted, const QString& after)
{
    if (after.size() < inserted.size())
        return false;
    const qsizetype kept = after.size() - inserted.size();
    for (qsizetype a = 0; a <= kept; ++a) {
        const qsizetype tail = kept - a;
        if (after.mid(a, inserted.size()) == inserted && before.left(a) == after.left(a)
            && before.right(tail) == after.right(tail) && a + tail <= before.size())
            return true;
    }
    return false;
}

const Qt::Key kKeys[] = {
    Qt::Key_0,         Qt::Key_5,          Qt::Key_9,           Qt::Key_A,         Qt::Key_V,           Qt::Key_X,
    Qt::Key_Z,         Qt::Key_Y,          Qt::Key_C,           Qt::Key_K,         Qt::Key_Return,      Qt::Key_Enter,
    Qt::Key_Backspace, Qt::Key_Delete,     Qt::Key_Escape,      Qt::Key_Tab,       Qt::Key_Backtab,     Qt::Key_Insert,
    Qt::Key_Left,      Qt::Key_Right,      Qt::Key_Home,        Qt::Key_End,       Qt::Key_Space,       Qt::Key_Minus,
    Qt::Key_Period,    Qt::Key_Underscore, Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_AsciiCircum, Qt::Key_Paste,
    Qt::Key_Copy,      Qt::Key_Cut,        Qt::Key_Undo,        Qt::Key_Redo,      Qt::Key_Clear,       Qt::Key_F1,
    Qt::Key_Shift,     Qt::Key_Control,    Qt::Key_Alt,         Qt::Key_Meta,      Qt::Key_AltGr,       Qt::Key_unknown,
    Qt::Key_Menu,      Qt::Key_Up,         Qt::Key_PageDown,
};

const char16_t kUnits[] = {u'0',   u'1',   u'7',   u'9',   u'a',   u'v',   u'Z',   u' ',   u'-',
                           u'.',   u'\t',  u'\r',  u'\n',  0x08,   0x16,   0x1A,   0x1B,   0x7F,
                           0x85,   0x9F,   0xA0,   0x200C, 0x200E, 0x0301, 0x3000, 0x4E00, 0xE000,
                           0xFEFF, 0xFFFD, 0xD83D, 0xDE00, 0xDC00, 0xFF10, 0x0660};

QString FuzzText(FuzzedDataProvider& in, int longest)
{
    QString text;
    const int length = in.ConsumeIntegralInRange<int>(0, longest);
    for (int i = 0; i < length; ++i) {
        if (in.ConsumeBool())
            text += QChar(kUnits[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kUnits) - 1)]);
        else
            text += QChar(in.ConsumeIntegral<char16_t>());
    }
    return text;
}

Qt::KeyboardModifiers FuzzModifiers(FuzzedDataProvider& in)
{
    const Qt::KeyboardModifier all[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::MetaModifier,  Qt::KeypadModifier,  Qt::GroupSwitchModifier};
    const auto bits = in.ConsumeIntegral<std::uint8_t>();
    Qt::KeyboardModifiers modifiers;
    for (std::size_t i = 0; i < std::size(all); ++i) {
        if ((bits >> i) & 1U)
            modifiers |= all[i];
    }
    return modifiers;
}

void SendKey(FuzzedDataProvider& in)
{
    const int key = in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)]
                                     : in.ConsumeIntegral<int>();
    const Qt::KeyboardModifiers modifiers = FuzzModifiers(in);
    const QString text = FuzzText(in, 3);
    const bool repeat = in.ConsumeBool();
    const auto count = static_cast<quint16>(in.ConsumeIntegralInRange<int>(1, 3));

    g_key = {key, modifiers, text};
    const bool wasEnabled = g_box->isEnabled();
    const QString before = g_box->text();
    g_probe->sawKeyPress = false;
    // Delivered as the platform delivers a key: the shortcut override first.
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text, repeat, count);
    QApplication::sendEvent(g_box, &override);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat, count);
    QApplication::sendEvent(g_box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat, count);
    QApplication::sendEvent(g_box, &release);
    const QString after = g_box->text();

    if (!wasEnabled && !g_log.judged.empty())
        Fail("a key was judged while the box was disabled", before, after);
    if (g_log.allowed.isEmpty()) {
        if (!IsSubsequence(after, before))
            Fail("text reached the box without being allowed", before, after);
    } else if (!IsOneInsertion(before, g_log.allowed, after)) {
        Fail("the box does not hold exactly the allowed characters added in one place", before, after);
    }

    if (!wasEnabled || !g_probe->sawKeyPress) {
        if (!g_log.judged.empty())
            Fail("a key that never reached the box was judged", before, after);
        return;
    }
    if (key == Qt::Key_Backspace) {
        // Ctrl+Backspace types DEL (Ctrl+Alt is AltGr, and stays a Backspace).
        const bool deletes =
            press.modifiers().testFlag(Qt::ControlModifier) && !press.modifiers().testFlag(Qt::AltModifier);
        if (g_log.judged != std::u32string(1, deletes ? 127 : 8))
            Fail(deletes ? "Ctrl+Backspace was not judged as one character 127"
                         : "Backspace was not judged as one character 8",
                 before, after);
    }
    // As the event reports them: a modifier key's press counts its own modifier.
    const bool chord = press.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool special = key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter
                         || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    bool printable = !text.isEmpty();
    for (const char32_t code : text.toUcs4())
        printable = printable && code >= 32 && code != 0x7F && (code < 0x80 || code > 0x9F);
    if (!chord && !special && printable) {
        // What is judged is the text, up to an ending.
        const QList<uint> codes = text.toUcs4();
        const std::u32string typed(codes.cbegin(), codes.cend());
        if (typed.compare(0, g_log.judged.size(), g_log.judged) != 0 || (g_box->isEnabled() && g_log.judged != typed))
            Fail("a plain key's text was not what was judged", before, after);
    }
}

void SendInputMethod(FuzzedDataProvider& in)
{
    const bool wasEnabled = g_box->isEnabled();
    const QString before = g_box->text();
    QInputMethodEvent commit(FuzzText(in, 2), {});
    const QString committed = FuzzText(in, 3);
    commit.setCommitString(committed, in.ConsumeIntegralInRange<int>(-4, 2), in.ConsumeIntegralInRange<int>(0, 4));
    g_key = {0, {}, committed};
    QApplication::sendEvent(g_box, &commit);
    const QString after = g_box->text();

    if (!wasEnabled) {
        if (!g_log.judged.empty() || after != before)
            Fail("an input-method commit reached a disabled box", before, after);
        return;
    }
    // Judged: the commit's printable characters in order, all of them unless
    // an ending stopped the rest.
    std::u32string printable;
    for (const char32_t code : committed.toUcs4()) {
        if (code >= 32 && code != 0x7F && (code < 0x80 || code > 0x9F))
            printable.push_back(code);
    }
    if (printable.compare(0, g_log.judged.size(), g_log.judged) != 0
        || (g_box->isEnabled() && g_log.judged != printable))
        Fail("an input-method commit was not judged as its characters", before, after);
    if (g_log.allowed.isEmpty() ? after != before : !IsOneInsertion(before, g_log.allowed, after))
        Fail("an input-method commit changed the box beyond the allowed characters", before, after);
}

void SendMiddleClick(FuzzedDataProvider& in)
{
    const QString paste = FuzzText(in, 3);
    if (QApplication::clipboard()->supportsSelection()) // the offscreen platform has none
        QApplication::clipboard()->setText(paste, QClipboard::Selection);
    QApplication::clipboard()->setText(paste, QClipboard::Clipboard);
    const QString before = g_box->text();
    const QPointF at(g_box->width() / 2.0, g_box->height() / 2.0);
    const QPointF global = g_box->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, global, Qt::MiddleButton,
                          type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g_box, &click);
    }
    if (g_box->text() != before)
        Fail("a middle click pasted into the box", before, g_box->text());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends with exit(), where the order in which
    // static objects go would tear Qt down under its own widgets.
    new QApplication(*argc, *argv);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    g_box = new QLineEdit(window);
    layout->addWidget(g_box);
    layout->addWidget(new QPushButton(QStringLiteral("开 始"), window));
    new zorvick::TypingGuard(g_box, Judge);
    g_probe = new KeyProbe;
    g_box->installEventFilter(g_probe);
    window->show();
    g_box->setFocus();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    g_box->setEnabled(true);
    g_box->setText(FuzzText(in, 6));
    const int length = static_cast<int>(g_box->text().size());
    g_box->setSelection(in.ConsumeIntegralInRange<int>(0, length), in.ConsumeIntegralInRange<int>(-length, length));
    g_log.allowBits = in.ConsumeIntegral<std::uint32_t>();
    g_log.endBits = in.ConsumeIntegral<std::uint32_t>() & in.ConsumeIntegral<std::uint32_t>();

    for (int events = 0; events < 16 && in.remaining_bytes() > 0; ++events) {
        g_log.judged.clear();
        g_log.allowed.clear();
        g_log.judgedWhileDisabled = false;
        switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            SendInputMethod(in);
            break;
        case 1:
            SendMiddleClick(in);
            break;
        case 2:
            g_box->setEnabled(true);
            break;
        default:
            SendKey(in);
            break;
        }
        if (g_log.judgedWhileDisabled)
            Fail("a character was judged after the box was disabled", QString(), g_box->text());
    }
    return 0;
}
