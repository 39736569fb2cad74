// peru/win32/content_type_cache.cpp: the per-extension content types.
#include "peru/win32/content_type_cache.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/system_image_list.h"

namespace peru::win32 {

namespace {

P<CContentTypeCache> createContentTypeCache() { return newObject<CContentTypeCache>(); }

}  // namespace

void addIconName(std::vector<std::string>& names, const std::string& name) {
    if (name.empty())
        return;
    for (const std::string& known : names)
        if (known == name)
            return;
    names.push_back(name);
}

CContentTypeCache::CContentTypeCache() = default;

CContentTypeCache::~CContentTypeCache() = default;

std::string CContentTypeCache::extensionOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= start || dot + 1 == path.size())
        return std::string();
    return path.substr(dot);
}

bool CContentTypeCache::lookUpExtension(const std::string& extension, SNamedContentType& type) {
    if (extension.empty())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_types.find(extension);
        if (found != m_types.end()) {
            type = found->second;
            return !type.description.empty();
        }
    }
    // Looked up outside the lock: another thread may do the same at once,
    // and both find the same answer.
    SNamedContentType named;
    os::SContentType content;
    if (os::contentTypeOfExtension(extension, content) && !content.description.empty()) {
        named.description = content.description;
        for (const std::string& name : content.iconNames)
            addIconName(named.iconNames, name);
        addIconName(named.iconNames, content.genericIconName);
        addIconName(named.iconNames, "text-x-generic");
        named.iconIndex = getSystemImageList()->indexOf(named.iconNames);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    type = m_types.emplace(extension, named).first->second;
    return !type.description.empty();
}

SNamedContentType CContentTypeCache::folderType() {
    // "/" ends no extension: the folders' key.
    const std::string key = "/";
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_types.find(key);
        if (found != m_types.end())
            return found->second;
    }
    SNamedContentType named;
    os::SContentType content;
    if (os::contentTypeOfMimeType("inode/directory", content))
        named.description = content.description;
    std::lock_guard<std::mutex> lock(m_lock);
    return m_types.emplace(key, named).first->second;
}

const P<CContentTypeCache>& getContentTypeCache() {
    static char key;
    return getGlobalObject<CContentTypeCache>(&key, &createContentTypeCache);
}

}  // namespace peru::win32
