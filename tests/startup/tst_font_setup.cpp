// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The fonts set up on a second thread during the start-up, as main does it: begun before
// the QApplication exists, finished by Wait() before any screen is built.
#include "bundled_fonts.h"
#include "font_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <chrono>
#include <future>

using namespace zorvick;

class FontSetupTest : public QObject {
    Q_OBJECT

public:
    // `startup` was started as the program starts it: before the QApplication.
    explicit FontSetupTest(FontSetup* startup) : startup_(startup) {}

private slots:
    // After Wait() the main thread finds what the other thread registered: the carried
    // faces in the font database, drawing their own family, and the design faces' names
    // standing for them first.
    void designFontsReadyAfterWait()
    {
        startup_->Wait();
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QLatin1String(kBundledSerif)));
        QVERIFY(families.contains(QLatin1String(kBundledSansMono)));
        QCOMPARE(QFontInfo(QFont(QLatin1String(kBundledSerif))).family(), QLatin1String(kBundledSerif));
        QVERIFY(IsBundledFamily(QFont::substitutes(QStringLiteral("宋体")).value(0)));
        QVERIFY(IsBundledFamily(QFont::substitutes(QStringLiteral("SimHei")).value(0)));
        startup_->Wait(); // again: returns at once
    }

    // A start that ends before the design fonts are handed over (another copy runs) still
    // ends: the thread, waiting for its next step, is told there is none.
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
        late.StartDesignFonts();
        QCOMPARE(QFontInfo(QFont(QLatin1String(kBundledSansMono))).family(), QLatin1String(kBundledSansMono));
    }

private:
    FontSetup* startup_;
};

int main(int argc, char** argv)
{
    FontSetup startup;
    QApplication app(argc, argv);
    startup.StartDesignFonts();
    FontSetupTest test(&startup);
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    startup.Wait(); // before the QApplication goes
    return result;
}

#include "tst_font_setup.moc"
