#include "peru/favorites_file_system.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/favorites_file_object.h"
#include "peru/favorites_file_object_cursor.h"
#include "peru/file_system_manager.h"
#include "peru/guid_factory.h"
#include "peru/i_icon_factory.h"
#include "peru/i_string.h"
#include "peru/i_system.h"
#include "peru/method_not_implemented_error.h"
#include "peru/system.h"
#include "peru/uri_error.h"

namespace peru {

namespace {

const char16_t kFirstStartValue[] = u"firststart";
constexpr int32_t kFavoritesIcon = 7;
// The system's special folders given on the first run, in this order:
// pictures, music, videos, documents.
constexpr int32_t kFirstRunFolders[] = {3, 1, 2, 4};

bool sameURIText(const IURI* first, const IURI* second) {
    return first && second && first->getDescription() == second->getDescription();
}

String nameOrEmpty(const String& name) { return name->isNull() ? String(u"") : name; }

int compareFavoriteNames(const P<IBase>* first, const P<IBase>* second, void*) {
    String a = nameOrEmpty(cast<CFavoritesFileObject>(first->get())->getDisplayName());
    String b = nameOrEmpty(cast<CFavoritesFileObject>(second->get())->getDisplayName());
    return a->compare(b.get(), 0);
}

}  // namespace

CFavoritesFileSystem::CFavoritesFileSystem(IArray* fileSystems, const P<IValueStore>& store)
    : m_store(store) {
    newArray(m_favorites);
    newArray(m_fileSystems);
    for (int32_t i = 0; fileSystems && i < fileSystems->getCount(); ++i)
        m_fileSystems->add(cast<IFileSystem>(fileSystems->get(i)));
    load();
}

CFavoritesFileSystem::~CFavoritesFileSystem() = default;

void CFavoritesFileSystem::load() {
    if (m_store->getBool(kFirstStartValue, true)) {
        m_store->setBool(kFirstStartValue, false);
        for (int32_t folderId : kFirstRunFolders) {
            P<IURI> folder = getSystem()->getSpecialFolder(folderId);
            if (folder)
                addFavoriteFolder(folder.get());
        }
        return;
    }
    loadRecords();
    sortFavorites();
}

void CFavoritesFileSystem::loadRecords() {
    P<IConstArray> keys = m_store->getSubStoreNames();
    for (int32_t i = 0; keys && i < keys->getCount(); ++i) {
        const String key(cast<IString>(const_cast<IBase*>(keys->get(i))));
        try {
            P<IValueStore> child = m_store->getSubStore(key, kValueStoreRead);
            if (!child)
                continue;
            P<CFavoritesFileObject> favorite = newObject<CFavoritesFileObject>(
                CFavoritesFileObject::readRecord(child.get()), key, nullptr);
            favorite->setFileSystem(findFileSystem(favorite->getURI().get()));
            favorite->getIconURI(false);
            if (favorite->getFileSystem())
                m_favorites->add(favorite.get());
        } catch (const CException&) {
            // A record that cannot be read, or whose icon cannot be asked
            // for, is not listed; it stays in the store untouched.
        }
    }
}

void CFavoritesFileSystem::sortFavorites() { m_favorites->sort(&compareFavoriteNames, nullptr); }

CFavoritesFileObject* CFavoritesFileSystem::findFavorite(const IURI* uri) {
    for (int32_t i = 0; i < m_favorites->getCount(); ++i) {
        auto* favorite = cast<CFavoritesFileObject>(m_favorites->get(i));
        if (sameURIText(favorite->getURI().get(), uri))
            return favorite;
    }
    return nullptr;
}

P<IFileObject> CFavoritesFileSystem::addFavorite(IFileObject* target, const String& name,
                                                 const IURI* iconURI, const IURI* uri) {
    P<IURI> targetURI = target->getURI();
    P<IFileSystem> fileSystem = findFileSystem(targetURI.get());
    if (isURISupported(targetURI.get()) || !fileSystem)
        return nullptr;
    const String key = getGUIDFactory()->createGUID()->toString();
    SFavoriteRecord record;
    record.uri = uri ? uri->clone() : targetURI;
    record.openIconUri = iconURI ? iconURI->clone() : target->getIconURI(true);
    record.closedIconUri = iconURI ? iconURI->clone() : target->getIconURI(false);
    record.name = name->isNull() ? target->getDisplayName() : name;
    record.time = target->getLastWriteTime();
    record.isFile = target->isFile();
    record.size = target->getSize();
    record.attributes = target->getAttributes();
    P<CFavoritesFileObject> favorite = newObject<CFavoritesFileObject>(record, key, fileSystem);
    favorite->writeRecord(m_store->getSubStore(key, kValueStoreCreate).get());
    m_favorites->add(favorite.get());
    sortFavorites();
    return P<IFileObject>(favorite.get());
}

P<IFileObject> CFavoritesFileSystem::addFavoriteFolder(const IURI* uri) {
    P<IFileObject> target;
    try {
        target = getFileSystemManager()->getFileObject(uri);
    } catch (const CException&) {
        // An item that cannot be had is not added.
        return nullptr;
    }
    if (!target)
        return nullptr;
    P<IURI> icon = target->getIconURI(false);
    return addFavorite(target.get(), target->getDisplayName(), icon.get(), uri);
}

void CFavoritesFileSystem::removeFavorite(const IURI* uri) {
    for (int32_t i = 0; i < m_favorites->getCount(); ++i) {
        auto* favorite = cast<CFavoritesFileObject>(m_favorites->get(i));
        if (sameURIText(favorite->getURI().get(), uri)) {
            const String key = favorite->getKey();
            m_favorites->removeAt(i);
            m_store->deleteSubStore(key);
            return;
        }
    }
}

P<IFileSystem> CFavoritesFileSystem::findFileSystem(const IURI* uri) {
    for (int32_t i = 0; i < m_fileSystems->getCount(); ++i) {
        IFileSystem* fileSystem = cast<IFileSystem>(m_fileSystems->get(i));
        if (fileSystem->isURISupported(uri))
            return P<IFileSystem>(fileSystem);
    }
    return nullptr;
}

bool CFavoritesFileSystem::isURISupported(const IURI* uri) { return findFavorite(uri) != nullptr; }

bool CFavoritesFileSystem::isVolumeIdSupported(const String& volumeId) {
    for (int32_t i = 0; i < m_fileSystems->getCount(); ++i) {
        if (cast<IFileSystem>(m_fileSystems->get(i))->isVolumeIdSupported(volumeId))
            return true;
    }
    return false;
}

P<IFileSystemVolume> CFavoritesFileSystem::getVolume(const IURI* uri) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem ? fileSystem->getVolume(uri) : nullptr;
}

