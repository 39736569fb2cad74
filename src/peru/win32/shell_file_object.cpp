#include "peru/win32/shell_file_object.h"

#include "peru/file_error.h"
#include "peru/object_error.h"
#include "peru/read_only_error.h"
#include "peru/win32/file_object_changes.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_icon.h"
#include "peru/win32/shell_uri.h"

namespace peru::win32 {

CShellFileObject::CShellFileObject(const P<CShellFolder>& folder, const CItemIDList& relative) {
    if (!bind(folder, relative)) {
        throw CFileNotFoundError(toFileURI(m_location.path, m_location.isFolder).get());
    }
}

bool CShellFileObject::bind(const P<CShellFolder>& folder, const CItemIDList& relative) {
    SShellLocation location = folder->describeItem(relative);
    m_folder = folder;
    m_location = location;
    m_relative = newObject<CItemIDList>(relative);
    m_absolute = newObject<CItemIDList>(folder->getList());
    m_absolute->append(relative);
    m_status = os::SEntryStatus();
    m_iconLoaded[0] = m_iconLoaded[1] = false;
    m_icons[0] = m_icons[1] = nullptr;
    if (!hasPath())
        return true;
    if (!os::readEntryStatus(m_location.path, m_status))
        return false;
    m_location.isFolder = m_status.isFolder;
    return true;
}

bool CShellFileObject::hasPath() const { return m_location.kind == SShellLocation::EKind::kPath; }

void CShellFileObject::requireBound() const {
    if (!m_folder)
        throw CInvalidObjectStateError(u"not bound to an item", nullptr);
}

int32_t CShellFileObject::getKind() { return isFolder() ? kFileObjectFolder : kFileObjectFile; }

bool CShellFileObject::isFile() { return !isFolder(); }

bool CShellFileObject::isFileSystemAncestor() {
    return isFolder() && (hasPath() || m_location.kind == SShellLocation::EKind::kComputer);
}

bool CShellFileObject::isFolder() {
    requireBound();
    return m_location.isFolder;
}

bool CShellFileObject::isHidden() { return hasPath() && isHiddenName(m_location.path); }

bool CShellFileObject::isReadOnly() { return hasPath() && !m_status.isWritable; }

int64_t CShellFileObject::getSize() { return hasPath() ? m_status.size : -1; }

int64_t CShellFileObject::getCreationTime() {
    return hasPath() ? m_status.creationUs + kMicrosecondsFrom1900To1970 : -1;
}

int64_t CShellFileObject::getLastAccessTime() {
    return hasPath() ? m_status.lastAccessUs + kMicrosecondsFrom1900To1970 : -1;
}

int64_t CShellFileObject::getLastWriteTime() {
    return hasPath() ? m_status.lastWriteUs + kMicrosecondsFrom1900To1970 : -1;
}

String CShellFileObject::getDisplayName() {
    requireBound();
    return fromLocal(m_location.displayName);
}

P<IURI> CShellFileObject::getShellURI() {
    requireBound();
    return itemIDListToShellURI(*m_absolute, m_location.isFolder);
}

P<IURI> CShellFileObject::getURI() {
    requireBound();
    return hasPath() ? toFileURI(m_location.path, m_location.isFolder) : getShellURI();
}

bool CShellFileObject::isLink() { return hasPath() && os::isLink(m_location.path); }

int32_t CShellFileObject::getAttributes() {
    return (isHidden() ? kFileAttributeHidden : 0) | (isReadOnly() ? kFileAttributeReadOnly : 0);
}

const std::string& CShellFileObject::changeablePath() {
    requireBound();
    if (!hasPath())
        throw CReadOnlyError(getShellURI()->getDescription());
    return m_location.path;
}

void CShellFileObject::reread() {
    if (!os::readEntryStatus(m_location.path, m_status))
        throw CFileNotFoundError(getURI().get());
}

void CShellFileObject::setAttributes(int32_t flags) {
    const std::string& path = changeablePath();
    setFileAttributeFlags(path, getURI().get(), flags);
    reread();
}

void CShellFileObject::setCreationTime(int64_t time) {
    const std::string& path = changeablePath();
    setFileTime(path, getURI().get(), EFileTime::kCreation, time);
}

void CShellFileObject::setLastAccessTime(int64_t time) {
    const std::string& path = changeablePath();
    setFileTime(path, getURI().get(), EFileTime::kLastAccess, time);
    reread();
}

void CShellFileObject::setLastWriteTime(int64_t time) {
    const std::string& path = changeablePath();
    setFileTime(path, getURI().get(), EFileTime::kLastWrite, time);
    reread();
}

String CShellFileObject::getTypeName() {
    requireBound();
    return m_folder->getTypeName(*m_relative);
}

P<IURI> CShellFileObject::getIconURI(bool open) {
    requireBound();
    return m_folder->getIconURI(*m_relative, open);
}

P<IIcon> CShellFileObject::getIcon(bool open) {
    requireBound();
    if (!m_iconLoaded[open]) {
        m_icons[open] = m_folder->getIcon(*m_relative, open);
        m_iconLoaded[open] = true;
    }
    return m_icons[open];
}

}  // namespace peru::win32
