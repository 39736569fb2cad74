/*
 * Changes attributes and times of a local item by comparing the request with the item's name and
 * present status. A value that cannot be stored is accepted when it equals the current one and
 * refused otherwise, so writing back unchanged values works.
 */
#include "peru/win32/file_object_changes.h"

#include <cerrno>

#include "peru/i_file_object.h"
#include "peru/localize.h"
#include "peru/read_only_error.h"
#include "peru/win32/error_text.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_tree.h"

namespace peru::win32 {

namespace {

[[noreturn]] void raiseReadOnly(const char16_t* key, const char16_t* defaultText,
                                const std::string& path) {
    throw CReadOnlyError(
        localize(String(key), String(defaultText)).replace(u"%FILE%", fromLocal(path)));
}

void check(int error, const IURI* uri) {
    if (error != 0)
        raiseWin32Error(static_cast<uint32_t>(error), String(SNull()), const_cast<IURI*>(uri));
}

os::SEntryStatus readStatus(const std::string& path, const IURI* uri) {
    os::SEntryStatus status;
    // `errno` may be 0 after a failed read; ENOENT then makes `check` raise, so an unfilled status
    // is not returned.
    if (!os::readEntryStatus(path, status))
        check(errno != 0 ? errno : ENOENT, uri);
    return status;
}

}  // namespace

bool isHiddenName(const std::string& path) {
    // "/a/.b" gives start 3 and counts as hidden; "/a/" has nothing after its slash and does not.
    size_t slash = path.find_last_of('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.size() > start && path[start] == '.';
}

void setFileAttributeFlags(const std::string& path, const IURI* uri, int32_t flags) {
    os::SEntryStatus status = readStatus(path, uri);
    if (((flags & kFileAttributeHidden) != 0) != isHiddenName(path)) {
        raiseReadOnly(u"peru.win32.hiddenFlagDesc", u"the hidden flag of '%FILE%'", path);
    }
    bool writable = (flags & kFileAttributeReadOnly) == 0;
    // An unchanged state makes no system call, so it cannot fail here.
    if (writable != status.isWritable)
        check(os::setWritable(path, writable), uri);
}

void setFileTime(const std::string& path, const IURI* uri, EFileTime which, int64_t time) {
    // The system counts from 1970: a `time` of 0 becomes minus the offset, and times before 1970
    // stay negative.
    int64_t unixTime = time - kMicrosecondsFrom1900To1970;
    if (which == EFileTime::kCreation) {
        if (readStatus(path, uri).creationUs != unixTime) {
            raiseReadOnly(u"peru.win32.creationTimeDesc", u"the creation time of '%FILE%'", path);
        }
        return;
    }
    check(os::setTime(path, which == EFileTime::kLastWrite, unixTime), uri);
}

}  // namespace peru::win32
