// med/credits/credits_select_position_page.h: the credits wizard's page that places
// the credits at the beginning or at the end of the movie.
#pragma once

#include "med/credits/credits_wizard_page.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "med_export.h"

class wxRadioButton;

namespace med {

/// Panel "med.CCreditsWizard.SelectPosition". A child window of its wizard
/// (made with `new`); main thread only; the constructor raises `CError` 4
/// for a missing panel, control or skin picture.
class MED_EXPORT CCreditsWizard::CSelectPositionPage : public CXrcHelpWizardPage,
                                                       public CCreditsWizard::ICreditsWizardPage {
public:
    /// Over the editor's skin.
    explicit CSelectPositionPage(common::dialog::wx::CWizard* wizard);
    CSelectPositionPage(common::dialog::wx::CWizard* wizard, CSkinManager& skins);

    bool checkPage() override { return true; }
    /// The end (1) when its button is checked, else the beginning (0).
    void writeToResult(CCreditsWizardResult& result) override;
    /// A time stamp position leaves the buttons as they are.
    void readFromResult(const CCreditsWizardResult& result) override;
    bool isEndSelected() const;

private:
    wxRadioButton* m_start = nullptr;
    wxRadioButton* m_end = nullptr;
};

}  // namespace med
