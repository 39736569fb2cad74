// med/credits/credits_select_position_page.cpp: the credits position page.
#include "med/credits/credits_select_position_page.h"

#include <wx/radiobut.h>

#include "med/credits/credits_wizard_result.h"
#include "med/widgets/skin_manager.h"

namespace med {

// Lets the person choose between credits at the beginning and at the end of the movie, with one
// radio button for each. The constructor loads the panel and then sets up both buttons;
// readFromResult checks the button for a result's position and writeToResult turns the checked
// button back into a position. The wizard also asks isEndSelected on the forward step to the type
// page, to pick which existing credits to continue.
CCreditsWizard::CSelectPositionPage::CSelectPositionPage(common::dialog::wx::CWizard* wizard)
    : CSelectPositionPage(wizard, *getSkinManager()) {}

CCreditsWizard::CSelectPositionPage::CSelectPositionPage(common::dialog::wx::CWizard* wizard,
                                                         CSkinManager& skins)
    : CXrcHelpWizardPage(wizard, "med.CCreditsWizard.SelectPosition",
                         "med_CCreditsWizard_CSelectTypePage") {
    loadCreditsPagePanel(
        *this, skins,
        {"med.CCreditsWizard.SelectPosition.firsttitle", "Select position",
         "med.CCreditsWizard.SelectPosition.seconddtitle",
         "Please select one of the positions for your credits.",
         "32x32_creditswizard_selectposition.png"});
    m_start = setUpCreditsChoice(*this, skins, "StartRadioButton", "StartPageText", "StartBitmap",
                                 "credits_beginning.png");
    m_end = setUpCreditsChoice(*this, skins, "EndRadioButton", "EndPageText", "EndBitmap",
                               "credits_ending.png");
}

void CCreditsWizard::CSelectPositionPage::writeToResult(CCreditsWizardResult& result) {
    // Writes one of the two fixed positions, so a position of another kind in `result` is
    // replaced.
    result.setPosition(m_end->GetValue() ? cp_end : cp_begin);
}

void CCreditsWizard::CSelectPositionPage::readFromResult(const CCreditsWizardResult& result) {
    // The buttons form one group: checking one unchecks the other.
    if (result.getPosition() == cp_begin)
        m_start->SetValue(true);
    else if (result.getPosition() == cp_end)
        m_end->SetValue(true);
}

bool CCreditsWizard::CSelectPositionPage::isEndSelected() const {
    // The wizard relies on this before any result is written, when it chooses between the begin
    // and the end credits.
    return !m_start->GetValue();
}

}  // namespace med
