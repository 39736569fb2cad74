// graphics/components/symbol_picker_dialog.h: the dialog in which the text
// dialog's user picks one character, and optionally its font.
#pragma once

#include <wx/dialog.h>

#include "graphics_components_export.h"

class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;

namespace graphics::components {

class CSymbolListCtrl;

/// A font list, a list of Unicode subsets to jump to, the grid of
/// characters, a preview with the chosen code, and the range (ASCII or
/// Unicode). Insert (5100) is enabled once a symbol is chosen; Close is
/// 5101. Its texts are plain English. Made, run once and destroyed by the
/// text dialog; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CSymbolPickerDialog : public wxDialog {
public:
    CSymbolPickerDialog();
    /// `fontName` empty: the normal-text font `normalFontName`.
    CSymbolPickerDialog(const wxString& symbol, const wxString& fontName,
                        const wxString& normalFontName, wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxString& caption = wxString::FromAscii("Symbols"),
                        const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300),
                        long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    bool Create(const wxString& symbol, const wxString& fontName, const wxString& normalFontName,
                wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& caption = wxString::FromAscii("Symbols"),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    /// Preselects the subset of this name (see unicode_subsets.h).
    void setUnicodeSubset(const wxString& name);
    wxString getSymbol() const { return m_symbol; }
    wxString getFontName() const { return m_fontName; }

    bool TransferDataToWindow() override;

    CSymbolListCtrl* getGridForTesting() const { return m_grid; }
    wxTextCtrl* getCodeFieldForTesting() const { return m_codeField; }
    wxComboBox* getSubsetListForTesting() const { return m_subsetList; }
    wxComboBox* getRangeListForTesting() const { return m_rangeList; }
    wxComboBox* getFontListForTesting() const { return m_fontList; }

    /// "2A hex (42 dec)".
    static wxString describeCode(int code);

private:
    void CreateControls();
    wxFont displayFont() const;
    void updateDisplay(bool giveGridTheFont, bool scrollToTheSubset);
    void showSymbol();
    void scrollToSubset();
    void onSymbolSelected(wxCommandEvent& event);
    void onFontSelected(wxCommandEvent& event);
    void onSubsetSelected(wxCommandEvent& event);
    void onRangeSelected(wxCommandEvent& event);
    void onUpdateInsert(wxUpdateUIEvent& event);

    wxComboBox* m_fontList = nullptr;
    wxComboBox* m_subsetList = nullptr;
    CSymbolListCtrl* m_grid = nullptr;
    wxStaticText* m_preview = nullptr;
    wxTextCtrl* m_codeField = nullptr;
    wxComboBox* m_rangeList = nullptr;
    wxString m_fontName;
    wxString m_symbol;
    wxString m_subsetName;
    bool m_unicode = true;
    wxString m_normalFontName;
    bool m_updating = false;

    wxDECLARE_DYNAMIC_CLASS(CSymbolPickerDialog);
    wxDECLARE_EVENT_TABLE();
};

/// The subset a new picker starts at: "Hiragana" while the program's
/// language is "ja-JP", else none (empty).
GRAPHICS_COMPONENTS_EXPORT wxString getStartUnicodeSubset();

}  // namespace graphics::components
