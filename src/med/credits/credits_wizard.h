// med/credits/credits_wizard.h: the credits wizard's window. Its pages are classes
// nested in it, each declared in a header of its own:
// credits_wizard_page.h (what every page offers), credits_select_position_page.h,
// credits_select_type_page.h, credits_select_background_page.h,
// credits_edit_scrolling_page.h and credits_edit_fading_page.h.
#pragma once

#include <vector>

#include <wx/filename.h>

#include "common/dialog/wx/wizard.h"
#include "graphics/components/editor_event_forwarder.h"
#include "peru/p.h"
#include "med_export.h"

namespace graphics::components {
class CEditor;
}

namespace med {

class CCreditsWizardResult;
class CMovieEditorApp;
class CSkinManager;
class ICreditsWizardImagePreviewListener;

/// The wizard that makes or edits one set of credits
/// (`CCreditsWizardResult`) page by page: position, type, background, then
/// the editing page of the chosen type. Made with `new` by the main window,
/// run once and destroyed by it; the preview source is not owned and must
/// outlive the wizard. Main thread only; the constructor raises `CError` 4
/// for a missing page panel, control or skin picture.
class MED_EXPORT CCreditsWizard : public common::dialog::wx::CWizard {
public:
    class ICreditsWizardPage;
    class CSelectPositionPage;
    class CSelectTypePage;
    class CSelectBackgroundPage;
    class CEditScrollingPage;
    class CEditFadingPage;

    static constexpr int kWizardId = 6260;

    /// Over the editor's application object, skin and template catalogue.
    CCreditsWizard(wxWindow* parent, ICreditsWizardImagePreviewListener* preview);
    CCreditsWizard(wxWindow* parent, ICreditsWizardImagePreviewListener* preview,
                   CMovieEditorApp& app, CSkinManager& skins, const wxFileName& catalogue);
    ~CCreditsWizard() override;

    /// Runs the wizard over the credits already at the beginning and at the
    /// end of the movie (either may be null). True when the user finished;
    /// only then do the pages write into `result`. With `editOnly` the
    /// wizard opens on the editing page of the result's type (false for a
    /// type that has none, without showing anything).
    bool run(const peru::P<CCreditsWizardResult>& beginCredits,
             const peru::P<CCreditsWizardResult>& endCredits, CCreditsWizardResult& result,
             bool editOnly);
    bool runWith(const peru::P<CCreditsWizardResult>& beginCredits,
                 const peru::P<CCreditsWizardResult>& endCredits, CCreditsWizardResult& result) {
        return run(beginCredits, endCredits, result, false);
    }

    /// Offers menu commands, update-UI and key events to the editor of the
    /// editing page on display first, so that its accelerators work while
    /// the focus is on the wizard's own controls.
    bool ProcessEvent(wxEvent& event) override;

    CSelectPositionPage* getPositionPage() const { return m_positionPage; }
    CSelectTypePage* getTypePage() const { return m_typePage; }
    CSelectBackgroundPage* getBackgroundPage() const { return m_backgroundPage; }
    CEditScrollingPage* getScrollingPage() const { return m_scrollingPage; }
    CEditFadingPage* getFadingPage() const { return m_fadingPage; }

protected:
    /// Hands each page's choices to the others, or loads the existing
    /// credits of the chosen position when the type page is reached going
    /// forward.
    void onPageChanged(wxWizardEvent& event) override;
    /// Keeps the background page while its own check fails.
    void onPageChanging(wxWizardEvent& event) override;

private:
    void readAll(const CCreditsWizardResult& result);
    void writeAll(CCreditsWizardResult& result);
    /// The editor of the editing page on display; null elsewhere.
    graphics::components::CEditor* currentEditor() const;
    void onHelpRequested(wxWizardEvent& event);

    CMovieEditorApp& m_app;

    // The pages in their order; child windows, destroyed with the wizard.
    std::vector<ICreditsWizardPage*> m_creditsPages;
    CSelectPositionPage* m_positionPage = nullptr;
    CSelectTypePage* m_typePage = nullptr;
    CSelectBackgroundPage* m_backgroundPage = nullptr;
    CEditScrollingPage* m_scrollingPage = nullptr;
    CEditFadingPage* m_fadingPage = nullptr;
    peru::P<CCreditsWizardResult> m_beginCredits;
    peru::P<CCreditsWizardResult> m_endCredits;
    graphics::components::CEditorEventForwarder m_forwarder;
};

}  // namespace med
