// peru/gui/format/mng/mng_library.cpp: the callbacks every libmng handle shares.
#include "peru/gui/format/mng/mng_library.h"

#include <cstdlib>
#include <cstring>

namespace peru::gui::format::mng {

mng_ptr MNG_DECL allocateZeroed(mng_size_t length) { return std::calloc(1, length); }

void MNG_DECL freeMemory(mng_ptr pointer, mng_size_t /*length*/) { std::free(pointer); }

mng_bool MNG_DECL ignoreTrace(mng_handle, mng_int32, mng_int32, mng_pchar) { return MNG_TRUE; }

mng_bool MNG_DECL acceptStream(mng_handle) { return MNG_TRUE; }

String errorText(const char* text) {
    if (!text)
        return String("");
    return String::fromUTF8(text, int(std::strlen(text)));
}

}  // namespace peru::gui::format::mng
