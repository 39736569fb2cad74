#include "peru/win32/file_information.h"

#include "peru/file_error.h"
#include "peru/file_times.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/shell_namespace.h"

namespace peru::win32 {

namespace {

constexpr int64_t kMillisecondsFrom1900To1970 = kMicrosecondsFrom1900To1970 / 1000;

int64_t toMilliseconds1900(int64_t unixUs) {
    // Floor division keeps times before 1970 in their millisecond.
    int64_t ms = unixUs / 1000;
    if (unixUs % 1000 < 0)
        --ms;
    return ms + kMillisecondsFrom1900To1970;
}

}  // namespace

CFileInformation::CFileInformation(const IURI* uri) {
    P<IURI> fileURI = toFileURI(uri);
    std::string path = toLocalPath(fileURI.get());
    os::SEntryStatus status;
    if (!os::readEntryStatus(path, status))
        throw CFileNotFoundError(uri);
    m_uri = toFileURI(path, status.isFolder);
    m_displayName = fromLocal(path == "/" ? path : path.substr(path.find_last_of('/') + 1));
    m_size = status.size;
    m_times = newObject<peru::CFileTimes>(toMilliseconds1900(status.creationUs),
                                          toMilliseconds1900(status.lastAccessUs),
                                          toMilliseconds1900(status.lastWriteUs));
    os::SContentInfo content = os::describeContent(path, status.isFolder);
    m_mimeType = fromLocal(content.mimeType);
    m_typeName = fromLocal(content.description);
    m_iconId = fromLocal(content.iconName);
    m_programName = fromLocal(content.programName);
    m_executable = fromLocal(content.programExecutable);
}

}  // namespace peru::win32
