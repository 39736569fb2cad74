// peru/i_dynamic_library_loader.h: loading shared libraries by name.
#pragma once

#include "peru/i_base.h"
#include "peru/i_dynamic_library.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// The process-wide loader, reached through `getDynamicLibraryLoader`
/// (dynamic_library_loader.h). Any thread may use it.
class PERU_EXPORT IDynamicLibraryLoader : public virtual IBase {
public:
    /// The library, or null when it (or a library it needs) cannot be
    /// loaded; never raises for a missing file.
    virtual P<IDynamicLibrary> loadLibrary(const String& name) = 0;
};

}  // namespace peru
