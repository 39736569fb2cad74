// peru/i_dynamic_library.h: a loaded shared library.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {

/// Stays loaded while a reference exists; the last release unloads it.
/// Any thread may use it.
class PERU_EXPORT IDynamicLibrary : public virtual IBase {
public:
    /// The address of an exported function, null when there is none. The
    /// address is valid only while the caller holds this object.
    virtual void* getSymbol(const String& name) = 0;
    virtual bool isLoaded() = 0;
};

}  // namespace peru
