// peru/i_unique_number_generator.h: numbers that are never handed out twice.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// The process-wide generator, reached through `getUniqueNumberGenerator`
/// (unique_number_generator.h). Any thread may use it.
class PERU_EXPORT IUniqueNumberGenerator : public virtual IBase {
public:
    /// A number no earlier call of this generator returned. The numbers look
    /// random, so numbers of other processes are unlikely to meet them.
    virtual uint64_t getUniqueNumber() = 0;
};

}  // namespace peru
