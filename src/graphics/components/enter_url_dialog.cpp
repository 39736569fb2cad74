// graphics/components/enter_url_dialog.cpp
#include "graphics/components/enter_url_dialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "graphics/components/app.h"

namespace graphics::components {

CEnterURLDialog::CEnterURLDialog(wxWindow* parent)
    : CEnterURLDialogBaseFB(parent, wxID_ANY, "Enter the internet address", wxDefaultPosition,
                            wxSize(368, 138), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    m_pHelpButton->Show(getApp()->hasHelp());
    wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, m_pHelpButton->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &f1));
    SetAffirmativeId(5100);
    SetEscapeId(5101);
    // GTK's controls are taller than the form was laid out for: grow to fit.
    const wxSize best = GetBestSize();
    SetSize(wxSize(std::max(GetSize().x, best.x), std::max(GetSize().y, best.y)));
    Layout();
}

bool CEnterURLDialog::run(wxString& text) {
    CentreOnParent(wxBOTH);
    m_pAddressField->SetValue(text);
    if (ShowModal() != 5100)
        return false;
    text = m_pAddressField->GetValue();
    return true;
}

void CEnterURLDialog::OnHelp(wxCommandEvent&) { getApp()->showHelp("graphics_enter_url"); }

}  // namespace graphics::components
