// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/display_mode_switcher.h"
#include "tests/support/memory_display.h"
#include "tests/support/stderr_capture.h"

#include <QTest>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace zorvick;
using Kind = MemoryDisplay::CallKind;

namespace {

// The depth and rate of the last entry (16 bits, 75 Hz) differ from those of the two before it. A
// value left over in the record after the enumeration can therefore be traced to mode 2 and not to
// an earlier one.
std::vector<MemoryDisplay::Mode> ThreeModes()
{
    return {{1920, 1080, 32, 60}, {1366, 768, 32, 59}, {1024, 768, 16, 75}};
}

// A 75 Hz monitor: each size at 60 Hz first, as drivers list them, then
// faster; 1920 x 1080 also at 16 bits.
std::vector<MemoryDisplay::Mode> RateModes()
{
    // The desktop's mode, 32 bits at 75 Hz, stands at index 2, behind two entries of the same size
    // that differ from it in rate or in depth. Matching on the size alone stops at index 0 (60
    // Hz), and matching on size and rate without the depth stops at index 1 (16 bits).
    return {{1920, 1080, 32, 60}, {1920, 1080, 16, 75}, {1920, 1080, 32, 75},
            {1366, 768, 32, 60},  {1280, 1024, 32, 60}, {1280, 1024, 32, 75}};
}

// Must stay equal, field for field, to one entry of RateModes(): a test removes that entry by
// comparing against this constant, and others expect it to be found in the list.
const MemoryDisplay::Mode kDesktop75{1920, 1080, 32, 75};

// Turns a mode into one line of text, so that a failed comparison prints size, depth and rate
// together, for example "1920x1080 32 bits 75 Hz". The expected texts in the data rows must keep
// this exact form.
QString ModeText(const MemoryDisplay::Mode& mode)
{
    return QString("%1x%2 %3 bits %4 Hz").arg(mode.width).arg(mode.height).arg(mode.bitsPerPel).arg(mode.frequency);
}

// The mode numbers enumerated, in order, and whether the list ended with one change.
std::vector<int> EnumeratedIndexes(const MemoryDisplay& display)
{
    std::vector<int> indexes;
    // The log mixes enumerations with changes and measurements, so it is filtered by kind. The
    // refused enumeration that ends the list is logged too: three modes give 0, 1, 2, 3.
    for (const auto& call : display.Calls()) {
        if (call.kind == Kind::Enumerate)
            indexes.push_back(call.index);
    }
    return indexes;
}

} // namespace

// Qt Test runs the slots in the order declared and calls a slot's _data function first to fill its
// rows. Test functions build their own MemoryDisplay and switcher, so no record, mode or call log
// passes from one row or test to the next.
class DisplayModeSwitcherTest : public QObject {
    Q_OBJECT
private slots:
    void enumeratesEveryModeThenChangesOnce_data();
    void enumeratesEveryModeThenChangesOnce();
    void writesOnlyTheSizeFieldsOverTheLastListedMode();
    void firstEnumerationRefusedStillChanges();
    void stopsAfterModeNumber32767();
    void recordIsKeptBetweenCalls();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void sizesBeyond32BitsChangeNothing_data();
    void sizesBeyond32BitsChangeNothing();
    void reportsWhetherTheDisplayAccepted_data();
    void reportsWhetherTheDisplayAccepted();
    void screenSizeTexts_data();
    void screenSizeTexts();
    void measuresTheWholeModeShown();
    void putsTheWholeModeBack_data();
    void putsTheWholeModeBack();
    void wholeModeTakesEveryFieldItHas();
};

void DisplayModeSwitcherTest::enumeratesEveryModeThenChangesOnce_data()
{
    QTest::addColumn<int>("currentWidth");
    QTest::addColumn<int>("currentHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1920x1080 to 1366x768") << 1920 << 1080 << 1366 << 768;
    // No shortcut is taken when the size asked for is already shown: the same five calls are
    // expected as for a real switch.
    QTest::newRow("mode already current is still asked for") << 1366 << 768 << 1366 << 768;
    QTest::newRow("a size the display does not list") << 1920 << 1080 << 1280 << 720;
}

