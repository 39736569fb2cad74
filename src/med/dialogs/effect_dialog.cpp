// med/dialogs/effect_dialog.cpp: the text effect dialog.
#include "med/dialogs/effect_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/color_combo_box.h"
#include "med/dialogs/position_selection_window.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Edits a text effect's visibility, placeholders, font, colour and position in controls and, apart
// from its enabled flag, writes to the effect only after OK. The constructor builds the controls,
// edit copies the effect into them and into m_fontData, and the handlers keep the copies in step
// while the dialog runs. After OK, hasChanges compares the controls with the effect before edit
// writes the settings back. Font and colour live in m_fontData as well as on screen, so
// updateFontInfo follows each load.
wxString effectText(const char16_t* key, const char16_t* english) {
    return wxutil::localizeWx(key, english);
}

// "Bold" before "Italic" before "Normal"; other styles get no word.
wxString fontStyleWord(const wxFont& font) {
    // Weight is tested first, so a bold italic font is called Bold only.
    if (font.GetWeight() == wxFONTWEIGHT_BOLD)
        return effectText(u"graphics.CEditTextDialog.Info.Bold", u"Bold");
    if (font.GetStyle() == wxFONTSTYLE_ITALIC)
        return effectText(u"graphics.CEditTextDialog.Info.Italic", u"Italic");
    if (font.GetStyle() == wxFONTSTYLE_NORMAL)
        return effectText(u"graphics.CEditTextDialog.Info.Normal", u"Normal");
    return wxString();
}

}  // namespace

// Appends a name for each set flag, with a separator only when text is already there, so date and
// dimensions without filename give %DATE%;%DIMENSIONS% and no empty slot.
wxString textEffectPlaceholders(bool date, bool filename, bool dimensions) {
    wxString text;
    const auto append = [&text](bool on, const char* name) {
        if (!on)
            return;
        if (!text.empty())
            text += ';';
        text += wxString("%") + name + "%";
    };
    append(date, "DATE");
    append(filename, "FILENAME");
    append(dimensions, "DIMENSIONS");
    return text;
}

CEffectDialog::CEffectDialog(wxWindow* parent) : CEffectDialog(parent, *getSkinManager()) {}

CEffectDialog::CEffectDialog(wxWindow* parent, CSkinManager& skins) {
    wxXmlResource::Get()->LoadDialog(this, parent, "med.EffectDialog");
    setDialogHeader(*this, skins, effectText(u"med.CEffectDialog.firstlabel", u"Effect settings"),
                    effectText(u"med.CEffectDialog.secondlabel",
                               u"In this window you can set the text effects for subtitles of "
                               u"the slideshow."),
                    "32x32_text_effect.png", 320);
    m_showBox = XRCCTRL(*this, "ShowTextEffectCheckBox", wxCheckBox);
    m_dateBox = XRCCTRL(*this, "DateCheckBox", wxCheckBox);
    m_filenameBox = XRCCTRL(*this, "FilenameCheckBox", wxCheckBox);
    m_dimensionsBox = XRCCTRL(*this, "DimensionsCheckBox", wxCheckBox);

    auto* positionPanel = XRCCTRL(*this, "PositionSelectionPanel", wxPanel);
    // The parent panel owns the chooser, so the raw pointer needs no delete; the same goes for the
    // controls made below.
    m_positionWindow = new CPositionSelectionWindow(positionPanel, skins);
    // Reuses a sizer from the layout when there is one, because SetSizer would delete it.
    if (!positionPanel->GetSizer())
        positionPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    positionPanel->GetSizer()->Add(m_positionWindow, 0, wxALL, 5);

    auto* toolBar = XRCCTRL(*this, "ToolBarPanel", wxPanel);
    auto* toolSizer = new wxBoxSizer(wxHORIZONTAL);
    m_fontButton = new wxButton(toolBar, kFontButtonId, wxEmptyString, wxDefaultPosition,
                                wxSize(150, -1), wxBU_LEFT);
    m_colourBox = new graphics::components::CColorComboBox(toolBar, kColourBoxId,
                                                            wxDefaultPosition, wxSize(50, -1));
    toolSizer->Add(m_fontButton, 0, wxEXPAND, 5);
    toolSizer->Add(m_colourBox, 0, wxEXPAND, 5);
    toolBar->SetSizer(toolSizer);
    toolBar->Layout();
    toolSizer->Fit(toolBar);

    m_showBox->Bind(wxEVT_CHECKBOX, &CEffectDialog::onShowTextEffect, this);
    for (wxCheckBox* box : {m_dateBox, m_filenameBox, m_dimensionsBox})
        box->Bind(wxEVT_CHECKBOX, &CEffectDialog::onPlaceholderBox, this);
    m_fontButton->Bind(wxEVT_BUTTON, &CEffectDialog::onFontButton, this);
    // On the dialog, so that the box's own picker entry has run first.
    Bind(wxEVT_COMBOBOX, &CEffectDialog::onColourSelected, this, kColourBoxId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, XRCID("CancelButton"));
    Bind(wxEVT_BUTTON, &CEffectDialog::onHelp, this, XRCID("HelpButton"));
    Layout();
    GetSizer()->Fit(this);
}

