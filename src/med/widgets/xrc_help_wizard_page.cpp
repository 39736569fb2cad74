// med/widgets/xrc_help_wizard_page.cpp
#include "med/widgets/xrc_help_wizard_page.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "common/dialog/wx/wizard.h"
#include "med/core/error.h"

namespace med {

// Builds a wizard page in two steps: the constructor merely records the name and help topic, and
// loadPanel later uses that same name to find the layout and fill its header.
CXrcHelpWizardPage::CXrcHelpWizardPage(common::dialog::wx::CWizard* wizard, const wxString& name,
                                       const wxString& helpId)
    : CWizardPageBase(wizard, wxNullBitmap, name), m_name(name), m_helpId(helpId) {}

// Meant for one call per page, since each call loads another panel and adds the page to the
// wizard's sizer again.
wxPanel* CXrcHelpWizardPage::loadPanel(const wxString& firstLine, const wxString& secondLine,
                                       const wxBitmap& icon, int proportion) {
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(this, m_name);
    if (!panel)
        throw CError(kMissingResource, m_name);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* first = dynamic_cast<wxStaticText*>(panel->FindWindow(XRCID("FirstTextLabel")));
    auto* second = dynamic_cast<wxStaticText*>(panel->FindWindow(XRCID("SecondTextLabel")));
    auto* topLeft = dynamic_cast<wxStaticBitmap*>(panel->FindWindow(XRCID("TopLeftIcon")));
    // On a throw here the panel is already a child of the page and is destroyed with it.
    if (!first || !second || !topLeft)
        throw CError(kMissingResource, m_name);
    first->SetLabel(firstLine);
    second->SetLabel(secondLine);
    topLeft->SetBitmap(icon);
    // With proportion 0 the panel keeps its own height; 1 lets it take the page's spare height.
    GetSizer()->Add(panel, proportion, wxEXPAND);
    getWizard()->GetPageAreaSizer()->Add(this, 0, wxEXPAND);
    return panel;
}

}  // namespace med
