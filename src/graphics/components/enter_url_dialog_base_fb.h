// graphics/components/enter_url_dialog_base_fb.h: the laid-out form of the
// dialog that asks for an internet address.
#pragma once

#include <wx/dialog.h>

#include "graphics_components_acquire_export.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

namespace graphics::components {

/// The address field, an example hint, Help, "&Ok" (5100) and "&Cancel"
/// (5101). Help clicks go to `OnHelp`, which skips the event here. A window
/// owned by its parent; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CEnterURLDialogBaseFB : public wxDialog {
public:
    CEnterURLDialogBaseFB(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& position, const wxSize& size, long style);
    ~CEnterURLDialogBaseFB() override;

protected:
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }

    wxTextCtrl* m_pAddressField = nullptr;
    wxStaticText* m_pHintLabel = nullptr;
    wxButton* m_pHelpButton = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};

}  // namespace graphics::components
