// peru/win32/os/x_displays.cpp: Xlib and XRandR.
#include "peru/win32/os/x_displays.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/extensions/Xrandr.h>

namespace peru::win32::os {
namespace {

/// An open connection for the length of one query.
class CConnection {
public:
    // Leaves the display null when DISPLAY is unset or empty, or when the server does not answer,
    // so callers must test `get` before use.
    CConnection() {
        const char* name = std::getenv("DISPLAY");
        if (name != nullptr && name[0] != '\0')
            m_display = XOpenDisplay(name);
    }
    ~CConnection() {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    // A copy would close the same display twice.
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;
    Display* get() const { return m_display; }

private:
    Display* m_display = nullptr;
};

// The default of 96 stands whenever a step fails: no resource string, no Xft.dpi entry, or a
// number out of range.
int32_t scalingDpi(Display* display) {
    int32_t dpi = 96;
    XrmInitialize();
    if (const char* resources = XResourceManagerString(display)) {
        XrmDatabase database = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value{};
        if (database != nullptr && XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) &&
            value.addr) {
            // `value.addr` points into the database, so the text is parsed before the database is
            // destroyed. Text that is no number yields 0, which the range test turns away; "143.5"
            // becomes 144.
            double number = std::strtod(value.addr, nullptr);
            if (number >= 1 && number < 10000)
                dpi = static_cast<int32_t>(std::lround(number));
        }
        if (database != nullptr)
            XrmDestroyDatabase(database);
    }
    return dpi;
}

SDisplayMode modeOf(const XRRModeInfo& info) {
    SDisplayMode mode;
    mode.width = static_cast<int32_t>(info.width);
    mode.height = static_cast<int32_t>(info.height);
    // The refresh rate is the pixel clock divided by all dots of a frame, blanking included:
    // 148500000 / (2200 * 1125) = 60. Multiplying as doubles avoids integer overflow, and zero
    // totals leave the frequency at 0.
    double dots = static_cast<double>(info.hTotal) * info.vTotal;
    if (dots > 0)
        mode.frequency = static_cast<int32_t>(std::lround(info.dotClock / dots));
    return mode;
}

// Mode ids are server-wide numbers, not indexes, hence the search. The result points into
// `resources` and is valid only until those are freed.
const XRRModeInfo* findMode(const XRRScreenResources* resources, RRMode id) {
    for (int i = 0; i < resources->nmode; ++i)
        if (resources->modes[i].id == id)
            return &resources->modes[i];
    return nullptr;
}

}  // namespace

std::vector<SDisplayOutput> listDisplayOutputs() {
    std::vector<SDisplayOutput> outputs;
    CConnection connection;
    Display* display = connection.get();
    if (display == nullptr)
        return outputs;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int32_t depth = DefaultDepth(display, screen);
    const int32_t dpi = scalingDpi(display);

    int eventBase = 0;
    int errorBase = 0;
    // The extension must be confirmed before other RandR requests are sent; without it the list
    // stays empty and the whole-screen entry below is used.
    if (XRRQueryExtension(display, &eventBase, &errorBase)) {
        // The "Current" call returns what the server already knows, without the slow probing of
        // the monitors.
        if (XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root)) {
            RROutput primary = XRRGetOutputPrimary(display, root);
            for (int i = 0; i < resources->noutput; ++i) {
                XRROutputInfo* info = XRRGetOutputInfo(display, resources, resources->outputs[i]);
                if (info == nullptr)
                    continue;
                // A monitor may be plugged in yet switched off; it then has no CRTC and is left
                // out.
                XRRCrtcInfo* crtc = info->connection == RR_Connected && info->crtc != 0
                                        ? XRRGetCrtcInfo(display, resources, info->crtc)
                                        : nullptr;
                if (crtc != nullptr && crtc->mode != 0) {
                    SDisplayOutput output;
                    output.name.assign(info->name, static_cast<size_t>(info->nameLen));
                    output.x = crtc->x;
                    output.y = crtc->y;
                    // The size comes from the CRTC because it takes rotation into account: a
                    // 1920x1080 mode turned by 90 degrees covers 1080x1920. Only the frequency is
                    // taken from the mode.
                    output.current.width = static_cast<int32_t>(crtc->width);
                    output.current.height = static_cast<int32_t>(crtc->height);
                    if (const XRRModeInfo* mode = findMode(resources, crtc->mode))
                        output.current.frequency = modeOf(*mode).frequency;
                    for (int m = 0; m < info->nmode; ++m)
                        if (const XRRModeInfo* mode = findMode(resources, info->modes[m]))
                            output.modes.push_back(modeOf(*mode));
                    output.bitsPerPixel = depth;
                    output.dpi = dpi;
                    // `readWorkArea` relies on this order when it takes the first entry. Without a
                    // primary output nothing matches, and the server's order remains.
                    if (resources->outputs[i] == primary)
                        outputs.insert(outputs.begin(), output);
                    else
                        outputs.push_back(output);
                }
                if (crtc != nullptr)
                    XRRFreeCrtcInfo(crtc);
                XRRFreeOutputInfo(info);
            }
            XRRFreeScreenResources(resources);
        }
    }
    // Also reached when RandR exists but every output is off. The position stays 0,0 and the
    // frequency 0, and the current size doubles as the only mode, so `modes` is not empty.
    if (outputs.empty()) {
        SDisplayOutput whole;
        whole.name = "screen";
        whole.current.width = DisplayWidth(display, screen);
        whole.current.height = DisplayHeight(display, screen);
        whole.modes.push_back(whole.current);
        whole.bitsPerPixel = depth;
        whole.dpi = dpi;
        outputs.push_back(whole);
    }
    return outputs;
}

// Asks the window manager's property first and falls back to the outputs. `area` is written only
// when the result is true.
bool readWorkArea(SRectangle& area) {
    CConnection connection;
    Display* display = connection.get();
    if (display == nullptr)
        return false;
    const Window root = DefaultRootWindow(display);
    // True means "only if it exists": when no client has ever used the name, the result is None
    // and the property is not queried.
    Atom property = XInternAtom(display, "_NET_WORKAREA", True);
    bool found = false;
    if (property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units, so 4 fetches the first desktop's x, y, width and height,
        // even if more desktops follow. Success alone does not prove the property is there: a
        // missing one comes back with type None, hence the further checks.
        if (XGetWindowProperty(display, root, property, 0, 4, False, XA_CARDINAL, &type, &format,
                               &count, &remaining, &data) == Success &&
            type == XA_CARDINAL && format == 32 && count >= 4) {
            // Format 32 properties come as longs.
            const long* values = reinterpret_cast<const long*>(data);
            area = {static_cast<int32_t>(values[0]), static_cast<int32_t>(values[1]),
                    static_cast<int32_t>(values[2]), static_cast<int32_t>(values[3])};
            found = true;
        }
        // The buffer belongs to the caller even when the type or count did not fit.
        if (data != nullptr)
            XFree(data);
    }
    if (found)
        return true;
    // Opens a second connection of its own while the first is still open.
    std::vector<SDisplayOutput> outputs = listDisplayOutputs();
    if (outputs.empty())
        return false;
    area = {outputs[0].x, outputs[0].y, outputs[0].current.width, outputs[0].current.height};
    return true;
}

}  // namespace peru::win32::os
