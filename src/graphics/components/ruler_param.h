// graphics/components/ruler_param.h: the look of a canvas's rulers. Without
// one the canvas draws 20-pixel rulers in the user's measurement unit.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/string.h>

#include "graphics_components_export.h"
#include "peru/object.h"

namespace graphics::components {

/// Reference counted (`peru::newObject`), held by the canvas; main thread
/// only. Plain settings, public like a record.
class GRAPHICS_COMPONENTS_EXPORT CRulerParam : public peru::CObject {
public:
    CRulerParam();

    void setThickness(int32_t pixels) { thickness = pixels; }
    void setShowLabels(bool on) { showLabels = on; }
    wxString getUnit() const { return unit; }
    void setBackgroundColour(const wxColour& colour) { background = colour; }
    void setForegroundColour(const wxColour& colour) { foreground = colour; }
    wxColour getForegroundColour() const { return foreground; }

    int32_t thickness = 20;
    /// Multiplies a tick value to give its label value; 1 until an owner
    /// sets it.
    double unitFactor = 1.0;
    wxString unit;
    bool showLabels = true;
    /// Without ticks no labels either.
    bool showTicks = true;
    wxColour background;
    wxColour foreground;
};

}  // namespace graphics::components