P<IFileSystemVolume> CFavoritesFileSystem::getVolumeById(const String& volumeId) {
    for (int32_t i = 0; i < m_fileSystems->getCount(); ++i) {
        IFileSystem* fileSystem = cast<IFileSystem>(m_fileSystems->get(i));
        if (!fileSystem->isVolumeIdSupported(volumeId))
            continue;
        if (P<IFileSystemVolume> volume = fileSystem->getVolumeById(volumeId))
            return volume;
    }
    return nullptr;
}

P<IConstArray> CFavoritesFileSystem::getVolumeIds(const String& scheme) {
    P<CConstArray> ids = CConstArray::create();
    for (int32_t i = 0; i < m_fileSystems->getCount(); ++i) {
        P<IConstArray> some = cast<IFileSystem>(m_fileSystems->get(i))->getVolumeIds(scheme);
        for (int32_t j = 0; some && j < some->getCount(); ++j)
            ids->add(some->get(j));
    }
    return ids;
}

void CFavoritesFileSystem::addVolumeListener(IFileSystemVolumeListener*) {}

void CFavoritesFileSystem::addVolumeListener(const P<IFileSystemVolumeListener>&) {}

void CFavoritesFileSystem::removeVolumeListener(IFileSystemVolumeListener*) {}

int64_t CFavoritesFileSystem::getFreeSpace(const IURI* uri) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem ? fileSystem->getFreeSpace(uri) : -1;
}

