// common/dialog/wx/language_dialog_base.h: the language dialog's layout:
// header picture, flag icon, prompt, the language list and three buttons.
#pragma once

#include <wx/dialog.h>

#include "common_dialog_wx_export.h"

class wxButton;
class wxCommandEvent;
class wxListCtrl;
class wxStaticBitmap;
class wxStaticText;

namespace common::dialog::wx {

/// The generated layout; fixed labels pass through the toolkit language
/// manager ("id:" + label). Its button handlers skip the events. Made with
/// `new` by `CLanguageDialog`. Main thread only.
class COMMON_DIALOG_WX_EXPORT CLanguageDialogBase : public wxDialog {
public:
    CLanguageDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxSize(572, 456), long style = wxDEFAULT_DIALOG_STYLE);
    ~CLanguageDialogBase() override;

protected:
    virtual void onExtraButton(wxCommandEvent& event);
    virtual void onOk(wxCommandEvent& event);
    virtual void onCancel(wxCommandEvent& event);

    wxStaticBitmap* m_headerPicture;
    wxStaticBitmap* m_flagIcon;
    wxStaticText* m_prompt;
    wxListCtrl* m_languages;
    wxButton* m_extraButton;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
};

}  // namespace common::dialog::wx
