// peru/string_edit.cpp: the building operations of `CString`: append, prepend,
// replaceRange, the replace family and the case conversions. Each computes
// the final size first and allocates one buffer; when an inserted character
// cannot be held by the string's encoding the operation runs on a UTF-8 copy.
#include <climits>
#include <cstring>
#include <memory>

#include "peru/char_encodings.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "peru/string_scanner.h"
#include "peru/string_storage.h"
#include "peru/text_cursors.h"

namespace peru {

namespace {

/// What a building operation inserts: a text read through a cursor, or one
/// character.
class CInsertion {
public:
    // Only the address of the cursor is kept, so the caller's cursor must outlive the insertion;
    // the functions below hold both in the same stack frame or pass them down.
    explicit CInsertion(CCharCursor& text) : m_text(&text) {}
    explicit CInsertion(uint32_t c) : m_char(c) {}

    /// Bytes and characters in `target`'s encoding; false when a character
    /// cannot be held there (unless `skipUnencodable`, which leaves it out).
    bool measure(const CString& target, int& bytes, int& chars, bool skipUnencodable) const {
        // The same text is read here and again in encode(), which is why the insertion holds a
        // cursor and not a running position.
        if (m_text)
            return CStringScanner::measureText(*m_text, target, bytes, chars, skipUnencodable);
        // A size of 0 means that the encoding cannot hold the character. With skipUnencodable the
        // result is still true, with 0 bytes and 0 characters, so the replacement then amounts to
        // a deletion.
        bytes = insertedCharSize(target, m_char);
        chars = bytes > 0 ? 1 : 0;
        return bytes > 0 || skipUnencodable;
    }

