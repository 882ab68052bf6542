// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "fengbianlv/modes/xrandr_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorvick {
namespace {

// X errors raised by our own requests are counted here instead of ending the
// program, which is what Xlib's default handler does. Xlib calls the handler
// with nothing of ours, so the count can only be global.
int g_errorCount = 0; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

int CountError(Display* /*display*/, XErrorEvent* /*event*/)
{
    ++g_errorCount;
    return 0;
}

// Catches the X errors of the requests made while it exists.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display)
    {
        XSync(display_, False);
        g_errorCount = 0;
        // Only after XSync: the errors of earlier requests go to the handler
        // that was in place when they were made.
        previous_ = XSetErrorHandler(CountError); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    }
    ~ErrorTrap()
    {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool Failed()
    {
        XSync(display_, False);
        return g_errorCount != 0;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

template <typename T, void (*Free)(T*)> struct XFree {
    void operator()(T* p) const
    {
        if (p)
            Free(p);
    }
};
using ResourcesPtr = std::unique_ptr<XRRScreenResources, XFree<XRRScreenResources, XRRFreeScreenResources>>;
using OutputPtr = std::unique_ptr<XRROutputInfo, XFree<XRROutputInfo, XRRFreeOutputInfo>>;
using CrtcPtr = std::unique_ptr<XRRCrtcInfo, XFree<XRRCrtcInfo, XRRFreeCrtcInfo>>;

// The size of the X screen's root window; 0 x 0 when the server does not say.
ScreenSize RootWindowSize(Display* display)
{
    Window rootOfRoot = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(display, DefaultRootWindow(display), &rootOfRoot, &x, &y, &width, &height, &border, &depth)) {
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// The output the program works on and what the server says about it.
struct ChosenOutput {
    ResourcesPtr resources;
    RROutput output = None;
    OutputPtr info;
};

ChosenOutput ChooseOutput(Display* display)
{
    ChosenOutput chosen;
    const Window root = DefaultRootWindow(display);
    chosen.resources.reset(XRRGetScreenResourcesCurrent(display, root));
    if (chosen.resources && chosen.resources->noutput == 0) {
        chosen.resources.reset(XRRGetScreenResources(display, root));
    }
    if (!chosen.resources)
        return chosen;
    XRRScreenResources* res = chosen.resources.get();

    const RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary != None) {
        OutputPtr info(XRRGetOutputInfo(display, res, primary));
        if (info && info->connection == RR_Connected) {
            chosen.output = primary;
            chosen.info = std::move(info);
            return chosen;
        }
    }
    for (int i = 0; i < res->noutput; ++i) {
        OutputPtr info(XRRGetOutputInfo(display, res, res->outputs[i]));
        if (info && info->connection == RR_Connected) {
            chosen.output = res->outputs[i];
            chosen.info = std::move(info);
            return chosen;
        }
    }
    return chosen;
}

const XRRModeInfo* FindModeInfo(const XRRScreenResources* res, RRMode id)
{
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id)
            return &res->modes[i];
    }
    return nullptr;
}

// The smallest X screen that holds `crtc` showing `mode` at its place and every
// other lit CRTC as it is.
ScreenSize ScreenSizeHolding(Display* display, XRRScreenResources* res, RRCrtc crtc, const XRRCrtcInfo& crtcInfo,
                             const XRRModeInfo& mode)
{
    const bool sideways = (crtcInfo.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
    int width = crtcInfo.x + static_cast<int>(sideways ? mode.height : mode.width);
    int height = crtcInfo.y + static_cast<int>(sideways ? mode.width : mode.height);
    for (int i = 0; i < res->ncrtc; ++i) {
        if (res->crtcs[i] == crtc)
            continue;
        CrtcPtr other(XRRGetCrtcInfo(display, res, res->crtcs[i]));
        if (!other || other->mode == None || other->noutput == 0)
            continue;
        width = std::max(width, other->x + static_cast<int>(other->width));
        height = std::max(height, other->y + static_cast<int>(other->height));
    }
    return {width, height};
}

// The mode the output the program works on shows now; nothing when it is off.
const XRRModeInfo* ShownMode(Display* display, const ChosenOutput& chosen)
{
    if (!chosen.info || chosen.info->crtc == None)
        return nullptr;
    CrtcPtr crtc(XRRGetCrtcInfo(display, chosen.resources.get(), chosen.info->crtc));
    if (!crtc || crtc->mode == None)
        return nullptr;
    return FindModeInfo(chosen.resources.get(), crtc->mode);
}

// Whether the output the program works on shows a mode of width x height now
// (the mode `exact` itself, when it is not None).
bool OutputShowsMode(Display* display, std::uint32_t width, std::uint32_t height, RRMode exact)
{
    const ChosenOutput chosen = ChooseOutput(display);
    const XRRModeInfo* mode = ShownMode(display, chosen);
    return mode && mode->width == width && mode->height == height && (exact == None || mode->id == exact);
}

// The CRTC that is to show the output: the one driving it, or, when the output
// is connected but off, the first of its CRTCs that drives nothing.
struct ChosenCrtc {
    RRCrtc id = None;
    CrtcPtr info;
};

ChosenCrtc ChooseCrtc(Display* display, XRRScreenResources* res, const XRROutputInfo& output)
{
    ChosenCrtc chosen;
    if (output.crtc != None) {
        chosen.id = output.crtc;
        chosen.info.reset(XRRGetCrtcInfo(display, res, output.crtc));
        return chosen;
    }
    for (int i = 0; i < output.ncrtc && chosen.id == None; ++i) {
        CrtcPtr candidate(XRRGetCrtcInfo(display, res, output.crtcs[i]));
        if (candidate && candidate->noutput == 0) {
            chosen.id = output.crtcs[i];
            chosen.info = std::move(candidate);
        }
    }
    return chosen;
}

unsigned RefreshRate(const XRRModeInfo& mode)
{
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan)
        lines *= 2;
    if (mode.modeFlags & RR_Interlace)
        lines /= 2;
    if (mode.hTotal == 0 || lines == 0)
        return 0;
    return static_cast<unsigned>(std::lround(static_cast<double>(mode.dotClock) / (mode.hTotal * lines)));
}

// The output's mode that `record` names as a whole: the mode with its modeId,
// or else the first of its size with its rate (and interlacing, when its
// flags are given). Nothing when the output lists no such mode.
const XRRModeInfo* ChooseWholeMode(const XRRScreenResources* res, const XRROutputInfo& output, const ModeRecord& record)
{
    for (int i = 0; i < output.nmode; ++i) {
        const XRRModeInfo* info = FindModeInfo(res, output.modes[i]);
        if (!info || info->width != record.dmPelsWidth || info->height != record.dmPelsHeight)
            continue;
        if (record.modeId != 0) {
            if (info->id == record.modeId)
                return info;
            continue;
        }
        const bool interlaced = (info->modeFlags & RR_Interlace) != 0;
        if (RefreshRate(*info) == record.dmDisplayFrequency
            && ((record.dmFields & kFieldDisplayFlags) == 0
                || interlaced == ((record.dmDisplayFlags & kDisplayFlagInterlaced) != 0))) {
            return info;
        }
    }
    return nullptr;
}

// The output's mode to switch to for `record`. With the refresh rate in its
// fields, the very mode it names (ChooseWholeMode). Otherwise one of its
// width x height: a preferred one first, then the CRTC's current mode when it
// has that size (its refresh rate is kept), then any of that size. Nothing
// when the output has none.
const XRRModeInfo* ChooseMode(const XRRScreenResources* res, const XRROutputInfo& output, const XRRCrtcInfo& crtc,
                              const ModeRecord& record)
{
    if ((record.dmFields & kFieldDisplayFrequency) != 0)
        return ChooseWholeMode(res, output, record);
    const std::uint32_t width = record.dmPelsWidth;
    const std::uint32_t height = record.dmPelsHeight;
    auto hasSize = [&](const XRRModeInfo* info) { return info && info->width == width && info->height == height; };
    for (int i = 0; i < output.npreferred && i < output.nmode; ++i) {
        const XRRModeInfo* info = FindModeInfo(res, output.modes[i]);
        if (hasSize(info))
            return info;
    }
    const XRRModeInfo* current = FindModeInfo(res, crtc.mode);
    if (hasSize(current))
        return current;
    for (int i = 0; i < output.nmode; ++i) {
        const XRRModeInfo* info = FindModeInfo(res, output.modes[i]);
        if (hasSize(info))
            return info;
    }
    return nullptr;
}

// The physical size to give `pixels` of the X screen so that its dots per
// inch stay what they were; 96 dpi when the server does not know its size.
int Millimetres(int pixels, int oldPixels, int oldMm)
{
    if (oldPixels > 0 && oldMm > 0)
        return static_cast<int>(std::lround(double(pixels) * oldMm / oldPixels));
    return static_cast<int>(std::lround(pixels * 25.4 / 96.0));
}

// Sets `crtc` to `mode` for `output`, at its place and rotation. The X screen
// after the change holds this CRTC in its new mode and every other output
// where it is: a second monitor is neither moved nor cut off. The screen grows
// first so that both the old and the new arrangement fit, the CRTC moves to
// the new mode, then the screen shrinks to what it now shows; all of it with
// the server grabbed.
void ApplyMode(Display* display, XRRScreenResources* res, RROutput output, const ChosenCrtc& crtc,
               const XRRModeInfo& mode)
{
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    const int oldWidth = DisplayWidth(display, screen);
    const int oldHeight = DisplayHeight(display, screen);
    const ScreenSize rootSize = RootWindowSize(display);
    const int curWidth = rootSize.width > 0 ? rootSize.width : oldWidth;
    const int curHeight = rootSize.height > 0 ? rootSize.height : oldHeight;
    const ScreenSize needed = ScreenSizeHolding(display, res, crtc.id, *crtc.info, mode);
    const int mmWidth = DisplayWidthMM(display, screen);
    const int mmHeight = DisplayHeightMM(display, screen);

    XGrabServer(display);
    const int growWidth = std::max(curWidth, needed.width);
    const int growHeight = std::max(curHeight, needed.height);
    if (growWidth != curWidth || growHeight != curHeight) {
        XRRSetScreenSize(display, root, growWidth, growHeight, Millimetres(growWidth, oldWidth, mmWidth),
                         Millimetres(growHeight, oldHeight, mmHeight));
    }
    const Status status = XRRSetCrtcConfig(display, res, crtc.id, CurrentTime, crtc.info->x, crtc.info->y, mode.id,
                                           crtc.info->rotation, &output, 1);
    const bool crtcSet = status == RRSetConfigSuccess;
    const int finalWidth = crtcSet ? needed.width : curWidth;
    const int finalHeight = crtcSet ? needed.height : curHeight;
    if (finalWidth != growWidth || finalHeight != growHeight) {
        XRRSetScreenSize(display, root, finalWidth, finalHeight, Millimetres(finalWidth, oldWidth, mmWidth),
                         Millimetres(finalHeight, oldHeight, mmHeight));
    }
    XUngrabServer(display);
}

} // namespace

