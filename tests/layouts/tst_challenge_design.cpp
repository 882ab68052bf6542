// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The challenge screen's design (challenge.ui) against its design tables, in both layouts.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>

#include "design_fonts.h"
#include "design_shift.h"
#include "expected_control.h"
#include "ui_challenge.h"

using namespace zorvick;

namespace {

constexpr const char* kSong = "宋体";
constexpr const char* kHei = "黑体";
constexpr const char* kArialBlack = "Arial Black";
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kNone = {};
constexpr const char* kCaptionBlue = "#0000c0";
constexpr const char* kWhite = "#ffffff";

// Every control of the wide challenge screen, in the order the screen creates them.
// name, class, x, y, w, h, face, px, weight, underline, text colour, background,
// alignment, sunken border, design text
constexpr std::array<ExpectedControl, 27> kControls{{
    {"Command2", "QPushButton", 160, 608, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "返 回"},
    {"Command3", "QPushButton", 1016, 360, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "再玩一次"},
    {"Command1", "QPushButton", 1016, 416, 132, 40, kSong, 29, 700, false, nullptr, nullptr, kNone, false, "开 始"},
    {"Text1", "QLineEdit", 464, 360, 537, 269, kHei, 267, 700, false, "#ff0000", nullptr, kRight, false, "3789"},
    {"Label25", "QLabel", 808, 120, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "姓    名"},
    {"Label24", "QLabel", 1044, 250, 16, 36, kSong, 32, 400, false, kCaptionBlue, kWhite, kCentre, false, "."},
    {"Label23", "QLabel", 1062, 240, 59, 49, kSong, 48, 400, false, kCaptionBlue, kWhite, kCentre, true, "88"},
    {"Label22", "QLabel", 1120, 256, 33, 41, kSong, 29, 400, false, kCaptionBlue, nullptr, kRight, false, "秒"},
    {"Label21", "QLabel", 936, 240, 105, 49, kSong, 48, 400, false, kCaptionBlue, kWhite, kRight, true, "8888"},
    {"Label20", "QLabel", 808, 256, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "持续时长"},
    {"Label6", "QLabel", 936, 168, 201, 57, kSong, 56, 400, false, kCaptionBlue, kWhite, kCentre, true, "9999"},
    {"Label5", "QLabel", 808, 184, 121, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kLeft, false, "最好成绩"},
    {"Label17", "QLabel", 232, 344, 43, 80, kSong, 80, 700, false, nullptr, nullptr, kLeft, false, ":"},
    {"Label16", "QLabel", 324, 160, 36, 80, kSong, 80, 700, false, "#0000ff", nullptr, kLeft, false, "."},
    {"Label15", "QLabel", 152, 344, 61, 80, kHei, 80, 700, false, nullptr, nullptr, kRight, false, "7"},
    {"Label14", "QLabel", 152, 160, 173, 80, kHei, 80, 700, false, "#0000ff", nullptr, kRight, false, "0999"},
    {"Label13", "QLabel", 352, 160, 93, 80, kHei, 80, 700, false, "#0000ff", nullptr, kRight, false, "00"},
    {"Label12", "QLabel", 504, 88, 289, 33, kSong, 29, 400, false, kCaptionBlue, nullptr, kCentre, false,
     "荣 誉 等  级"},
    {"Label8", "QLabel", 936, 96, 201, 53, kHei, 48, 700, false, kCaptionBlue, kWhite, kCentre, true, "Label8"},
    {"Label11", "QLabel", 352, 248, 93, 80, kHei, 80, 700, false, "#c0c0ff", nullptr, kRight, false, "00"},
    {"Label10", "QLabel", 332, 248, 36, 80, kSong, 80, 700, false, "#c0c0ff", nullptr, kLeft, false, "."},
    {"Label2", "QLabel", 255, 248, 77, 80, kHei, 80, 700, false, "#c0c0ff", nullptr, kRight, false, "0"},
    {"Label9", "QLabel", 1032, 504, 113, 113, kHei, 133, 700, false, "#ff0000", nullptr, kRight, false, "√"},
    {"Label7", "QLabel", 176, 16, 927, 65, kHei, 64, 700, false, "#ff0000", nullptr, kCentre, false, "Label7"},
    {"Label4", "QLabel", 160, 448, 297, 131, kHei, 133, 700, false, "#ff8000", nullptr, kRight, false, "2789"},
    {"Label1", "QLabel", 464, 640, 537, 41, kHei, 32, 700, false, "#ff0000", nullptr, kCentre, false, "Label1"},
    {"Label3", "QLabel", 512, 56, 289, 249, kArialBlack, 213, 900, false, "#0000ff", nullptr, kCentre, false, ""},
}};

std::unique_ptr<QWidget> BuildForm(LayoutPair pair)
{
    auto form = std::make_unique<QWidget>();
    Ui::ChallengeDesign ui;
    ui.setupUi(form.get());
    ApplyDesignFonts(form.get());
    ShiftControlsLeft(form.get(), ChallengeShift(pair));
    return form;
}

// Rows (from the top of the picture) that hold at least one pixel of the colour.
std::pair<int, int> RowsWithColour(const QImage& image, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class ChallengeDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void window()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(form->windowTitle(), QStringLiteral("FormA1"));
        QCOMPARE(form->size(), QSize(1287, 695));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    void controls_data() { AddControlRows(kControls); }

    void controls()
    {
        QFETCH(int, row);
        const auto form = BuildForm(LayoutPair::Wide);
        CheckControl(form.get(), kControls[static_cast<size_t>(row)]);
    }

    // Nothing but the table's controls, and they stack in the reverse of their creation order:
    // the earlier created on top, so the list from bottom to top is the creation order reversed.
    void stackingAndNoOtherControls()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        CheckStackedInCreationOrder(form.get(), kControls);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label9"))->property("controlArrayIndex").toInt(), 10);
    }