    // Writes the insertion at `position` and returns the position after it. It has to write
    // exactly the bytes that measure() reported for the same target, because the buffer is sized
    // from that number and the text that follows is copied to the returned position.
    int encode(const CString& target, uint8_t* buffer, int size, int position) const {
        if (m_text)
            return CStringScanner::encodeText(*m_text, target, buffer, size, position);
        // Leaves out the character that measure() counted as 0 bytes; the unchanged position keeps
        // both passes in step.
        if (insertedCharSize(target, m_char) == 0)
            return position;
        return target.encoding()->encodeChar(m_char, buffer, size, position);
    }

private:
    CCharCursor* m_text = nullptr;
    uint32_t m_char = 0;
};

// Takes the method name as an argument so that several checks can share one error; the const_cast
// is there only because the error takes a non-const object.
[[noreturn]] void raiseBadRange(const CString& self, const char* method) {
    throw CInvalidArgError(String("range outside the string"), String::fromUTF8(method, -1),
                           const_cast<CString*>(&self));
}

/// A new buffer for `byteLength` bytes and the encoding's terminator.
std::unique_ptr<char[]> allocateText(const CString& self, int64_t byteLength, int& terminator) {
    // The terminator is the encoded form of character 0, so its size depends on the encoding and
    // cannot be assumed to be one byte.
    terminator = self.encoding()->getEncodedSize(0);
    // The length arrives as 64 bits so that the callers' sums cannot wrap before this test. Once
    // it has passed, length plus terminator fits an int, which is what lets the callers narrow the
    // length with a plain cast.
    if (byteLength < 0 || byteLength > INT_MAX - terminator)
        throw CInvalidArgError(String("text too long for a string"), String("CString"));
    return std::unique_ptr<char[]>(new char[byteLength + terminator]);
}

/// The finished text as a new terminated string owning `buffer`.
P<IString> adoptText(const CString& self, std::unique_ptr<char[]>& buffer, int byteLength,
                     int terminator, int charLength) {
    // The terminator goes just after the text, into the extra bytes that allocateText() reserved;
    // byteLength itself does not count it.
    self.encoding()->encodeChar(0, buffer.get(), byteLength + terminator, byteLength);
    // The new string takes over the buffer instead of copying it, so the byte and character
    // lengths given here must match what was written.
    P<IString> result = CString::create(buffer.get(), byteLength, charLength, true,
                                        self.encodingPointer(), EStorageMode::adopt);
    // Ownership is given up only after create() has returned. Releasing earlier would leak the
    // buffer if create() threw.
    buffer.release();
    return result;
}

// Tells the operations whether a switch to UTF-8 is still possible. Its result is also passed as
// skipUnencodable, so a string that is already UTF-8 drops what it cannot hold instead of
// switching again.
bool isUTF8(const CString& self) {
    return self.encoding()->getId() == kUTF8EncodingId;
}

P<CString> utf8CopyOf(const CString& self) {
    return newObject<CString>(self, getUTF8Encoding());
}

// Builds prefix, insertion and tail in one new buffer. Appending and prepending come here as well,
// with a count of 0 at the end or the start. `self` is only read, so its own text may also be the
// text inserted.
P<IString> replaceRangeBy(const CString& self, SStringPosition start, int count,
                          const CInsertion& insertion) {
    int length = self.getLength();
    int byteLength = self.getByteLength();
    if (start.charIndex < 0 || start.charIndex > length || start.byteOffset < 0 ||
        start.byteOffset > byteLength)
        raiseBadRange(self, "replaceRange");
    // A count of -1 means everything from `start` to the end. It is resolved before the range
    // test, which refuses every other negative count.
    if (count == -1)
        count = length - start.charIndex;
    // Compared by subtraction, since start.charIndex + count could overflow for a count near
    // INT_MAX.
    if (count < 0 || count > length - start.charIndex)
        raiseBadRange(self, "replaceRange");
    // Both are filled by measure() before they are used.
    int bytes;
    int chars;
    if (!insertion.measure(self, bytes, chars, isUTF8(self))) {
        P<CString> utf8 = utf8CopyOf(self);
        // Byte offsets differ between the encodings, so the position is looked up again from its
        // character index: after one "é", index 1 is byte 1 in Latin-1 but byte 2 in UTF-8. The
        // count is in characters and stays as it is.
        return replaceRangeBy(*utf8, utf8->getPosition(start.charIndex), count, insertion);
    }
    // Finds the byte offset where the tail begins; a count of characters alone does not give it
    // when characters take several bytes.
    SStringPosition end = self.movePosition(start, count);
    if (!end.isValid())
        raiseBadRange(self, "replaceRange");
    // Replacing 3 characters at index 1 of "hello" by "XY" gives 1 + 2 + (5 - 4) = 4 bytes, the
    // text "hXYo".
    int64_t newByteLength = int64_t(start.byteOffset) + bytes + (byteLength - end.byteOffset);
    int terminator;
    std::unique_ptr<char[]> buffer = allocateText(self, newByteLength, terminator);
    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.get());
    std::memcpy(out, self.bytes(), start.byteOffset);
    // Starts right after the prefix; the returned position is where the tail belongs.
    int position = insertion.encode(self, out, static_cast<int>(newByteLength), start.byteOffset);
    std::memcpy(out + position, self.bytes() + end.byteOffset, byteLength - end.byteOffset);
    // Characters are counted apart from bytes: in the "hello" example 5 - (4 - 1) + 2 = 4.
    return adoptText(self, buffer, static_cast<int>(newByteLength), terminator,
                     length - (end.charIndex - start.charIndex) + chars);
}

/// Finds the next match at or after `from` in `self`: its position and the
/// position just after it. A matcher is called with the string it runs on,
/// which is a UTF-8 copy when the operation had to switch.
template <class Matcher>
P<IString> replaceMatches(const CString& self, const Matcher& match,
                          const CInsertion& replacement) {
    // First pass: count the matches and the characters and bytes they cover.
    int matches = 0;
    // Totals are 64-bit because they are combined with a product of matches and replacement size
    // that can exceed an int. Bytes and characters are summed per match, as matches found by one
    // matcher may differ in length.
    int64_t coveredChars = 0;
    int64_t coveredBytes = 0;
    // A default position is the start of the string, so the search covers all of it.
    SStringPosition from;
    SStringPosition found;
    SStringPosition after;
    // Each search resumes just after the previous match, so matches never overlap: "aa" is found
    // once in "aaa". A matcher must not report an empty match, or `from` would stand still and the
    // loop would not end.
    while (from.isValid() && match(self, from, found, after)) {
        ++matches;
        coveredChars += after.charIndex - found.charIndex;
        coveredBytes += after.byteOffset - found.byteOffset;
        from = after;
    }
    // With nothing to replace the caller gets this same object back, not a copy. The test comes
    // before measure(), so a replacement that the encoding cannot hold causes no UTF-8 copy when
    // there is no match.
    if (matches == 0)
        return const_cast<CString*>(&self);
    int bytes;
    int chars;
    if (!replacement.measure(self, bytes, chars, isUTF8(self))) {
        P<CString> utf8 = utf8CopyOf(self);
        // The positions and totals found so far belong to the old encoding, so the whole operation
        // restarts on the copy. The recursion goes one level deep, because measure() is then told
        // to skip what it cannot encode.
        return replaceMatches(*utf8, match, replacement);
    }
    // Replacing "-" by "::" in "a-b-c" gives 5 + 2 * 2 - 2 = 7 bytes, the text "a::b::c".
    int64_t newByteLength = self.getByteLength() + int64_t(matches) * bytes - coveredBytes;
    int64_t newCharLength = self.getLength() + int64_t(matches) * chars - coveredChars;
    int terminator;
    std::unique_ptr<char[]> buffer = allocateText(self, newByteLength, terminator);
    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.get());
    // Second pass: unmatched stretches copied as they are, the replacement
    // encoded in place of each match.
    int position = 0;
    // Byte offset in `self` up to which the text has been copied or replaced; it moves past each
    // match so that the matched text is left out.
    int copiedUpTo = 0;
    from = SStringPosition();
    // The search is repeated instead of storing positions, so it has to find the same matches as
    // the first pass. Testing the count first saves the final search that would fail, and keeps
    // the number of replacements to what the buffer was sized for.
    for (int i = 0; i < matches && match(self, from, found, after); ++i) {
        // Copies the stretch between the previous match and this one; its length is 0 when two
        // matches touch.
        std::memcpy(out + position, self.bytes() + copiedUpTo, found.byteOffset - copiedUpTo);
        position += found.byteOffset - copiedUpTo;
        position = replacement.encode(self, out, static_cast<int>(newByteLength), position);
        copiedUpTo = after.byteOffset;
        from = after;
    }
    // Copies what follows the last match, possibly nothing.
    std::memcpy(out + position, self.bytes() + copiedUpTo, self.getByteLength() - copiedUpTo);
    return adoptText(self, buffer, static_cast<int>(newByteLength), terminator,
                     static_cast<int>(newCharLength));
}

