// peru/file_times.h: the plain record of a file's times. The platform fills
// one from a file (win32/file_times.h).
#pragma once

#include "peru/i_file_times.h"
#include "peru/object.h"

namespace peru {

/// All three times are 0 after construction; subclasses fill them.
class PERU_EXPORT CFileTimes : public CObject, public virtual IFileTimes {
public:
    CFileTimes() = default;
    CFileTimes(int64_t creation, int64_t lastAccess, int64_t lastWrite);

    int64_t getCreationTime() const override;
    int64_t getLastAccessTime() const override;
    int64_t getLastWriteTime() const override;

protected:
    void setTimes(int64_t creation, int64_t lastAccess, int64_t lastWrite);

private:
    int64_t m_creation = 0;
    int64_t m_lastAccess = 0;
    int64_t m_lastWrite = 0;
};

}  // namespace peru
