// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The carried Chinese faces hold every character of the screens' own texts, and a
// character they lack (a pupil's name) is drawn by the system's whole face of the same
// design, not by some other face.
#include "layouts/fonts/bundled_fonts.h"
#include "layouts/fonts/design_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

using namespace zorvick;

namespace {

// Every character above ASCII in the files that hold the screens' texts (the files
// layouts/fonts/make_fonts.py reads).
QSet<char32_t> ScreenCharacters()
{
    QSet<char32_t> found;
    const QDir root(QStringLiteral(ZORVICK_SOURCE_DIR));
    const QStringList folders{QStringLiteral("layouts"), QStringLiteral("challenge/rules"), QStringLiteral("challenge"),
                              QStringLiteral("welcome")};
    for (const QString& folder : folders) {
        const QDir dir(root.filePath(folder));
        for (const QString& name :
             dir.entryList({QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
                if (c > 0x7F)
                    found.insert(c);
            }
        }
    }
    return found;
}

// The families that draw `text` in `font`, in order of the glyph runs (in lower case, as the
// font engines name them).
QStringList DrawingFamilies(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    return families;
}

} // namespace

class BundledFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void holdEveryScreenCharacter_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::newRow("Zorvick Serif") << QString::fromLatin1(kBundledSerif) << 400;
        QTest::newRow("Zorvick Serif bold") << QString::fromLatin1(kBundledSerif) << 700;
        QTest::newRow("Zorvick Sans Mono") << QString::fromLatin1(kBundledSansMono) << 400;
        QTest::newRow("Zorvick Sans Mono bold") << QString::fromLatin1(kBundledSansMono) << 700;
    }

    void holdEveryScreenCharacter()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QVERIFY2(IsBundledFamily(family), qPrintable(family));
        QFont font(family);
        font.setPixelSize(32);
        font.setWeight(static_cast<QFont::Weight>(weight));
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), family);
        QCOMPARE(raw.weight(), weight);
        const QSet<char32_t> characters = ScreenCharacters();
        QVERIFY(characters.contains(U'荣'));
        QString lacking;
        for (const char32_t c : characters) {
            if (!raw.supportsCharacter(c))
                lacking += QString::fromUcs4(&c, 1);
        }
        QVERIFY2(lacking.isEmpty(),
                 qPrintable(QStringLiteral("not carried (run layouts/fonts/make_fonts.py): ") + lacking));
        for (char32_t c = 0x20; c < 0x7F; ++c)
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::fromUcs4(&c, 1)));
    }

    // The Latin and the Chinese runs of a text come from one set-up of the face at the size:
    // the font system counts the faces as Latin ones, so the toolkit shares it between scripts.
    void oneFaceForLatinAndChineseRuns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Zorvick Serif") << QString::fromLatin1(kBundledSerif);
        QTest::newRow("Zorvick Sans Mono") << QString::fromLatin1(kBundledSansMono);
    }

    void oneFaceForLatinAndChineseRuns()
    {
        QFETCH(QString, family);
        QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin));
        QFont font(family);
        font.setPixelSize(29);
        QTextLayout layout(QStringLiteral("最好成绩 101 Lina"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName(), family);
    }

    // 李 is in no screen text: a name with it is drawn from the system's face of the same design.
    void namesFallBackToTheWholeFace_data()
    {
        QTest::addColumn<QString>("windowsFace");
        QTest::addColumn<bool>("asControl");
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("whole");
        for (const bool asControl : {false, true}) {
            const char* how = asControl ? "a control's font" : "the design face";
            QTest::addRow("宋体, %s", how) << QStringLiteral("宋体") << asControl << QString::fromLatin1(kBundledSerif)
                                           << QStringLiteral("Noto Serif CJK SC");
            QTest::addRow("黑体, %s", how)
                << QStringLiteral("黑体") << asControl << QString::fromLatin1(kBundledSansMono)
                << QStringLiteral("Noto Sans Mono CJK SC");
        }
    }

    void namesFallBackToTheWholeFace()
    {
        QFETCH(QString, windowsFace);
        QFETCH(bool, asControl);
        QFETCH(QString, carried);
        QFETCH(QString, whole);
        const QString carriedFamily = carried;
        carried = carried.toLower();
        whole = whole.toLower();
        QFont font(windowsFace);
        font.setPixelSize(32);
        if (asControl) {
            // The font a label of the screens gets: the carried family by itself.
            QWidget form;
            auto* label = new QLabel(QStringLiteral("姓名"), &form);
            label->setFont(font);
            label->setProperty("fontPixelSize", 32);
            ApplyDesignFonts(&form);
            font = label->font();
            QCOMPARE(font.families(), QStringList{carriedFamily});
        }
        QCOMPARE(DrawingFamilies(font, QStringLiteral("姓名")), QStringList{carried});
        const QStringList families = DrawingFamilies(font, QStringLiteral("李明"));
        QVERIFY2(families.contains(whole), qPrintable(families.join(QLatin1Char(','))));
        QVERIFY2(families.contains(carried), qPrintable(families.join(QLatin1Char(','))));
    }
};

QTEST_MAIN(BundledFontsTest)
#include "tst_bundled_fonts.moc"
