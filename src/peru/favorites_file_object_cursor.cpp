#include "peru/favorites_file_object_cursor.h"

#include "peru/cast.h"
#include "peru/favorites_file_object.h"
#include "peru/i_file_system.h"
#include "peru/object_error.h"

namespace peru {

CFavoritesFileObjectCursor::CFavoritesFileObjectCursor(const P<IArray>& favorites,
                                                       const P<IArray>& fileSystems,
                                                       const IURI* folderUri)
    : m_favorites(favorites), m_fileSystems(fileSystems),
      m_folderUri(folderUri ? folderUri->clone() : nullptr) {}

bool CFavoritesFileObjectCursor::moveToNext() {
    if (m_index < m_favorites->getCount())
        ++m_index;
    return m_index < m_favorites->getCount();
}

CFavoritesFileObject* CFavoritesFileObjectCursor::current() {
    if (m_index < 0 || m_index >= m_favorites->getCount())
        throw CInvalidObjectStateError(u"no current entry", this);
    return cast<CFavoritesFileObject>(m_favorites->get(m_index));
}

P<IURI> CFavoritesFileObjectCursor::getURI() { return current()->getURI(); }

bool CFavoritesFileObjectCursor::isFolder() { return current()->isFolder(); }

P<IFileObject> CFavoritesFileObjectCursor::getFileObject() { return P<IFileObject>(current()); }

P<IIcon> CFavoritesFileObjectCursor::getIcon(bool open) { return current()->getIcon(open); }

P<IURI> CFavoritesFileObjectCursor::getIconURI(bool open) { return current()->getIconURI(open); }

P<IFileObjectCursor> CFavoritesFileObjectCursor::createCursor() {
    for (int32_t i = 0; i < m_fileSystems->getCount(); ++i) {
        IFileSystem* fileSystem = cast<IFileSystem>(m_fileSystems->get(i));
        if (fileSystem->isURISupported(m_folderUri.get()))
            return fileSystem->createFolderCursor(m_folderUri.get(), String(SNull()));
    }
    return nullptr;
}

}  // namespace peru
