// peru/i_copy_local_progess_listener.h: the progress of a copy into a local
// folder (`ISystem::copyFileLocal`).
#pragma once

#include <cstdint>

#include "peru/string.h"

namespace peru {

/// Implemented by the dialogs that show a local copy; a plain abstract
/// class, owned by the caller. Called on the copying thread.
class PERU_EXPORT ICopyLocalProgessListener {
public:
    virtual ~ICopyLocalProgessListener() = default;
    /// `name` is the file's name; false cancels the copy.
    virtual bool onProgress(const String& name, uint64_t bytesDone, uint64_t bytesTotal) = 0;
};

}  // namespace peru
