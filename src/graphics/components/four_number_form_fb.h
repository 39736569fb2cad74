// graphics/components/four_number_form_fb.h: the laid-out form of the dialogs
// that edit four numbers (move/resize and scale margins): a header, four rows
// of title, field and unit, and Help, OK and Abort.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "graphics_components_export.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

namespace graphics::components {

/// The form with placeholder labels; the dialogs derived from it set the
/// real texts. Help clicks go to `OnHelp`, which skips the event here. A
/// window owned by its parent; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CFourNumberFormFB : public wxDialog {
public:
    ~CFourNumberFormFB() override;

    wxTextCtrl* getField(int row) const { return m_fields.at(row); }
    wxStaticText* getUnitLabel(int row) const { return m_units.at(row); }
    wxStaticText* getRowTitle(int row) const { return m_titles.at(row); }

    /// The texts of a derived dialog, looked up under keys `prefix` + name.
    struct STexts {
        const char* prefix;  // key family, such as "CMoveResizeDialog."
        const char* title;
        const char* headerKey;
        const char* header;
        const char* rows[4][2];  // key name, English
    };

protected:
    /// `row3` and `row4` name the last two rows' placeholders ("Width",
    /// "Height" or "Right", "Bottom").
    CFourNumberFormFB(wxWindow* parent, const wxSize& size, const char* row3, const char* row4);
    virtual void OnHelp(wxCommandEvent& event);
    /// Sets the localised texts; shows the Help button only with a help
    /// target and lets F1 press it.
    void applyTexts(const STexts& texts);

    wxStaticText* m_pHeaderLabel = nullptr;
    std::array<wxStaticText*, 4> m_titles{};
    std::array<wxTextCtrl*, 4> m_fields{};
    std::array<wxStaticText*, 4> m_units{};
    wxButton* m_pHelpButton = nullptr;
    wxButton* m_pOKButton = nullptr;
    wxButton* m_pAbortButton = nullptr;
};

/// The move/resize form: rows Left, Top, Width, Height.
class GRAPHICS_COMPONENTS_EXPORT CMoveResizeDialogBaseFB : public CFourNumberFormFB {
protected:
    explicit CMoveResizeDialogBaseFB(wxWindow* parent)
        : CFourNumberFormFB(parent, wxSize(359, 191), "Width", "Height") {}
};

/// The scale-margins form: rows Left, Top, Right, Bottom.
class GRAPHICS_COMPONENTS_EXPORT CScaleMarginsDialogBaseFB : public CFourNumberFormFB {
protected:
    explicit CScaleMarginsDialogBaseFB(wxWindow* parent)
        : CFourNumberFormFB(parent, wxSize(347, 203), "Right", "Bottom") {}
};

}  // namespace graphics::components
