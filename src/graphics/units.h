// graphics/units.h: lengths in the user's unit (millimetres when the locale
// cannot tell, centimetres for metric, inches for U.S.), number texts with
// the C library's decimal point, device pens from millimetre widths, and the
// texts of the editor's arrange commands. Lengths passed in are millimetres.
#pragma once

#include <wx/pen.h>
#include <wx/string.h>

#include "graphics_export.h"

class wxDC;
class wxTextCtrl;
class wxWindow;

namespace graphics {

/// Width 0: "%f"; otherwise "%<width>.<precision>f". The decimal point is
/// the C library's current one.
GRAPHICS_EXPORT wxString formatNumber(double value, int width, int precision);
/// "mm", "cm", or "\"" (long: "inches"), localised.
GRAPHICS_EXPORT wxString getUnitName(bool longName);
/// In the user's unit: centimetres with one decimal fewer, inches with one
/// more; `withUnit` appends a blank and the short unit name.
GRAPHICS_EXPORT wxString formatLength(double millimetres, int width, int precision,
                                      bool withUnit);
/// The control shows the length in the user's unit, the label (may be
/// null) the unit's long name. Main thread only.
GRAPHICS_EXPORT void setLengthToControl(double millimetres, wxTextCtrl* control, wxWindow* label);
GRAPHICS_EXPORT void setPixelsToControl(double pixels, wxTextCtrl* control, wxWindow* label);
/// The number typed, within the bounds (-1 or less: none); 0 when it is
/// none.
GRAPHICS_EXPORT double getDoubleFromControl(wxTextCtrl* control, double minimum, double maximum);
/// The typed length in millimetres; the bounds are in the user's unit.
GRAPHICS_EXPORT double getLengthFromControl(wxTextCtrl* control, double minimum, double maximum);
/// A pen of `pen`'s colour and style, `millimetres` wide at the DC's
/// horizontal pixels per inch; `pen` itself for a width of about 0.
GRAPHICS_EXPORT wxPen makeDevicePen(wxDC& dc, const wxPen& pen, double millimetres);
/// 0..5 (center, fit to, each also vertical and horizontal); others raise
/// `wxutil::CWXError`.
GRAPHICS_EXPORT wxString ArrangeTypeToStr(int type);

}  // namespace graphics