P<IConstArray> CFavoritesFileSystem::getRootObjects() {
    P<CConstArray> roots = CConstArray::create();
    for (int32_t i = 0; i < m_favorites->getCount(); ++i)
        roots->add(cast<CFavoritesFileObject>(m_favorites->get(i))->getURI()->clone().get());
    return roots;
}

P<IConstArray> CFavoritesFileSystem::getObjectChain(const IURI*) { return nullptr; }

P<IFileObjectCursor> CFavoritesFileSystem::createFolderCursor(const IURI* uri,
                                                              const String& filter) {
    if (P<IFileSystem> fileSystem = findFileSystem(uri))
        return fileSystem->createFolderCursor(uri, filter);
    return newObject<CFavoritesFileObjectCursor>(m_favorites, m_fileSystems, uri);
}

P<IFileObjectCursor> CFavoritesFileSystem::createShellFolderCursor(const IURI* uri) {
    if (P<IFileSystem> fileSystem = findFileSystem(uri))
        return fileSystem->createShellFolderCursor(uri);
    return createFolderCursor(uri, String(SNull()));
}

bool CFavoritesFileSystem::isVirtualURI(const IURI*) { return false; }

P<IFileObject> CFavoritesFileSystem::getFileObject(const IURI* uri) {
    if (CFavoritesFileObject* favorite = findFavorite(uri))
        return P<IFileObject>(favorite);
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem ? fileSystem->getFileObject(uri) : nullptr;
}

P<IBase> CFavoritesFileSystem::getIcon() {
    return getIconFactory()->getStandardIconURI(kFavoritesIcon);
}

P<IBase> CFavoritesFileSystem::queryURIObject(const IURI* uri) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem ? fileSystem->queryURIObject(uri) : nullptr;
}

P<IFileInformation> CFavoritesFileSystem::getFileInformation(const IURI* uri) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem ? fileSystem->getFileInformation(uri) : nullptr;
}

void CFavoritesFileSystem::copyFile(const IURI*, const IURI*, bool, IFileCopyListener*) {
    throw CMethodNotImplementedError(u"IFileSystem::copyFile", this);
}

bool CFavoritesFileSystem::deleteFile(const IURI* uri, bool undoable) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem && fileSystem->deleteFile(uri, undoable);
}

bool CFavoritesFileSystem::deleteFolder(const IURI* uri, bool undoable) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem && fileSystem->deleteFolder(uri, undoable);
}

bool CFavoritesFileSystem::deleteFolderTree(const IURI* uri, bool undoable) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem && fileSystem->deleteFolderTree(uri, undoable);
}

bool CFavoritesFileSystem::createFolder(const IURI* uri, bool failIfExists) {
    P<IFileSystem> fileSystem = findFileSystem(uri);
    return fileSystem && fileSystem->createFolder(uri, failIfExists);
}

void CFavoritesFileSystem::copyLink(const IURI* source, const IURI* target, bool overwrite) {
    P<IFileSystem> fileSystem = findFileSystem(target);
    if (!fileSystem)
        throw CURITypeNotSupportedError(target);
    fileSystem->copyLink(source, target, overwrite);
}

void CFavoritesFileSystem::renameEntry(const IURI* source, const IURI* target, bool overwrite) {
    P<IFileSystem> fileSystem = findFileSystem(target);
    if (!fileSystem)
        throw CURITypeNotSupportedError(target);
    fileSystem->renameEntry(source, target, overwrite);
}

}  // namespace peru
