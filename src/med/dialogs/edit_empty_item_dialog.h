// med/dialogs/edit_empty_item_dialog.h: the dialog that edits a blank timeline item:
// plain colour or gradient, the colour, and a preview that fades into each
// new look; layout "med.EditEmptyItemDialog" of med.xrc.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

#include "med/timeline_items/empty_item_data.h"
#include "med_export.h"

class wxCommandEvent;
class wxRadioButton;

namespace graphics::components {
class CView;
}

namespace med {

class CMovieEditorApp;
class CSkinManager;

/// Works on a copy of the colour; writes the item only on OK. The colour
/// dialog starts from the application's sixteen custom colours and gives
/// them back when it ends with OK (tests answer it through a modal dialog
/// hook). Made by the main window for one use after med.xrc is loaded; main
/// thread; raises nothing of its own.
class MED_EXPORT CEditEmptyItemDialog : public wxDialog {
public:
    static constexpr int kPreviewWidth = 320;
    static constexpr int kPreviewHeight = 180;

    /// Over the editor's application object and skin manager.
    explicit CEditEmptyItemDialog(wxWindow* parent);
    CEditEmptyItemDialog(wxWindow* parent, CMovieEditorApp& app, CSkinManager& skins);

    /// True on OK, with the chosen kind and colour written into `item`.
    bool edit(CEmptyItemData& item);

    /// Shows the current kind and colour in the preview, fading into it.
    void updatePreview();

    graphics::components::CView* getPreview() const { return m_preview; }
    wxColour getColour() const { return m_colour; }

private:
    void onSelectColour(wxCommandEvent& event);
    bool isColourKind() const;

    CMovieEditorApp& m_app;
    CSkinManager& m_skins;
    wxColour m_colour = *wxWHITE;
    graphics::components::CView* m_preview = nullptr;
    wxRadioButton* m_colourButton = nullptr;
    wxRadioButton* m_gradientButton = nullptr;
};

}  // namespace med
