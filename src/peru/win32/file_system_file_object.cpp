/*
 * Answers questions about one file or folder from a path and a status snapshot taken at
 * construction, so the getters for size, times and flags make no system call and may lag behind
 * the disk. The setters change the item through the functions of file_object_changes.h and then
 * reread the snapshot where it can have changed. Type names and icons are worked out on request.
 */
#include "peru/win32/file_system_file_object.h"

#include "peru/file_error.h"
#include "peru/win32/content_type_cache.h"
#include "peru/win32/file_object_changes.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/shell_icon.h"

namespace peru::win32 {

CFileSystemFileObject::CFileSystemFileObject(const IURI* uri) : m_path(toLocalPath(uri)) {
    if (!os::readEntryStatus(m_path, m_status))
        throw CFileNotFoundError(uri);
}

// Takes a status the caller has already read, as the folder cursor does, and does not test whether
// the item exists.
CFileSystemFileObject::CFileSystemFileObject(const std::string& path,
                                             const os::SEntryStatus& status)
    : m_path(path), m_status(status) {}

int32_t CFileSystemFileObject::getKind() {
    return m_status.isFolder ? kFileObjectFolder : kFileObjectFile;
}

bool CFileSystemFileObject::isFile() { return !m_status.isFolder; }

bool CFileSystemFileObject::isFolder() { return m_status.isFolder; }

bool CFileSystemFileObject::isHidden() { return isHiddenName(m_path); }

bool CFileSystemFileObject::isReadOnly() { return !m_status.isWritable; }

int64_t CFileSystemFileObject::getSize() { return m_status.size; }

int64_t CFileSystemFileObject::getCreationTime() {
    // The status counts from 1970 and callers from 1900; adding the offset is the reverse of the
    // subtraction in `setFileTime`.
    return m_status.creationUs + kMicrosecondsFrom1900To1970;
}

int64_t CFileSystemFileObject::getLastAccessTime() {
    return m_status.lastAccessUs + kMicrosecondsFrom1900To1970;
}

int64_t CFileSystemFileObject::getLastWriteTime() {
    return m_status.lastWriteUs + kMicrosecondsFrom1900To1970;
}

String CFileSystemFileObject::getDisplayName() {
    // The root has no text after its slash and would get an empty name. "/a/b" gives "b".
    if (m_path == "/")
        return fromLocal(m_path);
    return fromLocal(m_path.substr(m_path.find_last_of('/') + 1));
}

P<IURI> CFileSystemFileObject::getURI() { return toFileURI(m_path, m_status.isFolder); }

int32_t CFileSystemFileObject::getAttributes() {
    return (isHidden() ? kFileAttributeHidden : 0) | (isReadOnly() ? kFileAttributeReadOnly : 0);
}

void CFileSystemFileObject::reread() {
    if (!os::readEntryStatus(m_path, m_status))
        throw CFileNotFoundError(getURI().get());
}

void CFileSystemFileObject::setAttributes(int32_t flags) {
    setFileAttributeFlags(m_path, getURI().get(), flags);
    reread();
}

void CFileSystemFileObject::setCreationTime(int64_t time) {
    // No reread is needed: this call either throws or leaves the item as it was.
    setFileTime(m_path, getURI().get(), EFileTime::kCreation, time);
}

void CFileSystemFileObject::setLastAccessTime(int64_t time) {
    setFileTime(m_path, getURI().get(), EFileTime::kLastAccess, time);
    reread();
}

void CFileSystemFileObject::setLastWriteTime(int64_t time) {
    setFileTime(m_path, getURI().get(), EFileTime::kLastWrite, time);
    reread();
}

String CFileSystemFileObject::getTypeName() {
    // Folders and names whose extension decides the type need no read.
    SNamedContentType named;
    if (m_status.isFolder)
        named = getContentTypeCache()->folderType();
    else
        getContentTypeCache()->lookUpExtension(CContentTypeCache::extensionOf(m_path), named);
    // The content is examined only if the cache gave no description, which spares a file read for
    // known extensions. If that finds nothing either, the result is a null string.
    std::string description = !named.description.empty()
                                  ? named.description
                                  : os::describeContent(m_path, m_status.isFolder).description;
    return description.empty() ? String(SNull()) : fromLocal(description);
}

namespace {

SShellLocation fileObjectIconLocation(const std::string& path, bool isFolder) {
    SShellLocation location;
    location.kind = SShellLocation::EKind::kPath;
    location.path = path;
    location.isFolder = isFolder;
    return location;
}

}  // namespace

P<IIcon> CFileSystemFileObject::getIcon(bool open) {
    // `open` serves as the index: false is 0, true is 1. The separate flag also remembers a null
    // icon, so a failed lookup is not repeated.
    if (!m_iconLoaded[open]) {
        m_icons[open] = shellIconOf(fileObjectIconLocation(m_path, m_status.isFolder), open);
        m_iconLoaded[open] = true;
    }
    return m_icons[open];
}

P<IURI> CFileSystemFileObject::getIconURI(bool open) {
    return shellIconURIOf(fileObjectIconLocation(m_path, m_status.isFolder), open);
}

}  // namespace peru::win32
