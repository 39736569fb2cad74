// med/recording/i_recording_owner.h: what the record dialog asks of the window that
// holds the project's recordings on the timeline.
#pragma once

#include <wx/filename.h>

namespace med {

/// Implemented by the timeline (its track list); called on the GUI thread
/// when the record dialog overwrites a file with a new recording.
class IRecordingOwner {
public:
    virtual ~IRecordingOwner() = default;
    /// Removes the timeline's recording items of `file`.
    virtual void removeRecordingsOfFile(const wxFileName& file) = 0;
};

}  // namespace med