std::unique_ptr<XRandrDisplay> XRandrDisplay::Open(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) || major < 1
        || (major == 1 && minor < 2)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XRandrDisplay>(new XRandrDisplay(display));
}

XRandrDisplay::XRandrDisplay(_XDisplay* display) : display_(display) {}

XRandrDisplay::OutputMode XRandrDisplay::ModeOf(const XRRModeInfo& info)
{
    return {info.id, static_cast<int>(info.width), static_cast<int>(info.height), RefreshRate(info),
            (info.modeFlags & RR_Interlace) != 0};
}

void XRandrDisplay::Describe(const OutputMode& mode, ModeRecord& record) const
{
    record.dmFields =
        kFieldBitsPerPel | kFieldPelsWidth | kFieldPelsHeight | kFieldDisplayFlags | kFieldDisplayFrequency;
    record.dmBitsPerPel = static_cast<std::uint32_t>(DefaultDepth(display_, DefaultScreen(display_)));
    record.dmPelsWidth = static_cast<std::uint32_t>(mode.width);
    record.dmPelsHeight = static_cast<std::uint32_t>(mode.height);
    record.dmDisplayFlags = mode.interlaced ? kDisplayFlagInterlaced : 0;
    record.dmDisplayFrequency = mode.refresh;
    record.modeId = static_cast<std::uint32_t>(mode.id);
}

