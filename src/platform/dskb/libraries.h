// platform/dskb/libraries.h: libburn and libisofs, started once per process.
#pragma once

#include <mutex>
#include <string>

namespace dskb2 {

class CLog;

/// Starts both libraries on first use, silent on standard error and without
/// signal handlers of libburn's own. Any thread.
void startLibraries();
/// "libburn 1.5.4, libisofs 1.5.4".
std::string libraryVersions();
/// Moves the messages both libraries queued (failures and worse) into `log`.
void drainLibraryMessages(CLog& log);
/// libburn's drive list is process-wide: scans and grabs take this lock.
std::mutex& burnDriveLock();

}  // namespace dskb2
