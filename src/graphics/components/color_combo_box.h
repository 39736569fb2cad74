// graphics/components/color_combo_box.h: a read-only drop-down list of colour
// swatches whose last entry opens the colour dialog.
#pragma once

#include <chrono>

#include <wx/colour.h>
#include <wx/colourdata.h>
#include <wx/odcombo.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// The data of one entry: its colour, and whether it is the picker entry.
class GRAPHICS_COMPONENTS_EXPORT CColorClientData : public wxClientData {
public:
    CColorClientData(const wxColour& colour, bool picker) : m_colour(colour), m_picker(picker) {}
    const wxColour& getColour() const { return m_colour; }
    void setColour(const wxColour& colour) { m_colour = colour; }
    bool isPicker() const { return m_picker; }

private:
    wxColour m_colour;
    bool m_picker;
};

/// The preset swatches, then "Select Color", which opens the colour dialog
/// with the colour data shared by every picker of the process; colours not
/// in the list are appended behind it. A window owned by its parent; main
/// thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CColorComboBox : public wxOwnerDrawnComboBox {
public:
    CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

    /// Selects the first entry of `colour` and answers true; without one,
    /// appends and selects a new entry and answers false.
    bool selectColour(const wxColour& colour);
    /// The selected entry's colour; transparent black without a selection.
    wxColour getColour() const;

    /// Stored only; the label is never drawn.
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override { return m_label; }

    /// The outline colour of a swatch: each channel times 1.1, truncated,
    /// wrapping past 255 (white gives 25, 25, 25).
    static wxColour outlineColour(const wxColour& colour);

    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    wxCoord OnMeasureItemWidth(size_t item) const override;

protected:
    void OnComboSelected(wxCommandEvent& event);
    /// Shows the colour dialog; answers whether it was accepted, with the
    /// chosen data in `data`. A seam for tests.
    virtual bool runColourDialog(wxColourData& data);

private:
    CColorClientData* entryData(int item) const;

    wxString m_label = "Colorcombo";
    // When the last colour dialog closed; the dialog's own selection event,
    // arriving within 500 ms, opens none again.
    std::chrono::steady_clock::time_point m_lastDialog{};
    bool m_dialogShownOnce = false;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
