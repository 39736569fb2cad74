// peru/string_compare.cpp: comparison, equality, prefixes, suffixes and
// collation of `CString`.
#include <vector>

#include "peru/string.h"
#include "peru/string_scanner.h"
#include "peru/string_storage.h"
#include "peru/text_cursors.h"
#include "peru/win32/os/collation.h"

namespace peru {

namespace {

// The cursor walks the given text while the scanner walks this string, and compareRun yields their
// order as an int. The type of text only decides which startTextCursor is picked, so one body
// serves UTF-16, narrow and IString arguments, and no converted copy is made here.
template <class Text>
int compareText(const CString& self, Text text, SStringPosition start, int count, bool exact) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    return CStringScanner(self).compareRun(cursor, start, count, false, exact);
}

// Set up like compareText, but it asks equalsAt, which answers only whether the texts match and
// gives no order.
template <class Text>
bool equalsText(const CString& self, Text text, SStringPosition start, int count, bool exact) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    return CStringScanner(self).equalsAt(cursor, start, count, exact);
}

// This is the one call that passes true as the fourth argument of compareRun. Together with the
// count of -1 it asks for a prefix match, so text left over in this string after the prefix still
// gives 0.
template <class Text>
bool startsWithText(const CString& self, Text text, SStringPosition start, bool exact) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    return CStringScanner(self).compareRun(cursor, start, -1, true, exact) == 0;
}

// Finds where the suffix would have to begin, then compares just that tail with it.
template <class Text>
bool endsWithText(const CString& self, Text text, bool exact) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    // The suffix is counted in characters, the unit getLength and getPosition work in. A byte
    // count would put the start in the wrong place for wider encodings.
    int n = cursor.getCountFromStart();
    int length = self.getLength();
    // This test must come before the subtraction: a length of 2 and a suffix of 5 would otherwise
    // ask for position -3.
    if (length < n)
        return false;
    // With a length of 10 and a suffix of 3 the comparison starts at character 7 and covers 3
    // characters. An empty suffix starts at the very end and covers none.
    return CStringScanner(self).compareRun(cursor, self.getPosition(length - n), n, false, exact) ==
           0;
}

/// The zero-terminated code points of a text (a zero inside ends it for the
/// collation, as it would end a wide C string).
std::vector<uint32_t> codePointsOf(const IString& text) {
    // The extra place is for the closing zero, so the push_back after the loop need not grow the
    // vector.
    std::vector<uint32_t> points;
    points.reserve(text.getLength() + 1);
    CCharCursor cursor;
    cursor.startOver(text);
    uint32_t c;
    // The cursor decodes whatever encoding the text has, so both sides of a collation arrive in
    // the same form. An empty text skips the loop and leaves just the zero.
    while (cursor.next(c))
        points.push_back(c);
    // collateCodePoints gets bare pointers without lengths, so this zero is its only sign of where
    // the text ends. "ab" is handed over as 0x61, 0x62, 0.
    points.push_back(0);
    return points;
}

// The shared end of the collate overloads. The first string is a reference and needs no test; the
// second may come straight from a caller, so it is tested before it is dereferenced.
int collateStrings(const IString& first, const IString* second) {
    if (!second)
        raiseNullArgument("string is null");
    // Both vectors are temporaries that live until the end of the full expression, so the data
    // pointers stay valid during the call. They must not be stored and used after it.
    return win32::os::collateCodePoints(codePointsOf(first).data(), codePointsOf(*second).data());
}

}  // namespace

// Defines six overloads: three kinds of text, each with a start given as a position or as a
// character index. An index is turned into a position by getPosition first, so both forms end in
// the same compareText call. Exact is fixed for each name, which keeps the case-sensitive and
// case-ignoring families alike.
#define PERU_COMPARE_FAMILY(Name, Exact)                                                           \
    int CString::Name(const char16_t* text, SStringPosition start, int count) const {              \
        return compareText(*this, text, start, count, Exact);                                      \
    }                                                                                              \
    int CString::Name(const char16_t* text, int start, int count) const {                          \
        return compareText(*this, text, getPosition(start), count, Exact);                         \
    }                                                                                              \
    int CString::Name(const char* text, SStringPosition start, int count) const {                  \
        return compareText(*this, text, start, count, Exact);                                      \
    }                                                                                              \
    int CString::Name(const char* text, int start, int count) const {                              \
        return compareText(*this, text, getPosition(start), count, Exact);                         \
    }                                                                                              \
    int CString::Name(const IString* text, SStringPosition start, int count) const {               \
        return compareText(*this, text, start, count, Exact);                                      \
    }                                                                                              \
    int CString::Name(const IString* text, int start, int count) const {                           \
        return compareText(*this, text, getPosition(start), count, Exact);                         \
    }

