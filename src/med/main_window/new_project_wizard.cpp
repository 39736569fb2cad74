// med/main_window/new_project_wizard.cpp: the wizard's pages and tiles, its run and the
// tiles' commands. The internet services' tiles show only what the library
// offers; nothing is downloaded or run here.
#include "med/main_window/new_project_wizard.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/bitmap_button.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/problem_report_notice.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/tick_count.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

using graphics::components::CBitmapButton;

// Runs the new-project wizard: a page of tiles, a page for the aspect ratio and a page of service
// tiles. buildPages creates and links the pages and has to come before run, which presets the
// aspect radio buttons and returns the choice that the tile handlers left in m_choice. Tile ids
// carry meaning, since a handler subtracts the first id of its range to get back the library's
// menu id or message index. Highlight flags gathered while the service page is built add up to the
// state shown on the first page's service tile.
constexpr const char* kTilesPanelName = "med.NewProjectWizard.1";
// Unlike the tiles panel, which two pages load, this one serves a single page; onPageChanged
// relies on the difference to set the buttons.
constexpr const char* kAspectPanelName = "med.NewProjectWizard.2";
constexpr const char* kTileOverlayPicture = "notification_icon.png";
constexpr const char* kUpdatesChannelId = "-updates-";
/// The in-app message type that makes an update tile.
constexpr int32_t kUpdateMessageType = 2;

wxBitmap wizardSkinBitmap(const wxString& name) {
    return *getSkinManager()->getBitmap(name)->getBitmap();
}

/// The named control of `panel`; `CError` 4 naming it when missing.
template <class T> T* wizardControl(wxWindow* panel, const char* name) {
    // The cast gives null both for a missing control and for one of another type, so either raises
    // the same error with the control's name.
    T* found = dynamic_cast<T*>(panel->FindWindow(XRCID(name)));
    if (!found)
        throw CError(kMissingResource, name);
    return found;
}

/// The library's text of a menu item; empty when it offers none (or there is no library).
wxString offeredMenuItemText(tlm_manager2::CTlmInetManager* inet, int32_t id) {
    return inet ? wxutil::toWxString(inet->getMenuItemTextById(id)) : wxString();
}

}  // namespace

// Needs the application object, which is dereferenced at once. The pages are not made here, so a
// wizard that is only constructed cannot run yet.
CNewProjectWizard::CNewProjectWizard(wxWindow* parent, const wxArrayString& fileWildcards,
                                     const wxString& fileFilter)
    : m_app(*getMovieEditorApp()), m_fileWildcards(fileWildcards), m_fileFilter(fileFilter) {
    // Has to be set before Create, because wxWizard decides about the Help button while it creates
    // its button row.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, kWizardId, localizeToWx("med.CNewProjectWizard.title", "New project"),
           wxNullBitmap, wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
    SetBorder(-5);
    setNextButtonLabel(localizeToWx("med.CNewProjectWizard.nextbutton", "&Next >"));
    setBackButtonLabel(localizeToWx("med.CNewProjectWizard.prevbutton", "< &Back"));
    setHelpButtonLabel(localizeToWx("med.CNewProjectWizard.helpbutton", "&Help"));
    setCancelButtonLabel(localizeToWx("med.CNewProjectWizard.cancelbutton", "&Cancel"));
    setFinishButtonLabel(localizeToWx("med.CNewProjectWizard.finishbutton", "&New project"));
    if (parent)
        centreOver(parent, this);
    // Starting the pause at construction makes service tiles ignore clicks for the first
    // kServiceClickPause ticks as well.
    m_lastServiceClick = peru::getTickCount();

    Bind(wxEVT_BUTTON, &CNewProjectWizard::onNewProject, this, kNewProjectTileId);
    Bind(wxEVT_BUTTON, &CNewProjectWizard::onOpenProject, this, kOpenProjectTileId);
    Bind(wxEVT_BUTTON, &CNewProjectWizard::onService, this, kServiceTileId);
    // One handler serves the whole id range; a tile whose id lies outside it would be drawn but do
    // nothing.
    Bind(wxEVT_BUTTON, &CNewProjectWizard::onServiceTile, this, kFirstServiceTileId,
         kLastServiceTileId);
    Bind(wxEVT_BUTTON, &CNewProjectWizard::onUpdateTile, this, kFirstUpdateTileId,
         kLastUpdateTileId);
    Bind(wxEVT_WIZARD_HELP, &CNewProjectWizard::onHelpRequested, this, kWizardId);
}

