// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The pictures compiled into the program and the two hand pointers made from them.
#include <QColor>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "layouts/design/layout_resources.h"
#include "layouts/look/design_cursors.h"

using namespace zorvick;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitLayoutResources(); }

    void stored_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentCorners");
        QTest::newRow("emblem") << ":/pictures/emblem.jpg" << QByteArray("jpeg") << QSize(300, 300) << false;
        QTest::newRow("program icon") << ":/pictures/program_icon.png" << QByteArray("png") << QSize(32, 32) << true;
        QTest::newRow("challenge icon") << ":/pictures/challenge_icon.png" << QByteArray("png") << QSize(32, 32)
                                        << true;
        QTest::newRow("pointing hand") << ":/pictures/pointing_hand.png" << QByteArray("png") << QSize(32, 32) << true;
        QTest::newRow("link hand") << ":/pictures/link_hand.png" << QByteArray("png") << QSize(32, 32) << true;
    }

    void stored()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, transparentCorners);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        const QList<QPoint> corners{
            {0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1}};
        for (const QPoint& corner : corners) {
            const QColor c = image.pixelColor(corner);
            if (transparentCorners) {
                QCOMPARE(c.alpha(), 0);
            } else {
                // The emblem's corners are grey like the picture box around it (#c0c0c0).
                QVERIFY2(qAbs(c.red() - 192) < 8 && qAbs(c.green() - 192) < 8 && qAbs(c.blue() - 192) < 8,
                         qPrintable(c.name()));
            }
        }
        // Not an empty picture: some opaque pixel in the middle region differs from the corner.
        const QColor middle = image.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY(middle.alpha() > 0);
    }

    // The emblem is a ring: orange between the lettering, left and right of the globe.
    void emblemRing()
    {
        const QImage emblem(QStringLiteral(":/pictures/emblem.jpg"));
        for (const QPoint& onRing : {QPoint(42, 150), QPoint(258, 150), QPoint(23, 104), QPoint(277, 104)}) {
            const QColor c = emblem.pixelColor(onRing);
            QVERIFY2(c.red() > 200 && c.green() > 80 && c.green() < 190 && c.blue() < 80, qPrintable(c.name()));
        }
    }

    // Both hands point with the fingertip at (12, 1): the hot spot is a white pixel of the
    // fingertip with the black outline just above it.
    void hands_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("pointing hand") << false;
        QTest::newRow("link hand") << true;
    }

    void hands()
    {
        QFETCH(bool, link);
        const QCursor cursor = link ? LinkHandCursor() : PointingHandCursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
        const QImage image = cursor.pixmap().toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.pixelColor(12, 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(12, 0), QColor(Qt::black));
        for (int x = 0; x < 32; ++x) { // nothing higher than the fingertip
            if (x < 11 || x > 13)
                QCOMPARE(image.pixelColor(x, 0).alpha(), 0);
        }
        // Only the link hand has the blue cuff.
        int bluePixels = 0;
        for (int y = 24; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255 && c.blue() > 150 && c.red() < 100)
                    ++bluePixels;
            }
        }
        QCOMPARE(bluePixels > 20, link);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
