// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#pragma once

#include "fengbianlv/modes/display_backend.h"

#include <memory>
#include <vector>

struct _XDisplay;
struct _XRRModeInfo;

namespace zorvick {

// The display of an X server through the RandR extension (1.2 or later).
// It works on one output: the primary one, or else the first connected one.
// Its modes are that output's modes, each with its XID as modeId; a change
// picks the output's mode of the requested width x height (the refresh rate
// is the server's preferred or current one where there is a choice, unless
// the request names the rate or the very mode) and fits the X screen to what
// is shown then, as `xrandr -s` does with one output; other outputs (a projector beside
// the monitor) keep their modes and places, and the screen keeps room for
// them. A change was had when the output shows the requested size afterwards,
// whatever the server answered on the way. A size the output does not list is
// refused and nothing changes. X errors are caught; they never end the
// program.
class XRandrDisplay : public DisplayBackend {
public:
    // Connects to `displayName` (nullptr: $DISPLAY). Nothing when there is no
    // server to connect to or it has no RandR 1.2.
    static std::unique_ptr<XRandrDisplay> Open(const char* displayName = nullptr);
    ~XRandrDisplay() override;
    XRandrDisplay(const XRandrDisplay&) = delete;
    XRandrDisplay& operator=(const XRandrDisplay&) = delete;

    bool EnumerateMode(int index, ModeRecord& record) override;
    bool CurrentMode(ModeRecord& record) override;
    bool ChangeMode(const ModeRecord& record) override;
    ScreenSize CurrentScreenSize() override;

private:
    // One mode of the output, as far as a mode record can describe it.
    struct OutputMode {
        unsigned long id = 0;
        int width = 0;
        int height = 0;
        unsigned refresh = 0;
        bool interlaced = false;
    };

    explicit XRandrDisplay(_XDisplay* display);
    std::vector<OutputMode> ListOutputModes();
    static OutputMode ModeOf(const _XRRModeInfo& info);
    // `mode` as a record: size, rate, interlacing, the screen's depth, the XID.
    void Describe(const OutputMode& mode, ModeRecord& record) const;

    _XDisplay* display_;
    std::vector<OutputMode> listed_; // the list as enumeration number 0 found it
};

} // namespace zorvick
