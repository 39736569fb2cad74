// peru/win32/os/mount_watch.h: a thread that watches the mount table and
// reports each change of its text.
#pragma once

#include <functional>
#include <string>
#include <thread>

#include "peru_export.h"

namespace peru::win32::os {

/// Watches the mount table at `path`. The kernel's table wakes the watch
/// with POLLPRI when a file system is mounted or unmounted; a plain file
/// never does, so with `checkIntervalMs` > 0 the text is also compared
/// every that many milliseconds (-1: only on the kernel's notice).
/// `onChange` runs on the watch's own thread each time the text differs
/// from the one read before; it must not throw. The destructor stops the
/// thread and waits for it. Raises `CError` when the table cannot be opened.
class PERU_EXPORT CMountTableWatch {
public:
    CMountTableWatch(const std::string& path, int checkIntervalMs, std::function<void()> onChange);
    ~CMountTableWatch();
    CMountTableWatch(const CMountTableWatch&) = delete;
    CMountTableWatch& operator=(const CMountTableWatch&) = delete;

private:
    void run();

    std::string m_path;
    int m_checkIntervalMs;
    std::function<void()> m_onChange;
    int m_tableFd = -1;
    int m_stopFd = -1;  // an eventfd; readable once the watch is to end
    std::string m_lastText;
    std::thread m_thread;
};

}  // namespace peru::win32::os
