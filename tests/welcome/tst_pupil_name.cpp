// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The name a pupil confirms keeps its first four characters as a reader counts
// them; nothing is ever cut inside a character.

#include "welcome/pupil_name.h"

#include <QTest>

using namespace zorvick;

// Checks FirstCharacters against a table of texts, counts and expected results. Qt Test pairs the
// two slots by the _data suffix: it runs the table slot first, then the test slot once for each
// row, so a failure is reported under its row's name.
class PupilNameTest : public QObject {
    Q_OBJECT

private slots:
    void keepsFirstCharacters_data();
    void keepsFirstCharacters();
};

void PupilNameTest::keepsFirstCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("kept");

    // One character here is two QChars, as is the one below, so a cut made by QChar index could
    // leave half a surrogate pair.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, outside the BMP
    const QString han = QString::fromUtf8("\xF0\xA0\x80\x80");  // U+20000, CJK extension B
    // Two code points that read as one letter: counting code points would be wrong here as well.
    const QString eAcute = QStringLiteral("e\u0301");           // e + combining acute
    const QString aStacked = QStringLiteral("a\u0308\u0323");   // a + two combining marks

    QTest::newRow("six letters") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
    QTest::newRow("empty") << QString() << 4 << QString();
    QTest::newRow("exactly four") << QStringLiteral("abcd") << 4 << QStringLiteral("abcd");
    QTest::newRow("shorter") << QStringLiteral("12") << 4 << QStringLiteral("12");
    QTest::newRow("four Chinese") << QStringLiteral("张小明明") << 4 << QStringLiteral("张小明明");
    QTest::newRow("six Chinese") << QStringLiteral("欧阳小明同学") << 4 << QStringLiteral("欧阳小明");
    QTest::newRow("spaces count and stay") << QStringLiteral("  ab  ") << 4 << QStringLiteral("  ab");
    QTest::newRow("trailing space kept") << QStringLiteral("abc ") << 4 << QStringLiteral("abc ");
    // Five faces are ten QChars; four of them, eight QChars, must stay. Cutting at four QChars
    // would leave two.
    QTest::newRow("non-BMP counts once") << face + face + face + face + face << 4 << face + face + face + face;
    QTest::newRow("non-BMP Han not split") << QStringLiteral("李") + han + QStringLiteral("明明明") << 4
                                           << QStringLiteral("李") + han + QStringLiteral("明明");
    // The kept text is five code points long: R, e, n, e and the accent. A cut after four code
    // points would strip the accent.
    QTest::newRow("combining accent counts once")
        << QStringLiteral("Ren") + eAcute + QStringLiteral("e") << 4 << QStringLiteral("Ren") + eAcute;
    QTest::newRow("accent on the fourth letter stays")
        << QStringLiteral("abc") + eAcute << 4 << QStringLiteral("abc") + eAcute;
    QTest::newRow("two marks on one letter")
        << aStacked + aStacked + aStacked + aStacked + aStacked << 4 << aStacked + aStacked + aStacked + aStacked;
    // The characters are a, b and the CR LF pair, so a count of 3 keeps four QChars.
    QTest::newRow("Windows line break is one character") << QStringLiteral("ab\r\ncd") << 3 << QStringLiteral("ab\r\n");
    QTest::newRow("count zero") << QStringLiteral("abc") << 0 << QString();
    // A negative count gives empty text, like zero, and does not mean "no limit".
    QTest::newRow("negative count") << QStringLiteral("abc") << -1 << QString();
}

void PupilNameTest::keepsFirstCharacters()
{
    // The names and types must match the columns added in the table slot. An empty and a null
    // QString compare equal, so the rows expecting QString() accept either.
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, kept);
    QCOMPARE(FirstCharacters(text, count), kept);
}

// Runs without an application object, so FirstCharacters is exercised with none present.
QTEST_APPLESS_MAIN(PupilNameTest)
#include "tst_pupil_name.moc"
