// peru/cp_char_encoding.cpp: the code page, read and written as UTF-8.
#include "peru/cp_char_encoding.h"

#include <cstring>

#include "peru/method_not_implemented_error.h"
#include "peru/string.h"
#include "peru/utf8_codec.h"

namespace peru {

namespace {

// Serves the code page by handing each forward operation to the shared UTF-8 functions, while
// every backward operation ends in this one raising helper. Callers are expected to ask
// `canDecodeBackward` before they walk a text from its end. Counting and forward batches work as
// for the other encodings: the inherited `countChars` relies on `getCharSize` and `findNextValid`
// here.
[[noreturn]] void raiseNoBackwardDecoding() {
    throw CMethodNotImplementedError(String());
}

}  // namespace

// Differs from the id of the UTF-8 encoding, so comparing ids tells the two apart even though
// their bytes agree.
uint32_t CCPCharEncoding::getId() const {
    return kCodePageEncodingId;
}

const char* CCPCharEncoding::getName() const {
    return "CodePage";
}

// UTF-8 needs at most four bytes, for code points from U+10000 up; U+20AC, for instance, takes
// three.
int CCPCharEncoding::getMaxCharSize() const {
    return 4;
}

int CCPCharEncoding::encodeChar(uint32_t codePoint, void* buffer, int bufferSize,
                                int position) const {
    return utf8Encode(codePoint, buffer, bufferSize, position);
}

int CCPCharEncoding::getEncodedSize(uint32_t codePoint) const {
    return utf8EncodedSize(codePoint);
}

int CCPCharEncoding::getCharSize(const void* buffer, int length, int position) const {
    return detail::utf8CharSize(buffer, length, position);
}

// Stops at the first zero byte and leaves it out of the length. The buffer must not be null and
// must contain such a byte, as no limit is passed.
int CCPCharEncoding::getTerminatedByteLength(const void* buffer) const {
    return static_cast<int>(std::strlen(static_cast<const char*>(buffer)));
}

int CCPCharEncoding::getByteOffsetOfChar(const void* buffer, int length, int n) const {
    return detail::utf8ByteOffsetOfChar(buffer, length, n);
}

int CCPCharEncoding::findNextValid(const void* buffer, int length, int position) const {
    return detail::utf8FindNextValid(buffer, length, position);
}

int CCPCharEncoding::decodeNext(uint32_t& codePoint, const void* buffer, int length,
                                int position) const {
    return utf8Decode(codePoint, buffer, length, position);
}

int CCPCharEncoding::decodeNextValid(uint32_t& codePoint, const void* buffer, int length,
                                     int position) const {
    return detail::utf8DecodeNextValid(codePoint, buffer, length, position);
}

bool CCPCharEncoding::canDecodeBackward() const {
    return false;
}

// The helper is marked as not returning, which is why this and the other backward methods need no
// return value.
int CCPCharEncoding::findPreviousValid(const void*, int, int) const {
    raiseNoBackwardDecoding();
}

int CCPCharEncoding::decodePrevious(uint32_t&, const void*, int, int) const {
    raiseNoBackwardDecoding();
}

int CCPCharEncoding::decodePreviousValid(uint32_t&, const void*, int, int) const {
    raiseNoBackwardDecoding();
}

// Passes the free decoder directly, so the loop makes no virtual call per character as the base
// version would.
int CCPCharEncoding::decodeManyForward(uint32_t* codePoints, int n, int& count, const void* buffer,
                                       int length, int position, int* positions) const {
    return decodeManyForwardWith(&detail::utf8DecodeNextValid, codePoints, n, count, buffer, length,
                                 position, positions);
}

// Raises even for `n` of 0, where the base loop would simply return the position.
int CCPCharEncoding::decodeManyBackward(uint32_t*, int, int&, const void*, int, int, int*) const {
    raiseNoBackwardDecoding();
}

}  // namespace peru
