// peru/win32/file_types_manager.h: file types from the shared MIME database.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "peru/i_file_types_manager.h"
#include "peru/object.h"

namespace peru::win32 {

class CFileType;

/// The localised name of a perceived type ("Image Files" ...); the null
/// String for numbers without one.
PERU_EXPORT String perceivedTypeName(int32_t perceivedType);

/// File types as the desktop's shared MIME database (shared-mime-info, read
/// through GIO) describes them: the type name is the content type's
/// description, the icon an entry of the system image list with the content
/// type's theme icon names, the perceived type follows the content type's
/// generic icon (image, audio, video, package, executable) or its being
/// text. ".exe" files get the standard program icon. Answers are cached
/// under the lower-case extension (or path) for the life of the manager;
/// misses are asked again. The enumeration lists every "*.ext" glob of the
/// database sorted by extension, then one group per perceived type that has
/// members. The global object (`peru::getFileTypesManager`); any thread,
/// guarded by its own mutex; callbacks run without it.
class PERU_EXPORT CFileTypesManager : public CObject, public virtual IFileTypesManager {
public:
    CFileTypesManager();
    ~CFileTypesManager() override;

    bool enumerateFileTypes(IFileTypeCallback* callback, int32_t value) override;
    P<IFileType> getFileType(const String& extension) override;
    P<IFileType> getFileTypeOfURI(const IURI* uri) override;

private:
    P<IFileType> cached(const std::string& key);
    P<IFileType> remember(const std::string& key, P<IFileType> type);
    std::vector<P<IFileType>> loadList();

    std::mutex m_lock;  // guards m_loaded, m_list and m_cache
    bool m_loaded = false;
    std::vector<P<IFileType>> m_list;
    std::map<std::string, P<IFileType>> m_cache;  // by the lower-case UTF-8 key
};

}  // namespace peru::win32
