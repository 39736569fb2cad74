// common/dialog/wx/language_dialog.cpp
#include "common/dialog/wx/language_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/dialog/wx/dialog_labels.h"
#include "common/dialog/wx/skin_manager.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_file.h"
#include "tlm_lang_manager/language_manager.h"

namespace common::dialog::wx {

namespace {

// Lists the language files of one category in a modal dialog and hands back the language picked.
// The constructor replaces the base layout's labels and sets up the columns; run then decides on
// the link button, fills the list, sizes the dialog and shows it. The OK and Cancel handlers end
// the modal loop or keep it open, and run works out the result afterwards from the row still
// selected. Each row's item data holds the file's index in the language manager, which ties
// fillList to that last step.
constexpr int kFlagSize = 16;
// The list scrolls: its columns must not widen the dialog.
constexpr int kListMinWidth = 200;
constexpr int kListMinHeight = 100;
// The internet-services link target of the page about further languages.
constexpr int kMoreLanguagesLinkTarget = 13;

/// Two texts joined by " - "; an empty one is left out.
wxString joinedTexts(const peru::String& first, const peru::String& second) {
    // "German" and "Austria" give "German - Austria"; "German" and an empty text give just
    // "German", since adding the empty one changes nothing.
    const wxString a = wxutil::toWxString(first);
    const wxString b = wxutil::toWxString(second);
    if (a.empty() || b.empty())
        return a + b;
    return a + " - " + b;
}

wxString informationTitle() {
    return wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.Information", u"Information");
}

}  // namespace

CLanguageDialog::CLanguageDialog(wxWindow* parent, const wxBitmap& bitmap, CSkinManager* skins,
                                 tlm_lang::CLanguageManager* languages)
    : CLanguageDialogBase(parent, wxID_ANY, translateLabel("Select Language")), m_skins(skins),
      m_languageManager(languages),
      m_flags(std::make_unique<wxImageList>(kFlagSize, kFlagSize, true)),
      m_messageBox([](const wxString& message, const wxString& caption, long style,
                      wxWindow* parent) { return wxMessageBox(message, caption, style, parent); }) {
    // IsOk comes first because the size of an invalid bitmap may not be asked for.
    const bool hasBitmap = bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0;
    if (hasBitmap)
        m_headerPicture->SetBitmap(bitmap);
    else
        m_headerPicture->Hide();
    // Only a starting size: fitContent may enlarge it once the buttons and rows are known.
    SetSize(hasBitmap ? bitmap.GetWidth() : 400, 500);
    m_languages->SetMinSize(wxSize(kListMinWidth, kListMinHeight));

    m_languages->InsertColumn(
        0, wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.Language", u"Language"),
        wxLIST_FORMAT_LEFT, 250);
    m_languages->InsertColumn(
        1, wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.NativeName", u"Native Name"),
        wxLIST_FORMAT_LEFT, 150);
    m_languages->InsertColumn(
        2, wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.Comment", u"Comment"),
        wxLIST_FORMAT_LEFT, 150);

    m_prompt->SetLabel(wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.Select_Language",
                                          u"Please select the language you would like to use."));
    m_extraButton->SetLabel(
        wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.AdditionalLanguage",
                           u"Is your language not available? Click here!"));
    m_okButton->SetLabel(wxutil::localizeWx(u"common.dialog.wx.OK", u"OK"));
    m_cancelButton->SetLabel(wxutil::localizeWx(u"common.dialog.wx.Cancel", u"Cancel"));
    SetTitle(wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.Title", u"Select Language"));
    // SetImageList leaves ownership with the caller, so m_flags must live as long as the list
    // draws from it.
    m_languages->SetImageList(m_flags.get(), wxIMAGE_LIST_SMALL);
}

// Defined here, where wxImageList is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CLanguageDialog::~CLanguageDialog() = default;

