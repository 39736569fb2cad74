// peru/win32/os/whole_file.cpp: whole-file reads and atomic replacement
// (temp file in the same folder, fsync, rename, fsync of the folder).
#include "peru/win32/os/whole_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

/// Closes a descriptor when it leaves scope.
struct SFd {
    // A value of -1 means nothing to close; 0 is a valid descriptor, so the destructor tests for 0
    // and above.
    int fd = -1;
    ~SFd() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Works on the text alone: "/etc/a" gives "/etc", "/a" gives "/", and "a" gives ".", so the result
// can be opened as it stands.
std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void writeAll(int fd, const std::string& bytes, const std::string& path) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    // One write may take only part of the bytes, so the loop moves on by what was taken. `path`
    // serves the error text only.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            raiseErrno("Cannot write '" + path + "'", errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

}  // namespace

bool readOwnFileStart(const std::string& path, size_t maxBytes, std::string& bytes,
                      bool& truncated) {
    SFd file;
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer. The type and owner are
    // then checked on the descriptor, so they describe the very file that is read.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != geteuid())
        return false;
    // One byte more than the limit is asked for, to notice a longer file: with `maxBytes` 100,
    // getting 101 bytes means truncated, and the extra byte is cut off again.
    bytes.assign(maxBytes + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(file.fd, &bytes[got], bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    truncated = got > maxBytes;
    bytes.resize(truncated ? maxBytes : got);
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    SFd file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) {
        if (errno == ENOENT)
            return false;
        raiseErrno("Cannot open '" + path + "'", errno);
    }
    // Cleared only after the open succeeded, so a missing file leaves the caller's `bytes` as they
    // were.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            raiseErrno("Cannot read '" + path + "'", errno);
        }
        // The loop relies on the end of file, not on a size asked for beforehand, so a file that
        // grows meanwhile is still read to its end.
        if (count == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

void replaceFileAtomically(const std::string& path, const std::string& bytes, unsigned mode,
                           bool exactMode,
                           const std::function<void(const std::string& tempPath)>& beforeRename) {
    // The new file must lie in the same folder, because rename cannot cross file systems.
    std::string temp = path + ".XXXXXX";
    SFd file;
    // mkstemp opens with O_EXCL and mode 0600.
    file.fd = ::mkostemp(temp.data(), O_CLOEXEC | O_NOFOLLOW);
    if (file.fd < 0)
        raiseErrno("Cannot create a file beside '" + path + "'", errno);
    try {
        writeAll(file.fd, bytes, temp);
        struct stat existing;
        // The mode of an existing file wins, even with `exactMode`; the mask drops the file type
        // bits from st_mode.
        if (::stat(path.c_str(), &existing) == 0) {
            mode = existing.st_mode & 07777;
        } else if (!exactMode) {
            // The umask can only be read by setting it, so the second call puts it back. A new
            // file with mode 0666 and umask 022 ends up with 0644.
            mode_t mask = ::umask(0);
            ::umask(mask);
            mode &= ~mask;
        }
        // fchmod ignores the umask, which is why it was applied by hand above.
        if (::fchmod(file.fd, mode) != 0)
            raiseErrno("Cannot set the mode of '" + temp + "'", errno);
        // Must come before the rename: otherwise the new name could reach the disk ahead of the
        // data, and a crash would leave an empty file.
        if (::fsync(file.fd) != 0)
            raiseErrno("Cannot write '" + temp + "'", errno);
        // The descriptor leaves `file` before the close, so that its destructor does not close the
        // same number again when a failure is raised. The result is checked because some file
        // systems report write errors only here.
        int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0)
            raiseErrno("Cannot write '" + temp + "'", errno);
        if (beforeRename)
            beforeRename(temp);
        if (::rename(temp.c_str(), path.c_str()) != 0)
            raiseErrno("Cannot replace '" + path + "'", errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The rename itself reaches the disk with the folder's entry.
    SFd folder;
    // By now the new content is in place, so a folder that cannot be opened is no failure.
    folder.fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd >= 0)
        ::fsync(folder.fd);
}

void removeStaleReplacements(const std::string& path) {
    std::string folder = folderOf(path);
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. For "/d/conf" the
    // prefix is "conf.", so "conf.a1B2c3" is removed and "conf.old" stays.
    std::string prefix = path.substr(path.rfind('/') + 1) + ".";
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    // Names made by mkostemp: the file's name, ".", six more characters.
    while (dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            ::unlinkat(::dirfd(listing), name.c_str(), 0);
    }
    ::closedir(listing);
}

void makeFolders(const std::string& folder, unsigned mode) {
    if (folder.empty())
        return;
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode))
            raiseErrno("Cannot make the folder '" + folder + "'", ENOTDIR);
        return;
    }
    // Parents are made first: for "/a/b/c" with only "/a" present, the calls go up to "/a", then
    // make "/a/b" and last "/a/b/c".
    std::string parent = folderOf(folder);
    if (parent != folder && parent != "." && parent != "/")
        makeFolders(parent, mode);
    // EEXIST is accepted because another process may have made the folder since the stat, and
    // because for "a/b/" the parent step has already made "a/b".
    if (::mkdir(folder.c_str(), mode) != 0 && errno != EEXIST)
        raiseErrno("Cannot make the folder '" + folder + "'", errno);
}

}  // namespace peru::win32::os
