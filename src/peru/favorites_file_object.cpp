#include "peru/favorites_file_object.h"

#include "peru/exception.h"
#include "peru/i_file_type.h"
#include "peru/i_file_types_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/uri.h"

namespace peru {

namespace {

// Record value names.
const char16_t kUriValue[] = u"uri";
const char16_t kOpenIconValue[] = u"iconuri-open";
const char16_t kClosedIconValue[] = u"iconuri-closed";
const char16_t kNameValue[] = u"name";
const char16_t kTimeValue[] = u"time";
const char16_t kFileValue[] = u"file";
const char16_t kSizeValue[] = u"size";
const char16_t kAttributesValue[] = u"attributes";

// Standard icons of the icon factory.
constexpr int32_t kClosedFolderIcon = 3;
constexpr int32_t kOpenFolderIcon = 4;

P<IURI> optionalURI(IValueStore* store, const char16_t* name) {
    String text = store->getString(name, String(SNull()));
    if (text->isNull() || text->isEmpty())
        return nullptr;
    return makeURI(text);
}

P<IFileType> fileTypeOf(const IURI* uri) {
    if (!uri || !uri->hasExtension())
        return nullptr;
    return getFileTypesManager()->getFileType(uri->getExtension());
}

bool isLocalScheme(const IURI* uri) {
    return uri && (uri->isScheme(u"file") || uri->isScheme(u"shellid"));
}

}  // namespace

CFavoritesFileObject::CFavoritesFileObject(const SFavoriteRecord& record, const String& key,
                                           const P<IFileSystem>& fileSystem)
    : m_record(record), m_key(key), m_fileSystem(fileSystem) {}

SFavoriteRecord CFavoritesFileObject::readRecord(IValueStore* store) {
    SFavoriteRecord record;
    record.uri = optionalURI(store, kUriValue);
    if (!record.uri)
        throw CError(String(u"favourite record without uri"));
    record.openIconUri = optionalURI(store, kOpenIconValue);
    record.closedIconUri = optionalURI(store, kClosedIconValue);
    record.name = store->getString(kNameValue, String(SNull()));
    record.time = store->getInt64(kTimeValue, 0);
    record.isFile = store->getBool(kFileValue, false);
    record.size = store->getInt64(kSizeValue, 0);
    record.attributes = store->getInt(kAttributesValue, 0);
    return record;
}

void CFavoritesFileObject::writeRecord(IValueStore* store) const {
    store->setString(kUriValue, m_record.uri->getDescription());
    if (m_record.openIconUri)
        store->setString(kOpenIconValue, m_record.openIconUri->getDescription());
    if (m_record.closedIconUri)
        store->setString(kClosedIconValue, m_record.closedIconUri->getDescription());
    store->setString(kNameValue, m_record.name);
    store->setInt64(kTimeValue, m_record.time);
    store->setBool(kFileValue, m_record.isFile);
    store->setInt64(kSizeValue, m_record.size);
    store->setInt(kAttributesValue, m_record.attributes);
}

int32_t CFavoritesFileObject::getKind() {
    return m_record.isFile ? kFileObjectFile : kFileObjectFolder;
}

bool CFavoritesFileObject::isHidden() { return (m_record.attributes & kFileAttributeHidden) != 0; }

bool CFavoritesFileObject::isReadOnly() {
    return (m_record.attributes & kFileAttributeReadOnly) != 0;
}

String CFavoritesFileObject::getTypeName() {
    P<IFileType> type = fileTypeOf(m_record.uri.get());
    return type ? type->getTypeName() : String(SNull());
}

P<IIcon> CFavoritesFileObject::getIcon(bool open) {
    P<IURI> iconURI = getIconURI(open);
    if (!iconURI)
        return nullptr;
    try {
        return getIconFactory()->loadIcon(iconURI.get());
    } catch (const CException&) {
        // An icon that cannot be loaded shows no icon.
        return nullptr;
    }
}

P<IURI> CFavoritesFileObject::getIconURI(bool open) {
    const P<IURI>& stored = open ? m_record.openIconUri : m_record.closedIconUri;
    if (stored) {
        // System icon numbers and handles belong to the process that made
        // them: a local target is asked again.
        const bool perProcess = stored->isScheme(u"winsysicon") || stored->isScheme(u"winhandle");
        if (!perProcess || !isLocalScheme(m_record.uri.get()))
            return stored;
        P<IFileObject> target;
        try {
            if (m_fileSystem)
                target = m_fileSystem->getFileObject(m_record.uri.get());
        } catch (const CException&) {
            // The target is gone: it gets the icon of its kind below.
        }
        if (target)
            return target->getIconURI(open);
    }
    if (!m_record.isFile)
        return getIconFactory()->getStandardIconURI(open ? kOpenFolderIcon : kClosedFolderIcon);
    P<IFileType> type = fileTypeOf(m_record.uri.get());
    return type ? type->getIconURI() : nullptr;
}

}  // namespace peru
