// graphics/components/unicode_subsets.h: the named Unicode ranges that the
// symbol picker jumps to.
#pragma once

#include <cstddef>

#include "graphics_components_export.h"

namespace graphics::components {

struct SUnicodeSubset {
    const char* name;
    int first;
    int last;
};

/// The table, in the order the picker lists it (70 rows).
GRAPHICS_COMPONENTS_EXPORT const SUnicodeSubset* getUnicodeSubsets(size_t& count);
/// The first row whose range holds `code`; -1 when none does.
GRAPHICS_COMPONENTS_EXPORT int findUnicodeSubset(int code);

}  // namespace graphics::components
