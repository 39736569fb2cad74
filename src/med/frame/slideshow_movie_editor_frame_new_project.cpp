// med/frame/slideshow_movie_editor_frame_new_project.cpp: the new-project wizard as the window
// makes and runs it for the start-up and New.
#include "med/frame/slideshow_editor_frame.h"

#include "med/main_window/new_project_wizard_slideshow.h"

namespace med {

// Returns a wizard with its pages built. The caller must end it with Destroy(), as
// runNewProjectWizard() does.
CNewProjectWizard* CSlideshowEditorFrame::createNewProjectWizard(const wxArrayString& extensions,
                                                                 const wxString& text) {
    auto* wizard = new CNewProjectWizardSlideshow(this, extensions, text);
    try {
        wizard->buildPages();
    } catch (...) {
        // The caller never gets the pointer when building the pages throws, so the half-built
        // window is destroyed here before the error goes on.
        wizard->Destroy();
        throw;
    }
    return wizard;
}

// Returns the wizard's choice. The aspect is written only for a new project and the path only for
// an opened one; otherwise the caller's values stay.
int CSlideshowMovieEditorFrame::runNewProjectWizard(bool disableCancel, bool goToAspectPage,
                                                    int& aspect, wxString& projectPath) {
    // A runner that is set replaces the wizard altogether; no window is made then.
    if (m_newProjectWizardRunner)
        return m_newProjectWizardRunner(disableCancel, goToAspectPage, aspect, projectPath);
    CNewProjectWizard* wizard =
        createNewProjectWizard(getProjectFileWildcards(), getProjectFileFilter());
    int choice = CNewProjectWizard::kNoChoice;
    try {
        choice = wizard->run(disableCancel, goToAspectPage);
        if (choice == CNewProjectWizard::kNewProject)
            aspect = wizard->getAspectChoice();
        else if (choice == CNewProjectWizard::kOpenProject)
            projectPath = wizard->getProjectPath();
    } catch (...) {
        wizard->Destroy();
        throw;
    }
    // The answers were copied out above, because the wizard must not be read after this call.
    wizard->Destroy();
    return choice;
}

}  // namespace med
