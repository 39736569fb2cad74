// med/dialogs/effect_dialog.h: the dialog that edits the slideshow's text effect
// (date, file name and dimensions written over the pictures, with font,
// colour and position); layout "med.EffectDialog" of med.xrc.
#pragma once

#include <wx/dialog.h>
#include <wx/fontdata.h>

#include "med/effects/text_effect.h"
#include "peru/p.h"
#include "med_export.h"

class wxButton;
class wxCheckBox;
class wxCommandEvent;

namespace graphics::components {
class CColorComboBox;
}

namespace med {

class CPositionSelectionWindow;
class CSkinManager;

/// The placeholder list of the three flags, in this order and joined by
/// ";": "%DATE%", "%FILENAME%", "%DIMENSIONS%"; no flag gives "".
MED_EXPORT wxString textEffectPlaceholders(bool date, bool filename, bool dimensions);

/// Works on the effect given to `edit` and writes it only on OK. Made by the
/// main window for one use after med.xrc is loaded; main thread. The font
/// dialog runs modally (tests answer it through `getModalDialogs`).
class MED_EXPORT CEffectDialog : public wxDialog {
public:
    static constexpr int kFontButtonId = 0;
    static constexpr int kColourBoxId = 1;

    /// Over the editor's skin manager.
    explicit CEffectDialog(wxWindow* parent);
    CEffectDialog(wxWindow* parent, CSkinManager& skins);

    /// Runs the dialog on `effect`. Its `enabled` flag is cleared first; on
    /// OK it tells whether anything changed, and every setting is written
    /// back. Returns whether the dialog ended with OK.
    bool edit(const peru::P<CTextEffect>& effect);

    /// Whether the controls differ from the effect being edited.
    bool hasChanges() const;

    wxButton* getFontButton() const { return m_fontButton; }
    graphics::components::CColorComboBox* getColourBox() const { return m_colourBox; }
    CPositionSelectionWindow* getPositionWindow() const { return m_positionWindow; }
    const wxFontData& getFontData() const { return m_fontData; }

private:
    void updateFontInfo();
    void enableSettingPanels();
    void onShowTextEffect(wxCommandEvent& event);
    void onPlaceholderBox(wxCommandEvent& event);
    void onFontButton(wxCommandEvent& event);
    void onColourSelected(wxCommandEvent& event);
    void onHelp(wxCommandEvent& event);

    peru::P<CTextEffect> m_effect;
    wxFontData m_fontData;
    wxCheckBox* m_showBox = nullptr;
    wxCheckBox* m_dateBox = nullptr;
    wxCheckBox* m_filenameBox = nullptr;
    wxCheckBox* m_dimensionsBox = nullptr;
    wxButton* m_fontButton = nullptr;
    graphics::components::CColorComboBox* m_colourBox = nullptr;
    CPositionSelectionWindow* m_positionWindow = nullptr;
    bool m_date = false;
    bool m_filename = false;
    bool m_dimensions = false;
};

}  // namespace med
