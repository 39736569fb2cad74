// graphics/components/enter_url_dialog_base_fb.cpp
#include "graphics/components/enter_url_dialog_base_fb.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace graphics::components {

CEnterURLDialogBaseFB::CEnterURLDialogBaseFB(wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& position,
                                             const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    m_pAddressField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, 0);
    main->Add(m_pAddressField, 0, wxEXPAND | wxALL, 5);
    m_pHintLabel = new wxStaticText(this, wxID_ANY, "e.g. http://www.example.com/picture.jpg");
    main->Add(m_pHintLabel, 0, wxLEFT | wxRIGHT, 5);
    main->AddStretchSpacer(1);
    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pHelpButton = new wxButton(this, wxID_ANY, "Help");
    buttons->Add(m_pHelpButton, 0, wxALL, 5);
    buttons->AddStretchSpacer(1);
    m_pOkButton = new wxButton(this, 5100, "&Ok");
    buttons->Add(m_pOkButton, 0, wxALL, 5);
    m_pCancelButton = new wxButton(this, 5101, "&Cancel");
    buttons->Add(m_pCancelButton, 0, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND, 0);
    SetSizer(main);
    Layout();
    m_pHelpButton->Bind(wxEVT_BUTTON, &CEnterURLDialogBaseFB::OnHelp, this);
}

CEnterURLDialogBaseFB::~CEnterURLDialogBaseFB() {
    m_pHelpButton->Unbind(wxEVT_BUTTON, &CEnterURLDialogBaseFB::OnHelp, this);
}

}  // namespace graphics::components
