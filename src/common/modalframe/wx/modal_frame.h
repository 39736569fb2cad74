// common/modalframe/wx/modal_frame.h: the shared dialogs' frame that runs
// modally the way a dialog does; base of the file and folder dialog. Its
// modal state and loop are the graphic editor's (dialog_modal_data.h).
#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

#include "common_modalframe_wx_export.h"
#include "graphics/components/asked_show.h"
#include "graphics/components/dialog_modal_data.h"
#include "peru/p.h"

class wxKeyEvent;

namespace common::modalframe::wx {

/// A `wxFrame` that `ShowModal` shows and runs in a nested event loop
/// (every other top-level window disabled meanwhile) until `EndModal`, a
/// hide or `Destroy` ends it. The affirmative button (`wxID_OK`) validates,
/// transfers and ends with its id, the escape button (`wxID_CANCEL`) ends
/// with `wxID_CANCEL`, `wxID_APPLY` transfers without ending; Escape
/// presses the escape button through the virtual `onCharHook`. Made with
/// `new`; `Destroy` deletes it later, also during a modal run (which it
/// ends). Main thread only; raises nothing itself.
class COMMON_MODALFRAME_WX_EXPORT CModalFrame : public wxFrame {
public:
    /// Creates the window like a dialog's: tab traversal added, the default
    /// GUI font, and the focused window remembered to get the focus back
    /// after a modal run.
    CModalFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);
    ~CModalFrame() override;

    /// Shows the frame and runs it until it ends; answers the end code (-1
    /// when it was hidden or destroyed without one).
    virtual int ShowModal();
    /// Runs the current modal state's loop; answers the loop's result.
    virtual int runModalLoop();

    /// Ends the modal run with `code`; nothing when none runs.
    void EndModal(int code);
    /// True from the start of `ShowModal` until its loop has ended.
    bool IsModal() const { return m_modal; }
    /// Hiding ends a running modal loop first (the end code stays).
    bool Show(bool show = true) override;
    /// Schedules the deletion and hides the frame, which ends a running
    /// modal loop; the frame may go before `ShowModal` has returned, which
    /// then still answers the end code.
    bool Destroy() override;

    int GetAffirmativeId() const { return m_affirmativeId; }
    int GetEscapeId() const { return m_escapeId; }
    void SetAffirmativeId(int id) { m_affirmativeId = id; }
    /// `wxID_NONE` switches Escape off; `wxID_ANY` makes it press the
    /// `wxID_CANCEL` button, else the affirmative one.
    void SetEscapeId(int id) { m_escapeId = id; }
    /// The state of the latest run; null before the first.
    const peru::P<graphics::components::CModalFrameModalData>& getModalData() const {
        return m_modalData;
    }

protected:
    void onButton(wxCommandEvent& event);
    void onShow(wxShowEvent& event);
    /// Escape presses the escape button; other keys, and Escape without a
    /// button to press, are skipped. A derived frame may handle keys itself.
    virtual void onCharHook(wxKeyEvent& event);
    /// Presses the button with `id` when it is an enabled, shown `wxButton`
    /// child; answers whether it did.
    bool emulateButtonClickIfPresent(int id);

private:
    /// Hides a frame that is not modal; closes a modal one (without force)
    /// and, unless vetoed, ends the run with `code`.
    void closeWith(int code);

    peru::P<graphics::components::CModalFrameModalData> m_modalData;
    // Weak: a window destroyed during the run is never touched.
    wxWeakRef<wxWindow> m_oldFocus;
    int m_affirmativeId = wxID_OK;
    int m_escapeId = wxID_CANCEL;
    bool m_modal = false;
    graphics::components::CAskedShow m_askedShow;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace common::modalframe::wx
