// graphics/components/scale_margins_dialog.cpp
#include "graphics/components/scale_margins_dialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/components/app.h"
#include "graphics/units.h"

namespace graphics::components {

namespace {
// Upper bound, in pixels, handed over for each field when it is read back.
constexpr double kLargestMargin = 999;
}  // namespace

CScaleMarginsDialog::CScaleMarginsDialog(wxWindow* parent) : CScaleMarginsDialogBaseFB(parent) {
    static const STexts kTexts = {
        "CScaleMarginsDialog.", "Change Scale Margins", "DefineScaleMargins",
        "Define the margins for scaling",
        {{"Left", "Left:"}, {"Top", "Top:"}, {"Right", "Right:"}, {"Bottom", "Bottom:"}}};
    applyTexts(kTexts);
}

// Runs the dialog modally. Cancelling returns false and leaves the caller's margins untouched,
// because the fields are read only after OK.
bool CScaleMarginsDialog::editMargins(SMargins& margins) {
    loadValues(margins);
    if (ShowModal() != wxID_OK)
        return false;
    readValues(margins);
    return true;
}

void CScaleMarginsDialog::loadValues(const SMargins& margins) {
    // The order here must match the label order in the constructor and the pointer order in
    // readValues; otherwise a margin would be shown in one row and saved to another.
    const double values[4] = {margins.left, margins.top, margins.right, margins.bottom};
    for (int row = 0; row < 4; ++row)
        setPixelsToControl(values[row], m_fields[row], m_units[row]);
}

void CScaleMarginsDialog::readValues(SMargins& margins) const {
    // Pointers let the loop write straight into the caller's struct, so whatever it held before is
    // overwritten.
    double* values[4] = {&margins.left, &margins.top, &margins.right, &margins.bottom};
    for (int row = 0; row < 4; ++row)
        *values[row] = getDoubleFromControl(m_fields[row], 0, kLargestMargin);
}

void CScaleMarginsDialog::OnHelp(wxCommandEvent&) {
    getApp()->showHelp("graphics_scale_margins");
}

}  // namespace graphics::components