// The pages and tiles go with the window.
CNewProjectWizard::~CNewProjectWizard() = default;

// Makes a page as a child of the wizard, loads the named panel into it and records it. Two pages
// load the same panel resource, so a control has to be looked up in the page's own panel; a search
// from the wizard could find the other page's control of that name.
CNewProjectWizard::CNewProjectWizardPage*
CNewProjectWizard::createPage(const wxString& panelName, const wxString& helpTopic,
                              const wxString& firstTitle, const wxString& secondTitle,
                              const char* icon) {
    auto* page = new CNewProjectWizardPage(this, panelName, helpTopic);
    page->m_panel = page->loadPanel(firstTitle, secondTitle, wizardSkinBitmap(icon));
    m_newProjectPages.push_back(page);
    return page;
}

// Derives the three pictures from one stem: "72x72_service" loads "72x72_service.png",
// "72x72_service_hover.png" and "72x72_service_pressed.png", so a new tile needs all three in the
// skin.
CBitmapButton* CNewProjectWizard::createTile(wxWindow* parent, int id, const wxString& label,
                                             const char* stem, bool withOverlay) {
    const wxString name(stem);
    auto* tile = new CBitmapButton(parent, id, label, wizardSkinBitmap(name + ".png"),
                                   wizardSkinBitmap(name + "_hover.png"),
                                   wizardSkinBitmap(name + "_pressed.png"), wxDefaultPosition,
                                   wxSize(kTileSize, kTileSize));
    // Sizers go by the minimum size, so this keeps a tile from being laid out smaller than its
    // square.
    tile->SetMinSize(wxSize(kTileSize, kTileSize));
    tile->setAnimated(true);
    tile->animate(true);
    // The tiles created with the overlay picture are the ones that stand for something countable;
    // setState is called on such tiles only.
    if (withOverlay)
        tile->setBitmap(wizardSkinBitmap(kTileOverlayPicture));
    return tile;
}

void CNewProjectWizard::buildPages() {
    buildFirstPage();
    buildAspectPage();
    buildServicePage();
    m_firstPage->setNext(m_aspectPage);
    m_aspectPage->setPrev(m_firstPage);
    // The service page leads back to the first page in both directions. wxWizard treats a page
    // without a next one as the last and would show the Finish button there.
    m_servicePage->setPrev(m_firstPage);
    m_servicePage->setNext(m_firstPage);
    // Comes last because it needs the service tile from the first page and the highlight flags
    // from the service page.
    updateServiceHighlight();
}

