/*
 * Reads, lists, changes, copies and removes file system entries through Linux calls, and mostly
 * hands back errno values instead of raising. A file copy runs in stages: the checks on source and
 * target, a temporary file beside the target, the bytes through `copyData`, then `renameEntry` to
 * put the finished file in place. Removing a tree works downwards through folder descriptors,
 * deleting each folder after its contents. Because errno is the result in so many places, it is
 * saved before any clean-up call that could change it.
 */
#include "peru/win32/os/file_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "peru/win32/os/system_error.h"
#include "peru/win32/os/temp_file.h"

namespace peru::win32::os {

namespace {

// The most one copy_file_range call is asked for, and so also the most bytes that pass between two
// progress calls on that path.
constexpr size_t kCopyStep = 1 << 20;
// Block of the read/write copy (across file systems), as GNU cp uses: copying from tmpfs to
// ext4, 1 MiB blocks took four times as long as 128 KiB ones (dd, 1 GiB plus sync).
constexpr size_t kReadWriteStep = 128 << 10;

// Drops the part below a microsecond. Before 1970 the nanoseconds still count forward: -1 s with
// 500000000 ns gives -500000.
int64_t toMicroseconds(const struct statx_timestamp& t) {
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

/// Floor division, so that times before 1970 keep a nanosecond part in
/// 0..999999999.
struct timespec toTimespec(int64_t us) {
    int64_t seconds = us / 1000000;
    // C++ division rounds towards zero, so -500000 gives 0 seconds and a rest of -500000; the
    // correction turns this into -1 s and 500000 us. A negative tv_nsec would be rejected by
    // utimensat.
    int64_t rest = us % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    struct timespec time;
    time.tv_sec = static_cast<time_t>(seconds);
    time.tv_nsec = static_cast<long>(rest * 1000);
    return time;
}

/// A file descriptor closed with its holder.
class CFd {
public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    ~CFd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_fd; }
    /// Closes now; errno of a failed close, else 0.
    int close() {
        int fd = m_fd;
        // Cleared before the result is known, so the destructor never closes the same number
        // again, even after a failed close.
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Removes one entry below the open folder `parent`, depth first. Working from descriptors instead
// of full paths means that a folder above being renamed or swapped for a link cannot lead the
// removal elsewhere. It stops at the first error and returns it; what was deleted by then stays
// deleted. Each level of depth keeps one descriptor open.
int removeTreeAt(int parent, const char* name) {
    int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link (or anything that is not a folder) is removed as an entry.
        if (errno == ELOOP || errno == ENOTDIR) {
            return ::unlinkat(parent, name, 0) == 0 ? 0 : errno;
        }
        return errno;
    }
    // On success the stream owns `fd` and closedir closes it; only when fdopendir fails must it be
    // closed by hand.
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        int error = errno;
        ::close(fd);
        return error;
    }
    int error = 0;
    while (error == 0) {
        // readdir answers null both at the end and on an error. Clearing errno first is what tells
        // them apart.
        errno = 0;
        struct dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        struct stat st;
        // Without following links, a link to a folder is not seen as a folder and goes to unlinkat
        // below, leaving the folder it names untouched.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            error = errno;
        } else if (S_ISDIR(st.st_mode)) {
            error = removeTreeAt(::dirfd(dir), entry->d_name);
        } else if (::unlinkat(::dirfd(dir), entry->d_name, 0) != 0) {
            error = errno;
        }
    }
    ::closedir(dir);
    if (error != 0)
        return error;
    // The folder should be empty by now. If something was added in the meantime, this fails with
    // ENOTEMPTY and the folder stays.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".", so the result can always be
// followed by "/" and a name.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Copies the bytes, by copy_file_range where the kernel can and by read and
/// write otherwise. Answers 0, ECANCELED or an errno value.
int copyData(int in, int out, int64_t total,
             const std::function<bool(int64_t, int64_t)>& progress) {
    int64_t done = 0;
    bool useRange = true;
    std::unique_ptr<char[]> buffer;
    for (;;) {
        ssize_t n;
        if (useRange) {
            // The null offsets make the kernel use and advance the descriptors' own positions. A
            // later switch to read and write therefore carries on exactly where this stopped.
            n = ::copy_file_range(in, nullptr, out, nullptr, kCopyStep, 0);
            // These errors mean that the kernel or this pair of files does not support the call,
            // not that the copy failed. The switch is made once and holds for the rest of the
            // file.
            if (n < 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                useRange = false;
                continue;
            }
        } else {
            if (!buffer)
                buffer.reset(new char[kReadWriteStep]);
            n = ::read(in, buffer.get(), kReadWriteStep);
            // write may take fewer bytes than offered, so the rest is offered again until the
            // block is out. The test `n > 0` skips the loop at the end of the file and after a
            // failed read, which leaves errno intact for the check below.
            for (ssize_t written = 0; n > 0 && written < n;) {
                ssize_t w = ::write(out, buffer.get() + written, n - written);
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    return errno;
                }
                written += w;
            }
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // The end is found by a step of zero bytes and not by `total`, so a file that grows or
        // shrinks during the copy is still read to its actual end.
        if (n == 0)
            return 0;
        done += n;
        // Called after the step is counted, so even the last block can still be cancelled. An
        // empty file ends above without a single call.
        if (progress && !progress(done, total))
            return ECANCELED;
    }
}

}  // namespace

bool readEntryStatus(const std::string& path, SEntryStatus& status) {
    struct statx st;
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
        return false;
    }
    status.isFolder = S_ISDIR(st.stx_mode);
    // Any write bit counts, whoever it is for; this does not tell whether the current user may
    // write.
    status.isWritable = (st.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    status.size = status.isFolder ? 0 : static_cast<int64_t>(st.stx_size);
    status.lastAccessUs = toMicroseconds(st.stx_atime);
    status.lastWriteUs = toMicroseconds(st.stx_mtime);
    status.creationUs =
        (st.stx_mask & STATX_BTIME) != 0 ? toMicroseconds(st.stx_btime) : status.lastWriteUs;
    return true;
}

std::vector<SFolderEntry> listFolder(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr)
        raiseErrno("opendir " + path, errno);
    std::vector<SFolderEntry> entries;
    for (;;) {
        errno = 0;
        struct dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            // Saved because closedir may change errno. Zero here means the listing is complete.
            int error = errno;
            ::closedir(dir);
            if (error != 0)
                raiseErrno("readdir " + path, error);
            return entries;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        bool isFolder = entry->d_type == DT_DIR;
        bool isLink = entry->d_type == DT_LNK;
        // Some file systems do not report the type in the listing, so the entry itself has to be
        // asked, first without following links.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            isLink = ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(st.st_mode);
        }
        // The second look follows the link to learn what it names. A link whose target is missing
        // ends up with `isLink` true and `isFolder` false.
        if (entry->d_type == DT_UNKNOWN || isLink) {
            struct stat st;
            isFolder = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back({entry->d_name, isFolder, isLink});
    }
}