bool CEffectDialog::edit(const peru::P<CTextEffect>& effect) {
    if (!effect)
        return false;
    m_effect = effect;
    m_showBox->SetValue(effect->isShown());
    m_dateBox->SetValue(effect->isDateShown());
    m_filenameBox->SetValue(effect->isFilenameShown());
    m_dimensionsBox->SetValue(effect->isDimensionsShown());
    effect->setEnabled(false);
    // SetValue sends no checkbox event, so the flags are copied here; onPlaceholderBox only flips
    // them and would stay inverted after a wrong start.
    m_date = m_dateBox->GetValue();
    m_filename = m_filenameBox->GetValue();
    m_dimensions = m_dimensionsBox->GetValue();
    m_fontData.SetInitialFont(effect->getFont());
    m_fontData.SetColour(effect->getColour());
    // The chooser ignores a position outside 0 to 8 and keeps its present cell, 4 in a new dialog.
    m_positionWindow->setPosition(effect->getPosition());
    // Brings the font data into the button and the colour box; hasChanges and the write-back read
    // the colour from that box, not from m_fontData.
    updateFontInfo();
    enableSettingPanels();
    Layout();
    if (ShowModal() != wxID_OK)
        return false;

    // Has to run before the setters below: once they have copied the controls into the effect,
    // hasChanges would find no difference.
    effect->setEnabled(hasChanges());
    effect->setShown(m_showBox->GetValue());
    effect->setDateShown(m_dateBox->GetValue());
    effect->setFilenameShown(m_filenameBox->GetValue());
    effect->setDimensionsShown(m_dimensionsBox->GetValue());
    effect->setText(textEffectPlaceholders(m_date, m_filename, m_dimensions));
    effect->setPosition(m_positionWindow->getPosition());
    effect->setColour(m_colourBox->getColour());
    effect->setFont(m_fontData.GetInitialFont());
    return true;
}

bool CEffectDialog::hasChanges() const {
    // Before the first edit there is nothing to compare with.
    if (!m_effect)
        return false;
    return m_showBox->GetValue() != m_effect->isShown() ||
           m_dateBox->GetValue() != m_effect->isDateShown() ||
           m_filenameBox->GetValue() != m_effect->isFilenameShown() ||
           m_dimensionsBox->GetValue() != m_effect->isDimensionsShown() ||
           m_fontData.GetInitialFont() != m_effect->getFont() ||
           m_colourBox->getColour() != m_effect->getColour() ||
           m_positionWindow->getPosition() != m_effect->getPosition();
}

void CEffectDialog::updateFontInfo() {
    m_colourBox->selectColour(m_fontData.GetColour());
    const wxFont font = m_fontData.GetInitialFont();
    // For a 12 point bold font with the face name Serif, the English label reads Font: Serif, 12,
    // Bold.
    const wxString label =
        effectText(u"graphics.CEditTextDialog.Info.FontButton", u"Font:") + " " +
        wxString::Format("%s, %d, %s", font.GetFaceName(), font.GetPointSize(),
                         fontStyleWord(font));
    // Sets the label only when it differs, ignoring case, so an unchanged font does not touch the
    // button.
    if (m_fontButton->GetLabel().CmpNoCase(label) != 0)
        m_fontButton->SetLabel(label);
}

void CEffectDialog::enableSettingPanels() {
    const bool on = m_showBox->GetValue();
    // A name that the layout does not contain gives null and is passed over.
    for (const char* name : {"PositionPanel", "TextEditorPanel", "DataInfoPanel"})
        if (wxWindow* panel = FindWindow(XRCID(name)))
            panel->Enable(on);
}

void CEffectDialog::onShowTextEffect(wxCommandEvent&) {
    enableSettingPanels();
}

void CEffectDialog::onPlaceholderBox(wxCommandEvent& event) {
    if (event.GetEventObject() == m_dateBox)
        m_date = !m_date;
    else if (event.GetEventObject() == m_filenameBox)
        m_filename = !m_filename;
    else if (event.GetEventObject() == m_dimensionsBox)
        m_dimensions = !m_dimensions;
}

void CEffectDialog::onFontButton(wxCommandEvent&) {
    // The font dialog works on a copy, so cancelling it leaves m_fontData as it was.
    wxFontData data;
    data.SetInitialFont(m_fontData.GetInitialFont());
    data.SetColour(m_fontData.GetColour());
    if (chooseFont(this, data)) {
        // The result arrives as the chosen font and is stored as the initial font, which the
        // label, hasChanges, the write-back and the next opening read.
        m_fontData.SetInitialFont(data.GetChosenFont());
        m_fontData.SetColour(data.GetColour());
        updateFontInfo();
    }
}

void CEffectDialog::onColourSelected(wxCommandEvent& event) {
    event.Skip();
    // Keeps the colour for the next font dialog; without this, updateFontInfo would put the old
    // colour back into the box.
    m_fontData.SetColour(m_colourBox->getColour());
}

void CEffectDialog::onHelp(wxCommandEvent&) {
    getMovieEditorApp()->showHelp("med_CEffectDialog");
}

}  // namespace med