void CNewProjectWizard::buildFirstPage() {
    m_firstPage = createPage(kTilesPanelName, getFirstPageHelpTopic(), getFirstPageFirstTitle(),
                             getFirstPageSecondTitle(), "32x32_create_new_project.png");
    wxWindow* content = wizardControl<wxPanel>(m_firstPage->getPanel(), "ContentPanel");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    CBitmapButton* newProject =
        createTile(content, kNewProjectTileId,
                   localizeToWx("med.CNewProjectWizard.newproject", "New project"),
                   "72x72_newProject", false);
    newProject->SetToolTip(getNewProjectText());
    row->Add(newProject, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    CBitmapButton* openProject =
        createTile(content, kOpenProjectTileId,
                   localizeToWx("med.CNewProjectWizard.openproject", "Existing project"),
                   "72x72_openProject", false);
    openProject->SetToolTip(getOpenExistingText());
    row->Add(openProject, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    // Kept as a member because its state shows the number of highlighted services, which changes
    // after the page is built.
    m_serviceTile =
        createTile(content, kServiceTileId,
                   localizeToWx("med.CNewProjectWizard.service", "Service"), "72x72_service", true);
    row->Add(m_serviceTile, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    row->AddStretchSpacer();
    content->SetSizer(row);
}

void CNewProjectWizard::buildAspectPage() {
    m_aspectPage = createPage(
        kAspectPanelName, "med_CNewProjectWizardSelectAspect",
        localizeToWx("med.CNewProjectWizard.aspectpage.firsttitle", "Create new project"),
        localizeToWx("med.CNewProjectWizard.aspectpage.secondtitle",
                     "Please select the desired aspect ratio for your project."),
        "32x32_select_aspect_ratio.png");
    wxPanel* panel = m_aspectPage->getPanel();
    wizardControl<wxStaticBitmap>(panel, "WidescreenAspectBitmap")->SetBitmap(wizardSkinBitmap("16_9_icon.png"));
    wizardControl<wxStaticBitmap>(panel, "NormalAspectBitmap")->SetBitmap(wizardSkinBitmap("4_3_icon.png"));
    // The results are unused; the calls make a missing radio button fail while the page is built
    // instead of later in run or getAspectChoice.
    wizardControl<wxRadioButton>(panel, "WidescreenAspectRadio");
    wizardControl<wxRadioButton>(panel, "NormalAspectRadio");
}

// Fills a two-column grid with what the library offers, then the problem report. The marketplace
// and downloads tiles depend on a menu text, the update tiles on the updates channel.
void CNewProjectWizard::buildServicePage() {
    m_servicePage =
        createPage(kTilesPanelName, "med_CNewProjectWizardSelectService",
                   localizeToWx("med.CNewProjectWizard.servicepage.firsttitle", "Service"),
                   localizeToWx("med.CNewProjectWizard.servicepage.secondtitle",
                                "Please select your desired service option."),
                   "32x32_service.png");
    wxWindow* content = wizardControl<wxPanel>(m_servicePage->getPanel(), "ContentPanel");
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
    tlm_manager2::CTlmInetManager* inet = m_app.getInetManager();

    // The library's own items appear only when it offers them.
    const wxString marketplace = offeredMenuItemText(inet, kMarketplaceMenuItem);
    // The id is the first service id plus the library's menu id, which onServiceTile subtracts
    // again.
    if (!marketplace.empty())
        grid->Add(createTile(content, kFirstServiceTileId + kMarketplaceMenuItem, marketplace,
                             "72x72_service_marketplace", false));
    const wxString moreDownloads = offeredMenuItemText(inet, kMoreDownloadsMenuItem);
    if (!moreDownloads.empty())
        grid->Add(createTile(content, kFirstServiceTileId + kMoreDownloadsMenuItem, moreDownloads,
                             "72x72_service_more_downloads", false));

    if (inet && inet->isChannelEnabled(peru::String(kUpdatesChannelId))) {
        const int32_t count = inet->getInAppMessageCount();
        // The tile id holds the message's index in the library's list, not the number of tiles
        // made so far. With message types 1, 2, 2 the tiles get the first update id plus 1 and
        // plus 2, and onUpdateTile can hand the index straight back.
        for (int32_t index = 0; index < count; ++index) {
            if (inet->getInAppMessageType(index) != kUpdateMessageType)
                continue;
            // Ids past the range have no handler, and the index only grows, so the loop can stop
            // here.
            if (kFirstUpdateTileId + index > kLastUpdateTileId)
                break;
            CBitmapButton* tile =
                createTile(content, kFirstUpdateTileId + index,
                           wxutil::toWxString(inet->getInAppMessageText(index)),
                           "72x72_service_update", true);
            tile->setState(1);
            // The two vectors grow together, so the same position in both means the same tile.
            m_updateTiles.push_back(tile);
            m_updateHighlighted.push_back(true);
            grid->Add(tile);
        }
        const wxString update = offeredMenuItemText(inet, kUpdateMenuItem);
        // The general update entry stands in only when no message produced a tile. It lies in the
        // service range, so onServiceTile handles it, and its false flag keeps it out of the
        // highlight count.
        if (m_updateTiles.empty() && !update.empty()) {
            CBitmapButton* tile = createTile(content, kFirstServiceTileId + kUpdateMenuItem,
                                             update, "72x72_service_update", true);
            m_updateTiles.push_back(tile);
            m_updateHighlighted.push_back(false);
            grid->Add(tile);
        }
    }

    // The report is kept locally, so its tile is always there.
    wxString problemReport = offeredMenuItemText(inet, kProblemReportMenuItem);
    if (problemReport.empty())
        problemReport = localizeToWx("med.CNewProjectWizard.problemreport", "Problem report");
    m_problemReportTile =
        createTile(content, kFirstServiceTileId + kProblemReportMenuItem, problemReport,
                   "72x72_service_problemreport", true);
    // The pending flag is read once here; onServiceTile clears the application's flag and this
    // copy together.
    m_problemReportHighlighted = m_app.isProblemReportPending();
    m_problemReportTile->setState(m_problemReportHighlighted ? 1 : 0);
    grid->Add(m_problemReportTile);

    auto* centred = new wxBoxSizer(wxVERTICAL);
    centred->AddStretchSpacer();
    centred->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    centred->AddStretchSpacer();
    content->SetSizer(centred);
}

void CNewProjectWizard::updateServiceHighlight() {
    // A pending report and two update messages give 3, and with nothing highlighted the tile's
    // state is 0.
    int count = m_problemReportHighlighted ? 1 : 0;
    for (bool highlighted : m_updateHighlighted)
        count += highlighted ? 1 : 0;
    m_serviceHighlight = count;
    if (m_serviceTile)
        m_serviceTile->setState(count);
}

// Needs the pages from buildPages. The radio buttons are set from the application's aspect ratio
// on each run, where 1 means widescreen and any other value selects the normal ratio.
int CNewProjectWizard::run(bool disableCancel, bool goToAspectPage) {
    const bool wide = m_app.getAspectRatio() == 1;
    wizardControl<wxRadioButton>(m_aspectPage->getPanel(), "WidescreenAspectRadio")->SetValue(wide);
    wizardControl<wxRadioButton>(m_aspectPage->getPanel(), "NormalAspectRadio")->SetValue(!wide);
    // Remembered because the service page switches Cancel off and onPageChanged has to restore
    // this run's setting afterwards.
    m_cancelDisabledByRun = disableCancel;
    // The parameter hides the method of the same name, hence the explicit this.
    this->disableCancel(disableCancel);
    updateServiceHighlight();

    wxWizardPage* start = m_firstPage;
    if (goToAspectPage) {
        // No tile is clicked when the run starts on the aspect page, so the choice has to be set
        // in advance.
        m_choice = kNewProject;
        start = m_aspectPage;
    } else {
        // On the tiles page only a tile leads on, so Next and Back are both off.
        disableNext(true);
        disableBack(true);
        m_choice = kNoChoice;
    }
    // Cancelling gives kNoChoice even when a tile had already set m_choice.
    return RunWizard(start) ? m_choice : kNoChoice;
}

int CNewProjectWizard::getAspectChoice() {
    // Uses the same code as the application's aspect ratio, 1 for widescreen, so the result
    // matches what run reads.
    return wizardControl<wxRadioButton>(m_aspectPage->getPanel(), "WidescreenAspectRadio")->GetValue()
               ? 1
               : 2;
}

void CNewProjectWizard::onPageChanged(wxWizardEvent& event) {
    CWizard::onPageChanged(event);
    auto* page = dynamic_cast<CNewProjectWizardPage*>(GetCurrentPage());
    if (!page)
        return;
    // Tested before the panel name below, because this page uses the same panel as the first one
    // and would otherwise lose its Back button.
    if (page == m_servicePage) {
        disableCancel(true);
        disableBack(false);
        disableNext(true);
        return;
    }
    // Back from the service page the run's Cancel switch holds again, so that a
    // wizard that may be cancelled still can be.
    disableCancel(m_cancelDisabledByRun);
    // True here only for the first page, so the aspect page gets both Next and Back.
    const bool tilesOnly = page->getPanelName() == kTilesPanelName;
    disableNext(tilesOnly);
    disableBack(tilesOnly);
}

void CNewProjectWizard::onNewProject(wxCommandEvent&) {
    // onService may have pointed the first page at the service page. Without this reset, a user
    // who went to the services and back would land there again on clicking New project.
    m_firstPage->setNext(m_aspectPage);
    m_choice = kNewProject;
    if (wxWizardPage* current = GetCurrentPage())
        ShowPage(current->GetNext(), true);
}

void CNewProjectWizard::onService(wxCommandEvent&) {
    m_firstPage->setNext(m_servicePage);
    m_choice = kNewProject;
    ShowPage(m_servicePage, true);
}

void CNewProjectWizard::onOpenProject(wxCommandEvent&) {
    // Set before the dialog opens. If the dialog is cancelled the wizard stays open, and the value
    // lasts until another tile replaces it; cancelling the wizard then still makes run return
    // kNoChoice.
    m_choice = kOpenProject;
    // The same question as File > Load project, so it carries the same title.
    peru::P<peru::IArray> chosen = m_app.showOpenFileDialog(
        this, localizeToWx("med.CSlideshowMovieEditorFrame.loadprojecttitle", "Load project"),
        m_fileFilter, m_fileWildcards, false, false, "loadProject");
    if (!chosen || chosen->getCount() == 0)
        return;
    // Only the first chosen file counts; its URI is turned into a path for the caller to load.
    m_projectPath =
        wxutil::toWxString(peru::uriToPathViaSystem(peru::query<peru::IURI>(chosen->get(0)), 0));
    // Showing a null page ends a wxWizard as finished, so RunWizard returns true and run passes on
    // kOpenProject.
    ShowPage(nullptr, true);
}

void CNewProjectWizard::onServiceTile(wxCommandEvent& event) {
    const uint32_t now = peru::getTickCount();
    // One pause covers all service tiles, so a double click acts once. An ignored click does not
    // restart the pause, as the time is stored only after this test.
    if (peru::ticksBetween(m_lastServiceClick, now) < uint32_t(kServiceClickPause))
        return;
    m_lastServiceClick = now;
    const int32_t menuId = event.GetId() - kFirstServiceTileId;
    if (menuId == kProblemReportMenuItem) {
        // The flag and the highlight go off before the report is shown, so they stay off whatever
        // comes of it.
        m_app.setProblemReportPending(false);
        m_problemReportHighlighted = false;
        m_problemReportTile->setState(0);
        updateServiceHighlight();
        sendProblemReportAndShow(m_app, this);
        return;
    }
    tlm_manager2::CTlmInetManager* inet = m_app.getInetManager();
    if (!inet)
        return;
    // This entry opens its link with a parameter naming the service menu; the other library
    // entries go through processMenuItem.
    if (menuId == kMoreDownloadsMenuItem)
        inet->openLink(kMoreDownloadsLinkTarget, peru::String(u"x-pos=service_menu"));
    else
        inet->processMenuItem(menuId);
}

void CNewProjectWizard::onUpdateTile(wxCommandEvent& event) {
    // The index is the one the message had when the service page was built.
    if (tlm_manager2::CTlmInetManager* inet = m_app.getInetManager())
        inet->processInAppMessage(event.GetId() - kFirstUpdateTileId);
}

void CNewProjectWizard::onHelpRequested(wxWizardEvent&) {
    if (auto* page = dynamic_cast<CNewProjectWizardPage*>(GetCurrentPage()))
        m_app.showHelp(page->getHelpTopic());
}

}  // namespace med
