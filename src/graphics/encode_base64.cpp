// graphics/encode_base64.cpp: unpadded Base64 through the base library's
// encoder, which has the same alphabet and length rule.
#include "graphics/encode_base64.h"

#include "peru/base64.h"

namespace graphics {

char* encodeBase64(const void* bytes, int32_t count) {
    return peru::base64EncodeUnpadded(bytes, count);
}

}  // namespace graphics
