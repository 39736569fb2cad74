// graphics/components/dialog_modal_data.h: the state of one modal run of a
// frame (its event loop and end code), shared by the editor's modal frame and
// the shared dialogs' modal frame.
#pragma once

#include <memory>
#include <vector>

#include "peru/object.h"
#include "graphics_components_export.h"

class wxEventFilter;
class wxWindow;

namespace graphics::components {

class CModalEventLoop;

/// One modal run of a window: the nested event loop and the end code (-1
/// until someone ends the run). A frame makes a new one for each run and
/// keeps it, reference counted (`peru::P`, made with `newObject`), until the
/// next run or its own end. Main thread only; raises nothing.
///
/// The event loop is made when the run starts (`runLoop`), not with the data:
/// the toolkit's modal loop disables the other windows as soon as it exists,
/// so a run that was ended before it started never disables them.
class GRAPHICS_COMPONENTS_EXPORT CDialogModalData : public peru::CObject {
public:
    /// `window` is the modal window, not owned; it outlives the run.
    explicit CDialogModalData(wxWindow* window);
    ~CDialogModalData() override;

    /// Runs the event loop until the run ends; answers at once with 0 when it
    /// already ended. Answers the loop's own result, not the end code.
    int runLoop();

    /// Stores `code` as the end code, marks the run ended and makes its loop
    /// leave, also when a nested loop (a message box) runs inside it: that
    /// one carries on, and this one ends as soon as it is back.
    void endModal(int code);
    /// Marks the run ended and makes its loop leave; the end code stays.
    void exitLoop();

    int getReturnCode() const { return m_returnCode; }
    /// True once `endModal` or `exitLoop` was called.
    bool isEnded() const { return m_ended; }
    /// True while `runLoop` runs.
    bool isRunning() const;
    /// The loop of the current run; null outside `runLoop`.
    CModalEventLoop* getEventLoop() const { return m_loop.get(); }

    /// Adds a filter that sees every event of the application while the loop
    /// of this run runs, before the event is processed (an event the filter
    /// answers as processed or ignored goes no further). Not owned; the
    /// caller removes it, or it is let go when the run ends.
    void addEventFilter(wxEventFilter* filter);
    void removeEventFilter(wxEventFilter* filter);
    /// Takes every filter out of the toolkit's list; the loop calls it when
    /// it ends.
    void removeEventFilters();

private:
    void leaveLoop();

    wxWindow* m_window;
    std::unique_ptr<CModalEventLoop> m_loop;
    int m_returnCode = -1;
    bool m_ended = false;
    std::vector<wxEventFilter*> m_filters;
    bool m_filtersInstalled = false;
};

/// The modal state a `CModalFrame` makes for each run; it adds nothing to its
/// base, its type tells frames' runs from dialogs' runs.
class GRAPHICS_COMPONENTS_EXPORT CModalFrameModalData : public CDialogModalData {
public:
    using CDialogModalData::CDialogModalData;
};

}  // namespace graphics::components
