// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// A maximized window's design against its client area: the fit chosen for the client areas
// that title bars and desktop panels leave, and both screens' forms, maximized on screens
// whose room a panel takes, fitted and back to the design as the room changes.
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "layouts/design/design_build.h"
#include "layouts/design/design_fit.h"
#include "layouts/design/design_shift.h"
#include "layouts/design/layout_resources.h"
#include "layouts/pair/layout_pair.h"
#include "tests/support/stderr_capture.h"
#include "ui_challenge.h"
#include "ui_welcome.h"

#include <algorithm>
#include <memory>

using namespace zorvick;

Q_DECLARE_METATYPE(zorvick::DesignFit)
Q_DECLARE_METATYPE(zorvick::LayoutPair)

namespace {

const DesignFit kAsDrawn{};
const DesignFit kOnFullHd = FitDesignToScreen(1366, 768, 1920, 1080);
const DesignFit kOnSixteenTen = FitDesignToScreen(1366, 768, 1280, 800);
const DesignFit kOnUltraWide = FitDesignToScreen(1366, 768, 2560, 1080);

template <typename Design> std::unique_ptr<QWidget> BuildForm(LayoutPair pair, int shiftB)
{
    auto form = std::make_unique<QWidget>();
    Design design;
    design.setupUi(form.get());
    ApplyDesign(form.get(), pair == LayoutPair::FourThree ? shiftB : 0);
    return form;
}

std::unique_ptr<QWidget> BuildScreen(const QString& screen, LayoutPair pair)
{
    if (screen == QLatin1String("welcome"))
        return BuildForm<Ui::WelcomeDesign>(pair, kWelcomeShiftB);
    return BuildForm<Ui::ChallengeDesign>(pair, kChallengeShiftB);
}

QList<QWidget*> Controls(const QWidget* form)
{
    return form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QScreen* ScreenNamed(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&name](QScreen* s) { return s->name() == name; });
    return found == screens.end() ? nullptr : *found;
}

// Maximizes the form on `screen`, as the window manager maximizes it into the room the
// panels leave there; a window already maximized is first given back its normal state.
bool MaximizeOn(QWidget* form, QScreen* screen)
{
    if (form->isVisible())
        form->showNormal();
    form->move(screen->geometry().topLeft());
    form->showMaximized();
    return QTest::qWaitForWindowExposed(form)
           && QTest::qWaitFor([form, screen] { return form->size() == screen->size(); });
}

// Every control, font and picture of `form` as in `design`, built the same way and never shown;
// labels keep the fixed size that saves the relayouts.
void ExpectAsDesigned(const QWidget* form, const QWidget* design)
{
    for (const QWidget* control : Controls(design)) {
        const auto* shown = form->findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
        QVERIFY2(shown != nullptr, qPrintable(control->objectName()));
        QCOMPARE(shown->geometry(), control->geometry());
        QCOMPARE(shown->font(), control->font());
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            QCOMPARE(qobject_cast<const QLabel*>(shown)->pixmap().size(), label->pixmap().size());
            QCOMPARE(shown->minimumSize(), shown->size());
            QCOMPARE(shown->maximumSize(), shown->size());
        }
    }
}

// Every control of `form` stands inside its client area where `fit` maps its design place, the
// lowest or the rightmost one at the client area's edge; fonts and pictures scaled once.
void ExpectFitted(const QWidget* form, const QWidget* design, const DesignFit& fit)
{
    int right = 0;
    int bottom = 0;
    for (const QWidget* control : Controls(design)) {
        const QString name = control->objectName();
        const auto* shown = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(shown != nullptr, qPrintable(name));
        const QRect g = control->geometry();
        const PixelRect r = MapDesignRect({g.x(), g.y(), g.width(), g.height()}, fit);
        QCOMPARE(shown->geometry(), QRect(r.x, r.y, r.width, r.height));
        QVERIFY2(form->rect().contains(shown->geometry()), qPrintable(name));
        right = std::max(right, shown->geometry().right() + 1);
        bottom = std::max(bottom, shown->geometry().bottom() + 1);
        if (control->font().pixelSize() > 0)
            QCOMPARE(shown->font().pixelSize(), MapFontPixels(control->font().pixelSize(), fit));
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->pixmap().isNull()) {
            const QSize picture = qobject_cast<const QLabel*>(shown)->pixmap().size();
            QCOMPARE(picture.width(), qRound(label->pixmap().width() * fit.factor));
            QCOMPARE(picture.height(), qRound(label->pixmap().height() * fit.factor));
        }
        if (qobject_cast<const QLabel*>(control) != nullptr)
            QCOMPARE(shown->maximumSize(), shown->size());
    }
    QVERIFY(right == form->width() || bottom == form->height());
}

