// common/components/wx/files_folders_list_ctrl_events.h: the events by which
// fetched entries and fetch errors cross from the fetch thread to the file
// list.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/event.h>

#include "common/components/wx/files_folders_list_ctrl_thread_item.h"
#include "common_components_wx_export.h"
#include "peru/exception.h"
#include "peru/p.h"

namespace common::components::wx {

using CFilesFoldersListCtrlItems = std::vector<peru::P<CFilesFoldersListCtrlThreadItem>>;

/// A batch of entries in fetch order; the last batch of a fill is marked.
/// Made on the fetch thread, queued to the list, handled on the GUI thread.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrlAddEvent : public wxEvent {
public:
    CFilesFoldersListCtrlAddEvent(CFilesFoldersListCtrlItems items, bool isLast,
                                  int64_t generation);
    wxEvent* Clone() const override { return new CFilesFoldersListCtrlAddEvent(*this); }
    /// The event type, registered on first use.
    static wxEventTypeTag<CFilesFoldersListCtrlAddEvent> eventType();

    CFilesFoldersListCtrlItems items;
    bool isLast;
    int64_t generation;
};

/// A fetch error, carrying a clone of the thread's error.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrlErrorEvent : public wxCommandEvent {
public:
    CFilesFoldersListCtrlErrorEvent(const peru::CException& error, int64_t generation);
    wxEvent* Clone() const override { return new CFilesFoldersListCtrlErrorEvent(*this); }
    static wxEventTypeTag<CFilesFoldersListCtrlErrorEvent> eventType();

    peru::P<peru::CException> error;
    int64_t generation;
};

}  // namespace common::components::wx
