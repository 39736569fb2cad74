// peru/win32/dynamic_library_loader.h: the platform's library loader.
#pragma once

#include "peru/i_dynamic_library_loader.h"
#include "peru/object.h"

namespace peru::win32 {

/// Loads libraries only from places the program chose: an absolute path is
/// loaded as given; a bare name is looked up in the program's folder, with
/// a Windows name mapped to its shared-object name ("quorvane.dll" and
/// "quorvane" -> "libquorvane.so"; "libx.so" stays). A relative path with a
/// folder is refused, and neither the current folder nor the system's search
/// path is ever searched. Made by `createDynamicLibraryLoader`; any thread.
class PERU_EXPORT CDynamicLibraryLoader : public CObject, public virtual IDynamicLibraryLoader {
public:
    P<IDynamicLibrary> loadLibrary(const String& name) override;
};

}  // namespace peru::win32
