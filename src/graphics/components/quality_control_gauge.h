// graphics/components/quality_control_gauge.h: a horizontal gradient bar that
// shows a quality value.
#pragma once

#include <utility>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/window.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// A bar filled to value / maximum with a gradient between two colours and a
/// gloss on top. A window owned by its parent; main thread only; raises
/// nothing.
class GRAPHICS_COMPONENTS_EXPORT CQualityControlGauge : public wxWindow {
public:
    CQualityControlGauge(wxWindow* parent, const wxColour& start, const wxColour& end);

    /// Clamped to 0..maximum.
    void setValue(int value);
    int getValue() const { return m_value; }
    int getMaximum() const { return m_maximum; }
    /// The two gradient positions for the fill ratio `r`: 0.4 + 0.4 r and r.
    virtual std::pair<double, double> getGradientFactors(double r) const;

    /// Paints the gauge as it shows in a window of `size`.
    void paint(wxDC& dc, const wxSize& size) const;

    /// The colour at position `f` between the two colours.
    wxColour colourAt(double f) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    int m_value = 0;
    int m_maximum = 100;
    wxColour m_start;
    wxColour m_end;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
