// peru/win32/os/x_displays.h: the monitors of the X server named by DISPLAY,
// through the RandR extension. Without an X server there are none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

struct SDisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    /// Refresh rate in Hz, rounded; 0 when unknown.
    int32_t frequency = 0;
};

/// One monitor that shows a part of the screen.
struct SDisplayOutput {
    /// The output's name ("HDMI-1", "eDP-1"; "screen" for a server without
    /// RandR outputs).
    std::string name;
    /// Top-left corner on the screen.
    int32_t x = 0;
    int32_t y = 0;
    SDisplayMode current;
    /// Every mode the output offers, in the server's order.
    std::vector<SDisplayMode> modes;
    /// The screen's colour depth.
    int32_t bitsPerPixel = 0;
    /// The scaling in dots per inch: the Xft.dpi resource, else 96.
    int32_t dpi = 0;
};

/// The active outputs in the server's order, the primary one first; the
/// whole screen as one output when RandR reports none. Empty when DISPLAY is
/// not set or the server cannot be reached.
PERU_EXPORT std::vector<SDisplayOutput> listDisplayOutputs();

struct SRectangle {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// The desktop's work area (the window manager's _NET_WORKAREA of the first
/// desktop), else the first output's rectangle; false without an X server.
PERU_EXPORT bool readWorkArea(SRectangle& area);

}  // namespace peru::win32::os
