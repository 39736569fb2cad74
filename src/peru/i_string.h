// peru/i_string.h: the interface of every string object. The `String` value
// (string.h) is the usual way to hold one; the storage is in string_storage.h.
#pragma once

#include <cstdint>

#include "peru/char_set.h"
#include "peru/i_char_encoding.h"
#include "peru/i_comparable.h"
#include "peru/p.h"
#include "peru/string_position.h"
#include "peru/text_list.h"

namespace peru {

/// An immutable text in one of five encodings. Every operation is a constant
/// query; the operations that produce text answer a new string, or this one
/// with one more reference where the result would equal it. Any number of
/// threads may use one string at once (a set or list given with the count -1
/// is written by the first operation that reads it).
///
/// Arguments: a UTF-16 text is a zero-terminated `const char16_t*`; a narrow
/// text is a zero-terminated `const char*` read as Latin-1 (every byte one
/// character); a string is a `const IString*`, which may be this string or a
/// slice of it. Texts, sets, lists and list elements must not be null; a
/// match index may be null. A position must belong to this string; an index
/// is turned into a position with `getPosition`, -1 giving the invalid
/// position, whose meaning each family states. Operations whose name ends in
/// `IgnoreCase` compare characters after their simple lower-case mapping.
///
/// Raises nothing of its own except `CMethodNotImplementedError` from
/// `getPreviousChar` on a string that cannot decode backward, and
/// `CInvalidArgError` for a range that lies outside the string (substring,
/// replaceRange); out-of-range characters and positions otherwise give 0,
/// -1 or the invalid position.
class PERU_EXPORT IString : public virtual IComparable {
public:
    // Positions and characters.
    /// (-1, -1) for -1; an index past the end gives the byte offset -1.
    virtual SStringPosition getPosition(int index) const = 0;
    /// Moves by `delta` characters; a move past the end gives the invalid
    /// position.
    virtual SStringPosition movePosition(SStringPosition position, int delta) const = 0;
    // Ask this before getPreviousChar: a string that cannot decode backward raises
    // CMethodNotImplementedError from that call, while moving forward works on it.
    virtual bool canMoveBackward() const = 0;
    /// The character at `position` (0 at the end); moves it past the character.
    virtual uint32_t getNextChar(SStringPosition& position) const = 0;
    /// The character before `position` (0 at the start); moves it back onto
    /// that character.
    virtual uint32_t getPreviousChar(SStringPosition& position) const = 0;
    // The index is turned into a position first, so each call has to locate the character anew; a
    // loop over the text is better written with one position and getNextChar. Use getCharChecked
    // for an index that may lie outside the string, since it spells out the answer 0 for that
    // case.
    virtual uint32_t getChar(int index) const = 0;
    // The position comes by value, so the caller's copy stays on the character. getNextChar and
    // getPreviousChar take a reference instead and move it.
    virtual uint32_t getChar(SStringPosition position) const = 0;
    /// 0 unless the index lies within the string.
    virtual uint32_t getCharChecked(int index) const = 0;
    // The check concerns the range, not the origin: the position must still have been made by this
    // string, because its byte offset means nothing in another one.
    virtual uint32_t getCharChecked(SStringPosition position) const = 0;
    // The result is a signed int. A caller that reduces it with % to a table index must allow for
    // a negative remainder, for example by casting to unsigned first.
    virtual int getHashCode() const = 0;

