// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "tests/support/file_bytes.h"

#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace zorvick;

namespace {

// Exercises writing, deleting and conditionally removing the saved mode file on a real file
// system. The test rows share one temporary folder, which init() empties first, so each setup
// starts from nothing. A row prepares what already occupies the file's name (an older file, a
// link, a directory, a FIFO), makes the call, then checks both the returned value and what is left
// on disk. Links are examined with lstat, which does not follow them, so a dangling link still
// counts as one.
bool IsSymbolicLink(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

class SavedModeFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writesTheLayoutByteForByte_data();
    void writesTheLayoutByteForByte();
    void writesInTheCurrentWorkingDirectoryByDefault();
    void replacesASymbolicLinkWithoutTouchingItsTarget_data();
    void replacesASymbolicLinkWithoutTouchingItsTarget();
    void reportsFailureWhenItCannotWrite_data();
    void reportsFailureWhenItCannotWrite();
    void deleteRemovesTheNameOnly();
    void removalTakesOnlyTheBytesThisRunWrote_data();
    void removalTakesOnlyTheBytesThisRunWrote();

private:
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
};

// Runs before each test function and each data row. Removing the folder's contents takes the
// folder with it, so mkpath has to create it again under the same path, which dir_ still names.
void SavedModeFileTest::init()
{
    QVERIFY(dir_.isValid());
    QDir(dir_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir_.path()));
}

void SavedModeFileTest::writesTheLayoutByteForByte_data()
{
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QByteArray>("earlierContent");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1920 x 1080") << "1920"
                                 << "1080" << QByteArray()
                                 << QByteArray::fromHex("31 39 32 30 2C 31 30 38 30 0D 0A 0D 0A");
    QTest::newRow("1024 x 768") << "1024"
                                << "768" << QByteArray() << QByteArray("1024,768\r\n\r\n");
    // The new content is 11 bytes long; writing over the old file without cutting it would leave
    // the old bytes from the twelfth on.
    QTest::newRow("longer earlier content is replaced, not overwritten in place")
        << "800"
        << "600" << QByteArray("1920,1080\r\n\r\nleft over from an older run\r\n") << QByteArray("800,600\r\n\r\n");
    // No range check or conversion to a number happens on the way: a zero and a negative text must
    // come out unchanged.
    QTest::newRow("texts are written as given") << "0"
                                                << "-1" << QByteArray() << QByteArray("0,-1\r\n\r\n");
}

void SavedModeFileTest::writesTheLayoutByteForByte()
{
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    QFETCH(QByteArray, earlierContent);
    QFETCH(QByteArray, bytes);
    const QString path = Path("fenbianlv.txt");
    if (!earlierContent.isEmpty())
        WriteAll(path, earlierContent);

    QVERIFY(WriteSavedModeFile(widthText.toStdString(), heightText.toStdString(), path.toStdString()));

    QCOMPARE(ReadAll(path), bytes);
    // Nothing else is left in the folder (no temporary file).
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"fenbianlv.txt"});
}

void SavedModeFileTest::writesInTheCurrentWorkingDirectoryByDefault()
{
    // The working directory belongs to the whole process. The result is held in a variable and the
    // old directory restored before it is checked, because a failing QVERIFY returns at once and
    // would leave later tests in this folder.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    const bool written = WriteSavedModeFile("1366", "768");
    QVERIFY(QDir::setCurrent(before));

    QVERIFY(written);
    QCOMPARE(ReadAll(Path("fenbianlv.txt")), QByteArray("1366,768\r\n\r\n"));
}

void SavedModeFileTest::replacesASymbolicLinkWithoutTouchingItsTarget_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to an existing file") << true;
    // A writer that followed this link would create the missing target, which the last check of
    // the test rules out.
    QTest::newRow("dangling link") << false;
}

