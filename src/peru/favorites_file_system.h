// peru/favorites_file_system.h: the user's favourite folders (and files) as
// a small file system of their own, kept in a settings store. Each
// favourite is one child store named by a GUID; questions about any other
// URI go to the real file systems it was given.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_file_system.h"
#include "peru/i_value_store.h"
#include "peru/object.h"

namespace peru {

class CFavoritesFileObject;

/// Made by the file browser's folder tree with the real file systems and the
/// store; loads the favourites at once (on the first run, with "firststart"
/// still true, the pictures, music, videos and documents folders). The list
/// is kept sorted by name, case-sensitive by character code, and every
/// change is written to the store at once. Takes no lock: used on the GUI
/// thread. Forwarding operations answer null, false or -1 when no real file
/// system handles the URI; `copyFile` raises `CMethodNotImplementedError`.
class PERU_EXPORT CFavoritesFileSystem : public CObject, public virtual IFileSystem {
public:
    /// `fileSystems`: `IFileSystem` elements (others raise `CCastError`),
    /// copied in order. Raises what the store raises while the first-run
    /// favourites are written; records that cannot be read are skipped and
    /// stay in the store.
    CFavoritesFileSystem(IArray* fileSystems, const P<IValueStore>& store);
    ~CFavoritesFileSystem() override;

    /// Adds a favourite of `target` (a file object of a real file system).
    /// `name`: the null String takes the target's name; `iconURI`: null
    /// takes the target's two icons, else serves both states; `uri`: null
    /// takes the target's URI. Null, with nothing stored, when the URI is a
    /// favourite already or no file system handles it.
    virtual P<IFileObject> addFavorite(IFileObject* target, const String& name, const IURI* iconURI,
                                       const IURI* uri);
    /// Removes the first favourite whose URI text equals `uri`'s, with its
    /// record; nothing when there is none.
    virtual void removeFavorite(const IURI* uri);
    /// The first real file system that handles the URI; null when none does.
    virtual P<IFileSystem> findFileSystem(const IURI* uri);

    /// A favourite of the item `uri` names, with its name and closed-state
    /// icon; null when the item cannot be had or is not added.
    P<IFileObject> addFavoriteFolder(const IURI* uri);

    /// True when the URI's text equals a favourite's.
    bool isURISupported(const IURI* uri) override;
    bool isVolumeIdSupported(const String& volumeId) override;
    P<IFileSystemVolume> getVolume(const IURI* uri) override;
    /// The first real file system's answer that knows the id; null when
    /// none does.
    P<IFileSystemVolume> getVolumeById(const String& volumeId) override;
    P<IConstArray> getVolumeIds(const String& scheme) override;
    /// The favourites have no volumes of their own: ignored.
    void addVolumeListener(IFileSystemVolumeListener* listener) override;
    void addVolumeListener(const P<IFileSystemVolumeListener>& listener) override;
    void removeVolumeListener(IFileSystemVolumeListener* listener) override;
    int64_t getFreeSpace(const IURI* uri) override;
    /// A clone of each favourite's URI, in list order.
    P<IConstArray> getRootObjects() override;
    /// Null: favourites have no chain of their own.
    P<IConstArray> getObjectChain(const IURI* uri) override;
    /// The real file system's cursor; for a URI none handles, a cursor over
    /// the favourites themselves (without the filter).
    P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) override;
    P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) override;
    bool isVirtualURI(const IURI* uri) override;
    /// The favourite of the URI itself, else the real file system's object.
    P<IFileObject> getFileObject(const IURI* uri) override;
    /// The standard favourites icon's URI (`IURI`).
    P<IBase> getIcon() override;
    P<IBase> queryURIObject(const IURI* uri) override;
    P<IFileInformation> getFileInformation(const IURI* uri) override;
    void copyFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override;
    bool deleteFile(const IURI* uri, bool undoable) override;
    bool deleteFolder(const IURI* uri, bool undoable) override;
    bool deleteFolderTree(const IURI* uri, bool undoable) override;
    bool createFolder(const IURI* uri, bool failIfExists) override;
    /// Forwarded; `CURITypeNotSupportedError` when no file system handles
    /// the target.
    void copyLink(const IURI* source, const IURI* target, bool overwrite) override;
    void renameEntry(const IURI* source, const IURI* target, bool overwrite) override;

    /// The live list of favourites (`CFavoritesFileObject`), sorted.
    const P<IArray>& getFavorites() const { return m_favorites; }

private:
    void load();
    void loadRecords();
    void sortFavorites();
    /// The favourite whose URI text equals `uri`'s; null when none.
    CFavoritesFileObject* findFavorite(const IURI* uri);

    P<IArray> m_favorites;    // CFavoritesFileObject, sorted by name
    P<IArray> m_fileSystems;  // IFileSystem, in the order given
    P<IValueStore> m_store;
};

}  // namespace peru
