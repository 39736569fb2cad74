// peru/utf32_string.cpp: UTF-32 strings.
#include "peru/utf32_string.h"

#include <climits>

#include "peru/char_encodings.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru {

namespace {

void deleteUnits(const void* buffer) {
    delete[] static_cast<const uint32_t*>(buffer);
}

int byteLengthOf(int count) {
    if (count > INT_MAX / 4)
        throw CInvalidArgError(String("text too long for a string"), String("CUTF32String"));
    return count < 0 ? count : 4 * count;
}

}  // namespace

CUTF32String::CUTF32String(const uint32_t* text, int count, EStorageMode mode)
    : CString(text, byteLengthOf(count), count, count == -1, getUTF32Encoding(), mode,
              &deleteUnits) {}

}  // namespace peru
