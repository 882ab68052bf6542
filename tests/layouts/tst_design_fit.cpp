// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The design fitted to a screen that does not have the layout's mode: the factor and the
// centring for real screen sizes, the mapping of control rectangles, and both screens'
// forms built and fitted.
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "layouts/design/design_build.h"
#include "layouts/design/design_fit.h"
#include "layouts/design/design_shift.h"
#include "layouts/design/layout_resources.h"
#include "layouts/pair/layout_pair.h"
#include "ui_challenge.h"
#include "ui_welcome.h"

#include <memory>

using namespace zorvick;

// Checks the arithmetic that scales and centres a design on a screen, first on bare numbers, then
// on whole forms. The fit comes from FitDesignToScreen, and MapDesignRect and MapFontPixels turn
// design pixels into screen pixels with it. The form tests build a screen twice through
// BuildScreen, once unscaled as the reference and once with a fit, and compare the two control by
// control, paired by object name. Layout resources are initialised before any form is built. The
// metatype declaration lets a LayoutPair travel through a test data column.
Q_DECLARE_METATYPE(zorvick::LayoutPair)

namespace {

// A form as a screen builds it: the design, the 4:3 shift, the design fonts, the fit.
template <typename Design> std::unique_ptr<QWidget> BuildForm(LayoutPair pair, int shiftB, const DesignFit& fit)
{
    // The caller owns the form, and the form owns the controls setupUi creates in it. The Design
    // object holds only pointers to them and dies on return, so the tests find controls by name.
    auto form = std::make_unique<QWidget>();
    Design design;
    design.setupUi(form.get());
    // Must follow setupUi, since there are no controls to adjust before it. The shift applies to
    // the 4:3 pair alone; the wide pair passes 0.
    ApplyDesign(form.get(), pair == LayoutPair::FourThree ? shiftB : 0, fit);
    return form;
}

std::unique_ptr<QWidget> BuildScreen(const QString& screen, LayoutPair pair, const DesignFit& fit)
{
    // Any name other than "welcome" builds the challenge screen.
    if (screen == QLatin1String("welcome"))
        return BuildForm<Ui::WelcomeDesign>(pair, kWelcomeShiftB, fit);
    return BuildForm<Ui::ChallengeDesign>(pair, kChallengeShiftB, fit);
}

QWidget* Control(QWidget* form, const QString& name)
{
    // Searches direct children only, so a widget nested inside a control cannot match; gives null
    // when no child has the name.
    return form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace

class DesignFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLayoutResources(); }

