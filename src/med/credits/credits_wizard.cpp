// med/credits/credits_wizard.cpp: the credits wizard's construction, page links,
// the hand-over of the pages' state through credits results, and the run.
#include "med/credits/credits_wizard.h"

#include "graphics/components/editor.h"
#include "med/core/localize.h"
#include "med/credits/credits_edit_fading_page.h"
#include "med/credits/credits_edit_scrolling_page.h"
#include "med/credits/credits_select_background_page.h"
#include "med/credits/credits_select_position_page.h"
#include "med/credits/credits_select_type_page.h"
#include "med/credits/credits_wizard_page.h"
#include "med/credits/credits_wizard_result.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/window_geometry.h"
#include "peru/wxutil/pending_events.h"

namespace med {

// Leads the person from position through type and background to the scrolling or fading editing
// page. The pages share no state directly: after a page change all of them write into a fresh
// result and read it back, so each sees the others' choices. The forward step to the type page
// instead loads the credits kept for the chosen position, or new ones. `run` takes those credits
// in, shows the wizard, and collects the pages' state into the caller's result only when the
// person finishes.
CCreditsWizard::CCreditsWizard(wxWindow* parent, ICreditsWizardImagePreviewListener* preview)
    : CCreditsWizard(
          parent, preview, *getMovieEditorApp(), *getSkinManager(),
          wxFileName(getMovieEditorApp()->getSkinFolder().GetPath(), "creditsmodules.xml")) {}

CCreditsWizard::CCreditsWizard(wxWindow* parent, ICreditsWizardImagePreviewListener* preview,
                               CMovieEditorApp& app, CSkinManager& skins,
                               const wxFileName& catalogue)
    : m_app(app) {
    // Must come before Create, which makes the buttons: the help button is only added when the
    // style is already set.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, kWizardId, localizeToWx("med.CCreditsWizard.title", "Create credit pages"),
           wxNullBitmap, wxDefaultPosition, wxDEFAULT_DIALOG_STYLE | wxWANTS_CHARS);
    setNextButtonLabel(localizeToWx("med.CCreditsWizard.nextbutton", "&Next >"));
    setBackButtonLabel(localizeToWx("med.CCreditsWizard.prevbutton", "< &Back"));
    setHelpButtonLabel(localizeToWx("med.CCreditsWizard.helpbutton", "&Help"));
    setCancelButtonLabel(localizeToWx("med.CCreditsWizard.cancelbutton", "&Cancel"));
    setFinishButtonLabel(localizeToWx("med.CCreditsWizard.finishbutton", "&Create"));
    SetBorder(-5);

    m_positionPage = new CSelectPositionPage(this, skins);
    m_typePage = new CSelectTypePage(this, skins);
    m_backgroundPage = new CSelectBackgroundPage(this, app, skins);
    m_scrollingPage = new CEditScrollingPage(this, preview, app, skins, catalogue);
    m_fadingPage = new CEditFadingPage(this, preview, app, skins, catalogue);
    // Every page that takes part in the hand-over must be listed here; readAll and writeAll go
    // through this list in order.
    m_creditsPages = {m_positionPage, m_typePage, m_backgroundPage, m_scrollingPage, m_fadingPage};

    m_positionPage->setNext(m_typePage);
    m_typePage->setPrev(m_positionPage);
    m_typePage->setNext(m_backgroundPage);
    m_backgroundPage->setPrev(m_typePage);
    // The background page has no fixed next page: it looks one up by the type it last read. A new
    // credits type needs its editing page registered here.
    m_backgroundPage->registerNextPage(ct_scrolling, m_scrollingPage);
    m_backgroundPage->registerNextPage(ct_fading, m_fadingPage);
    m_scrollingPage->setPrev(m_backgroundPage);
    m_fadingPage->setPrev(m_backgroundPage);

    // The id must be the one given to Create, as the wizard's events carry it.
    Bind(wxEVT_WIZARD_HELP, &CCreditsWizard::onHelpRequested, this, kWizardId);
}

// The pages go with the window; the credits go with their references.
CCreditsWizard::~CCreditsWizard() = default;

void CCreditsWizard::readAll(const CCreditsWizardResult& result) {
    for (ICreditsWizardPage* page : m_creditsPages)
        page->readFromResult(result);
}

