// peru/text_cursors.cpp: argument cursors.
#include "peru/text_cursors.h"

#include <cstring>

#include "peru/char_encodings.h"
#include "peru/i_string.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru {

namespace {

template <class T>
int countSet(TCharSet<T>* set) {
    if (!set || !set->chars)
        raiseNullArgument("character set is null");
    if (set->count < 0) {
        int n = 0;
        while (set->chars[n] != 0)
            ++n;
        set->count = n;
    }
    return set->count;
}

}  // namespace

void raiseNullArgument(const char* what) {
    throw CInvalidArgError(String::fromUTF8(what, -1), String());
}

void startTextCursor(CCharCursor& cursor, const char16_t* text) {
    if (!text)
        raiseNullArgument("text is null");
    const ICharEncoding* encoding = getUTF16Encoding().get();
    cursor.startOver(text, encoding->getTerminatedByteLength(text), encoding);
}

void startTextCursor(CCharCursor& cursor, const char* text) {
    if (!text)
        raiseNullArgument("text is null");
    int length = static_cast<int>(std::strlen(text));
    cursor.startOver(text, length, getLatin1Encoding().get(), length);
}

void startTextCursor(CCharCursor& cursor, const IString* text) {
    if (!text)
        raiseNullArgument("string is null");
    cursor.startOver(*text);
}

void startSetCursor(CCharCursor& cursor, TCharSet<char16_t>* set) {
    int count = countSet(set);
    cursor.startOver(set->chars, 2 * count, getUTF16Encoding().get());
}

void startSetCursor(CCharCursor& cursor, TCharSet<unsigned char>* set) {
    int count = countSet(set);
    cursor.startOver(set->chars, count, getLatin1Encoding().get(), count);
}

void startSetCursor(CCharCursor& cursor, TCharSet<uint32_t>* set) {
    int count = countSet(set);
    cursor.startOver(set->chars, 4 * count, getUTF32Encoding().get(), count);
}

template <class T>
int countTextList(TTextList<T>* list) {
    if (!list || !list->items)
        raiseNullArgument("text list is null");
    if (list->count < 0) {
        int n = 0;
        while (list->items[n])
            ++n;
        list->count = n;
        return n;
    }
    for (int i = 0; i < list->count; ++i) {
        if (!list->items[i])
            raiseNullArgument("text list holds a null element");
    }
    return list->count;
}

template int countTextList(TTextList<const char16_t*>*);
template int countTextList(TTextList<const char*>*);
template int countTextList(TTextList<const IString*>*);

}  // namespace peru
