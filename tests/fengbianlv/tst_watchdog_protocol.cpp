// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// What the game tells its display watchdog of the mode measured at start, and
// how the watchdog reads it: the kWholeMode word, its text, and the watchdog
// putting back the whole mode or, without a readable word, the size alone.
#include "fengbianlv/watchdog/helper/display_watchdog.h"
#include "fengbianlv/watchdog/watchdog_protocol.h"
#include "tests/support/borrowed_display.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"

#include <QTest>

#include <array>
#include <chrono>
#include <future>
#include <limits>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace zorvick;
namespace protocol = zorvick::watchdog_protocol;
using Outcome = DisplayWatchdog::Outcome;

// Lets the data tables below use these two types as columns, since addColumn and QFETCH handle
// values through Qt's metatype system.
Q_DECLARE_METATYPE(ModeRecord)
Q_DECLARE_METATYPE(Outcome)

namespace {

// A mode identified by an XID. Position, orientation and fixed output are neither set nor named in
// dmFields. The row builders below also use it as the 75 Hz desktop.
ModeRecord XRandrMode()
{
    ModeRecord mode;
    mode.dmFields = kFieldBitsPerPel | kFieldPelsWidth | kFieldPelsHeight | kFieldDisplayFlags | kFieldDisplayFrequency;
    mode.dmBitsPerPel = 24;
    mode.dmPelsWidth = 1920;
    mode.dmPelsHeight = 1080;
    mode.dmDisplayFrequency = 75;
    mode.modeId = 0x1e3;
    return mode;
}

// As EnumDisplaySettingsA(ENUM_CURRENT_SETTINGS) tells a second monitor left
// of the primary, turned and stretched.
ModeRecord WindowsMode()
{
    ModeRecord mode;
    mode.dmFields = kWholeModeFields;
    // The position is signed, so this mode makes the word carry minus signs. With a width of 1280
    // the right edge falls at -1280 + 1280 = 0, where the primary begins.
    mode.dmPositionX = -1280;
    mode.dmPositionY = -24;
    mode.dmDisplayOrientation = 1;
    mode.dmDisplayFixedOutput = 2;
    mode.dmBitsPerPel = 32;
    mode.dmPelsWidth = 1280;
    mode.dmPelsHeight = 1024;
    mode.dmDisplayFlags = kDisplayFlagInterlaced;
    mode.dmDisplayFrequency = 144;
    return mode;
}

// Fills every number of the word with a limit of its type, so a field read or written with the
// wrong signedness or too few bits would not come back equal. Nine numbers of ten digits,
// positions of eleven and ten characters and ten commas make 121 characters, well below the 300
// digits of the endless word further down.
ModeRecord ExtremeMode()
{
    constexpr auto kMost = std::numeric_limits<std::uint32_t>::max();
    ModeRecord mode;
    mode.dmFields = kMost;
    mode.dmPositionX = std::numeric_limits<std::int32_t>::min();
    mode.dmPositionY = std::numeric_limits<std::int32_t>::max();
    mode.dmDisplayOrientation = kMost;
    mode.dmDisplayFixedOutput = kMost;
    mode.dmBitsPerPel = kMost;
    mode.dmPelsWidth = kMost;
    mode.dmPelsHeight = kMost;
    mode.dmDisplayFlags = kMost;
    mode.dmDisplayFrequency = kMost;
    mode.modeId = kMost;
    return mode;
}

// The text of a word: what lies between its letter and its end.
std::string TextOf(const std::string& word)
{
    // Two characters go: the letter in front and the end mark behind. The word must hold at least
    // its letter, as substr throws when it starts beyond the end of an empty string.
    return word.substr(1, word.size() - 2);
}

} // namespace

// Covers the word from three sides: a round trip through writer and reader, texts that the reader
// must refuse, and a running DisplayWatchdog fed over a socket pair. Each test takes its rows from
// the _data slot of the same name, which Qt Test runs first.
class WatchdogProtocolTest : public QObject {
    Q_OBJECT
private slots:
    void wordCarriesTheWholeMode_data();
    void wordCarriesTheWholeMode();
    void unreadableTextsGiveNothing_data();
    void unreadableTextsGiveNothing();
    void watchdogPutsBackWhatItWasTold_data();
    void watchdogPutsBackWhatItWasTold();
};

