// med/credits/credits_edit_fading_page.h: the credits wizard's editing page for
// fading credits: a list of pages, each edited in the embedded graphic
// editor over the background (or the movie's picture at the page's time).
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "graphics/components/editor_event_forwarder.h"
#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_page.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/i_editor_painter_listener.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "peru/p.h"
#include "med_export.h"

class wxTextCtrl;

namespace graphics::components {
class CEditor;
class CNotifyEvent;
}  // namespace graphics::components

namespace med {

class CCreditsPageColours;
class CCreditsWizardEditModulesList;
class CCreditsWizardEditPagesList;
class CMovieEditorApp;
class CSkinManagerBitmap;
class ICreditsWizardImagePreviewListener;

/// Panel "med.CCreditsWizard.EditFading". A child window of its wizard
/// (made with `new`); the preview source is not owned and must outlive the
/// page. The overwrite question goes through the editor's replaceable
/// message box. Main thread only; the constructor raises `CError` 4 for a
/// missing panel or control.
class MED_EXPORT CCreditsWizard::CEditFadingPage : public CXrcHelpWizardPage,
                                                  public CCreditsWizard::ICreditsWizardPage,
                                                  public IEditorPainterListener {
public:
    static constexpr int kTemplateListId = 6566;
    static constexpr int kPagesListId = 6567;
    static constexpr int kTimerId = 6568;
    static constexpr int kThumbnailIntervalMs = 1000;

    /// Over the editor's application object, skin and template catalogue.
    CEditFadingPage(common::dialog::wx::CWizard* wizard,
                    ICreditsWizardImagePreviewListener* preview);
    CEditFadingPage(common::dialog::wx::CWizard* wizard, ICreditsWizardImagePreviewListener* preview,
                    CMovieEditorApp& app, CSkinManager& skins, const wxFileName& catalogue);
    ~CEditFadingPage() override;

    bool checkPage() override { return true; }
    void writeToResult(CCreditsWizardResult& result) override;
    /// Edits copies of the result's pages, so that a cancelled wizard
    /// leaves the given documents as they were.
    void readFromResult(const CCreditsWizardResult& result) override;
    void hideDurationControls();
    void onEditorPaint(int identifier, int order, graphics::SPaintContext& context) override;
    /// Offers menu commands, update-UI and key events to the editor first;
    /// what it handles goes no further.
    bool ProcessEvent(wxEvent& event) override;

    int durationField() const;
    void addNewPage();
    void showSelectedPage();
    /// Fills the page on display from template `row`, asking first when
    /// the page was modified.
    void applyTemplate(int row);
    /// Refreshes the thumbnail of a page changed since the last call.
    void refreshChangedThumbnail();

    graphics::components::CEditor* getEditor() const { return m_editor; }
    CCreditsWizardEditPagesList* getPages() const { return m_pages; }
    CCreditsWizardEditModulesList* getTemplates() const { return m_templates; }
    graphics::CGraphicDocument* getBackgroundDocument() const { return m_backgroundDocument.get(); }
    graphics::CGraphicDocument* getCurrentPage() const { return m_currentPage.get(); }

private:
    void showPage(const peru::P<graphics::CGraphicDocument>& page);
    std::unique_ptr<wxBitmap> makeBackground(const CCreditsWizardResult& result);
    void onEditorChanged(graphics::components::CNotifyEvent& event);
    int selectedIndex() const;
    peru::P<graphics::CGraphicDocument> newPage() const;

    ICreditsWizardImagePreviewListener* m_preview;
    CSkinManager& m_skins;
    double m_aspect;
    graphics::components::CEditor* m_editor = nullptr;
    std::unique_ptr<CCreditsPageColours> m_colours;
    CCreditsWizardEditModulesList* m_templates = nullptr;
    CCreditsWizardEditPagesList* m_pages = nullptr;
    wxTextCtrl* m_duration = nullptr;
    wxTimer m_timer;
    peru::P<graphics::CGraphicDocument> m_backgroundDocument;
    peru::P<graphics::CGraphicDocument> m_currentPage;
    peru::P<CCreditsWizardResult> m_result;
    peru::P<CSkinManagerBitmap> m_overlay;
    bool m_changed = false;
    graphics::components::CEditorEventForwarder m_forwarder;
};

}  // namespace med