XRandrDisplay::~XRandrDisplay()
{
    XCloseDisplay(display_);
}

std::vector<XRandrDisplay::OutputMode> XRandrDisplay::ListOutputModes()
{
    std::vector<OutputMode> modes;
    ErrorTrap trap(display_);
    ChosenOutput chosen = ChooseOutput(display_);
    if (!chosen.info)
        return modes;
    for (int i = 0; i < chosen.info->nmode; ++i) {
        if (const XRRModeInfo* info = FindModeInfo(chosen.resources.get(), chosen.info->modes[i]))
            modes.push_back(ModeOf(*info));
    }
    return modes;
}

bool XRandrDisplay::EnumerateMode(int index, ModeRecord& record)
{
    // Number 0 starts a walk through the list: the list is read from the
    // server once per walk, not once per mode.
    if (index == 0)
        listed_ = ListOutputModes();
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size())
        return false;
    Describe(listed_[static_cast<std::size_t>(index)], record);
    return true;
}

bool XRandrDisplay::CurrentMode(ModeRecord& record)
{
    ErrorTrap trap(display_);
    const ChosenOutput chosen = ChooseOutput(display_);
    const XRRModeInfo* shown = ShownMode(display_, chosen);
    if (!shown)
        return false;
    Describe(ModeOf(*shown), record);
    return true;
}