    // Comparison (-1, 0 or 1): this string from `start` against the text from
    // its beginning, at most `count` pairs (-1: no limit).
    virtual int compare(const char16_t* text, SStringPosition start, int count = -1) const = 0;
    // Of each pair of overloads, the one with an index gives start a default and the one with a
    // position does not; defaults on both would make compare(text) ambiguous. On "abcdef",
    // compare("cde", 2, 3) looks at three pairs and answers 0, while count -1 goes on to the f,
    // for which the text has no partner, so the answer is not 0.
    virtual int compare(const char16_t* text, int start = 0, int count = -1) const = 0;
    // Because narrow text is read as Latin-1, a literal stored as UTF-8 does not match its own
    // characters: the two bytes C3 A9 of an e with acute accent count as U+00C3 and U+00A9. Pass
    // such text as char16_t or as a string object.
    virtual int compare(const char* text, SStringPosition start, int count = -1) const = 0;
    virtual int compare(const char* text, int start = 0, int count = -1) const = 0;
    virtual int compare(const IString* text, SStringPosition start, int count = -1) const = 0;
    virtual int compare(const IString* text, int start = 0, int count = -1) const = 0;
    // Mapping both sides to lower case can change the order as well as equality. By character code
    // "A" (0x41) comes before "_" (0x5F), but its mapped form "a" (0x61) comes after it, so a list
    // sorted with compare must not be searched with this operation.
    virtual int compareIgnoreCase(const char16_t* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual int compareIgnoreCase(const char16_t* text, int start = 0, int count = -1) const = 0;
    virtual int compareIgnoreCase(const char* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual int compareIgnoreCase(const char* text, int start = 0, int count = -1) const = 0;
    virtual int compareIgnoreCase(const IString* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual int compareIgnoreCase(const IString* text, int start = 0, int count = -1) const = 0;
    /// The sign of the locale's collation order. Narrow text is read in the
    /// system code page here.
    virtual int collate(const char16_t* text) const = 0;
    // This departs from the Latin-1 rule of the other narrow overloads, so the same bytes can mean
    // different characters here and in compare. Byte 0x80 is U+0080 there, but the euro sign under
    // code page 1252.
    virtual int collate(const char* text) const = 0;
    // The collation order depends on the locale and can differ from that of compare. Sort and
    // search one list with the same operation. There is no start or count here; take a substring
    // first to collate a part.
    virtual int collate(const IString* text) const = 0;
    virtual int collateIgnoreCase(const char16_t* text) const = 0;
    virtual int collateIgnoreCase(const char* text) const = 0;
    virtual int collateIgnoreCase(const IString* text) const = 0;
    virtual bool equals(const char16_t* text, SStringPosition start, int count = -1) const = 0;
    // Without a count the rest of this string has to match too: on "abcdef", equals("cde", 2, 3)
    // is true and equals("cde", 2) is false because the f is left over. startsWith ignores such a
    // rest.
    virtual bool equals(const char16_t* text, int start = 0, int count = -1) const = 0;
    virtual bool equals(const char* text, SStringPosition start, int count = -1) const = 0;
    virtual bool equals(const char* text, int start = 0, int count = -1) const = 0;
    virtual bool equals(const IString* text, SStringPosition start, int count = -1) const = 0;
    virtual bool equals(const IString* text, int start = 0, int count = -1) const = 0;
    // The simple mapping turns one character into one character, so texts that differ in length
    // under it stay unequal: a German sharp s does not equal "SS".
    virtual bool equalsIgnoreCase(const char16_t* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual bool equalsIgnoreCase(const char16_t* text, int start = 0, int count = -1) const = 0;
    virtual bool equalsIgnoreCase(const char* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual bool equalsIgnoreCase(const char* text, int start = 0, int count = -1) const = 0;
    virtual bool equalsIgnoreCase(const IString* text, SStringPosition start,
                                  int count = -1) const = 0;
    virtual bool equalsIgnoreCase(const IString* text, int start = 0, int count = -1) const = 0;
    virtual bool startsWith(const char16_t* text, SStringPosition start) const = 0;
    // Tries the one place given by start and does not search on from there. On "abcdef",
    // startsWith("cd", 2) is true and startsWith("cd", 1) is false, although find("cd", 1) would
    // reach the match at 2.
    virtual bool startsWith(const char16_t* text, int start = 0) const = 0;
    virtual bool startsWith(const char* text, SStringPosition start) const = 0;
    virtual bool startsWith(const char* text, int start = 0) const = 0;
    virtual bool startsWith(const IString* text, SStringPosition start) const = 0;
    virtual bool startsWith(const IString* text, int start = 0) const = 0;
    virtual bool startsWithIgnoreCase(const char16_t* text, SStringPosition start) const = 0;
    virtual bool startsWithIgnoreCase(const char16_t* text, int start = 0) const = 0;
    virtual bool startsWithIgnoreCase(const char* text, SStringPosition start) const = 0;
    virtual bool startsWithIgnoreCase(const char* text, int start = 0) const = 0;
    virtual bool startsWithIgnoreCase(const IString* text, SStringPosition start) const = 0;
    virtual bool startsWithIgnoreCase(const IString* text, int start = 0) const = 0;
    // Looks at the tail of the string and nowhere else. A forward find cannot replace it: on
    // "abcabc" the text "abc" is found at 0 first, while the match that counts here begins at 3.
    virtual bool endsWith(const char16_t* text) const = 0;
    virtual bool endsWith(const char* text) const = 0;
    virtual bool endsWith(const IString* text) const = 0;
    virtual bool endsWithIgnoreCase(const char16_t* text) const = 0;
    virtual bool endsWithIgnoreCase(const char* text) const = 0;
    virtual bool endsWithIgnoreCase(const IString* text) const = 0;

    // Forward searches: the first match at or after `start` (-1: the end).
    virtual SStringPosition find(uint32_t c, SStringPosition start) const = 0;
    // A plain char argument converts to uint32_t with its sign where char is signed: byte 0xE9
    // arrives as 0xFFFFFFE9 and not as 0xE9, so cast to unsigned char first. A literal 0 fits the
    // character and the pointer overloads equally well and does not compile; write 0u to look for
    // the zero character.
    virtual SStringPosition find(uint32_t c, int start = 0) const = 0;
    virtual SStringPosition find(const char16_t* text, SStringPosition start) const = 0;
    // A match that begins exactly at start is found, so searching again from a match gives the
    // same match. Move on by the text's length for separate matches or by one character for
    // overlapping ones: in "aaaa", "aa" is found from 0, 1 and 2 at those same places, but
    // stepping by two visits 0 and 2.
    virtual SStringPosition find(const char16_t* text, int start = 0) const = 0;
    virtual SStringPosition find(const char* text, SStringPosition start) const = 0;
    virtual SStringPosition find(const char* text, int start = 0) const = 0;
    virtual SStringPosition find(const IString* text, SStringPosition start) const = 0;
    virtual SStringPosition find(const IString* text, int start = 0) const = 0;
    // Both the character sought and the characters of the string go through the lower-case
    // mapping, so it does not matter in which case c is passed.
    virtual SStringPosition findIgnoreCase(uint32_t c, SStringPosition start) const = 0;
    virtual SStringPosition findIgnoreCase(uint32_t c, int start = 0) const = 0;
    virtual SStringPosition findIgnoreCase(const char16_t* text, SStringPosition start) const = 0;
    virtual SStringPosition findIgnoreCase(const char16_t* text, int start = 0) const = 0;
    virtual SStringPosition findIgnoreCase(const char* text, SStringPosition start) const = 0;
    virtual SStringPosition findIgnoreCase(const char* text, int start = 0) const = 0;
    virtual SStringPosition findIgnoreCase(const IString* text, SStringPosition start) const = 0;
    virtual SStringPosition findIgnoreCase(const IString* text, int start = 0) const = 0;
    /// The earliest match of any text of the list (the earliest text on a tie).
    virtual SStringPosition findAny(TTextList<const char16_t*>* list, SStringPosition start,
                                    int* matchIndex = nullptr) const = 0;
    // The place in the string decides before the order in the list: in "one two" the list {"two",
    // "one"} gives position 0 and match index 1. The order matters when two texts begin at the
    // same place: in "cab" the list {"a", "ab"} reports index 0, so put the longer text first if
    // it should win.
    virtual SStringPosition findAny(TTextList<const char16_t*>* list, int start = 0,
                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAny(TTextList<const char*>* list, SStringPosition start,
                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAny(TTextList<const char*>* list, int start = 0,
                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAny(TTextList<const IString*>* list, SStringPosition start,
                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAny(TTextList<const IString*>* list, int start = 0,
                                    int* matchIndex = nullptr) const = 0;
    // The set holds single characters and the match index counts within the set, whereas findAny
    // matches whole texts. The pointer is not const because a set made with the count -1 is
    // written when first read; finish one operation with such a set before several threads share
    // it.
    virtual SStringPosition findAnyOf(TCharSet<char16_t>* set, SStringPosition start,
                                      int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOf(TCharSet<char16_t>* set, int start = 0,
                                      int* matchIndex = nullptr) const = 0;
    // The elements are unsigned char, so this set can name characters up to 0xFF at most.
    virtual SStringPosition findAnyOf(TCharSet<unsigned char>* set, SStringPosition start,
                                      int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOf(TCharSet<unsigned char>* set, int start = 0,
                                      int* matchIndex = nullptr) const = 0;
    // Needed for characters above U+FFFF: one char16_t element cannot hold them, a uint32_t
    // element can.
    virtual SStringPosition findAnyOf(TCharSet<uint32_t>* set, SStringPosition start,
                                      int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOf(TCharSet<uint32_t>* set, int start = 0,
                                      int* matchIndex = nullptr) const = 0;
    // Texts that differ in case alone become equal here, and the tie goes to the earlier one. With
    // {"AB", "ab"} the index 1 is therefore not reported.
    virtual SStringPosition findAnyIgnoreCase(TTextList<const char16_t*>* list,
                                              SStringPosition start,
                                              int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyIgnoreCase(TTextList<const char16_t*>* list, int start = 0,
                                              int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyIgnoreCase(TTextList<const char*>* list, SStringPosition start,
                                              int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyIgnoreCase(TTextList<const char*>* list, int start = 0,
                                              int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyIgnoreCase(TTextList<const IString*>* list,
                                              SStringPosition start,
                                              int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyIgnoreCase(TTextList<const IString*>* list, int start = 0,
                                              int* matchIndex = nullptr) const = 0;
    // One case of a letter in the set is enough, since the set's characters and the string's are
    // compared after the same mapping.
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<char16_t>* set, SStringPosition start,
                                                int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<char16_t>* set, int start = 0,
                                                int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<unsigned char>* set, SStringPosition start,
                                                int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<unsigned char>* set, int start = 0,
                                                int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<uint32_t>* set, SStringPosition start,
                                                int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findAnyOfIgnoreCase(TCharSet<uint32_t>* set, int start = 0,
                                                int* matchIndex = nullptr) const = 0;

    // Backward searches: the last match beginning at most at `start`
    // (-1: anywhere).
    virtual SStringPosition findLast(const char16_t* text, SStringPosition start) const = 0;
    // The default start is -1 here and not 0 as in the forward searches, because 0 would allow a
    // match at the very beginning only. start limits where the match begins, not where it ends: in
    // "abcabc", findLast("abc", 3) gives 3 although the match runs up to 6, and findLast("abc", 2)
    // gives 0.
    virtual SStringPosition findLast(const char16_t* text, int start = -1) const = 0;
    virtual SStringPosition findLast(const char* text, SStringPosition start) const = 0;
    virtual SStringPosition findLast(const char* text, int start = -1) const = 0;
    virtual SStringPosition findLast(const IString* text, SStringPosition start) const = 0;
    virtual SStringPosition findLast(const IString* text, int start = -1) const = 0;
    virtual SStringPosition findLast(uint32_t c, SStringPosition start) const = 0;
    // To walk backward through the matches, search again from one character before the last one:
    // in "a.b.c" the dot is found at 3, then from 2 at 1. Stop after a match at index 0, since 0 -
    // 1 is -1, which means anywhere and would start the walk over at the end.
    virtual SStringPosition findLast(uint32_t c, int start = -1) const = 0;
    virtual SStringPosition findLastIgnoreCase(const char16_t* text,
                                               SStringPosition start) const = 0;
    virtual SStringPosition findLastIgnoreCase(const char16_t* text, int start = -1) const = 0;
    virtual SStringPosition findLastIgnoreCase(const char* text, SStringPosition start) const = 0;
    virtual SStringPosition findLastIgnoreCase(const char* text, int start = -1) const = 0;
    virtual SStringPosition findLastIgnoreCase(const IString* text,
                                               SStringPosition start) const = 0;
    virtual SStringPosition findLastIgnoreCase(const IString* text, int start = -1) const = 0;
    virtual SStringPosition findLastIgnoreCase(uint32_t c, SStringPosition start) const = 0;
    virtual SStringPosition findLastIgnoreCase(uint32_t c, int start = -1) const = 0;
    /// The latest match of any text of the list (the earliest text on a tie).
    virtual SStringPosition findLastAny(TTextList<const char16_t*>* list, SStringPosition start,
                                        int* matchIndex = nullptr) const = 0;
    // Among the texts the one that begins last wins, even if another one ends at the same place:
    // in "abc" the list {"abc", "c"} gives position 2 and index 1. On a tie the list order decides
    // as in findAny: in "xabc" the list {"ab", "abc"} gives position 1 and index 0.
    virtual SStringPosition findLastAny(TTextList<const char16_t*>* list, int start = -1,
                                        int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAny(TTextList<const char*>* list, SStringPosition start,
                                        int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAny(TTextList<const char*>* list, int start = -1,
                                        int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAny(TTextList<const IString*>* list, SStringPosition start,
                                        int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAny(TTextList<const IString*>* list, int start = -1,
                                        int* matchIndex = nullptr) const = 0;
    // Finds the last separator of several kinds in one call. In "a/b:c" the set {'/', ':'} gives
    // position 3 and match index 1; with start 2 it gives position 1 and index 0.
    virtual SStringPosition findLastAnyOf(TCharSet<char16_t>* set, SStringPosition start,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOf(TCharSet<char16_t>* set, int start = -1,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOf(TCharSet<unsigned char>* set, SStringPosition start,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOf(TCharSet<unsigned char>* set, int start = -1,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOf(TCharSet<uint32_t>* set, SStringPosition start,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOf(TCharSet<uint32_t>* set, int start = -1,
                                          int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const char16_t*>* list,
                                                  SStringPosition start,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const char16_t*>* list, int start = -1,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const char*>* list,
                                                  SStringPosition start,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const char*>* list, int start = -1,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const IString*>* list,
                                                  SStringPosition start,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyIgnoreCase(TTextList<const IString*>* list, int start = -1,
                                                  int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<char16_t>* set, SStringPosition start,
                                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<char16_t>* set, int start = -1,
                                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<unsigned char>* set,
                                                    SStringPosition start,
                                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<unsigned char>* set, int start = -1,
                                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<uint32_t>* set, SStringPosition start,
                                                    int* matchIndex = nullptr) const = 0;
    virtual SStringPosition findLastAnyOfIgnoreCase(TCharSet<uint32_t>* set, int start = -1,
                                                    int* matchIndex = nullptr) const = 0;

    // Slices: the range [from, to) without copying; `to` invalid (or -1):
    // the end. Raises `CInvalidArgError` for a range outside the string.
    virtual P<IString> substring(SStringPosition from, SStringPosition to) const = 0;
    // The second argument is an exclusive end and not a length: on "abcdef", substring(2, 4) is
    // "cd" and substring(2) is "cdef". An invalid position passed as the end is no error but takes
    // the rest of the string, so check a search result first if that is not wanted. The slice
    // shares the bytes of this string, so "cd" is still followed by "ef" in memory.
    virtual P<IString> substring(int from, int to = -1) const = 0;

    // Building: a new zero-terminated string in this string's encoding, or in
    // UTF-8 when an inserted character cannot be held by it.
    virtual P<IString> append(const char16_t* text) const = 0;
    // This string stays as it is, so a caller that drops the answer loses the addition. Adding
    // text builds a whole new string each time, which makes long loops costly: growing a text to
    // 1000 characters one at a time copies about 500,000 characters along the way.
    virtual P<IString> append(const char* text) const = 0;
    virtual P<IString> append(const IString* text) const = 0;
    // Positions taken in this string do not belong to the result; take new ones from it. Even
    // append can move byte offsets, when the result changes to UTF-8: an accented e in a Latin-1
    // string takes one byte before and two after a euro sign is appended, so what follows it moves
    // by one byte.
    virtual P<IString> prepend(const char16_t* text) const = 0;
    virtual P<IString> prepend(const char* text) const = 0;
    virtual P<IString> prepend(const IString* text) const = 0;
    /// `count` characters from `start` (-1: to the end) replaced by the text.
    /// Raises `CInvalidArgError` for a range outside the string.
    virtual P<IString> replaceRange(SStringPosition start, int count,
                                    const char16_t* text) const = 0;
    // count is a number of characters, unlike the end index that substring takes. On "abcdef",
    // replaceRange(2, 3, "X") gives "abXf", a count of 0 inserts and gives "abXcdef", and -1 cuts
    // the rest and gives "abX".
    virtual P<IString> replaceRange(int start, int count, const char16_t* text) const = 0;
    virtual P<IString> replaceRange(SStringPosition start, int count, const char* text) const = 0;
    virtual P<IString> replaceRange(int start, int count, const char* text) const = 0;
    virtual P<IString> replaceRange(SStringPosition start, int count,
                                    const IString* text) const = 0;
    virtual P<IString> replaceRange(int start, int count, const IString* text) const = 0;

    // Tokens: the slice from `cursor` to the next separator; the cursor moves
    // past the separator, or becomes invalid after the last token, after
    // which the answer is null.
    virtual P<IString> nextToken(SStringPosition& cursor, const char16_t* separator) const = 0;
    // Begin with getPosition(0) and loop until the answer is null, not until it is empty, since
    // two separators in a row enclose an empty token. "a,,b" gives "a", "" and "b"; the third call
    // makes the cursor invalid and the fourth answers null. The separator matches as a whole: ", "
    // is one separator of two characters, not a choice of two.
    virtual P<IString> nextToken(SStringPosition& cursor, const char* separator) const = 0;
    virtual P<IString> nextToken(SStringPosition& cursor, const IString* separator) const = 0;
    // Give each walk its own cursor: the string keeps no state between the calls, so several walks
    // over one string do not disturb each other.
    virtual P<IString> nextToken(SStringPosition& cursor, uint32_t separator) const = 0;
    // Case is ignored when the separator is matched, but the tokens are slices and keep their
    // case: "Ax1X2" cut at "x" gives "A", "1" and "2".
    virtual P<IString> nextTokenIgnoreCase(SStringPosition& cursor,
                                           const char16_t* separator) const = 0;
    virtual P<IString> nextTokenIgnoreCase(SStringPosition& cursor,
                                           const char* separator) const = 0;
    virtual P<IString> nextTokenIgnoreCase(SStringPosition& cursor,
                                           const IString* separator) const = 0;
    virtual P<IString> nextTokenIgnoreCase(SStringPosition& cursor, uint32_t separator) const = 0;
    // The match index tells which separator ended the token, which a small parser needs for its
    // next step. Put longer separators before their own beginnings: "a<=b<c" with {"<=", "<"}
    // gives "a", "b" and "c", but with {"<", "<="} the tie at 1 goes to "<" and the second token
    // is "=b".
    virtual P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const char16_t*>* list,
                                    int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const char*>* list,
                                    int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const IString*>* list,
                                    int* matchIndex = nullptr) const = 0;
    // Neighbouring separators are not merged: "a, b" with the set {',', ' '} gives "a", an empty
    // token and "b". Skip empty tokens if runs of separators should count as one.
    virtual P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<char16_t>* set,
                                      int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<unsigned char>* set,
                                      int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<uint32_t>* set,
                                      int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor,
                                              TTextList<const char16_t*>* list,
                                              int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor, TTextList<const char*>* list,
                                              int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor,
                                              TTextList<const IString*>* list,
                                              int* matchIndex = nullptr) const = 0;
    // The lower-case mapping applies to the search for a separator and leaves the token's text
    // untouched.
    virtual P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor, TCharSet<char16_t>* set,
                                                int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor,
                                                TCharSet<unsigned char>* set,
                                                int* matchIndex = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor, TCharSet<uint32_t>* set,
                                                int* matchIndex = nullptr) const = 0;

    // Counts of non-overlapping occurrences; an empty text counts 0.
    virtual int count(const char16_t* text) const = 0;
    // Counting goes on behind each match, so "aaa" holds "aa" once and "aaaa" holds it twice. A
    // loop over find that steps by single characters would give 2 and 3 instead.
    virtual int count(const char* text) const = 0;
    virtual int count(const IString* text) const = 0;
    virtual int count(uint32_t c) const = 0;
    virtual int countIgnoreCase(const char16_t* text) const = 0;
    virtual int countIgnoreCase(const char* text) const = 0;
    virtual int countIgnoreCase(const IString* text) const = 0;
    virtual int countIgnoreCase(uint32_t c) const = 0;
    // One total for the whole list. It can be less than the sum of single counts, because a
    // character used by one match is not used again: "abb" with {"ab", "b"} counts 2, "ab" at 0
    // and "b" at 2, while counting the texts one by one gives 1 and 2.
    virtual int countAny(TTextList<const char16_t*>* list) const = 0;
    virtual int countAny(TTextList<const char*>* list) const = 0;
    virtual int countAny(TTextList<const IString*>* list) const = 0;
    // Counts the characters of this string that are in the set: "a,b;c" with {',', ';'} gives 2,
    // and nextTokenAnyOf cuts the same string into three tokens.
    virtual int countAnyOf(TCharSet<char16_t>* set) const = 0;
    virtual int countAnyOf(TCharSet<unsigned char>* set) const = 0;
    virtual int countAnyOf(TCharSet<uint32_t>* set) const = 0;
    virtual int countAnyIgnoreCase(TTextList<const char16_t*>* list) const = 0;
    virtual int countAnyIgnoreCase(TTextList<const char*>* list) const = 0;
    virtual int countAnyIgnoreCase(TTextList<const IString*>* list) const = 0;
    // A character counts once even if the set names it in both cases.
    virtual int countAnyOfIgnoreCase(TCharSet<char16_t>* set) const = 0;
    virtual int countAnyOfIgnoreCase(TCharSet<unsigned char>* set) const = 0;
    virtual int countAnyOfIgnoreCase(TCharSet<uint32_t>* set) const = 0;

    // Trimming: a slice without the leading and/or trailing characters that
    // equal the character or one of the set; an empty Latin-1 string when
    // nothing is left.
    virtual P<IString> trim(uint32_t c) const = 0;
    virtual P<IString> trimIgnoreCase(uint32_t c) const = 0;
    // Stops at the first character that differs, so later ones stay: trimming '-' from the start
    // of "--a-b--" leaves "a-b--", and trimming both ends leaves "a-b".
    virtual P<IString> trimStart(uint32_t c) const = 0;
    virtual P<IString> trimStartIgnoreCase(uint32_t c) const = 0;
    // The answer is a slice whose bytes are still followed by the removed ones. After blanks are
    // trimmed from "abc  ", code that reads the data up to a zero would still meet the blanks; use
    // getByteLength or getZeroTerminated.
    virtual P<IString> trimEnd(uint32_t c) const = 0;
    virtual P<IString> trimEndIgnoreCase(uint32_t c) const = 0;
    // The set is not a prefix or suffix text: its characters are removed in whatever order and
    // number they come. Trimming {'x', 'y'} from "yxxhixy" leaves "hi".
    virtual P<IString> trim(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trim(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trim(TCharSet<uint32_t>* set) const = 0;
    virtual P<IString> trimIgnoreCase(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trimIgnoreCase(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trimIgnoreCase(TCharSet<uint32_t>* set) const = 0;
    virtual P<IString> trimStart(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trimStart(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trimStart(TCharSet<uint32_t>* set) const = 0;
    // Useful for leading letters in either case; one case of each in the set is enough. What
    // remains keeps its own case.
    virtual P<IString> trimStartIgnoreCase(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trimStartIgnoreCase(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trimStartIgnoreCase(TCharSet<uint32_t>* set) const = 0;
    virtual P<IString> trimEnd(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trimEnd(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trimEnd(TCharSet<uint32_t>* set) const = 0;
    virtual P<IString> trimEndIgnoreCase(TCharSet<char16_t>* set) const = 0;
    virtual P<IString> trimEndIgnoreCase(TCharSet<unsigned char>* set) const = 0;
    virtual P<IString> trimEndIgnoreCase(TCharSet<uint32_t>* set) const = 0;

    // Replacing every non-overlapping match, searched from the start; this
    // string itself when nothing matches (also for an empty find text).
    virtual P<IString> replace(const char16_t* find, const char16_t* replacement) const = 0;
    // One pass from left to right over this string; inserted text is not searched again. So
    // replacing "a" by "aa" in "aaa" ends with six letters, and removing "ab" from "aabb" leaves a
    // new "ab" behind. Overlaps go to the earlier match: "aa" to "b" turns "aaa" into "ba".
    virtual P<IString> replace(const char* find, const char* replacement) const = 0;
    virtual P<IString> replace(const IString* find, const IString* replacement) const = 0;
    // Exchanges one character for one, so the number of characters and their indexes stay the
    // same. The byte length need not: an accented e in place of a plain one takes a byte more in
    // UTF-8.
    virtual P<IString> replace(uint32_t find, uint32_t replacement) const = 0;
    // Only the search ignores case; the replacement goes in as given. Replacing "cat" by "dog" in
    // "Cat cat" gives "dog dog", without the capital.
    virtual P<IString> replaceIgnoreCase(const char16_t* find,
                                         const char16_t* replacement) const = 0;
    virtual P<IString> replaceIgnoreCase(const char* find, const char* replacement) const = 0;
    virtual P<IString> replaceIgnoreCase(const IString* find, const IString* replacement) const = 0;
    virtual P<IString> replaceIgnoreCase(uint32_t find, uint32_t replacement) const = 0;
    // All texts of the list share one replacement. The list order decides between texts that begin
    // at the same place: in "abc", {"a", "ab"} replaced by "X" gives "Xbc", while {"ab", "a"}
    // gives "Xc".
    virtual P<IString> replaceAny(TTextList<const char16_t*>* list,
                                  const char16_t* replacement) const = 0;
    virtual P<IString> replaceAny(TTextList<const char*>* list, const char* replacement) const = 0;
    virtual P<IString> replaceAny(TTextList<const IString*>* list,
                                  const IString* replacement) const = 0;
    // Each matching character is replaced on its own, so a run of them yields as many copies of
    // the replacement: "a.-b" with {'.', '-'} and "+" gives "a++b".
    virtual P<IString> replaceAnyOf(TCharSet<char16_t>* set, const IString* replacement) const = 0;
    virtual P<IString> replaceAnyOf(TCharSet<unsigned char>* set,
                                    const IString* replacement) const = 0;
    virtual P<IString> replaceAnyOf(TCharSet<uint32_t>* set, const IString* replacement) const = 0;
    // The overload for a single replacement character. A literal 0 would fit this one and the
    // pointer overload equally well and does not compile.
    virtual P<IString> replaceAnyOf(TCharSet<char16_t>* set, uint32_t replacement) const = 0;
    virtual P<IString> replaceAnyOf(TCharSet<unsigned char>* set, uint32_t replacement) const = 0;
    virtual P<IString> replaceAnyOf(TCharSet<uint32_t>* set, uint32_t replacement) const = 0;
    virtual P<IString> replaceAnyIgnoreCase(TTextList<const char16_t*>* list,
                                            const char16_t* replacement) const = 0;
    virtual P<IString> replaceAnyIgnoreCase(TTextList<const char*>* list,
                                            const char* replacement) const = 0;
    virtual P<IString> replaceAnyIgnoreCase(TTextList<const IString*>* list,
                                            const IString* replacement) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<char16_t>* set,
                                              const IString* replacement) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<unsigned char>* set,
                                              const IString* replacement) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<uint32_t>* set,
                                              const IString* replacement) const = 0;
    // The replacement character is put in unchanged, whatever the case of the character it stands
    // for.
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<char16_t>* set,
                                              uint32_t replacement) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<unsigned char>* set,
                                              uint32_t replacement) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(TCharSet<uint32_t>* set,
                                              uint32_t replacement) const = 0;

    // Case: every character through its simple mapping; this string itself
    // when nothing changes.
    virtual P<IString> toLowerCase() const = 0;
    // Being a one-to-one mapping, it keeps the number of characters: a German sharp s stays as it
    // is and does not become "SS". Lowering the result again need not give back this text, since
    // the original case is gone.
    virtual P<IString> toUpperCase() const = 0;

    // Properties.
    /// True only for the shared null strings.
    virtual bool isNull() const = 0;
    // Tells how the bytes from getData have to be read. Ask the result of a building operation
    // again, as it may have changed to UTF-8.
    virtual uint32_t getEncodingId() const = 0;
    virtual bool hasEncoding(uint32_t id) const = 0;
    virtual P<ICharEncoding> getEncoding() const = 0;
    /// Characters (invalid bytes not counted).
    virtual int getLength() const = 0;
    // Test this, and not isNull, to learn whether there are characters: an ordinary string can be
    // empty too, for instance when trimming leaves nothing.
    virtual bool isEmpty() const = 0;
    // Can be false for a slice, whose end may lie in the middle of another string's bytes. Check
    // it, or call getZeroTerminated, before handing the data to a function that stops at a zero.
    virtual bool isZeroTerminated() const = 0;
    /// This string when terminated, else a terminated copy.
    virtual P<IString> getZeroTerminated() const = 0;
    // Raw bytes in this string's own encoding. Keep a reference to the string while the pointer is
    // in use. This matters most after getZeroTerminated, which may answer a fresh copy: store that
    // answer in a variable before taking its data, or the copy can be gone at the end of the
    // statement.
    virtual const void* getData() const = 0;
    // Bytes, not characters: an accented e stored as U+00E9 has length 1, but takes one byte in
    // Latin-1 and two in UTF-8. Use this to size buffers and getLength to work with indexes.
    virtual int getByteLength() const = 0;
};

}  // namespace peru
