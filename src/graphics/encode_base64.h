// graphics/encode_base64.h: the Base64 text that graphic documents embed
// pictures with (no "=" at the end). The padded form is peru/base64.h.
#pragma once

#include <cstdint>

#include "graphics_export.h"

namespace graphics {

/// The standard Base64 alphabet without "=" padding: (8 n + 5) / 6
/// characters for n bytes, zero-terminated, allocated with array new (the
/// caller frees it with delete[]). Null when the memory cannot be had, or for
/// a negative count or null bytes with a positive count.
GRAPHICS_EXPORT char* encodeBase64(const void* bytes, int32_t count);

}  // namespace graphics
