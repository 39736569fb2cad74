// peru/i_process_factory.h: makers of child processes for executable URIs.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_process.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/p_frail.h"
#include "peru/string.h"

namespace peru {

/// Starts programs named by URIs. Any thread may use it.
class PERU_EXPORT IProcessFactory : public virtual IBase {
public:
    /// Starts `executable` with the argument text `arguments` in
    /// `workingFolder` (null: the caller's current folder) at `priority`
    /// (`EProcessPriority`). `extra` is a second optional URI that no
    /// factory uses; callers pass null. Null when the factory does not
    /// serve the executable's URI; raises when it serves it but the start
    /// fails.
    virtual P<IProcess> createProcess(const IURI* executable, const String& arguments,
                                      const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                                      int32_t priority) = 0;
    /// `createProcess`, raising `CURITypeNotSupportedError` for the
    /// executable instead of answering null.
    virtual P<IProcess> createProcessOrRaise(const IURI* executable, const String& arguments,
                                             const PFrail<IURI>& workingFolder,
                                             const PFrail<IURI>& extra, int32_t priority) = 0;
};

}  // namespace peru
