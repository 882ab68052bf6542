// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/reparse_tags.h"

#include <QTest>

#include <cstdint>

using namespace zorvick;

// Feeds reparse tags to the two classifying functions and compares the kind and the yes-or-no
// answer row by row. Name surrogates, which stand for another path, must not be taken for the
// saved file, while cloud and other data tags may be. No file is touched; the tags are plain
// numbers.
Q_DECLARE_METATYPE(ReparseKind)

class ReparseTagsTest : public QObject {
    Q_OBJECT
private slots:
    void kindOfTag_data();
    void kindOfTag();
};

void ReparseTagsTest::kindOfTag_data()
{
    QTest::addColumn<std::uint32_t>("tag");
    QTest::addColumn<ReparseKind>("kind");
    QTest::addColumn<bool>("mayBeSavedFile");
    // The numbers as winnt.h defines them.
    QTest::newRow("symbolic link") << 0xA000000CU << ReparseKind::NameSurrogate << false;
    QTest::newRow("junction (mount point)") << 0xA0000003U << ReparseKind::NameSurrogate << false;
    QTest::newRow("WSL symbolic link") << 0xA000001DU << ReparseKind::NameSurrogate << false;
    QTest::newRow("Windows container link") << 0xA0000027U << ReparseKind::NameSurrogate << false;
    // Bit 0x20000000 marks a name surrogate whoever issued the tag, so the kind must not depend on
    // the top bit, which is clear here.
    QTest::newRow("another vendor's name surrogate") << 0x20000123U << ReparseKind::NameSurrogate << false;
    QTest::newRow("cloud") << 0x9000001AU << ReparseKind::CloudFile << true;
    // The cloud tags differ only in the four bits under 0xF000: 0x9000101A without them is
    // 0x9000001A.
    QTest::newRow("cloud 1") << 0x9000101AU << ReparseKind::CloudFile << true;
    QTest::newRow("cloud 7") << 0x9000701AU << ReparseKind::CloudFile << true;
    QTest::newRow("cloud F") << 0x9000F01AU << ReparseKind::CloudFile << true;
    // This is 0x9000101A with 0x20000000 added, so the surrogate bit has to win over the cloud
    // pattern.
    QTest::newRow("cloud bits on a surrogate") << 0xB000101AU << ReparseKind::NameSurrogate << false;
    // This is 0x9000101A less 0x80000000: the cloud match must include the top bit.
    QTest::newRow("cloud number without the Microsoft bit") << 0x1000101AU << ReparseKind::OtherData << true;
    QTest::newRow("projected file system") << 0x9000001CU << ReparseKind::OtherData << true;
    QTest::newRow("OneDrive before Files On-Demand") << 0x80000021U << ReparseKind::OtherData << true;
    QTest::newRow("deduplicated") << 0x80000013U << ReparseKind::OtherData << true;
    QTest::newRow("compressed system file (WOF)") << 0x80000017U << ReparseKind::OtherData << true;
    QTest::newRow("another vendor's storage manager") << 0x00000123U << ReparseKind::OtherData << true;
}

void ReparseTagsTest::kindOfTag()
{
    QFETCH(std::uint32_t, tag);
    QFETCH(ReparseKind, kind);
    QFETCH(bool, mayBeSavedFile);
    QCOMPARE(KindOfReparseTag(tag), kind);
    QCOMPARE(SavedFileMayBeReparsePoint(tag), mayBeSavedFile);
}

// Neither function needs an application object or an event loop, so none is created.
QTEST_APPLESS_MAIN(ReparseTagsTest)
#include "tst_reparse_tags.moc"