// What the program says on stderr about a window fitted to its client area.
const QRegularExpression
    kFittedLine(QStringLiteral("^zorvick: the window's client area is \\d+x\\d+, smaller than the \\d+x\\d+ the design "
                               "takes; the design is fitted to it$"));

} // namespace

class ClientAreaFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLayoutResources(); }

    void init() { stderr_ = std::make_unique<StderrCapture>(); }

    // Each function's output on stderr, read after it: a fitted window is told of once a run.
    void cleanup()
    {
        const QStringList lines = stderr_->Text().split(u'\n', Qt::SkipEmptyParts);
        stderr_.reset();
        for (const QString& line : lines) {
            QVERIFY2(kFittedLine.match(line).hasMatch(), qPrintable(line));
            ++fittedLines_;
        }
    }

    void cleanupTestCase() { QCOMPARE(fittedLines_, windowsFitted_ ? 1 : 0); }

    void choice_data()
    {
        QTest::addColumn<DesignFit>("toScreen");
        QTest::addColumn<QSize>("reach");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<DesignFit>("expected");
        const QSize welcome(1160, 697);
        const QSize challenge(1153, 681);
        QTest::newRow("wide welcome under a title bar alone") << kAsDrawn << welcome << QSize(1366, 743) << kAsDrawn;
        QTest::newRow("controls filling the client area") << kAsDrawn << welcome << QSize(1160, 697) << kAsDrawn;
        QTest::newRow("wide welcome under an 80 px dock")
            << kAsDrawn << welcome << QSize(1366, 663) << DesignFit{663.0 / 697, 33, 0};
        QTest::newRow("wide challenge under an 80 px dock")
            << kAsDrawn << challenge << QSize(1366, 663) << DesignFit{663.0 / 681, 18, 0};
        QTest::newRow("one pixel short") << kAsDrawn << welcome << QSize(1366, 696) << DesignFit{696.0 / 697, 1, 0};
        QTest::newRow("wide welcome above a 48 px task bar")
            << kAsDrawn << welcome << QSize(1366, 690) << DesignFit{690.0 / 697, 7, 0};
        QTest::newRow("wide challenge above a 48 px task bar") << kAsDrawn << challenge << QSize(1366, 690) << kAsDrawn;
        QTest::newRow("4:3 welcome above a 48 px task bar")
            << kAsDrawn << QSize(1000, 697) << QSize(1024, 690) << DesignFit{690.0 / 697, 5, 0};
        QTest::newRow("a side panel narrower than the controls")
            << kAsDrawn << welcome << QSize(1100, 740) << DesignFit{1100.0 / 1160, 0, 40};
        QTest::newRow("fitted to 1920x1080, no panel") << kOnFullHd << welcome << QSize(1920, 1055) << kOnFullHd;
        QTest::newRow("fitted to 1920x1080, a 200 px panel")
            << kOnFullHd << welcome << QSize(1920, 855) << DesignFit{1920.0 / 1366 * (855.0 / 980), 122, 0};
        QTest::newRow("fitted to 1280x800, an 80 px dock")
            << kOnSixteenTen << welcome << QSize(1280, 695) << kOnSixteenTen;
        QTest::newRow("fitted to 1280x800, a 120 px panel")
            << kOnSixteenTen << welcome << QSize(1280, 655) << DesignFit{1280.0 / 1366 * (655.0 / 693), 35, 38};
        QTest::newRow("fitted to 2560x1080, a panel")
            << kOnUltraWide << welcome << QSize(2560, 900) << DesignFit{1080.0 / 768 * (900.0 / 980), 398, 0};
        QTest::newRow("client area not known") << kOnFullHd << welcome << QSize(0, 0) << kOnFullHd;
    }

    void choice()
    {
        QFETCH(DesignFit, toScreen);
        QFETCH(QSize, reach);
        QFETCH(QSize, client);
        QFETCH(DesignFit, expected);
        const DesignFit fit =
            FitDesignToClientArea(toScreen, {reach.width(), reach.height()}, client.width(), client.height());
        QCOMPARE(fit.factor, expected.factor);
        QCOMPARE(fit.offsetX, expected.offsetX);
        QCOMPARE(fit.offsetY, expected.offsetY);
        if (fit != toScreen) {
            // Smaller than on the screen, the controls inside the client area, touching its edge.
            QVERIFY(fit.factor < toScreen.factor);
            const PixelRect placed = MapDesignRect({0, 0, reach.width(), reach.height()}, fit);
            QVERIFY(placed.x >= 0 && placed.y >= 0);
            QVERIFY(placed.x + placed.width <= client.width() && placed.y + placed.height <= client.height());
            QVERIFY(placed.x + placed.width == client.width() || placed.y + placed.height == client.height());
        }
    }

    void follows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("withPanel");
        QTest::addColumn<QString>("withoutPanel");
        QTest::addColumn<bool>("fitted");
        const QString wide = QStringLiteral("wide");
        const QString docked = QStringLiteral("wide under a dock");
        const QString taskBar = QStringLiteral("wide above a task bar");
        const QString fourThree = QStringLiteral("4:3");
        const QString fourThreeDocked = QStringLiteral("4:3 under a dock");
        QTest::newRow("wide welcome, dock") << "welcome" << LayoutPair::Wide << docked << wide << true;
        QTest::newRow("wide challenge, dock") << "challenge" << LayoutPair::Wide << docked << wide << true;
        QTest::newRow("wide welcome, task bar") << "welcome" << LayoutPair::Wide << taskBar << wide << true;
        QTest::newRow("wide challenge, task bar") << "challenge" << LayoutPair::Wide << taskBar << wide << false;
        QTest::newRow("4:3 welcome, dock")
            << "welcome" << LayoutPair::FourThree << fourThreeDocked << fourThree << true;
        QTest::newRow("4:3 challenge, dock")
            << "challenge" << LayoutPair::FourThree << fourThreeDocked << fourThree << true;
    }

    // A maximized form in the room a panel leaves, then with the panel gone, then with it back;
    // last, not maximized at all.
    void follows()
    {
        QFETCH(QString, screen);
        QFETCH(LayoutPair, pair);
        QFETCH(QString, withPanel);
        QFETCH(QString, withoutPanel);
        QFETCH(bool, fitted);
        QScreen* small = ScreenNamed(withPanel);
        QScreen* whole = ScreenNamed(withoutPanel);
        QVERIFY2(small && whole, "the offscreen screens of offscreen_panels.json");
        const auto design = BuildScreen(screen, pair);
        const auto form = BuildScreen(screen, pair);
        DesignReach reach;
        for (const QWidget* control : Controls(design.get())) {
            reach.right = std::max(reach.right, control->geometry().right() + 1);
            reach.bottom = std::max(reach.bottom, control->geometry().bottom() + 1);
        }
        const DesignFit fit = FitDesignToClientArea({}, reach, small->size().width(), small->size().height());
        QCOMPARE(!fit.IsIdentity(), fitted);
        windowsFitted_ = windowsFitted_ || fitted;

        for (int round = 0; round < 2; ++round) {
            QVERIFY(MaximizeOn(form.get(), small));
            if (fitted)
                ExpectFitted(form.get(), design.get(), fit);
            else
                ExpectAsDesigned(form.get(), design.get());
            QVERIFY(MaximizeOn(form.get(), whole));
            ExpectAsDesigned(form.get(), design.get());
        }

        // A window that is not maximized shows the design, whatever room it has.
        QVERIFY(MaximizeOn(form.get(), small));
        form->showNormal();
        form->resize(small->size() / 2);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ExpectAsDesigned(form.get(), design.get());
    }

private:
    std::unique_ptr<StderrCapture> stderr_;
    int fittedLines_ = 0;
    bool windowsFitted_ = false;
};

// The offscreen platform with the screens of offscreen_panels.json: a maximized window takes
// the whole of its screen, which plays the room that the title bar and the panels leave.
int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZORVICK_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    ClientAreaFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_client_area_fit.moc"
