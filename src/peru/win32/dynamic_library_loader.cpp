// peru/win32/dynamic_library_loader.cpp: loading libraries by name.
#include "peru/win32/dynamic_library_loader.h"

#include "peru/win32/creators.h"
#include "peru/win32/dynamic_library.h"

namespace peru::win32 {

P<IDynamicLibrary> CDynamicLibraryLoader::loadLibrary(const String& name) {
    P<CDynamicLibrary> library = newObject<CDynamicLibrary>(name);
    if (!library->isLoaded())
        return nullptr;
    return library;
}

P<IDynamicLibraryLoader> createDynamicLibraryLoader() {
    return newObject<CDynamicLibraryLoader>();
}

}  // namespace peru::win32
