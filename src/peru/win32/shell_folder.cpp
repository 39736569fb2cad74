#include "peru/win32/shell_folder.h"

#include "peru/exception.h"
#include "peru/win32/file_object_changes.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/icon_uris.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/icon_theme.h"
#include "peru/win32/shell_icon.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

namespace {

[[noreturn]] void raiseItemInformationError() {
    throw CError(String(u"Error obtaining shell folder item information."));
}

[[noreturn]] void raiseParseError(const String& name, int code) {
    String text = String(u"Error obtaining ITEMIDLIST from path or name:") + name + u" result:" +
                  fromUTF8Bytes(std::to_string(code));
    throw CError(text);
}

P<CItemIDList> oneItemList(const CItemIDList::Bytes& data) {
    P<CItemIDList> list = newObject<CItemIDList>();
    list->appendItem(data);
    return list;
}

}  // namespace

CShellFolder::CShellFolder(const CItemIDList& list) : m_list(list) {
    if (m_list.isNull())
        m_list.append(CItemIDList());
    if (!resolveShellList(m_list, m_location) || !m_location.isFolder ||
        (m_location.kind == SShellLocation::EKind::kPath &&
         !os::isExistingFolder(m_location.path))) {
        throw CError(String(u"Error binding to shell folder."));
    }
}

std::vector<P<CItemIDList>> CShellFolder::enumObjects() const {
    std::vector<CItemIDList::Bytes> children;
    try {
        children = listShellChildren(m_location);
    } catch (const CError&) {
        throw CError(String(u"Error enumerating shell folder contents."));
    }
    std::vector<P<CItemIDList>> items;
    for (const CItemIDList::Bytes& data : children)
        items.push_back(oneItemList(data));
    return items;
}

SShellLocation CShellFolder::describeItem(const CItemIDList& relative) const {
    SShellLocation location = m_location;
    if (relative.isNull() || relative.isEmpty())
        raiseItemInformationError();
    for (int32_t i = 0; i < relative.getItemCount(); ++i) {
        SShellLocation child;
        if (!resolveShellItem(location, relative.getItemData(i), child))
            raiseItemInformationError();
        location = child;
    }
    return location;
}

String CShellFolder::getDisplayNameOf(const CItemIDList& relative, bool forParsing) const {
    SShellLocation location = describeItem(relative);
    if (!forParsing)
        return fromLocal(location.displayName);
    if (location.kind != SShellLocation::EKind::kPath)
        return String(SNull());
    return fromLocal(location.path);
}

String CShellFolder::getTypeName(const CItemIDList& relative) const {
    SShellLocation location = describeItem(relative);
    if (location.kind != SShellLocation::EKind::kPath)
        return String(SNull());
    std::string description = os::describeContent(location.path, location.isFolder).description;
    return description.empty() ? String(SNull()) : fromLocal(description);
}

P<CItemIDList> CShellFolder::parseDisplayName(const String& name) const {
    std::string text = toUTF8Bytes(name);
    if (m_location.kind == SShellLocation::EKind::kPath) {
        bool folder = os::isExistingFolder(m_location.path == "/" ? "/" + text
                                                                  : m_location.path + "/" + text);
        CItemIDList::Bytes data =
            makeShellItem(folder ? EShellItemKind::kFolder : EShellItemKind::kFile, text);
        SShellLocation child;
        if (!resolveShellItem(m_location, data, child))
            raiseParseError(name, -22);
        return oneItemList(data);
    }
    for (const P<CItemIDList>& item : enumObjects()) {
        SShellLocation child;
        if (resolveShellItem(m_location, item->getItemData(0), child) &&
            child.displayName == text) {
            return item;
        }
    }
    raiseParseError(name, -2);
}

int32_t CShellFolder::getIconIndexOf(const CItemIDList& relative, bool open) const {
    try {
        return shellIconIndex(describeItem(relative), open);
    } catch (const CError&) {
        return -1;  // an item this folder cannot hold has no icon
    }
}

P<IIcon> CShellFolder::getIcon(const CItemIDList& relative, bool open) const {
    try {
        return shellIconOf(describeItem(relative), open);
    } catch (const CError&) {
        return nullptr;  // an item this folder cannot hold has no icon
    }
}

P<IURI> CShellFolder::getIconURI(const CItemIDList& relative, bool open) const {
    try {
        return shellIconURIOf(describeItem(relative), open);
    } catch (const CError&) {
        return nullptr;  // an item this folder cannot hold has no icon
    }
}

P<IURI> CShellFolder::getShellIconURI(const CItemIDList& absolute, bool open) {
    SShellLocation location;
    if (!resolveShellList(absolute, location))
        return nullptr;
    return shellIconURIOf(location, open);
}

P<IIcon> CShellFolder::getShellIcon(const CItemIDList& absolute, bool open) {
    SShellLocation location;
    if (!resolveShellList(absolute, location))
        return nullptr;
    return shellIconOf(location, open);
}

uint32_t CShellFolder::getAttributesOf(const CItemIDList& relative, uint32_t mask) const {
    const SShellLocation location = describeItem(relative);
    uint32_t attributes = 0;
    if (location.kind == SShellLocation::EKind::kPath) {
        attributes |= SFGAO_FILESYSTEM;
        os::SEntryStatus status;
        const bool exists = os::readEntryStatus(location.path, status);
        if (exists ? status.isFolder : location.isFolder)
            attributes |= SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER;
        if (isHiddenName(location.path))
            attributes |= SFGAO_HIDDEN;
        if (exists && !status.isWritable)
            attributes |= SFGAO_READONLY;
    } else {
        attributes |= SFGAO_FOLDER | SFGAO_HASSUBFOLDER;
        if (location.kind == SShellLocation::EKind::kComputer)
            attributes |= SFGAO_FILESYSANCESTOR;
    }
    return attributes & mask;
}

bool CShellFolder::getIconLocation(const CItemIDList& relative, bool open, String& file,
                                   int32_t& index) const {
    file = String(SNull());
    index = -1;
    std::string path;
    try {
        path = os::findThemeIcon(shellIconNames(describeItem(relative), open), kSmallIconSize);
    } catch (const CError&) {
        return false;  // an item this folder cannot hold has no icon
    }
    if (path.empty())
        return false;
    file = fromLocal(path);
    index = 0;
    return true;
}

}  // namespace peru::win32
