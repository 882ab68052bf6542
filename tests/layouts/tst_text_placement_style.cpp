// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Labels draw a one-line text from a layout kept between paints, and large number texts from
// pictures of their glyphs, at the size and place their style holds; what the pupil sees must
// be the toolkit's own drawing of that text there, pixel for pixel, for every text a label
// shows (the pictures to within the rounding of their blending). The toolkit's drawing is
// QPainter::drawText onto the label's own picture without its text, at the rectangle the
// label hands its style, moved and sized as the style's numbers say.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "layouts/design/design_build.h"
#include "layouts/design/design_fit.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/look/number_glyphs.h"
#include "layouts/look/text_placement_style.h"
#include "ui_challenge.h"
#include "ui_welcome.h"

using namespace zorvick;

namespace {

// Stands in for a label's style to see what the label asks of it: the rectangle, flags, font,
// pen and text of the one text it draws. Draws nothing, so the label paints all but its text.
class ItemTextProbe : public QProxyStyle {
public:
    struct Asked {
        QRect rect;
        int flags = 0;
        QFont font;
        int pixels = 0; // the font's pixel size on the painter
        QPen pen;
        bool enabled = false;
        QString text;
    };

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        QPen pen = painter->pen();
        if (textRole != QPalette::NoRole)
            pen = QPen(palette.brush(textRole), pen.widthF());
        asked.append(Asked{rect, flags, painter->font(), painter->fontInfo().pixelSize(), pen, enabled, text});
    }

    mutable QList<Asked> asked;
};

QImage Drawn(QLabel* label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The label with `text` as the toolkit draws it where `kept` places it: the label's picture
// without its text, and QPainter::drawText of the text at the font size and in the rectangle
// moved as the style says (in ems of the label's font size, whole pixels), not clipped to
// that rectangle.
QImage DrawnByTheToolkit(QLabel* label, TextPlacementStyle& kept, QString& problem)
{
    ItemTextProbe probe;
    label->setStyle(&probe);
    QImage drawn = Drawn(label);
    label->setStyle(&kept);
    if (probe.asked.size() != 1 || !probe.asked.front().enabled || probe.asked.front().text != label->text()) {
        problem = QStringLiteral("the label asked its style %1 times for its text").arg(probe.asked.size());
        return {};
    }
    const ItemTextProbe::Asked& asked = probe.asked.front();
    const auto pixels = [&asked](double ems) { return static_cast<int>(std::lround(ems * asked.pixels)); };
    QFont font = asked.font;
    font.setPixelSize(std::max(1, pixels(kept.Scale())));
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(asked.pen);
    painter.drawText(asked.rect.translated(pixels(kept.Right()), pixels(kept.Down())), asked.flags | Qt::TextDontClip,
                     asked.text);
    return drawn;
}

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

// A glyph drawn from its picture is blended twice (into the picture, then onto the label)
// where the toolkit fills its outline once: edge pixels may differ by a few levels, at most
// 19 of 255 in every text of both designs.
constexpr int kPictureRounding = 24;

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the text's ink lies: the pixels that differ from the label's picture without a text
// by more than `tolerance`.
QRect Ink(const QImage& drawn, const QImage& blank, int tolerance)
{
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!Near(drawn.pixel(x, y), blank.pixel(x, y), tolerance))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The first pixel where the two pictures differ by more than `tolerance` in a channel, with
// where each has the text's ink, or an empty text.
QString FirstDifference(const QImage& kept, const QImage& toolkit, const QImage& blank, int tolerance)
{
    if (kept.size() != toolkit.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            if (!Near(kept.pixel(x, y), toolkit.pixel(x, y), tolerance))
                return QStringLiteral("pixel %1,%2: %3 instead of %4; ink at %5 instead of %6")
                    .arg(x)
                    .arg(y)
                    .arg(kept.pixel(x, y), 8, 16)
                    .arg(toolkit.pixel(x, y), 8, 16)
                    .arg(Place(Ink(kept, blank, tolerance)), Place(Ink(toolkit, blank, tolerance)));
        }
    }
    return QString();
}

// Whether the style draws `text` from pictures of its glyphs: a number text in a font larger
// than the toolkit's glyph cache.
bool FromPictures(const QString& text, const QFont& font)
{
    return !text.isEmpty() && QFontInfo(font).pixelSize() > kToolkitCachedGlyphPixels
           && std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-'; });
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
            const QStringList texts = TextsOf(label);
            for (const QString& text : texts) {
                if (text.isEmpty())
                    continue; // the label asks nothing of its style
                const QString what = QStringLiteral("%1 \"%2\"").arg(label->objectName(), text);
                label->setText(QString());
                const QImage blank = Drawn(label);
                label->setText(text);
                // Twice: the first paint lays the text out, the second draws the kept layout.
                Drawn(label);
                const QImage fromKept = Drawn(label);
                QString problem;
                const QImage fromToolkit = DrawnByTheToolkit(label, *kept, problem);
                QVERIFY2(problem.isEmpty(), qPrintable(what + QStringLiteral(": ") + problem));
                QVERIFY2(fromToolkit != blank, qPrintable(what + QStringLiteral(": the toolkit drew no ink")));
                QFont scaled = label->font();
                scaled.setPixelSize(static_cast<int>(std::lround(kept->Scale() * label->font().pixelSize())));
                const int tolerance = FromPictures(text, scaled) ? kPictureRounding : 0;
                const QString difference = FirstDifference(fromKept, fromToolkit, blank, tolerance);
                QVERIFY2(difference.isEmpty(), qPrintable(what + QStringLiteral(": ") + difference));
                ++compared;
            }
        }
        QVERIFY2(compared > 20, "the design has labels with placed texts");
    }
};

QTEST_MAIN(TextPlacementStyleTest)
#include "tst_text_placement_style.moc"
