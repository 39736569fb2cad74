/*
 * Converts lengths between millimetres, which callers pass and receive, and the unit the user has
 * chosen, and turns numbers into text for labels and edit controls. The unit is looked up on every
 * call and is not remembered with a control, so a control filled under one unit must be read under
 * the same one. Numbers on their way out pass through formatNumber, which applies the locale's
 * decimal point, and typed text comes back through a parser with limits. Pen widths and the names
 * of arrange types are handled here as well.
 */
#include "graphics/units.h"

#include <array>
#include <cmath>
#include <cstdio>

#include <wx/dc.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "graphics/element_casts.h"
#include "peru/string.h"
#include "peru/win32/os/c_locale.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {
namespace {

// One divided by 25.4, the inverse of the factor in getLengthFromControl, so a length survives the
// way to a control and back apart from rounding.
constexpr double kInchesPerMillimetre = 0.03937007874015748;

enum EUnit { kMillimetres = 0, kCentimetres = 1, kInches = 2 };

EUnit userUnit() {
    switch (getMeasurementSystem()) {
    case 1:
        return kCentimetres;
    case 2:
        return kInches;
    default:
        return kMillimetres;
    }
}

wxString localized(const char* key, const char* english) {
    return wxutil::localizeWx(peru::String(key), peru::String(english));
}

}  // namespace

wxString formatNumber(double value, int width, int precision) {
    // Formatted under the "C" locale, then given the locale's point, so the
    // text is the same whatever LC_NUMERIC the toolkit chose.
    char directive[32];
    // Builds the format string itself: width 8 and precision 2 give "%8.2f". Width 0 ignores the
    // precision and uses the six decimals of plain "%f", and a negative precision counts as 0.
    if (width == 0)
        std::snprintf(directive, sizeof(directive), "%%f");
    else
        std::snprintf(directive, sizeof(directive), "%%%d.%df", width, precision < 0 ? 0 : precision);
    // Large enough for the biggest double in plain "%f" form, which has 309 digits before the
    // point.
    char buffer[400];
    if (peru::win32::os::formatDoubleInCLocale(buffer, sizeof(buffer), directive, value) < 0)
        return wxString();
    wxString text = wxString::FromAscii(buffer);
    const wxString point = getDecimalPoint();
    if (point != ".")
        text.Replace(".", point);
    return text;
}

wxString getUnitName(bool longName) {
    switch (userUnit()) {
    case kCentimetres:
        return localized("graphics.Unit.cm", "cm");
    case kInches:
        return longName ? localized("graphics.Unit.Inches", "inches")
                        : localized("graphics.Unit.InchesShort", "\"");
    default:
        return localized("graphics.Unit.mm", "mm");
    }
}

// The precision is meant for millimetres and shifts with the unit. With width 1 and precision 2,
// 25.4 mm reads "25.40", "2.5" in centimetres or "1.000" in inches. A precision of 0 is not
// lowered further for centimetres.
wxString formatLength(double millimetres, int width, int precision, bool withUnit) {
    wxString text;
    switch (userUnit()) {
    case kCentimetres:
        text = formatNumber(millimetres / 10, width, precision > 0 ? precision - 1 : precision);
        break;
    case kInches:
        text = formatNumber(millimetres * kInchesPerMillimetre, width, precision + 1);
        break;
    default:
        text = formatNumber(millimetres, width, precision);
        break;
    }
    if (withUnit)
        text += " " + getUnitName(false);
    return text;
}

void setLengthToControl(double millimetres, wxTextCtrl* control, wxWindow* label) {
    const EUnit unit = userUnit();
    double value = millimetres;
    if (unit == kCentimetres)
        value = millimetres / 10;
    else if (unit == kInches)
        value = millimetres * kInchesPerMillimetre;
    // Inches get a third decimal because 0.01 inch is already about a quarter of a millimetre.
    // SetValue also sends a text event, so handlers bound to the control run during this call.
    if (control)
        control->SetValue(formatNumber(value, 1, unit == kInches ? 3 : 2));
    if (label)
        label->SetLabel(getUnitName(true));
}

void setPixelsToControl(double pixels, wxTextCtrl* control, wxWindow* label) {
    if (control)
        control->SetValue(formatNumber(pixels, 1, 2));
    if (label)
        label->SetLabel(localized("graphics.ArrangeType.Pixels", "Pixels"));
}

// A missing control and text that does not parse both give 0, even where 0 lies below the minimum,
// so callers cannot tell this from a typed zero.
double getDoubleFromControl(wxTextCtrl* control, double minimum, double maximum) {
    double value = 0;
    if (!control || !wxutil::parseDouble(control->GetValue(), value, minimum, maximum))
        return 0;
    return value;
}

// The limits are passed on unconverted and therefore count in the user's unit, while the result is
// in millimetres: 2 typed as inches returns 50.8.
double getLengthFromControl(wxTextCtrl* control, double minimum, double maximum) {
    const double typed = getDoubleFromControl(control, minimum, maximum);
    switch (userUnit()) {
    case kCentimetres:
        return typed * 10;
    case kInches:
        return typed * 25.4;
    default:
        return typed;
    }
}

wxPen makeDevicePen(wxDC& dc, const wxPen& pen, double millimetres) {
    if (std::fabs(millimetres) < 0.0001)
        return pen;
    // At 96 pixels per inch, 0.5 mm is about 1.89 pixels and rounds to 2. The new pen takes over
    // colour and style only, not the cap or join of the old one.
    const double pixels = millimetres * dc.GetPPI().x * kInchesPerMillimetre;
    return wxPen(pen.GetColour(), static_cast<int>(std::floor(pixels + 0.5)), pen.GetStyle());
}

wxString ArrangeTypeToStr(int type) {
    struct SArrangeText {
        const char* key;
        const char* english;
    };
    // The type value is the index into this table, so the order of the rows is fixed: 0 is
    // "Center" and 3 is "Fit to".
    static constexpr std::array<SArrangeText, 6> kTexts = {{
        {"graphics.ArrangeType.Center", "Center"},
        {"graphics.ArrangeType.CenterVertical", "Center (Vertical)"},
        {"graphics.ArrangeType.CenterHorizontal", "Center (Horizontal)"},
        {"graphics.ArrangeType.Fitto", "Fit to"},
        {"graphics.ArrangeType.FittoVertical", "Fit to (Vertical)"},
        {"graphics.ArrangeType.FittoHorizontal", "Fit to (Horizontal)"},
    }};
    if (type < 0 || type >= static_cast<int>(kTexts.size()))
        throw wxutil::CWXError("ArrangeTypeToStr. Unknwown arrange type:");
    return localized(kTexts[type].key, kTexts[type].english);
}

}  // namespace graphics
