#include "peru/win32/desktop_file_object.h"

#include "peru/read_only_error.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/item_id_list.h"
#include "peru/win32/shell_folder.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"

namespace peru::win32 {

namespace {

[[noreturn]] void raiseDesktopReadOnly() { throw CReadOnlyError(String(u"desktop")); }

}  // namespace

CDesktopFileObject::CDesktopFileObject() {
    SShellLocation location;
    resolveShellList(CItemIDList(), location);
    m_name = fromLocal(location.displayName);
}

P<IURI> CDesktopFileObject::getURI() {
    CItemIDList desktop;
    desktop.append(CItemIDList());
    return itemIDListToShellURI(desktop, true);
}

void CDesktopFileObject::setAttributes(int32_t) { raiseDesktopReadOnly(); }

void CDesktopFileObject::setCreationTime(int64_t) { raiseDesktopReadOnly(); }

void CDesktopFileObject::setLastAccessTime(int64_t) { raiseDesktopReadOnly(); }

void CDesktopFileObject::setLastWriteTime(int64_t) { raiseDesktopReadOnly(); }

String CDesktopFileObject::getTypeName() { return String(SNull()); }

P<IIcon> CDesktopFileObject::getIcon(bool open) {
    return CShellFolder::getShellIcon(CItemIDList(), open);
}

P<IURI> CDesktopFileObject::getIconURI(bool open) {
    return CShellFolder::getShellIconURI(CItemIDList(), open);
}

}  // namespace peru::win32
