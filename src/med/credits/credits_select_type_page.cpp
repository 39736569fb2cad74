// med/credits/credits_select_type_page.cpp: the credits type page.
#include "med/credits/credits_select_type_page.h"

#include <wx/radiobut.h>

#include "med/credits/credits_wizard_result.h"
#include "med/widgets/skin_manager.h"

namespace med {

// Lets the person choose between scrolling and fading credits with two radio buttons, set up by
// the constructor once the panel is loaded. The choice leaves through writeToResult and comes back
// through readFromResult, and the wizard uses the type to decide which editing page follows the
// background page.
CCreditsWizard::CSelectTypePage::CSelectTypePage(common::dialog::wx::CWizard* wizard)
    : CSelectTypePage(wizard, *getSkinManager()) {}

CCreditsWizard::CSelectTypePage::CSelectTypePage(common::dialog::wx::CWizard* wizard,
                                                 CSkinManager& skins)
    : CXrcHelpWizardPage(wizard, "med.CCreditsWizard.SelectType",
                         "med_CCreditsWizard_CSelectTypePage") {
    loadCreditsPagePanel(*this, skins,
                         {"med.CCreditsWizard.CSelectTypePage.firsttitle", "Select type",
                          "med.CCreditsWizard.CSelectTypePage.seconddtitle",
                          "Please select one of the types for your credits.",
                          "32x32_creditswizard_selecttype.png"});
    m_scrolling = setUpCreditsChoice(*this, skins, "ScrollingPageRadioButton",
                                     "ScrollingPageText", "ScrollingPageBitmap",
                                     "credits_scrolling.png");
    m_fading = setUpCreditsChoice(*this, skins, "FadingPagesRadioButton", "FadingPageText",
                                  "FadingPagesBitmap", "credits_fading.png");
}

void CCreditsWizard::CSelectTypePage::writeToResult(CCreditsWizardResult& result) {
    // The type written here also selects the first page when the wizard runs for editing only, so
    // it must stay one of the two types that have an editing page.
    result.setType(m_scrolling->GetValue() ? ct_scrolling : ct_fading);
}

// A type other than these two leaves the buttons as they are.
void CCreditsWizard::CSelectTypePage::readFromResult(const CCreditsWizardResult& result) {
    // The buttons form one group: checking one unchecks the other.
    if (result.getType() == ct_scrolling)
        m_scrolling->SetValue(true);
    else if (result.getType() == ct_fading)
        m_fading->SetValue(true);
}

}  // namespace med
