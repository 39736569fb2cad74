// peru/i_remote_file_system.h: the optional face of a file system that must
// be connected before it can be listed. No file system here has it; the
// file browser serves those that do.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Found on a file system with `query<IRemoteFileSystem>`. Implementations
/// say which thread may call them; both operations may raise `CException`.
class PERU_EXPORT IRemoteFileSystem : public virtual IBase {
public:
    virtual bool isConnected() = 0;
    /// Connects, asking the user through windows owned by `parentWindow`
    /// (the toolkit's window, opaque here; may be null). 0 when connected.
    virtual int32_t connect(void* parentWindow) = 0;
};

}  // namespace peru
