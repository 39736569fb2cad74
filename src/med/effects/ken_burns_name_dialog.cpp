// med/effects/ken_burns_name_dialog.cpp: the Ken Burns template name dialog.
#include "med/effects/ken_burns_name_dialog.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/shell/movie_editor_app.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

wxString text(const char16_t* key, const char16_t* english) {
    return wxutil::localizeWx(key, english);
}

}  // namespace

// Uses the application's skin folder; the other constructor does the work and can be given a
// different one.
CKenBurnsNameDialog::CKenBurnsNameDialog(wxWindow* parent)
    : CKenBurnsNameDialog(parent, getMovieEditorApp()->getSkinFolder()) {}

CKenBurnsNameDialog::CKenBurnsNameDialog(wxWindow* parent, const wxFileName& skinFolder) {
    // Creates the window of this object from the layout, so it must come before every XRCCTRL
    // lookup and size query. The resource has to be loaded by then.
    wxXmlResource::Get()->LoadDialog(this, parent, "med.KenBurnsNameDialog");
    m_nameEdit = XRCCTRL(*this, "NameEdit", wxTextCtrl);
    XRCCTRL(*this, "FirstTextLabel", wxStaticText)
        ->SetLabel(text(u"med.CKenBurnsNameDialog.firstlabel", u"Edit template name"));
    auto* icon = XRCCTRL(*this, "TopLeftIcon", wxStaticBitmap);
    auto* second = XRCCTRL(*this, "SecondTextLabel", wxStaticText);
    second->SetLabel(text(u"med.CKenBurnsNameDialog.secondlabel",
                          u"In this window you can edit the name for your KenBurns effect "
                          u"template."));
    const wxFileName picture(skinFolder.GetPath(), "32x32_kenburns_settings.png");
    // Without the file, the icon stays as the layout defines it.
    if (picture.FileExists())
        icon->SetBitmap(wxBitmap(picture.GetFullPath(), wxBITMAP_TYPE_PNG));
    // Wrap breaks the label already set, so it follows SetLabel, and it follows SetBitmap because
    // the icon's width counts. A dialog 400 wide with an icon of 32 leaves 400 - 32 - 30 = 338 for
    // the text.
    second->Wrap(GetSize().GetWidth() - icon->GetSize().GetWidth() - 30);
    Bind(wxEVT_BUTTON, &CKenBurnsNameDialog::onOk, this, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, &CKenBurnsNameDialog::onCancel, this, XRCID("CancelButton"));
    Bind(wxEVT_BUTTON, &CKenBurnsNameDialog::onHelp, this, XRCID("HelpButton"));
    Layout();
    // Fitted last, since wrapping changes the height that the text needs.
    GetSizer()->Fit(this);
}

// The incoming name is the initial text of the field; the caller's string is changed only when the
// dialog ends with OK.
bool CKenBurnsNameDialog::run(wxString& name) {
    CentreOnParent(wxBOTH);
    m_nameEdit->SetValue(name);
    if (ShowModal() != wxID_OK)
        return false;
    name = m_nameEdit->GetValue();
    return true;
}

void CKenBurnsNameDialog::onOk(wxCommandEvent&) {
    // An empty name brings up the message and returns before EndModal, so the dialog stays open
    // for another try.
    if (m_nameEdit->GetValue().empty()) {
        wxMessageBox(text(u"med.CKenBurnsNameDialog.missingname.message",
                          u"Please enter a name for the template."),
                     text(u"med.CKenBurnsNameDialog.missingname.caption", u"Missing templatename"),
                     wxOK, this);
        return;
    }
    EndModal(wxID_OK);
}

void CKenBurnsNameDialog::onCancel(wxCommandEvent&) {
    // Any result other than wxID_OK makes run answer false, and the typed text is dropped.
    EndModal(wxID_CANCEL);
}

void CKenBurnsNameDialog::onHelp(wxCommandEvent&) {
    // Opens the help topic of the Ken Burns dialog and leaves this dialog running.
    getMovieEditorApp()->showHelp("med_CKenBurnsDialog");
}

}  // namespace med
