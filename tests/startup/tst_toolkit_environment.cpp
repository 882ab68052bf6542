// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The toolkit's environment as the program sets it: every text of the screens, at its
// design size and fitted to a large screen, is small enough for the glyph cache, so a
// repaint of the clocks or the typing box never draws glyph outlines again.
#include "design_fit.h"
#include "design_fonts.h"
#include "layout_pair.h"
#include "toolkit_environment.h"
#include "ui_challenge.h"
#include "ui_welcome.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace zorvick;

namespace {

// The largest font pixel size on a built, fitted form.
template <typename Design> int LargestTextPixels(const DesignFit& fit)
{
    auto form = std::make_unique<QWidget>();
    Design ui;
    ui.setupUi(form.get());
    ApplyDesignFonts(form.get());
    ApplyDesignFit(form.get(), fit);
    int largest = form->font().pixelSize();
    for (const QWidget* control : form->findChildren<QWidget*>())
        largest = std::max(largest, control->font().pixelSize());
    return largest;
}

} // namespace

class ToolkitEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void everyDesignTextFitsTheGlyphCache_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::newRow("as drawn") << 0 << 0;
        QTest::newRow("fitted to 1920x1080") << 1920 << 1080;
        QTest::newRow("fitted to 3840x2160") << 3840 << 2160;
    }

    void everyDesignTextFitsTheGlyphCache()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        const int limit = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        QCOMPARE(limit, kMaxCachedGlyphPixels);
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            const int designWidth = DesignModeWidth(pair);
            const DesignFit fit = screenWidth == 0
                                      ? DesignFit{}
                                      : FitDesignToScreen(designWidth, kDesignModeHeight, screenWidth, screenHeight);
            const int challenge = LargestTextPixels<Ui::ChallengeDesign>(fit);
            const int welcome = LargestTextPixels<Ui::WelcomeDesign>(fit);
            // The typing box's 267 px, scaled: the test would pass vacuously on unsized fonts.
            QVERIFY2(challenge >= MapFontPixels(267, fit), qPrintable(QString::number(challenge)));
            QVERIFY2(challenge <= limit, qPrintable(QString::number(challenge)));
            QVERIFY2(welcome <= limit, qPrintable(QString::number(welcome)));
        }
    }

    // The X11 platform sends window pictures over the connection: with shared memory each
    // repaint of the clocks would wait for a round trip to the server first.
    void noSharedMemoryPictures()
    {
        qunsetenv("QT_XCB_NO_MITSHM");
        PrepareToolkitEnvironment();
        QVERIFY(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    }

    void anExplicitLimitIsKept()
    {
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", "32");
        PrepareToolkitEnvironment();
        QCOMPARE(qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE"), 32);
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(kMaxCachedGlyphPixels));
    }
};

int main(int argc, char** argv)
{
    zorvick::PrepareToolkitEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorvick::RegisterFontSubstitutions();
    ToolkitEnvironmentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolkit_environment.moc"
