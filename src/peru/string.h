// peru/string.h: `String`, the text value of the whole system: a handle to an
// immutable, reference-counted string object (i_string.h). Number texts live
// with the number functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "peru/i_string.h"
#include "peru/p.h"

namespace peru {

/// The tag of the null string: `String(SNull())`.
struct SNull {};

/// Holds one reference to a string object and is never empty: every way of
/// making a `String` from nothing gives a shared null or empty string
/// (shared_strings.h). Copying costs one interlocked increment. One handle
/// must not be assigned by one thread while another reads it; the objects
/// themselves may be shared freely.
///
/// Narrow text given to a constructor is read in the system code page (UTF-8
/// here); narrow text given to an operation is read as Latin-1. Literals and
/// other constant arrays are referred to without copying (they must outlive
/// the string, as literals and static texts do); pointers and writable
/// arrays are copied. A null pointer gives a null string.
///
/// Raises what the string operations raise (`IString`), `CInvalidArgError`
/// for a negative length other than -1, and the allocator's exception; a
/// handle being assigned keeps its old object when that happens.
class PERU_EXPORT String {
public:
    /// The shared empty string.
    String();
    /// The shared null UTF-8 string.
    String(SNull);
    /// Refers to a constant zero-terminated code-page text without copying.
    template <size_t N>
    String(const char (&text)[N]) : m_p(referCodePage(text)) {}
    /// Copies a writable array: its text may change or die before the string.
    template <size_t N>
    String(char (&text)[N]) : String(static_cast<const char*>(text)) {}
    /// Copies a zero-terminated code-page text; null gives the null code-page
    /// string. (A template, so that literals pick the referring form above.)
    template <class T,
              std::enable_if_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, int> = 0>
    String(const T& text) : m_p(copyCodePage(text)) {}
    /// Refers to a constant zero-terminated UTF-16 text without copying.
    template <size_t N>
    String(const char16_t (&text)[N]) : m_p(referUTF16Literal(text)) {}
    template <size_t N>
    String(char16_t (&text)[N]) : String(static_cast<const char16_t*>(text)) {}
    /// Copies a zero-terminated UTF-16 text; null gives the null UTF-16 string.
    template <class T,
              std::enable_if_t<std::is_same_v<T, const char16_t*> || std::is_same_v<T, char16_t*>,
                               int> = 0>
    String(const T& text) : m_p(copyUTF16(text)) {}
    /// Copies a zero-terminated UTF-32 text; null gives the null UTF-32 string.
    String(const uint32_t* text);
    String(const String& other);
    /// The object with one more reference; null gives the null UTF-8 string.
    String(IString* object);
    String(const P<IString>& object);
    /// Takes over the pointer's reference.
    String(P<IString>&& object);
    /// The same for pointers to a string class.
    template <class T, std::enable_if_t<
                           std::is_base_of_v<IString, T> && !std::is_same_v<T, IString>, int> = 0>
    String(const P<T>& object) : String(static_cast<IString*>(object.get())) {}
    template <class T, std::enable_if_t<
                           std::is_base_of_v<IString, T> && !std::is_same_v<T, IString>, int> = 0>
    String(P<T>&& object) : String(P<IString>(std::move(object))) {}
    ~String();

    String& operator=(const String& other);
    String& operator=(IString* object);
    String& operator=(P<IString>&& object);

    // Factories; a count of -1 measures up to the terminator; a null text
    // gives the null string of the encoding. The copies are terminated.
    static String fromUTF16(const char16_t* text, int count);
    static String fromCodePage(const char* text, int byteCount);
    static String fromUTF8(const char* text, int byteCount);
    static String fromUTF32(const uint32_t* text, int count);
    static String fromUTF32(const char32_t* text, int count);
    static String fromLatin1(const char* text, int count);
    /// UTF-8 text decoded into a new UTF-16 string.
    static String fromUTF16Of(const char* text, int byteCount);
    /// Take ownership of a zero-terminated buffer made with array new.
    static String adoptUTF16(char16_t* buffer);
    static String adoptCodePage(char* buffer);
    /// -1 measures and marks the string terminated; a count leaves it
    /// unterminated.
    static String adoptUTF8(char* buffer, int byteCount);
    /// Refers to `count` units without copying; the text must outlive the
    /// string. -1 measures up to the terminator.
    static String referUTF16(const char16_t* text, int count);

