// med/dialogs/edit_title_dialog.cpp: the name dialog.
#include "med/dialogs/edit_title_dialog.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/widgets/dialog_header.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Asks for a name in a modal dialog whose controls come from an XRC layout. The constructor loads
// the layout, fills the header and binds the two buttons; edit then preloads the field, runs the
// dialog and reads the field back on OK. onOk stands between the button and the end of the dialog,
// so edit sees wxID_OK only for text that passed its checks.
CEditTitleDialog::CEditTitleDialog(wxWindow* parent, const wxString& title,
                                   const wxString& description)
    : CEditTitleDialog(parent, title, description, *getSkinManager()) {}

CEditTitleDialog::CEditTitleDialog(wxWindow* parent, const wxString& title,
                                   const wxString& description, CSkinManager& skins) {
    // The base class is default constructed, so this call creates the window itself; the title and
    // the lookups below need it.
    wxXmlResource::Get()->LoadDialog(this, parent, "med.EditTitleDialog");
    SetTitle(title);
    setDialogHeader(*this, skins, title, description, "32x32_edit_title.png");
    m_titleEdit = XRCCTRL(*this, "TitleEdit", wxTextCtrl);
    Bind(wxEVT_BUTTON, &CEditTitleDialog::onOk, this, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, XRCID("CancelButton"));
    Layout();
    GetSizer()->Fit(this);
}

bool CEditTitleDialog::edit(wxString& name) {
    m_titleEdit->SetValue(name);
    Layout();
    // Cancelling leaves the caller's name as it was.
    if (ShowModal() != wxID_OK)
        return false;
    name = m_titleEdit->GetValue();
    return true;
}

void CEditTitleDialog::onOk(wxCommandEvent&) {
    const wxString name = m_titleEdit->GetValue();
    if (name.empty()) {
        showMessageBox(wxutil::localizeWx(u"med.CEditTitleDialog.notitle.message",
                                        u"Please enter a title"),
                     wxutil::localizeWx(u"med.CEditTitleDialog.notitle.title", u"Missing title"),
                     wxOK | wxICON_ERROR, this);
        // Returning without EndModal keeps the dialog and the typed text for another try.
        return;
    }
    if (name.Find('#') != wxNOT_FOUND) {
        showMessageBox(wxutil::localizeWx(u"med.CEditTitleDialog.invalidName.message",
                                        u"Name contains invalid characters."),
                     wxutil::localizeWx(u"med.CEditTitleDialog.invalidName.title", u"Edit name"),
                     wxOK | wxICON_QUESTION, this);
        return;
    }
    EndModal(wxID_OK);
}

}  // namespace med
