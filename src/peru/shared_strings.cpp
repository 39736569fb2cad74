// peru/shared_strings.cpp: creators of the shared strings.
#include "peru/shared_strings.h"

#include "peru/cp_string.h"
#include "peru/global_obj_factory.h"
#include "peru/latin1_string.h"
#include "peru/null_string.h"
#include "peru/utf32_string.h"
#include "peru/utf8_string.h"
#include "peru/wchar_string.h"

namespace peru {

namespace {

const char kEmpty[1] = {0};
const char16_t kEmptyUTF16[1] = {0};
const uint32_t kEmptyUTF32[1] = {0};

P<IString> createEmptyString() {
    return newObject<CUTF8String>(kEmpty, -1, 0, EStorageMode::refer);
}

P<IString> createNullUTF8String() {
    return newObject<TNullString<unsigned char, CUTF8String>>(kEmpty, 0, 0, EStorageMode::copy);
}

P<IString> createNullUTF16String() {
    return newObject<TNullString<char16_t, CWCharString>>(kEmptyUTF16, 0, 0, EStorageMode::copy);
}

P<IString> createNullUTF32String() {
    return newObject<TNullString<uint32_t, CUTF32String>>(kEmptyUTF32, 0, EStorageMode::copy);
}

P<IString> createNullCodePageString() {
    return newObject<TNullString<unsigned char, CCPString>>(kEmpty, 0, 0, EStorageMode::copy);
}

P<IString> createNullLatin1String() {
    return newObject<TNullString<char, CLatin1String>>(kEmpty, 0, EStorageMode::copy);
}

}  // namespace

const P<IString>& getEmptyString() {
    static char key;
    return getGlobalObject<IString>(&key, &createEmptyString);
}

const P<IString>& getNullUTF8String() {
    static char key;
    return getGlobalObject<IString>(&key, &createNullUTF8String);
}

const P<IString>& getNullUTF16String() {
    static char key;
    return getGlobalObject<IString>(&key, &createNullUTF16String);
}

const P<IString>& getNullUTF32String() {
    static char key;
    return getGlobalObject<IString>(&key, &createNullUTF32String);
}

const P<IString>& getNullCodePageString() {
    static char key;
    return getGlobalObject<IString>(&key, &createNullCodePageString);
}

const P<IString>& getNullLatin1String() {
    static char key;
    return getGlobalObject<IString>(&key, &createNullLatin1String);
}

}  // namespace peru
