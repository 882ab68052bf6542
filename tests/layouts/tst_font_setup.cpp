// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The fonts set up during the start-up, as main does it: the configuration read on a second
// thread begun before the QApplication exists, the design fonts registered on the main
// thread before any screen is built.
#include "layouts/fonts/bundled_fonts.h"
#include "layouts/fonts/font_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <chrono>
#include <future>

using namespace zorvick;

class FontSetupTest : public QObject {
    Q_OBJECT

public:
    // `startup` was started as the program starts it: before the QApplication.
    explicit FontSetupTest(FontSetup* startup) : startup_(startup) {}

private slots:
    // The second thread touches none of the toolkit's fonts: once it is done nothing of the
    // design fonts is registered yet. ReadyDesignFonts() then registers them: the carried
    // faces in the font database, drawing their own family, the design faces' names standing
    // for them first, and the design face of "宋体" as the default font, while tooltips and
    // menus keep the font they had.
    void designFontsReadyOnTheMainThread()
    {
        startup_->Wait();
        QVERIFY(QFont::substitutes(QStringLiteral("SimHei")).isEmpty());
        QVERIFY(!QFontDatabase::families().contains(QLatin1String(kBundledSansMono)));
        const QFont tooltip = QApplication::font("QTipLabel");
        const QFont menu = QApplication::font("QMenu");
        QVERIFY(QApplication::font().pixelSize() != 24);
        startup_->ReadyDesignFonts();
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QLatin1String(kBundledSerif)));
        QVERIFY(families.contains(QLatin1String(kBundledSansMono)));
        QCOMPARE(QFontInfo(QFont(QLatin1String(kBundledSerif))).family(), QLatin1String(kBundledSerif));
        QVERIFY(IsBundledFamily(QFont::substitutes(QStringLiteral("宋体")).value(0)));
        QVERIFY(IsBundledFamily(QFont::substitutes(QStringLiteral("SimHei")).value(0)));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QFontInfo(QFont(QStringLiteral("宋体"))).family());
        QCOMPARE(QApplication::font().pixelSize(), 24);
        QCOMPARE(QApplication::font("QTipLabel"), tooltip);
        QCOMPARE(QApplication::font("QMenu"), menu);
    }

    // A start that ends before the design fonts are wanted (another copy runs) still ends.
    void endsWithoutDesignFonts()
    {
        auto ending = std::async(std::launch::async, [] { FontSetup unused; });
        QCOMPARE(ending.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }

    // Asked for the design fonts after its thread has ended, it does them at once.
    void designFontsAfterTheThread()
    {
        FontSetup late;
        late.Wait();
        late.ReadyDesignFonts();
        QCOMPARE(QFontInfo(QFont(QLatin1String(kBundledSansMono))).family(), QLatin1String(kBundledSansMono));
    }

private:
    FontSetup* startup_;
};

int main(int argc, char** argv)
{
    FontSetup startup;
    QApplication app(argc, argv);
    FontSetupTest test(&startup);
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    startup.Wait(); // before the QApplication goes
    return result;
}

#include "tst_font_setup.moc"
