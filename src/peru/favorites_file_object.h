// peru/favorites_file_object.h: one favourite of the favourites file system:
// a remembered pointer to a folder or file of a real file system, with the
// name, icons and figures it had when it was added. The file system itself
// is in favorites_file_system.h.
#pragma once

#include <cstdint>

#include "peru/i_file_object.h"
#include "peru/i_file_system.h"
#include "peru/i_value_store.h"
#include "peru/object.h"

namespace peru {

/// The remembered part of a favourite, as its record in the store holds it.
struct SFavoriteRecord {
    P<IURI> uri;
    P<IURI> openIconUri;    // may be null
    P<IURI> closedIconUri;  // may be null
    String name;
    int64_t size = 0;
    int64_t time = 0;  // the target's last write time
    int32_t attributes = 0;
    bool isFile = false;
};

/// Made by `CFavoritesFileSystem` when it loads or adds a favourite; held in
/// its list by reference. Answers from what it remembers and never touches
/// the target, except that a "winsysicon" icon of a local item is asked of
/// the target again (the numbers are those of this process). Its setters
/// change nothing: a favourite is only a pointer. Used on the GUI thread.
class PERU_EXPORT CFavoritesFileObject : public CObject, public virtual IFileObject {
public:
    /// `fileSystem`: the real file system of the URI (may be null while
    /// loading).
    CFavoritesFileObject(const SFavoriteRecord& record, const String& key,
                         const P<IFileSystem>& fileSystem);

    /// The record from a child store; missing values give null texts, 0 and
    /// false. Raises what the store raises for values it cannot read, and
    /// `CError` for a record without a URI.
    static SFavoriteRecord readRecord(IValueStore* store);
    /// Writes the record in the order uri, iconuri-open, iconuri-closed,
    /// name, time, file, size, attributes (icons only when present).
    void writeRecord(IValueStore* store) const;

    /// The name of the favourite's record in the store.
    String getKey() const { return m_key; }
    const P<IFileSystem>& getFileSystem() const { return m_fileSystem; }
    void setFileSystem(const P<IFileSystem>& fileSystem) { m_fileSystem = fileSystem; }

    int32_t getKind() override;
    bool isFile() override { return m_record.isFile; }
    bool isFolder() override { return !m_record.isFile; }
    bool hasSubFolders() override { return true; }
    bool isFileSystemAncestor() override { return true; }
    bool isHidden() override;
    bool isReadOnly() override;
    int64_t getSize() override { return m_record.size; }
    int64_t getCreationTime() override { return m_record.time; }
    int64_t getLastAccessTime() override { return m_record.time; }
    int64_t getLastWriteTime() override { return m_record.time; }
    String getDisplayName() override { return m_record.name; }
    P<IURI> getURI() override { return m_record.uri; }
    int32_t getAttributes() override { return m_record.attributes; }
    void setAttributes(int32_t) override {}
    void setCreationTime(int64_t) override {}
    void setLastAccessTime(int64_t) override {}
    void setLastWriteTime(int64_t) override {}
    /// The description of the file type of the URI's extension; null when
    /// none is registered.
    String getTypeName() override;
    /// The icon of `getIconURI`, loaded by the global icon factory; null
    /// when there is none or it cannot be loaded.
    P<IIcon> getIcon(bool open) override;
    /// The remembered icon (a "winsysicon" or "winhandle" one of a local
    /// item asked of the target again); without one the standard folder
    /// icons 4 (open) and 3 (closed), or the icon of the file's type.
    P<IURI> getIconURI(bool open) override;

private:
    SFavoriteRecord m_record;
    String m_key;
    P<IFileSystem> m_fileSystem;
};

}  // namespace peru
