// peru/string_scanner.h: the scanning loops that the comparison, search,
// count, token, replace and trim operations of `CString` share. Internal to
// this library.
#pragma once

#include <cstdint>

#include "peru/case_tables.h"
#include "peru/char_cursor.h"
#include "peru/p.h"
#include "peru/string_position.h"
#include "peru/text_list.h"

namespace peru {

class CString;
class IString;

/// Whether two characters are equal, after the lower-case mapping unless
/// `exact`.
inline bool sameChar(uint32_t a, uint32_t b, bool exact) {
    return a == b || (!exact && toLowerCaseChar(static_cast<int32_t>(a)) ==
                                    toLowerCaseChar(static_cast<int32_t>(b)));
}

inline uint32_t lowerChar(uint32_t c) {
    return static_cast<uint32_t>(toLowerCaseChar(static_cast<int32_t>(c)));
}

/// Runs the primitives over one string ("this string"); a text is read
/// through a forward cursor, which a primitive rewinds before each run; a set
/// through a cursor over its elements. Holds nothing; lives for one
/// operation. Raises nothing of its own.
class CStringScanner {
public:
    explicit CStringScanner(const CString& string) : m_string(string) {}

    /// -1, 0 or 1: this string from `start` against the text, at most `count`
    /// pairs (-1: no limit); with `prefix` a text that runs out first gives 0.
    int compareRun(CCharCursor& text, SStringPosition start, int count, bool prefix,
                   bool exact) const;
    /// Whether `compareRun` without prefix answers 0, with a quick length test.
    bool equalsAt(CCharCursor& text, SStringPosition start, int count, bool exact) const;

    /// The first match at or after `start` (invalid: the end).
    SStringPosition findText(CCharCursor& text, SStringPosition start, bool exact) const;
    /// The last match beginning at most at `limit`'s index (invalid: anywhere).
    SStringPosition findLastText(CCharCursor& text, SStringPosition limit, bool exact) const;
    SStringPosition findChar(uint32_t c, SStringPosition start, bool exact) const;
    SStringPosition findLastChar(uint32_t c, SStringPosition limit, bool exact) const;
    SStringPosition findInSet(CCharCursor& set, SStringPosition start, int* elementIndex,
                              bool exact) const;
    SStringPosition findLastInSet(CCharCursor& set, SStringPosition limit, int* elementIndex,
                                  bool exact) const;
    SStringPosition findNotChar(uint32_t c, bool exact) const;
    SStringPosition findLastNotChar(uint32_t c, bool exact) const;
    SStringPosition findNotInSet(CCharCursor& set, bool exact) const;
    SStringPosition findLastNotInSet(CCharCursor& set, bool exact) const;
    /// The index of the first element equal to `c`, reading the set from where
    /// it stands; -1 when none is.
    static int indexInSet(CCharCursor& set, uint32_t c, bool exact);

    /// Non-overlapping matches from the start; 0 for an empty text.
    int countText(CCharCursor& text, bool exact) const;
    int countInSet(CCharCursor& set, bool exact) const;
    int countChar(uint32_t c, bool exact) const;

    /// The earliest (latest) match of any text of the list, the earliest text
    /// winning a tie; `listIndex` (may be null) receives its index or -1, and
    /// `matchLength` (may be null) its length in characters.
    template <class T>
    SStringPosition findAnyText(TTextList<T>* list, SStringPosition start, int* listIndex,
                                bool exact, int* matchLength = nullptr) const;
    template <class T>
    SStringPosition findLastAnyText(TTextList<T>* list, SStringPosition limit, int* listIndex,
                                    bool exact) const;
    /// Repeated `findAnyText`; 0 when the list holds an empty text.
    template <class T>
    int countAnyText(TTextList<T>* list, bool exact) const;

    /// The token steps: the slice from `cursor` to the next separator (null
    /// when the cursor is invalid); the cursor moves past the separator or
    /// becomes invalid. An empty separator never matches, so the rest of the
    /// text is one token.
    P<IString> nextTokenByText(SStringPosition& cursor, CCharCursor& text, bool exact) const;
    P<IString> nextTokenByChar(SStringPosition& cursor, uint32_t c, bool exact) const;
    P<IString> nextTokenInSet(SStringPosition& cursor, CCharCursor& set, int* elementIndex,
                              bool exact) const;
    template <class T>
    P<IString> nextTokenByAnyText(SStringPosition& cursor, TTextList<T>* list, int* listIndex,
                                  bool exact) const;

    /// Sums the encoded sizes of the text's characters in `encoding` and
    /// counts them; false when one cannot be encoded (size 0). With
    /// `skipUnencodable` such characters are left out instead.
    static bool measureText(CCharCursor& text, const CString& target, int& byteCount,
                            int& charCount, bool skipUnencodable);
    /// Writes the text's characters from `position`; the position after them.
    static int encodeText(CCharCursor& text, const CString& target, uint8_t* buffer, int size,
                          int position);

private:
    template <class Test>
    SStringPosition findFirst(SStringPosition start, Test test) const;
    template <class Test>
    SStringPosition findLast(SStringPosition limit, Test test) const;

    const CString& m_string;
};

/// The bytes `c` takes in `target`'s encoding when inserted by a building
/// operation; 0 when the encoding cannot hold it. Latin-1 holds nothing above
/// U+00FF here, so such text switches the operation to UTF-8 instead of
/// turning into "?".
int insertedCharSize(const CString& target, uint32_t c);

}  // namespace peru
