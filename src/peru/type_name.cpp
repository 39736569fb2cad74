// peru/type_name.cpp: demangling through the C++ runtime.
#include "peru/type_name.h"

#include <cstdlib>
#include <cxxabi.h>

#include "peru/string.h"

namespace peru {

// Demangles a type's name, falling back to the name as the runtime gives it when demangling fails.
String getTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || !demangled)
        return String::fromUTF8(type.name(), -1);
    // The text is read before the free below, since __cxa_demangle allocates its result with
    // malloc.
    String name = String::fromUTF8(demangled, -1);
    std::free(demangled);
    return name;
}

}  // namespace peru
