// peru/win32/i_win32_dynamic_library.h: the platform's view of a library.
#pragma once

#include "peru/i_dynamic_library.h"

namespace peru::win32 {

class PERU_EXPORT IWin32DynamicLibrary : public virtual IDynamicLibrary {
public:
    /// The dlopen handle (null when loading failed); the caller must not
    /// close it.
    virtual void* getHandle() = 0;
};

}  // namespace peru::win32