/// Moves past a match of `length` characters.
bool matchOf(const CString& self, SStringPosition match, int length, SStringPosition& found,
             SStringPosition& after) {
    // An invalid position is how the searches say that nothing was found; false then ends the
    // loops in replaceMatches().
    if (!match.isValid())
        return false;
    found = match;
    // Steps by characters so that the end also gets the right byte offset in the string that was
    // searched.
    after = self.movePosition(match, length);
    return after.isValid();
}

// The cursors live in this frame while the matcher and the insertion refer to them, so
// replaceMatches() has to finish before this returns, as it does.
template <class Find, class Replacement>
P<IString> replaceText(const CString& self, Find find, Replacement replacement, bool exact) {
    CCharCursor text;
    startTextCursor(text, find);
    CCharCursor inserted;
    startTextCursor(inserted, replacement);
    // Counted in characters, so the length holds for the UTF-8 copy as well.
    int length = text.getCountFromStart();
    // An empty text to find changes nothing. It must not reach replaceMatches(), where a match of
    // length 0 would not advance the search.
    if (length == 0)
        return const_cast<CString*>(&self);
    auto match = [&](const CString& s, SStringPosition from, SStringPosition& found,
                     SStringPosition& after) {
        // The scanner is made for `s` and not for `self`, since `s` may be the UTF-8 copy and the
        // positions must belong to the string being searched.
        return matchOf(s, CStringScanner(s).findText(text, from, exact), length, found, after);
    };
    return replaceMatches(self, match, CInsertion(inserted));
}

