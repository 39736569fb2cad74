// common/dialog/wx/status_dialog_base.h: the generated layout of the status
// dialog.
#pragma once

#include <wx/dialog.h>

#include "common_dialog_wx_export.h"

class wxButton;
class wxCommandEvent;
class wxGauge;
class wxStaticBitmap;
class wxStaticText;

namespace common::dialog::wx {

/// A dialog with status icon, text, gauge and Abort button (see
/// status_layout.h); its Abort handler skips the event. Made with `new` by
/// `CStatusDialog`. Main thread only.
class COMMON_DIALOG_WX_EXPORT CStatusDialogBase : public wxDialog {
public:
    CStatusDialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& position, const wxSize& size, long style);
    ~CStatusDialogBase() override;

protected:
    virtual void onAbort(wxCommandEvent& event);

    wxStaticBitmap* m_statusIcon;
    wxStaticText* m_statusLabel;
    wxGauge* m_gauge;
    wxButton* m_abortButton;
};

}  // namespace common::dialog::wx