void SavedModeFileTest::replacesASymbolicLinkWithoutTouchingItsTarget()
{
    QFETCH(bool, targetExists);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath("precious.txt");
    if (targetExists)
        WriteAll(target, "do not touch");
    const QString path = Path("fenbianlv.txt");
    QVERIFY(QFile::link(target, path));

    QVERIFY(WriteSavedModeFile("1920", "1080", path.toStdString()));

    QVERIFY(!IsSymbolicLink(path));
    QCOMPARE(ReadAll(path), QByteArray("1920,1080\r\n\r\n"));
    if (targetExists) {
        QCOMPARE(ReadAll(target), QByteArray("do not touch"));
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
}

void SavedModeFileTest::reportsFailureWhenItCannotWrite_data()
{
    QTest::addColumn<QString>("where");
    // errno afterwards, for the message that names the folder (0: any but 0)
    QTest::addColumn<int>("error");
    QTest::newRow("folder does not exist") << "missing/fenbianlv.txt" << ENOENT;
    QTest::newRow("a directory at the name") << "fenbianlv.txt" << EISDIR;
    QTest::newRow("folder not writable") << "locked/fenbianlv.txt" << EACCES;
    QTest::newRow("a folder even root cannot write") << "/proc/fenbianlv.txt" << 0;
}

void SavedModeFileTest::reportsFailureWhenItCannotWrite()
{
    QFETCH(QString, where);
    QFETCH(int, error);
    QString path = where.startsWith('/') ? where : Path(where);
    if (where == "fenbianlv.txt") {
        QVERIFY(QDir().mkpath(Path("fenbianlv.txt/inside")));
    }
    if (where.startsWith("locked/")) {
        // Root passes the permission bits, so EACCES could not be provoked here.
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root");
        QVERIFY(QDir().mkpath(Path("locked")));
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    }
    // Taken after the setup, so that the prepared folders appear in both lists and a difference
    // must come from the failed write. Hidden entries count, as a temporary file may start with a
    // dot.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // A successful library call need not reset errno, so it is cleared first; a value found
    // afterwards then stems from the call. It is copied before the Qt calls below can change it.
    errno = 0;
    const bool written = WriteSavedModeFile("1920", "1080", path.toStdString());
    const int errorAfter = errno;

    if (where.startsWith("locked/")) {
        // Done before the checks, since a failing one returns and would leave the folder locked
        // when it has to be cleaned up.
        QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!written);
    if (error != 0)
        QCOMPARE(errorAfter, error);
    QVERIFY(errorAfter != 0);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (where == "fenbianlv.txt")
        QVERIFY(QFileInfo(path).isDir());
}

// Covers a link first, then two cases that must report false: the name the first call has just
// freed, and a directory, which has to stay.
void SavedModeFileTest::deleteRemovesTheNameOnly()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath("precious.txt");
    WriteAll(target, "do not touch");
    const QString path = Path("fenbianlv.txt");
    QVERIFY(QFile::link(target, path));

    QVERIFY(DeleteSavedModeFile(path.toStdString()));
    QVERIFY(!IsSymbolicLink(path));
    QCOMPARE(ReadAll(target), QByteArray("do not touch"));

    QVERIFY(!DeleteSavedModeFile(path.toStdString()));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!DeleteSavedModeFile(path.toStdString()));
    QVERIFY(QFileInfo(path).isDir());
}

// Lets QTest keep the enum in a data column, which stores its values through the meta-type system.
Q_DECLARE_METATYPE(SavedFileRemoval)

void SavedModeFileTest::removalTakesOnlyTheBytesThisRunWrote_data()
{
    // What is at the name when the run that wrote "1920,1080\r\n\r\n" removes it.
    QTest::addColumn<QString>("atName");
    // For a link these bytes go into its target; the rows for nothing, a directory and a FIFO do
    // not use them.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SavedFileRemoval>("removal");
    const QByteArray ours = "1920,1080\r\n\r\n";
    QTest::newRow("the file as written") << "file" << ours << SavedFileRemoval::Removed;
    QTest::newRow("nothing") << "none" << QByteArray() << SavedFileRemoval::Missing;
    QTest::newRow("another run's mode") << "file" << QByteArray("1024,768\r\n\r\n") << SavedFileRemoval::Different;
    QTest::newRow("the same mode edited by hand")
        << "file" << QByteArray("1920, 1080\r\n\r\n") << SavedFileRemoval::Different;
    QTest::newRow("ours with more after it") << "file" << ours + "1366,768\r\n" << SavedFileRemoval::Different;
    // The full text has 13 bytes; the first 11 end after one CR LF, so the closing blank line is
    // missing. With the row above, this rules out a comparison that stops at the shorter of the
    // two.
    QTest::newRow("ours cut short") << "file" << ours.left(11) << SavedFileRemoval::Different;
    QTest::newRow("empty") << "file" << QByteArray() << SavedFileRemoval::Different;
    // Equal bytes are not enough: the name must hold the file itself, not a link to it.
    QTest::newRow("a link to a file with our bytes") << "link" << ours << SavedFileRemoval::Different;
    QTest::newRow("a directory") << "directory" << QByteArray() << SavedFileRemoval::Different;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
    QTest::newRow("a FIFO, which must not hold the removal up")
        << "fifo" << QByteArray() << SavedFileRemoval::Different;
}

void SavedModeFileTest::removalTakesOnlyTheBytesThisRunWrote()
{
    QFETCH(QString, atName);
    QFETCH(QByteArray, bytes);
    QFETCH(SavedFileRemoval, removal);
    const QString path = Path("fenbianlv.txt");
    const QString target = Path("elsewhere.txt");
    if (atName == "file") {
        WriteAll(path, bytes);
    } else if (atName == "link") {
        WriteAll(target, bytes);
        QVERIFY(QFile::link(target, path));
    } else if (atName == "directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (atName == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
    const std::string content = SavedModeFileContent("1920", "1080");

    QCOMPARE(RemoveSavedModeFileIfUnchanged(path.toStdString(), content), removal);

    struct stat info {};
    const bool somethingAtName = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
    // Removed and Missing both leave the name free, while Different must leave the entry in place.
    // lstat makes a link count as an entry whatever its target is.
    QCOMPARE(somethingAtName, removal == SavedFileRemoval::Different);
    if (atName == "file" && removal == SavedFileRemoval::Different)
        QCOMPARE(ReadAll(path), bytes);
    if (atName == "link") {
        QVERIFY(IsSymbolicLink(path));
        QCOMPARE(ReadAll(target), bytes);
    }
}

QTEST_GUILESS_MAIN(SavedModeFileTest)
#include "tst_saved_mode_file.moc"