    void factor_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("offsetY");
        const QSize wide(1366, 768);
        const QSize fourThree(1024, 768);
        QTest::newRow("wide on its own mode") << wide << QSize(1366, 768) << 1.0 << 0 << 0;
        QTest::newRow("4:3 on its own mode") << fourThree << QSize(1024, 768) << 1.0 << 0 << 0;
        QTest::newRow("wide on 1920x1080") << wide << QSize(1920, 1080) << 1920.0 / 1366 << 0 << 0;
        // The smaller of the two ratios wins: 1368/1366 is above 1 but 768/768 is exactly 1, so
        // the design keeps its size and the 2 spare pixels are halved into an offset of 1.
        QTest::newRow("wide on 1368x768 (XWayland)") << wide << QSize(1368, 768) << 1.0 << 1 << 0;
        // The offset comes from the unrounded height: 768 * 1360/1366 is about 764.6, which leaves
        // 3.4 pixels, and half of that rounds to 2.
        QTest::newRow("wide on 1360x768") << wide << QSize(1360, 768) << 1360.0 / 1366 << 0 << 2;
        QTest::newRow("wide on 1280x720") << wide << QSize(1280, 720) << 1280.0 / 1366 << 0 << 0;
        QTest::newRow("wide on 1280x800 (16:10)") << wide << QSize(1280, 800) << 1280.0 / 1366 << 0 << 40;
        QTest::newRow("wide on 2560x1080 (ultra-wide)") << wide << QSize(2560, 1080) << 1080.0 / 768 << 320 << 0;
        QTest::newRow("4:3 on 1280x1024") << fourThree << QSize(1280, 1024) << 1.25 << 0 << 32;
        QTest::newRow("4:3 on 800x600") << fourThree << QSize(800, 600) << 800.0 / 1024 << 0 << 0;
        // Width decides here: 768/1024 = 0.75, the design becomes 576 high, and (1024 - 576) / 2 =
        // 224.
        QTest::newRow("4:3 on 768x1024 (portrait)") << fourThree << QSize(768, 1024) << 0.75 << 0 << 224;
        // A screen size of zero must give the unscaled design, not a factor of 0.
        QTest::newRow("unknown screen") << wide << QSize(0, 0) << 1.0 << 0 << 0;
    }

    void factor()
    {
        QFETCH(QSize, design);
        QFETCH(QSize, screen);
        QFETCH(double, factor);
        QFETCH(int, offsetX);
        QFETCH(int, offsetY);
        const DesignFit fit = FitDesignToScreen(design.width(), design.height(), screen.width(), screen.height());
        QCOMPARE(fit.factor, factor);
        QCOMPARE(fit.offsetX, offsetX);
        QCOMPARE(fit.offsetY, offsetY);
        // The unknown screen is left out, as no design can lie inside a 0x0 area.
        if (screen.width() > 0) {
            // The design's whole screen lands inside the real one, touching it on two sides.
            const PixelRect all = MapDesignRect({0, 0, design.width(), design.height()}, fit);
            QVERIFY(all.x >= 0 && all.y >= 0);
            QVERIFY(all.x + all.width <= screen.width() && all.y + all.height <= screen.height());
            QVERIFY(all.width == screen.width() || all.height == screen.height());
        }
    }

    void rectangles_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("offset");
        QTest::newRow("up by 1920/1366") << 1920.0 / 1366 << 0;
        QTest::newRow("down by 0.78") << 800.0 / 1024 << 0;
        QTest::newRow("down by a third, centred") << 1.0 / 3 << 17;
        QTest::newRow("up by 1.25, centred") << 1.25 << 32;
    }

    void rectangles()
    {
        QFETCH(double, factor);
        QFETCH(int, offset);
        const DesignFit fit{factor, offset, offset};
        // Controls that touch in the design still touch, whatever the rounding.
        for (int x = 0; x < 200; ++x) {
            // Rounding position and width separately would fail here. With a factor of 1/3 and x =
            // 1, the left control would start at 0 and be 2 wide, while its neighbour at 8 would
            // start at 3, leaving a gap of one pixel.
            const PixelRect left = MapDesignRect({x, 5, 7, 9}, fit);
            const PixelRect right = MapDesignRect({x + 7, 5, 11, 9}, fit);
            QCOMPARE(left.x + left.width, right.x);
            QCOMPARE(left.y, right.y);
            QCOMPARE(left.height, right.height);
        }
        // A one-pixel line stays visible, and an empty rectangle stays empty.
        QVERIFY(MapDesignRect({101, 50, 864, 1}, fit).height >= 1);
        // At 1/3, rounding both edges alone gives 101/3 -> 34 and 102/3 -> 34, a width of 0, so
        // the mapping needs a minimum of one pixel.
        QVERIFY(MapDesignRect({101, 50, 1, 864}, fit).width >= 1);
        // That minimum must not reach rectangles that are empty in the design.
        QCOMPARE(MapDesignRect({101, 50, 0, 0}, fit).width, 0);
        QVERIFY(MapFontPixels(1, fit) >= 1);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QSize>("screenSize");
        for (const char* screen : {"welcome", "challenge"}) {
            QTest::addRow("%s wide on 1920x1080", screen) << screen << LayoutPair::Wide << QSize(1920, 1080);
            QTest::addRow("%s wide on 1280x720", screen) << screen << LayoutPair::Wide << QSize(1280, 720);
            QTest::addRow("%s 4:3 on 1280x1024", screen) << screen << LayoutPair::FourThree << QSize(1280, 1024);
            QTest::addRow("%s 4:3 on 800x600", screen) << screen << LayoutPair::FourThree << QSize(800, 600);
        }
    }

    // Every control of a fitted form stands where the fit maps its design place, inside the
    // screen, and every font and picture is scaled by the same factor (once, not compounded).
    void forms()
    {
        QFETCH(QString, screen);
        QFETCH(LayoutPair, pair);
        QFETCH(QSize, screenSize);
        const DesignFit fit =
            FitDesignToScreen(DesignModeWidth(pair), kDesignModeHeight, screenSize.width(), screenSize.height());
        // Guards the data rows: with an identity fit the comparisons below would pass without any
        // scaling.
        QVERIFY(!fit.IsIdentity());
        // The reference also goes through ApplyDesign, with the default fit, so shift and fonts
        // match and only the scaling differs.
        const auto design = BuildScreen(screen, pair, {});
        const auto fitted = BuildScreen(screen, pair, fit);

        const auto controls = design->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Keeps the loop from passing on a form with few or no controls.
        QVERIFY(controls.size() > 10);
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            QWidget* scaled = Control(fitted.get(), name);
            QVERIFY2(scaled != nullptr, qPrintable(name));
            const QRect g = control->geometry();
            const PixelRect expected = MapDesignRect({g.x(), g.y(), g.width(), g.height()}, fit);
            QCOMPARE(scaled->geometry(), QRect(expected.x, expected.y, expected.width, expected.height));
            QVERIFY2(QRect(QPoint(0, 0), screenSize).contains(scaled->geometry()), qPrintable(name));
            // Qt reports -1 for a font sized in points, which has no pixel size to map.
            if (control->font().pixelSize() > 0) {
                QCOMPARE(scaled->font().pixelSize(), MapFontPixels(control->font().pixelSize(), fit));
                QCOMPARE(scaled->font().family(), control->font().family());
                QCOMPARE(scaled->font().weight(), control->font().weight());
            }
            const auto* label = qobject_cast<QLabel*>(control);
            if (label != nullptr && !label->pixmap().isNull()) {
                const QSize picture = qobject_cast<QLabel*>(scaled)->pixmap().size();
                // Scaling twice would show here: at 1920/1366 the picture would grow by about 1.98
                // instead of 1.41.
                QCOMPARE(picture.width(), qRound(label->pixmap().width() * fit.factor));
                QCOMPARE(picture.height(), qRound(label->pixmap().height() * fit.factor));
            }
        }
    }

    void identityChangesNothing()
    {
        const auto plain = BuildScreen(QStringLiteral("welcome"), LayoutPair::Wide, {});
        // A screen of exactly the design's size must yield the same form as the default fit, fonts
        // included.
        const auto again =
            BuildScreen(QStringLiteral("welcome"), LayoutPair::Wide, FitDesignToScreen(1366, 768, 1366, 768));
        for (QWidget* control : plain->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QWidget* other = Control(again.get(), control->objectName());
            QCOMPARE(other->geometry(), control->geometry());
            QCOMPARE(other->font(), control->font());
        }
    }
};

// Supplies main() with the application object that must exist before a widget is created.
QTEST_MAIN(DesignFitTest)
#include "tst_design_fit.moc"