// The same six signatures as the compare family, but with a bool result from equalsText.
#define PERU_EQUALS_FAMILY(Name, Exact)                                                            \
    bool CString::Name(const char16_t* text, SStringPosition start, int count) const {             \
        return equalsText(*this, text, start, count, Exact);                                       \
    }                                                                                              \
    bool CString::Name(const char16_t* text, int start, int count) const {                         \
        return equalsText(*this, text, getPosition(start), count, Exact);                          \
    }                                                                                              \
    bool CString::Name(const char* text, SStringPosition start, int count) const {                 \
        return equalsText(*this, text, start, count, Exact);                                       \
    }                                                                                              \
    bool CString::Name(const char* text, int start, int count) const {                             \
        return equalsText(*this, text, getPosition(start), count, Exact);                          \
    }                                                                                              \
    bool CString::Name(const IString* text, SStringPosition start, int count) const {              \
        return equalsText(*this, text, start, count, Exact);                                       \
    }                                                                                              \
    bool CString::Name(const IString* text, int start, int count) const {                          \
        return equalsText(*this, text, getPosition(start), count, Exact);                          \
    }

// Takes no count: the prefix itself decides how much is compared. An index as start asks whether
// the text stands at that character, not only at the beginning.
#define PERU_STARTS_WITH_FAMILY(Name, Exact)                                                       \
    bool CString::Name(const char16_t* text, SStringPosition start) const {                        \
        return startsWithText(*this, text, start, Exact);                                          \
    }                                                                                              \
    bool CString::Name(const char16_t* text, int start) const {                                    \
        return startsWithText(*this, text, getPosition(start), Exact);                             \
    }                                                                                              \
    bool CString::Name(const char* text, SStringPosition start) const {                            \
        return startsWithText(*this, text, start, Exact);                                          \
    }                                                                                              \
    bool CString::Name(const char* text, int start) const {                                        \
        return startsWithText(*this, text, getPosition(start), Exact);                             \
    }                                                                                              \
    bool CString::Name(const IString* text, SStringPosition start) const {                         \
        return startsWithText(*this, text, start, Exact);                                          \
    }                                                                                              \
    bool CString::Name(const IString* text, int start) const {                                     \
        return startsWithText(*this, text, getPosition(start), Exact);                             \
    }

// Three overloads are enough here, since the start follows from the two lengths and cannot be
// chosen by the caller.
#define PERU_ENDS_WITH_FAMILY(Name, Exact)                                                         \
    bool CString::Name(const char16_t* text) const {                                               \
        return endsWithText(*this, text, Exact);                                                   \
    }                                                                                              \
    bool CString::Name(const char* text) const {                                                   \
        return endsWithText(*this, text, Exact);                                                   \
    }                                                                                              \
    bool CString::Name(const IString* text) const {                                                \
        return endsWithText(*this, text, Exact);                                                   \
    }

// The second argument is Exact: true compares case as it stands, false ignores it. Each name must
// have the signatures its macro defines declared in CString, so a changed signature has to be
// changed in both places.
PERU_COMPARE_FAMILY(compare, true)
PERU_COMPARE_FAMILY(compareIgnoreCase, false)
PERU_EQUALS_FAMILY(equals, true)
PERU_EQUALS_FAMILY(equalsIgnoreCase, false)
PERU_STARTS_WITH_FAMILY(startsWith, true)
PERU_STARTS_WITH_FAMILY(startsWithIgnoreCase, false)
PERU_ENDS_WITH_FAMILY(endsWith, true)
PERU_ENDS_WITH_FAMILY(endsWithIgnoreCase, false)

#undef PERU_COMPARE_FAMILY
#undef PERU_EQUALS_FAMILY
#undef PERU_STARTS_WITH_FAMILY
#undef PERU_ENDS_WITH_FAMILY

int CString::collate(const char16_t* text) const {
    // Tested here because referUTF16 would turn a null pointer into the null string, and the
    // collation would then go on without raising.
    if (!text)
        raiseNullArgument("text is null");
    // The text is only referred to, not copied. The temporary String lives until the whole return
    // expression is done, so the pointer from get stays valid throughout the call.
    return collateStrings(*this, String::referUTF16(text, -1).get());
}

int CString::collate(const char* text) const {
    if (!text)
        raiseNullArgument("text is null");
    // Narrow text is read in the system code page here, not as Latin-1.
    return collateStrings(*this, String::fromCodePage(text, -1).get());
}

// Has no null test of its own, as collateStrings makes it.
int CString::collate(const IString* text) const {
    return collateStrings(*this, text);
}

int CString::collateIgnoreCase(const char16_t* text) const {
    if (!text)
        raiseNullArgument("text is null");
    // Wraps the text and passes it to the IString overload below, so lower-casing happens in one
    // place for the three kinds of text.
    return collateIgnoreCase(String::referUTF16(text, -1).get());
}

int CString::collateIgnoreCase(const char* text) const {
    if (!text)
        raiseNullArgument("text is null");
    // The text is decoded as code page before it is lower-cased, so the case mapping works on real
    // characters and not on single bytes.
    return collateIgnoreCase(String::fromCodePage(text, -1).get());
}

int CString::collateIgnoreCase(const IString* text) const {
    // This test cannot be left to collateStrings, because text is dereferenced for its lower-case
    // form before that call.
    if (!text)
        raiseNullArgument("string is null");
    // Case is removed by lower-casing both sides and then using the ordinary collation, so "ABC"
    // and "abc" are collated as the same text. The two pointers hold the lower-case strings until
    // the collation has returned; the originals are not changed.
    P<IString> first = toLowerCase();
    P<IString> second = text->toLowerCase();
    return collateStrings(*first, second.get());
}

}  // namespace peru
