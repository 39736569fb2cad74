// med/credits/credits_select_type_page.h: the credits wizard's page that chooses
// one scrolling page or several fading pages.
#pragma once

#include "med/credits/credits_wizard_page.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "med_export.h"

class wxRadioButton;

namespace med {

/// Panel "med.CCreditsWizard.SelectType". A child window of its wizard
/// (made with `new`); main thread only; the constructor raises `CError` 4
/// for a missing panel, control or skin picture.
class MED_EXPORT CCreditsWizard::CSelectTypePage : public CXrcHelpWizardPage,
                                                   public CCreditsWizard::ICreditsWizardPage {
public:
    /// Over the editor's skin.
    explicit CSelectTypePage(common::dialog::wx::CWizard* wizard);
    CSelectTypePage(common::dialog::wx::CWizard* wizard, CSkinManager& skins);

    bool checkPage() override { return true; }
    /// Scrolling (0) when its button is checked, else fading (1).
    void writeToResult(CCreditsWizardResult& result) override;
    void readFromResult(const CCreditsWizardResult& result) override;

private:
    wxRadioButton* m_scrolling = nullptr;
    wxRadioButton* m_fading = nullptr;
};

}  // namespace med
