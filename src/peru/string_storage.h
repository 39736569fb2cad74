// peru/string_storage.h: `CString`, the one implementation of `IString`: the
// encoded bytes, their ownership, and every string operation. The bodies are
// split by family (string_compare.cpp, string_search.cpp, string_edit.cpp,
// string_trim.cpp, string_tokens.cpp); the scanning loops they share are in
// string_scanner.h, the per-encoding classes in their own headers.
#pragma once

#include <cstdint>

#include "peru/i_string.h"
#include "peru/object.h"

namespace peru {

/// How a string holds the buffer it is given.
enum class EStorageMode {
    // The allocation is longer than the text by the size of the encoding's terminator, but the
    // byte length leaves the terminator out: 3 bytes with a 1-byte terminator allocate 4 and
    // report 3.
    copy = 0,   ///< copies the text into a new owned buffer and terminates it
    // The destructor releases the buffer through the stored deleter, so the caller must not free
    // it once construction has succeeded. If the constructor throws, no destructor runs and the
    // buffer is still the caller's to free.
    adopt = 1,  ///< takes ownership of a buffer made with array new
    // The destructor leaves such a buffer alone. A slice meets the lifetime rule by holding its
    // source; another caller has to arrange it in its own way. Whether the buffer is terminated is
    // taken from the zeroTerminated argument without looking at the bytes.
    refer = 2,  ///< uses the caller's buffer, which outlives the string
};

/// A text encoded in one byte buffer, read through its `ICharEncoding`.
/// Made by the per-encoding subclasses, by the `String` factories and by the
/// operations (always held with `P`/`String`); immutable after construction,
/// so any thread may read it. Lengths are computed once, at construction.
/// Raises what `IString` states, and the allocator's exception.
class PERU_EXPORT CString : public CObject, public virtual IString {
public:
    /// Frees an adopted buffer with the array delete of its element type.
    using BufferDeleter = void (*)(const void*);

    /// The storage constructor. A byte length of -1 is measured up to the
    /// terminator; a character length of -1 is counted. `deleter` matters only
    /// for adopted buffers (default: a `char` array).
    CString(const void* text, int byteLength, int charLength, bool zeroTerminated,
            const P<ICharEncoding>& encoding, EStorageMode mode, BufferDeleter deleter = nullptr);
    /// Re-encodes `source` into `encoding`: characters the encoding cannot
    /// hold are left out (Latin-1 writes "?" for them). Owned and terminated.
    CString(const IString& source, const P<ICharEncoding>& encoding);
    // Calls the deleter only for an owned buffer. In a CStringSlice the m_source member is
    // destroyed before this base destructor runs, so the buffer it refers to may already be gone:
    // the body must not read m_buffer of a string that does not own it.
    ~CString() override;

    /// A new string over a buffer; see the storage constructor.
    static P<IString> create(const void* text, int byteLength, int charLength, bool zeroTerminated,
                             const P<ICharEncoding>& encoding, EStorageMode mode);
    /// A new string with the characters of `source` re-encoded.
    static P<IString> reencode(const IString& source, const P<ICharEncoding>& encoding);