// Rebuilds rows and flag pictures together, because rows refer to pictures by their index in
// m_flags. Uses m_category, so run sets that first.
void CLanguageDialog::fillList() {
    m_languages->DeleteAllItems();
    m_flags->RemoveAll();
    const tlm_lang::CLanguageCode current = m_languageManager->getCurrentLanguage();
    const peru::String category = wxutil::fromWxString(m_category);
    bool currentFlagShown = false;
    const int count = m_languageManager->getFileCount(category);
    for (int index = 0; index < count; ++index) {
        peru::P<tlm_lang::CLanguageFile> entry = m_languageManager->getFile(category, index);
        if (!entry)
            continue;
        const long row =
            m_languages->InsertItem(m_languages->GetItemCount(),
                                    joinedTexts(entry->getLanguageName(), entry->getCountryName()));
        m_languages->SetItem(row, 1,
                             joinedTexts(entry->getLanguageText(), entry->getCountryText()));
        m_languages->SetItem(row, 2, wxutil::toWxString(entry->getComment()));
        // A skipped null entry makes row and file index differ: with files 0, 1 and 2 and no entry
        // for 1, file 2 stands in row 1. The stored index lets run find the right file again.
        m_languages->SetItemData(row, index);

        const bool isCurrent = entry->getLanguage() == current;
        // Without a skin manager no row gets a flag, and the rows are listed all the same.
        if (wxBitmap* flag = m_skins ? m_skins->getFlagBitmap(entry->getLanguage()) : nullptr) {
            // The image list holds pictures of one size only.
            wxBitmap small = *flag;
            if (small.GetSize() != wxSize(kFlagSize, kFlagSize))
                small = wxBitmap(flag->ConvertToImage().Scale(kFlagSize, kFlagSize));
            m_languages->SetItemImage(row, m_flags->Add(small));
            if (isCurrent) {
                // The icon beside the prompt gets the flag in its own size, not the copy scaled
                // for the list.
                m_flagIcon->SetBitmap(*flag);
                currentFlagShown = true;
            }
        } else {
            m_languages->SetItemImage(row, -1);
        }
        const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        // Selects and focuses the current language's row, so pressing OK at once confirms that
        // language; the mask clears both states on the other rows.
        m_languages->SetItemState(row, isCurrent ? both : 0, both);
        if (isCurrent)
            m_languages->EnsureVisible(row);
    }
    // Hidden when the current language is not listed or has no flag, so that no empty picture
    // takes up room beside the prompt.
    m_flagIcon->Show(currentFlagShown);
}

// Must follow the showing or hiding of the extra button and flag icon, as the sizer leaves hidden
// windows out of its minimum. A window of 400 by 500 that needs 520 by 300 becomes 520 by 500.
void CLanguageDialog::fitContent() {
    // The header picture sets the width, but the buttons' row (the extra button's long
    // text above all) is often wider: cut off at the edge, Cancel could not be clicked.
    const wxSize needed = ClientToWindowSize(GetSizer()->GetMinSize());
    SetMinSize(needed);
    const wxSize size = GetSize();
    SetSize(std::max(size.x, needed.x), std::max(size.y, needed.y));
}

// Starting from -1 searches from the first row; the answer is -1 when no row is selected. The list
// allows a single selection, so there is no second one to look for.
long CLanguageDialog::selectedRow() const {
    return m_languages->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool CLanguageDialog::run(IInternetServices* services, const wxString& category,
                          tlm_lang::CLanguageCode& result) {
    m_category = category;
    m_services = services;
    // A link without an address would do nothing: it is offered only with one.
    m_extraButton->Show(services && !services->isLanguageSupportEnabled() &&
                        services->hasLinkTarget(kMoreLanguagesLinkTarget));
    fillList();
    fitContent();
    Layout();
    CentreOnParent();
    m_languages->SetFocus();
    const int code = ShowModal();

    // ShowModal only hides the dialog on return, so the list can still be read here, after Cancel
    // as well as after OK.
    const long row = selectedRow();
    if (row >= 0) {
        peru::P<tlm_lang::CLanguageFile> entry = m_languageManager->getFile(
            wxutil::fromWxString(m_category), static_cast<int>(m_languages->GetItemData(row)));
        // A selected row with Cancel, a missing entry or the current language falls to the empty
        // record below. OK on the current language therefore returns true with an empty result,
        // and the caller has to look at both.
        if (code == wxID_OK && entry &&
            entry->getLanguage() != m_languageManager->getCurrentLanguage()) {
            result = entry->getLanguage();
            m_messageBox(wxutil::localizeWx(u"CSelectLanguageDialog.NewLanguageAfterRestart",
                                            u"The new language will become active the next "
                                            u"time the program is started."),
                         informationTitle(), wxOK | wxICON_INFORMATION, GetParent());
        } else {
            result = tlm_lang::CLanguageCode();
        }
    }
    // Drops the reference taken at the start of run, so the dialog does not keep the services
    // alive after it has closed.
    m_services = nullptr;
    return code == wxID_OK;
}

void CLanguageDialog::onExtraButton(wxCommandEvent&) {
    if (m_services)
        m_services->openLinkTarget(kMoreLanguagesLinkTarget);
}

void CLanguageDialog::onOk(wxCommandEvent&) {
    // With no pack installed there is nothing to choose: OK leaves as Cancel would,
    // instead of asking for a choice the list cannot give.
    if (m_languages->GetItemCount() == 0) {
        EndModal(wxID_CANCEL);
        return;
    }
    // The dialog stays open here because EndModal is not called; the focus goes back to the list
    // for the next try.
    if (selectedRow() < 0) {
        m_messageBox(wxutil::localizeWx(u"common.dialog.wx.CLanguageDialog.PleaseChooseALanguage",
                                        u"Please choose one language from the list"),
                     informationTitle(), wxOK | wxICON_INFORMATION, this);
        m_languages->SetFocus();
        return;
    }
    EndModal(wxID_OK);
}

void CLanguageDialog::onCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }

}  // namespace common::dialog::wx
