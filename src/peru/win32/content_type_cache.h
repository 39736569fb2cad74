// peru/win32/content_type_cache.h: what file names with one extension, and
// folders, are, looked up in the content-type database once per process, so
// that listing a large folder costs no more than reading its entries.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "peru/object.h"
#include "peru/p.h"

namespace peru::win32 {

/// The type a name alone gives: description and theme icon names (most
/// specific first, ending in the generic document), with the icon's index in
/// the system image list.
struct SNamedContentType {
    std::string description;
    std::vector<std::string> iconNames;
    int32_t iconIndex = -1;
};

/// A global object (`getContentTypeCache`); any thread, guarded by its own
/// mutex. Raises nothing.
class PERU_EXPORT CContentTypeCache : public CObject {
public:
    CContentTypeCache();
    ~CContentTypeCache() override;

    /// The type of files named "*<extension>" (with its dot, letter case
    /// kept); false when the name does not decide it (no extension, one the
    /// database does not know, or one shared by several types), so that the
    /// content must be read.
    bool lookUpExtension(const std::string& extension, SNamedContentType& type);
    /// The type of folders.
    SNamedContentType folderType();
    /// The extension of the last name of `path` with its dot; empty for none
    /// (a leading dot starts no extension).
    static std::string extensionOf(const std::string& path);

private:
    std::mutex m_lock;  // guards m_types
    /// Per extension; an empty description marks one the name does not decide.
    std::map<std::string, SNamedContentType> m_types;
};

PERU_EXPORT const P<CContentTypeCache>& getContentTypeCache();

/// Appends a theme icon name unless it is empty or listed already.
PERU_EXPORT void addIconName(std::vector<std::string>& names, const std::string& name);

}  // namespace peru::win32
