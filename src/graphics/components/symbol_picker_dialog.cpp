// graphics/components/symbol_picker_dialog.cpp
#include "graphics/components/symbol_picker_dialog.h"

#include <string>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/components/symbol_list_ctrl.h"
#include "graphics/components/unicode_subsets.h"
#include "tlm_lang_manager/language_manager.h"

namespace graphics::components {

namespace {

constexpr int kCodeFieldId = 10601;
constexpr int kFontListId = 10602;
constexpr int kRangeListId = 10603;
constexpr int kSubsetListId = 10605;
constexpr int kGridId = 10608;
constexpr int kPreviewId = 5105;
// Kept at index 0 of the font list, where it stands for an empty font name.
const char* const kNormalTextEntry = "(Normal text)";

}  // namespace

// Creation by class name goes through the default constructor, so Create must be called afterwards
// to build the window.
wxIMPLEMENT_DYNAMIC_CLASS(CSymbolPickerDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CSymbolPickerDialog, wxDialog)
    EVT_LISTBOX(kGridId, CSymbolPickerDialog::onSymbolSelected)
    EVT_COMBOBOX(kFontListId, CSymbolPickerDialog::onFontSelected)
    EVT_COMBOBOX(kSubsetListId, CSymbolPickerDialog::onSubsetSelected)
    EVT_COMBOBOX(kRangeListId, CSymbolPickerDialog::onRangeSelected)
    EVT_UPDATE_UI(wxID_OK, CSymbolPickerDialog::onUpdateInsert)
wxEND_EVENT_TABLE()

CSymbolPickerDialog::CSymbolPickerDialog() = default;

CSymbolPickerDialog::CSymbolPickerDialog(const wxString& symbol, const wxString& fontName,
                                         const wxString& normalFontName, wxWindow* parent,
                                         wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style) {
    Create(symbol, fontName, normalFontName, parent, id, caption, position, size, style);
}

bool CSymbolPickerDialog::Create(const wxString& symbol, const wxString& fontName,
                                 const wxString& normalFontName, wxWindow* parent, wxWindowID id,
                                 const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style) {
    // The arguments are stored before any window exists; the lists and the grid pick them up
    // later, in TransferDataToWindow.
    m_symbol = symbol;
    m_fontName = fontName;
    m_normalFontName = normalFontName;
    // Extra styles such as the context help button have to be set before the window is created to
    // take effect.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, id, caption, position, size, style))
        return false;
    CreateControls();
    // Needs the sizer that CreateControls installs, and makes the size it asks for the smallest
    // the user can drag to.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Builds the controls and their layout only. The font and subset lists stay empty here, and
// TransferDataToWindow takes that emptiness as the sign that they still have to be filled.
void CSymbolPickerDialog::CreateControls() {
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxBoxSizer(wxVERTICAL);
    outer->Add(box, 1, wxEXPAND, 0);
    const int centred = wxALL | wxALIGN_CENTER_VERTICAL;

    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontRow->Add(new wxStaticText(this, wxID_ANY, "&Font:"), 0, centred, 5);
    m_fontList = new wxComboBox(this, kFontListId, wxEmptyString, wxDefaultPosition,
                                wxSize(240, -1), 0, nullptr, wxCB_READONLY);
    m_fontList->SetHelpText("The font from which to take the symbol.");
    fontRow->Add(m_fontList, 0, centred, 5);
    fontRow->Add(new wxStaticText(this, wxID_ANY, "&Subset:"), 0, centred, 5);
    m_subsetList = new wxComboBox(this, kSubsetListId, wxEmptyString, wxDefaultPosition,
                                  wxSize(250, -1), 0, nullptr, wxCB_READONLY);
    m_subsetList->SetMinSize(wxSize(250, -1));
    m_subsetList->SetHelpText("Shows a Unicode subset.");
    fontRow->Add(m_subsetList, 2, centred, 5);
    box->Add(fontRow, 0, wxALL | wxEXPAND, 5);

    m_grid = new CSymbolListCtrl(this, kGridId, wxDefaultPosition, wxSize(500, 220));
    // The grid is the only row with a proportion above zero, so it takes all the extra height when
    // the dialog grows.
    box->Add(m_grid, 1, wxALL | wxEXPAND, 5);

    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    // The text is a placeholder until showSymbol replaces it. Without the no-autoresize style the
    // label would change its width with each symbol.
    m_preview = new wxStaticText(this, kPreviewId, "xxxx", wxDefaultPosition, wxSize(40, -1),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    codeRow->Add(m_preview, 0, centred, 5);
    codeRow->Add(new wxStaticText(this, wxID_ANY, "&Character code:"), 0, centred, 5);
    m_codeField = new wxTextCtrl(this, kCodeFieldId, wxEmptyString, wxDefaultPosition,
                                 wxSize(140, -1), wxTE_READONLY | wxTE_CENTRE);
    m_codeField->SetHelpText("The character code.");
    codeRow->Add(m_codeField, 0, centred, 5);
    codeRow->Add(new wxStaticText(this, wxID_ANY, "&From:"), 0, centred, 5);
    // The order matters: onRangeSelected takes index 1 as Unicode.
    const wxString ranges[] = {"ASCII", "Unicode"};
    m_rangeList = new wxComboBox(this, kRangeListId, "Unicode", wxDefaultPosition, wxDefaultSize,
                                 2, ranges, wxCB_READONLY);
    m_rangeList->SetSelection(1);
    m_rangeList->SetHelpText("The range to show.");
    codeRow->Add(m_rangeList, 0, centred, 5);
    box->Add(codeRow, 0, wxALL | wxEXPAND, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* insert = new wxButton(this, wxID_OK, "Insert");
    // Makes Enter trigger Insert.
    insert->SetDefault();
    insert->SetHelpText("Inserts the chosen symbol.");
    buttons->Add(insert, 0, wxALL, 5);
    auto* close = new wxButton(this, wxID_CANCEL, "Close");
    close->SetHelpText("Closes the dialog without inserting a symbol.");
    buttons->Add(close, 0, wxALL, 5);
    box->Add(buttons, 0, wxALL | wxEXPAND, 5);
    SetSizer(outer);
}

// May be called before the list is filled: the name is then just remembered, and
// TransferDataToWindow selects it. Once the list is filled, a name it lacks leaves the selection
// as it was. The grid is not scrolled in either case.
void CSymbolPickerDialog::setUnicodeSubset(const wxString& name) {
    m_subsetName = name;
    if (!m_subsetList->IsListEmpty()) {
        // The second argument asks for a case-sensitive match.
        const int index = m_subsetList->FindString(name, true);
        if (index != wxNOT_FOUND)
            m_subsetList->SetSelection(index);
    }
}

wxString CSymbolPickerDialog::describeCode(int code) {
    // Code 8364 becomes "20AC hex (8364 dec)".
    return wxString::Format("%X hex (%d dec)", code, code);
}

wxFont CSymbolPickerDialog::displayFont() const {
    // The chosen face comes first, then the face of the normal text, and the toolkit's normal font
    // when both are empty.
    const wxString face = m_fontName.empty() ? m_normalFontName : m_fontName;
    if (face.empty())
        return *wxNORMAL_FONT;
    // A face the system lacks falls back to the toolkit's choice.
    return wxFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

void CSymbolPickerDialog::showSymbol() {
    if (m_symbol.empty()) {
        m_preview->SetLabel(wxEmptyString);
        m_codeField->SetValue(wxEmptyString);
        return;
    }
    m_preview->SetFont(displayFont());
    m_preview->SetLabel(m_symbol);
    // Only the first character is described, even if the symbol string is longer.
    m_codeField->SetValue(describeCode(static_cast<int>(m_symbol[0].GetValue())));
}

// The order matters: giving the grid a font lays it out again and scrolls to the selection, so the
// scroll to the subset has to come last to win.
void CSymbolPickerDialog::updateDisplay(bool giveGridTheFont, bool scrollToTheSubset) {
    if (giveGridTheFont)
        m_grid->SetFont(displayFont());
    showSymbol();
    if (scrollToTheSubset)
        scrollToSubset();
}

// Moves the view without changing the selection. It does nothing in ASCII mode or while no subset
// is selected.
void CSymbolPickerDialog::scrollToSubset() {
    const int row = m_subsetList->GetSelection();
    if (!m_unicode || row == wxNOT_FOUND)
        return;
    size_t count = 0;
    // The list index serves directly as the table index, so the list must keep the table's order
    // and must not be sorted.
    const int code = getUnicodeSubsets(count)[row].first;
    if (code >= m_grid->getFirstCode() && code <= m_grid->getLastCode())
        m_grid->ScrollToRow(static_cast<size_t>(code / m_grid->getColumns()));
}

// Brings the controls in line with the stored symbol, font, mode and subset. The lists are filled
// only on the first run, so running it again does not duplicate entries. While m_updating is set,
// the subset, range and symbol handlers ignore events.
bool CSymbolPickerDialog::TransferDataToWindow() {
    m_updating = true;
    if (m_fontList->IsListEmpty()) {
        wxArrayString faces = wxRichTextCtrl::GetAvailableFontNames();
        faces.Sort();
        // Inserted after sorting, so that it stays at index 0.
        faces.Insert(kNormalTextEntry, 0);
        m_fontList->Append(faces);
    }
    const int font = m_fontName.empty() ? wxNOT_FOUND : m_fontList->FindString(m_fontName, true);
    // Without a font name, or with one the list lacks, the normal text entry is shown; m_fontName
    // itself is not changed.
    m_fontList->SetSelection(font == wxNOT_FOUND ? 0 : font);
    // Has to come before the selection, since it sets the last code that the symbol is checked
    // against.
    m_grid->setUnicode(m_unicode);
    if (!m_symbol.empty()) {
        const int code = static_cast<int>(m_symbol[0].GetValue());
        if (code >= m_grid->getFirstCode() && code < m_grid->getLastCode())
            m_grid->setSelection(code);
    }
    // On the first run the subset list is still empty, so this call cannot scroll to a subset; the
    // block below does it once the list is filled.
    updateDisplay(true, true);
    if (m_subsetList->IsListEmpty()) {
        size_t count = 0;
        const SUnicodeSubset* subsets = getUnicodeSubsets(count);
        // Row 0 stays chosen when no table entry has the requested name.
        int chosen = 0;
        for (size_t row = 0; row < count; ++row) {
            m_subsetList->Append(subsets[row].name);
            if (m_subsetName == subsets[row].name)
                chosen = static_cast<int>(row);
        }
        m_subsetList->SetSelection(chosen);
        // Row 0 is also the fallback, so the grid is moved only for a subset that was really found
        // further down.
        if (chosen != 0) {
            const int code = subsets[chosen].first;
            if (code >= m_grid->getFirstCode() && code < m_grid->getLastCode())
                m_grid->setSelection(code);
            Refresh();
            if (m_unicode)
                scrollToSubset();
        }
    }
    m_updating = false;
    return wxDialog::TransferDataToWindow();
}

void CSymbolPickerDialog::onFontSelected(wxCommandEvent&) {
    const int entry = m_fontList->GetSelection();
    // Both the normal text entry (0) and no selection (-1) give an empty name, which makes
    // displayFont fall back to the normal font.
    m_fontName = entry <= 0 ? wxString() : m_fontList->GetString(entry);
    updateDisplay(true, true);
}

void CSymbolPickerDialog::onSubsetSelected(wxCommandEvent&) {
    if (!m_updating)
        scrollToSubset();
}

void CSymbolPickerDialog::onRangeSelected(wxCommandEvent&) {
    if (m_updating)
        return;
    m_unicode = m_rangeList->GetSelection() == 1;
    m_grid->setUnicode(m_unicode);
    // The grid keeps its font, as only the range changed; setUnicode has already laid it out
    // again.
    updateDisplay(false, true);
}

// Takes over the code the grid sent, updates the preview and makes the subset list follow the
// clicked symbol.
void CSymbolPickerDialog::onSymbolSelected(wxCommandEvent& event) {
    if (m_updating)
        return;
    const int code = event.GetInt();
    // A code of -1 means nothing is selected; the empty symbol then clears the preview and
    // disables Insert.
    m_symbol = code == -1 ? wxString() : wxString(static_cast<wxChar>(code));
    if (m_unicode) {
        const int row = findUnicodeSubset(code);
        if (row != wxNOT_FOUND) {
            // The flag makes onSubsetSelected ignore any event from this change, which would
            // otherwise scroll the grid away from the cell just clicked.
            m_updating = true;
            m_subsetList->SetSelection(row);
            m_updating = false;
        }
    }
    showSymbol();
}

// The language name is compared exactly, so "ja" without the region gives an empty string.
wxString getStartUnicodeSubset() {
    const std::u16string language =
        tlm_lang::getLanguageManager()->getCurrentLanguage().getName();
    return language == u"ja-JP" ? wxString("Hiragana") : wxString();
}

// The toolkit asks for this state repeatedly, so the button follows m_symbol without the other
// handlers having to update it.
void CSymbolPickerDialog::onUpdateInsert(wxUpdateUIEvent& event) { event.Enable(!m_symbol.empty()); }

}  // namespace graphics::components
