// peru/win32/dynamic_library.h: one loaded shared library.
#pragma once

#include "peru/object.h"
#include "peru/win32/i_win32_dynamic_library.h"

namespace peru::win32 {

/// Loads its library in the constructor (see `CDynamicLibraryLoader` for
/// the names taken) and unloads it in the destructor. The system counts the
/// loads, so two objects of one library keep it mapped until both are gone.
/// Any thread may use it.
class PERU_EXPORT CDynamicLibrary : public CObject, public virtual IWin32DynamicLibrary {
public:
    explicit CDynamicLibrary(const String& name);
    ~CDynamicLibrary() override;

    void* getSymbol(const String& name) override;
    bool isLoaded() override;
    void* getHandle() override;

private:
    void* m_handle;
};

}  // namespace peru::win32
