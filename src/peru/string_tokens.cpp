// peru/string_tokens.cpp: the token operations of `CString`; each token is a
// slice of the string.
#include "peru/string_scanner.h"
#include "peru/string_storage.h"
#include "peru/text_cursors.h"

namespace peru {

namespace {

template <class Text>
P<IString> tokenByText(const CString& self, SStringPosition& cursor, Text separator, bool exact) {
    CCharCursor text;
    startTextCursor(text, separator);
    return CStringScanner(self).nextTokenByText(cursor, text, exact);
}

template <class T>
P<IString> tokenInSet(const CString& self, SStringPosition& cursor, TCharSet<T>* set,
                      int* matchIndex, bool exact) {
    CCharCursor elements;
    startSetCursor(elements, set);
    return CStringScanner(self).nextTokenInSet(cursor, elements, matchIndex, exact);
}

}  // namespace

#define PERU_TOKEN_FAMILY(Name, Exact)                                                             \
    P<IString> CString::Name(SStringPosition& cursor, const char16_t* separator) const {           \
        return tokenByText(*this, cursor, separator, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, const char* separator) const {               \
        return tokenByText(*this, cursor, separator, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, const IString* separator) const {            \
        return tokenByText(*this, cursor, separator, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, uint32_t separator) const {                  \
        return CStringScanner(*this).nextTokenByChar(cursor, separator, Exact);                    \
    }

#define PERU_TOKEN_ANY_FAMILY(Name, Exact)                                                         \
    P<IString> CString::Name(SStringPosition& cursor, TTextList<const char16_t*>* list,            \
                             int* matchIndex) const {                                              \
        return CStringScanner(*this).nextTokenByAnyText(cursor, list, matchIndex, Exact);          \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, TTextList<const char*>* list,                \
                             int* matchIndex) const {                                              \
        return CStringScanner(*this).nextTokenByAnyText(cursor, list, matchIndex, Exact);          \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, TTextList<const IString*>* list,             \
                             int* matchIndex) const {                                              \
        return CStringScanner(*this).nextTokenByAnyText(cursor, list, matchIndex, Exact);          \
    }

#define PERU_TOKEN_IN_SET_FAMILY(Name, Exact)                                                      \
    P<IString> CString::Name(SStringPosition& cursor, TCharSet<char16_t>* set, int* matchIndex)    \
        const {                                                                                    \
        return tokenInSet(*this, cursor, set, matchIndex, Exact);                                  \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, TCharSet<unsigned char>* set,                \
                             int* matchIndex) const {                                              \
        return tokenInSet(*this, cursor, set, matchIndex, Exact);                                  \
    }                                                                                              \
    P<IString> CString::Name(SStringPosition& cursor, TCharSet<uint32_t>* set, int* matchIndex)    \
        const {                                                                                    \
        return tokenInSet(*this, cursor, set, matchIndex, Exact);                                  \
    }

PERU_TOKEN_FAMILY(nextToken, true)
PERU_TOKEN_FAMILY(nextTokenIgnoreCase, false)
PERU_TOKEN_ANY_FAMILY(nextTokenAny, true)
PERU_TOKEN_IN_SET_FAMILY(nextTokenAnyOf, true)
PERU_TOKEN_ANY_FAMILY(nextTokenAnyIgnoreCase, false)
PERU_TOKEN_IN_SET_FAMILY(nextTokenAnyOfIgnoreCase, false)

#undef PERU_TOKEN_FAMILY
#undef PERU_TOKEN_ANY_FAMILY
#undef PERU_TOKEN_IN_SET_FAMILY

}  // namespace peru