bool matchesWildcard(const std::string& name, const std::string& pattern) {
    // Only "*" and "?" are wildcards here: brackets and backslashes are
    // plain characters of a name.
    std::string escaped;
    // The pattern "a[1]*.txt" becomes "a\[1\]*.txt", so fnmatch takes the brackets as part of the
    // name.
    for (char c : pattern) {
        if (c == '[' || c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    // Neither FNM_PERIOD nor FNM_PATHNAME is given, so "*" also matches a leading dot and a "/".
    return ::fnmatch(escaped.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

// lstat looks at the entry itself, so a link to a folder is unlinked like a file while a real
// folder gives EISDIR. If lstat fails, unlink supplies the error.
int removeFileEntry(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return EISDIR;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int removeEmptyFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0 ? 0 : errno; }

int removeTree(const std::string& path) {
    std::string trimmed = path;
    // With a trailing slash, "link/" would name the folder behind the link, and its contents would
    // be removed instead of the link. The size test keeps "/" from becoming empty.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    return removeTreeAt(AT_FDCWD, trimmed.c_str());
}

// The process umask is taken off 0777 by the system; an existing entry gives EEXIST.
int makeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

int setWritable(const std::string& path, bool writable) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    // Keeps the set-id and sticky bits along with the permissions, since chmod replaces them all.
    mode_t mode = st.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    mode_t umaskValue = ::umask(0);
    ::umask(umaskValue);
    // The owner always gains the write bit, group and others only where the umask allows: 0444
    // becomes 0644 with umask 022 and 0664 with 002. Clearing ignores the umask, so 0664 becomes
    // 0444.
    mode = writable ? mode | (S_IWUSR | ((S_IWGRP | S_IWOTH) & ~umaskValue))
                    : mode & ~(S_IWUSR | S_IWGRP | S_IWOTH);
    return ::chmod(path.c_str(), mode) == 0 ? 0 : errno;
}

int setTimes(const std::string& path, int64_t lastAccessUs, int64_t lastWriteUs) {
    struct timespec times[2] = {toTimespec(lastAccessUs), toTimespec(lastWriteUs)};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? 0 : errno;
}

int setTime(const std::string& path, bool lastWrite, int64_t us) {
    struct timespec times[2];
    // UTIME_OMIT tells utimensat to leave that time alone. Both slots start this way, and the
    // chosen one (0 for access, 1 for write) is then overwritten.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    times[lastWrite ? 1 : 0] = toTimespec(us);
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? 0 : errno;
}

bool isLink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int copyLink(const std::string& source, const std::string& target, bool overwrite) {
    std::string text(PATH_MAX, '\0');
    ssize_t length = ::readlink(source.c_str(), text.data(), text.size());
    if (length < 0)
        return errno;
    // readlink shortens the text without an error, so a full buffer is treated as too long instead
    // of creating a link with a cut target.
    if (static_cast<size_t>(length) >= text.size())
        return ENAMETOOLONG;
    text.resize(static_cast<size_t>(length));
    if (::symlink(text.c_str(), target.c_str()) == 0)
        return 0;
    if (errno != EEXIST || !overwrite)
        return errno;
    // Replaced through a new link beside the target, so that a failure
    // leaves the old target in place.
    struct stat st;
    // Only a real folder is refused; a link to a folder is itself an entry that may be replaced.
    if (::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return EISDIR;
    // For "/a/b" this gives "/a/.b.link", then "/a/.b.link_" and so on while the name is taken.
    // Being in the target's folder keeps the rename within one file system.
    std::string temp = folderOf(target) + "/." + nameOf(target) + ".link";
    for (int attempt = 0; ::symlink(text.c_str(), temp.c_str()) != 0; ++attempt) {
        if (errno != EEXIST || attempt > 100)
            return errno;
        temp += "_";
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return error;
    }
    return 0;
}

ECopyResult copyFile(const std::string& source, const std::string& target, bool overwrite,
                     const std::function<bool(int64_t, int64_t)>& progress, int& error) {
    error = 0;
    CFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStatus;
    if (in.get() < 0 || ::fstat(in.get(), &sourceStatus) != 0) {
        error = errno;
        return ECopyResult::kFailed;
    }
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (S_ISDIR(sourceStatus.st_mode)) {
        error = EISDIR;
        return ECopyResult::kFailed;
    }
    struct stat targetStatus;
    if (::stat(target.c_str(), &targetStatus) == 0) {
        // Device and inode together identify a file, so this also catches a link or a second hard
        // link to the source. It comes before the `overwrite` test, so the answer is kSameFile
        // either way.
        if (targetStatus.st_dev == sourceStatus.st_dev &&
            targetStatus.st_ino == sourceStatus.st_ino) {
            return ECopyResult::kSameFile;
        }
        if (!overwrite)
            return ECopyResult::kTargetExists;
        if (S_ISDIR(targetStatus.st_mode)) {
            error = EISDIR;
            return ECopyResult::kFailed;
        }
    }
    std::string temp;
    try {
        temp = createUniqueFile(folderOf(target), "." + nameOf(target) + ".", ".part");
    } catch (...) {
        // Keeps `error` from being 0 together with kFailed.
        error = errno != 0 ? errno : EIO;
        return ECopyResult::kFailed;
    }
    int result;
    {
        // The inner block ends before the rename, so the descriptor is closed by then on every
        // path.
        CFd out(::open(temp.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
        if (out.get() < 0) {
            result = errno;
        } else {
            result =
                copyData(in.get(), out.get(), static_cast<int64_t>(sourceStatus.st_size), progress);
            // Copies only the permission bits, without set-id or sticky; fchmod is not subject to
            // the umask.
            if (result == 0 && ::fchmod(out.get(), sourceStatus.st_mode & 0777) != 0) {
                result = errno;
            }
            // Some file systems, such as NFS, report a failed write only at close, so the target
            // is not replaced until close has succeeded.
            if (result == 0)
                result = out.close();
        }
    }
    if (result == 0)
        result = renameEntry(temp, target, overwrite);
    if (result == 0)
        return ECopyResult::kCopied;
    ::unlink(temp.c_str());
    if (result == ECANCELED)
        return ECopyResult::kCancelled;
    // The target was missing at the check above but appeared during the copy; it is kept, and the
    // caller gets the same answer as if it had been there from the start.
    if (result == EEXIST && !overwrite)
        return ECopyResult::kTargetExists;
    error = result;
    return ECopyResult::kFailed;
}

int renameEntry(const std::string& source, const std::string& target, bool overwrite) {
    if (overwrite)
        return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
    // Test and move are one step in the kernel, so a target created at the last moment is not
    // overwritten.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // Only these two mean that the flag is not supported; any other error, EEXIST included, is the
    // final answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: a hard link fails on an
    // existing target just as well (files only).
    if (::link(source.c_str(), target.c_str()) != 0)
        return errno;
    ::unlink(source.c_str());
    return 0;
}

}  // namespace peru::win32::os
