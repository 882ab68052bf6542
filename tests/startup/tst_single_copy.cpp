// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "single_copy.h"

#include <QtTest>

#include <csignal>

using namespace zorvick;

class SingleCopyTest : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedWhileTheFirstRuns();
    void lockOfADeadCopyIsTakenOver();
    void lockGoesWithTheCopyThatHeldIt();
    void defaultLockLivesInTheRuntimeFolder();

private:
    // Starts the helper on `lockPath` and returns what it said.
    static QString StartHolder(QProcess& holder, const QString& lockPath);
};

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
    QProcess third;
    QCOMPARE(StartHolder(third, lockPath), QString("refused"));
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
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(lockPath)); // left behind by the dead copy

    SingleCopy next(lockPath);
    QVERIFY(next.IsFirstCopy());
    QVERIFY(next.IsFirstCopy()); // asking again does not refuse itself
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
    QVERIFY(!QFileInfo::exists(lockPath));
    SingleCopy later(lockPath);
    QVERIFY(later.IsFirstCopy());
}

void SingleCopyTest::defaultLockLivesInTheRuntimeFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(QFileInfo(SingleCopy::DefaultLockFilePath()).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
}

QTEST_GUILESS_MAIN(SingleCopyTest)
#include "tst_single_copy.moc"