// Needs no test for an empty search, because one character always gives a match of length 1.
P<IString> replaceChar(const CString& self, uint32_t find, uint32_t replacement, bool exact) {
    auto match = [&](const CString& s, SStringPosition from, SStringPosition& found,
                     SStringPosition& after) {
        return matchOf(s, CStringScanner(s).findChar(find, from, exact), 1, found, after);
    };
    return replaceMatches(self, match, CInsertion(replacement));
}

template <class T, class Replacement>
P<IString> replaceAnyText(const CString& self, TTextList<T>* list, Replacement replacement,
                          bool exact) {
    int n = countTextList(list);
    // One empty text anywhere in the list leaves the whole string unchanged, even if the other
    // texts occur in it; this keeps matches of length 0 out of the loop.
    for (int i = 0; i < n; ++i) {
        CCharCursor text;
        startTextCursor(text, list->items[i]);
        if (text.getCountFromStart() == 0)
            return const_cast<CString*>(&self);
    }
    CCharCursor inserted;
    startTextCursor(inserted, replacement);
    auto match = [&](const CString& s, SStringPosition from, SStringPosition& found,
                     SStringPosition& after) {
        int length = 0;
        // The listed texts may differ in length, so the search also reports the length of the one
        // it found, and matchOf() steps past exactly that many characters.
        SStringPosition m = CStringScanner(s).findAnyText(list, from, nullptr, exact, &length);
        return matchOf(s, m, length, found, after);
    };
    return replaceMatches(self, match, CInsertion(inserted));
}

// Each character that belongs to the set is a match of its own, so a run of three such characters
// yields three replacements, not one.
template <class T>
P<IString> replaceInSet(const CString& self, TCharSet<T>* set, const CInsertion& replacement,
                        bool exact) {
    CCharCursor elements;
    startSetCursor(elements, set);
    auto match = [&](const CString& s, SStringPosition from, SStringPosition& found,
                     SStringPosition& after) {
        SStringPosition m = CStringScanner(s).findInSet(elements, from, nullptr, exact);
        return matchOf(s, m, 1, found, after);
    };
    return replaceMatches(self, match, replacement);
}

template <class T>
P<IString> replaceInSetByText(const CString& self, TCharSet<T>* set, const IString* replacement,
                              bool exact) {
    CCharCursor inserted;
    startTextCursor(inserted, replacement);
    // The insertion points at `inserted`, which stays alive in this frame until the replacement is
    // done.
    return replaceInSet(self, set, CInsertion(inserted), exact);
}

