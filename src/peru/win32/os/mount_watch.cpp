#include "peru/win32/os/mount_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

/// The whole text of the table, opened anew so that a file replaced by
/// rename is read too; empty on failure.
std::string readAll(const std::string& path) {
    std::string text;
    char buffer[8192];
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

CMountTableWatch::CMountTableWatch(const std::string& path, int checkIntervalMs,
                                   std::function<void()> onChange)
    : m_path(path), m_checkIntervalMs(checkIntervalMs), m_onChange(std::move(onChange)) {
    m_tableFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_tableFd < 0)
        raiseErrno("cannot open the mount table '" + path + "'", errno);
    m_stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopFd < 0) {
        int error = errno;
        ::close(m_tableFd);
        raiseErrno("cannot watch the mount table '" + path + "'", error);
    }
    // Read before the thread starts: a change after construction is news.
    m_lastText = readAll(m_path);
    m_thread = std::thread([this] { run(); });
}

CMountTableWatch::~CMountTableWatch() {
    uint64_t one = 1;
    // An eventfd write of 8 bytes cannot fail short; the join below waits.
    [[maybe_unused]] ssize_t written = ::write(m_stopFd, &one, sizeof one);
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_stopFd);
    ::close(m_tableFd);
}

void CMountTableWatch::run() {
    for (;;) {
        pollfd fds[2] = {{m_tableFd, POLLPRI, 0}, {m_stopFd, POLLIN, 0}};
        int ready = ::poll(fds, 2, m_checkIntervalMs > 0 ? m_checkIntervalMs : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN) != 0)
            return;
        // The poll itself takes the kernel's notice; the text tells what
        // changed for the process.
        std::string text = readAll(m_path);
        if (text == m_lastText)
            continue;
        m_lastText = text;
        m_onChange();
    }
}

}  // namespace peru::win32::os
