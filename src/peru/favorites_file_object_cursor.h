// peru/favorites_file_object_cursor.h: a cursor over the favourites
// themselves, for folder URIs no real file system handles.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_file_object.h"
#include "peru/object.h"

namespace peru {

class CFavoritesFileObject;

/// Made by `CFavoritesFileSystem::createFolderCursor`; shares the live list
/// of favourites, so favourites added or removed meanwhile are seen. Used on
/// the GUI thread. Asking for the current entry before the first move or
/// past the last raises `CInvalidObjectStateError`.
class PERU_EXPORT CFavoritesFileObjectCursor : public CObject, public virtual IFileObjectCursor {
public:
    CFavoritesFileObjectCursor(const P<IArray>& favorites, const P<IArray>& fileSystems,
                               const IURI* folderUri);

    bool moveToNext() override;
    P<IURI> getURI() override;
    bool isFolder() override;
    bool isLink() override { return false; }
    /// The favourite itself.
    P<IFileObject> getFileObject() override;
    P<IIcon> getIcon(bool open) override;
    P<IURI> getIconURI(bool open) override;
    /// The cursor of the first real file system that handles the cursor's
    /// own folder URI (no filter); null when none does.
    P<IFileObjectCursor> createCursor() override;

private:
    CFavoritesFileObject* current();

    P<IArray> m_favorites;
    P<IArray> m_fileSystems;
    P<IURI> m_folderUri;  // may be null
    int32_t m_index = -1;
};

}  // namespace peru
