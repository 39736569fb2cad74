// graphics/components/modal_frame.h: a frame window that runs modally the way
// a dialog does; base of the table and text dialogs and of the main window.
// Its modal state and loop live in dialog_modal_data.h and modal_event_loop.h.
#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

#include "graphics/components/asked_show.h"
#include "graphics/components/dialog_modal_data.h"
#include "peru/p.h"
#include "graphics_components_export.h"

class wxKeyEvent;

namespace graphics::components {

/// A `wxFrame` that `ShowModal` shows, runs in a nested event loop (every
/// other top-level window disabled meanwhile) and ends with a code: the
/// affirmative button (5100) validates, transfers and ends with 5100, the
/// escape button (5101) or Escape closes and ends with 5101, 5102 transfers
/// without ending. A window owned by its parent like any frame; the code that
/// ran it destroys it afterwards. Main thread only; raises nothing itself
/// (exceptions of handlers leave `ShowModal` as the toolkit rethrows them).
class GRAPHICS_COMPONENTS_EXPORT CModalFrame : public wxFrame {
public:
    /// Makes no window; `Create` does.
    CModalFrame();
    CModalFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);
    ~CModalFrame() override;

    /// Creates the window like a dialog's: tab traversal, the default GUI
    /// font, and remembers the focused window to give the focus back to
    /// after a modal run.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);

    /// Shows the frame and runs it until it ends; answers the end code (-1
    /// when the frame was closed or hidden without one).
    virtual int ShowModal();
    /// Runs the current modal state's loop; answers the loop's result.
    virtual int RunModalLoop();

    /// Closes the frame (without force) and, unless a close handler vetoed,
    /// ends the modal run with `code`.
    void EndModal(int code);
    /// Validates and transfers the data; then ends a modal run with the
    /// affirmative id or hides a frame that is not modal.
    void AcceptAndClose();
    /// Presses the button with `id` when it is an enabled, shown `wxButton`
    /// child; answers whether it did.
    bool EmulateButtonClickIfPresent(int id);

    /// True from the start of `ShowModal` until its loop has ended.
    bool IsModal() const { return m_modal; }
    /// Hiding ends a running modal loop first (the end code stays).
    bool Show(bool show = true) override;
    /// During a modal run only hides the frame (ending the run) and keeps it
    /// alive; the caller of `ShowModal` destroys it afterwards. Otherwise as
    /// for any frame.
    bool Destroy() override;

    int GetAffirmativeId() const { return m_affirmativeId; }
    int GetEscapeId() const { return m_escapeId; }
    /// The state of the latest run; null before the first.
    const peru::P<CModalFrameModalData>& getModalData() const { return m_modalData; }

protected:
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);

private:
    void init();

    peru::P<CModalFrameModalData> m_modalData;
    // A weak reference: a window destroyed during the run is never touched.
    wxWeakRef<wxWindow> m_oldFocus;
    int m_affirmativeId = wxID_OK;
    int m_escapeId = wxID_CANCEL;
    bool m_modal = false;
    CAskedShow m_askedShow;

    wxDECLARE_DYNAMIC_CLASS(CModalFrame);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
