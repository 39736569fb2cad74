// peru/string_scanner.cpp: the scanning primitives.
#include "peru/string_scanner.h"

#include "peru/string_storage.h"
#include "peru/text_cursors.h"

namespace peru {

// Searches, compares, counts and splits the characters of one string, `m_string`, and measures and
// encodes text meant for a `CString`. A cursor over `m_string` is often paired with one over a
// search text or set; the latter belongs to the caller and is rewound and moved, so its place
// afterwards means nothing. `findFirst` and `findLast` carry the single-character searches and
// `findText` the text searches; text counting and the token methods repeat them from behind each
// match. An invalid `SStringPosition` as a result means no match. `measureText` gives the size
// that `encodeText` fills.
int insertedCharSize(const CString& target, uint32_t c) {
    const ICharEncoding* encoding = target.encoding();
    // Latin-1 has no form for a code above 0xFF, and 0 tells the callers so: 0x20AC gives 0 here,
    // while 0xE9 goes on to the encoding.
    if (c > 0xFF && encoding->getId() == kLatin1EncodingId)
        return 0;
    return encoding->getEncodedSize(c);
}

// Walks both sides in step and answers -1, 0 or 1 as this string sorts before, with or after
// `text`. A `count` of -1 means until one side ends. Without `exact` the order follows the lowered
// characters: "a" against "B" gives 1 when exact (97 > 66) and -1 when not (97 < 98).
int CStringScanner::compareRun(CCharCursor& text, SStringPosition start, int count, bool prefix,
                               bool exact) const {
    CCharCursor self;
    self.startOver(m_string, start);
    text.rewind();
    uint32_t t;
    uint32_t s;
    for (int i = 0; count == -1 || i < count; ++i) {
        // The text ended first. That is a match for a prefix test; otherwise any character left
        // here makes this string the greater one, so "abc" against "ab" gives 0 or 1.
        if (!text.next(t))
            return prefix ? 0 : (self.next(s) ? 1 : 0);
        if (!self.next(s))
            return -1;
        if (s != t) {
            if (!exact) {
                s = lowerChar(s);
                t = lowerChar(t);
                if (s == t)
                    continue;
            }
            return s < t ? -1 : 1;
        }
    }
    return 0;
}

bool CStringScanner::equalsAt(CCharCursor& text, SStringPosition start, int count,
                              bool exact) const {
    // Refuses early when fewer characters are left than the text has. This holds just for an
    // unlimited comparison: with a count of 2, "ab" still equals "abc". A remainder that is too
    // long is left to `compareRun`.
    if (count == -1 && text.isTotalKnown()) {
        int left = start.isValid() ? m_string.getLength() - start.charIndex : 0;
        if (left < text.getCountFromStart())
            return false;
    }
    return compareRun(text, start, count, false, exact) == 0;
}

SStringPosition CStringScanner::findText(CCharCursor& text, SStringPosition start,
                                         bool exact) const {
    // An invalid start stands for the end of the text, where just an empty search text can match.
    if (!start.isValid())
        start = SStringPosition(m_string.getLength(), m_string.getByteLength());
    if (text.isTotalKnown() && text.getCountFromStart() > m_string.getLength() - start.charIndex)
        return SStringPosition::invalid();
    text.rewind();
    uint32_t first;
    // An empty text matches at `start` itself. Callers that step on by the match length have to
    // exclude this case, or they would never advance.
    if (!text.next(first))
        return start;
    if (!exact)
        first = lowerChar(first);
    CCharCursor candidates;
    candidates.startOver(m_string, start);
    uint32_t c;
    while (candidates.next(c)) {
        if (c != first && (exact || lowerChar(c) != first))
            continue;
        // The check runs on a copy, so `candidates` stays on the possible start and a mismatch
        // resumes with the very next character. For "aab" in "aaab", the candidate at 0 fails on
        // its third character and the one at 1 succeeds.
        CCharCursor rest = candidates;
        text.rewind();
        // Moves `text` on to its second character, but also overwrites `first` with the unlowered
        // form, which is why it is lowered again for later candidates.
        text.next(first);
        if (!exact)
            first = lowerChar(first);
        uint32_t t;
        uint32_t s;
        bool matched = true;
        while (text.next(t)) {
            // This string ended inside the text. Later candidates have even fewer characters left,
            // so the whole search is over.
            if (!rest.next(s))
                return SStringPosition::invalid();
            if (!sameChar(s, t, exact)) {
                matched = false;
                break;
            }
        }
        if (matched)
            return candidates.getPosition();
    }
    return SStringPosition::invalid();
}

// Repeats the forward search from one character after each match and keeps the last one allowed.
// Overlapping matches count: "aa" in "aaa" is found at 0, then at 1, which is the answer. `limit`
// bounds where a match starts, not where it ends.
SStringPosition CStringScanner::findLastText(CCharCursor& text, SStringPosition limit,
                                             bool exact) const {
    int length = m_string.getLength();
    // The last index at which the whole text still fits: 6 characters and a text of 2 give 4. A
    // negative value means the text is longer than this string.
    int last = length - text.getCountFromStart();
    if (limit.isValid() && limit.charIndex < last)
        last = limit.charIndex;
    if (last < 0)
        return SStringPosition::invalid();
    // Reached just by an empty text with no limit before the end; it matches behind the last
    // character.
    if (last == length)
        return SStringPosition(length, m_string.getByteLength());
    SStringPosition best = SStringPosition::invalid();
    SStringPosition from;
    for (;;) {
        SStringPosition match = findText(text, from, exact);
        if (!match.isValid() || match.charIndex > last)
            break;
        best = match;
        from = m_string.movePosition(match, 1);
        if (!from.isValid())
            break;
    }
    return best;
}

// Stops at the first character that passes, so the hit is the last one `test` has seen.
// `findInSet` relies on this.
template <class Test>
SStringPosition CStringScanner::findFirst(SStringPosition start, Test test) const {
    CCharCursor cursor;
    cursor.startOver(m_string, start);
    uint32_t c;
    while (cursor.next(c)) {
        if (test(c))
            return cursor.getPosition();
    }
    return SStringPosition::invalid();
}

// Finds the last character at or before `limit` that passes. The direction depends on the string:
// backward, the hit is the last character tested; forward, characters after it are tested too. A
// test with side effects has to work both ways.
template <class Test>
SStringPosition CStringScanner::findLast(SStringPosition limit, Test test) const {
    int length = m_string.getLength();
    bool unlimited = !limit.isValid() || limit.charIndex >= length;
    uint32_t c;
    if (m_string.canMoveBackward()) {
        // Backward from just after the limit character: the first hit is the last.
        SStringPosition from =
            unlimited ? SStringPosition::invalid() : m_string.movePosition(limit, 1);
        CCharCursor cursor;
        // With `limit` at 3, `from` is 4, and characters 3, 2, 1 and 0 are tested in that order.
        cursor.startOver(m_string, from, false);
        while (cursor.next(c)) {
            if (test(c))
                return cursor.getPosition();
        }
        return SStringPosition::invalid();
    }
    // Forward up to the limit, keeping the last hit.
    SStringPosition best = SStringPosition::invalid();
    CCharCursor cursor;
    cursor.startOver(m_string);
    while (cursor.next(c)) {
        SStringPosition here = cursor.getPosition();
        if (!unlimited && here.charIndex > limit.charIndex)
            break;
        if (test(c))
            best = here;
    }
    return best;
}

SStringPosition CStringScanner::findChar(uint32_t c, SStringPosition start, bool exact) const {
    if (!start.isValid())
        return SStringPosition::invalid();
    if (exact)
        return findFirst(start, [c](uint32_t x) { return x == c; });
    uint32_t lower = lowerChar(c);
    return findFirst(start, [lower](uint32_t x) { return lowerChar(x) == lower; });
}

SStringPosition CStringScanner::findLastChar(uint32_t c, SStringPosition limit, bool exact) const {
    if (exact)
        return findLast(limit, [c](uint32_t x) { return x == c; });
    uint32_t lower = lowerChar(c);
    return findLast(limit, [lower](uint32_t x) { return lowerChar(x) == lower; });
}

// Reads on from where `set` stands, so callers rewind it before each character, or elements
// already passed would be missed. With duplicates the first one counts: "b" in "abb" gives 1.
int CStringScanner::indexInSet(CCharCursor& set, uint32_t c, bool exact) {
    uint32_t element;
    for (int i = 0; set.next(element); ++i) {
        if (sameChar(element, c, exact))
            return i;
    }
    return -1;
}

SStringPosition CStringScanner::findInSet(CCharCursor& set, SStringPosition start,
                                          int* elementIndex, bool exact) const {
    int found = -1;
    SStringPosition match = SStringPosition::invalid();
    if (start.isValid()) {
        match = findFirst(start, [&](uint32_t x) {
            set.rewind();
            found = indexInSet(set, x, exact);
            return found >= 0;
        });
    }
    // `found` still holds the index for the character that ended the scan: "xb" with the set "ab"
    // gives position 1 and index 1.
    if (elementIndex)
        *elementIndex = match.isValid() ? found : -1;
    return match;
}

SStringPosition CStringScanner::findLastInSet(CCharCursor& set, SStringPosition limit,
                                              int* elementIndex, bool exact) const {
    int found = -1;
    int best = -1;
    SStringPosition match = findLast(limit, [&](uint32_t x) {
        set.rewind();
        found = indexInSet(set, x, exact);
        // Kept apart from `found`, because a forward walk goes on past the hit. For "ba1" and the
        // set "ab", `found` becomes 1, 0 and then -1, while `best` stays 0.
        if (found >= 0)
            best = found;
        return found >= 0;
    });
    if (elementIndex)
        *elementIndex = match.isValid() ? best : -1;
    return match;
}

// The result is invalid when the string is empty or consists of `c` alone.
SStringPosition CStringScanner::findNotChar(uint32_t c, bool exact) const {
    return findFirst(SStringPosition(), [&](uint32_t x) { return !sameChar(x, c, exact); });
}

SStringPosition CStringScanner::findLastNotChar(uint32_t c, bool exact) const {
    return findLast(SStringPosition::invalid(), [&](uint32_t x) { return !sameChar(x, c, exact); });
}

// With an empty set no character is found in it, so the first character of a non-empty string is
// the answer.
SStringPosition CStringScanner::findNotInSet(CCharCursor& set, bool exact) const {
    return findFirst(SStringPosition(), [&](uint32_t x) {
        set.rewind();
        return indexInSet(set, x, exact) < 0;
    });
}

SStringPosition CStringScanner::findLastNotInSet(CCharCursor& set, bool exact) const {
    return findLast(SStringPosition::invalid(), [&](uint32_t x) {
        set.rewind();
        return indexInSet(set, x, exact) < 0;
    });
}

// Counts matches that do not overlap, since the search resumes behind the whole match: "aa" in
// "aaaa" is found at 0 and 2, which gives 2.
int CStringScanner::countText(CCharCursor& text, bool exact) const {
    int length = text.getCountFromStart();
    // An empty text would match at `from` again and again without moving it.
    if (length == 0)
        return 0;
    int count = 0;
    SStringPosition from;
    for (;;) {
        SStringPosition match = findText(text, from, exact);
        if (!match.isValid())
            return count;
        ++count;
        from = m_string.movePosition(match, length);
        if (!from.isValid())
            return count;
    }
}

// Counts characters of this string, not elements of the set: "aab" with the set "ab" gives 3.
int CStringScanner::countInSet(CCharCursor& set, bool exact) const {
    CCharCursor cursor;
    cursor.startOver(m_string);
    int count = 0;
    uint32_t c;
    while (cursor.next(c)) {
        set.rewind();
        if (indexInSet(set, c, exact) >= 0)
            ++count;
    }
    return count;
}

int CStringScanner::countChar(uint32_t c, bool exact) const {
    CCharCursor cursor;
    cursor.startOver(m_string);
    int count = 0;
    uint32_t x;
    if (!exact)
        c = lowerChar(c);
    while (cursor.next(x)) {
        if (x == c || (!exact && lowerChar(x) == c))
            ++count;
    }
    return count;
}

template <class T>
SStringPosition CStringScanner::findAnyText(TTextList<T>* list, SStringPosition start,
                                            int* listIndex, bool exact, int* matchLength) const {
    int n = countTextList(list);
    SStringPosition best = SStringPosition::invalid();
    int bestIndex = -1;
    int bestLength = 0;
    for (int i = 0; i < n; ++i) {
        CCharCursor text;
        startTextCursor(text, list->items[i]);
        SStringPosition match = findText(text, start, exact);
        // The earliest start wins, and the strict comparison leaves a tie to the entry listed
        // first, whatever its length. In "xab" both "a" and "ab" match at 1, so the list order
        // decides whether the length is 1 or 2.
        if (match.isValid() && (!best.isValid() || match.charIndex < best.charIndex)) {
            best = match;
            bestIndex = i;
            bestLength = text.getCountFromStart();
        }
    }
    if (listIndex)
        *listIndex = bestIndex;
    if (matchLength)
        *matchLength = bestLength;
    return best;
}

template <class T>
SStringPosition CStringScanner::findLastAnyText(TTextList<T>* list, SStringPosition limit,
                                                int* listIndex, bool exact) const {
    int n = countTextList(list);
    SStringPosition best = SStringPosition::invalid();
    int bestIndex = -1;
    for (int i = 0; i < n; ++i) {
        CCharCursor text;
        startTextCursor(text, list->items[i]);
        SStringPosition match = findLastText(text, limit, exact);
        // Here the latest start wins; a tie again goes to the entry listed first.
        if (match.isValid() && (!best.isValid() || match.charIndex > best.charIndex)) {
            best = match;
            bestIndex = i;
        }
    }
    if (listIndex)
        *listIndex = bestIndex;
    return best;
}

template <class T>
int CStringScanner::countAnyText(TTextList<T>* list, bool exact) const {
    int n = countTextList(list);
    // One empty entry makes the whole count 0, because its match of length 0 could keep the loop
    // below on the same spot.
    for (int i = 0; i < n; ++i) {
        CCharCursor text;
        startTextCursor(text, list->items[i]);
        if (text.getCountFromStart() == 0)
            return 0;
    }
    int count = 0;
    SStringPosition from;
    for (;;) {
        int length = 0;
        SStringPosition match = findAnyText(list, from, nullptr, exact, &length);
        if (!match.isValid())
            return count;
        ++count;
        from = m_string.movePosition(match, length);
        if (!from.isValid())
            return count;
    }
}

// Cuts off the next token and moves `cursor` behind the separator. With no separator left, the
// token is the rest and the cursor becomes invalid, which ends the sequence: "a,b" with "," gives
// "a" (cursor at 2), "b" (cursor invalid), then null.
P<IString> CStringScanner::nextTokenByText(SStringPosition& cursor, CCharCursor& text,
                                           bool exact) const {
    if (!cursor.isValid())
        return nullptr;
    int length = text.getCountFromStart();
    SStringPosition match =
        length == 0 ? SStringPosition::invalid() : findText(text, cursor, exact);
    P<IString> token = m_string.substring(cursor, match);
    // Must follow the cutting of the token, which starts at the old value of `cursor`.
    cursor = match.isValid() ? m_string.movePosition(match, length) : match;
    return token;
}

P<IString> CStringScanner::nextTokenByChar(SStringPosition& cursor, uint32_t c, bool exact) const {
    if (!cursor.isValid())
        return nullptr;
    SStringPosition match = findChar(c, cursor, exact);
    P<IString> token = m_string.substring(cursor, match);
    cursor = match.isValid() ? m_string.movePosition(match, 1) : match;
    return token;
}

P<IString> CStringScanner::nextTokenInSet(SStringPosition& cursor, CCharCursor& set,
                                          int* elementIndex, bool exact) const {
    if (!cursor.isValid()) {
        // Set on this path too, so that the index of an earlier token does not linger with the
        // caller.
        if (elementIndex)
            *elementIndex = -1;
        return nullptr;
    }
    SStringPosition match = findInSet(set, cursor, elementIndex, exact);
    P<IString> token = m_string.substring(cursor, match);
    cursor = match.isValid() ? m_string.movePosition(match, 1) : match;
    return token;
}

template <class T>
P<IString> CStringScanner::nextTokenByAnyText(SStringPosition& cursor, TTextList<T>* list,
                                              int* listIndex, bool exact) const {
    if (!cursor.isValid()) {
        if (listIndex)
            *listIndex = -1;
        return nullptr;
    }
    int length = 0;
    int index = -1;
    SStringPosition match = findAnyText(list, cursor, &index, exact, &length);
    if (match.isValid() && length == 0) {
        // An empty separator never ends a token.
        match = SStringPosition::invalid();
        // Reset with the match, so that `listIndex` reports no entry for a token that runs to the
        // end.
        index = -1;
    }
    if (listIndex)
        *listIndex = index;
    P<IString> token = m_string.substring(cursor, match);
    // Steps by the length of the entry that matched, which can differ from token to token.
    cursor = match.isValid() ? m_string.movePosition(match, length) : match;
    return token;
}

// Finds the room the text needs in the target's encoding without writing anything. When skipping,
// characters that cannot be encoded are missing from both totals; otherwise the first of them ends
// the count with false, and the totals cover just what came before it.
bool CStringScanner::measureText(CCharCursor& text, const CString& target, int& byteCount,
                                 int& charCount, bool skipUnencodable) {
    text.rewind();
    byteCount = 0;
    charCount = 0;
    uint32_t c;
    while (text.next(c)) {
        int size = insertedCharSize(target, c);
        if (size == 0) {
            if (!skipUnencodable)
                return false;
            continue;
        }
        byteCount += size;
        ++charCount;
    }
    return true;
}

int CStringScanner::encodeText(CCharCursor& text, const CString& target, uint8_t* buffer, int size,
                               int position) {
    text.rewind();
    const ICharEncoding* encoding = target.encoding();
    uint32_t c;
    while (text.next(c)) {
        // The same size test as in `measureText`, so that the bytes written agree with the bytes
        // counted; the two have to change together. Characters that cannot be encoded are dropped
        // without notice, so a caller that must refuse them has to measure first.
        if (insertedCharSize(target, c) > 0)
            position = encoding->encodeChar(c, buffer, size, position);
    }
    return position;
}

// The template bodies are in this .cpp, so other sources can link just to the element types
// instantiated here. A list of another type needs its own line below.
#define PERU_SCANNER_LIST_TEMPLATES(T)                                                             \
    template SStringPosition CStringScanner::findAnyText(TTextList<T>*, SStringPosition, int*,     \
                                                         bool, int*) const;                        \
    template SStringPosition CStringScanner::findLastAnyText(TTextList<T>*, SStringPosition, int*, \
                                                             bool) const;                          \
    template int CStringScanner::countAnyText(TTextList<T>*, bool) const;                          \
    template P<IString> CStringScanner::nextTokenByAnyText(SStringPosition&, TTextList<T>*, int*,  \
                                                           bool) const;

PERU_SCANNER_LIST_TEMPLATES(const char16_t*)
PERU_SCANNER_LIST_TEMPLATES(const char*)
PERU_SCANNER_LIST_TEMPLATES(const IString*)

#undef PERU_SCANNER_LIST_TEMPLATES

}  // namespace peru
