// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The check of the faces the designs need, on this machine's fonts and on a machine
// that has no Chinese font (run again with FONTCONFIG_FILE=no_chinese_fonts.conf).
#include <QTest>

#include "layouts/fonts/design_faces_check.h"
#include "layouts/fonts/design_fonts.h"

using namespace zorvick;

class DesignFacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void missingFaces()
    {
        const QStringList missing = MissingDesignFaces();
        if (!qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("no_chinese_fonts.conf"))) {
            // The test machine has the fonts the program depends on.
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(missing.size(), 3);
        QVERIFY(missing[0].contains(QStringLiteral("宋体")));
        QVERIFY(missing[1].contains(QStringLiteral("黑体")));
        QVERIFY(missing[2].contains(QStringLiteral("Arial Black")));
        for (int i = 0; i < 2; ++i)
            QVERIFY2(missing[i].contains(QLatin1String("fonts-noto-cjk")), qPrintable(missing[i]));
        QVERIFY2(missing[2].contains(QLatin1String("fonts-roboto-unhinted")), qPrintable(missing[2]));
        for (const QString& line : missing)
            QVERIFY2(!line.contains(QLatin1Char('\n')), "one line each");
    }
};

QTEST_MAIN(DesignFacesTest)
#include "tst_design_faces.moc"
