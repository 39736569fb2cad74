// common/dialog/wx/language_dialog.h: the dialog that lists the installed
// language packs of one category with their flags and returns the chosen
// language.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>

#include "common/dialog/wx/i_internet_services.h"
#include "common/dialog/wx/language_dialog_base.h"
#include "common_dialog_wx_export.h"
#include "peru/p.h"
#include "tlm_lang_manager/language_code.h"

class wxImageList;

namespace tlm_lang {
class CLanguageManager;
}

namespace common::dialog::wx {

class CSkinManager;

/// Made with `new` by the main window over the application's skin and
/// language managers (both must outlive it), run modally once with `run`
/// and destroyed by its caller. Main thread only; raises what the toolkit
/// and the language manager raise.
class COMMON_DIALOG_WX_EXPORT CLanguageDialog : public CLanguageDialogBase {
public:
    /// Shows a message: (message, caption, style, parent) → the answer.
    using FMessageBox = std::function<int(const wxString&, const wxString&, long, wxWindow*)>;

    CLanguageDialog(wxWindow* parent, const wxBitmap& bitmap, CSkinManager* skins,
                    tlm_lang::CLanguageManager* languages);
    ~CLanguageDialog() override;

    /// Lists the language files of `category` and runs the dialog. True
    /// when it ended with OK. With a row chosen, `result` receives that
    /// language when it differs from the current one (and the user is told
    /// that it takes effect at the next start), else the empty record;
    /// without a row it stays as it is. `services` may be null.
    bool run(IInternetServices* services, const wxString& category,
             tlm_lang::CLanguageCode& result);

    /// Replaces the toolkit's message box.
    void setMessageBoxForTesting(FMessageBox messageBox) { m_messageBox = std::move(messageBox); }

protected:
    void onExtraButton(wxCommandEvent& event) override;
    void onOk(wxCommandEvent& event) override;
    void onCancel(wxCommandEvent& event) override;

private:
    void fillList();
    /// Widens the dialog to its content where the header picture is narrower.
    void fitContent();
    long selectedRow() const;

    CSkinManager* m_skins;
    tlm_lang::CLanguageManager* m_languageManager;
    peru::P<IInternetServices> m_services;
    std::unique_ptr<wxImageList> m_flags;
    wxString m_category;
    FMessageBox m_messageBox;
};

}  // namespace common::dialog::wx
