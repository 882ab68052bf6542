// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include <string>

class QKeyEvent;
class QString;

namespace zorvick {

// What a key press means to the typing box.
enum class KeyRoute {
    // It types characters; each one is judged before it may reach the box.
    Typed,
    // It types nothing (arrows, Home, End, Delete, Tab, function keys, a
    // modifier alone): the box handles it as usual, unjudged.
    Editing,
    // It types nothing, yet the box would take it as a way to put text in
    // (paste, undo, redo), or it carries text that its chord does not type
    // on the desktop the game was made for (Alt+letter, Ctrl+digit): dropped.
    Blocked,
};

struct KeyCharacters {
    KeyRoute route = KeyRoute::Editing;
    std::u32string codes; // the typed characters, for KeyRoute::Typed
};

// The characters that a key press types, with the codes the judging knows:
// digits 48 to 57, Enter 13 (main and keypad), Backspace 8 (with any
// modifier), Escape 27, Ctrl+letter its control character (Ctrl+V 22,
// Ctrl+Z 26), every other typed character its own code point.
KeyCharacters CharactersOf(const QKeyEvent& event);

// Whether the character shows as text (not a C0 or C1 control, not DEL).
bool IsPrintableCode(char32_t code);

// The characters of a text that show as text, in order, each as its code
// point: what a key's text or an input method's committed text types.
// Control characters are left out; they are typed by their keys alone.
std::u32string PrintableCharactersOf(const QString& text);

} // namespace zorvick
