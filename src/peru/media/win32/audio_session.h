// peru/media/win32/audio_session.h: `CAudioSession`, one run of the sound
// library between initialisation and termination.
#pragma once

#include <atomic>

#include "peru/object.h"
#include "peru_media_export.h"

namespace peru::media::win32 {

/// Devices hold the session they were listed in; once the system refreshes
/// or goes, the session ends and their operations raise `CMediaException`
/// instead of reaching the sound library with stale indices and streams.
/// Any thread.
class PERU_MEDIA_EXPORT CAudioSession : public CObject {
public:
    bool isAlive() const { return m_alive; }
    void end() { m_alive = false; }
    /// Raises "The audio device is no longer available" once ended.
    void checkAlive() const;

private:
    std::atomic<bool> m_alive{true};
};

}  // namespace peru::media::win32
