// med/main_window/new_project_wizard_slideshow.cpp
#include "med/main_window/new_project_wizard_slideshow.h"

#include "med/core/localize.h"

namespace med {

// Supplies the five texts that the abstract wizard base leaves to the editor, so that the base's
// pages carry slideshow wording without knowing which editor they serve. Four of them are looked
// up by key on each call, with the English sentence passed alongside. The help topic is an
// identifier, so it is returned as it stands.
wxString CNewProjectWizardSlideshow::getFirstPageHelpTopic() {
    return "med_CNewProjectWizardSlideshow_firstpage";
}

wxString CNewProjectWizardSlideshow::getFirstPageFirstTitle() {
    return localizeToWx("med.CNewProjectWizardSlideshow.firstpage.firsttitle",
                        "What would you like to do?");
}

wxString CNewProjectWizardSlideshow::getFirstPageSecondTitle() {
    return localizeToWx(
        "med.CNewProjectWizardSlideshow.firstpage.secondtitle",
        "You can choose between creating a new project or opening an existing one.");
}

wxString CNewProjectWizardSlideshow::getNewProjectText() {
    return localizeToWx("med.CNewProjectWizardSlideshow.newproject",
                        "Create a new slideshow project");
}

wxString CNewProjectWizardSlideshow::getOpenExistingText() {
    return localizeToWx("med.CNewProjectWizardSlideshow.openexisting",
                        "Open an already created slideshow project");
}

}  // namespace med
