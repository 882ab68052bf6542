// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "design_fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <utility>

namespace zorvick {

namespace {

// A Windows face of the designs, with its ascent as a fraction of the em (from the face's
// own metrics: SimSun and SimHei 220/256, Arial Black 2254/2048) and the faces that stand
// in for it, best first. SimHei draws Latin letters and digits half as wide as a Chinese
// character, and the digit displays of the challenge screen are sized for that: "Noto Sans
// Mono CJK SC" is Noto Sans CJK with exactly such half-width Latin, so it comes first.
struct DesignFace {
    const char* family;
    double windowsAscent;
    std::array<const char*, 5> substitutes;
};

constexpr double kSongHeiAscent = 220.0 / 256.0;
constexpr double kArialBlackAscent = 2254.0 / 2048.0;

constexpr std::array<DesignFace, 5> kDesignFaces{{
    {"宋体",
     kSongHeiAscent,
     {"Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei", "Droid Sans Fallback"}},
    {"SimSun",
     kSongHeiAscent,
     {"Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei", "Droid Sans Fallback"}},
    {"黑体",
     kSongHeiAscent,
     {"Noto Sans Mono CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback", "Noto Serif CJK SC"}},
    {"SimHei",
     kSongHeiAscent,
     {"Noto Sans Mono CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback", "Noto Serif CJK SC"}},
    {"Arial Black", kArialBlackAscent, {"Roboto Black", "Roboto", "Liberation Sans", "DejaVu Sans", "Noto Sans"}},
}};

const DesignFace* FindDesignFace(const QString& family)
{
    for (const DesignFace& face : kDesignFaces) {
        if (family.compare(QString::fromUtf8(face.family), Qt::CaseInsensitive) == 0)
            return &face;
    }
    return nullptr;
}

// Windows draws a label's text from the top of the label, so the baseline lies the face's
// ascent below the top. The substitute faces have other ascents and line heights, and Qt
// clips a label's text to the label; of the three vertical alignments the one whose
// baseline comes nearest to the Windows one keeps the glyphs closest to where the design
// put them (large digits centred instead of sinking below their label's bottom).
void PlaceBaselineAsOnWindows(QLabel* label)
{
    const QFont& font = label->font();
    const DesignFace* face = FindDesignFace(font.family());
    if (face == nullptr || font.pixelSize() <= 0)
        return;
    const QFontMetricsF metrics(font);
    const double inside = label->contentsRect().height();
    const double windows = face->windowsAscent * font.pixelSize();
    const std::array<std::pair<Qt::Alignment, double>, 3> baselines{{
        {Qt::AlignTop, metrics.ascent()},
        {Qt::AlignVCenter, (inside + metrics.ascent() - metrics.descent()) / 2},
        {Qt::AlignBottom, inside - metrics.descent()},
    }};
    Qt::Alignment best = Qt::AlignTop;
    double bestDistance = -1;
    for (const auto& [alignment, baseline] : baselines) {
        const double distance = std::abs(baseline - windows);
        if (bestDistance < 0 || distance < bestDistance) {
            best = alignment;
            bestDistance = distance;
        }
    }
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | best);
}

void ApplyDesignFont(QWidget* control)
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
    control->setFont(font);
    if (auto* label = qobject_cast<QLabel*>(control))
        PlaceBaselineAsOnWindows(label);
}

} // namespace

void RegisterFontSubstitutions()
{
    for (const DesignFace& face : kDesignFaces) {
        QStringList substitutes;
        for (const char* name : face.substitutes)
            substitutes << QString::fromUtf8(name);
        QFont::insertSubstitutions(QString::fromUtf8(face.family), substitutes);
    }
}

void ApplyDesignFonts(QWidget* form)
{
    if (form == nullptr)
        return;
    ApplyDesignFont(form);
    const auto controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls)
        ApplyDesignFont(control);
}

} // namespace zorvick