    // Conversions: the same object when it already has the form asked for.
    /// Terminated UTF-16.
    String toUTF16() const;
    /// UTF-16, terminated or not.
    String asUTF16() const;
    String toUTF8() const;
    String asUTF8() const;
    String toCodePage() const;
    /// Terminated Latin-1; characters above U+00FF become "?".
    String toLatin1() const;
    String getZeroTerminated() const;

    // Concatenation and editing, through the string operations.
    String append(const char16_t* text) const;
    String append(const String& text) const;
    String prepend(const char* text) const;
    String prepend(const char16_t* text) const;
    /// Narrow text here is read as Latin-1.
    String operator+(const char* text) const;
    String operator+(const char16_t* text) const;
    String operator+(const String& text) const;
    String& operator+=(const String& text);
    String& operator+=(const char* text);
    String& operator+=(const char16_t* text);
    /// A slice; -1 as `to` means the end.
    String substring(int from, int to = -1) const;
    String substring(SStringPosition from, SStringPosition to) const;
    String replaceRange(SStringPosition start, int count, const String& text) const;
    String replaceRange(SStringPosition start, int count, const char16_t* text) const;
    String replaceRange(int start, int count, const String& text) const;
    String replaceRange(int start, int count, const char16_t* text) const;
    /// Every non-overlapping occurrence replaced; unchanged for an empty find
    /// text.
    String replace(const String& find, const String& replacement) const;
    bool startsWith(const char* text, SStringPosition start) const;
    bool startsWith(const char* text, int start = 0) const;

    // ---- Number texts and parsing (string_numbers.cpp) ----
    // Numbers are written and read with "." as the decimal separator and no
    // digit groups, whatever the process's locale. Every failure raises
    // `CParseError`: "Error parsing integer." for the integer readers, the
    // localised "peru.CDouble.parseError" text for floating-point values.

    /// Decimal text, "-" for negative values.
    static String fromInt(int value);
    static String fromInt64(int64_t value);
    /// The printf "%g" form: six significant digits, exponent form for very
    /// large and very small values ("1e+06", "1e-05").
    static String fromDouble(double value);

    /// Digit readers: read the digits of `base` from the start of `text`
    /// ("0" to "9", then letters of either case for 10 to 35; no white
    /// space, prefix or group separator) and store how many characters they
    /// read in `count` (when not null). Raise when no digit is read or when
    /// the value does not fit the unsigned type of the reader. The signed
    /// readers also read one leading "-" or "+" (counted) and answer the
    /// two's complement of the unsigned value, so "FFFFFFFF" in base 16 reads
    /// as -1.
    static uint32_t parseUInt(const String& text, int* count = nullptr, int base = 10);
    static int32_t parseInt(const String& text, int* count = nullptr, int base = 10);
    static uint64_t parseUInt64(const String& text, int* count = nullptr, int base = 10);
    static int64_t parseInt64(const String& text, int* count = nullptr, int base = 10);
    /// Reads an optional sign, digits with an optional "." and an optional
    /// exponent ("e", "E", "d" or "D", an optional sign and digits). A first
    /// character that is a blank or a tab raises; a text that does not start
    /// with a number raises.
    static double parseDouble(const String& text, int* count = nullptr);

    /// Whole-text parsers: the digit reader, and the text must hold nothing
    /// else.
    static uint32_t toUInt(const String& text, int base = 10);
    static int32_t toInt(const String& text, int base = 10);
    static uint64_t toUInt64(const String& text, int base = 10);
    static int64_t toInt64(const String& text, int base = 10);
    static double toDouble(const String& text);
    // ---- end of number texts and parsing ----

    IString* operator->() const { return m_p; }
    IString* get() const { return m_p; }

    /// Whole-text equality of the characters (encodings may differ).
    friend PERU_EXPORT bool operator==(const String& first, const String& second);
    friend PERU_EXPORT bool operator!=(const String& first, const String& second);

private:
    static IString* referCodePage(const char* text);
    static IString* copyCodePage(const char* text);
    static IString* referUTF16Literal(const char16_t* text);
    static IString* copyUTF16(const char16_t* text);
    /// Takes over a reference the caller holds.
    static String adopt(P<IString>&& object);

    IString* m_p;
};

/// Narrow text read as Latin-1 put before a string.
PERU_EXPORT String operator+(const char* text, const String& string);
PERU_EXPORT String operator+(const char16_t* text, const String& string);

}  // namespace peru
