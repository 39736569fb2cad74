// peru/i_file_type.h: a kind of file, as the desktop names it.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

class IConstEnum;
class IURI;

/// A file type: its name, its icon and the extensions that have it.
class PERU_EXPORT IFileType : public virtual IBase {
public:
    /// A new URI of its icon, or null when it has none.
    virtual P<IURI> getIconURI() = 0;
    virtual String getTypeName() = 0;
    /// The extensions (strings with their dot) in the order they were added.
    virtual P<IConstEnum> getExtensions() = 0;
};

}  // namespace peru
