// peru/media/media_system.h: the process-wide audio system in the global-object registry. The
// editor's accessor (med::getMediaSystem) hands out the same object.
#pragma once

#include "peru/media/i_system.h"
#include "peru/p.h"
#include "peru_media_export.h"

namespace peru::media {

/// The audio system, made on the first request by the PortAudio system's creator. Requested
/// first on the GUI thread.
PERU_MEDIA_EXPORT const P<ISystem>& getMediaSystem();

/// The registry key of getMediaSystem. A test that wants its own audio system requests this
/// key with its own creator before anything asks for the system.
PERU_MEDIA_EXPORT const void* getMediaSystemKey();

}  // namespace peru::media
