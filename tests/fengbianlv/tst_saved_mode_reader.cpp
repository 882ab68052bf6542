// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/saved_file/numeric_text.h"
#include "fengbianlv/saved_file/saved_mode_reader.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace zorvick;
using OpenResult = SavedModeReader::OpenResult;

// Checks the two halves of reading a saved mode back: turning a text into a number, and splitting
// a file into fields. The number tests call NumericValueOfText directly, with no file involved.
// The reader tests prepare a path, Open it and take texts with ReadField, where each call
// continues behind the one before. Odd content leads to a value such as 0 or an empty field rather
// than an error, while something that is not a regular file is refused at Open.
Q_DECLARE_METATYPE(OpenResult)

class SavedModeReaderTest : public QObject {
    Q_OBJECT
private slots:
    void numericValueOfText_data();
    void numericValueOfText();
    void readsTwoFields_data();
    void readsTwoFields();
    void readsOnlyARegularFile_data();
    void readsOnlyARegularFile();
    void readsABoundedAmount();

private:
    // Not emptied between rows, so the tests that use it open their files with Truncate to get rid
    // of what an earlier row wrote.
    QTemporaryDir dir_;
};

void SavedModeReaderTest::numericValueOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("digits") << "1920" << 1920.0;
    QTest::newRow("leading blanks") << "  \t720" << 720.0;
    QTest::newRow("blanks inside") << "1 9 2\t0" << 1920.0;
    QTest::newRow("stops at a letter") << "1280x720" << 1280.0;
    QTest::newRow("stops at a comma") << "1,000" << 1.0;
    // A text without digits gives 0 and no error, so a caller cannot tell it from a real 0.
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only a sign") << "-" << 0.0;
    QTest::newRow("negative") << "-1920" << -1920.0;
    QTest::newRow("sign then blank") << "- 3" << -3.0;
    QTest::newRow("plus sign") << "+768" << 768.0;
    QTest::newRow("decimal point") << "1366.5" << 1366.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // D works as an exponent letter like E, and the blanks fall away: 2D2 is 2 x 100 = 200.
    QTest::newRow("D exponent with blanks") << "2 D 2" << 200.0;
    QTest::newRow("exponent without digits is not read") << "12e" << 12.0;
    QTest::newRow("exponent sign without digits") << "12e-x" << 12.0;
    // Twenty nines are 1e20 - 1. Doubles are thousands apart at that size, so the nearest one is
    // 1e20 itself.
    QTest::newRow("huge digits") << "99999999999999999999" << 1e20;
    // The largest finite double is about 1.8e308. Going beyond it gives infinity with the sign
    // kept, which code turning the value into an integer has to handle first.
    QTest::newRow("beyond double") << "1e400" << infinity;
    QTest::newRow("beyond double, negative") << "-9e999" << -infinity;
    QTest::newRow("many digits beyond double") << QString(400, '9') << infinity;
    QTest::newRow("below double") << "1e-400" << 0.0;
}

void SavedModeReaderTest::numericValueOfText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumericValueOfText(text.toStdString()), value);
}

void SavedModeReaderTest::readsTwoFields_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("as written at start") << QByteArray("1920,1080\r\n\r\n") << "1920"
                                         << "1080";
    QTest::newRow("edited: space after the comma") << QByteArray("1280, 720\r\n") << "1280"
                                                   << "720";
    QTest::newRow("quoted fields") << QByteArray("\"1280\",\"720\"\r\n") << "1280"
                                   << "720";
    QTest::newRow("quoted field with a comma inside") << QByteArray("\"12,80\", 720") << "12,80"
                                                      << "720";
    // The blank in front is skipped and the quoted part taken; the x and the blank up to the comma
    // are discarded, so the second field still starts at 768.
    QTest::newRow("text after the closing quote is dropped") << QByteArray(" \"1024\"x ,768") << "1024"
                                                             << "768";
    // The open quote swallows the comma as well, and the second ReadField finds nothing left.
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"1024,768") << "1024,768"
                                                    << "";
    // A line end separates fields just as a comma does. CR LF has to count as one separator: taken
    // as two, it would make the second field empty instead of 1080.
    QTest::newRow("one field per line, CR LF") << QByteArray("1920\r\n1080\r\n") << "1920"
                                               << "1080";
    QTest::newRow("one field per line, LF") << QByteArray("1920\n1080") << "1920"
                                            << "1080";
    QTest::newRow("no line end") << QByteArray("800,600") << "800"
                                 << "600";
    QTest::newRow("empty file") << QByteArray() << ""
                                << "";
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << ""
                                    << "";
    QTest::newRow("garbage") << QByteArray("garbage") << "garbage"
                             << "";
    QTest::newRow("tabs in front") << QByteArray("\t1366,\t768") << "1366"
                                   << "768";
}

void SavedModeReaderTest::readsTwoFields()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(dir_.isValid());
    const QString path = dir_.filePath("fields.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes QFile's buffer; the reader opens the path on its own and could otherwise
    // find the file still empty or cut short.
    file.close();

    SavedModeReader reader;
    QCOMPARE(reader.Open(path.toStdString()), OpenResult::Opened);
    QCOMPARE(QString::fromStdString(reader.ReadField()), first);
    QCOMPARE(QString::fromStdString(reader.ReadField()), second);
}

void SavedModeReaderTest::readsOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<OpenResult>("result");
    QTest::newRow("missing") << "missing" << OpenResult::Missing;
    QTest::newRow("a directory") << "directory" << OpenResult::NotRegular;
    QTest::newRow("a FIFO, without waiting for a writer") << "fifo" << OpenResult::NotRegular;
    // /dev/zero never ends, so reading until the end of file would not finish.
    QTest::newRow("a link to a device") << "device" << OpenResult::NotRegular;
    // The target holds a usable mode, yet the link itself is refused.
    QTest::newRow("a link to a regular file") << "link" << OpenResult::NotRegular;
}

void SavedModeReaderTest::readsOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(OpenResult, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("fenbianlv.txt");
    if (kind == "directory")
        QVERIFY(QDir().mkpath(path));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    if (kind == "link") {
        QFile real(dir.filePath("real.txt"));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.write("1024,768\r\n");
        real.close();
        QVERIFY(QFile::link(real.fileName(), path));
    }

    SavedModeReader reader;
    QCOMPARE(reader.Open(path.toStdString()), result);
    if (result == OpenResult::Opened)
        QCOMPARE(QString::fromStdString(reader.ReadField()), QString("1024"));
}

void SavedModeReaderTest::readsABoundedAmount()
{
    QVERIFY(dir_.isValid());
    const QString path = dir_.filePath("huge.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Eight blocks of 1048576 bytes make 8388608 bytes without a separator, so only the reader's
    // own limit can end the first field early.
    const QByteArray block(1 << 20, '7');
    for (int i = 0; i < 8; ++i)
        QCOMPARE(file.write(block), block.size());
    file.close();

    SavedModeReader reader;
    QCOMPARE(reader.Open(path.toStdString()), OpenResult::Opened);
    const std::string first = reader.ReadField();
    QCOMPARE(first.size(), SavedModeReader::kMaxBytes);
    QCOMPARE(first.find_first_not_of('7'), std::string::npos);
    // What lies past the limit is not handed out as a further field.
    QVERIFY(reader.ReadField().empty());
}

QTEST_GUILESS_MAIN(SavedModeReaderTest)
#include "tst_saved_mode_reader.moc"
