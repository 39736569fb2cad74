/*
 * Walks the items of one shell folder. The constructor lists them all, moveToNext turns one list
 * entry at a time into a bound file object, and the getters forward to that object, so they need a
 * successful moveToNext first.
 */
#include "peru/win32/shell_folder_cursor.h"

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/win32/shell_namespace.h"

namespace peru::win32 {

CShellFolderCursor::CShellFolderCursor(const IURI* folder) {
    // Outside the try, so a URI that names no folder still raises, while a failed listing just
    // leaves the cursor empty.
    m_folder = newObject<CShellFolder>(*itemIDListFromURI(folder));
    try {
        m_items = m_folder->enumObjects();
    } catch (const CError&) {
        m_items.clear();
    }
}

bool CShellFolderCursor::moveToNext() {
    // Cleared first, so that current() raises once the end is reached.
    m_current = nullptr;
    while (m_next < m_items.size()) {
        P<CShellFileObject> item = newObject<CShellFileObject>();
        // Stepping m_next before bind keeps an item that raises or is refused from being tried
        // again.
        const P<CItemIDList>& relative = m_items[m_next++];
        try {
            if (item->bind(m_folder, *relative)) {
                m_current = item;
                return true;
            }
        } catch (const CError&) {
            // An item the folder cannot describe is skipped.
        }
    }
    return false;
}

const P<CShellFileObject>& CShellFolderCursor::current() const {
    if (!m_current)
        throw CInvalidObjectStateError(u"no current entry", nullptr);
    return m_current;
}

P<IURI> CShellFolderCursor::getURI() { return current()->getURI(); }

bool CShellFolderCursor::isFolder() { return current()->isFolder(); }

bool CShellFolderCursor::isLink() { return current()->isLink(); }

P<IFileObject> CShellFolderCursor::getFileObject() { return current(); }

P<IIcon> CShellFolderCursor::getIcon(bool open) { return current()->getIcon(open); }

P<IURI> CShellFolderCursor::getIconURI(bool open) { return current()->getIconURI(open); }

P<IFileObjectCursor> CShellFolderCursor::createCursor() {
    return newObject<CShellFolderCursor>(getURI().get());
}

}  // namespace peru::win32