// Checks the order of the calls through the display's log: the list is read until an index is
// refused, and a single change follows. The size asked for plays no part in the enumeration, so a
// size that is not listed gives the same sequence.
void DisplayModeSwitcherTest::enumeratesEveryModeThenChangesOnce()
{
    QFETCH(int, currentWidth);
    QFETCH(int, currentHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    MemoryDisplay display(ThreeModes(), {currentWidth, currentHeight});
    DisplayModeSwitcher switcher(display);

    switcher.SetDisplayMode(static_cast<float>(width), static_cast<float>(height));

    const auto& calls = display.Calls();
    // Three listed modes make four enumerations, the fourth one refused, and the change is the
    // fifth call. The indexes used below (2 the last success, 3 the refusal, 4 the change) rest on
    // this count.
    QCOMPARE(calls.size(), std::size_t{5});
    QCOMPARE(EnumeratedIndexes(display), (std::vector<int>{0, 1, 2, 3}));
    QVERIFY(calls[2].result);
    QVERIFY(!calls[3].result);
    QCOMPARE(calls[4].kind, Kind::Change);
    QCOMPARE(calls[4].record.dmFields, std::uint32_t{0x180000});
    QCOMPARE(calls[4].record.dmPelsWidth, static_cast<std::uint32_t>(width));
    QCOMPARE(calls[4].record.dmPelsHeight, static_cast<std::uint32_t>(height));
}

// The record sent is the one the enumeration filled, with three fields written over it. Comparing
// whole records shows that nothing else was reset or filled in between.
void DisplayModeSwitcherTest::writesOnlyTheSizeFieldsOverTheLastListedMode()
{
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);

    switcher.SetDisplayMode(1366, 768);

    // Everything but the three written fields is what the last successful
    // enumeration (mode 2: 16 bits per pixel, 75 Hz) left in the record.
    ModeRecord expected = display.Calls()[2].record;
    expected.dmFields = 0x180000;
    expected.dmPelsWidth = 1366;
    expected.dmPelsHeight = 768;
    QCOMPARE(display.ChangeCalls().at(0).record, expected);
    // The switcher's own record must hold the same values as the one sent, because the next call
    // starts from it.
    QCOMPARE(switcher.Record(), expected);
    // Without these two checks the comparison above could pass on a record whose depth and rate
    // had not been filled in. They tie it to mode 2 of ThreeModes().
    QCOMPARE(expected.dmBitsPerPel, std::uint32_t{16});
    QCOMPARE(expected.dmDisplayFrequency, std::uint32_t{75});
}

// With an empty list the refusal of mode 0 ends the enumeration at once, and the change is still
// asked for. No mode has filled the record, so it equals a fresh ModeRecord except for the three
// fields written.
void DisplayModeSwitcherTest::firstEnumerationRefusedStillChanges()
{
    MemoryDisplay display({}, {1920, 1080});
    DisplayModeSwitcher switcher(display);

    switcher.SetDisplayMode(1024, 768);

    const auto& calls = display.Calls();
    QCOMPARE(calls.size(), std::size_t{2});
    QCOMPARE(calls[0].kind, Kind::Enumerate);
    QCOMPARE(calls[0].index, 0);
    QVERIFY(!calls[0].result);
    QCOMPARE(calls[1].kind, Kind::Change);
    ModeRecord expected;
    expected.dmFields = 0x180000;
    expected.dmPelsWidth = 1024;
    expected.dmPelsHeight = 768;
    QCOMPARE(calls[1].record, expected);
}

