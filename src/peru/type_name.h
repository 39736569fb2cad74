// peru/type_name.h: readable names of C++ types for descriptions and errors.
#pragma once

#include <typeinfo>

#include "peru_export.h"

namespace peru {

class String;

/// The demangled, qualified name of the type ("peru::CObject"), without a
/// "class " prefix.
PERU_EXPORT String getTypeName(const std::type_info& type);

}  // namespace peru