void CCreditsWizard::writeAll(CCreditsWizardResult& result) {
    for (ICreditsWizardPage* page : m_creditsPages)
        page->writeToResult(result);
}

void CCreditsWizard::onPageChanging(wxWizardEvent& event) {
    CWizard::onPageChanging(event);
    // For a changing event GetPage is the page being left. The veto keeps the person on the
    // background page while its picture file is not acceptable.
    if (event.GetPage() == m_backgroundPage && !m_backgroundPage->checkPage())
        event.Veto();
}

void CCreditsWizard::onPageChanged(wxWizardEvent& event) {
    CWizard::onPageChanged(event);
    if (event.GetPage() == m_typePage && event.GetDirection()) {
        // The credits already at the chosen position are edited further.
        const bool atEnd = m_positionPage->isEndSelected();
        // Null when there are no credits at that position yet.
        peru::P<CCreditsWizardResult> credits = atEnd ? m_endCredits : m_beginCredits;
        if (!credits) {
            CCreditsWizardResult::create(credits);
            credits->setPosition(atEnd ? cp_end : cp_begin);
            // New credits open on black: they take time of their own, before the first
            // or after the last picture as the position page says. The movie shows
            // through them only when the person picks the transparent background.
            credits->setBackgroundColour(*wxBLACK);
        }
        readAll(*credits);
        // Returns before the general hand-over: here the loaded credits replace what the pages
        // held, rather than the pages' state being passed on.
        return;
    }
    // Without this round trip the background page would not learn a newly chosen type. After
    // fading is picked, it reads ct_fading here and its GetNext leads to the fading page.
    peru::P<CCreditsWizardResult> passed;
    CCreditsWizardResult::create(passed);
    writeAll(*passed);
    readAll(*passed);
}

bool CCreditsWizard::run(const peru::P<CCreditsWizardResult>& beginCredits,
                         const peru::P<CCreditsWizardResult>& endCredits,
                         CCreditsWizardResult& result, bool editOnly) {
    // Stored before RunWizard, because onPageChanged looks them up while the wizard is running.
    m_beginCredits = beginCredits;
    m_endCredits = endCredits;
    if (GetParent())
        centreOver(GetParent(), this);

    wxWizardPage* first = m_positionPage;
    if (editOnly) {
        // All pages are filled, even those not shown, because writeAll collects from all of them
        // at the end; an unread page would overwrite the caller's values with its defaults.
        readAll(result);
        // The background page's buttons follow through posted events.
        wxutil::dispatchPendingEvents();
        showBackButton(false);
        setFinishButtonLabel(localizeToWx("med.CCreditsWizard.ok", "Ok"));
        m_scrollingPage->hideDurationControls();
        m_fadingPage->hideDurationControls();
        // The editing page becomes the only one: without a previous page there is no way back to
        // the position and type. These changes are not undone when the run ends.
        m_scrollingPage->setPrev(nullptr);
        m_fadingPage->setPrev(nullptr);
        if (result.getType() == ct_scrolling)
            first = m_scrollingPage;
        else if (result.getType() == ct_fading)
            first = m_fadingPage;
        else
            return false;
    }
    const bool finished = RunWizard(first);
    // Cancelling leaves `result` as the caller passed it.
    if (finished)
        writeAll(result);
    return finished;
}

graphics::components::CEditor* CCreditsWizard::currentEditor() const {
    // There is no current page before the wizard runs, hence the tests for null; pages without an
    // editor also give null.
    wxWizardPage* page = GetCurrentPage();
    if (page && page == m_scrollingPage)
        return m_scrollingPage->getEditor();
    if (page && page == m_fadingPage)
        return m_fadingPage->getEditor();
    return nullptr;
}

// An event that the editor on display takes ends here; the others go on to the wizard's own
// handling.
bool CCreditsWizard::ProcessEvent(wxEvent& event) {
    // Events from inside the page on display pass its editor on their way up
    // or were offered to it there already.
    if (!eventComesFrom(event, GetCurrentPage()) &&
        m_forwarder.forward(event, currentEditor(), false))
        return true;
    return CWizard::ProcessEvent(event);
}

void CCreditsWizard::onHelpRequested(wxWizardEvent& event) {
    // A page of another class, or none, has no help id, and the request is then ignored.
    if (auto* page = dynamic_cast<CXrcHelpWizardPage*>(event.GetPage()))
        m_app.showHelp(page->getHelpId());
}

}  // namespace med