void WatchdogProtocolTest::wordCarriesTheWholeMode_data()
{
    QTest::addColumn<ModeRecord>("mode");
    QTest::newRow("an X RandR mode with its XID") << XRandrMode();
    QTest::newRow("a Windows mode, negative position") << WindowsMode();
    QTest::newRow("every field at its limit") << ExtremeMode();
}

void WatchdogProtocolTest::wordCarriesTheWholeMode()
{
    QFETCH(ModeRecord, mode);

    const std::string word = protocol::WholeModeWord(mode);

    QCOMPARE(word.front(), protocol::kWholeMode);
    QCOMPARE(word.back(), protocol::kEndOfWord);
    // A watchdog that knows only kRestored reads past it, and the word ends once.
    QVERIFY2(word.find(protocol::kRestored) == std::string::npos, word.c_str());
    // The first end mark is also the last character, so a reader of the stream can cut the word
    // there without losing part of its text.
    QCOMPARE(word.find(protocol::kEndOfWord), word.size() - 1);
    const std::optional<ModeRecord> read = protocol::ReadWholeMode(TextOf(word));
    QVERIFY(read.has_value());
    // dmSize and dmDriverExtra are the receiving back-end's own.
    ModeRecord expected = mode;
    // Both are zero in the mode read back, whatever the sent record held, so they are cleared here
    // before the whole records are compared.
    expected.dmSize = 0;
    expected.dmDriverExtra = 0;
    QCOMPARE(*read, expected);
}

// The first rows are cut from or added to a word just written, so they follow the writer's format.
// The handwritten ones have one flaw each in a text of eleven numbers, ending in 483, which is
// 0x1e3.
void WatchdogProtocolTest::unreadableTextsGiveNothing_data()
{
    QTest::addColumn<QString>("text");
    const std::string good = TextOf(protocol::WholeModeWord(XRandrMode()));
    QTest::newRow("nothing") << "";
    QTest::newRow("ten numbers") << QString::fromStdString(good.substr(0, good.rfind(',')));
    QTest::newRow("twelve numbers") << QString::fromStdString(good + ",7");
    QTest::newRow("a comma at the end") << QString::fromStdString(good + ",");
    QTest::newRow("an empty field") << "5767168,0,0,0,0,24,1920,,0,75,483";
    QTest::newRow("a blank") << "5767168,0,0,0,0,24,1920, 1080,0,75,483";
    QTest::newRow("a plus sign") << "5767168,0,0,0,0,24,+1920,1080,0,75,483";
    QTest::newRow("a negative width") << "5767168,0,0,0,0,24,-1920,1080,0,75,483";
    // 4294967296 is 2^32, one more than an unsigned field holds; cut to 32 bits it would pass as a
    // rate of 0. The position in the next row is signed, so its limit is already passed at
    // 2147483648.
    QTest::newRow("a rate beyond 32 bits") << "5767168,0,0,0,0,24,1920,1080,0,4294967296,483";
    QTest::newRow("a position beyond 32 bits") << "5767168,2147483648,0,0,0,24,1920,1080,0,75,483";
    QTest::newRow("hexadecimal") << "5767168,0,0,0,0,24,1920,1080,0,0x4b,483";
}

void WatchdogProtocolTest::unreadableTextsGiveNothing()
{
    QFETCH(QString, text);
    QVERIFY(!protocol::ReadWholeMode(text.toStdString()).has_value());
}

