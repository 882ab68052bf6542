// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/single_copy.h"
#include "tests/support/stderr_capture.h"

#include <QProcess>
#include <QTest>

#include <csignal>

using namespace zorvick;

// Tests the single-copy lock both inside this process and against a helper program that takes the
// same lock and reports "locked" or "refused". Most tests use a lock path in a temporary folder of
// their own, so they do not disturb each other or a running game. Between them they cover a live
// holder, a killed one, a normal release, the default path, and lock paths that are unusable or
// already hold other content.
class SingleCopyTest : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedWhileTheFirstRuns();
    void lockOfADeadCopyIsTakenOver();
    void lockGoesWithTheCopyThatHeldIt();
    void defaultLockLivesInTheRuntimeFolder();
    void unusableLockFolderDoesNotStopTheGame_data();
    void unusableLockFolderDoesNotStopTheGame();
    void fileWithoutACopysDetailsIsTakenOver_data();
    void fileWithoutACopysDetailsIsTakenOver();

private:
    // Starts the helper on `lockPath` and returns what it said.
    static QString StartHolder(QProcess& holder, const QString& lockPath);
};

// Waits up to five seconds for the start and again for the first output, so a broken helper yields
// "not started" or "silent" instead of a hang. A helper that got the lock is still running on
// return and keeps it until killed; the QProcess destructor kills it if a failed check leaves the
// test early.
QString SingleCopyTest::StartHolder(QProcess& holder, const QString& lockPath)
{
    holder.start(QStringLiteral(SINGLE_COPY_HOLDER), {lockPath});
    if (!holder.waitForStarted(5000))
        return "not started";
    if (!holder.waitForReadyRead(5000))
        return "silent";
    return QString::fromLatin1(holder.readLine()).trimmed();
}

void SingleCopyTest::secondCopyIsRefusedWhileTheFirstRuns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockPath = dir.filePath("zorvick.lock");
    QProcess first;
    QCOMPARE(StartHolder(first, lockPath), QString("locked"));

    SingleCopy second(lockPath);
    QVERIFY(!second.IsFirstCopy());
    QCOMPARE(second.RunningCopyId(), first.processId()); // whose window to bring forward
    QProcess third;
    QCOMPARE(StartHolder(third, lockPath), QString("refused"));
    // A refused helper exits by itself, while the first one pauses forever and has to be killed.
    QVERIFY(third.waitForFinished(5000));

    // The refused copies left the first one's lock alone.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QFileInfo::exists(lockPath));
    first.kill();
    QVERIFY(first.waitForFinished(5000));
}

void SingleCopyTest::lockOfADeadCopyIsTakenOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockPath = dir.filePath("zorvick.lock");
    QProcess crashed;
    QCOMPARE(StartHolder(crashed, lockPath), QString("locked"));
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
    // Waiting also reaps the child; until then its process id still exists, although the program
    // is dead.
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(lockPath)); // left behind by the dead copy

    SingleCopy next(lockPath);
    QVERIFY(next.IsFirstCopy());
    QVERIFY(next.IsFirstCopy()); // asking again does not refuse itself
    // Refused even within the same process, because the lock belongs to the object `next`, not to
    // the process as a whole.
    SingleCopy another(lockPath);
    QVERIFY(!another.IsFirstCopy());
}

void SingleCopyTest::lockGoesWithTheCopyThatHeldIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockPath = dir.filePath("zorvick.lock");
    {
        SingleCopy first(lockPath);
        QVERIFY(first.IsFirstCopy());
    }
    // The inner block has ended, so the destructor of `first` has run and must have removed the
    // file.
    QVERIFY(!QFileInfo::exists(lockPath));
    SingleCopy later(lockPath);
    QVERIFY(later.IsFirstCopy());
}

void SingleCopyTest::defaultLockLivesInTheRuntimeFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The XDG rules require the runtime folder to be accessible to its owner alone, mode 0700.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Only the folder is compared, so the lock's file name may change without breaking this test.
    QCOMPARE(QFileInfo(SingleCopy::DefaultLockFilePath()).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
}

void SingleCopyTest::unusableLockFolderDoesNotStopTheGame_data()
{
    QTest::addColumn<QString>("lockPath"); // under the test's folder
    QTest::newRow("the folder does not exist") << "missing/zorvick.lock";
    QTest::newRow("the folder is a file") << "plain/zorvick.lock";
    QTest::newRow("a directory at the lock's name") << "zorvick.lock";
}

void SingleCopyTest::unusableLockFolderDoesNotStopTheGame()
{
    QFETCH(QString, lockPath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(lockPath);
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Both obstacles are made for every row, and the row's path picks the one it meets; "missing"
    // is never created. The inner folder keeps the directory at the lock's name from being empty,
    // so a plain directory removal could not clear it.
    QVERIFY(QDir().mkpath(dir.filePath("zorvick.lock/inside")));

    SingleCopy copy(path);
    // Capturing starts after construction, so the single line counted below comes from the two
    // IsFirstCopy calls.
    StderrCapture stderrText;
    QVERIFY(copy.IsFirstCopy());
    QVERIFY(copy.IsFirstCopy()); // asked again: the same answer, said once
    const QString said = stderrText.Text();

    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("zorvick: ") && said.contains(path), qPrintable(said));
    QVERIFY(QFileInfo(dir.filePath("zorvick.lock/inside")).isDir()); // nothing of it removed
}

void SingleCopyTest::fileWithoutACopysDetailsIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a lock") << QByteArray("left here by someone\n");
}

void SingleCopyTest::fileWithoutACopysDetailsIsTakenOver()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockPath = dir.filePath("zorvick.lock");
    QFile junk(lockPath);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(content);
    junk.close();

    StderrCapture stderrText;
    SingleCopy first(lockPath);
    QVERIFY(first.IsFirstCopy());
    QCOMPARE(stderrText.Text(), QString()); // a lock as usual: nothing to say

    // It holds a real lock now: another copy is still ended.
    QProcess second;
    // The helper is a separate process, so its refusal shows that the replaced file works as a
    // lock between processes.
    QCOMPARE(StartHolder(second, lockPath), QString("refused"));
    QVERIFY(second.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(SingleCopyTest)
#include "tst_single_copy.moc"
