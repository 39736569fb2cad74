// peru/string_trim.cpp: trimming by a character or a character set. Results
// are slices of the string, or an empty Latin-1 string over a static empty
// text when no character is left.
#include "peru/char_encodings.h"
#include "peru/string_scanner.h"
#include "peru/string_storage.h"
#include "peru/text_cursors.h"

namespace peru {

namespace {

P<IString> emptyLatin1String() {
    static const char kEmpty[1] = {0};
    return CString::create(kEmpty, 0, 0, false, getLatin1Encoding(), EStorageMode::refer);
}

/// `findFirstKept` and `findLastKept` answer the first and the last character
/// that is not trimmed.
template <class FindFirst, class FindLast>
P<IString> trimBy(const CString& self, bool leading, bool trailing, FindFirst findFirstKept,
                  FindLast findLastKept) {
    SStringPosition from;
    SStringPosition to = SStringPosition::invalid();
    if (leading) {
        from = findFirstKept();
        if (!from.isValid())
            return emptyLatin1String();
    }
    if (trailing) {
        SStringPosition last = findLastKept();
        if (!last.isValid())
            return emptyLatin1String();
        to = self.movePosition(last, 1);
    }
    return self.substring(from, to);
}

P<IString> trimChar(const CString& self, uint32_t c, bool leading, bool trailing, bool exact) {
    CStringScanner scanner(self);
    return trimBy(
        self, leading, trailing, [&] { return scanner.findNotChar(c, exact); },
        [&] { return scanner.findLastNotChar(c, exact); });
}

template <class T>
P<IString> trimSet(const CString& self, TCharSet<T>* set, bool leading, bool trailing, bool exact) {
    CCharCursor cursor;
    startSetCursor(cursor, set);
    CStringScanner scanner(self);
    return trimBy(
        self, leading, trailing, [&] { return scanner.findNotInSet(cursor, exact); },
        [&] { return scanner.findLastNotInSet(cursor, exact); });
}

}  // namespace

#define PERU_TRIM_FAMILY(Name, Leading, Trailing, Exact)                                           \
    P<IString> CString::Name(uint32_t c) const {                                                   \
        return trimChar(*this, c, Leading, Trailing, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<char16_t>* set) const {                                      \
        return trimSet(*this, set, Leading, Trailing, Exact);                                      \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<unsigned char>* set) const {                                 \
        return trimSet(*this, set, Leading, Trailing, Exact);                                      \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<uint32_t>* set) const {                                      \
        return trimSet(*this, set, Leading, Trailing, Exact);                                      \
    }

PERU_TRIM_FAMILY(trim, true, true, true)
PERU_TRIM_FAMILY(trimIgnoreCase, true, true, false)
PERU_TRIM_FAMILY(trimStart, true, false, true)
PERU_TRIM_FAMILY(trimStartIgnoreCase, true, false, false)
PERU_TRIM_FAMILY(trimEnd, false, true, true)
PERU_TRIM_FAMILY(trimEndIgnoreCase, false, true, false)

#undef PERU_TRIM_FAMILY

}  // namespace peru
