/*
 * Builds the two events and gives each its own type. Each constructor calls its class's
 * eventType(), whose local static draws a new number on the first call and returns it ever after.
 * The language makes that first call run once even when two threads meet there, so binding and
 * posting use one type whichever comes first.
 */
#include "common/components/wx/files_folders_list_ctrl_events.h"

#include <utility>

namespace common::components::wx {

CFilesFoldersListCtrlAddEvent::CFilesFoldersListCtrlAddEvent(CFilesFoldersListCtrlItems items,
                                                             bool isLast, int64_t generation)
    : wxEvent(wxID_ANY, eventType()), items(std::move(items)), isLast(isLast),
      generation(generation) {}

wxEventTypeTag<CFilesFoldersListCtrlAddEvent> CFilesFoldersListCtrlAddEvent::eventType() {
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<CFilesFoldersListCtrlAddEvent>(type);
}

// The clone lets the event outlive the caller's exception, which may be gone when the queue is
// handled.
CFilesFoldersListCtrlErrorEvent::CFilesFoldersListCtrlErrorEvent(const peru::CException& error,
                                                                 int64_t generation)
    : wxCommandEvent(eventType(), 0), error(error.clone()), generation(generation) {}

wxEventTypeTag<CFilesFoldersListCtrlErrorEvent> CFilesFoldersListCtrlErrorEvent::eventType() {
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<CFilesFoldersListCtrlErrorEvent>(type);
}

}  // namespace common::components::wx
