// peru/string_search.cpp: the forward and backward searches and the counts of
// `CString`.
#include "peru/string_scanner.h"
#include "peru/string_storage.h"
#include "peru/text_cursors.h"

namespace peru {

namespace {

// Adapter between the `CString` members and the scanner: it turns a text pointer into the cursor
// form that `CStringScanner` reads. `Text` is deduced as `const char16_t*`, `const char*` or
// `const IString*`, so one body serves the three text kinds of the find macro. The macro bodies
// call it unqualified from inside `CString` members, where class scope is looked up first; a
// `CString` member named `findText` would hide this template and break those calls.
template <class Text>
SStringPosition findText(const CString& self, Text text, SStringPosition start, bool exact) {
    // Needs to be a named local, because the scanner takes the cursor by non-const reference and
    // moves it while comparing. A fresh one for each call means that no scan state carries over
    // from one search to the next.
    CCharCursor cursor;
    // Overload resolution on the deduced `Text` picks how the characters are decoded. From here on
    // the search no longer depends on which text kind the caller passed.
    startTextCursor(cursor, text);
    // The temporary scanner keeps just a reference to `self` and ends with this statement. An
    // invalid `start` means the end of the string, not its beginning. In "One one", the text "ONE"
    // from index 1 gives index 4 when `exact` is false, since both sides are mapped to lower case;
    // with `exact` true there is no match.
    return CStringScanner(self).findText(cursor, start, exact);
}

// Backward counterpart of `findText`, used by the findLast macro for the same three text kinds.
// The third argument changes its meaning: it is an upper bound on where a match may begin, not the
// place where scanning sets out towards the end.
template <class Text>
SStringPosition findLastText(const CString& self, Text text, SStringPosition limit, bool exact) {
    // One cursor is enough although many places may be tried, because the primitive rewinds it
    // before each run.
    CCharCursor cursor;
    // The text is still read forwards in a backward search; just the candidate places in `self`
    // are taken from the back. So the cursor is set up exactly as for `findText`.
    startTextCursor(cursor, text);
    // The limit binds the first character of a match, not its last. In "ababab", the text "ab"
    // with a limit at index 2 gives index 2, although that match reaches index 3; a limit at index
    // 1 gives index 0. An invalid limit allows a match anywhere and gives index 4. `findText` of
    // the scanner takes the same argument types, so swapping the two would still compile and
    // silently reverse the direction.
    return CStringScanner(self).findLastText(cursor, limit, exact);
}

// Set form of the forward search: the elements are alternatives for a single character, not a
// sequence to match in order. `T` is the element type, which the macro supplies as `char16_t`,
// `unsigned char` or `uint32_t`. The in-set macro receives this function's name as its `Helper`
// argument, so the parameter order has to stay the same as in `findLastInSet`.
template <class T>
SStringPosition findInSet(const CString& self, TCharSet<T>* set, SStringPosition start,
                          int* matchIndex, bool exact) {
    // The same cursor type serves texts and sets, so its type does not tell which of the two it
    // holds. The scanner call below has to be one of the in-set primitives to give the elements
    // their meaning as alternatives.
    CCharCursor cursor;
    startSetCursor(cursor, set);
    // Two different indexes come out: the returned position lies in `self`, while `matchIndex`
    // concerns the set. The place in the string decides, not the order of the set. For "a,b;c"
    // from index 0 with the set {';', ','}, the result is index 1 and element 1, because the comma
    // comes first in the string even though it is second in the set.
    return CStringScanner(self).findInSet(cursor, start, matchIndex, exact);
}

// Backward set search, handed to the in-set macro as the `Helper` of the findLast members. Its
// signature mirrors `findInSet`, so the macro needs no case of its own for the direction.
template <class T>
SStringPosition findLastInSet(const CString& self, TCharSet<T>* set, SStringPosition limit,
                              int* matchIndex, bool exact) {
    CCharCursor cursor;
    // Filled before the scanner sees it, since the scanner receives just the cursor and has no
    // other access to the elements.
    startSetCursor(cursor, set);
    // For "a,b;c" with the set {';', ','}, an invalid limit gives index 3 and element 0. A limit
    // at index 2 shuts out the semicolon and gives index 1 and element 1.
    return CStringScanner(self).findLastInSet(cursor, limit, matchIndex, exact);
}

// Counts a text over the whole string; unlike the searches it takes no start, so a caller cannot
// restrict the range here. The count macro uses it for the three text kinds, while its character
// overload goes straight to `countChar` and needs no cursor.
template <class Text>
int countText(const CString& self, Text text, bool exact) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    // Matches do not overlap, and counting goes from the front: "aa" occurs 2 times in "aaaa", not
    // 3, and also 2 times in "aaaaa", where the last character is left over. An empty text gives 0
    // instead of matching at every place.
    return CStringScanner(self).countText(cursor, exact);
}

// Counts characters of `self` that belong to the set, for the same three element types as the set
// searches.
template <class T>
int countInSet(const CString& self, TCharSet<T>* set, bool exact) {
    CCharCursor cursor;
    startSetCursor(cursor, set);
    // `countText` of the scanner accepts the same arguments, so the choice of primitive alone
    // makes the elements alternatives. In "banana" the set {'a', 'n'} counts 5 characters, whereas
    // the text "an" counts 2 matches.
    return CStringScanner(self).countInSet(cursor, exact);
}

}  // namespace