void DisplayModeSwitcherTest::stopsAfterModeNumber32767()
{
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    // The display now accepts any index, so a refusal can't end the loop and the switcher's own
    // bound has to. Indexes 0 to 32767 make 32768 enumerations, after which the change must still
    // follow.
    display.ListModesWithoutEnd(true);
    DisplayModeSwitcher switcher(display);

    switcher.SetDisplayMode(1366, 768);

    const auto indexes = EnumeratedIndexes(display);
    QCOMPARE(indexes.size(), std::size_t{32768});
    QCOMPARE(indexes.front(), 0);
    QCOMPARE(indexes.back(), 32767);
    QCOMPARE(display.Calls().back().kind, Kind::Change);
    QCOMPARE(display.Current(), (ScreenSize{1366, 768}));
}

void DisplayModeSwitcherTest::recordIsKeptBetweenCalls()
{
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    switcher.SetDisplayMode(1366, 768);

    // The display now lists nothing: the second call finds the record as the
    // first one left it.
    display.SetModes({});
    // Dropping the log of the first call leaves the second call's change as the single one counted
    // below.
    display.ClearCalls();
    switcher.SetDisplayMode(1920, 1080);

    const auto changes = display.ChangeCalls();
    // What is checked is the request, not whether it was accepted. Depth 16 and rate 75 can only
    // come from mode 2 of the first call, as the second enumeration finds nothing to put in the
    // record.
    QCOMPARE(changes.size(), std::size_t{1});
    QCOMPARE(changes[0].record.dmBitsPerPel, std::uint32_t{16});
    QCOMPARE(changes[0].record.dmDisplayFrequency, std::uint32_t{75});
    QCOMPARE(changes[0].record.dmPelsWidth, std::uint32_t{1920});
    QCOMPARE(changes[0].record.dmPelsHeight, std::uint32_t{1080});
}

void DisplayModeSwitcherTest::roundsHalfToEven_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("roundingMode");
    QTest::addColumn<std::int32_t>("expectedWidth");
    QTest::addColumn<std::int32_t>("expectedHeight");
    QTest::newRow("1366.5 down to even, 767.5 up to even") << 1366.5f << 767.5f << FE_TONEAREST << 1366 << 768;
    QTest::newRow("1367.5 up to even, 768.5 down to even") << 1367.5f << 768.5f << FE_TONEAREST << 1368 << 768;
    QTest::newRow("below and above the half") << 1366.25f << 767.75f << FE_TONEAREST << 1366 << 768;
    QTest::newRow("0.5 to 0, -0.5 to 0") << 0.5f << -0.5f << FE_TONEAREST << 0 << 0;
    // Negative sizes pass through as two's complement: -2 is stored in the unsigned field as
    // 4294967294, and the test casts it back to a signed number before comparing.
    QTest::newRow("-1.5 to -2") << -1.5f << 2.5f << FE_TONEAREST << -2 << 2;
    // Under FE_UPWARD a conversion that obeyed the current mode would give 1367 for both sizes.
    // The expected 1366 and 1366 show rounding to nearest, with the tie 1366.5 going to the even
    // number.
    QTest::newRow("the FPU rounding up changes nothing") << 1366.25f << 1366.5f << FE_UPWARD << 1366 << 1366;
    // The mirror case: rounding down would give 1366 and 1367, while nearest-even gives 1367 for
    // 1366.75 and 1368 for the tie 1367.5.
    QTest::newRow("the FPU rounding down changes nothing") << 1366.75f << 1367.5f << FE_DOWNWARD << 1367 << 1368;
}

void DisplayModeSwitcherTest::roundsHalfToEven()
{
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(int, roundingMode);
    QFETCH(std::int32_t, expectedWidth);
    QFETCH(std::int32_t, expectedHeight);
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);

    std::fesetround(roundingMode);
    switcher.SetDisplayMode(width, height);
    // Put back before the comparisons, since a failed QCOMPARE returns from the function at once
    // and would leave the changed rounding mode to the tests that run after it.
    std::fesetround(FE_TONEAREST);

    const auto changes = display.ChangeCalls();
    QCOMPARE(changes.size(), std::size_t{1});
    QCOMPARE(static_cast<std::int32_t>(changes[0].record.dmPelsWidth), expectedWidth);
    QCOMPARE(static_cast<std::int32_t>(changes[0].record.dmPelsHeight), expectedHeight);
}