// Works in two passes like replaceMatches(): the first maps each character to learn the size and
// whether anything changes, the second maps again and writes. The mapping is one character to one
// character.
P<IString> mapCase(const CString& self, bool upper) {
    if (self.getLength() == 0)
        return const_cast<CString*>(&self);
    auto map = [upper](uint32_t c) {
        // The case functions work on signed values, so the character is cast on the way in and
        // back again on the way out.
        int32_t value = static_cast<int32_t>(c);
        return static_cast<uint32_t>(upper ? toUpperCaseChar(value) : toLowerCaseChar(value));
    };
    CCharCursor cursor;
    cursor.startOver(self);
    bool changed = false;
    int64_t bytes = 0;
    int chars = 0;
    uint32_t c;
    while (cursor.next(c)) {
        uint32_t mapped = map(c);
        changed = changed || mapped != c;
        // The mapped character is measured, not the original, because the two can differ in size:
        // in UTF-8 U+0131 takes two bytes and "I" takes one.
        int size = insertedCharSize(self, mapped);
        if (size == 0 && !isUTF8(self)) {
            // A Latin-1 character whose other case lies above U+00FF.
            P<CString> utf8 = utf8CopyOf(self);
            // Starts over on the copy and drops the sums made so far. For example, the upper case
            // of U+00FF is U+0178 in Unicode. The copy is UTF-8, so the condition above cannot
            // hold a second time.
            return mapCase(*utf8, upper);
        }
        bytes += size;
        // A character that even UTF-8 cannot hold has size 0 and is not counted; the second pass
        // leaves out the same ones.
        chars += size > 0 ? 1 : 0;
    }
    // Text already in the wanted case is returned as the same object, before any buffer is
    // allocated.
    if (!changed)
        return const_cast<CString*>(&self);
    int terminator;
    std::unique_ptr<char[]> buffer = allocateText(self, bytes, terminator);
    int position = 0;
    // The first pass left the cursor at the end of the text.
    cursor.rewind();
    while (cursor.next(c)) {
        uint32_t mapped = map(c);
        if (insertedCharSize(self, mapped) > 0)
            position = self.encoding()->encodeChar(mapped, buffer.get(), static_cast<int>(bytes),
                                                   position);
    }
    return adoptText(self, buffer, static_cast<int>(bytes), terminator, chars);
}

// Turns the three kinds of text argument into a cursor, so that the range logic exists once; the
// cursor lives until the result has been built.
template <class Text>
P<IString> replaceRangeText(const CString& self, SStringPosition start, int count, Text text) {
    CCharCursor cursor;
    startTextCursor(cursor, text);
    return replaceRangeBy(self, start, count, CInsertion(cursor));
}

}  // namespace

// Replaces an empty range at the end. The end position is built from the two stored lengths, so no
// walk through the characters is needed.
P<IString> CString::append(const char16_t* text) const {
    return replaceRangeText(*this, SStringPosition(m_charLength, m_byteLength), 0, text);
}

P<IString> CString::append(const char* text) const {
    return replaceRangeText(*this, SStringPosition(m_charLength, m_byteLength), 0, text);
}

P<IString> CString::append(const IString* text) const {
    return replaceRangeText(*this, SStringPosition(m_charLength, m_byteLength), 0, text);
}

// The default position is the start of the string, and a count of 0 removes nothing.
P<IString> CString::prepend(const char16_t* text) const {
    return replaceRangeText(*this, SStringPosition(), 0, text);
}

P<IString> CString::prepend(const char* text) const {
    return replaceRangeText(*this, SStringPosition(), 0, text);
}

P<IString> CString::prepend(const IString* text) const {
    return replaceRangeText(*this, SStringPosition(), 0, text);
}

// `start` must have been obtained for this string, because its byte offset is used directly;
// `count` is in characters, and -1 reaches to the end.
P<IString> CString::replaceRange(SStringPosition start, int count, const char16_t* text) const {
    return replaceRangeText(*this, start, count, text);
}

// Takes a character index and converts it first; the range test then happens in replaceRangeBy()
// as for the other overloads.
P<IString> CString::replaceRange(int start, int count, const char16_t* text) const {
    return replaceRangeText(*this, getPosition(start), count, text);
}

P<IString> CString::replaceRange(SStringPosition start, int count, const char* text) const {
    return replaceRangeText(*this, start, count, text);
}

P<IString> CString::replaceRange(int start, int count, const char* text) const {
    return replaceRangeText(*this, getPosition(start), count, text);
}

P<IString> CString::replaceRange(SStringPosition start, int count, const IString* text) const {
    return replaceRangeText(*this, start, count, text);
}

