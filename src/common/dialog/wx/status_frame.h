// common/dialog/wx/status_frame.h: a floating tool frame with an icon, a
// status text, a gauge and Abort, for step-by-step work on the GUI thread.
#pragma once

#include "common/dialog/wx/status_frame_base.h"
#include "peru/i_signal.h"
#include "peru/p.h"

class wxBitmap;
class wxPaintEvent;

namespace common::dialog::wx {

/// Made with `new` over a parent window, shown, updated between the
/// caller's steps and deleted by the caller. It floats on its parent and
/// paints its client area in its background colour (white). Main thread
/// only; raises nothing.
class COMMON_DIALOG_WX_EXPORT CStatusFrame : public CStatusFrameBase {
public:
    CStatusFrame(wxWindow* parent, bool showProgress, bool abortable);
    ~CStatusFrame() override;

    void setRange(int count);
    void setValue(int value);
    void setText(const wxString& text);
    /// Shows `bitmap` as the status icon.
    void setBitmap(const wxBitmap& bitmap);
    /// Null when built without Abort.
    peru::P<peru::ISignal> getAbortSignal() const { return m_abortSignal; }

protected:
    void onAbort(wxCommandEvent& event) override;

private:
    void onPaint(wxPaintEvent& event);

    peru::P<peru::ISignal> m_abortSignal;
};

}  // namespace common::dialog::wx
