// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// NumberGlyphs draws what the toolkit draws: the same text in the same font and colour at the
// same place, compared pixel for pixel with QPainter::drawText of it on a painter set up
// the same way. Its pictures stand for one font's glyphs at one device pixel to a pixel;
// anything else is drawn by the toolkit itself, so it must come out as the toolkit's own
// pixels exactly.
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTransform>

#include <cstdlib>

#include "layouts/fonts/bundled_fonts.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/look/number_glyphs.h"

using namespace zorvick;

namespace {

// The clocks' face at their size, larger than the toolkit's glyph cache.
QFont ClockFont()
{
    QFont font(QString::fromUtf8(kBundledSansMono));
    font.setBold(true);
    font.setPixelSize(80);
    return font;
}

const QColor kInk(0, 0, 255);

QImage Canvas(qreal ratio)
{
    QImage canvas(QSize(640, 320) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    return canvas;
}

// A glyph drawn from its picture is blended twice (into the picture, then onto the canvas)
// where the toolkit fills its outline once: edge pixels may differ by a few levels (at most
// 19 of 255 in the designs' texts). Moving a glyph by a pixel, or drawing another glyph or
// size, changes edge pixels by far more.
constexpr int kPictureRounding = 24;

// The first pixel where the two pictures differ by more than `tolerance` in a channel, and
// the ink of each (pixels not white), or an empty text.
QString FirstDifference(const QImage& drawn, const QImage& toolkit, int tolerance)
{
    if (drawn.size() != toolkit.size())
        return QStringLiteral("sizes differ");
    const auto ink = [](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = toolkit.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
                || std::abs(qBlue(a) - qBlue(b)) > tolerance || std::abs(qAlpha(a) - qAlpha(b)) > tolerance) {
                const QRect inkDrawn = ink(drawn);
                const QRect inkToolkit = ink(toolkit);
                return QStringLiteral("pixel %1,%2: %3 instead of %4; ink %5,%6 %7x%8 instead of %9,%10 %11x%12")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16)
                    .arg(b, 8, 16)
                    .arg(inkDrawn.x())
                    .arg(inkDrawn.y())
                    .arg(inkDrawn.width())
                    .arg(inkDrawn.height())
                    .arg(inkToolkit.x())
                    .arg(inkToolkit.y())
                    .arg(inkToolkit.width())
                    .arg(inkToolkit.height());
            }
        }
    }
    return QString();
}

// A character the clocks' face lacks, which the font system takes from another face.
QChar FromAnotherFace()
{
    const QRawFont clock = QRawFont::fromFont(ClockFont());
    for (const QChar c : QStringLiteral("ΩЖאשअ")) {
        if (!clock.supportsCharacter(c))
            return c;
    }
    return QChar();
}

int GlyphRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return static_cast<int>(layout.glyphRuns().size());
}

} // namespace

class NumberGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFontSubstitutions();
        QCOMPARE(QFontInfo(ClockFont()).family(), QString::fromUtf8(kBundledSansMono));
    }

    void sameAsTheToolkit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("twoFaces"); // the text is laid out from more than one face
        QTest::addColumn<bool>("first");    // nothing was drawn before: no pictures made yet
        const QString digits = QStringLiteral("0123456789-");
        QTest::newRow("moved by fractions of a pixel: the pictures")
            << digits << QTransform::fromTranslate(10.25, 3.625) << qreal(1) << kPictureRounding << false << false;
        QTest::newRow("scaled") << digits << QTransform::fromScale(1.5, 1.25) << qreal(1) << 0 << false << false;
        QTest::newRow("scaled down, moved")
            << digits << QTransform(0.75, 0, 0, 0.75, 7.5, 2.25) << qreal(1) << 0 << false << false;
        QTest::newRow("rotated") << digits << QTransform().translate(40, 20).rotate(8) << qreal(1) << 0 << false
                                 << false;
        QTest::newRow("device pixel ratio 2") << digits << QTransform() << qreal(2) << 0 << false << false;
        QTest::newRow("device pixel ratio 1.25")
            << digits << QTransform::fromTranslate(3, 1) << qreal(1.25) << 0 << false << false;
        const QString mixed = QStringLiteral("12%1-3").arg(FromAnotherFace());
        QTest::newRow("a character from another face")
            << mixed << QTransform::fromTranslate(10.25, 3.625) << qreal(1) << 0 << true << false;
        QTest::newRow("a character from another face, drawn first")
            << mixed << QTransform::fromTranslate(10.25, 3.625) << qreal(1) << 0 << true << true;
    }

    void sameAsTheToolkit()
    {
        QFETCH(QString, text);
        QFETCH(QTransform, transform);
        QFETCH(qreal, ratio);
        QFETCH(int, tolerance);
        QFETCH(bool, twoFaces);
        QFETCH(bool, first);
        const QFont font = ClockFont();
        if (twoFaces) {
            QVERIFY2(!text.contains(QChar()), "every character to hand is in the clocks' face");
            QVERIFY2(GlyphRuns(text, font) >= 2, qPrintable(text + " is laid out from one face here"));
        } else {
            QCOMPARE(GlyphRuns(text, font), 1);
        }
        const QPointF topLeft(24.5, 30.75);

        NumberGlyphs glyphs;
        if (!first) {
            // Pictures made before, of the clocks' digits drawn plainly, are not used for what
            // they cannot draw.
            QImage scratch = Canvas(1);
            QPainter painter(&scratch);
            glyphs.Draw(&painter, topLeft, QStringLiteral("0123456789-"), font, kInk);
        }
        QImage drawn = Canvas(ratio);
        {
            QPainter painter(&drawn);
            painter.setTransform(transform);
            glyphs.Draw(&painter, topLeft, text, font, kInk);
        }
        QImage toolkit = Canvas(ratio);
        {
            QPainter painter(&toolkit);
            painter.setTransform(transform);
            painter.setFont(font);
            painter.setPen(kInk);
            painter.drawText(QRectF(topLeft, QSizeF(560, 200)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             text);
        }
        QVERIFY(toolkit != Canvas(ratio));
        const QString difference = FirstDifference(drawn, toolkit, tolerance);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(NumberGlyphsTest)
#include "tst_number_glyphs.moc"