P<IString> CString::replaceRange(int start, int count, const IString* text) const {
    return replaceRangeText(*this, getPosition(start), count, text);
}

// Defines the four overloads of one method name; `Exact` is the only difference between the plain
// and the IgnoreCase variants. In the text overloads the find and replacement arguments share one
// type.
#define PERU_REPLACE_FAMILY(Name, Exact)                                                           \
    P<IString> CString::Name(const char16_t* find, const char16_t* replacement) const {            \
        return replaceText(*this, find, replacement, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(const char* find, const char* replacement) const {                    \
        return replaceText(*this, find, replacement, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(const IString* find, const IString* replacement) const {              \
        return replaceText(*this, find, replacement, Exact);                                       \
    }                                                                                              \
    P<IString> CString::Name(uint32_t find, uint32_t replacement) const {                          \
        return replaceChar(*this, find, replacement, Exact);                                       \
    }

// The same for lists of texts. All overloads go to replaceAnyText(), which deduces the element
// type from the list.
#define PERU_REPLACE_ANY_FAMILY(Name, Exact)                                                       \
    P<IString> CString::Name(TTextList<const char16_t*>* list, const char16_t* replacement)        \
        const {                                                                                    \
        return replaceAnyText(*this, list, replacement, Exact);                                    \
    }                                                                                              \
    P<IString> CString::Name(TTextList<const char*>* list, const char* replacement) const {        \
        return replaceAnyText(*this, list, replacement, Exact);                                    \
    }                                                                                              \
    P<IString> CString::Name(TTextList<const IString*>* list, const IString* replacement) const {  \
        return replaceAnyText(*this, list, replacement, Exact);                                    \
    }

// Sets come in three element types, each with a text or a single character as the replacement. The
// temporary CInsertion lives until the call has returned, which is as long as replaceInSet() needs
// it.
#define PERU_REPLACE_IN_SET_FAMILY(Name, Exact)                                                    \
    P<IString> CString::Name(TCharSet<char16_t>* set, const IString* replacement) const {          \
        return replaceInSetByText(*this, set, replacement, Exact);                                 \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<unsigned char>* set, const IString* replacement) const {     \
        return replaceInSetByText(*this, set, replacement, Exact);                                 \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<uint32_t>* set, const IString* replacement) const {          \
        return replaceInSetByText(*this, set, replacement, Exact);                                 \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<char16_t>* set, uint32_t replacement) const {                \
        return replaceInSet(*this, set, CInsertion(replacement), Exact);                           \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<unsigned char>* set, uint32_t replacement) const {           \
        return replaceInSet(*this, set, CInsertion(replacement), Exact);                           \
    }                                                                                              \
    P<IString> CString::Name(TCharSet<uint32_t>* set, uint32_t replacement) const {                \
        return replaceInSet(*this, set, CInsertion(replacement), Exact);                           \
    }

// Each use expands to complete member definitions, hence no semicolons. The macros are undefined
// afterwards so that their names do not stay in force.
PERU_REPLACE_FAMILY(replace, true)
PERU_REPLACE_FAMILY(replaceIgnoreCase, false)
PERU_REPLACE_ANY_FAMILY(replaceAny, true)
PERU_REPLACE_IN_SET_FAMILY(replaceAnyOf, true)
PERU_REPLACE_ANY_FAMILY(replaceAnyIgnoreCase, false)
PERU_REPLACE_IN_SET_FAMILY(replaceAnyOfIgnoreCase, false)

#undef PERU_REPLACE_FAMILY
#undef PERU_REPLACE_ANY_FAMILY
#undef PERU_REPLACE_IN_SET_FAMILY

P<IString> CString::toLowerCase() const {
    // The flag is `upper`, so false selects lower case; a string without upper case letters comes
    // back as the same object.
    return mapCase(*this, false);
}

P<IString> CString::toUpperCase() const {
    return mapCase(*this, true);
}

}  // namespace peru
