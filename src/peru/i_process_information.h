// peru/i_process_information.h: one entry of the list of running processes.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {

/// Immutable; any thread may use it.
class PERU_EXPORT IProcessInformation : public virtual IBase {
public:
    virtual uint32_t getProcessId() const = 0;
    virtual uint32_t getParentProcessId() const = 0;
    /// The executable's file name without its folder.
    virtual String getExecutableName() const = 0;
};

}  // namespace peru