    // Pairs a character index with its byte offset, which is what the position overloads take. An
    // index of -1 gives the invalid position, which substring reads as the end of the string when
    // it is passed as the upper bound. Other indexes are measured from the start of the buffer, so
    // a loop over a text is better served by getNextChar.
    SStringPosition getPosition(int index) const override;
    // A delta of zero hands the position back unchecked, even an invalid one. A forward move
    // measures on from the position's byte offset. A backward move subtracts from the character
    // index and measures again from the start, so it also works in encodings that cannot decode
    // backward; going below index 0 gives the invalid position.
    SStringPosition movePosition(SStringPosition position, int delta) const override;
    // Ask this before using getPreviousChar, which raises CMethodNotImplementedError when the
    // encoding cannot decode backward. A negative delta in movePosition does not depend on it.
    bool canMoveBackward() const override;
    // Returns the character at the position and then advances it, so a loop can pass the same
    // variable again. At the end it answers 0 and leaves the position as it was. A zero character
    // inside the text also answers 0 but does advance, so check the position, not just the result,
    // to detect the end.
    uint32_t getNextChar(SStringPosition& position) const override;
    // Returns the character before the position and moves onto it, so from the end position it
    // gives the last character. At index 0 it answers 0 and keeps the position; if decoding fails
    // it also answers 0, but resets the position to a default-constructed one.
    uint32_t getPreviousChar(SStringPosition& position) const override;
    // Finds the byte offset anew for each call and then decodes there. The caller must pass an
    // index inside the text; for an index that may lie outside, use getCharChecked.
    uint32_t getChar(int index) const override;
    uint32_t getChar(SStringPosition position) const override;
    // Answers 0 for an index outside the text: with a length of 3, indexes 0 to 2 are decoded,
    // while -1 and 3 are not.
    uint32_t getCharChecked(int index) const override;
    // Checks only the character index of the position. The byte offset is used as given, so it has
    // to come from the same string.
    uint32_t getCharChecked(SStringPosition position) const override;
    // Built from the characters rather than the bytes, so ownership and termination of the buffer
    // play no part in it. It is computed again on each call, not stored, and lies between 0 and
    // 0x7FFFFFFF.
    int getHashCode() const override;
    // The position overloads give start no default. If they did, a call with just the text would
    // fit this overload and the index overload equally well and would not compile; as it is,
    // compare(text) takes the index version.
    int compare(const char16_t* text, SStringPosition start, int count = -1) const override;
    // Default arguments of a virtual method come from the static type used in the call. The
    // defaults here and in IString therefore have to stay equal, or the same call would mean
    // different things through an IString pointer and through a CString.
    int compare(const char16_t* text, int start = 0, int count = -1) const override;
    // A bare nullptr fits the char16_t, char and IString pointers alike and makes the call
    // ambiguous; a null text has to be passed through a typed pointer.
    int compare(const char* text, SStringPosition start, int count = -1) const override;
    int compare(const char* text, int start = 0, int count = -1) const override;
    int compare(const IString* text, SStringPosition start, int count = -1) const override;
    // compareTo calls this overload with start 0 and count -1 once the other object turns out to
    // be a string, so its result is what users of IComparable get for two strings.
    int compare(const IString* text, int start = 0, int count = -1) const override;
    // compareTo goes through compare, not through this family, so code that needs an order
    // ignoring case has to call these methods directly.
    int compareIgnoreCase(const char16_t* text, SStringPosition start,
                          int count = -1) const override;
    int compareIgnoreCase(const char16_t* text, int start = 0, int count = -1) const override;
    int compareIgnoreCase(const char* text, SStringPosition start, int count = -1) const override;
    int compareIgnoreCase(const char* text, int start = 0, int count = -1) const override;
    int compareIgnoreCase(const IString* text, SStringPosition start,
                          int count = -1) const override;
    int compareIgnoreCase(const IString* text, int start = 0, int count = -1) const override;
    // Takes no start and no count, unlike compare. To collate a part of a string, cut it out with
    // substring first, which does not copy the text.
    int collate(const char16_t* text) const override;
    int collate(const char* text) const override;
    int collate(const IString* text) const override;
    int collateIgnoreCase(const char16_t* text) const override;
    int collateIgnoreCase(const char* text) const override;
    int collateIgnoreCase(const IString* text) const override;
    // Declaring equals here hides the IString overloads of that name for calls made through
    // CString. An overload added to the interface has to be declared here as well to be reachable
    // through this class; the same goes for the other overloaded names.
    bool equals(const char16_t* text, SStringPosition start, int count = -1) const override;
    bool equals(const char16_t* text, int start = 0, int count = -1) const override;
    bool equals(const char* text, SStringPosition start, int count = -1) const override;
    bool equals(const char* text, int start = 0, int count = -1) const override;
    bool equals(const IString* text, SStringPosition start, int count = -1) const override;
    bool equals(const IString* text, int start = 0, int count = -1) const override;
    // getHashCode mixes in the characters as they stand, so strings that differ only in case can
    // have different hash codes: "a" gives 97 and "A" gives 65. Do not pair this comparison with
    // that hash in one table.
    bool equalsIgnoreCase(const char16_t* text, SStringPosition start,
                          int count = -1) const override;
    bool equalsIgnoreCase(const char16_t* text, int start = 0, int count = -1) const override;
    bool equalsIgnoreCase(const char* text, SStringPosition start, int count = -1) const override;
    bool equalsIgnoreCase(const char* text, int start = 0, int count = -1) const override;
    bool equalsIgnoreCase(const IString* text, SStringPosition start,
                          int count = -1) const override;
    bool equalsIgnoreCase(const IString* text, int start = 0, int count = -1) const override;
    // There is no count parameter, so to test for just a part of a text, pass a slice of it to the
    // IString overload.
    bool startsWith(const char16_t* text, SStringPosition start) const override;
    bool startsWith(const char16_t* text, int start = 0) const override;
    bool startsWith(const char* text, SStringPosition start) const override;
    bool startsWith(const char* text, int start = 0) const override;
    bool startsWith(const IString* text, SStringPosition start) const override;
    bool startsWith(const IString* text, int start = 0) const override;
    bool startsWithIgnoreCase(const char16_t* text, SStringPosition start) const override;
    bool startsWithIgnoreCase(const char16_t* text, int start = 0) const override;
    bool startsWithIgnoreCase(const char* text, SStringPosition start) const override;
    bool startsWithIgnoreCase(const char* text, int start = 0) const override;
    bool startsWithIgnoreCase(const IString* text, SStringPosition start) const override;
    bool startsWithIgnoreCase(const IString* text, int start = 0) const override;
    // There is no start or end parameter; to test the end of a shorter range, call this on the
    // substring that stops there.
    bool endsWith(const char16_t* text) const override;
    bool endsWith(const char* text) const override;
    bool endsWith(const IString* text) const override;
    bool endsWithIgnoreCase(const char16_t* text) const override;
    bool endsWithIgnoreCase(const char* text) const override;
    bool endsWithIgnoreCase(const IString* text) const override;
    // A plain char converts to uint32_t with sign extension where char is signed, so the byte 0xE9
    // arrives as 0xFFFFFFE9. Cast such a value to unsigned char first. This holds for the other
    // methods that take a single character too.
    SStringPosition find(uint32_t c, SStringPosition start) const override;
    // A literal 0 as the first argument converts equally well to uint32_t and to the text
    // pointers, so the call is ambiguous; write 0u to look for the zero character.
    SStringPosition find(uint32_t c, int start = 0) const override;
    // Results are positions, which carry the byte offset along with the index. Handing one on to
    // substring or to another position overload saves measuring the offset again, which the index
    // overloads would need.
    SStringPosition find(const char16_t* text, SStringPosition start) const override;
    SStringPosition find(const char16_t* text, int start = 0) const override;
    SStringPosition find(const char* text, SStringPosition start) const override;
    SStringPosition find(const char* text, int start = 0) const override;
    SStringPosition find(const IString* text, SStringPosition start) const override;
    SStringPosition find(const IString* text, int start = 0) const override;
    SStringPosition findIgnoreCase(uint32_t c, SStringPosition start) const override;
    SStringPosition findIgnoreCase(uint32_t c, int start = 0) const override;
    SStringPosition findIgnoreCase(const char16_t* text, SStringPosition start) const override;
    SStringPosition findIgnoreCase(const char16_t* text, int start = 0) const override;
    SStringPosition findIgnoreCase(const char* text, SStringPosition start) const override;
    SStringPosition findIgnoreCase(const char* text, int start = 0) const override;
    SStringPosition findIgnoreCase(const IString* text, SStringPosition start) const override;
    SStringPosition findIgnoreCase(const IString* text, int start = 0) const override;
    // Lists of different text types are unrelated types, so a list of char texts cannot stand in
    // for a list of char16_t texts; the element type picks the overload.
    SStringPosition findAny(TTextList<const char16_t*>* list, SStringPosition start,
                            int* matchIndex = nullptr) const override;
    // Defaults are filled in from the right, so to receive matchIndex when searching from the
    // beginning, start has to be written out as well: findAny(list, 0, &which).
    SStringPosition findAny(TTextList<const char16_t*>* list, int start = 0,
                            int* matchIndex = nullptr) const override;
    SStringPosition findAny(TTextList<const char*>* list, SStringPosition start,
                            int* matchIndex = nullptr) const override;
    SStringPosition findAny(TTextList<const char*>* list, int start = 0,
                            int* matchIndex = nullptr) const override;
    SStringPosition findAny(TTextList<const IString*>* list, SStringPosition start,
                            int* matchIndex = nullptr) const override;
    SStringPosition findAny(TTextList<const IString*>* list, int start = 0,
                            int* matchIndex = nullptr) const override;
    // Works on a set of single characters where findAny takes a list of texts. A char16_t element
    // cannot hold a value above 0xFFFF, so characters beyond U+FFFF need the uint32_t set.
    SStringPosition findAnyOf(TCharSet<char16_t>* set, SStringPosition start,
                              int* matchIndex = nullptr) const override;
    SStringPosition findAnyOf(TCharSet<char16_t>* set, int start = 0,
                              int* matchIndex = nullptr) const override;
    // An unsigned char element reaches 255 at most; use one of the wider sets for characters above
    // that.
    SStringPosition findAnyOf(TCharSet<unsigned char>* set, SStringPosition start,
                              int* matchIndex = nullptr) const override;
    SStringPosition findAnyOf(TCharSet<unsigned char>* set, int start = 0,
                              int* matchIndex = nullptr) const override;
    SStringPosition findAnyOf(TCharSet<uint32_t>* set, SStringPosition start,
                              int* matchIndex = nullptr) const override;
    SStringPosition findAnyOf(TCharSet<uint32_t>* set, int start = 0,
                              int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const char16_t*>* list, SStringPosition start,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const char16_t*>* list, int start = 0,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const char*>* list, SStringPosition start,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const char*>* list, int start = 0,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const IString*>* list, SStringPosition start,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyIgnoreCase(TTextList<const IString*>* list, int start = 0,
                                      int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<char16_t>* set, SStringPosition start,
                                        int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<char16_t>* set, int start = 0,
                                        int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<unsigned char>* set, SStringPosition start,
                                        int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<unsigned char>* set, int start = 0,
                                        int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<uint32_t>* set, SStringPosition start,
                                        int* matchIndex = nullptr) const override;
    SStringPosition findAnyOfIgnoreCase(TCharSet<uint32_t>* set, int start = 0,
                                        int* matchIndex = nullptr) const override;
    // The index overloads of the findLast family default start to -1, where find has 0. A start of
    // 0 is therefore not the neutral argument here: leave it out to search the whole string.
    SStringPosition findLast(const char16_t* text, SStringPosition start) const override;
    SStringPosition findLast(const char16_t* text, int start = -1) const override;
    SStringPosition findLast(const char* text, SStringPosition start) const override;
    SStringPosition findLast(const char* text, int start = -1) const override;
    SStringPosition findLast(const IString* text, SStringPosition start) const override;
    SStringPosition findLast(const IString* text, int start = -1) const override;
    SStringPosition findLast(uint32_t c, SStringPosition start) const override;
    SStringPosition findLast(uint32_t c, int start = -1) const override;
    SStringPosition findLastIgnoreCase(const char16_t* text, SStringPosition start) const override;
    SStringPosition findLastIgnoreCase(const char16_t* text, int start = -1) const override;
    SStringPosition findLastIgnoreCase(const char* text, SStringPosition start) const override;
    SStringPosition findLastIgnoreCase(const char* text, int start = -1) const override;
    SStringPosition findLastIgnoreCase(const IString* text, SStringPosition start) const override;
    SStringPosition findLastIgnoreCase(const IString* text, int start = -1) const override;
    SStringPosition findLastIgnoreCase(uint32_t c, SStringPosition start) const override;
    SStringPosition findLastIgnoreCase(uint32_t c, int start = -1) const override;
    // To receive matchIndex without limiting the search, pass -1 for the start of the index
    // overload: findLastAny(list, -1, &which). Copying the 0 from a findAny call would change the
    // meaning.
    SStringPosition findLastAny(TTextList<const char16_t*>* list, SStringPosition start,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAny(TTextList<const char16_t*>* list, int start = -1,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAny(TTextList<const char*>* list, SStringPosition start,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAny(TTextList<const char*>* list, int start = -1,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAny(TTextList<const IString*>* list, SStringPosition start,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAny(TTextList<const IString*>* list, int start = -1,
                                int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<char16_t>* set, SStringPosition start,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<char16_t>* set, int start = -1,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<unsigned char>* set, SStringPosition start,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<unsigned char>* set, int start = -1,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<uint32_t>* set, SStringPosition start,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOf(TCharSet<uint32_t>* set, int start = -1,
                                  int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const char16_t*>* list, SStringPosition start,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const char16_t*>* list, int start = -1,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const char*>* list, SStringPosition start,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const char*>* list, int start = -1,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const IString*>* list, SStringPosition start,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyIgnoreCase(TTextList<const IString*>* list, int start = -1,
                                          int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<char16_t>* set, SStringPosition start,
                                            int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<char16_t>* set, int start = -1,
                                            int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<unsigned char>* set, SStringPosition start,
                                            int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<unsigned char>* set, int start = -1,
                                            int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<uint32_t>* set, SStringPosition start,
                                            int* matchIndex = nullptr) const override;
    SStringPosition findLastAnyOfIgnoreCase(TCharSet<uint32_t>* set, int start = -1,
                                            int* matchIndex = nullptr) const override;
    // from is the first character kept and to the first one left out. Only to may be invalid,
    // meaning the end; a negative from raises CInvalidArgError. The result keeps this whole string
    // alive, so a short slice of a large text holds on to the large buffer; getZeroTerminated on
    // the slice gives a copy independent of it.
    P<IString> substring(SStringPosition from, SStringPosition to) const override;
    // The default of -1 turns into the invalid position in getPosition and so means the end: on 5
    // characters, substring(2) covers indexes 2 to 4. Equal bounds inside the text give an empty
    // string, and a from beyond to raises CInvalidArgError.
    P<IString> substring(int from, int to = -1) const override;
    // The string itself does not change, so the result has to be kept by the caller; a call whose
    // result is dropped has no effect on the text.
    P<IString> append(const char16_t* text) const override;
    P<IString> append(const char* text) const override;
    P<IString> append(const IString* text) const override;
    // Positions taken in this string do not fit the result, because the new text in front shifts
    // both index and offset. Obtain them again from the result.
    P<IString> prepend(const char16_t* text) const override;
    P<IString> prepend(const char* text) const override;
    P<IString> prepend(const IString* text) const override;
    // count has no default here, in contrast to compare, so the caller has to state the extent of
    // the range. Positions behind the range must be taken anew from the result when the old and
    // new texts differ in size.
    P<IString> replaceRange(SStringPosition start, int count, const char16_t* text) const override;
    P<IString> replaceRange(int start, int count, const char16_t* text) const override;
    P<IString> replaceRange(SStringPosition start, int count, const char* text) const override;
    P<IString> replaceRange(int start, int count, const char* text) const override;
    P<IString> replaceRange(SStringPosition start, int count, const IString* text) const override;
    P<IString> replaceRange(int start, int count, const IString* text) const override;
    // The cursor is passed by reference and carries the state of the walk from call to call, so
    // use one variable per walk and do not carry it over to another string. Nothing is stored in
    // the string, so separate walks over the same text do not disturb each other.
    P<IString> nextToken(SStringPosition& cursor, const char16_t* separator) const override;
    // Tokens are slices, so holding one keeps this string's buffer in memory, and a token is not
    // marked as terminated. Call getZeroTerminated on it before giving its data to a function that
    // expects a terminator.
    P<IString> nextToken(SStringPosition& cursor, const char* separator) const override;
    P<IString> nextToken(SStringPosition& cursor, const IString* separator) const override;
    P<IString> nextToken(SStringPosition& cursor, uint32_t separator) const override;
    P<IString> nextTokenIgnoreCase(SStringPosition& cursor,
                                   const char16_t* separator) const override;
    P<IString> nextTokenIgnoreCase(SStringPosition& cursor, const char* separator) const override;
    P<IString> nextTokenIgnoreCase(SStringPosition& cursor,
                                   const IString* separator) const override;
    P<IString> nextTokenIgnoreCase(SStringPosition& cursor, uint32_t separator) const override;
    // The cursor is a non-const reference, so a temporary such as the result of getPosition(0)
    // cannot be passed directly; store it in a variable first. With no start parameter in between,
    // matchIndex follows the list directly.
    P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const char16_t*>* list,
                            int* matchIndex = nullptr) const override;
    P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const char*>* list,
                            int* matchIndex = nullptr) const override;
    P<IString> nextTokenAny(SStringPosition& cursor, TTextList<const IString*>* list,
                            int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<char16_t>* set,
                              int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<unsigned char>* set,
                              int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOf(SStringPosition& cursor, TCharSet<uint32_t>* set,
                              int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor, TTextList<const char16_t*>* list,
                                      int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor, TTextList<const char*>* list,
                                      int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyIgnoreCase(SStringPosition& cursor, TTextList<const IString*>* list,
                                      int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor, TCharSet<char16_t>* set,
                                        int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor, TCharSet<unsigned char>* set,
                                        int* matchIndex = nullptr) const override;
    P<IString> nextTokenAnyOfIgnoreCase(SStringPosition& cursor, TCharSet<uint32_t>* set,
                                        int* matchIndex = nullptr) const override;
    // There is no range parameter; to count within a part of the text, call this on a substring of
    // it.
    int count(const char16_t* text) const override;
    int count(const char* text) const override;
    int count(const IString* text) const override;
    int count(uint32_t c) const override;
    int countIgnoreCase(const char16_t* text) const override;
    int countIgnoreCase(const char* text) const override;
    int countIgnoreCase(const IString* text) const override;
    int countIgnoreCase(uint32_t c) const override;
    int countAny(TTextList<const char16_t*>* list) const override;
    int countAny(TTextList<const char*>* list) const override;
    int countAny(TTextList<const IString*>* list) const override;
    int countAnyOf(TCharSet<char16_t>* set) const override;
    int countAnyOf(TCharSet<unsigned char>* set) const override;
    int countAnyOf(TCharSet<uint32_t>* set) const override;
    int countAnyIgnoreCase(TTextList<const char16_t*>* list) const override;
    int countAnyIgnoreCase(TTextList<const char*>* list) const override;
    int countAnyIgnoreCase(TTextList<const IString*>* list) const override;
    int countAnyOfIgnoreCase(TCharSet<char16_t>* set) const override;
    int countAnyOfIgnoreCase(TCharSet<unsigned char>* set) const override;
    int countAnyOfIgnoreCase(TCharSet<uint32_t>* set) const override;
    // This class has no trim without arguments, so white space is not implied: the characters to
    // remove have to be named, one here or several through a set.
    P<IString> trim(uint32_t c) const override;
    P<IString> trimIgnoreCase(uint32_t c) const override;
    // Indexes into the result differ from those into this string by the number of characters
    // removed in front: if 2 are removed, index 5 here is index 3 there.
    P<IString> trimStart(uint32_t c) const override;
    P<IString> trimStartIgnoreCase(uint32_t c) const override;
    P<IString> trimEnd(uint32_t c) const override;
    P<IString> trimEndIgnoreCase(uint32_t c) const override;
    P<IString> trim(TCharSet<char16_t>* set) const override;
    P<IString> trim(TCharSet<unsigned char>* set) const override;
    P<IString> trim(TCharSet<uint32_t>* set) const override;
    P<IString> trimIgnoreCase(TCharSet<char16_t>* set) const override;
    P<IString> trimIgnoreCase(TCharSet<unsigned char>* set) const override;
    P<IString> trimIgnoreCase(TCharSet<uint32_t>* set) const override;
    P<IString> trimStart(TCharSet<char16_t>* set) const override;
    P<IString> trimStart(TCharSet<unsigned char>* set) const override;
    P<IString> trimStart(TCharSet<uint32_t>* set) const override;
    P<IString> trimStartIgnoreCase(TCharSet<char16_t>* set) const override;
    P<IString> trimStartIgnoreCase(TCharSet<unsigned char>* set) const override;
    P<IString> trimStartIgnoreCase(TCharSet<uint32_t>* set) const override;
    P<IString> trimEnd(TCharSet<char16_t>* set) const override;
    P<IString> trimEnd(TCharSet<unsigned char>* set) const override;
    P<IString> trimEnd(TCharSet<uint32_t>* set) const override;
    P<IString> trimEndIgnoreCase(TCharSet<char16_t>* set) const override;
    P<IString> trimEndIgnoreCase(TCharSet<unsigned char>* set) const override;
    P<IString> trimEndIgnoreCase(TCharSet<uint32_t>* set) const override;
    // Both texts must have the same form. A char16_t array together with a char array matches no
    // overload, so one of them has to be converted first.
    P<IString> replace(const char16_t* find, const char16_t* replacement) const override;
    P<IString> replace(const char* find, const char* replacement) const override;
    P<IString> replace(const IString* find, const IString* replacement) const override;
    // Both parameters have the same type, so swapped arguments compile without complaint; the
    // character to look for comes first.
    P<IString> replace(uint32_t find, uint32_t replacement) const override;
    P<IString> replaceIgnoreCase(const char16_t* find, const char16_t* replacement) const override;
    P<IString> replaceIgnoreCase(const char* find, const char* replacement) const override;
    P<IString> replaceIgnoreCase(const IString* find, const IString* replacement) const override;
    P<IString> replaceIgnoreCase(uint32_t find, uint32_t replacement) const override;
    // One replacement serves the whole list and no matchIndex is reported. To give entries
    // different replacements, use separate calls, or findAny, which has a matchIndex, together
    // with replaceRange.
    P<IString> replaceAny(TTextList<const char16_t*>* list,
                          const char16_t* replacement) const override;
    P<IString> replaceAny(TTextList<const char*>* list, const char* replacement) const override;
    P<IString> replaceAny(TTextList<const IString*>* list,
                          const IString* replacement) const override;
    // The replacement is a string or, in the overloads below, a single character, but not a raw
    // text. A literal 0 fits both a null IString pointer and uint32_t and is ambiguous; write
    // nullptr or 0u.
    P<IString> replaceAnyOf(TCharSet<char16_t>* set, const IString* replacement) const override;
    P<IString> replaceAnyOf(TCharSet<unsigned char>* set,
                            const IString* replacement) const override;
    P<IString> replaceAnyOf(TCharSet<uint32_t>* set, const IString* replacement) const override;
    P<IString> replaceAnyOf(TCharSet<char16_t>* set, uint32_t replacement) const override;
    P<IString> replaceAnyOf(TCharSet<unsigned char>* set, uint32_t replacement) const override;
    P<IString> replaceAnyOf(TCharSet<uint32_t>* set, uint32_t replacement) const override;
    P<IString> replaceAnyIgnoreCase(TTextList<const char16_t*>* list,
                                    const char16_t* replacement) const override;
    P<IString> replaceAnyIgnoreCase(TTextList<const char*>* list,
                                    const char* replacement) const override;
    P<IString> replaceAnyIgnoreCase(TTextList<const IString*>* list,
                                    const IString* replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<char16_t>* set,
                                      const IString* replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<unsigned char>* set,
                                      const IString* replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<uint32_t>* set,
                                      const IString* replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<char16_t>* set, uint32_t replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<unsigned char>* set,
                                      uint32_t replacement) const override;
    P<IString> replaceAnyOfIgnoreCase(TCharSet<uint32_t>* set, uint32_t replacement) const override;
    P<IString> toLowerCase() const override;
    P<IString> toUpperCase() const override;
    // False even for a string made from a null text, because the constructor turns that into an
    // empty string. Use isEmpty to recognize it.
    bool isNull() const override;
    uint32_t getEncodingId() const override;
    // Compares ids, not encoding objects, so two ICharEncoding objects with the same id count as
    // the same encoding.
    bool hasEncoding(uint32_t id) const override;
    P<ICharEncoding> getEncoding() const override;
    // Counts characters, not bytes: "é" in UTF-8 adds 1 here and 2 to getByteLength. Do not size a
    // buffer with it.
    int getLength() const override;
    bool isEmpty() const override;
    // Reports what is known, not what the bytes hold: a string built with zeroTerminated false
    // over a terminated buffer answers false. The cost is just a copy in getZeroTerminated.
    bool isZeroTerminated() const override;
    // Returns this same object if it is terminated and otherwise an owned copy in the same
    // encoding. Keep the returned string for as long as its data is in use, since the copy's
    // buffer goes away with it.
    P<IString> getZeroTerminated() const override;
    // Points into the string's own or referred buffer, in the string's encoding, and must not be
    // used after the string is gone. Read no further than getByteLength unless isZeroTerminated is
    // true.
    const void* getData() const override;
    // Leaves out the terminator, so a buffer that is to hold a terminated copy needs the
    // encoding's terminator size on top.
    int getByteLength() const override;

    // Two strings are ordered by compare, and null sorts before a string. An object of another
    // kind is ordered by type through typeid, which the language does not promise to keep the same
    // from one run of the program to the next, so do not store an order that depends on it.
    int compareTo(IComparable* other) const override;

    /// Direct access for the scanning code of this library.
    const uint8_t* bytes() const { return m_buffer; }
    // A bare pointer for reading; it is valid only while this string is alive.
    const ICharEncoding* encoding() const { return m_encoding.get(); }
    // Returns the member itself by reference, in the form the constructors and create take, so a
    // new string in the same encoding can be made from it directly.
    const P<ICharEncoding>& encodingPointer() const { return m_encoding; }

private:
    // First byte of the text; in a slice this lies inside the source's buffer. Set during
    // construction and not null afterwards, since a null text is replaced by a static array of
    // zeros.
    const uint8_t* m_buffer;
    // Size of the text without its terminator. Offsets from 0 up to and including this value are
    // accepted by substring and by forward moves, the last one being the end position.
    int32_t m_byteLength;
    // Taken from the caller for adopted and referred buffers, and true for copied and re-encoded
    // ones, where the constructor writes the terminator itself.
    bool m_zeroTerminated;
    // Alone decides whether the destructor calls the deleter: true after a copy, a re-encoding or
    // the adoption of a non-null buffer, false for a referred one.
    bool m_ownsBuffer;
    // Must not be null: measuring, decoding and even copying the text go through it.
    P<ICharEncoding> m_encoding;
    // The caller's count if it was not negative, otherwise the counted one. A wrong count from the
    // caller is kept as given, and getNextChar stops at it even if bytes remain.
    int32_t m_charLength;
    // Has a value even when the buffer is not owned, but is called only if m_ownsBuffer is true.
    BufferDeleter m_deleter;
};

}  // namespace peru
