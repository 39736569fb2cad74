// med/production/status/i_encode_status_target.h: what the production progress listener
// needs of the file production dialog.
#pragma once

#include <wx/event.h>

namespace med {

/// The receiver of a production's progress: the file production dialog, or a test
/// double. GUI thread only.
class IEncodeStatusTarget {
public:
    /// Queues a copy of `event`, handled at the next dispatch of pending events.
    virtual void postStatusEvent(const wxEvent& event) = 0;
    /// Whether the user asked to stop the production.
    virtual bool isAborted() const = 0;

protected:
    ~IEncodeStatusTarget() = default;
};

}  // namespace med
