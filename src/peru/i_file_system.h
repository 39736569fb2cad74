// peru/i_file_system.h: a file system that serves some kinds of URI, its
// volumes, and the listeners of volume changes and copy progress.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_const_array.h"
#include "peru/i_file_object.h"
#include "peru/i_file_times.h"
#include "peru/i_uri.h"
#include "peru/i_version.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

class IFileSystem;

/// A volume (a mounted file system) of a file system.
class PERU_EXPORT IFileSystemVolume : public virtual IBase {
public:
    /// "osfs:" and the mount point, for the platform's file system.
    /// `CFileNotFoundError` when the volume's folder is gone.
    virtual String getId() = 0;
    /// The "file" URI of the volume's root folder.
    virtual P<IURI> getRootURI() = 0;
    /// The volume's label; empty when it has none.
    virtual String getLabel() = 0;
    /// The "file" URIs (`IURI`) of every folder at which the volume is
    /// mounted.
    virtual P<IConstArray> getRootURIs() = 0;
    /// Bytes free on the volume, those kept for the administrator included.
    virtual int64_t getFreeSpace() = 0;
    /// Where the volume's device is attached; empty when not known.
    virtual String getLocation() = 0;
    /// The serial number of the storage device that holds the item; empty
    /// when the device reports none, the null String when the item lies on
    /// no drive.
    virtual String getSerialNumber(const IURI* uri) = 0;
};

/// Learns of volumes that appear and disappear.
class PERU_EXPORT IFileSystemVolumeListener : public virtual IBase {
public:
    virtual void volumeAdded(IFileSystem* fileSystem, IFileSystemVolume* volume) = 0;
    virtual void volumeRemoved(IFileSystem* fileSystem, IFileSystemVolume* volume) = 0;
};

/// The progress of a copy; answering false cancels it.
class PERU_EXPORT IFileCopyListener : public virtual IBase {
public:
    virtual bool onCopyProgress(int64_t bytesDone, int64_t bytesTotal) = 0;
};

/// Information about a file beyond its file object, read once when the
/// object is made. Texts are empty (never null) when unknown.
class PERU_EXPORT IFileInformation : public virtual IBase {
public:
    virtual P<IURI> getURI() = 0;
    /// The name to show for the file.
    virtual String getDisplayName() = 0;
    /// Bytes; 0 for a folder.
    virtual int64_t getSize() = 0;
    virtual P<IFileTimes> getFileTimes() = 0;
    /// The MIME type of the content ("image/png"; "inode/directory").
    virtual String getMimeType() = 0;
    /// The content type's description in the user's language.
    virtual String getTypeName() = 0;
    /// The id of the type's icon: a freedesktop icon name ("image-png").
    virtual String getIconId() = 0;
    /// The name and the executable of the program that opens the file.
    virtual String getAssociatedProgramName() = 0;
    virtual String getAssociatedExecutable() = 0;
    /// The texts of the file's version resource, by the keys
    /// "CompanyName", "LegalCopyright", "LegalTrademarks", "OriginalFilename",
    /// "ProductName", "ProductVersion", "FileDescription" and "InternalName".
    /// Files here carry no version resource: every text is empty.
    virtual String getCompanyName() = 0;
    virtual String getLegalCopyright() = 0;
    virtual String getLegalTrademarks() = 0;
    virtual String getOriginalFilename() = 0;
    virtual String getProductName() = 0;
    virtual String getProductVersion() = 0;
    virtual String getFileDescription() = 0;
    virtual String getInternalName() = 0;
    /// The file's version numbers; null when the file has none.
    virtual P<IVersion> getVersion() = 0;
};

/// A file system. Operations on URIs the file system does not serve raise
/// `CURITypeNotSupportedError` unless said otherwise.
class PERU_EXPORT IFileSystem : public virtual IBase {
public:
    virtual bool isURISupported(const IURI* uri) = 0;
    virtual bool isVolumeIdSupported(const String& volumeId) = 0;
    virtual P<IFileSystemVolume> getVolume(const IURI* uri) = 0;
    /// `CInvalidVolumeIDError` for an id it does not know.
    virtual P<IFileSystemVolume> getVolumeById(const String& volumeId) = 0;
    /// Ids (`String` objects) of the volumes holding URIs of `scheme`
    /// (null: all).
    virtual P<IConstArray> getVolumeIds(const String& scheme) = 0;
    /// Registers a listener without taking a reference.
    virtual void addVolumeListener(IFileSystemVolumeListener* listener) = 0;
    /// Registers a listener and keeps a reference until it is removed.
    virtual void addVolumeListener(const P<IFileSystemVolumeListener>& listener) = 0;
    virtual void removeVolumeListener(IFileSystemVolumeListener* listener) = 0;
    virtual int64_t getFreeSpace(const IURI* uri) = 0;
    /// The top objects (URIs) of the file system's tree.
    virtual P<IConstArray> getRootObjects() = 0;
    /// The URIs from the top of the tree down to `uri`, each in folder form.
    virtual P<IConstArray> getObjectChain(const IURI* uri) = 0;
    /// The entries of a folder matching `filter` (a wildcard pattern, case
    /// ignored; null or empty: every entry), sorted by name ignoring case.
    virtual P<IFileObjectCursor> createFolderCursor(const IURI* uri, const String& filter) = 0;
    virtual P<IFileObjectCursor> createShellFolderCursor(const IURI* uri) = 0;
    /// True when the URI names no plain file.
    virtual bool isVirtualURI(const IURI* uri) = 0;
    /// `CFileNotFoundError` when the item does not exist.
    virtual P<IFileObject> getFileObject(const IURI* uri) = 0;
    /// The file system's own icon; null when it has none.
    virtual P<IBase> getIcon() = 0;
    virtual P<IBase> queryURIObject(const IURI* uri) = 0;
    virtual P<IFileInformation> getFileInformation(const IURI* uri) = 0;
    /// Copies one file. A cancel by the listener returns normally without
    /// leaving a target behind.
    virtual void copyFile(const IURI* source, const IURI* target, bool overwrite,
                          IFileCopyListener* listener) = 0;
    /// True when deleted, false when there was nothing to delete. `undoable`
    /// moves the item to the trash.
    virtual bool deleteFile(const IURI* uri, bool undoable) = 0;
    /// Deletes an empty folder (with `undoable`, the folder and its contents).
    virtual bool deleteFolder(const IURI* uri, bool undoable) = 0;
    /// Deletes a folder with everything in it; links are removed, not
    /// followed.
    virtual bool deleteFolderTree(const IURI* uri, bool undoable) = 0;
    /// Creates the folder and every missing parent: true when created,
    /// false when it existed (a `CError` when it existed and
    /// `failIfExists`).
    virtual bool createFolder(const IURI* uri, bool failIfExists) = 0;
    /// Makes `target` a link like the link `source` (same link text), for
    /// folder copies that keep links as links. `CMethodNotImplementedError`
    /// where the file system has no links.
    virtual void copyLink(const IURI* source, const IURI* target, bool overwrite) = 0;
    /// Gives a file or folder another name in the same file system, in one
    /// step. With `overwrite` an existing target file (or empty folder) is
    /// replaced; without it an existing target raises `CFileError`.
    /// `CMethodNotImplementedError` where the file system cannot rename.
    virtual void renameEntry(const IURI* source, const IURI* target, bool overwrite) = 0;
};

}  // namespace peru
