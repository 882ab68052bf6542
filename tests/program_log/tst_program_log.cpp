// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "program_log/program_log.h"
#include "tests/support/stderr_capture.h"

#include <QTest>

#include <string>

using namespace zorvick;

// Checks how a log text is cut down to its last lines within a byte limit, and what a reported
// line puts on standard error. The cutting test runs once for each row of its data function; the
// other captures standard error around two calls and compares the whole text.
class ProgramLogTest : public QObject {
    Q_OBJECT
private slots:
    void tailKept_data();
    void tailKept();
    void reportLineOnStderr();
};

void ProgramLogTest::tailKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("empty") << QByteArray() << 8 << QByteArray();
    QTest::newRow("shorter than kept") << QByteArray("a\nbb\n") << 8 << QByteArray("a\nbb\n");
    QTest::newRow("exactly as long") << QByteArray("a\nbb\nccc\n") << 9 << QByteArray("a\nbb\nccc\n");
    // The last 8 of the 14 bytes are "o\nthree\n". The rest of the cut line is dropped up to and
    // including its line end.
    QTest::newRow("cut inside a line") << QByteArray("one\ntwo\nthree\n") << 8 << QByteArray("three\n");
    // The last 10 bytes start right after a line end, so "two" is whole and must stay.
    QTest::newRow("cut where a line begins") << QByteArray("one\ntwo\nthree\n") << 10 << QByteArray("two\nthree\n");
    QTest::newRow("cut just before a line end") << QByteArray("one\ntwo\nthree\n") << 7 << QByteArray("three\n");
    // The last 6 bytes are "three\n", which looks like a line but is the end of "twothree". With
    // no whole line in reach, nothing is kept.
    QTest::newRow("one line longer than kept") << QByteArray("one\ntwothree\n") << 6 << QByteArray();
    QTest::newRow("last line without its end") << QByteArray("one\ntwo\nthr") << 6 << QByteArray("thr");
}

void ProgramLogTest::tailKept()
{
    QFETCH(QByteArray, content);
    QFETCH(int, keep);
    QFETCH(QByteArray, tail);
    // A string_view owns no bytes, so content has to live as long as kept is used.
    const std::string_view kept =
        ProgramLogTail(std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                       static_cast<std::size_t>(keep));
    QCOMPARE(QByteArray(kept.data(), static_cast<qsizetype>(kept.size())), tail);
    QVERIFY(kept.size() <= static_cast<std::size_t>(keep));
}

// Standard error gets exactly the formatted line, nothing in front, nothing after.
void ProgramLogTest::reportLineOnStderr()
{
    // Has to exist before the first ReportLine call, or that line would be missing from the
    // captured text.
    StderrCapture capture;
    ReportLine("zorvick: cannot write %s in %s (%s); the display mode is not changed\n", "fenbianlv.txt", "/school",
               "Permission denied");
    ReportLine("zorvick: the display did not take %dx%d\n", 1366, 768);
    QCOMPARE(capture.Text(), QStringLiteral("zorvick: cannot write fenbianlv.txt in /school (Permission denied); the "
                                            "display mode is not changed\n"
                                            "zorvick: the display did not take 1366x768\n"));
    QVERIFY(ProgramLogPath().empty()); // no log file beside standard error here
}

QTEST_APPLESS_MAIN(ProgramLogTest)
#include "tst_program_log.moc"
