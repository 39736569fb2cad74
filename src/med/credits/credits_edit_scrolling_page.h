// med/credits/credits_edit_scrolling_page.h: the credits wizard's editing page for
// scrolling credits: one tall document in the embedded graphic editor,
// templates stacked on top of or below it, and a frame of the movie's
// picture with the chosen background behind the text.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "graphics/small_elements.h"
#include "med/credits/credits_wizard_page.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/i_editor_painter_listener.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "peru/p.h"
#include "med_export.h"

class wxMenu;
class wxTextCtrl;

namespace graphics::components {
class CEditor;
class CGraphicScreenButton;
class CNotifyEvent;
}  // namespace graphics::components

namespace med {

class CCreditsPageColours;
class CCreditsWizardEditModulesList;
class CMovieEditorApp;
class CSkinManagerBitmap;
class ICreditsWizardImagePreviewListener;

/// Panel "med.CCreditsWizard.EditScrolling". A child window of its wizard
/// (made with `new`); the preview source is not owned and must outlive the
/// page. Main thread only; the constructor raises `CError` 4 for a missing
/// panel, control or skin picture.
class MED_EXPORT CCreditsWizard::CEditScrollingPage : public CXrcHelpWizardPage,
                                                     public CCreditsWizard::ICreditsWizardPage,
                                                     public IEditorPainterListener {
public:
    static constexpr int kTemplateListId = 6565;
    static constexpr int kTimerId = 6203;
    static constexpr int kAddOnTopButtonId = 6569;
    static constexpr int kAddAtBottomButtonId = 6570;
    static constexpr int kOnTopMenuBase = 6571;
    static constexpr int kAtBottomMenuBase = 6672;
    static constexpr int kMenuIdsPerBase = 101;

    /// Over the editor's application object, skin and template catalogue.
    CEditScrollingPage(common::dialog::wx::CWizard* wizard,
                       ICreditsWizardImagePreviewListener* preview);
    CEditScrollingPage(common::dialog::wx::CWizard* wizard,
                       ICreditsWizardImagePreviewListener* preview, CMovieEditorApp& app,
                       CSkinManager& skins, const wxFileName& catalogue);
    ~CEditScrollingPage() override;

    bool checkPage() override { return true; }
    void writeToResult(CCreditsWizardResult& result) override;
    void readFromResult(const CCreditsWizardResult& result) override;
    /// For the wizard that only edits existing credits.
    void hideDurationControls();
    void onEditorPaint(int identifier, int order, graphics::SPaintContext& context) override;

    /// Whole seconds of the duration field (30 when unreadable).
    int durationField() const;
    /// Stacks template `row` of the list on top of or below the content.
    void addTemplate(int row, bool onTop);
    /// A template row let go over the editor at window `point`: on top when
    /// dropped above the middle of the content, else at the bottom.
    void dropTemplate(int row, const wxPoint& point);
    /// Packs the content to y = 0 and sizes the spacer around it; with
    /// `moveView` the view goes to the top or to the end of the content.
    void relayout(bool moveView, bool viewAtTop);
    /// One item per template, ids from `base`.
    std::unique_ptr<wxMenu> makeTemplateMenu(int base) const;

    graphics::components::CEditor* getEditor() const { return m_editor; }
    CCreditsWizardEditModulesList* getTemplates() const { return m_templates; }
    graphics::CGraphicElement* getSpacer() const { return m_spacer.get(); }
    const wxBitmap* getCachedBackground() const { return m_background.get(); }
    graphics::components::CGraphicScreenButton* getTemplateButton(bool onTop) const {
        return onTop ? m_onTopButton.get() : m_atBottomButton.get();
    }

private:
    void onEditorChanged(graphics::components::CNotifyEvent& event);
    void onViewChanged(graphics::components::CNotifyEvent& event);
    void onTimer(wxTimerEvent& event);
    void onTemplateButton(wxCommandEvent& event);
    void addScreenButtons();
    /// The frame of the movie's picture in window pixels.
    wxSize frameSize(const graphics::SPaintContext& context) const;
    void paintBackground(graphics::SPaintContext& context, const wxSize& frame);
    void paintOverlay(graphics::SPaintContext& context, const wxSize& frame);
    std::unique_ptr<wxBitmap> makeBackground(const wxSize& frame, const wxSize& window);

    ICreditsWizardImagePreviewListener* m_preview;
    CSkinManager& m_skins;
    double m_aspect;
    graphics::components::CEditor* m_editor = nullptr;
    std::unique_ptr<CCreditsPageColours> m_colours;
    CCreditsWizardEditModulesList* m_templates = nullptr;
    wxTextCtrl* m_duration = nullptr;
    wxTimer m_timer;
    peru::P<graphics::CGraphicDummy> m_spacer;
    peru::P<CCreditsWizardResult> m_result;
    peru::P<CSkinManagerBitmap> m_overlay;
    std::unique_ptr<wxBitmap> m_background;
    bool m_scrolling = false;
    // The editor's height the spacer was last sized for.
    int m_spacerWindowHeight = -1;
    peru::P<graphics::components::CGraphicScreenButton> m_onTopButton;
    peru::P<graphics::components::CGraphicScreenButton> m_atBottomButton;
};

}  // namespace med
