// peru/file_times.cpp: the file-times record.
#include "peru/file_times.h"

namespace peru {

// Stores three 64-bit times exactly as given and hands them back unchanged, with no check of their
// order, range or unit.
CFileTimes::CFileTimes(int64_t creation, int64_t lastAccess, int64_t lastWrite)
    : m_creation(creation), m_lastAccess(lastAccess), m_lastWrite(lastWrite) {}

int64_t CFileTimes::getCreationTime() const {
    return m_creation;
}

int64_t CFileTimes::getLastAccessTime() const {
    return m_lastAccess;
}

int64_t CFileTimes::getLastWriteTime() const {
    return m_lastWrite;
}

// Replaces all three values at once; a subclass that wants to change one has to pass the other two
// again.
void CFileTimes::setTimes(int64_t creation, int64_t lastAccess, int64_t lastWrite) {
    m_creation = creation;
    m_lastAccess = lastAccess;
    m_lastWrite = lastWrite;
}

}  // namespace peru
