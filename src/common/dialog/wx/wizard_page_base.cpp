// common/dialog/wx/wizard_page_base.cpp
#include "common/dialog/wx/wizard_page_base.h"

#include "common/dialog/wx/wizard.h"

namespace common::dialog::wx {

CWizardPageBase::CWizardPageBase(CWizard* wizard, const wxBitmap& bitmap,
                                 const wxString& resourceName)
    : m_wizard(wizard) {
    // The toolkit's page constructor wants its own wizard class; ours is a
    // wizard of the same interface, so the panel is made directly.
    wxPanel::Create(wizard, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                    resourceName);
    m_bitmap = bitmap;
    Hide();
    wizard->addPage(this);
}

CWizardPageBase::~CWizardPageBase() { m_wizard->removePage(this); }

void CWizardPageBase::onShown(bool) {}

void CWizardPageBase::onLeft(bool) {}

bool CWizardPageBase::canLeave(bool) { return true; }

bool CWizardPageBase::isComplete() { return true; }

void CWizardPageBase::setModified(bool modified) { m_wizard->setModified(modified); }

}  // namespace common::dialog::wx
