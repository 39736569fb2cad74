// graphics/components/four_number_form_fb.cpp
#include "graphics/components/four_number_form_fb.h"

#include <string>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/components/app.h"
#include "graphics/components/to_wide_string.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

CFourNumberFormFB::CFourNumberFormFB(wxWindow* parent, const wxSize& size, const char* row3,
                                     const char* row4)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size,
               wxDEFAULT_DIALOG_STYLE) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(0, 4, 0, 0, 0);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    m_pHeaderLabel = new wxStaticText(this, wxID_ANY, toWideString("m_pHeaderLabel"));
    header->Add(m_pHeaderLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    header->AddStretchSpacer();
    main->Add(header, 0, wxEXPAND, 0);

    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const wxString names[4] = {"Left", "Top", row3, row4};
    for (int row = 0; row < 4; ++row) {
        const wxString title = "m_p" + names[row] + "LabelTitle";
        const wxString unit = "$-$" + names[row] + "Label";
        m_titles[row] = new wxStaticText(this, wxID_ANY, toWideString(title.utf8_str()));
        m_fields[row] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxSize(60, -1), 0);
        m_units[row] = new wxStaticText(this, wxID_ANY, toWideString(unit.utf8_str()));
        grid->Add(m_titles[row], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        grid->Add(m_fields[row], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        grid->Add(m_units[row], 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    }
    main->Add(grid, 1, wxEXPAND, 0);
    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pHelpButton = new wxButton(this, wxID_HELP, toWideString("m_pHelpButton"));
    m_pOKButton = new wxButton(this, wxID_OK, toWideString("m_pOKButton"));
    m_pAbortButton = new wxButton(this, wxID_CANCEL, toWideString("m_pAbortButton"));
    buttons->Add(m_pHelpButton, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(m_pOKButton, 0, wxALL, 5);
    buttons->Add(m_pAbortButton, 0, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND, 0);
    SetSizer(main);
    Layout();

    m_pHelpButton->Bind(wxEVT_BUTTON, &CFourNumberFormFB::OnHelp, this);
}

CFourNumberFormFB::~CFourNumberFormFB() {
    m_pHelpButton->Unbind(wxEVT_BUTTON, &CFourNumberFormFB::OnHelp, this);
}

void CFourNumberFormFB::OnHelp(wxCommandEvent& event) { event.Skip(); }

void CFourNumberFormFB::applyTexts(const STexts& texts) {
    auto text = [&](const char* name, const char* english) {
        const std::string key = std::string(texts.prefix) + name;
        return wxutil::localizeWx(peru::String(key.c_str()), peru::String(english));
    };
    SetTitle(text("Title", texts.title));
    m_pHeaderLabel->SetLabel(text(texts.headerKey, texts.header));
    m_pOKButton->SetLabel(text("OK", "OK"));
    m_pAbortButton->SetLabel(text("Abort", "Abort"));
    m_pHelpButton->SetLabel(text("Help", "Help"));
    for (int row = 0; row < 4; ++row)
        m_titles[row]->SetLabel(text(texts.rows[row][0], texts.rows[row][1]));
    m_pHelpButton->Show(getApp()->hasHelp());
    wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, m_pHelpButton->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &f1));
    Layout();
}

}  // namespace graphics::components
