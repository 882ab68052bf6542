// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The Windows look of the controls in both screens and layouts: text boxes with the sunken
// single border of the value boxes, and the focused button marked without a Tab first.
#include "tests/screens/both_screens.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

bool ShowAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    // The offscreen platform does not always activate a window that is shown again.
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Colours across the edge of a control, from the outside in, at the middle of each side.
QStringList EdgeColours(const QImage& picture, int depth)
{
    QStringList colours;
    const int w = picture.width();
    const int h = picture.height();
    for (int i = 0; i < depth; ++i) {
        for (const QPoint point :
             {QPoint(i, h / 2), QPoint(w / 2, i), QPoint(w - 1 - i, h / 2), QPoint(w / 2, h - 1 - i)})
            colours << QColor(picture.pixel(point)).name();
    }
    return colours;
}

} // namespace

class ControlLookTest : public QObject {
    Q_OBJECT

private slots:
    void textBoxSunkenLikeValueBoxes_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("screen");
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            QTest::addRow("%s0 name box", PairName(pair)) << pair << QStringLiteral("welcome");
            QTest::addRow("%s1 typing box", PairName(pair)) << pair << QStringLiteral("challenge");
        }
    }

    // The two pixels of the text box's edge have the colours of the value box's sunken edge
    // (dark then darkest on the top and left, light then lighter on the bottom and right),
    // and its inside starts right after them.
    void textBoxSunkenLikeValueBoxes()
    {
        QFETCH(LayoutPair, pair);
        QFETCH(QString, screen);
        BothScreens screens(pair);
        auto* box = screens.Screen(screen)->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* valueBox = screens.challenge.findChild<QLabel*>(QStringLiteral("Label6"));
        QVERIFY(box && valueBox);
        box->setEnabled(true);
        box->setText(QString());
        valueBox->setText(QString());
        const QImage boxPicture = box->grab().toImage();
        const QImage valuePicture = valueBox->grab().toImage();
        QCOMPARE(valueBox->frameWidth(), 2);
        QCOMPARE(EdgeColours(boxPicture, 2), EdgeColours(valuePicture, 2));
        const QString inside = box->palette().color(QPalette::Base).name();
        QCOMPARE(EdgeColours(boxPicture, 3).mid(8), QStringList(4, inside));
        const QStringList edge = EdgeColours(boxPicture, 2);
        QVERIFY2(edge.at(0) != edge.at(2), "the left and right edges differ: drawn sunken, not flat");
    }

    void focusedButtonMarked_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("elsewhere");
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            QTest::addRow("%s0 Enter", PairName(pair)) << pair << "welcome"
                                                       << "Command0"
                                                       << "Command1";
            QTest::addRow("%s0 Exit", PairName(pair)) << pair << "welcome"
                                                      << "Command1"
                                                      << "Command0";
            QTest::addRow("%s1 Start", PairName(pair)) << pair << "challenge"
                                                       << "Command1"
                                                       << "Command2";
            QTest::addRow("%s1 Play again", PairName(pair)) << pair << "challenge"
                                                            << "Command3"
                                                            << "Command1";
            QTest::addRow("%s1 Back", PairName(pair)) << pair << "challenge"
                                                      << "Command2"
                                                      << "Command1";
        }
    }

    // The button that holds the focus looks different from the same button without it, from
    // the moment the program gives it the focus: no Tab has been pressed in the window.
    void focusedButtonMarked()
    {
        QFETCH(LayoutPair, pair);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, elsewhere);
        BothScreens screens(pair);
        QWidget* window = screens.Screen(screen);
        QVERIFY(ShowAndActivate(window));
        auto* focused = window->findChild<QPushButton*>(button);
        auto* other = window->findChild<QPushButton*>(elsewhere);
        QVERIFY(focused && other);
        focused->setVisible(true);
        focused->setEnabled(true);

        other->setFocus(Qt::OtherFocusReason);
        QVERIFY(!focused->hasFocus());
        const QImage without = focused->grab().toImage();
        focused->setFocus(Qt::OtherFocusReason);
        QVERIFY(focused->hasFocus());
        const QImage with = focused->grab().toImage();
        QVERIFY2(with != without, "the focused button is marked");
        other->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focused->grab().toImage(), without);
        window->hide();
    }

    // Shown again (the welcome screen after Back), the window still marks its focused button.
    void markAfterShownAgain()
    {
        BothScreens screens(LayoutPair::Wide);
        QWidget* window = &screens.welcome;
        QVERIFY(ShowAndActivate(window));
        auto* enter = window->findChild<QPushButton*>(QStringLiteral("Command0"));
        auto* exit = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        const QImage without = enter->grab().toImage();
        window->hide();
        QVERIFY(ShowAndActivate(window));
        enter->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(enter->hasFocus());
        QVERIFY(enter->grab().toImage() != without);
        exit->setFocus(Qt::OtherFocusReason);
        QCOMPARE(enter->grab().toImage(), without);
    }

    // The emblem holds the focus when the welcome screen is shown and shows no mark.
    void emblemShowsNoMark_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::newRow("A0") << LayoutPair::Wide;
        QTest::newRow("B0") << LayoutPair::FourThree;
    }

    void emblemShowsNoMark()
    {
        QFETCH(LayoutPair, pair);
        BothScreens screens(pair);
        QVERIFY(ShowAndActivate(&screens.welcome));
        auto* emblem = screens.welcome.findChild<QLabel*>(QStringLiteral("picIcon"));
        QVERIFY(emblem->hasFocus());
        const QImage focused = emblem->grab().toImage();
        screens.welcome.findChild<QPushButton*>(QStringLiteral("Command0"))->setFocus(Qt::OtherFocusReason);
        QVERIFY(!emblem->hasFocus());
        QCOMPARE(emblem->grab().toImage(), focused);
    }
};

ZORVICK_BOTH_SCREENS_TEST_MAIN(ControlLookTest)
#include "tst_control_look.moc"
