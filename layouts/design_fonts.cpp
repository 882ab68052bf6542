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

namespace {

// A Windows face of the designs, with its ascent as a fraction of the em (from the face's
// own metrics: SimSun and SimHei 220/256, Arial Black 2254/2048) and the faces that stand
// in for it, best first.
struct DesignFace {
  const char* family;
  double windowsAscent;
  std::array<const char*, 5> substitutes;
};

constexpr double kSongHeiAscent = 220.0 / 256.0;
constexpr double kArialBlackAscent = 2254.0 / 2048.0;

constexpr std::array<DesignFace, 5> kDesignFaces{{
    {"宋体", kSongHeiAscent,
     {"Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
      "Droid Sans Fallback"}},
    {"SimSun", kSongHeiAscent,
     {"Noto Serif CJK SC", "Noto Sans CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
      "Droid Sans Fallback"}},
    {"黑体", kSongHeiAscent,
     {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback", "Noto Serif CJK SC",
      "AR PL UMing CN"}},
    {"SimHei", kSongHeiAscent,
     {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback", "Noto Serif CJK SC",
      "AR PL UMing CN"}},
    {"Arial Black", kArialBlackAscent,
     {"Roboto Black", "Roboto", "Liberation Sans", "DejaVu Sans", "Noto Sans"}},
}};

const DesignFace* FindDesignFace(const QString& family) {
  for (const DesignFace& face : kDesignFaces) {
    if (family.compare(QString::fromUtf8(face.family), Qt::CaseInsensitive) == 0) return &face;
  }
  return nullptr;
}

// Top margin that puts a top-aligned label's baseline at the Windows face's ascent.
void PlaceBaselineAsOnWindows(QLabel* label) {
  const QMargins margins = label->contentsMargins();
  const DesignFace* face = FindDesignFace(label->font().family());
  if (face == nullptr || !(label->alignment() & Qt::AlignTop)) {
    label->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    return;
  }
  const QFont& font = label->font();
  const double windowsBaseline = face->windowsAscent * font.pixelSize();
  const double shift = windowsBaseline - QFontMetricsF(font).ascent();
  label->setContentsMargins(margins.left(), static_cast<int>(std::lround(shift)), margins.right(),
                            margins.bottom());
}

void ApplyDesignFont(QWidget* control) {
  const QVariant pixelSize = control->property("fontPixelSize");
  if (!pixelSize.isValid()) return;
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
  if (auto* label = qobject_cast<QLabel*>(control)) PlaceBaselineAsOnWindows(label);
}

}  // namespace

void RegisterFontSubstitutions() {
  for (const DesignFace& face : kDesignFaces) {
    QStringList substitutes;
    for (const char* name : face.substitutes) substitutes << QString::fromUtf8(name);
    QFont::insertSubstitutions(QString::fromUtf8(face.family), substitutes);
  }
}

void ApplyDesignFonts(QWidget* form) {
  if (form == nullptr) return;
  ApplyDesignFont(form);
  const auto controls = form->findChildren<QWidget*>();
  for (QWidget* control : controls) ApplyDesignFont(control);
}
