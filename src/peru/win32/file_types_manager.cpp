// peru/win32/file_types_manager.cpp: lookups, the cache and the grouped
// enumeration.
#include "peru/win32/file_types_manager.h"

#include "peru/i_const_enum.h"
#include "peru/i_icon_factory.h"
#include "peru/i_string.h"
#include "peru/i_uri.h"
#include "peru/localize.h"
#include "peru/uri_to_path.h"
#include "peru/win32/creators.h"
#include "peru/win32/file_type.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/system_image_list.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

String folded(const String& text) {
    if (text->isNull())
        return String();
    return String(text->toLowerCase());
}

int32_t perceivedTypeOf(const os::SContentType& type) {
    static const std::pair<const char*, int32_t> kGenericIcons[] = {
        {"image-x-generic", kPerceivedImage},           {"audio-x-generic", kPerceivedAudio},
        {"video-x-generic", kPerceivedVideo},           {"package-x-generic", kPerceivedCompressed},
        {"application-x-executable", kPerceivedSystem}, {"text-x-generic", kPerceivedText},
    };
    for (const auto& entry : kGenericIcons)
        if (type.genericIconName == entry.first)
            return entry.second;
    return type.isText ? int32_t(kPerceivedText) : int32_t(kPerceivedUnknown);
}

P<CFileType> makeType(const String& extension, const os::SContentType& content) {
    P<CFileType> type = makeFileType();
    type->addExtension(extension);
    type->setTypeName(fromUTF8Bytes(content.description));
    type->setPerceivedType(perceivedTypeOf(content));
    type->setIconIndex(getSystemImageList()->indexOf(content.iconNames));
    return type;
}

}  // namespace

String perceivedTypeName(int32_t perceivedType) {
    switch (perceivedType) {
    case kPerceivedText:
        return localize(String(u"peru.CFileTypesManager.TextFiles"), String(u"Text Files"));
    case kPerceivedImage:
        return localize(String(u"peru.CFileTypesManager.ImageFiles"), String(u"Image Files"));
    case kPerceivedAudio:
        return localize(String(u"peru.CFileTypesManager.AudioFiles"), String(u"Audio Files"));
    case kPerceivedVideo:
        return localize(String(u"peru.CFileTypesManager.VideoFiles"), String(u"Video Files"));
    case kPerceivedCompressed:
        return localize(String(u"peru.CFileTypesManager.CompressedFiles"),
                        String(u"Compressed Files"));
    case kPerceivedSystem:
        return localize(String(u"peru.CFileTypesManager.SystemFiles"), String(u"System Files"));
    default:
        return String(SNull());
    }
}

CFileTypesManager::CFileTypesManager() = default;

CFileTypesManager::~CFileTypesManager() = default;

P<IFileType> CFileTypesManager::cached(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_cache.find(key);
    return found != m_cache.end() ? found->second : P<IFileType>();
}

P<IFileType> CFileTypesManager::remember(const std::string& key, P<IFileType> type) {
    std::lock_guard<std::mutex> lock(m_lock);
    // A lookup of another thread may have come first: everyone gets its answer.
    return m_cache.emplace(key, std::move(type)).first->second;
}

P<IFileType> CFileTypesManager::getFileType(const String& extension) {
    const std::string key = toUTF8Bytes(folded(extension));
    if (P<IFileType> type = cached(key))
        return type;
    os::SContentType content;
    if (!os::contentTypeOfExtension(toUTF8Bytes(extension), content) || content.description.empty())
        return nullptr;
    P<CFileType> type = makeType(extension, content);
    if (key == ".exe") {
        type->setIconIndex(-1);
        type->setIconURI(getIconFactory()->getStandardIconURI(2).get());
    } else if (type->getIconIndex() < 0) {
        type->setIconURI(getIconFactory()->getStandardIconURI(1).get());
    }
    return remember(key, type);
}

P<IFileType> CFileTypesManager::getFileTypeOfURI(const IURI* uri) {
    const String extension = folded(uri->getExtension());
    const bool folder = uri->isFolder();
    if (!folder && extension != String(u".exe") && extension != String(u".lnk"))
        return getFileType(extension);
    // Folders, programs and shortcuts have a type of their own per path.
    const std::string key = toUTF8Bytes(folded(uriToPathViaSystem(uri, 0)));
    if (!key.empty())
        if (P<IFileType> type = cached(key))
            return type;
    os::SContentType content;
    const bool known = folder ? os::contentTypeOfMimeType("inode/directory", content)
                              : os::contentTypeOfExtension(toUTF8Bytes(extension), content);
    if (!known)
        return nullptr;
    P<IFileType> type = makeType(extension, content);
    return key.empty() ? type : remember(key, type);
}

std::vector<P<IFileType>> CFileTypesManager::loadList() {
    std::vector<P<CFileType>> types;
    std::map<int32_t, std::vector<size_t>> index;
    for (const os::SExtensionGlob& glob : os::listExtensionGlobs()) {
        os::SContentType content;
        if (!os::contentTypeOfMimeType(glob.mimeType, content))
            continue;
        P<CFileType> type = makeType(fromUTF8Bytes(glob.extension), content);
        if (type->getPerceivedType() != kPerceivedUnknown)
            index[type->getPerceivedType()].push_back(types.size());
        types.push_back(type);
    }
    for (int32_t perceived : {kPerceivedImage, kPerceivedAudio, kPerceivedVideo, kPerceivedText,
                              kPerceivedCompressed, kPerceivedSystem}) {
        auto members = index.find(perceived);
        if (members == index.end())
            continue;
        P<CFileType> group = makeFileType();
        group->setTypeName(perceivedTypeName(perceived));
        group->setPerceivedType(perceived);
        group->setPerceivedTypeGroup(true);
        for (size_t position : members->second) {
            CFileType* member = types[position].get();
            if (group->getIconIndex() < 1)
                group->setIconIndex(member->getIconIndex());
            P<IConstEnum> extensions = member->getExtensions();
            while (extensions->hasNext()) {
                PC<IBase> extension;
                extensions->next(extension);
                if (auto* text = dynamic_cast<const IString*>(extension.get()))
                    group->addExtension(String(const_cast<IString*>(text)));
            }
        }
        types.push_back(group);
    }
    std::vector<P<IFileType>> list(types.begin(), types.end());
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_loaded) {
        m_list = list;
        m_loaded = true;
    }
    return m_list;
}

bool CFileTypesManager::enumerateFileTypes(IFileTypeCallback* callback, int32_t value) {
    std::vector<P<IFileType>> list;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_loaded)
            list = m_list;
    }
    if (list.empty())
        list = loadList();
    if (!callback)
        return true;
    for (const P<IFileType>& type : list)
        if (!callback->onFileType(type.get(), value))
            return false;
    return true;
}

P<IFileTypesManager> createFileTypesManager() { return newObject<CFileTypesManager>(); }

}  // namespace peru::win32
