// med/media/local_file_copy_dialog.h: the dialog that shows the copy of items of other file
// systems into a local folder, and replaces them in the caller's list by their copies.
#pragma once

#include <wx/dialog.h>

#include "peru/i_copy_local_progess_listener.h"
#include "peru/i_uri.h"
#include "med_export.h"

class wxCommandEvent;
class wxGauge;
class wxStaticText;

namespace peru {
class IArray;
}

namespace med {

/// Loaded from "med.LocalFileCopyDialog", hidden until `copyToLocalFolder` shows it.
/// Main thread: the copy runs inside `copyToLocalFolder` and reports on the same thread.
/// Errors of the copy (streams, folders) pass to the caller unchanged.
class MED_EXPORT CLocalFileCopyDialog : public wxDialog, public peru::ICopyLocalProgessListener {
public:
    explicit CLocalFileCopyDialog(wxWindow* parent);
    ~CLocalFileCopyDialog() override;

    /// Copies every element of items (URIs) that is not a "file" URI into targetFolder
    /// and puts the copy in its place; false when the user cancelled.
    bool copyToLocalFolder(const peru::IURI* targetFolder, peru::IArray* items);
    bool onProgress(const peru::String& name, uint64_t bytesDone, uint64_t bytesTotal) override;

    wxGauge* getItemsBarForTesting() const { return m_itemsBar; }
    wxStaticText* getItemsLabelForTesting() const { return m_itemsLabel; }
    wxGauge* getBytesBarForTesting() const { return m_bytesBar; }
    void cancelForTesting() { m_cancelled = true; }

private:
    void onCancel(wxCommandEvent& event);

    wxStaticText* m_itemsLabel = nullptr;
    wxStaticText* m_bytesLabel = nullptr;
    wxGauge* m_itemsBar = nullptr;
    wxGauge* m_bytesBar = nullptr;
    bool m_cancelled = false;
};

}  // namespace med
