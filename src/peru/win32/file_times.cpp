// peru/win32/file_times.cpp: file times from statx.
#include "peru/win32/file_times.h"

#include "peru/pathes.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_status.h"

namespace peru::win32 {

CFileTimes::CFileTimes(const IURI* uri) {
    String path = uriToPath(uri, false);
    os::SFileTimesMs times;
    if (!path->isEmpty() && os::readFileTimes(localPathBytes(*uri), times))
        setTimes(times.creation, times.lastAccess, times.lastWrite);
}

}  // namespace peru::win32
