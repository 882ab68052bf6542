// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Font substitutions of the Windows faces and the pixel sizes of the design fonts.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include "layouts/fonts/design_fonts.h"

using namespace zorvick;

namespace {

QFont DesignFont(const QString& family, int pixels, int weight)
{
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace

class DesignFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void substitutes_data()
    {
        QTest::addColumn<QString>("windowsFace");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("minimumWeight");
        // The Chinese faces are the carried cut-down ones (bundled_fonts.h).
        QTest::newRow("宋体") << QStringLiteral("宋体") << 400 << QStringLiteral("Zorvick Serif") << 400;
        QTest::newRow("宋体 bold") << QStringLiteral("宋体") << 700 << QStringLiteral("Zorvick Serif") << 700;
        QTest::newRow("SimSun") << QStringLiteral("SimSun") << 400 << QStringLiteral("Zorvick Serif") << 400;
        QTest::newRow("黑体") << QStringLiteral("黑体") << 700 << QStringLiteral("Zorvick Sans Mono") << 700;
        QTest::newRow("黑体 regular") << QStringLiteral("黑体") << 400 << QStringLiteral("Zorvick Sans Mono") << 400;
        QTest::newRow("SimHei") << QStringLiteral("SimHei") << 700 << QStringLiteral("Zorvick Sans Mono") << 700;
        QTest::newRow("Arial Black") << QStringLiteral("Arial Black") << 900 << QStringLiteral("Roboto Black") << 900;
    }

    // Each Windows face resolves to its installed stand-in, at the weight asked for.
    void substitutes()
    {
        QFETCH(QString, windowsFace);
        QFETCH(int, weight);
        QFETCH(QString, installed);
        QFETCH(int, minimumWeight);
        QVERIFY2(QFontDatabase::families().contains(installed), qPrintable(installed));
        QVERIFY(!QFontDatabase::families().contains(windowsFace));
        const QFont font = DesignFont(windowsFace, 29, weight);
        const QFontInfo info(font);
        QCOMPARE(info.family(), installed);
        QVERIFY2(info.weight() >= minimumWeight, qPrintable(QString::number(info.weight())));
        QCOMPARE(info.pixelSize(), 29);
        QVERIFY(QFont::substitutes(windowsFace).contains(installed, Qt::CaseInsensitive));
    }

    // Every Chinese character of the screens is in the face that draws it; none is a box.
    void chineseGlyphs_data()
    {
        QTest::addColumn<QString>("windowsFace");
        QTest::newRow("宋体") << QStringLiteral("宋体");
        QTest::newRow("黑体") << QStringLiteral("黑体");
    }

    void chineseGlyphs()
    {
        QFETCH(QString, windowsFace);
        const QString text = QStringLiteral("最好成绩荣誉等级姓名进入退出再玩一次开始返回持续时长秒规则学校√×");
        const QFont font = DesignFont(windowsFace, 32, 400);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName().toLower(), QFontInfo(font).family().toLower());
        const QFontMetrics metrics(font);
        for (const char32_t ch : text.toUcs4()) {
            const QString one = QString::fromUcs4(&ch, 1);
            QVERIFY2(metrics.inFontUcs4(ch), qPrintable(one));
            QVERIFY2(raw.supportsCharacter(ch), qPrintable(one));
        }
    }

    // The digit displays are sized for SimHei's digits, half as wide as a Chinese character.
    void halfWidthDigitsInHei()
    {
        const QFont font = DesignFont(QStringLiteral("黑体"), 80, 700);
        const QFontMetricsF metrics(font);
        for (QChar digit : QStringLiteral("0123456789"))
            QCOMPARE(qRound(metrics.horizontalAdvance(digit)), 40);
        QCOMPARE(qRound(metrics.horizontalAdvance(QStringLiteral("中"))), 80);
    }

