// peru/string.cpp: construction, factories, conversions and operators of the
// `String` value.
#include "peru/string.h"

#include <climits>

#include "peru/cp_string.h"
#include "peru/latin1_string.h"
#include "peru/object_error.h"
#include "peru/shared_strings.h"
#include "peru/utf32_string.h"
#include "peru/utf8_string.h"
#include "peru/wchar_string.h"

namespace peru {

namespace {

/// A new reference to a shared string.
IString* shared(const P<IString>& object) {
    // The caller gets a raw pointer that owns one reference. A handle releases one reference in
    // its destructor, so without this addRef each handle on a shared string would take away a
    // reference that belongs to the shared pointer.
    IString* p = object.get();
    p->addRef();
    return p;
}

/// Hands over the first reference of a new object.
template <class T, class... Args>
IString* make(Args&&... args) {
    // detach gives up the pointer's reference without releasing it, so the object arrives in m_p
    // with that one reference and needs no further addRef.
    return newObject<T>(std::forward<Args>(args)...).detach();
}

// Turns a count of units into bytes without overflowing int. With two-byte units the limit is
// 1073741823, which gives 2147483646 bytes; 1073741824 raises. A negative count passes through
// unscaled, because -1 means "measure up to the terminator" and would lose that meaning as -2.
int unitBytes(int count, int unitSize) {
    if (count > INT_MAX / unitSize)
        throw CInvalidArgError(String("text too long for a string"), String("String"));
    return count < 0 ? count : count * unitSize;
}

}  // namespace

String::String() : m_p(shared(getEmptyString())) {}

String::String(SNull) : m_p(shared(getNullUTF8String())) {}

// The length of -1 has the text measured up to its zero. A null text keeps its own kind of null
// string and does not become an empty one.
String::String(const uint32_t* text)
    : m_p(text ? make<CUTF32String>(text, -1, EStorageMode::copy) : shared(getNullUTF32String())) {}

String::String(const String& other) : m_p(other.m_p) {
    m_p->addRef();
}

// The substitute for null is chosen before the addRef, so m_p is never null, and the other methods
// use it without testing.
String::String(IString* object) : m_p(object ? object : getNullUTF8String().get()) {
    m_p->addRef();
}

String::String(const P<IString>& object) : String(object.get()) {}

// The reference moves from the pointer to the handle, so there is no addRef here. An empty pointer
// detaches as null, and the shared null string then brings a reference of its own.
String::String(P<IString>&& object) : m_p(object.detach()) {
    if (!m_p)
        m_p = shared(getNullUTF8String());
}

String::~String() {
    m_p->release();
}

// Passes the raw pointer on, which picks the IString* overload; that one takes the new reference
// and copes with self-assignment.
String& String::operator=(const String& other) {
    return *this = other.m_p;
}

String& String::operator=(IString* object) {
    IString* next = object ? object : getNullUTF8String().get();
    // The new object gains its reference before the old one loses its own. In s = s both are the
    // same object: a count of 1 goes to 2 and back to 1, whereas releasing first would drop it to
    // 0 and destroy the object about to be stored.
    next->addRef();
    IString* old = m_p;
    m_p = next;
    old->release();
    return *this;
}

String& String::operator=(P<IString>&& object) {
    // The incoming reference is taken over, so only the null substitute needs a new one, which
    // shared adds.
    IString* next = object.detach();
    if (!next)
        next = shared(getNullUTF8String());
    // m_p already points to the new object when the old one is released, so a destructor run by
    // that release does not find this handle on a dying object.
    IString* old = m_p;
    m_p = next;
    old->release();
    return *this;
}

IString* String::referCodePage(const char* text) {
    if (!text)
        return shared(getNullUTF8String());
    // Both lengths are -1: neither the bytes nor the characters have been counted yet. Only the
    // address is kept, so the array must stay unchanged as long as the string lives.
    return make<CCPString>(text, -1, -1, EStorageMode::refer);
}

IString* String::copyCodePage(const char* text) {
    if (!text)
        return shared(getNullCodePageString());
    return make<CCPString>(text, -1, -1, EStorageMode::copy);
}

IString* String::referUTF16Literal(const char16_t* text) {
    if (!text)
        return shared(getNullUTF16String());
    return make<CWCharString>(text, -1, -1, EStorageMode::refer);
}

IString* String::copyUTF16(const char16_t* text) {
    if (!text)
        return shared(getNullUTF16String());
    return make<CWCharString>(text, -1, -1, EStorageMode::copy);
}

// The move selects the constructor that takes over the reference. Passing the pointer as an lvalue
// would pick the copying one and cost an extra addRef and release.
String String::adopt(P<IString>&& object) {
    return String(std::move(object));
}

// The count is in 16-bit units, while the string object takes bytes. Three units holding one
// surrogate pair and one letter are passed as 6 bytes, and the -1 after them leaves the two
// characters to be counted.
String String::fromUTF16(const char16_t* text, int count) {
    if (!text)
        return String(getNullUTF16String());
    // Counted: a surrogate pair is two units but one character, and lone
    // surrogates are no characters.
    return adopt(newObject<CWCharString>(text, unitBytes(count, 2), -1, EStorageMode::copy));
}

String String::fromCodePage(const char* text, int byteCount) {
    if (!text)
        return String(getNullCodePageString());
    return adopt(newObject<CCPString>(text, byteCount, -1, EStorageMode::copy));
}

String String::fromUTF8(const char* text, int byteCount) {
    if (!text)
        return String(getNullUTF8String());
    return adopt(newObject<CUTF8String>(text, byteCount, -1, EStorageMode::copy));
}

// Each UTF-32 unit is one character, so a single count serves and no separate character count is
// passed.
String String::fromUTF32(const uint32_t* text, int count) {
    if (!text)
        return String(getNullUTF32String());
    return adopt(newObject<CUTF32String>(text, count, EStorageMode::copy));
}

String String::fromUTF32(const char32_t* text, int count) {
    static_assert(sizeof(char32_t) == sizeof(uint32_t), "UTF-32 units are 32 bits");
    return fromUTF32(reinterpret_cast<const uint32_t*>(text), count);
}

String String::fromLatin1(const char* text, int count) {
    if (!text)
        return String(getNullLatin1String());
    return adopt(newObject<CLatin1String>(text, count, EStorageMode::copy));
}

// Works in two steps: the bytes become a UTF-8 string that is converted, and the result is then
// copied up to its terminator. The local handle keeps the converted text alive while it is copied.
String String::fromUTF16Of(const char* text, int byteCount) {
    String utf16 = fromUTF8(text, byteCount).toUTF16();
    return fromUTF16(static_cast<const char16_t*>(utf16->getData()), -1);
}

// A null buffer leaves nothing to own and gives the shared null string. Otherwise the string
// object becomes the owner, and the caller must neither free nor change the buffer afterwards.
String String::adoptUTF16(char16_t* buffer) {
    if (!buffer)
        return String(getNullUTF16String());
    return adopt(newObject<CWCharString>(buffer, -1, -1, EStorageMode::adopt));
}

String String::adoptCodePage(char* buffer) {
    if (!buffer)
        return String(getNullCodePageString());
    return adopt(newObject<CCPString>(buffer, -1, -1, EStorageMode::adopt));
}

String String::adoptUTF8(char* buffer, int byteCount) {
    if (!buffer)
        return String(getNullUTF8String());
    return adopt(newObject<CUTF8String>(buffer, byteCount, -1, EStorageMode::adopt));
}

String String::referUTF16(const char16_t* text, int count) {
    if (!text)
        return String(getNullUTF16String());
    // Counted, as in fromUTF16.
    return adopt(newObject<CWCharString>(text, unitBytes(count, 2), -1, EStorageMode::refer));
}

// The encoding is tested first, so text that is already UTF-16 is not converted, only terminated
// if need be. A null string of another encoding becomes the null UTF-16 string, which keeps null
// distinct from empty through the conversion. The other conversions follow the same pattern.
String String::toUTF16() const {
    if (m_p->hasEncoding(kUTF16EncodingId))
        return m_p->getZeroTerminated();
    if (m_p->isNull())
        return String(getNullUTF16String());
    return adopt(newObject<CWCharString>(*m_p));
}

// Differs from toUTF16 in its first branch: a UTF-16 slice without a terminator comes back as it
// is. Use it where the length is carried along, and toUTF16 where the code reads up to a zero.
String String::asUTF16() const {
    if (m_p->hasEncoding(kUTF16EncodingId))
        return *this;
    if (m_p->isNull())
        return String(getNullUTF16String());
    return adopt(newObject<CWCharString>(*m_p));
}

String String::toUTF8() const {
    if (m_p->hasEncoding(kUTF8EncodingId))
        return m_p->getZeroTerminated();
    if (m_p->isNull())
        return String(getNullUTF8String());
    return adopt(newObject<CUTF8String>(*m_p));
}

String String::asUTF8() const {
    if (m_p->hasEncoding(kUTF8EncodingId))
        return *this;
    if (m_p->isNull())
        return String(getNullUTF8String());
    return adopt(newObject<CUTF8String>(*m_p));
}

String String::toCodePage() const {
    if (m_p->hasEncoding(kCodePageEncodingId))
        return m_p->getZeroTerminated();
    if (m_p->isNull())
        return String(getNullCodePageString());
    return adopt(newObject<CCPString>(*m_p));
}

String String::toLatin1() const {
    if (m_p->hasEncoding(kLatin1EncodingId))
        return m_p->getZeroTerminated();
    if (m_p->isNull())
        return String(getNullLatin1String());
    return adopt(newObject<CLatin1String>(*m_p));
}

String String::getZeroTerminated() const {
    return m_p->getZeroTerminated();
}

String String::append(const char16_t* text) const {
    return m_p->append(text);
}

// text.m_p is never a null pointer, so a null String reaches the operation as a null string
// object.
String String::append(const String& text) const {
    return m_p->append(text.m_p);
}

String String::prepend(const char* text) const {
    return m_p->prepend(text);
}

String String::prepend(const char16_t* text) const {
    return m_p->prepend(text);
}

String String::operator+(const char* text) const {
    return m_p->append(text);
}

String String::operator+(const char16_t* text) const {
    return m_p->append(text);
}

String String::operator+(const String& text) const {
    return m_p->append(text.m_p);
}

// The joined text is complete before the assignment touches m_p. That makes s += s work, and other
// handles on the old object keep the old text.
String& String::operator+=(const String& text) {
    return *this = m_p->append(text.m_p);
}

String& String::operator+=(const char* text) {
    return *this = m_p->append(text);
}

String& String::operator+=(const char16_t* text) {
    return *this = m_p->append(text);
}

String String::substring(int from, int to) const {
    return m_p->substring(from, to);
}

String String::substring(SStringPosition from, SStringPosition to) const {
    return m_p->substring(from, to);
}

String String::replaceRange(SStringPosition start, int count, const String& text) const {
    return m_p->replaceRange(start, count, text.m_p);
}

String String::replaceRange(SStringPosition start, int count, const char16_t* text) const {
    return m_p->replaceRange(start, count, text);
}

String String::replaceRange(int start, int count, const String& text) const {
    return m_p->replaceRange(start, count, text.m_p);
}

String String::replaceRange(int start, int count, const char16_t* text) const {
    return m_p->replaceRange(start, count, text);
}

String String::replace(const String& find, const String& replacement) const {
    return m_p->replace(find.m_p, replacement.m_p);
}

bool String::startsWith(const char* text, SStringPosition start) const {
    return m_p->startsWith(text, start);
}

bool String::startsWith(const char* text, int start) const {
    return m_p->startsWith(text, start);
}

// Start 0 and count -1 cover the whole of both texts. This goes through equals, so case matters.
bool operator==(const String& first, const String& second) {
    return first.m_p->equals(second.m_p, 0, -1);
}

bool operator!=(const String& first, const String& second) {
    return !(first == second);
}

// The member operators need a String on the left. With narrow text on the left the operands change
// places: "ab" + s becomes s->prepend("ab").
String operator+(const char* text, const String& string) {
    return string->prepend(text);
}

String operator+(const char16_t* text, const String& string) {
    return string->prepend(text);
}

}  // namespace peru
