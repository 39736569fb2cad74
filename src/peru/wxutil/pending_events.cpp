// peru/wxutil/pending_events.cpp
#include "peru/wxutil/pending_events.h"

#include <wx/app.h>

namespace wxutil {

// Pending is asked again after each event, so events queued meanwhile are handled too.
void dispatchPendingEvents() {
    if (!wxTheApp)
        return;
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
}

}  // namespace wxutil
