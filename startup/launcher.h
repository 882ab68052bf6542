// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/event_loop/termination_signals.h"
#include "fengbianlv/event_loop/watchdog_keeper.h"
#include "fengbianlv/modes/display_backend.h"
#include "fengbianlv/modes/display_mode_switcher.h"
#include "fengbianlv/start_record.h"
#include "fengbianlv/watchdog/game/restore_guard.h"
#include "layouts/design/design_fit.h"
#include "startup/launch_choice.h"
#include "startup/numlock.h"
#include "startup/single_copy.h"
#include "welcome/system_link_opener.h"

#include <QWidget>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class LauncherDesign;
}
namespace zorvick {

class WelcomeScreen;

// What the launcher works with from outside: the display, the single-copy lock, the saved
// display-mode file and the watchdog program. main passes the real ones (Real()); tests
// pass an in-memory display and paths of their own.
struct LauncherSetup {
    // Called once, after the single-copy check.
    std::function<std::unique_ptr<DisplayBackend>()> makeDisplay;
    QString lockFilePath;
    std::string savedFilePath;
    // Empty: no watchdog (the program itself still restores on every ending it sees).
    std::string watchdogProgram;
    // How long the toolkit may take to see the screen size a switch gave the display.
    int screenSettleMs = 3000;
    // Called once, before a screen is built (while the watchdog starts, before the display
    // is switched, when it is): returns once the fonts are set up (main reads the system's
    // font configuration on another thread while the launch goes on, then registers the
    // design fonts). Empty: they are ready.
    std::function<void()> fontsReady;
    // Called once, from the event loop, right after the welcome screen's first frame and the
    // launcher's own work of that moment (NumLock): start-up work that the first screen does
    // not show (main: the check of the design faces, which only writes lines on standard
    // error). Empty: nothing.
    std::function<void()> firstFrameShown;
    // Called when another copy runs, with its process id where the lock tells it (else
    // 0), before this copy ends. Empty: nothing.
    std::function<void(qint64)> bringRunningCopyForward;

    // The platform's display back-end, the lock in the user's runtime folder,
    // "fenbianlv.txt" in the working folder, zorvick-watchdog where it is installed.
    static LauncherSetup Real();
};

// F0, the program's first form. It is never seen: its Load handler makes sure
// only one copy runs, records the display mode, switches the display, opens
// the welcome screen of the matching layout and stays hidden until the
// program ends. It also owns what must outlive every screen: the display, the
// guarantee that the display mode found at start is put back however the
// program ends, and the handling of termination signals.
class Launcher : public QWidget {
    Q_OBJECT

public:
    explicit Launcher(LauncherSetup setup = LauncherSetup::Real(), QWidget* parent = nullptr);
    ~Launcher() override;

    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Runs the start-up. Returns the exit code when the program must end at
    // once: 0 when another copy is running (then nothing was written, switched
    // or shown), 128 + the signal number when a termination signal came while
    // the display was settling (the display mode is back then).
    std::optional<int> FormLoad();

    // Exit of the welcome screen (its button and its close box): restores the
    // saved mode, deletes the saved display-mode file and ends the program.
    void Exit();

    const WelcomeScreen* Welcome() const { return welcome_.get(); }

private:
    void WaitForScreenSize(ScreenSize size);
    DesignFit FitToScreen() const;
    void BuildWelcomeScreen(const DesignFit& fit);
    void ReadyFonts();
    void EndOnSignal(int signo);

    LauncherSetup setup_;
    std::unique_ptr<Ui::LauncherDesign> ui_;
    SingleCopy singleCopy_;
    std::unique_ptr<DisplayBackend> backend_;
    std::unique_ptr<DisplayModeSwitcher> display_;
    std::unique_ptr<RestoreGuard> guard_;
    std::unique_ptr<WatchdogKeeper> watchdogKeeper_; // goes before the guard
    std::unique_ptr<NumLockHold> numLock_;
    TerminationSignals terminationSignals_;
    SystemLinkOpener links_;
    StartRecord record_;
    LaunchChoice choice_;
    std::optional<int> signalExitCode_;
    std::unique_ptr<WelcomeScreen> welcome_;
};

} // namespace zorvick
