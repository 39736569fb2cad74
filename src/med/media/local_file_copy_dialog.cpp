// med/media/local_file_copy_dialog.cpp: the walk over the items and the byte reports.
#include "med/media/local_file_copy_dialog.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "med/core/byte_size.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Copies the non-local entries of a list into a folder while two labels and two bars show progress
// by file and by byte. The list walk, the copying and the reports share one thread:
// `copyToLocalFolder` hands the dialog itself to `copyFileToLocal` as listener, and `onProgress`
// yields to the event loop so that a click can reach `onCancel`. That handler just sets
// `m_cancelled`, which both the progress answer and the final result return negated.
wxString copyText(const char* key, const char* defaultText, const wxString& current,
                  const wxString& maximum) {
    wxString text = localizeToWx(key, defaultText);
    // The placeholders are found by name, so a translation may put them in either order; `false`
    // replaces the first occurrence alone.
    text.Replace("%CURRENT%", current, false);
    text.Replace("%MAXIMUM%", maximum, false);
    return text;
}

}  // namespace

CLocalFileCopyDialog::CLocalFileCopyDialog(wxWindow* parent) {
    if (!wxXmlResource::Get()->LoadDialog(this, parent, "med.LocalFileCopyDialog"))
        throw CError(kMissingResource, "med.LocalFileCopyDialog");
    m_itemsLabel = XRCCTRL(*this, "StatusLabel1", wxStaticText);
    m_bytesLabel = XRCCTRL(*this, "StatusLabel2", wxStaticText);
    m_itemsBar = XRCCTRL(*this, "Progressbar1", wxGauge);
    m_bytesBar = XRCCTRL(*this, "Progressbar2", wxGauge);
    wxButton* cancel = XRCCTRL(*this, "CancelButton", wxButton);
    // Checked once here because the other methods use the labels and bars without a null test.
    if (!m_itemsLabel || !m_bytesLabel || !m_itemsBar || !m_bytesBar || !cancel)
        throw CError(kMissingResource, "med.LocalFileCopyDialog");
    cancel->Bind(wxEVT_BUTTON, &CLocalFileCopyDialog::onCancel, this);
    m_itemsLabel->SetLabel(wxString());
    m_bytesLabel->SetLabel(wxString());
}

CLocalFileCopyDialog::~CLocalFileCopyDialog() = default;

bool CLocalFileCopyDialog::copyToLocalFolder(const peru::IURI* targetFolder,
                                             peru::IArray* items) {
    // Holds until the function is left by any return or exception, then enables the other windows
    // again.
    wxWindowDisabler others(this);
    m_cancelled = false;
    const int count = countNonFileUris(items);
    // Leaves before the dialog is shown or the folder created, and keeps the division by `count`
    // below away from zero.
    if (count == 0)
        return true;
    Show();
    peru::getSystem()->createFolder(targetFolder, false);
    int number = 1;
    int percentBase = 0;
    for (int32_t i = 0; i < items->getCount(); ++i) {
        peru::IURI* item = peru::query<peru::IURI>(items->get(i));
        if (item && item->isScheme("file"))
            continue;
        m_itemsLabel->SetLabel(copyText("med.CLocalFileCopyDialog.status1update",
                                        "%CURRENT% of %MAXIMUM% files copied",
                                        wxString::Format("%d", number),
                                        wxString::Format("%d", count)));
        // Shows the share of files finished before this one: with 4 files the bar reads 0, 25, 50,
        // 75. Adding up hundreds and dividing last keeps rounding from piling up, so 3 files give
        // 0, 33, 66.
        m_itemsBar->SetValue(percentBase / count);
        peru::P<peru::IURI> copy = item ? copyFileToLocal(targetFolder, item, this) : nullptr;
        if (!copy)
            break;
        // Replaced right after each copy, so entries already copied stay replaced when a later one
        // is cancelled.
        items->set(i, copy.get());
        ++number;
        percentBase += 100;
    }
    return !m_cancelled;
}

// The bar runs in percent, so 1500 of 6000 bytes set it to 25; the multiplication comes first
// because the integer quotient alone would be 0.
bool CLocalFileCopyDialog::onProgress(const peru::String&, uint64_t bytesDone,
                                      uint64_t bytesTotal) {
    m_bytesLabel->SetLabel(copyText("med.CLocalFileCopyDialog.status2update",
                                    "%CURRENT% of %MAXIMUM% copied",
                                    wxutil::toWxString(formatFileSize(int64_t(bytesDone), true)),
                                    wxutil::toWxString(formatFileSize(int64_t(bytesTotal), true))));
    m_bytesLabel->Update();
    // A file of no bytes is copied as soon as it starts.
    m_bytesBar->SetValue(bytesTotal == 0 ? 100 : int(bytesDone * 100 / bytesTotal));
    // Lets the Cancel button be handled; the other windows are disabled meanwhile.
    wxYield();
    // Read after the yield, so a click handled in this very call is already in the answer.
    return !m_cancelled;
}

void CLocalFileCopyDialog::onCancel(wxCommandEvent&) { m_cancelled = true; }

}  // namespace med