void DisplayModeSwitcherTest::sizesBeyond32BitsChangeNothing_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    // 3e9 would fit an unsigned 32-bit field, so this row shows that the limit is the signed
    // range, although dmPelsWidth itself is unsigned.
    QTest::newRow("width 3e9") << 3e9f << 768.0f;
    QTest::newRow("height -3e9") << 1366.0f << -3e9f;
    // The first value past the range: the largest signed 32-bit number is 2147483647, and a float
    // can hold 2147483648 exactly.
    QTest::newRow("width 2^31 exactly") << 2147483648.0f << 768.0f;
    QTest::newRow("infinite width") << std::numeric_limits<float>::infinity() << 768.0f;
    // Comparisons with NaN are false, so a range test written as "too small or too large" would
    // let it through. The other size is valid here, which shows that one bad size is enough to
    // stop the call.
    QTest::newRow("height not a number") << 1366.0f << std::numeric_limits<float>::quiet_NaN();
}

void DisplayModeSwitcherTest::sizesBeyond32BitsChangeNothing()
{
    QFETCH(float, width);
    QFETCH(float, height);
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    // A valid switch first gives the record and the display a state that differs from their
    // starting one, so "unchanged" below can't be confused with "back at the beginning".
    switcher.SetDisplayMode(1366, 768);
    const ModeRecord before = switcher.Record();
    display.ClearCalls();

    QVERIFY(!switcher.SetDisplayMode(width, height));

    // Not even an enumeration is allowed: it would overwrite the record before the sizes were
    // found to be out of range. The check therefore has to come before the loop.
    QVERIFY(display.Calls().empty());
    QCOMPARE(switcher.Record(), before);
    QCOMPARE(display.Current(), (ScreenSize{1366, 768}));
}

void DisplayModeSwitcherTest::reportsWhetherTheDisplayAccepted_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("refuseAll");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("finalWidth");
    QTest::newRow("listed") << 1024 << 768 << false << true << 1024;
    QTest::newRow("not listed") << 1280 << 720 << false << false << 1920;
    // Zero is within range, so it is not filtered out beforehand: the request reaches the display,
    // which refuses it and keeps 1920.
    QTest::newRow("0 x 0") << 0 << 0 << false << false << 1920;
    QTest::newRow("listed but the display refuses") << 1024 << 768 << true << false << 1920;
}

void DisplayModeSwitcherTest::reportsWhetherTheDisplayAccepted()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, refuseAll);
    QFETCH(bool, accepted);
    QFETCH(int, finalWidth);
    MemoryDisplay display(ThreeModes(), {1920, 1080});
    display.RefuseEveryChange(refuseAll);
    DisplayModeSwitcher switcher(display);

    QCOMPARE(switcher.SetDisplayMode(static_cast<float>(width), static_cast<float>(height)), accepted);
    QCOMPARE(display.Current().width, finalWidth);
    // One request whatever the answer: a refusal is reported to the caller, not tried again.
    QCOMPARE(display.ChangeCalls().size(), std::size_t{1});
}

void DisplayModeSwitcherTest::screenSizeTexts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::newRow("1366 x 768") << 1366 << 768 << "1366"
                                << "768";
    QTest::newRow("1920 x 1080") << 1920 << 1080 << "1920"
                                 << "1080";
    // A display that can't tell its size yields the text "0" for both numbers, not empty strings.
    QTest::newRow("unknown") << 0 << 0 << "0"
                             << "0";
    QTest::newRow("portrait 768 x 1024") << 768 << 1024 << "768"
                                         << "1024";
}

