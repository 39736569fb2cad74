// common/dialog/wx/status_dialog.h: a progress dialog for step-by-step work
// on the GUI thread that disables every other window while it shows.
#pragma once

#include <memory>

#include "common/dialog/wx/status_dialog_base.h"
#include "peru/i_signal.h"
#include "peru/p.h"

class wxWindowDisabler;

namespace common::dialog::wx {

/// Made with `new`, shown, updated between the caller's steps and deleted
/// by the caller. While shown, every other top-level window is disabled.
/// The Abort button (when abortable) sets a signal the caller polls; the
/// dialog never closes itself. Main thread only; raises nothing.
class COMMON_DIALOG_WX_EXPORT CStatusDialog : public CStatusDialogBase {
public:
    CStatusDialog(wxWindow* parent, bool showProgress, bool abortable);
    ~CStatusDialog() override;

    /// Showing disables the other windows (once) and lets pending events
    /// run, so the dialog is painted before the caller's first step.
    bool Show(bool show = true) override;

    void setRange(int count);
    void setValue(int value);
    void setText(const wxString& text);
    /// Null when built without Abort.
    peru::P<peru::ISignal> getAbortSignal() const { return m_abortSignal; }

protected:
    void onAbort(wxCommandEvent& event) override;

private:
    std::unique_ptr<wxWindowDisabler> m_disabler;
    peru::P<peru::ISignal> m_abortSignal;
};

}  // namespace common::dialog::wx
