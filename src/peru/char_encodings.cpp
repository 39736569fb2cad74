// peru/char_encodings.cpp: creators and accessors of the encoding objects.
#include "peru/char_encodings.h"

#include "peru/cp_char_encoding.h"
#include "peru/global_obj_factory.h"
#include "peru/latin1_char_encoding.h"
#include "peru/utf16_char_encoding.h"
#include "peru/utf32_char_encoding.h"
#include "peru/utf8_char_encoding.h"

namespace peru {

namespace {

// Makes each of the five encodings through one factory template, so that all creators have the
// same plain function signature. An accessor passes its creator to `getGlobalObject` together with
// the address of its own static `key`; only that address matters, not the value stored there.
template <class T>
P<ICharEncoding> createEncoding() {
    return newObject<T>();
}

}  // namespace

const P<ICharEncoding>& getUTF8Encoding() {
    static char key;
    return getGlobalObject<ICharEncoding>(&key, &createEncoding<CUTF8CharEncoding>);
}

const P<ICharEncoding>& getUTF16Encoding() {
    static char key;
    return getGlobalObject<ICharEncoding>(&key, &createEncoding<CUTF16CharEncoding>);
}

const P<ICharEncoding>& getUTF32Encoding() {
    static char key;
    return getGlobalObject<ICharEncoding>(&key, &createEncoding<CUTF32CharEncoding>);
}

// Has a key of its own, so it is an object separate from the UTF-8 encoding although both work on
// UTF-8 bytes.
const P<ICharEncoding>& getCodePageEncoding() {
    static char key;
    return getGlobalObject<ICharEncoding>(&key, &createEncoding<CCPCharEncoding>);
}

const P<ICharEncoding>& getLatin1Encoding() {
    static char key;
    return getGlobalObject<ICharEncoding>(&key, &createEncoding<CLatin1CharEncoding>);
}

}  // namespace peru