void DisplayModeSwitcherTest::screenSizeTexts()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    MemoryDisplay display(ThreeModes(), {width, height});
    DisplayModeSwitcher switcher(display);
    // Filled beforehand so that a text left unwritten, as might happen when the size is unknown,
    // shows up as "stale".
    std::string measuredWidth = "stale";
    std::string measuredHeight = "stale";

    switcher.GetScreenSize(measuredWidth, measuredHeight);

    QCOMPARE(QString::fromStdString(measuredWidth), widthText);
    QCOMPARE(QString::fromStdString(measuredHeight), heightText);
    // Both texts come from a single query, so width and height can't belong to two different
    // modes.
    QCOMPARE(display.Calls().size(), std::size_t{1});
    QVERIFY(display.ChangeCalls().empty());
}

// The measurement describes the mode shown, rate and depth included, and
// leaves the record and the display alone.
void DisplayModeSwitcherTest::measuresTheWholeModeShown()
{
    MemoryDisplay display(RateModes(), {1920, 1080});
    DisplayModeSwitcher switcher(display);
    switcher.SetDisplayMode(1366, 768);
    const ModeRecord before = switcher.Record();
    display.Show(kDesktop75); // set from outside
    display.ClearCalls();

    const std::optional<ModeRecord> whole = switcher.MeasureWholeMode();

    QVERIFY(whole.has_value());
    QCOMPARE(whole->dmPelsWidth, std::uint32_t{1920});
    QCOMPARE(whole->dmPelsHeight, std::uint32_t{1080});
    QCOMPARE(whole->dmBitsPerPel, std::uint32_t{32});
    QCOMPARE(whole->dmDisplayFrequency, std::uint32_t{75});
    // The mask must mark rate and depth as present, not merely hold their values, because a later
    // change request takes a field into account by its bit.
    QCOMPARE(whole->dmFields & (kFieldDisplayFrequency | kFieldBitsPerPel), kFieldDisplayFrequency | kFieldBitsPerPel);
    QCOMPARE(switcher.Record(), before);
    // One query of the current mode and no enumeration. Enumerating would write over the record,
    // which still describes the 1366 x 768 request and is compared just above.
    QCOMPARE(display.Calls().size(), std::size_t{1});
    QCOMPARE(display.Calls()[0].kind, Kind::Current);
    QCOMPARE(display.Showing(), kDesktop75);

    MemoryDisplay unknown(RateModes(), {0, 0}); // cannot say what it shows
    DisplayModeSwitcher unknownSwitcher(unknown);
    QVERIFY(!unknownSwitcher.MeasureWholeMode().has_value());
}

// The desktop is at 1920 x 1080, 75 Hz, 32 bits, and the game's mode is shown
// when the mode of `size` is put back.
void DisplayModeSwitcherTest::putsTheWholeModeBack_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withWhole");
    QTest::addColumn<bool>("dropTheMode"); // the display no longer lists 1920 x 1080, 32 bits, 75 Hz
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("said"); // what stderr holds, a part of its one line; "" for nothing

    // Asked by size alone, the display picks the first entry of that size, index 0 at 60 Hz. The
    // 75 Hz that the enumeration leaves in the record has no effect, as the size request doesn't
    // mark the rate field.
    QTest::newRow("the size alone gets the first rate of the size, not the desktop's")
        << QSize(1920, 1080) << false << false << "1920x1080 32 bits 60 Hz" << 1 << "";
    QTest::newRow("same size: the whole mode back")
        << QSize(1920, 1080) << true << false << "1920x1080 32 bits 75 Hz" << 1 << "";
    // The measured mode is 1920 x 1080, so it doesn't describe the size asked for and is passed
    // over without a message. The first entry for 1280 x 1024 is the 60 Hz one.
    QTest::newRow("another size (a file edited by hand): the size alone")
        << QSize(1280, 1024) << true << false << "1280x1024 32 bits 60 Hz" << 1 << "";
    // One change, not two: the missing mode is noticed in the list, so no request is spent on it.
    // A mode that is listed but refused costs two requests.
    QTest::newRow("the mode is no longer listed: the size alone, said once")
        << QSize(1920, 1080) << true << true << "1920x1080 32 bits 60 Hz" << 1
        << "zorvick: the display no longer lists 1920x1080 at 75 Hz; only the size 1920x1080 is put back\n";
}

