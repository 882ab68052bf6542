// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/design_fonts.h"

#include "layouts/fonts/bundled_fonts.h"
#include "layouts/look/text_placement_style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zorvick {

namespace {

// A Windows face of the designs under its Chinese and English names, with its ascent as a
// fraction of the em (from the face's own metrics: SimSun and SimHei 220/256, Arial Black
// 2254/2048) and the faces that stand in for it, best first. SimHei draws Latin letters and
// digits half as wide as a Chinese character, and the digit displays of the challenge screen
// are sized for that: "Noto Sans Mono CJK SC" is Noto Sans CJK with exactly such half-width
// Latin, so it comes first.
struct DesignFace {
    std::array<const char*, 2> names;
    double windowsAscent;
    std::array<const char*, 6> substitutes;
};

constexpr double kSongHeiAscent = 220.0 / 256.0;
constexpr double kArialBlackAscent = 2254.0 / 2048.0;

constexpr std::array<DesignFace, 3> kDesignFaces{{
    {{"宋体", "SimSun"},
     kSongHeiAscent,
     {kBundledSerif, "Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
      "Droid Sans Fallback"}},
    {{"黑体", "SimHei"},
     kSongHeiAscent,
     {kBundledSansMono, "Noto Sans Mono CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback",
      "Noto Serif CJK SC"}},
    {{"Arial Black", nullptr},
     kArialBlackAscent,
     {"Roboto Black", "Roboto", "Liberation Sans", "DejaVu Sans", "Noto Sans", nullptr}},
}};

const DesignFace* FindDesignFace(const QString& family)
{
    for (const DesignFace& face : kDesignFaces) {
        for (const char* name : face.names) {
            if (name != nullptr && family.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
                return &face;
        }
    }
    return nullptr;
}

// The one family a control of `face` is given: the Windows face where the machine has it,
// otherwise its best stand-in. A font that names a single installed family is found
// directly; through the substitution table the toolkit would also sort every system face
// into a fallback list up front, for each size and weight (a few milliseconds each). A
// character the family lacks still comes from the fallbacks, looked up when it is drawn.
QString ResolvedFamily(const DesignFace& face, const QStringList& installed)
{
    for (const char* name : face.names) {
        if (name != nullptr && installed.contains(QString::fromUtf8(name), Qt::CaseInsensitive))
            return QString::fromUtf8(name);
    }
    for (const char* name : face.substitutes) {
        if (name != nullptr && installed.contains(QString::fromUtf8(name), Qt::CaseInsensitive))
            return QString::fromUtf8(name);
    }
    return QString::fromUtf8(face.names[0]); // none installed: the toolkit's own fallbacks decide
}

// The texts a label has to show whole: its design text and the examples in its dynamic
// property alsoShows, for texts the program writes there later that the design text does
// not stand for (the other mark, a pupil's name, the grade).
QStringList TextsToHold(const QLabel* label)
{
    QStringList texts{label->text()};
    texts += label->property("alsoShows").toStringList();
    texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
    return texts;
}

constexpr int kDotsPerMeterAt96Dpi = 3780;

// The ink of `texts` drawn over one another with `flags` in `box`, found on a canvas that
// covers `drawn` (both in the label area's coordinates); `atEdge` tells whether the ink
// reaches the canvas's edge, where the canvas may have cut it off. Empty when nothing is drawn.
QRect InkOnCanvas(const QFont& font, const QStringList& texts, int flags, const QRect& box, const QRect& drawn,
                  bool& atEdge)
{
    atEdge = false;
    if (drawn.isEmpty())
        return {};
    QImage canvas(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // The screens are drawn at 96 dpi, where the design's pixel sizes hold.
    canvas.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    canvas.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const QString& text : texts)
        painter.drawText(box.translated(-drawn.topLeft()), flags, text);
    painter.end();

    // Rows first (a whole row is tested at once), then the columns of the inked rows only.
    const int width = canvas.width();
    // A 32-bit image's row is QRgb values; Qt's documented way to read them.
    const auto row = [&canvas](int y) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        return reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    };
    const auto inked = [](const QRgb* begin, const QRgb* end) {
        QRgb any = 0;
        for (const QRgb* pixel = begin; pixel != end; ++pixel)
            any |= *pixel;
        return any != 0;
    };
    int top = 0;
    while (top < canvas.height() && !inked(row(top), row(top) + width))
        ++top;
    if (top == canvas.height())
        return {};
    int bottom = canvas.height() - 1;
    while (!inked(row(bottom), row(bottom) + width))
        --bottom;
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* line = row(y);
        for (int x = 0; x < left; ++x) {
            if (line[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (line[x] != 0) {
                right = x;
                break;
            }
        }
    }
    atEdge = top == 0 || left == 0 || bottom == canvas.height() - 1 || right == width - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(drawn.topLeft());
}

// The ink of `texts` drawn over one another as a label with a contents area of `area`
// draws each of them from its top (the same text layout), in the area's coordinates; it may
// reach outside the area by up to a margin of two ems. Empty when nothing is drawn.
QRect InkFromTop(const QFont& font, const QStringList& texts, Qt::Alignment horizontal, const QSize& area)
{
    const int flags = static_cast<int>(horizontal | Qt::AlignTop) | Qt::TextDontClip;
    const QRect box(QPoint(0, 0), area);
    const int em = std::max(font.pixelSize(), 1);
    const QRect reach = box.adjusted(-2 * em, -2 * em, 2 * em, 2 * em);
    // Only the texts' own lines, with a margin around them, are drawn and scanned: a canvas
    // of the whole area costs more to clear than the drawing itself. Half an em holds the
    // ink of every text the designs have; where the ink reaches the canvas's edge it is
    // found again with two ems, beyond which no glyph reaches.
    const QFontMetrics metrics(font);
    QRect lines;
    for (const QString& text : texts)
        lines |= metrics.boundingRect(box, flags, text);
    const int near = std::max(em / 2, 2);
    const QRect close = lines.adjusted(-near, -near, near, near) & reach;
    const QRect wide = lines.adjusted(-2 * em, -2 * em, 2 * em, 2 * em) & reach;
    bool atEdge = false;
    const QRect ink = InkOnCanvas(font, texts, flags, box, close, atEdge);
    if (!atEdge || close == wide)
        return ink;
    return InkOnCanvas(font, texts, flags, box, wide, atEdge);
}

// How a label draws its texts: at `pixels` instead of the design size, moved `right` and
// `down` from where the toolkit would put them; `fits` is false when even half the design
// size sticks out.
struct TextPlacement {
    int pixels = 0;
    int right = 0;
    int down = 0;
    bool fits = true;
};

// Windows draws a label's text from the top of the label, so the baseline lies the Windows
// face's ascent below the top. The substitute faces have taller ascents and other glyphs, and
// Qt clips a label's text to the label. The text is drawn with its baseline where Windows
// puts it; where the label's texts would then stick out, they are moved the least that
// keeps them inside (with a pixel to spare), and where they do not fit at all (a taller or
// wider glyph than the Windows face has, as the substitute's "√"), it is drawn at the
// largest size that fits.
TextPlacement FindTextPlacement(const QFont& font, double windowsBaseline, const QStringList& texts,
                                Qt::Alignment horizontal, const QSize& area)
{
    const int designPixels = font.pixelSize();
    TextPlacement placement{designPixels, 0,
                            static_cast<int>(std::lround(windowsBaseline - QFontMetricsF(font).ascent())),
                            texts.isEmpty()};
    for (int pixels = designPixels; !placement.fits && pixels >= designPixels / 2; --pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        const QRect ink = InkFromTop(smaller, texts, horizontal, area);
        // One pixel to spare at every edge, for glyphs a little larger than the examples.
        if (ink.width() > area.width() - 2 || ink.height() > area.height() - 2) {
            // Ink grows with the size: sizes well above the one that would just fit need no
            // drawing to be ruled out (two pixels of slack for hinting and rounding).
            const double shrink = std::min((area.width() - 2.0) / std::max(ink.width(), 1),
                                           (area.height() - 2.0) / std::max(ink.height(), 1));
            pixels = std::min(pixels, static_cast<int>(std::floor(pixels * std::max(shrink, 0.0))) + 3);
            continue;
        }
        const int toWindowsBaseline = static_cast<int>(std::lround(windowsBaseline - QFontMetricsF(smaller).ascent()));
        placement = {pixels, std::clamp(0, 1 - ink.left(), area.width() - 2 - ink.right()),
                     std::clamp(toWindowsBaseline, 1 - ink.top(), area.height() - 2 - ink.bottom()), true};
    }
    return placement;
}

// The placement of a label's texts. Screens are built again and again from the same designs
// (a new challenge screen for every round), so each placement is found once per run.
TextPlacement CachedTextPlacement(const QFont& font, double windowsBaseline, const QStringList& texts,
                                  Qt::Alignment horizontal, const QSize& area)
{
    static QHash<QString, TextPlacement> found;
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(font.key())
                            .arg(static_cast<int>(horizontal))
                            .arg(area.width())
                            .arg(area.height())
                            .arg(texts.join(QChar::LineFeed));
    const auto known = found.constFind(key);
    if (known != found.constEnd())
        return *known;
    const TextPlacement placement = FindTextPlacement(font, windowsBaseline, texts, horizontal, area);
    found.insert(key, placement);
    return placement;
}

void PlaceTextAsOnWindows(QLabel* label, const DesignFace& face)
{
    const QFont& font = label->font();
    const int designPixels = font.pixelSize();
    if (designPixels <= 0)
        return;
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    label->setAlignment(horizontal | Qt::AlignTop);
    const QSize area = label->contentsRect().size();
    const TextPlacement placement =
        CachedTextPlacement(font, face.windowsAscent * designPixels, TextsToHold(label), horizontal, area);
    if (!placement.fits)
        qWarning("zorvick: %s cannot show its texts whole", qPrintable(label->objectName()));

    QStyle* previous = label->style();
    const double em = designPixels;
    auto* style = new TextPlacementStyle(placement.pixels / em, placement.right / em, placement.down / em);
    style->setParent(label);
    label->setStyle(style);
    if (dynamic_cast<TextPlacementStyle*>(previous) != nullptr && previous->parent() == label)
        delete previous;
}

void ApplyDesignFont(QWidget* control, const QStringList& installed)
{
    const QVariant pixelSize = control->property("fontPixelSize");
    if (!pixelSize.isValid())
        return;
    bool ok = false;
    const int pixels = pixelSize.toInt(&ok);
    if (!ok || pixels <= 0 || pixels > 1000) {
        qWarning("layouts: %s has a bad fontPixelSize", qPrintable(control->objectName()));
        return;
    }
    QFont font = control->font();
    font.setPixelSize(pixels);
    const QVariant weight = control->property("fontWeight");
    if (weight.isValid()) {
        const int value = weight.toInt(&ok);
        if (ok && value >= 1 && value <= 1000) {
            font.setWeight(static_cast<QFont::Weight>(value));
        } else {
            qWarning("layouts: %s has a bad fontWeight", qPrintable(control->objectName()));
        }
    }
    const QVariant family = control->property("fontFamily");
    if (family.isValid()) {
        if (family.toString().isEmpty())
            qWarning("layouts: %s has a bad fontFamily", qPrintable(control->objectName()));
        else
            font.setFamilies({family.toString()});
    }
    const DesignFace* face = FindDesignFace(font.family());
    if (face != nullptr)
        font.setFamilies({ResolvedFamily(*face, installed)});
    control->setFont(font);
    auto* label = qobject_cast<QLabel*>(control);
    if (label != nullptr && face != nullptr)
        PlaceTextAsOnWindows(label, *face);
}

} // namespace

void RegisterFontSubstitutions()
{
    LoadBundledFonts();
    for (const DesignFace& face : kDesignFaces) {
        QStringList substitutes;
        for (const char* name : face.substitutes) {
            if (name != nullptr)
                substitutes << QString::fromUtf8(name);
        }
        for (const char* name : face.names) {
            if (name != nullptr)
                QFont::insertSubstitutions(QString::fromUtf8(name), substitutes);
        }
        // A character a carried face lacks is drawn from the rest of the list.
        if (IsBundledFamily(substitutes.first()))
            SetCarriedFaceFallbacks(substitutes.first(), substitutes.mid(1));
    }
}

void UseDesignFaceAsDefaultFont()
{
    // The size of the welcome screen's rules and links.
    constexpr int kDefaultPixels = 24;
    const QFont tooltips = QApplication::font("QTipLabel");
    const QFont menus = QApplication::font("QMenu");
    QFont font;
    font.setFamilies({ResolvedFamily(kDesignFaces.front(), QFontDatabase::families())});
    font.setPixelSize(kDefaultPixels);
    // Setting the default forgets every class's own font, so those come after it.
    QApplication::setFont(font);
    QApplication::setFont(tooltips, "QTipLabel");
    QApplication::setFont(menus, "QMenu");
}

void ApplyDesignFonts(QWidget* form)
{
    if (form == nullptr)
        return;
    const QStringList installed = QFontDatabase::families();
    ApplyDesignFont(form, installed);
    const auto controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls)
        ApplyDesignFont(control, installed);
}

} // namespace zorvick
