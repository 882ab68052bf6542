// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Labels draw a one-line text from a layout kept between paints, and large number texts from
// pictures of their glyphs; what the pupil sees must be the toolkit's own drawing of that
// text, pixel for pixel, for every text a label shows (the pictures to within the rounding of
// their blending).
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

#include "layouts/design/design_build.h"
#include "layouts/design/design_fit.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/look/number_glyphs.h"
#include "layouts/look/text_placement_style.h"
#include "ui_challenge.h"
#include "ui_welcome.h"

using namespace zorvick;

namespace {

// The same placement drawn by the toolkit's text layout at every paint.
class ToolkitPlacement : public QProxyStyle {
public:
    explicit ToolkitPlacement(const TextPlacementStyle& kept)
        : scale_(kept.Scale()), right_(kept.Right()), down_(kept.Down())
    {
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        const int pixels = painter->fontInfo().pixelSize();
        painter->save();
        if (scale_ != 1.0) {
            QFont font = painter->font();
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
            painter->setFont(font);
        }
        const auto toPixels = [pixels](double ems) { return static_cast<int>(std::lround(ems * pixels)); };
        QProxyStyle::drawItemText(painter, rect.translated(toPixels(right_), toPixels(down_)), flags | Qt::TextDontClip,
                                  palette, enabled, text, textRole);
        painter->restore();
    }

private:
    double scale_;
    double right_;
    double down_;
};

// Every text a label of the design may show: its own, those it is said to show as well,
// and for a number label every number of its width.
QStringList TextsOf(const QLabel* label)
{
    QStringList texts{label->text()};
    texts += label->property("alsoShows").toStringList();
    bool number = false;
    label->text().toInt(&number);
    if (number) {
        for (int n = 0; n < 100; ++n) {
            texts << QString::number(n) << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            texts << QString::number(n * 37 + 100);
        }
    }
    texts << QStringLiteral("-3") << QStringLiteral("√") << QStringLiteral("×")
          << QStringLiteral("两次按键时间超过2秒,挑战结束!") << QStringLiteral("时间到!") << QStringLiteral("Zorvick");
    texts.removeDuplicates();
    return texts;
}

QImage Drawn(QLabel* label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A glyph drawn from its picture is blended twice (into the picture, then onto the label)
// where the toolkit fills its outline once: edge pixels may differ by a few levels, at most
// 19 of 255 in every text of both designs.
constexpr int kPictureRounding = 24;

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The first pixel where the two pictures differ by more than `tolerance` in a channel, or an
// empty text.
QString FirstDifference(const QImage& kept, const QImage& toolkit, int tolerance)
{
    if (kept.size() != toolkit.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            if (!Near(kept.pixel(x, y), toolkit.pixel(x, y), tolerance))
                return QStringLiteral("pixel %1,%2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(kept.pixel(x, y), 8, 16)
                    .arg(toolkit.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

} // namespace

class TextPlacementStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void sameAsTheToolkit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("fit");
        QTest::newRow("challenge") << "challenge" << 1.0;
        QTest::newRow("challenge fitted") << "challenge" << 1.37;
        QTest::newRow("welcome") << "welcome" << 1.0;
    }

    void sameAsTheToolkit()
    {
        QFETCH(QString, screen);
        QFETCH(double, fit);
        QWidget form;
        Ui::ChallengeDesign challenge;
        Ui::WelcomeDesign welcome;
        if (screen == QLatin1String("challenge"))
            challenge.setupUi(&form);
        else
            welcome.setupUi(&form);
        ApplyDesign(&form, 0, DesignFit{fit, 0, 0});

        int compared = 0;
        for (QLabel* label : form.findChildren<QLabel*>()) {
            auto* kept = dynamic_cast<TextPlacementStyle*>(label->style());
            if (kept == nullptr)
                continue;
            ToolkitPlacement toolkit(*kept);
            const QStringList texts = TextsOf(label);
            for (const QString& text : texts) {
                label->setText(text);
                // Twice: the first paint lays the text out, the second draws the kept layout.
                Drawn(label);
                const QImage fromKept = Drawn(label);
                label->setStyle(&toolkit);
                const QImage fromToolkit = Drawn(label);
                label->setStyle(kept);
                const int tolerance = DrawnFromNumberGlyphs(text, label->font()) ? kPictureRounding : 0;
                const QString difference = FirstDifference(fromKept, fromToolkit, tolerance);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QStringLiteral("%1 \"%2\": %3").arg(label->objectName(), text, difference)));
                ++compared;
            }
        }
        QVERIFY2(compared > 20, "the design has labels with placed texts");
    }
};

QTEST_MAIN(TextPlacementStyleTest)
#include "tst_text_placement_style.moc"
