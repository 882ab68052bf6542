// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/key_characters.h"

#include "challenge/rules/key_codes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

namespace zorvick {

namespace {

using keys::kBackspace;
using keys::kDelete;
using keys::kEnter;
using keys::kEscape;
using keys::kLineFeed;
constexpr char32_t kSpace = 32;

KeyCharacters Typed(char32_t code)
{
    return {KeyRoute::Typed, std::u32string(1, code)};
}

// The control character that Ctrl with this key types, or 0 for none.
char32_t ControlCharacterOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_BracketLeft:
        return 27;
    case Qt::Key_Backslash:
        return 28;
    case Qt::Key_BracketRight:
        return 29;
    case Qt::Key_AsciiCircum:
        return 30;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 31;
    case Qt::Key_Space:
        return kSpace;
    default:
        return 0;
    }
}

// Keys that the box treats as a way to put text into itself.
bool PutsTextIn(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

KeyCharacters TypesNothing(const QKeyEvent& event)
{
    return {PutsTextIn(event) ? KeyRoute::Blocked : KeyRoute::Editing, {}};
}

} // namespace

bool IsPrintableCode(char32_t code)
{
    return code >= kSpace && code != 0x7F && (code < 0x80 || code > 0x9F);
}

std::u32string PrintableCharactersOf(const QString& text)
{
    std::u32string codes;
    for (const char32_t code : text.toUcs4()) {
        if (IsPrintableCode(code))
            codes.push_back(code);
    }
    return codes;
}

KeyCharacters CharactersOf(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool meta = modifiers.testFlag(Qt::MetaModifier);

    switch (key) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace types DEL, as it does in a Windows edit box; Alt and
        // Shift leave it a Backspace.
        return Typed(control && !alt ? kDelete : kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Typed(control ? kLineFeed : kEnter);
    case Qt::Key_Escape:
        return Typed(kEscape);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab moves the focus and types nothing. One that carries printable
        // text (a key remapper, a synthetic event) is dropped: with Ctrl held
        // it does not move the focus, and the box would insert the text.
        if (!PrintableCharactersOf(event.text()).empty())
            return {KeyRoute::Blocked, {}};
        return {KeyRoute::Editing, {}};
    default:
        break;
    }

    const std::u32string printable = PrintableCharactersOf(event.text());
    if (control && !alt) {
        // Ctrl+letter types its control character whatever text the
        // platform put into the event ("\x16" on X11, "v" from some
        // synthetic sources, nothing at all elsewhere).
        const char32_t code = ControlCharacterOf(key);
        if (code != 0)
            return Typed(code);
        if (!printable.empty())
            return {KeyRoute::Blocked, {}};
        return TypesNothing(event);
    }
    if ((alt && !control) || meta) {
        // Alt chords are menu keys, not typing; Ctrl+Alt is AltGr and types.
        if (!printable.empty())
            return {KeyRoute::Blocked, {}};
        return TypesNothing(event);
    }
    if (!printable.empty())
        return {KeyRoute::Typed, printable};
    return TypesNothing(event);
}

} // namespace zorvick