bool XRandrDisplay::ChangeMode(const ModeRecord& record)
{
    const std::uint32_t sizeBits = kFieldPelsWidth | kFieldPelsHeight;
    if ((record.dmFields & sizeBits) != sizeBits)
        return false;

    ErrorTrap trap(display_);
    ChosenOutput chosen = ChooseOutput(display_);
    if (!chosen.info)
        return false;
    XRRScreenResources* res = chosen.resources.get();
    const ChosenCrtc crtc = ChooseCrtc(display_, res, *chosen.info);
    if (crtc.id == None || !crtc.info)
        return false;
    const XRRModeInfo* target = ChooseMode(res, *chosen.info, *crtc.info, record);
    if (!target)
        return false;
    const RRMode targetId = target->id;
    ApplyMode(display_, res, chosen.output, crtc, *target);
    // An X error on the way (a screen size the server would not take, say)
    // is no answer: the mode was had when the output shows it now, the very
    // mode when the request named its rate.
    const bool whole = (record.dmFields & kFieldDisplayFrequency) != 0;
    return OutputShowsMode(display_, record.dmPelsWidth, record.dmPelsHeight, whole ? targetId : None);
}

ScreenSize XRandrDisplay::CurrentScreenSize()
{
    ErrorTrap trap(display_);
    ChosenOutput chosen = ChooseOutput(display_);
    if (chosen.info && chosen.info->crtc != None) {
        CrtcPtr crtc(XRRGetCrtcInfo(display_, chosen.resources.get(), chosen.info->crtc));
        if (crtc && crtc->width > 0 && crtc->height > 0) {
            return {static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
        }
    }
    // No active output: the size of the X screen itself.
    return RootWindowSize(display_);
}

} // namespace zorvick
