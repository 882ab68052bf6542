// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Large blocks freed go back to the system, again and again: a window buffer freed
// when a screen closes must not stay resident as heap for the rest of the run.
#include "startup/heap_tuning.h"

#include <QTest>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Read by #if below, where a constant cannot choose what is compiled.
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#if defined(__SANITIZE_ADDRESS__)
#define ZORVICK_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVICK_OWN_ALLOCATOR 0
#endif
#endif
#ifndef ZORVICK_OWN_ALLOCATOR
#define ZORVICK_OWN_ALLOCATOR 1
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)

class TestHeapTuning : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void freedBlocksLeave_data();
    void freedBlocksLeave();
};

void TestHeapTuning::initTestCase()
{
#if !defined(__GLIBC__) || !ZORVICK_OWN_ALLOCATOR
    QSKIP("only GNU libc's own allocator has the large-block threshold");
#endif
    zorvick::KeepLargeBlocksReturnable();
}

void TestHeapTuning::freedBlocksLeave_data()
{
    QTest::addColumn<qsizetype>("bytes");
    QTest::newRow("the threshold") << qsizetype(zorvick::kOwnMappingBytes);
    QTest::newRow("a 1366x768 window buffer") << qsizetype(1366 * 768 * 4);
    QTest::newRow("a 1920x1080 window buffer") << qsizetype(1920 * 1080 * 4);
    QTest::newRow("the smaller buffer once more") << qsizetype(1366 * 768 * 4);
}

void TestHeapTuning::freedBlocksLeave()
{
#if defined(__GLIBC__)
    QFETCH(qsizetype, bytes);
    const auto size = static_cast<std::size_t>(bytes);
    // The C library's allocator is what is measured, so it is called directly.
    // NOLINTBEGIN(cppcoreguidelines-no-malloc)
    // The first block of this size and its free; the default threshold would rise here.
    void* first = std::malloc(size);
    QVERIFY(first != nullptr);
    std::free(first);

    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* second = std::malloc(size);
    QVERIFY(second != nullptr);
    const std::size_t mappedHeld = mallinfo2().hblkhd;
    std::free(second);
    // NOLINTEND(cppcoreguidelines-no-malloc)
    const std::size_t mappedAfter = mallinfo2().hblkhd;
    QVERIFY2(mappedHeld >= mappedBefore + size, "the second block came from the heap");
    QCOMPARE(mappedAfter, mappedBefore);
#endif
}

QTEST_APPLESS_MAIN(TestHeapTuning)
#include "tst_heap_tuning.moc"
