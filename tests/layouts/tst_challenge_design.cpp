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

#include "layouts/design/design_build.h"
#include "layouts/design/design_shift.h"
#include "layouts/fonts/design_fonts.h"
#include "tests/layouts/challenge_design_table.h"
#include "tests/layouts/expected_control.h"
#include "ui_challenge.h"

using namespace zorvick;

namespace {

// Checks the generated challenge form against the shared table and then by its behaviour: what is
// painted, how Tab moves and what the accessible names are. BuildForm makes a new, fully designed
// form for each test that needs one, so texts, sizes or states changed in one test can't reach
// another. Font substitutions are registered once before the first test, ahead of any form being
// built. Painting is judged by grabbing widgets into images and looking for rows that contain the
// ink colour.
const std::span<const ExpectedControl> kControls = ChallengeDesignTable();

// The design is applied to controls that setupUi has created, so the order matters. The Ui object
// may go at the end: it just holds pointers to widgets that the form owns.
std::unique_ptr<QWidget> BuildForm(LayoutPair pair)
{
    auto form = std::make_unique<QWidget>();
    Ui::ChallengeDesign ui;
    ui.setupUi(form.get());
    ApplyDesign(form.get(), ChallengeShift(pair));
    return form;
}

// Rows (from the top of the picture) that hold at least one pixel of the colour.
std::pair<int, int> RowsWithColour(const QImage& image, QRgb colour)
{
    // Both stay -1 if the colour is nowhere, which callers must tell from row 0.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked out. The match is exact, so blended pixels at the edge of a glyph
            // don't count as ink.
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

// QtTest runs the private slots as tests; one whose name ends in _data supplies the rows for the
// slot of the same name without the ending.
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
        // An icon may return a smaller pixmap than asked for but doesn't scale up, so this shows
        // that it has a picture of at least 32 pixels.
        QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // Calls setupUi directly, because BuildForm would already have applied the design.
    void textBoxNamesNoFaceBeforeTheDesign()
    {
        QWidget form;
        Ui::ChallengeDesign ui;
        ui.setupUi(&form);
        CheckTextBoxesNameNoFace(&form);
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
        // A missing property converts to 0, so it fails here as well.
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
        // A later place in the list means higher in the stack.
        QVERIFY(order.indexOf(QStringLiteral("Label12")) > order.indexOf(QStringLiteral("Label3")));

        grade->setText(QStringLiteral("10"));
        form->resize(1366, 768);
        const QImage shot = form->grab().toImage();
        // The caption covers rows 88 to 120, so its centre is row 104 and the sample is taken at
        // 118, near its lower edge. Finding the caption's ground there shows that it covers
        // Label3.
        const QPoint inCaption = caption->geometry().center() + QPoint(0, caption->height() / 2 - 2);
        QCOMPARE(QColor(shot.pixel(inCaption)).name(), caption->palette().color(QPalette::Window).name());

        // Grabbed by itself, the label gives rows counted from its own top, without the caption
        // painted over it.
        const QImage alone = grade->grab().toImage();
        const auto [top, bottom] = RowsWithColour(alone, qRgb(0, 0, 255));
        QVERIFY2(top >= 0, "the grade is drawn");
        // The caption ends at row 120 and the grade label starts at 56, so the digits may begin at
        // row 65 of the label at the earliest.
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
        // Taken from the label, since the rows differ in colour: Label14 is "#0000ff", Label2
        // "#c0c0ff".
        const QColor ink = label->palette().color(QPalette::WindowText);
        const QImage alone = label->grab().toImage();
        const auto [top, bottom] = RowsWithColour(alone, ink.rgb());
        // Fails for 0, where digits touch the upper edge and may be cut, and for -1, where nothing
        // was drawn.
        QVERIFY2(top > 0, qPrintable(QStringLiteral("first ink row %1").arg(top)));
        QVERIFY2(bottom < label->height() - 1, qPrintable(QStringLiteral("last ink row %1").arg(bottom)));
    }

    // The layout travels as an int and is cast back in the test, which spares registering the enum
    // as a meta-type.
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
        // The shift moves the controls and leaves the form's size alone.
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
        // Until the window is active, focusWidget() may be null and the next line would
        // dereference it.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // The fourth Tab wraps round from Command2 to Command1, which puts the focus back where
        // the disabling step below needs it.
        const QStringList next{"Text1", "Command3", "Command2", "Command1"};
        for (const QString& name : next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        // Qt itself moves the focus on from a disabled widget; Screen::Disable in the fuzz model
        // follows the same order.
        form->findChild<QPushButton*>(QStringLiteral("Command1"))->setEnabled(false);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    }

    // The accessible names leave out the spaces that the visible texts use for layout: "开 始" is
    // announced as "开始".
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

// Creates the QApplication that widgets need before running the tests. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ChallengeDesignTest)
#include "tst_challenge_design.moc"
