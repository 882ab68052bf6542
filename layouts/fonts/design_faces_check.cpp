// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "layouts/fonts/design_faces_check.h"

#include "layouts/fonts/bundled_fonts.h"
#include "program_log/program_log.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <array>

namespace zorvick {

namespace {

// Characters of pupils' names (张伟, 李娜) that the carried faces, cut down to the screens' own
// texts, do not have: the machine's fonts must draw them.
constexpr std::array kChineseSample = {U'张', U'伟', U'李', U'娜'};

// The face and the faces registered to stand in for it, in the order the font system tries them.
QStringList FaceAndSubstitutes(const char* family)
{
    const QString name = QString::fromUtf8(family);
    return QStringList{name} + QFont::substitutes(name);
}

// True when the face or one of its stand-ins is installed and covers Simplified Chinese. The
// carried faces only cover the screens' own texts and do not count.
// Read from the font database alone: no font file is opened and no fallback list is sorted,
// which the full check below costs (a fifth of the start-up's instructions).
bool InstalledFaceCoversChinese(const char* family)
{
    for (const QString& name : FaceAndSubstitutes(family)) {
        if (!IsBundledFamily(name) && QFontDatabase::writingSystems(name).contains(QFontDatabase::SimplifiedChinese))
            return true;
    }
    return false;
}

// True when the first installed one of the face and its stand-ins has a heavy style.
bool InstalledFaceIsHeavy(const char* family)
{
    for (const QString& name : FaceAndSubstitutes(family)) {
        const QStringList styles = QFontDatabase::styles(name);
        if (styles.isEmpty())
            continue;
        for (const QString& style : styles) {
            if (QFontDatabase::weight(name, style) >= QFont::ExtraBold)
                return true;
        }
        return false;
    }
    return false;
}

// True when the face, or a face the font system falls back on for it, has the characters.
bool DrawsChinese(const char* family)
{
    if (InstalledFaceCoversChinese(family))
        return true;
    const QFontMetrics metrics{QFont(QString::fromUtf8(family))};
    for (char32_t c : kChineseSample) {
        if (!metrics.inFontUcs4(static_cast<uint>(c)))
            return false;
    }
    return true;
}

// True when the face resolves to a heavy (black) style. The font system reports the weight
// asked for when it can only embolden a lighter face, so the weight of the style found
// decides where the font database knows it.
bool HasHeavyFace(const char* family)
{
    if (InstalledFaceIsHeavy(family))
        return true;
    QFont font(QString::fromUtf8(family));
    font.setWeight(QFont::Black);
    const QFontInfo found(font);
    const int styleWeight = QFontDatabase::weight(found.family(), found.styleName());
    return (styleWeight >= 0 ? styleWeight : found.weight()) >= QFont::ExtraBold;
}

// What brings the missing faces, on the system the program was built for.
#ifdef _WIN32
constexpr const char* kChineseFacesAdvice =
    "add \"Chinese (Simplified) Supplemental Fonts\" under Optional features in Windows' Settings";
constexpr const char* kHeavyFaceAdvice = "Arial Black comes with Windows: put ariblk.ttf back into C:\\Windows\\Fonts";
#else
constexpr const char* kChineseFacesAdvice = "install the Debian package fonts-noto-cjk";
constexpr const char* kHeavyFaceAdvice = "install the Debian package fonts-roboto-unhinted";
#endif

} // namespace

QStringList MissingDesignFaces()
{
    QStringList missing;
    for (const char* family : {"宋体", "黑体"}) {
        if (!DrawsChinese(family)) {
            missing << QStringLiteral(
                           "no font with Chinese characters for \"%1\"; pupils' names are drawn as boxes (%2)")
                           .arg(QString::fromUtf8(family), QString::fromUtf8(kChineseFacesAdvice));
        }
    }
    if (!HasHeavyFace("Arial Black")) {
        missing << QStringLiteral("no heavy face for \"Arial Black\"; the digits are drawn in a lighter one (%1)")
                       .arg(QString::fromUtf8(kHeavyFaceAdvice));
    }
    return missing;
}

void ReportMissingDesignFaces()
{
    for (const QString& line : MissingDesignFaces())
        ReportLine("zorvick: %s\n", line.toUtf8().constData());
}

} // namespace zorvick
