// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The text boxes' sunken edge is drawn from rectangles; it must be the toolkit's Windows
// panel pixel for pixel, at every size a box can have.
#include "layouts/look/sunken_edit_style.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <qdrawutil.h>

using namespace zorvick;

namespace {

// A palette whose four edge colours, base and window differ, so any swap shows.
QPalette EdgePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(0x80, 0x10, 0x10));
    palette.setColor(QPalette::Light, QColor(0x10, 0xf0, 0x10));
    palette.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x80));
    palette.setColor(QPalette::Midlight, QColor(0xe0, 0xe0, 0x10));
    palette.setColor(QPalette::Base, QColor(0xfe, 0xfe, 0xfe));
    return palette;
}

// The fill, the background and the palette are the same whichever way mine is set, so a pixel that
// differs between two calls with one rect can only come from the drawing routine.
QImage Drawn(const QRect& rect, bool filled, bool mine)
{
    // QRect::right() is x + width - 1, so the picture reaches 7 pixels past the panel on the right
    // and at the bottom. For QRect(3, 4, 267, 41) right is 269 and bottom 44, which gives 277x52.
    // Paint that strays outside the panel is compared too.
    QImage image(rect.right() + 8, rect.bottom() + 8, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. This colour is none of the palette's edge or base
    // colours, so a place left unpainted shows.
    image.fill(QColor(0x33, 0x66, 0x99));
    QPainter painter(&image);
    const QPalette palette = EdgePalette();
    const QBrush& base = palette.base();
    // A null brush asks for the edge alone, and the background must then stay visible inside it.
    const QBrush* fill = filled ? &base : nullptr;
    if (mine)
        DrawSunkenPanel(&painter, rect, palette, fill);
    else
        qDrawWinPanel(&painter, rect, palette, true, fill);
    return image;
}

} // namespace

class SunkenPanelTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheToolkit_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("filled");
        for (const bool filled : {true, false}) {
            const char* how = filled ? "filled" : "edge only";
            QTest::addRow("typing box, %s", how) << QRect(3, 4, 267, 41) << filled;
            QTest::addRow("value box, %s", how) << QRect(0, 0, 113, 36) << filled;
            QTest::addRow("5x5, %s", how) << QRect(2, 2, 5, 5) << filled;
            QTest::addRow("4x9, no inner edge, %s", how) << QRect(1, 1, 4, 9) << filled;
            QTest::addRow("9x4, no inner edge, %s", how) << QRect(1, 1, 9, 4) << filled;
            QTest::addRow("2x2, %s", how) << QRect(1, 1, 2, 2) << filled;
            QTest::addRow("3x3, %s", how) << QRect(1, 1, 3, 3) << filled;
            QTest::addRow("2x7, %s", how) << QRect(1, 1, 2, 7) << filled;
            QTest::addRow("1x6, nothing, %s", how) << QRect(1, 1, 1, 6) << filled;
        }
    }

    void sameAsTheToolkit()
    {
        QFETCH(QRect, rect);
        QFETCH(bool, filled);
        const QImage mine = Drawn(rect, filled, true);
        const QImage toolkit = Drawn(rect, filled, false);
        // Both pictures get their size from the same rect, so one pair of bounds serves both. The
        // first differing pixel ends the row, reported as eight hex digits with alpha first, such
        // as ff336699 for the background.
        for (int y = 0; y < toolkit.height(); ++y) {
            for (int x = 0; x < toolkit.width(); ++x) {
                if (mine.pixel(x, y) != toolkit.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(mine.pixel(x, y), 8, 16)
                                         .arg(toolkit.pixel(x, y), 8, 16)));
            }
        }
    }
};

QTEST_MAIN(SunkenPanelTest)
#include "tst_sunken_panel.moc"