    // Label12, the caption of the grade, lies over the top band of Label3 and is painted
    // there; the grade's digits stay below it.
    void gradeCaptionOverGrade()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        auto* grade = form->findChild<QLabel*>(QStringLiteral("Label3"));
        auto* caption = form->findChild<QLabel*>(QStringLiteral("Label12"));
        QVERIFY(grade->geometry().intersects(caption->geometry()));
        const QStringList order = ChildNames(form.get());
        QVERIFY(order.indexOf(QStringLiteral("Label12")) > order.indexOf(QStringLiteral("Label3")));

        grade->setText(QStringLiteral("10"));
        form->resize(1366, 768);
        const QImage shot = form->grab().toImage();
        const QPoint inCaption = caption->geometry().center() + QPoint(0, caption->height() / 2 - 2);
        QCOMPARE(QColor(shot.pixel(inCaption)).name(), caption->palette().color(QPalette::Window).name());

        const QImage alone = grade->grab().toImage();
        const auto [top, bottom] = RowsWithColour(alone, qRgb(0, 0, 255));
        QVERIFY2(top >= 0, "the grade is drawn");
        QVERIFY2(top > caption->geometry().bottom() - grade->y(),
                 qPrintable(QStringLiteral("grade digits start at row %1, under the caption").arg(top)));
        QVERIFY(bottom < grade->height() - 1);
    }

    // Digits of 80 px in labels 80 px high: whole, neither cut at the top nor at the bottom.
    void clockDigitsFitTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("elapsed seconds") << "Label14"
                                         << "0999";
        QTest::newRow("elapsed hundredths") << "Label13"
                                            << "00";
        QTest::newRow("gap seconds") << "Label2"
                                     << "8";
        QTest::newRow("latest number") << "Label4"
                                       << "2789";
    }

    void clockDigitsFitTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto form = BuildForm(LayoutPair::Wide);
        auto* label = form->findChild<QLabel*>(name);
        label->setText(text);
        const QColor ink = label->palette().color(QPalette::WindowText);
        const QImage alone = label->grab().toImage();
        const auto [top, bottom] = RowsWithColour(alone, ink.rgb());
        QVERIFY2(top > 0, qPrintable(QStringLiteral("first ink row %1").arg(top)));
        QVERIFY2(bottom < label->height() - 1, qPrintable(QStringLiteral("last ink row %1").arg(bottom)));
    }

    void shiftedLayout_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("dx");
        QTest::newRow("A1") << static_cast<int>(LayoutPair::Wide) << 0;
        QTest::newRow("B1") << static_cast<int>(LayoutPair::FourThree) << 144;
    }

    void shiftedLayout()
    {
        QFETCH(int, pair);
        QFETCH(int, dx);
        const auto form = BuildForm(static_cast<LayoutPair>(pair));
        CheckShiftedLeft(form.get(), kControls, dx);
        QCOMPARE(form->size(), QSize(1287, 695));
    }

    void tabOrder()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(TabChain(form.get()), (QStringList{"Command1", "Text1", "Command3", "Command2"}));
        for (const QLabel* label : form->findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // Shown, the focus starts on Start and Tab walks the tab order; when the focused Start
    // button is disabled the focus passes on to the typing box.
    void focusWhenShown()
    {
        const auto form = BuildForm(LayoutPair::FourThree);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        const QStringList next{"Text1", "Command3", "Command2", "Command1"};
        for (const QString& name : next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        form->findChild<QPushButton*>(QStringLiteral("Command1"))->setEnabled(false);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    }

    void accessibleNames()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->accessibleName(), QStringLiteral("输入框"));
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Command1"))->accessibleName(), QStringLiteral("开始"));
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Command3"))->accessibleName(),
                 QStringLiteral("再玩一次"));
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Command2"))->accessibleName(), QStringLiteral("返回"));
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("Label5"))->accessibleName().isEmpty());
    }
};

QTEST_MAIN(ChallengeDesignTest)
#include "tst_challenge_design.moc"
