// med/main_window/new_project_wizard_slideshow.h: the new-project wizard with the
// slideshow editor's texts.
#pragma once

#include "med/main_window/new_project_wizard.h"
#include "med_export.h"

namespace med {

/// Made by the slideshow window's `createNewProjectWizard`; as its base.
class MED_EXPORT CNewProjectWizardSlideshow : public CNewProjectWizard {
public:
    using CNewProjectWizard::CNewProjectWizard;

    wxString getFirstPageHelpTopic() override;
    wxString getFirstPageFirstTitle() override;
    wxString getFirstPageSecondTitle() override;
    wxString getNewProjectText() override;
    wxString getOpenExistingText() override;
};

}  // namespace med
