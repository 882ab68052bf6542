// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Fonts of the designs. The .ui files name the Windows faces the screens were drawn with
// ("宋体", "黑体", "Arial Black") and give each control's size in pixels (the em height at
// 96 dpi) in the dynamic property fontPixelSize; a heavier weight than bold is in the
// dynamic property fontWeight (e.g. 900). Qt's .ui <font> only knows whole point sizes,
// which depend on the screen's dpi, so the sizes are applied here instead. A text box names
// its face in the dynamic property fontFamily rather than in <font>, and its weight in
// fontWeight: a text box lays out its text the moment its font is set, so a face named in
// <font> would be looked up, with every stand-in the system has for it, for a size that is
// replaced at once.
#pragma once

class QWidget;

namespace zorvick {

// Maps the Windows faces, under their Chinese and English names, to faces that the machine
// has: "宋体" -> the carried "Zorvick Serif" (Noto Serif CJK SC cut down to the screens'
// characters), then "Noto Serif CJK SC"; "黑体" -> the carried "Zorvick Sans Mono", then "Noto
// Sans Mono CJK SC" (Noto Sans CJK with half-width digits, as SimHei has); "Arial Black" ->
// "Roboto Black"; each with further fallbacks. Where the Windows face itself exists it is
// used. Loads the carried faces first (bundled_fonts.h). Call once, after the QApplication
// is created and before any form is built.
void RegisterFontSubstitutions();

// Makes the design face of "宋体" at 24 px the toolkit's default font; tooltips and menus keep
// the font they had. Every control of the designs has a font of its own: the default is what
// a new text box lays out its first, empty text in, before it takes the font it inherits.
// The desktop's default may name a family that the toolkit finds only by sorting or
// enumerating every installed face ("Sans Serif" without a desktop theme), while the design
// face at 24 px is one the welcome screen draws anyway. Call once, after
// RegisterFontSubstitutions().
void UseDesignFaceAsDefaultFont();

// Gives every control of a built form that carries fontPixelSize its design font at that
// pixel size (and fontWeight, fontFamily, where given). A label (designed top-aligned, as
// Windows draws every label) then draws its text with the baseline where the Windows face
// would put it, moved or made smaller only as far as its texts need to stay whole: its
// design text and the examples in the dynamic property alsoShows (a string list). The
// label's font keeps the design size; the placement is kept by the label's style, relative
// to the font size. Call it once after setupUi(), before the form is shown; nothing moves
// or resizes.
void ApplyDesignFonts(QWidget* form);

} // namespace zorvick
