// peru/i_file_times.h: the three times of a file.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Times in milliseconds since 1900-01-01 00:00 UTC (earlier times are
/// negative); 0 when unknown. Immutable; any thread may use it.
class PERU_EXPORT IFileTimes : public virtual IBase {
public:
    virtual int64_t getCreationTime() const = 0;
    virtual int64_t getLastAccessTime() const = 0;
    virtual int64_t getLastWriteTime() const = 0;
};

}  // namespace peru
