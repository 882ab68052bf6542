// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "startup/launcher.h"

#include "fengbianlv/exit_procedure.h"
#include "fengbianlv/modes/display_backend_factory.h"
#include "fengbianlv/saved_file/saved_mode_file.h"
#include "program_log/program_log.h"
#include "startup/after_first_frame.h"
#include "startup/running_copy.h"
#include "ui_launcher.h"
#include "welcome/welcome_screen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <string>
#include <utility>

namespace zorvick {

namespace {

ScreenSize ToolkitScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QSize size = screen->size() * screen->devicePixelRatio();
    return {size.width(), size.height()};
}

} // namespace

LauncherSetup LauncherSetup::Real()
{
    LauncherSetup setup;
    setup.makeDisplay = [] { return CreateDisplayBackend(ToolkitScreenSize()); };
    setup.lockFilePath = SingleCopy::DefaultLockFilePath();
    setup.savedFilePath = kSavedModeFileName;
    setup.watchdogProgram = WatchdogProcess::DefaultProgram();
    setup.bringRunningCopyForward = BringRunningCopyForward;
    return setup;
}

Launcher::Launcher(LauncherSetup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), ui_(std::make_unique<Ui::LauncherDesign>()),
      singleCopy_(setup_.lockFilePath)
{
    ui_->setupUi(this);
    connect(&terminationSignals_, &TerminationSignals::received, this, &Launcher::EndOnSignal);
}

Launcher::~Launcher() = default;

std::optional<int> Launcher::FormLoad()
{
    if (!singleCopy_.IsFirstCopy()) {
        // The pupil who starts the game again is looking for it.
        if (setup_.bringRunningCopyForward)
            setup_.bringRunningCopyForward(singleCopy_.RunningCopyId());
        return 0;
    }

    backend_ = setup_.makeDisplay();
    display_ = std::make_unique<DisplayModeSwitcher>(*backend_);
    std::string screenWidthText;
    std::string screenHeightText;
    display_->GetScreenSize(screenWidthText, screenHeightText);
    // The rate and the rest of the mode, kept in memory only: the file holds the size.
    const std::optional<ModeRecord> wholeMode = display_->MeasureWholeMode();

    record_ = RecordModeAtStart(*display_, screenWidthText, screenHeightText, setup_.savedFilePath);
    choice_ = ChooseLaunch(screenWidthText, screenHeightText, record_.FileIsOurs());

    guard_ = std::make_unique<RestoreGuard>(*display_, record_.mode.width, record_.mode.height, wholeMode);
    if (record_.FileIsOurs())
        guard_->ClaimSavedFile(setup_.savedFilePath, record_.content);
    if (choice_.switchDisplay) {
        // The watchdog takes a moment to start: the fonts are made ready meanwhile. The
        // display changes only once the watchdog is ready.
        StartingWatchdog watchdog;
        if (!setup_.watchdogProgram.empty())
            watchdog = guard_->LaunchWatchdog(setup_.watchdogProgram);
        ReadyFonts();
        if (guard_->AwaitWatchdog(std::move(watchdog)))
            watchdogKeeper_ = std::make_unique<WatchdogKeeper>(*guard_);
        display_->SetDisplayMode(choice_.requestedWidth, choice_.requestedHeight);
        // Whatever the display did (switched, refused, or cannot switch at
        // all), the welcome screen opens in the size it has now.
        WaitForScreenSize(backend_->CurrentScreenSize());
        if (signalExitCode_)
            return signalExitCode_; // ended by a signal while waiting; the mode is back already
    }

    hide();
    BuildWelcomeScreen(FitToScreen());
    // NumLock is for the keys the pupil types on the screens, so it waits for the first
    // frame: the screen comes up a millisecond sooner (two connections to the display).
    AfterFirstFrame(welcome_.get(), [this, shown = std::exchange(setup_.firstFrameShown, nullptr)] {
        numLock_ = std::make_unique<NumLockHold>();
        if (shown)
            shown();
    });
    welcome_->show();
    welcome_->raise();
    welcome_->activateWindow();
    return std::nullopt;
}

void Launcher::ReadyFonts()
{
    if (setup_.fontsReady) {
        setup_.fontsReady();
        setup_.fontsReady = nullptr; // once
    }
}

void Launcher::BuildWelcomeScreen(const DesignFit& fit)
{
    ReadyFonts();
    welcome_ = std::make_unique<WelcomeScreen>(choice_.layout, fit, links_, [this] { Exit(); });
}

// The display server tells the toolkit about a new screen size a moment after
// the change; the welcome screen must open maximized in the new mode.
void Launcher::WaitForScreenSize(ScreenSize size)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(setup_.screenSettleMs);
    // Sleeps until the display server, the deadline or a termination signal has news,
    // so the screen is built the moment the new size is known.
    while (ToolkitScreenSize() != size && deadline.isActive() && !signalExitCode_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The design is shown as drawn when the primary output shows the layout's mode. Otherwise
// (refused, not listed, a session that cannot switch, no switch made) it is fitted to the
// primary screen as it is.
DesignFit Launcher::FitToScreen() const
{
    const ScreenSize design{DesignModeWidth(choice_.layout), kDesignModeHeight};
    if (backend_->CurrentScreenSize() == design)
        return {};
    const ScreenSize screen = ToolkitScreenSize();
    const DesignFit fit = FitDesignToScreen(design.width, design.height, screen.width, screen.height);
    if (fit.IsIdentity())
        return fit;
    if (choice_.switchDisplay) {
        ReportLine("zorvick: the display did not take %dx%d; the design is fitted to the %dx%d screen\n", design.width,
                   design.height, screen.width, screen.height);
    } else {
        ReportLine("zorvick: the display mode was not changed; the %dx%d design is fitted to the %dx%d screen\n",
                   design.width, design.height, screen.width, screen.height);
    }
    return fit;
}

void Launcher::Exit()
{
    RunExit(choice_.layout, *display_, *guard_, record_.FileIsOurs(), setup_.savedFilePath);
    QCoreApplication::exit(0);
}

void Launcher::EndOnSignal(int signo)
{
    if (guard_)
        guard_->RestoreNow();
    signalExitCode_ = 128 + signo;
    // Ends the event loop when it runs; during start-up FormLoad sees the code.
    QCoreApplication::exit(*signalExitCode_);
}

} // namespace zorvick
