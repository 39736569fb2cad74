/*
 * Lists a folder once at construction, filters and sorts the names, and then walks the stored
 * entries. `moveToNext` must be called before the first entry can be read, and the getters throw
 * when there is no current entry. Later changes in the folder do not alter the list, so
 * `getFileObject` reads the status again.
 */
#include "peru/win32/file_system_folder_cursor.h"

#include <algorithm>
#include <utility>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/localize.h"
#include "peru/object_error.h"
#include "peru/win32/file_system_file_object.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_icon.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

// "*.*" is handled here so that it also matches names without a dot, such as "README".
bool matchesFileNamePattern(const String& name, const String& pattern) {
    if (pattern->isNull() || pattern->isEmpty() || pattern == String(u"*") ||
        pattern == String(u"*.*")) {
        return true;
    }
    return os::matchesWildcard(toUTF8Bytes(name), toUTF8Bytes(pattern));
}

CFileSystemFolderCursor::CFileSystemFolderCursor(const IURI* folder, const String& pattern)
    : m_folder(toLocalPath(folder)) {
    os::SEntryStatus status;
    // A path that exists but is no folder is reported as not found too.
    if (!os::readEntryStatus(m_folder, status) || !status.isFolder) {
        throw CFileNotFoundError(folder);
    }
    // Each name is converted once, for the filter and the sort.
    struct SNamedEntry {
        String name;
        os::SFolderEntry entry;
    };
    std::vector<SNamedEntry> named;
    for (os::SFolderEntry& entry : os::listFolder(m_folder)) {
        String name = fromLocal(entry.name);
        if (matchesFileNamePattern(name, pattern)) {
            named.push_back({name, std::move(entry)});
        }
    }
    std::stable_sort(named.begin(), named.end(), [](const SNamedEntry& a, const SNamedEntry& b) {
        int order = a.name->compareIgnoreCase(b.name.get(), 0);
        // Names that differ just in case, such as "a" and "A", compare as equal; their bytes then
        // decide, "A" (65) before "a" (97), so the order does not depend on the listing.
        return order != 0 ? order < 0 : a.entry.name < b.entry.name;
    });
    m_entries.reserve(named.size());
    for (SNamedEntry& item : named)
        m_entries.push_back(std::move(item.entry));
}

bool CFileSystemFolderCursor::moveToNext() {
    m_iconLoaded[0] = m_iconLoaded[1] = false;
    m_icons[0] = m_icons[1] = nullptr;
    // `m_next` is the current index plus one. With two entries the calls give 1, 2 and 3, the last
    // returning false; it then stays at 3.
    if (m_next > m_entries.size())
        return false;
    ++m_next;
    return m_next <= m_entries.size();
}

const os::SFolderEntry& CFileSystemFolderCursor::current() const {
    if (m_next == 0 || m_next > m_entries.size()) {
        throw CInvalidObjectStateError(u"no current entry", nullptr);
    }
    return m_entries[m_next - 1];
}

std::string CFileSystemFolderCursor::currentPath() const {
    const os::SFolderEntry& entry = current();
    // The root already ends in a slash; joining with another would give "//name".
    return m_folder == "/" ? "/" + entry.name : m_folder + "/" + entry.name;
}

P<IURI> CFileSystemFolderCursor::getURI() { return toFileURI(currentPath(), current().isFolder); }

bool CFileSystemFolderCursor::isFolder() { return current().isFolder; }

bool CFileSystemFolderCursor::isLink() { return current().isLink; }

P<IFileObject> CFileSystemFolderCursor::getFileObject() {
    std::string path = currentPath();
    os::SEntryStatus status;
    // The entry may have been deleted since the listing.
    if (!os::readEntryStatus(path, status))
        throw CFileNotFoundError(getURI().get());
    return newObject<CFileSystemFileObject>(path, status);
}

P<IIcon> CFileSystemFolderCursor::getIcon(bool open) {
    // The flags belong to the current entry; `moveToNext` clears them.
    if (!m_iconLoaded[open]) {
        m_icons[open] = getShellIconForURI(getURI().get(), open);
        m_iconLoaded[open] = true;
    }
    return m_icons[open];
}

P<IURI> CFileSystemFolderCursor::getIconURI(bool open) {
    // The listing knows the kind: no second status read per entry.
    SShellLocation location;
    location.kind = SShellLocation::EKind::kPath;
    location.path = currentPath();
    location.isFolder = current().isFolder;
    return shellIconURIOf(location, open);
}

P<IFileObjectCursor> CFileSystemFolderCursor::createCursor() {
    if (!isFolder()) {
        throw CError(localize(u"peru.win32.CFileSystemFolderCursor.notAFolder",
                              u"The file object is not a folder."));
    }
    // The null pattern matches everything, so this cursor's filter is not passed down.
    return newObject<CFileSystemFolderCursor>(getURI().get(), String(SNull()));
}

}  // namespace peru::win32
