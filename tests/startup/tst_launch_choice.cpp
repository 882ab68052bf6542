// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/launch_choice.h"

#include <QTest>

using namespace zorvick;

// Runs ChooseLaunch over a table of screen sizes and compares the display-switch flag, the layout
// and the requested size it returns. Each row gives the width and height as text, as the function
// takes them, plus whether the saved file was written; the remaining columns are the expected
// results. The metatype declaration lets LayoutPair travel through the table as a column of its
// own type.
Q_DECLARE_METATYPE(LayoutPair)

class LaunchChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesModeAndLayout_data();
    void choosesModeAndLayout();
};

void LaunchChoiceTest::choosesModeAndLayout_data()
{
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<bool>("switchDisplay");
    // Only the width is listed, since the height is expected to be 768 in each compared row. A 0
    // here means the requested size is not compared.
    QTest::addColumn<int>("requestedWidth");
    QTest::addColumn<LayoutPair>("layout");

    const LayoutPair wide = LayoutPair::Wide;
    const LayoutPair fourThree = LayoutPair::FourThree;
    QTest::newRow("1920x1080 (0.5625): 1366x768, wide") << "1920"
                                                        << "1080" << true << true << 1366 << wide;
    QTest::newRow("1366x768: asked for again, wide") << "1366"
                                                     << "768" << true << true << 1366 << wide;
    QTest::newRow("1024x768 (exactly 0.75): 4:3") << "1024"
                                                  << "768" << true << true << 1024 << fourThree;
    QTest::newRow("800x600 (exactly 0.75): 4:3") << "800"
                                                 << "600" << true << true << 1024 << fourThree;
    QTest::newRow("1600x1200 (exactly 0.75): 4:3") << "1600"
                                                   << "1200" << true << true << 1024 << fourThree;
    QTest::newRow("1280x1024 (0.8): 4:3") << "1280"
                                          << "1024" << true << true << 1024 << fourThree;
    QTest::newRow("portrait 1080x1920: 4:3") << "1080"
                                             << "1920" << true << true << 1024 << fourThree;
    // The two rows around the limit: 3000/4001 is about 0.7498, just under 0.75, so wide;
    // 3000/3999 is about 0.7502, just over it, so 4:3.
    QTest::newRow("just wider than 4:3 (4001x3000)") << "4001"
                                                     << "3000" << true << true << 1366 << wide;
    QTest::newRow("just narrower than 4:3 (3999x3000)") << "3999"
                                                        << "3000" << true << true << 1024 << fourThree;
    QTest::newRow("width 0: no switch, 4:3") << "0"
                                             << "1080" << true << false << 0 << fourThree;
    QTest::newRow("0x0: no switch, 4:3") << "0"
                                         << "0" << true << false << 0 << fourThree;
    // Without the saved file the display must not be switched, yet the layout and requested size
    // still follow the screen's shape.
    QTest::newRow("file not written, wide screen: no switch, wide") << "1920"
                                                                    << "1080" << false << false << 1366 << wide;
    QTest::newRow("file not written, 4:3 screen: no switch, 4:3") << "1280"
                                                                  << "1024" << false << false << 1024 << fourThree;
    // A zero height alone also rules out the switch, but the result stays wide with 1366
    // requested, unlike the zero-width rows.
    QTest::newRow("height 0: no switch") << "1920"
                                         << "0" << true << false << 1366 << wide;
}

void LaunchChoiceTest::choosesModeAndLayout()
{
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    QFETCH(bool, fileWritten);
    QFETCH(bool, switchDisplay);
    QFETCH(int, requestedWidth);
    QFETCH(LayoutPair, layout);

    const LaunchChoice choice = ChooseLaunch(widthText.toStdString(), heightText.toStdString(), fileWritten);

    QCOMPARE(choice.switchDisplay, switchDisplay);
    QCOMPARE(choice.layout, layout);
    // Rows with width 0 skip this, so they pin down only the flag and the layout.
    if (requestedWidth != 0) {
        QCOMPARE(choice.requestedWidth, static_cast<float>(requestedWidth));
        QCOMPARE(choice.requestedHeight, 768.0f);
    }
}

QTEST_GUILESS_MAIN(LaunchChoiceTest)
#include "tst_launch_choice.moc"
