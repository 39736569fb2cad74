// med/credits/credits_select_background_page.h: the credits wizard's page that
// chooses what lies behind the credits (a picture, a colour, a gradient or
// the movie itself), the fade and the scroll direction, with a live
// preview; it also chooses the editing page that follows.
#pragma once

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>

#include "med/credits/credits_wizard_page.h"
#include "med/credits/credits_wizard_result.h"
#include "med/widgets/xrc_help_wizard_page.h"
#include "peru/p.h"
#include "med_export.h"

class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxTextCtrl;

namespace graphics::components {
class CView;
}

namespace med {

class CMovieEditorApp;

/// Panel "med.CCreditsWizard.SelectBackground". A child window of its
/// wizard (made with `new`); the next pages it names are the wizard's, not
/// owned. The colour and file dialogs go through the editor's replaceable
/// dialogs (`chooseColour`, the application's open-file dialog), which tests
/// answer. Main thread only; the constructor raises `CError` 4 for a missing
/// panel, control or skin picture.
class MED_EXPORT CCreditsWizard::CSelectBackgroundPage : public CXrcHelpWizardPage,
                                                         public CCreditsWizard::ICreditsWizardPage {
public:
    static constexpr int kPreviewWidth = 320;
    static constexpr int kPreviewHeight = 180;

    /// Over the editor's application object and skin.
    explicit CSelectBackgroundPage(common::dialog::wx::CWizard* wizard);
    CSelectBackgroundPage(common::dialog::wx::CWizard* wizard, CMovieEditorApp& app,
                          CSkinManager& skins);
    ~CSelectBackgroundPage() override;

    /// False for the picture kind unless the text field names an existing
    /// picture file (after a message box saying so).
    bool checkPage() override;
    void writeToResult(CCreditsWizardResult& result) override;
    /// The radio buttons follow through posted events, once the event queue
    /// has run.
    void readFromResult(const CCreditsWizardResult& result) override;

    /// The page registered for the first type not below the type of the
    /// result last read; none before a read or without such a type.
    wxWizardPage* GetNext() const override;
    void registerNextPage(int creditsType, wxWizardPage* page) { m_nextPages[creditsType] = page; }

    /// 0 picture, 1 single colour, 2 gradient, 3 transparent, by the
    /// checked radio button.
    int getSelectedKind() const;
    wxColour getColour() const { return m_colour; }
    wxFileName getFile() const { return m_file; }
    graphics::components::CView* getPreview() const { return m_preview; }
    /// Shows the current background under the example text, fading into it.
    void updatePreview();

private:
    void onBackgroundRadio(wxCommandEvent& event);
    void onDirectionRadio(wxCommandEvent& event);
    void onSelectColour(wxCommandEvent& event);
    void onBrowse(wxCommandEvent& event);
    void bindUpdateUi(const char* control, int kind, bool whenSelected);
    void postRadioSelected(wxRadioButton* button);
    /// The background picture for the kind in the width-to-height `ratio`;
    /// null when there is none.
    const wxBitmap* backgroundBitmap(double ratio);
    bool isPictureFile(const wxString& path) const;

    CMovieEditorApp& m_app;
    CSkinManager& m_skins;
    std::map<int, wxWizardPage*> m_nextPages;
    wxColour m_colour = *wxBLACK;
    wxFileName m_file;
    // The picture last made for the preview and the path it came from.
    wxString m_cachedPath;
    std::unique_ptr<wxBitmap> m_cachedBitmap;
    // Made for the kind other than a picture on each preview.
    std::unique_ptr<wxBitmap> m_kindBitmap;
    peru::P<CCreditsWizardResult> m_result;
    graphics::components::CView* m_preview = nullptr;
    wxRadioButton* m_kindButtons[4] = {};
    wxRadioButton* m_bottomToTop = nullptr;
    wxRadioButton* m_topToBottom = nullptr;
    wxTextCtrl* m_fileText = nullptr;
    wxCheckBox* m_fade = nullptr;
};

}  // namespace med