// find and findIgnoreCase: a character, then the three text kinds.
#define PERU_FIND_FAMILY(Name, Exact)                                                              \
    SStringPosition CString::Name(uint32_t c, SStringPosition start) const {                       \
        return CStringScanner(*this).findChar(c, start, Exact);                                    \
    }                                                                                              \
    SStringPosition CString::Name(uint32_t c, int start) const {                                   \
        return CStringScanner(*this).findChar(c, getPosition(start), Exact);                       \
    }                                                                                              \
    SStringPosition CString::Name(const char16_t* text, SStringPosition start) const {             \
        return findText(*this, text, start, Exact);                                                \
    }                                                                                              \
    SStringPosition CString::Name(const char16_t* text, int start) const {                         \
        return findText(*this, text, getPosition(start), Exact);                                   \
    }                                                                                              \
    SStringPosition CString::Name(const char* text, SStringPosition start) const {                 \
        return findText(*this, text, start, Exact);                                                \
    }                                                                                              \
    SStringPosition CString::Name(const char* text, int start) const {                             \
        return findText(*this, text, getPosition(start), Exact);                                   \
    }                                                                                              \
    SStringPosition CString::Name(const IString* text, SStringPosition start) const {              \
        return findText(*this, text, start, Exact);                                                \
    }                                                                                              \
    SStringPosition CString::Name(const IString* text, int start) const {                          \
        return findText(*this, text, getPosition(start), Exact);                                   \
    }

// findLast and findLastIgnoreCase: the three text kinds, then a character.
#define PERU_FIND_LAST_FAMILY(Name, Exact)                                                         \
    SStringPosition CString::Name(const char16_t* text, SStringPosition start) const {             \
        return findLastText(*this, text, start, Exact);                                            \
    }                                                                                              \
    SStringPosition CString::Name(const char16_t* text, int start) const {                         \
        return findLastText(*this, text, getPosition(start), Exact);                               \
    }                                                                                              \
    SStringPosition CString::Name(const char* text, SStringPosition start) const {                 \
        return findLastText(*this, text, start, Exact);                                            \
    }                                                                                              \
    SStringPosition CString::Name(const char* text, int start) const {                             \
        return findLastText(*this, text, getPosition(start), Exact);                               \
    }                                                                                              \
    SStringPosition CString::Name(const IString* text, SStringPosition start) const {              \
        return findLastText(*this, text, start, Exact);                                            \
    }                                                                                              \
    SStringPosition CString::Name(const IString* text, int start) const {                          \
        return findLastText(*this, text, getPosition(start), Exact);                               \
    }                                                                                              \
    SStringPosition CString::Name(uint32_t c, SStringPosition start) const {                       \
        return CStringScanner(*this).findLastChar(c, start, Exact);                                \
    }                                                                                              \
    SStringPosition CString::Name(uint32_t c, int start) const {                                   \
        return CStringScanner(*this).findLastChar(c, getPosition(start), Exact);                   \
    }

