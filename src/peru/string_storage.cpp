// peru/string_storage.cpp: construction, positions, characters, slices and
// the state queries of `CString`.
#include "peru/string_storage.h"

#include <climits>
#include <cstring>

#include "peru/cast.h"
#include "peru/char_cursor.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "peru/string_slice.h"

namespace peru {

namespace {

// The cast back to char matches the new char[] of the constructors; deleting through a void
// pointer would be undefined.
void deleteCharArray(const void* buffer) {
    delete[] static_cast<const char*>(buffer);
}

// Terminators of every encoding, for strings made from a null text.
const char kZeros[4] = {0, 0, 0, 0};

[[noreturn]] void raiseTooLong() {
    throw CInvalidArgError(String("text too long for a string"), String("CString"));
}

}  // namespace

CString::CString(const void* text, int byteLength, int charLength, bool zeroTerminated,
                 const P<ICharEncoding>& encoding, EStorageMode mode, BufferDeleter deleter)
    : m_buffer(nullptr), m_byteLength(0), m_zeroTerminated(false), m_ownsBuffer(false),
      m_encoding(encoding), m_charLength(0), m_deleter(deleter ? deleter : &deleteCharArray) {
    // A null text becomes an empty, terminated string over the static kZeros. Adopt has to change
    // to refer, or the destructor would delete a static array.
    if (!text) {
        text = kZeros;
        byteLength = 0;
        charLength = 0;
        zeroTerminated = true;
        if (mode == EStorageMode::adopt)
            mode = EStorageMode::refer;
    }
    if (byteLength < -1)
        throw CInvalidArgError(String("negative byte length"), String("CString"));
    // Resolved before the copy below, which sizes its allocation from the byte length.
    if (byteLength == -1)
        byteLength = m_encoding->getTerminatedByteLength(text);
    if (mode == EStorageMode::copy) {
        int terminator = m_encoding->getEncodedSize(0);
        // Subtracting on the right keeps the test itself from overflowing: with a 2-byte
        // terminator, lengths up to INT_MAX - 2 pass.
        if (byteLength > INT_MAX - terminator)
            raiseTooLong();
        char* copy = new char[byteLength + terminator];
        std::memcpy(copy, text, byteLength);
        m_encoding->encodeChar(0, copy, byteLength + terminator, byteLength);
        m_buffer = reinterpret_cast<const uint8_t*>(copy);
        m_ownsBuffer = true;
        m_zeroTerminated = true;
        // A deleter given by the caller belongs to the caller's buffer, while this one comes from
        // new char[].
        m_deleter = &deleteCharArray;
    } else {
        m_buffer = static_cast<const uint8_t*>(text);
        m_ownsBuffer = mode == EStorageMode::adopt;
        m_zeroTerminated = zeroTerminated;
    }
    m_byteLength = byteLength;
    // Counting reads m_buffer, so it has to follow the branch that sets it.
    m_charLength = charLength >= 0 ? charLength : m_encoding->countChars(m_buffer, byteLength, 0);
}

CString::CString(const IString& source, const P<ICharEncoding>& encoding)
    : m_buffer(nullptr), m_byteLength(0), m_zeroTerminated(true), m_ownsBuffer(true),
      m_encoding(encoding), m_charLength(0), m_deleter(&deleteCharArray) {
    CCharCursor cursor;
    cursor.startOver(source);
    // Kept in 64 bits because the sum can pass INT_MAX before the check after the loop sees it.
    int64_t bytes = 0;
    int chars = 0;
    uint32_t c;
    // The first pass only measures, so that one allocation fits exactly. With five characters of
    // one byte each, one of them without an encoding, bytes and chars end at 4 and the buffer gets
    // 5 bytes with a 1-byte terminator.
    while (cursor.next(c)) {
        int size = m_encoding->getEncodedSize(c);
        if (size > 0) {
            bytes += size;
            ++chars;
        }
    }
    int terminator = m_encoding->getEncodedSize(0);
    if (bytes > INT_MAX - terminator)
        raiseTooLong();
    int size = static_cast<int>(bytes) + terminator;
    char* buffer = new char[size];
    int position = 0;
    cursor.rewind();
    // Writes the same characters again. This relies on encodeChar returning the position unchanged
    // for a character that the first pass did not count, since the final position becomes the byte
    // length.
    while (cursor.next(c))
        position = m_encoding->encodeChar(c, buffer, static_cast<int>(bytes), position);
    m_encoding->encodeChar(0, buffer, size, position);
    m_buffer = reinterpret_cast<const uint8_t*>(buffer);
    m_byteLength = position;
    m_charLength = chars;
}

CString::~CString() {
    if (m_ownsBuffer)
        m_deleter(m_buffer);
}

P<IString> CString::create(const void* text, int byteLength, int charLength, bool zeroTerminated,
                           const P<ICharEncoding>& encoding, EStorageMode mode) {
    // No deleter is passed on, so a buffer adopted this way must come from new char[]; other
    // element types need the constructor.
    return newObject<CString>(text, byteLength, charLength, zeroTerminated, encoding, mode);
}

P<IString> CString::reencode(const IString& source, const P<ICharEncoding>& encoding) {
    return newObject<CString>(source, encoding);
}

SStringPosition CString::getPosition(int index) const {
    if (index == -1)
        return SStringPosition::invalid();
    return SStringPosition(index, m_encoding->getByteOffsetOfChar(m_buffer, m_byteLength, index));
}

SStringPosition CString::movePosition(SStringPosition position, int delta) const {
    if (delta == 0)
        return position;
    if (delta > 0) {
        if (position.charIndex < 0 || position.byteOffset < 0 || position.byteOffset > m_byteLength)
            return SStringPosition::invalid();
        // Measures only the rest of the buffer, so the answer is relative and is added to the old
        // offset: from index 2 at byte 3, two 1-byte characters on is index 4 at byte 5.
        int offset = m_encoding->getByteOffsetOfChar(m_buffer + position.byteOffset,
                                                     m_byteLength - position.byteOffset, delta);
        if (offset < 0)
            return SStringPosition::invalid();
        return SStringPosition(position.charIndex + delta, position.byteOffset + offset);
    }
    if (position.charIndex + delta < 0)
        return SStringPosition::invalid();
    return getPosition(position.charIndex + delta);
}

bool CString::canMoveBackward() const {
    return m_encoding->canDecodeBackward();
}

uint32_t CString::getNextChar(SStringPosition& position) const {
    if (position.charIndex >= m_charLength)
        return 0;
    uint32_t c;
    int next = m_encoding->decodeNextValid(c, m_buffer, m_byteLength, position.byteOffset);
    if (next < 0)
        return 0;
    // The index grows by one and the offset by the character's size: a 2-byte character at index
    // 1, byte 1 leads to index 2, byte 3.
    position = SStringPosition(position.charIndex + 1, next);
    return c;
}

uint32_t CString::getPreviousChar(SStringPosition& position) const {
    if (position.charIndex == 0)
        return 0;
    if (!m_encoding->canDecodeBackward())
        throw CMethodNotImplementedError(String());
    uint32_t c;
    int start = m_encoding->decodePreviousValid(c, m_buffer, m_byteLength, position.byteOffset);
    if (start < 0) {
        position = SStringPosition();
        return 0;
    }
    position = SStringPosition(position.charIndex - 1, start);
    return c;
}

uint32_t CString::getChar(int index) const {
    return getChar(getPosition(index));
}

uint32_t CString::getChar(SStringPosition position) const {
    uint32_t c;
    if (m_encoding->decodeNextValid(c, m_buffer, m_byteLength, position.byteOffset) < 0)
        return 0;
    return c;
}

uint32_t CString::getCharChecked(int index) const {
    // Tested before getPosition, so that an index outside the text is not measured at all.
    if (index < 0 || index >= m_charLength)
        return 0;
    return getCharChecked(getPosition(index));
}

uint32_t CString::getCharChecked(SStringPosition position) const {
    if (position.charIndex < 0 || position.charIndex >= m_charLength)
        return 0;
    return getChar(position);
}

int CString::getHashCode() const {
    CCharCursor cursor;
    cursor.startOver(*this);
    uint32_t hash = 0;
    uint32_t c;
    // The mask keeps the result non-negative as an int. For "ab", 'a' gives 97; then 98 ^ 24 ^ 776
    // gives 882.
    while (cursor.next(c))
        hash = (c ^ (hash >> 2) ^ (hash << 3)) & 0x7FFFFFFF;
    return static_cast<int>(hash);
}

P<IString> CString::substring(SStringPosition from, SStringPosition to) const {
    if (!to.isValid())
        to = SStringPosition(m_charLength, m_byteLength);
    // Index and offset are both checked, but not against each other: the two positions must have
    // been obtained from this string.
    if (from.charIndex < 0 || from.byteOffset < 0 || from.charIndex > to.charIndex ||
        from.byteOffset > to.byteOffset || to.charIndex > m_charLength ||
        to.byteOffset > m_byteLength)
        throw CInvalidArgError(String("range outside the string"), String("substring"),
                               const_cast<CString*>(this));
    // For "aéb" in UTF-8, index 1 at byte 1 to index 2 at byte 3 gives a slice of 2 bytes and 1
    // character.
    return newObject<CStringSlice>(m_buffer + from.byteOffset, to.byteOffset - from.byteOffset,
                                   to.charIndex - from.charIndex, m_encoding,
                                   const_cast<CString*>(this));
}

P<IString> CString::substring(int from, int to) const {
    SStringPosition end = getPosition(to);
    return substring(getPosition(from), end);
}

bool CString::isNull() const {
    return false;
}

uint32_t CString::getEncodingId() const {
    return m_encoding->getId();
}

bool CString::hasEncoding(uint32_t id) const {
    return m_encoding->getId() == id;
}

P<ICharEncoding> CString::getEncoding() const {
    return m_encoding;
}

int CString::getLength() const {
    return m_charLength;
}

bool CString::isEmpty() const {
    return m_charLength == 0;
}

bool CString::isZeroTerminated() const {
    return m_zeroTerminated;
}

P<IString> CString::getZeroTerminated() const {
    if (m_zeroTerminated)
        return const_cast<CString*>(this);
    // The false describes the buffer being read; copy mode writes a terminator and marks the new
    // string as terminated.
    return create(m_buffer, m_byteLength, m_charLength, false, m_encoding, EStorageMode::copy);
}

const void* CString::getData() const {
    return m_buffer;
}

int CString::getByteLength() const {
    return m_byteLength;
}

int CString::compareTo(IComparable* other) const {
    if (IString* text = query<IString>(other))
        return compare(text, 0, -1);
    // Must stay ahead of the typeid line, which dereferences other.
    if (!other)
        return 1;
    return typeid(*this).before(typeid(*other)) ? -1 : 1;
}

}  // namespace peru
