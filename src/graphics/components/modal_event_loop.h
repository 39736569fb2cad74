// graphics/components/modal_event_loop.h: the nested event loop of one modal
// run of a frame, shared by the editor's and the shared dialogs' modal frames.
#pragma once

#include <wx/evtloop.h>

#include "graphics_components_export.h"

namespace graphics::components {

class CDialogModalData;

/// A `wxModalEventLoop` over one frame: while it runs, every other top-level
/// window of the application is disabled; they are enabled again when it
/// exits. The events of the run are offered first to the event filters of
/// its modal data (see `CDialogModalData::addEventFilter`). Made and owned by
/// its `CDialogModalData` for one run; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CModalEventLoop : public wxModalEventLoop {
public:
    /// `data` is a plain back reference: the data owns the loop.
    CModalEventLoop(wxWindow* window, CDialogModalData& data);

    CDialogModalData& getModalData() const { return m_data; }
    /// True from the start of `Run` to its end, also while a nested loop
    /// runs inside it.
    bool isInsideRun() const { return IsInsideRun(); }

protected:
    void OnExit() override;

private:
    CDialogModalData& m_data;
};

}  // namespace graphics::components