// findAny, findLastAny and their IgnoreCase forms over the three list kinds.
#define PERU_FIND_ANY_FAMILY(Name, Primitive, Exact)                                               \
    SStringPosition CString::Name(TTextList<const char16_t*>* list, SStringPosition start,         \
                                  int* matchIndex) const {                                         \
        return CStringScanner(*this).Primitive(list, start, matchIndex, Exact);                    \
    }                                                                                              \
    SStringPosition CString::Name(TTextList<const char16_t*>* list, int start, int* matchIndex)    \
        const {                                                                                    \
        return CStringScanner(*this).Primitive(list, getPosition(start), matchIndex, Exact);       \
    }                                                                                              \
    SStringPosition CString::Name(TTextList<const char*>* list, SStringPosition start,             \
                                  int* matchIndex) const {                                         \
        return CStringScanner(*this).Primitive(list, start, matchIndex, Exact);                    \
    }                                                                                              \
    SStringPosition CString::Name(TTextList<const char*>* list, int start, int* matchIndex)        \
        const {                                                                                    \
        return CStringScanner(*this).Primitive(list, getPosition(start), matchIndex, Exact);       \
    }                                                                                              \
    SStringPosition CString::Name(TTextList<const IString*>* list, SStringPosition start,          \
                                  int* matchIndex) const {                                         \
        return CStringScanner(*this).Primitive(list, start, matchIndex, Exact);                    \
    }                                                                                              \
    SStringPosition CString::Name(TTextList<const IString*>* list, int start, int* matchIndex)     \
        const {                                                                                    \
        return CStringScanner(*this).Primitive(list, getPosition(start), matchIndex, Exact);       \
    }

// findAnyOf, findLastAnyOf and their IgnoreCase forms over the three set kinds.
#define PERU_FIND_IN_SET_FAMILY(Name, Helper, Exact)                                               \
    SStringPosition CString::Name(TCharSet<char16_t>* set, SStringPosition start, int* matchIndex) \
        const {                                                                                    \
        return Helper(*this, set, start, matchIndex, Exact);                                       \
    }                                                                                              \
    SStringPosition CString::Name(TCharSet<char16_t>* set, int start, int* matchIndex) const {     \
        return Helper(*this, set, getPosition(start), matchIndex, Exact);                          \
    }                                                                                              \
    SStringPosition CString::Name(TCharSet<unsigned char>* set, SStringPosition start,             \
                                  int* matchIndex) const {                                         \
        return Helper(*this, set, start, matchIndex, Exact);                                       \
    }                                                                                              \
    SStringPosition CString::Name(TCharSet<unsigned char>* set, int start, int* matchIndex)        \
        const {                                                                                    \
        return Helper(*this, set, getPosition(start), matchIndex, Exact);                          \
    }                                                                                              \
    SStringPosition CString::Name(TCharSet<uint32_t>* set, SStringPosition start, int* matchIndex) \
        const {                                                                                    \
        return Helper(*this, set, start, matchIndex, Exact);                                       \
    }                                                                                              \
    SStringPosition CString::Name(TCharSet<uint32_t>* set, int start, int* matchIndex) const {     \
        return Helper(*this, set, getPosition(start), matchIndex, Exact);                          \
    }

