// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The welcome screen's design (welcome.ui) against its design tables, in both layouts,
// and the launcher's form (launcher.ui).
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <memory>

#include "layouts/design/design_build.h"
#include "layouts/design/design_shift.h"
#include "layouts/design/maker_links.h"
#include "layouts/fonts/design_fonts.h"
#include "layouts/look/design_cursors.h"
#include "tests/layouts/expected_control.h"
#include "ui_launcher.h"
#include "ui_welcome.h"

using namespace zorvick;

namespace {

// Builds the generated welcome form and holds it against a table of expected controls, against
// colours read from grabbed pictures, and against its focus and pointer behaviour. Most tests get
// a fresh form from BuildForm, which turns the bare generated form into the finished screen for
// one layout, so no test sees another's changes. The table holds the wide layout's positions, and
// the other layout is checked as the same table moved left. Tests with a _data partner run once
// for each of its rows. The launcher's form is checked straight from its generated setup.
constexpr const char* kRed = "#ff0000";
constexpr const char* kNameBlue = "#0000c0";
constexpr const char* kLinkBlue = "#0000ff";
constexpr const char* kBlack = "#000000";

// Every control of the wide welcome screen, in the order the screen creates them.
// name, class, x, y, w, h, face, px, weight, underline, text colour, background,
// alignment, sunken border, design text
const std::array<ExpectedControl, 23> kControls{{
    {"Command1", "QPushButton", 1000, 448, 133, 40, kHei, 24, 400, false, nullptr, nullptr, kNone, false, "退  出"},
    {"Text1", "QLineEdit", 896, 224, 240, 64, kSong, 56, 400, false, kNameBlue, nullptr, kCentre, false, "Text1"},
    {"Command0", "QPushButton", 1000, 384, 133, 40, kHei, 24, 400, false, nullptr, nullptr, kNone, false, "进  入"},
    {"picIcon", "QLabel", 544, 184, 304, 304, nullptr, 0, 0, false, nullptr, "#c0c0c0", kLeft, false, nullptr},
    {"Label18", "QLabel", 200, 448, 333, 33, kSong, 24, 400, false, nullptr, nullptr, kLeft, false,
     "每100个数字为一级,最高十级"},
    {"Label23", "QLabel", 608, 104, 129, 41, kHei, 29, 700, false, kRed, nullptr, kLeft, false, "(第一版)"},
    {"Label8", "QLabel", 872, 352, 80, 40, kSong, 32, 400, false, nullptr, nullptr, kLeft, false, "学校"},
    {"Label22", "QLabel", 872, 292, 80, 40, kSong, 32, 400, false, nullptr, nullptr, kLeft, false, "姓名"},
    {"Label17", "QLabel", 200, 392, 333, 33, kSong, 24, 400, false, nullptr, nullptr, kLeft, false,
     "两次按键的间隔不能超过2秒"},
    {"Label16", "QLabel", 200, 340, 333, 33, kSong, 24, 400, false, nullptr, nullptr, kLeft, false,
     "数字输入后不能修改"},
    {"Label15", "QLabel", 200, 288, 333, 33, kSong, 24, 400, false, nullptr, nullptr, kLeft, false,
     "数字输入后按回车键确认"},
    {"Label14", "QLabel", 200, 244, 333, 25, kSong, 24, 400, false, nullptr, nullptr, kLeft, false,
     "从1开始连续输入自然数"},
    {"Label13", "QLabel", 208, 184, 267, 33, kHei, 29, 700, false, nullptr, nullptr, kLeft, false, "规则:"},
    {"Label10", "QLabel", 960, 352, 200, 72, kSong, 32, 400, false, kNameBlue, nullptr, kCentre, false, "Label10"},
    {"Label4", "QLabel", 496, 664, 321, 33, kSong, 21, 400, false, nullptr, nullptr, kCentre, false, "2019-1-10"},
    {"Label3", "QLabel", 656, 576, 333, 33, kSong, 24, 400, true, kLinkBlue, nullptr, kLeft, false, kMakerLink2},
    {"Label12", "QLabel", 352, 620, 267, 27, kSong, 29, 400, false, kBlack, nullptr, kLeft, false, "制作"},
    {"Label11", "QLabel", 352, 576, 267, 27, kSong, 29, 400, false, kBlack, nullptr, kLeft, false, "策划"},
    {"Label7", "QLabel", 968, 296, 149, 40, kSong, 32, 400, false, kNameBlue, nullptr, kCentre, false, "姓名"},
    {"Label6", "QLabel", 896, 184, 240, 40, kSong, 32, 400, false, nullptr, nullptr, kLeft, false, "姓名"},
    {"Line1", "QFrame", 248, 549, 864, 6, nullptr, 0, 0, false, nullptr, "#808080", kNone, false, nullptr},
    {"Label1", "QLabel", 656, 624, 333, 33, kSong, 24, 400, true, kLinkBlue, nullptr, kLeft, false, kMakerLink1},
    {"lblTitle", "QLabel", 240, 24, 859, 79, kHei, 64, 700, false, kRed, nullptr, kCentre, false, "lblTitle"},
}};

// The steps must keep this order: setupUi creates the child widgets that the design and then the
// cursors are applied to. The local ui only points at those widgets; they belong to the form, so
// they outlive it and go when the returned pointer does.
std::unique_ptr<QWidget> BuildForm(LayoutPair pair)
{
    auto form = std::make_unique<QWidget>();
    Ui::WelcomeDesign ui;
    ui.setupUi(form.get());
    ApplyDesign(form.get(), WelcomeShift(pair));
    ApplyDesignCursors(form.get());
    return form;
}

} // namespace

class WelcomeDesignTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other tests, so the substitutions are in place before any form
    // is built and its fonts are looked up.
    void initTestCase() { RegisterFontSubstitutions(); }

    void window()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(form->windowTitle(), QStringLiteral("FormA0"));
        QCOMPARE(form->size(), QSize(1296, 705));
        // A missing icon would give a null pixmap of size 0x0, so the size alone shows that the
        // form has one.
        QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // Uses setupUi alone, since BuildForm would already have applied the design and the check is
    // about the state before that.
    void textBoxNamesNoFaceBeforeTheDesign()
    {
        QWidget form;
        Ui::WelcomeDesign ui;
        ui.setupUi(&form);
        CheckTextBoxesNameNoFace(&form);
    }

    // Each row carries an index into kControls rather than the expected values, and controls()
    // looks the entry up again. A failure is thereby reported for one control and the rest are
    // still checked.
    void controls_data() { AddControlRows(kControls); }

    void controls()
    {
        QFETCH(int, row);
        const auto form = BuildForm(LayoutPair::Wide);
        CheckControl(form.get(), kControls[static_cast<size_t>(row)]);
    }

    // The order of kControls counts here as well as its contents, so moving an entry in the table
    // changes what this test expects.
    void stackingAndNoOtherControls()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        CheckStackedInCreationOrder(form.get(), kControls);
        // A property that is not set converts to 0, so expecting 1 also shows that it is there.
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("Line1"))->property("controlArrayIndex").toInt(), 1);
    }

    // The only overlap: the Enter button over the lower part of Label10, and it shows.
    void enterButtonOverLabel10()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        form->resize(1366, 768);
        auto* label = form->findChild<QLabel*>(QStringLiteral("Label10"));
        auto* button = form->findChild<QPushButton*>(QStringLiteral("Command0"));
        // By the table the whole button lies inside the label: x 1000 to 1132 and y 384 to 423,
        // within 960 to 1159 and 352 to 423. The overlap is then the button's own rectangle.
        const QRect overlap = label->geometry() & button->geometry();
        QVERIFY(!overlap.isEmpty());
        label->setText(QString());
        const QImage shot = form->grab().toImage();
        const QImage alone = button->grab().toImage();
        // The form's picture and the button's picture have different origins, so the button's
        // position is subtracted for the second one. With the table's numbers the centre is
        // 1066,403 in the form and 66,19 in the button.
        const QPoint inButton = overlap.center();
        QCOMPARE(shot.pixel(inButton), alone.pixel(inButton - button->pos()));
    }

    void links()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QString::fromLatin1(kMakerLink2));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString::fromLatin1(kMakerLink1));
        // Were the two addresses equal, the comparisons above would pass even with the labels
        // swapped.
        QVERIFY(QString::fromLatin1(kMakerLink1) != QString::fromLatin1(kMakerLink2));
        for (const char* link : {kMakerLink1, kMakerLink2}) {
            const QString address = QString::fromLatin1(link);
            QVERIFY2(address.startsWith(QLatin1String("https://")) || address.startsWith(QLatin1String("http://")),
                     link);
            QVERIFY2(!address.contains(QLatin1Char(' ')), link);
        }
    }

    // The two addresses show whole and underlined: some row of each label is blue for most of
    // the text's width.
    void linksUnderlined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << QStringLiteral("Label1");
        QTest::newRow("Label3") << QStringLiteral("Label3");
    }

    // Counts the blue pixels in each row of the label and keeps the highest count. Letters leave
    // gaps between their strokes, so only an underline can bring a row close to the full width of
    // the text.
    void linksUnderlined()
    {
        QFETCH(QString, name);
        const auto form = BuildForm(LayoutPair::Wide);
        auto* label = form->findChild<QLabel*>(name);
        const QImage alone = label->grab().toImage();
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        // The text must fit, or its end would be cut off and the address would not show whole.
        QVERIFY(textWidth < label->width());
        int longest = 0;
        for (int y = 0; y < alone.height(); ++y) {
            int blue = 0;
            for (int x = 0; x < alone.width(); ++x) {
                const QColor c = alone.pixelColor(x, y);
                // The limits leave some room around the link colour #0000ff, so slightly blended
                // pixels still count.
                if (c.blue() > 200 && c.red() < 80 && c.green() < 80)
                    ++blue;
            }
            longest = std::max(longest, blue);
        }
        // Integer arithmetic: for a text 300 pixels wide the limit is 270, and the longest row
        // needs at least 271 blue pixels.
        QVERIFY2(longest > textWidth * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(longest).arg(textWidth)));
    }

    // The tool tip asks for at most 4 digits or 4 Chinese characters, yet the box itself must not
    // enforce that: 32767 is QLineEdit's default maximum length, and there must be no validator.
    // Setting a limit on the widget would break this test.
    void nameBox()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QCOMPARE(box->toolTip(), QStringLiteral("请输入不大于4位数字或4个汉字"));
        QVERIFY(box->maxLength() >= 32767);
        QVERIFY(box->validator() == nullptr);
    }

    // The label is 304x304 in the table and the picture 300x300, so scaled contents would stretch
    // it. The picture has to keep its own size and sit at the top left.
    void emblem()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        auto* picture = form->findChild<QLabel*>(QStringLiteral("picIcon"));
        QCOMPARE(picture->pixmap().size(), QSize(300, 300));
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    }

    // The line: 6 pixels of #808080 from x 248 to 1112 centred on y 552 (160 further left in B0).
    void line_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("left");
        // The layout travels through the table as an int and is cast back in line(). The second
        // left edge is the first less the shift: 248 - 160 = 88.
        QTest::newRow("A0") << static_cast<int>(LayoutPair::Wide) << 248;
        QTest::newRow("B0") << static_cast<int>(LayoutPair::FourThree) << 88;
    }

    void line()
    {
        QFETCH(int, pair);
        QFETCH(int, left);
        const auto form = BuildForm(static_cast<LayoutPair>(pair));
        form->resize(1366, 768);
        const QImage shot = form->grab().toImage();
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        // The line is 864 pixels wide, so these are its first column, one in the middle and its
        // last: 248, 680 and 1111 in the wide layout. Rows 549 to 554 are its six rows, and 548
        // and 555 lie just outside it.
        for (int x : {left, left + 432, left + 863}) {
            for (int y = 549; y <= 554; ++y)
                QCOMPARE(shot.pixel(x, y), grey);
            QVERIFY(shot.pixel(x, 548) != grey);
            QVERIFY(shot.pixel(x, 555) != grey);
        }
        // One pixel beyond each end, at 247 and 1112 in the wide layout, must not be grey, which
        // pins the length as well as the position.
        QVERIFY(shot.pixel(left - 1, 552) != grey);
        QVERIFY(shot.pixel(left + 864, 552) != grey);
    }

    void shiftedLayout_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<int>("dx");
        QTest::newRow("A0") << static_cast<int>(LayoutPair::Wide) << 0;
        QTest::newRow("B0") << static_cast<int>(LayoutPair::FourThree) << 160;
    }

    // The expected place of a control is its table position less dx, so Label14 at x 200 belongs
    // at 40 in the 4:3 layout. The row with dx 0 checks the table as it stands.
    void shiftedLayout()
    {
        QFETCH(int, pair);
        QFETCH(int, dx);
        const auto form = BuildForm(static_cast<LayoutPair>(pair));
        CheckShiftedLeft(form.get(), kControls, dx);
    }

    void tabOrder()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(TabChain(form.get()), (QStringList{"picIcon", "Command0", "Text1", "Command1"}));
        // The emblem is the one label in the tab chain. The others, the two link labels included,
        // must not take the focus, or Tab would stop at them.
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->objectName() != QLatin1String("picIcon"))
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    // Shown, the focus starts on the emblem and Tab goes to Enter, the name box and Exit.
    void focusWhenShown()
    {
        const auto form = BuildForm(LayoutPair::FourThree);
        form->show();
        form->activateWindow();
        // A widget has the application's focus only while its window is active. Without this wait
        // focusWidget() could be null, and the lines below use it unchecked.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picIcon"));
        // Each key goes to whichever widget has the focus at that moment, so the order of the
        // names matters. The fourth Tab must lead back to the emblem, which shows that the chain
        // closes.
        for (const char* name : {"Command0", "Text1", "Command1", "picIcon"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    // The pointers: the pointing hand over the six rule texts, the link hand over the links.
    void pointers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");
        for (const char* rule : {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18"})
            QTest::newRow(rule) << QString::fromLatin1(rule) << false;
        QTest::newRow("Label1") << QStringLiteral("Label1") << true;
        QTest::newRow("Label3") << QStringLiteral("Label3") << true;
    }

    void pointers()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        const auto form = BuildForm(LayoutPair::Wide);
        const QWidget* label = form->findChild<QWidget*>(name);
        // cursor() falls back to the parent's pointer when a widget has none of its own, so this
        // attribute is what shows that the label itself was given one.
        QVERIFY(label->testAttribute(Qt::WA_SetCursor));
        const QCursor expected = link ? LinkHandCursor() : PointingHandCursor();
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label->cursor().hotSpot(), expected.hotSpot());
        // Both hands are bitmap cursors with the same hot spot, so only the picture tells them
        // apart.
        QCOMPARE(label->cursor().pixmap().toImage(), expected.pixmap().toImage());
    }

    void noPointerElsewhere()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        // These are the names listed in pointers_data(); a label that gains or loses a hand has to
        // be changed in both places.
        const QStringList withPointer{"Label13", "Label14", "Label15", "Label16",
                                      "Label17", "Label18", "Label1",  "Label3"};
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            // Other shapes are allowed, such as the text cursor of a line edit. As children
            // inherit the pointer, a hand set on the form itself would show up here too.
            if (!withPointer.contains(control->objectName()))
                QVERIFY2(control->cursor().shape() != Qt::BitmapCursor, qPrintable(control->objectName()));
        }
    }

    // The buttons' visible texts have two spaces between their characters; the accessible names
    // must be without them. The text box has no caption of its own, so it is named after what is
    // typed into it.
    void accessibleNames()
    {
        const auto form = BuildForm(LayoutPair::Wide);
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Command0"))->accessibleName(), QStringLiteral("进入"));
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("Command1"))->accessibleName(), QStringLiteral("退出"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->accessibleName(), QStringLiteral("姓名"));
    }

    void launcher()
    {
        QWidget form;
        Ui::LauncherDesign ui;
        ui.setupUi(&form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.size(), QSize(841, 510));
        // No child objects at all, so neither a control nor a layout may be added to this form.
        QVERIFY(form.children().isEmpty());
        // QIcon has no equality operator, so both icons are rendered at 32x32 and their pictures
        // compared.
        QCOMPARE(form.windowIcon().pixmap(32, 32).toImage(),
                 QIcon(QStringLiteral(":/pictures/program_icon.png")).pixmap(32, 32).toImage());
    }
};

QTEST_MAIN(WelcomeDesignTest)
#include "tst_welcome_design.moc"
