// med/main_window/new_project_wizard.h: the wizard the editor opens when no project is to
// be loaded and on New: tiles for a new project, an existing project and the
// internet services, and the aspect ratio of a new project. The slideshow
// editor's texts are new_project_wizard_slideshow.h.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "common/dialog/wx/wizard.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "med_export.h"

class wxBitmap;
class wxPanel;

namespace graphics::components {
class CBitmapButton;
}

namespace med {

class CMovieEditorApp;

/// Made with `new` by the main window (`createNewProjectWizard`), given its
/// pages with `buildPages`, run once with `run` and destroyed by its caller.
/// The internet services are those of the application object; without a
/// manager the service page holds only the problem-report tile. Main thread
/// only; `buildPages` raises `CError` 4 for a missing layout panel or skin
/// picture.
class MED_EXPORT CNewProjectWizard : public common::dialog::wx::CWizard {
public:
    /// A page formed by one layout panel (its name), with its help topic. A
    /// child window of the wizard.
    class MED_EXPORT CNewProjectWizardPage : public CXrcHelpWizardPage {
    public:
        using CXrcHelpWizardPage::CXrcHelpWizardPage;
        const wxString& getPanelName() const { return getPageName(); }
        const wxString& getHelpTopic() const { return getHelpId(); }
        /// The loaded panel; null before `CNewProjectWizard` loaded it.
        wxPanel* getPanel() const { return m_panel; }

    private:
        friend class CNewProjectWizard;
        wxPanel* m_panel = nullptr;
    };

    enum : int {
        kWizardId = 6264,
        kNewProjectTileId = 6265,
        kOpenProjectTileId = 6266,
        kServiceTileId = 6267,
        /// Plus the internet-services menu id.
        kFirstServiceTileId = 6268,
        kLastServiceTileId = 6368,
        /// Plus the in-app message's index. Below 32767, the toolkit's limit for
        /// window ids on this platform, and clear of the service tiles.
        kFirstUpdateTileId = 16268,
        kLastUpdateTileId = 16278,
        /// Clicks on service tiles closer than this (ms) to the last accepted one are ignored.
        kServiceClickPause = 1000,
        /// Internet-services menu ids of the service tiles.
        kUpdateMenuItem = 11,
        kProblemReportMenuItem = 17,
        kMoreDownloadsMenuItem = 21,
        kMarketplaceMenuItem = 22,
        /// The more-downloads link target.
        kMoreDownloadsLinkTarget = 16,
        kTileSize = 190,
    };
    /// 0 none, 1 new project, 2 open project.
    enum EChoice : int32_t { kNoChoice = 0, kNewProject = 1, kOpenProject = 2 };

    CNewProjectWizard(wxWindow* parent, const wxArrayString& fileWildcards,
                      const wxString& fileFilter);
    ~CNewProjectWizard() override;

    /// The first, aspect and service pages, linked.
    void buildPages();
    /// The choice when the wizard finished, else 0.
    int run(bool disableCancel, bool goToAspectPage);
    /// 1 (16:9) when "WidescreenAspectRadio" is checked, else 2 (4:3).
    int getAspectChoice();
    wxString getProjectPath() const { return m_projectPath; }

    int32_t getChoice() const { return m_choice; }
    CNewProjectWizardPage* getFirstPage() const { return m_firstPage; }
    CNewProjectWizardPage* getAspectPage() const { return m_aspectPage; }
    CNewProjectWizardPage* getServicePage() const { return m_servicePage; }
    graphics::components::CBitmapButton* getServiceTile() const { return m_serviceTile; }
    graphics::components::CBitmapButton* getProblemReportTile() const {
        return m_problemReportTile;
    }
    const std::vector<graphics::components::CBitmapButton*>& getUpdateTiles() const {
        return m_updateTiles;
    }
    /// The number the Service tile shows: the highlighted tiles of the service page.
    int getServiceHighlight() const { return m_serviceHighlight; }

    // The texts of the editor the wizard serves, in their order.
    virtual wxString getFirstPageHelpTopic() = 0;
    virtual wxString getFirstPageFirstTitle() = 0;
    virtual wxString getFirstPageSecondTitle() = 0;
    virtual wxString getNewProjectText() = 0;
    virtual wxString getOpenExistingText() = 0;

protected:
    void onPageChanged(wxWizardEvent& event) override;

private:
    CNewProjectWizardPage* createPage(const wxString& panelName, const wxString& helpTopic,
                                      const wxString& firstTitle, const wxString& secondTitle,
                                      const char* icon);
    /// A 190 x 190 tile of the three pictures "<stem>.png", "<stem>_hover.png" and
    /// "<stem>_pressed.png".
    graphics::components::CBitmapButton* createTile(wxWindow* parent, int id,
                                                    const wxString& label, const char* stem,
                                                    bool withOverlay);
    void buildFirstPage();
    void buildAspectPage();
    void buildServicePage();
    void updateServiceHighlight();
    void onNewProject(wxCommandEvent& event);
    void onOpenProject(wxCommandEvent& event);
    void onService(wxCommandEvent& event);
    void onServiceTile(wxCommandEvent& event);
    void onUpdateTile(wxCommandEvent& event);
    void onHelpRequested(wxWizardEvent& event);

    CMovieEditorApp& m_app;
    wxArrayString m_fileWildcards;
    wxString m_fileFilter;
    CNewProjectWizardPage* m_firstPage = nullptr;
    CNewProjectWizardPage* m_aspectPage = nullptr;
    CNewProjectWizardPage* m_servicePage = nullptr;
    std::vector<CNewProjectWizardPage*> m_newProjectPages;
    int32_t m_choice = kNoChoice;
    graphics::components::CBitmapButton* m_serviceTile = nullptr;
    graphics::components::CBitmapButton* m_problemReportTile = nullptr;
    std::vector<graphics::components::CBitmapButton*> m_updateTiles;
    /// Which update tiles are highlighted (the message tiles), by position in `m_updateTiles`.
    std::vector<bool> m_updateHighlighted;
    bool m_problemReportHighlighted = false;
    int m_serviceHighlight = 0;
    /// The run's Cancel switch, back in force when the service page is left.
    bool m_cancelDisabledByRun = false;
    uint32_t m_lastServiceClick = 0;
    wxString m_projectPath;
};

}  // namespace med