// Each line expands to a full overload set, and the signatures must match the declarations in
// `CString`. The `int` overloads turn the index into a position with `getPosition` and then run
// the same search as the `SStringPosition` ones. The last argument is `exact`: true compares
// characters as they are, false after lower-case mapping. For the any and in-set families the
// second argument fixes the direction, and the forward and backward functions accept the same
// call, so a findLast name paired with a forward function would compile and return the wrong
// match. List searches call the scanner directly because it takes the list itself.
PERU_FIND_FAMILY(find, true)
PERU_FIND_FAMILY(findIgnoreCase, false)
PERU_FIND_ANY_FAMILY(findAny, findAnyText, true)
PERU_FIND_IN_SET_FAMILY(findAnyOf, findInSet, true)
PERU_FIND_ANY_FAMILY(findAnyIgnoreCase, findAnyText, false)
PERU_FIND_IN_SET_FAMILY(findAnyOfIgnoreCase, findInSet, false)
PERU_FIND_LAST_FAMILY(findLast, true)
PERU_FIND_LAST_FAMILY(findLastIgnoreCase, false)
PERU_FIND_ANY_FAMILY(findLastAny, findLastAnyText, true)
PERU_FIND_IN_SET_FAMILY(findLastAnyOf, findLastInSet, true)
PERU_FIND_ANY_FAMILY(findLastAnyIgnoreCase, findLastAnyText, false)
PERU_FIND_IN_SET_FAMILY(findLastAnyOfIgnoreCase, findLastInSet, false)

#undef PERU_FIND_FAMILY
#undef PERU_FIND_LAST_FAMILY
#undef PERU_FIND_ANY_FAMILY
#undef PERU_FIND_IN_SET_FAMILY

#define PERU_COUNT_FAMILY(Name, Exact)                                                             \
    int CString::Name(const char16_t* text) const {                                                \
        return countText(*this, text, Exact);                                                      \
    }                                                                                              \
    int CString::Name(const char* text) const {                                                    \
        return countText(*this, text, Exact);                                                      \
    }                                                                                              \
    int CString::Name(const IString* text) const {                                                 \
        return countText(*this, text, Exact);                                                      \
    }                                                                                              \
    int CString::Name(uint32_t c) const {                                                          \
        return CStringScanner(*this).countChar(c, Exact);                                          \
    }

#define PERU_COUNT_ANY_FAMILY(Name, Exact)                                                         \
    int CString::Name(TTextList<const char16_t*>* list) const {                                    \
        return CStringScanner(*this).countAnyText(list, Exact);                                    \
    }                                                                                              \
    int CString::Name(TTextList<const char*>* list) const {                                        \
        return CStringScanner(*this).countAnyText(list, Exact);                                    \
    }                                                                                              \
    int CString::Name(TTextList<const IString*>* list) const {                                     \
        return CStringScanner(*this).countAnyText(list, Exact);                                    \
    }

#define PERU_COUNT_IN_SET_FAMILY(Name, Exact)                                                      \
    int CString::Name(TCharSet<char16_t>* set) const {                                             \
        return countInSet(*this, set, Exact);                                                      \
    }                                                                                              \
    int CString::Name(TCharSet<unsigned char>* set) const {                                        \
        return countInSet(*this, set, Exact);                                                      \
    }                                                                                              \
    int CString::Name(TCharSet<uint32_t>* set) const {                                             \
        return countInSet(*this, set, Exact);                                                      \
    }

PERU_COUNT_FAMILY(count, true)
PERU_COUNT_FAMILY(countIgnoreCase, false)
PERU_COUNT_ANY_FAMILY(countAny, true)
PERU_COUNT_IN_SET_FAMILY(countAnyOf, true)
PERU_COUNT_ANY_FAMILY(countAnyIgnoreCase, false)
PERU_COUNT_IN_SET_FAMILY(countAnyOfIgnoreCase, false)

#undef PERU_COUNT_FAMILY
#undef PERU_COUNT_ANY_FAMILY
#undef PERU_COUNT_IN_SET_FAMILY

}  // namespace peru
