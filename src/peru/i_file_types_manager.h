// peru/i_file_types_manager.h: the file types the desktop knows.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

class IFileType;
class IURI;

/// Called by `IFileTypesManager::enumerateFileTypes` with each file type.
class PERU_EXPORT IFileTypeCallback {
public:
    /// False stops the enumeration.
    virtual bool onFileType(IFileType* type, int32_t value) = 0;

protected:
    ~IFileTypeCallback() = default;
};

/// File types by extension or URI, and the list of every known type grouped
/// by perceived type. The global object is reached through
/// `getFileTypesManager`.
class PERU_EXPORT IFileTypesManager : public virtual IBase {
public:
    /// Calls `callback` (may be null) with each file type and `value`; false
    /// when the callback stopped it.
    virtual bool enumerateFileTypes(IFileTypeCallback* callback, int32_t value) = 0;
    /// The type of files with `extension` (with its dot); null when the
    /// desktop knows none.
    virtual P<IFileType> getFileType(const String& extension) = 0;
    /// The type of the file or folder `uri` names; null when unknown.
    virtual P<IFileType> getFileTypeOfURI(const IURI* uri) = 0;
};

/// The process-wide file types manager (a global object of the registry).
PERU_EXPORT const P<IFileTypesManager>& getFileTypesManager();

}  // namespace peru