void DisplayModeSwitcherTest::putsTheWholeModeBack()
{
    QFETCH(QSize, size);
    QFETCH(bool, withWhole);
    QFETCH(bool, dropTheMode);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    QFETCH(QString, said);
    MemoryDisplay display(RateModes(), {1920, 1080});
    display.Show(kDesktop75);
    DisplayModeSwitcher switcher(display);
    // Measured while the desktop's mode is still shown; after the switch below it would describe
    // 1366 x 768 at 60 Hz.
    const std::optional<ModeRecord> whole = switcher.MeasureWholeMode();
    QVERIFY(whole.has_value());
    QVERIFY(switcher.SetDisplayMode(1366, 768));
    if (dropTheMode) {
        std::vector<MemoryDisplay::Mode> modes = RateModes();
        // 1920 x 1080 at 75 Hz stays listed at 16 bits, so the row passes only if the depth is
        // compared as well as the size and the rate.
        std::erase(modes, kDesktop75);
        display.SetModes(modes);
    }
    display.ClearCalls();

    // Created after the setup, so the text compared below comes from PutModeBack and not from the
    // switch before it.
    StderrCapture stderrText;
    // True in the fallback rows too: the result tells whether a mode was accepted, not whether it
    // was the whole one.
    QVERIFY(switcher.PutModeBack({size.width(), size.height()}, withWhole ? whole : std::nullopt));

    QCOMPARE(ModeText(display.Showing()), shown);
    QCOMPARE(static_cast<int>(display.ChangeCalls().size()), changes);
    QCOMPARE(stderrText.Text(), said);
}

// The change asks for the whole mode: every field the measurement had, and the
// record keeps it; a refused whole mode falls back on the size alone, said once.
void DisplayModeSwitcherTest::wholeModeTakesEveryFieldItHas()
{
    MemoryDisplay display(RateModes(), {1920, 1080});
    display.Show(kDesktop75);
    DisplayModeSwitcher switcher(display);
    const std::optional<ModeRecord> whole = switcher.MeasureWholeMode();
    QVERIFY(whole.has_value());
    switcher.SetDisplayMode(1366, 768);
    display.ClearCalls();

    QVERIFY(switcher.PutModeBack({1920, 1080}, whole));
    // The list is read to its end, six modes and the refused index 6, although the wanted mode is
    // already found at index 2.
    QCOMPARE(EnumeratedIndexes(display), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(display.ChangeCalls().at(0).record, *whole);
    QCOMPARE(switcher.Record(), *whole);

    switcher.SetDisplayMode(1366, 768);
    // The modes stay listed, so the whole mode is found and asked for, and it is the display's
    // refusal that leads to the second request by size. That one is refused as well, hence the
    // false result.
    display.RefuseEveryChange(true);
    display.ClearCalls();
    StderrCapture stderrText;
    QVERIFY(!switcher.PutModeBack({1920, 1080}, whole));
    const auto changes = display.ChangeCalls();
    QCOMPARE(changes.size(), std::size_t{2});
    QCOMPARE(changes[0].record, *whole);
    // The second request has to narrow the mask to the size fields; with the rate and depth bits
    // still set it would repeat the request just refused.
    QCOMPARE(changes[1].record.dmFields, DisplayModeSwitcher::kSizeFields);
    QCOMPARE(stderrText.Text(),
             QString("zorvick: the display refused 1920x1080 at 75 Hz; only the size 1920x1080 is put back\n"));
}

// The guiless main creates a QCoreApplication, so the tests run without a window system; the
// display they use is the one in memory.
QTEST_GUILESS_MAIN(DisplayModeSwitcherTest)
#include "tst_display_mode_switcher.moc"
