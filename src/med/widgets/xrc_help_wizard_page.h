// med/widgets/xrc_help_wizard_page.h: the page of the editor's wizards that
// is built from a named layout panel with the common header (icon, bold first
// line, second line) and knows its help topic.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "common/dialog/wx/wizard_page_base.h"
#include "med_export.h"

class wxPanel;

namespace med {

/// A wizard page named after its layout panel; the name also identifies the
/// page at run time. Made with `new` by its wizard, a child window of it and
/// destroyed with it; the previous and next pages are set by the wizard and
/// not owned. Main thread only; `loadPanel` raises `CError` 4 when the panel
/// or one of its header controls is missing.
class MED_EXPORT CXrcHelpWizardPage : public common::dialog::wx::CWizardPageBase {
public:
    CXrcHelpWizardPage(common::dialog::wx::CWizard* wizard, const wxString& name,
                       const wxString& helpId);

    wxWizardPage* GetPrev() const override { return m_prev; }
    wxWizardPage* GetNext() const override { return m_next; }
    void setPrev(wxWizardPage* page) override { m_prev = page; }
    void setNext(wxWizardPage* page) override { m_next = page; }

    const wxString& getPageName() const { return m_name; }
    const wxString& getHelpId() const { return m_helpId; }

    /// Loads the page's panel with the header texts and icon, fills the page
    /// with it and adds the page to the wizard's page area.
    wxPanel* loadPanel(const wxString& firstLine, const wxString& secondLine,
                       const wxBitmap& icon) {
        return loadPanel(firstLine, secondLine, icon, 1);
    }
    /// The same with the proportion of the panel in the page.
    wxPanel* loadPanel(const wxString& firstLine, const wxString& secondLine, const wxBitmap& icon,
                       int proportion);

private:
    wxString m_name;
    wxString m_helpId;
    wxWizardPage* m_next = nullptr;
    wxWizardPage* m_prev = nullptr;
};

}  // namespace med
