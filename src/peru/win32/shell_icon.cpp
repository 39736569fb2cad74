#include "peru/win32/shell_icon.h"

#include "peru/exception.h"
#include "peru/i_icon_factory.h"
#include "peru/win32/content_type_cache.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/icon_uris.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/system_image_list.h"

namespace peru::win32 {

std::vector<std::string> shellIconNames(const SShellLocation& location, bool open) {
    std::vector<std::string> names;
    switch (location.kind) {
    case SShellLocation::EKind::kDesktop:
        return {"user-desktop", "folder"};
    case SShellLocation::EKind::kComputer:
        return {"computer", "drive-harddisk"};
    case SShellLocation::EKind::kTrash:
        return {"user-trash", "folder"};
    case SShellLocation::EKind::kPath:
        break;
    }
    if (location.isFolder) {
        if (location.path == os::homeFolder())
            addIconName(names, "user-home");
        if (open)
            addIconName(names, "folder-open");
        addIconName(names, "folder");
        return names;
    }
    // A name whose extension decides the type needs no read.
    SNamedContentType named;
    if (getContentTypeCache()->lookUpExtension(CContentTypeCache::extensionOf(location.path),
                                               named)) {
        return named.iconNames;
    }
    const os::SContentInfo content = os::describeContent(location.path, false);
    addIconName(names, content.iconName);
    os::SContentType type;
    if (!content.mimeType.empty() && os::contentTypeOfMimeType(content.mimeType, type)) {
        for (const std::string& name : type.iconNames)
            addIconName(names, name);
        addIconName(names, type.genericIconName);
    }
    addIconName(names, "text-x-generic");
    return names;
}

int32_t shellIconIndex(const SShellLocation& location, bool open) {
    return getSystemImageList()->indexOf(shellIconNames(location, open));
}

P<IURI> shellIconURIOf(const SShellLocation& location, bool open) {
    try {
        const int32_t index = shellIconIndex(location, open);
        return index < 0 ? nullptr : makeSystemIconURI(index);
    } catch (const CException&) {
        // The content type could not be described: the item has no icon.
        return nullptr;
    }
}

P<IIcon> shellIconOf(const SShellLocation& location, bool open) {
    P<IURI> iconURI = shellIconURIOf(location, open);
    if (!iconURI)
        return nullptr;
    try {
        return getIconFactory()->loadIcon(iconURI.get());
    } catch (const CException&) {
        // No theme holds any of the names: the item shows no icon.
        return nullptr;
    }
}

namespace {

/// The item of a "file" or "shellid" URI with its kind; false for a missing
/// item, another scheme or a URI our namespace never makes.
bool locateIconItem(const IURI* uri, SShellLocation& location) {
    if (uri == nullptr)
        return false;
    try {
        if (isFileURI(uri)) {
            location.kind = SShellLocation::EKind::kPath;
            location.path = toLocalPath(uri);
        } else {
            location = resolveShellURI(uri);
        }
    } catch (const CException&) {
        // Such a URI names no item: it has no icon.
        return false;
    }
    if (location.kind == SShellLocation::EKind::kPath) {
        os::SEntryStatus status;
        if (!os::readEntryStatus(location.path, status))
            return false;
        location.isFolder = status.isFolder;
    }
    return true;
}

}  // namespace

P<IIcon> getShellIconForURI(const IURI* uri, bool open) {
    SShellLocation location;
    return locateIconItem(uri, location) ? shellIconOf(location, open) : nullptr;
}

P<IURI> getShellIconURIForURI(const IURI* uri, bool open) {
    SShellLocation location;
    return locateIconItem(uri, location) ? shellIconURIOf(location, open) : nullptr;
}

}  // namespace peru::win32