// The watchdog restores 1920 x 1080 for a game that measured 1920 x 1080 at 75 Hz
// and switched to 1366 x 768; what reaches it is sent in the pieces given.
void WatchdogProtocolTest::watchdogPutsBackWhatItWasTold_data()
{
    ModeRecord desktop = XRandrMode();
    desktop.modeId = 0; // the in-memory display names no modes
    const std::string whole = protocol::WholeModeWord(desktop);
    ModeRecord smaller = desktop;
    smaller.dmPelsWidth = 1366;
    smaller.dmPelsHeight = 768;
    // Sent by itself, this one byte tells the watchdog that the game has restored the display.
    const std::string restored(1, protocol::kRestored);

    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("shown"); // "WxH@Hz"
    QTest::addColumn<int>("linesSaid");
    QTest::newRow("no word (a game before the word): the size alone")
        << QStringList() << Outcome::Restored << "1920x1080@60" << 0;
    // The rate shows which way the watchdog took: the display lists 1920 x 1080 at 60 Hz before 75
    // Hz, so the size alone gives 60 and only the whole mode gives 75.
    QTest::newRow("the whole mode, rate and all")
        << QStringList{QString::fromStdString(whole)} << Outcome::Restored << "1920x1080@75" << 0;
    QTest::newRow("the word in three pieces")
        << QStringList{QString::fromStdString(whole.substr(0, 1)), QString::fromStdString(whole.substr(1, 9)),
                       QString::fromStdString(whole.substr(10))}
        << Outcome::Restored << "1920x1080@75" << 0;
    // The test sends the byte without changing the display, so a screen still at 1366 x 768 proves
    // that a released watchdog leaves the mode alone.
    QTest::newRow("the word, then the game's own restore")
        << QStringList{QString::fromStdString(whole), QString::fromStdString(restored)} << Outcome::Released
        << "1366x768@60" << 0;
    // This word is readable, so nothing is said, but its 1366 x 768 is not the 1920 x 1080 the
    // watchdog was made for.
    QTest::newRow("a mode of another size (an earlier run's record kept): the size alone")
        << QStringList{QString::fromStdString(protocol::WholeModeWord(smaller))} << Outcome::Restored << "1920x1080@60"
        << 0;
    QTest::newRow("an unreadable word: the size alone, said once")
        << QStringList{"M1920,1080,75\n"} << Outcome::Restored << "1920x1080@60" << 1;
    QTest::newRow("an endless word: the size alone, said once, and R still heard")
        << QStringList{"M" + QString(300, '7'), QString::fromStdString(restored)} << Outcome::Released << "1366x768@60"
        << 1;
}

// Plays the game on ends[0] while the watchdog runs on ends[1] in a thread of its own. Closing the
// game's end stands for its exit; what the display shows and what was said are looked at only
// after Run has returned.
void WatchdogProtocolTest::watchdogPutsBackWhatItWasTold()
{
    QFETCH(QStringList, pieces);
    QFETCH(Outcome, outcome);
    QFETCH(QString, shown);
    QFETCH(int, linesSaid);
    std::array ends = {-1, -1};
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    MemoryDisplay display({{1920, 1080, 24, 60}, {1920, 1080, 24, 75}, {1366, 768, 24, 60}}, {1366, 768});
    DisplayWatchdog watchdog(ends[1], 1920, 1080, [&] { return std::make_unique<BorrowedDisplay>(display); });
    StderrCapture stderrText;
    // Declared after all that the thread uses, so it is destroyed first: the future of std::async
    // waits for Run to return before the watchdog and the display go.
    auto running = std::async(std::launch::async, [&] { return watchdog.Run(); });

    char ready = 0;
    // Blocks until the watchdog has reported ready, so no piece is sent before it is running.
    QCOMPARE(::read(ends[0], &ready, 1), ssize_t{1});
    QCOMPARE(ready, protocol::kReady);
    for (const QString& piece : pieces) {
        const QByteArray bytes = piece.toLatin1();
        QCOMPARE(::write(ends[0], bytes.constData(), static_cast<std::size_t>(bytes.size())), ssize_t{bytes.size()});
        // A stream socket keeps no borders between writes; without the pause, pieces could arrive
        // joined and the split words would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // read apart
    }
    ::close(ends[0]);
    // Waits for Run to end. The watchdog's own socket is closed only after this, when nothing
    // reads it any more.
    QCOMPARE(running.get(), outcome);
    ::close(ends[1]);

    const MemoryDisplay::Mode& mode = display.Showing();
    QCOMPARE(QString("%1x%2@%3").arg(mode.width).arg(mode.height).arg(mode.frequency), shown);
    const QString said = stderrText.Text();
    // Each message ends its line, so counting line ends also catches a complaint made twice.
    QCOMPARE(said.count('\n'), linesSaid);
    if (linesSaid > 0)
        QVERIFY2(said.startsWith("zorvick: the display watchdog could not read"), qPrintable(said));
}

QTEST_GUILESS_MAIN(WatchdogProtocolTest)
#include "tst_watchdog_protocol.moc"