    // Pixel sizes from fontPixelSize, weights from bold or fontWeight, whatever the dpi.
    void applyDesignFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QVariant>("pixelSize");
        QTest::addColumn<QVariant>("weight");
        QTest::addColumn<int>("expectedPixels");
        QTest::addColumn<int>("expectedWeight");
        QTest::newRow("Song 29 regular") << "宋体" << false << QVariant(29) << QVariant() << 29 << 400;
        QTest::newRow("Hei 267 bold") << "黑体" << true << QVariant(267) << QVariant() << 267 << 700;
        QTest::newRow("Arial Black 213 heavy") << "Arial Black" << true << QVariant(213) << QVariant(900) << 213 << 900;
        QTest::newRow("no size: untouched") << "宋体" << false << QVariant() << QVariant() << -1 << 400;
        QTest::newRow("negative size: untouched") << "宋体" << false << QVariant(-4) << QVariant() << -1 << 400;
        QTest::newRow("text size: untouched")
            << "宋体" << false << QVariant(QStringLiteral("big")) << QVariant() << -1 << 400;
        QTest::newRow("bad weight: kept bold") << "黑体" << true << QVariant(48) << QVariant(5000) << 48 << 700;
    }

    void applyDesignFonts()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QVariant, pixelSize);
        QFETCH(QVariant, weight);
        QFETCH(int, expectedPixels);
        QFETCH(int, expectedWeight);
        QWidget form;
        auto* label = new QLabel(QStringLiteral("0999"), &form);
        auto* button = new QPushButton(QStringLiteral("开 始"), &form);
        for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            QFont font;
            font.setFamilies({family});
            font.setBold(bold);
            control->setFont(font);
            if (pixelSize.isValid())
                control->setProperty("fontPixelSize", pixelSize);
            if (weight.isValid())
                control->setProperty("fontWeight", weight);
        }
        const int pointSizeBefore = label->font().pointSize();
        ApplyDesignFonts(&form);
        for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            QFont designFace = control->font();
            designFace.setFamilies({family});
            QCOMPARE(QFontInfo(control->font()).family(), QFontInfo(designFace).family());
            QCOMPARE(static_cast<int>(control->font().weight()), expectedWeight);
            if (expectedPixels > 0) {
                QCOMPARE(control->font().pixelSize(), expectedPixels);
                QCOMPARE(QFontInfo(control->font()).pixelSize(), expectedPixels);
            } else {
                QCOMPARE(control->font().pointSize(), pointSizeBefore);
            }
        }
    }

    // A text box's face comes from fontFamily, which stands above the face it inherits; an
    // empty fontFamily is reported and leaves the inherited face.
    void textBoxFaceFromFontFamily_data()
    {
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("installed");
        QTest::newRow("宋体") << QStringLiteral("宋体") << QStringLiteral("Zorvick Serif");
        QTest::newRow("黑体") << QStringLiteral("黑体") << QStringLiteral("Zorvick Sans Mono");
        QTest::newRow("empty: inherited Arial Black") << QString() << QStringLiteral("Roboto Black");
    }

    void textBoxFaceFromFontFamily()
    {
        QFETCH(QString, fontFamily);
        QFETCH(QString, installed);
        QWidget form;
        form.setFont(DesignFont(QStringLiteral("Arial Black"), 12, 400));
        auto* box = new QLineEdit(&form);
        box->setProperty("fontPixelSize", 56);
        box->setProperty("fontFamily", fontFamily);
        if (fontFamily.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "layouts: box has a bad fontFamily");
        box->setObjectName(QStringLiteral("box"));
        ApplyDesignFonts(&form);
        QCOMPARE(box->font().families(), QStringList{installed});
        QCOMPARE(box->font().pixelSize(), 56);
    }

    // A control of a design face names one family the machine has, with nothing to
    // substitute: the toolkit then finds it directly, without sorting every system face into
    // a fallback list for each size and weight.
    void controlsNameOneInstalledFamily_data()
    {
        QTest::addColumn<QString>("windowsFace");
        QTest::addColumn<QString>("installed");
        QTest::newRow("宋体") << QStringLiteral("宋体") << QStringLiteral("Zorvick Serif");
        QTest::newRow("SimSun") << QStringLiteral("SimSun") << QStringLiteral("Zorvick Serif");
        QTest::newRow("黑体") << QStringLiteral("黑体") << QStringLiteral("Zorvick Sans Mono");
        QTest::newRow("SimHei") << QStringLiteral("SimHei") << QStringLiteral("Zorvick Sans Mono");
        QTest::newRow("Arial Black") << QStringLiteral("Arial Black") << QStringLiteral("Roboto Black");
    }

    void controlsNameOneInstalledFamily()
    {
        QFETCH(QString, windowsFace);
        QFETCH(QString, installed);
        QWidget form;
        auto* label = new QLabel(QStringLiteral("0999"), &form);
        label->setFont(DesignFont(windowsFace, 12, 400));
        label->setProperty("fontPixelSize", 40);
        ApplyDesignFonts(&form);
        QCOMPARE(label->font().families(), QStringList{installed});
        QVERIFY(QFontDatabase::families().contains(installed));
        QVERIFY(QFont::substitutes(installed).isEmpty());
        QCOMPARE(QFontInfo(label->font()).family(), installed);
    }

    // Large digits in a label about their own height keep whole (they would sink below the
    // bottom if drawn from the top in a face with a taller ascent than SimHei's).
    void bigDigitsStayInside()
    {
        QWidget form;
        auto* label = new QLabel(QStringLiteral("0999"), &form);
        label->setGeometry(0, 0, 173, 80);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setAutoFillBackground(true);
        QFont font;
        font.setFamilies({QStringLiteral("黑体")});
        font.setBold(true);
        label->setFont(font);
        label->setProperty("fontPixelSize", 80);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(palette);
        ApplyDesignFonts(&form);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
        const QImage image = label->grab().toImage();
        int first = -1;
        int last = -1;
        int leftmost = image.width();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::blue)) {
                    if (first < 0)
                        first = y;
                    last = y;
                    leftmost = std::min(leftmost, x);
                }
            }
        }
        QVERIFY2(first > 0, qPrintable(QString::number(first)));
        QVERIFY2(last < 79, qPrintable(QString::number(last)));
        QVERIFY2(leftmost > 0, "the four digits fit the width");
    }

    // A text whose ink reaches far above its line (a letter under a stack of accents) is
    // still found whole and kept inside its label: the measure looks past the line as far
    // as the ink goes.
    void inkFarAboveItsLineStaysInside()
    {
        QWidget form;
        const QString stacked = QStringLiteral("A") + QString(8, QChar(0x0301));
        auto* label = new QLabel(stacked, &form);
        label->setGeometry(0, 0, 120, 120);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setFont(DesignFont(QStringLiteral("Arial Black"), 12, 900));
        label->setProperty("fontPixelSize", 24);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        ApplyDesignFonts(&form);
        const QImage image = label->grab().toImage();
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
            }
        }
        // The stack is taller than the line's ascent by more than half an em.
        QVERIFY2(last - first > 2 * 24, qPrintable(QStringLiteral("ink %1..%2").arg(first).arg(last)));
        QVERIFY2(first > 0, qPrintable(QString::number(first)));
        QVERIFY2(last < image.height() - 1, qPrintable(QString::number(last)));
    }
};

QTEST_MAIN(DesignFontsTest)
#include "tst_design_fonts.moc"
