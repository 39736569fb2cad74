// graphics/components/move_resize_dialog.cpp
#include "graphics/components/move_resize_dialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/components/app.h"
#include "graphics/units.h"

namespace graphics::components {

namespace {
// Shows a rectangle in four text rows and writes it back only when the dialog ends with OK.
// Loading and reading walk the rows in the same order, and the unit mode stored by editRect
// selects the conversion in both directions. This limit applies to the number as shown, in either
// unit.
constexpr double kLargestNumber = 999;
}  // namespace

CMoveResizeDialog::CMoveResizeDialog(wxWindow* parent) : CMoveResizeDialogBaseFB(parent) {
    // The row order must match the value arrays in loadValues and readValues, which pair by index.
    static const STexts kTexts = {
        "CMoveResizeDialog.", "Move or Resize", "DefinePositionAndSize",
        "Define position and size",
        {{"Left", "Left:"}, {"Top", "Top:"}, {"Width", "Width:"}, {"Height", "Height:"}}};
    applyTexts(kTexts);
}

bool CMoveResizeDialog::editRect(int unitMode, SRect& rect) {
    // Set before loading, because loadValues and readValues both choose their conversion by it.
    m_unitMode = unitMode;
    loadValues(rect);
    if (ShowModal() != wxID_OK)
        return false;
    readValues(rect);
    return true;
}

void CMoveResizeDialog::loadValues(const SRect& rect) {
    const double values[4] = {rect.x, rect.y, rect.width, rect.height};
    for (int row = 0; row < 4; ++row) {
        if (m_unitMode == 0)
            setLengthToControl(values[row], m_fields[row], m_units[row]);
        else if (m_unitMode == 1)
            setPixelsToControl(values[row], m_fields[row], m_units[row]);
    }
}

void CMoveResizeDialog::readValues(SRect& rect) const {
    // Pointers into the caller's rectangle, so each row writes its own member directly.
    double* values[4] = {&rect.x, &rect.y, &rect.width, &rect.height};
    for (int row = 0; row < 4; ++row) {
        if (m_unitMode == 0)
            *values[row] = getLengthFromControl(m_fields[row], 0, kLargestNumber);
        else if (m_unitMode == 1)
            *values[row] = getDoubleFromControl(m_fields[row], 0, kLargestNumber);
    }
}

void CMoveResizeDialog::OnHelp(wxCommandEvent&) { getApp()->showHelp("graphics_move_resize"); }

}  // namespace graphics::components
