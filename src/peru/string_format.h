// peru/string_format.h: the printf-like formatter that builds texts from a
// format and arguments pushed one field at a time.
#pragma once

#include <cstdint>
#include <string>

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

/// Turns a format text and the arguments pushed into it into a `String`.
/// Usually a local object: constructed from the format, given one push per
/// field (and one integer push before the value for each "*" width or
/// precision), then asked for the text:
///
///     CStringFormat format("%02d:%02d:%02d");
///     format.doInt(h, true); format.doInt(m, true); format.doInt(s, true);
///     String stamp = format.toString();
///
/// Fields: "%" [flags "-+0 #", at most five] [width: digits or "*"]
/// ["." precision: digits or "*"] [length modifier l ll L h hh z j t I64,
/// ignored] conversion: d i o u x X (integer), e E f g G (floating point),
/// c C (character), s S (text); "%%" is a literal "%". Integers are
/// formatted here (the sign is not counted in the width; "%#x" of 0 gives
/// "0x0"); floating-point fields as printf does in the "C" locale.
///
/// Errors: an invalid field (unknown conversion, a sixth flag, a "%" at the
/// end, a width or precision beyond 32 bits) and an argument of the wrong
/// kind or beyond the last field raise `CInvalidArgError`; `toString` before
/// every field is filled raises `CInvalidObjectStateError`. A failed
/// operation leaves the formatter where it was; a formatter whose format
/// failed to parse never yields a text. Confined to the thread that uses it.
class PERU_EXPORT CStringFormat : public CObject {
public:
    /// Stands on the first field; raises when that field is invalid.
    explicit CStringFormat(const String& format);
    CStringFormat(const CStringFormat&) = delete;
    CStringFormat& operator=(const CStringFormat&) = delete;
    ~CStringFormat() override;

    /// Pushes an integer: a 32-bit value sign-extended with `isSigned` true,
    /// an unsigned one zero-extended with `isSigned` false. For "%d", "%i"
    /// and "%u" the flag alone decides whether the value prints signed.
    void doInt(int64_t value, bool isSigned = true);
    void doDouble(double value);
    /// Pushes a text; answers this formatter, for chains of pushes.
    CStringFormat& doString(const String& text);
    /// Pushes one character (a code point).
    void doChar(uint32_t code);

    /// The finished text; the same object on every call.
    String toString() const;
    /// The finished text (raises as `toString`).
    String getDescription() const override;

private:
    enum class EFieldKind { none, integer, floatingPoint, character, string };

    void goToNextFormatField();
    void parseField();
    /// Appends the format's text from m_position up to the next field (or
    /// the end), folding "%%", and leaves m_position on that field's "%"
    /// (-1 when none is left).
    void copyLiteralText();
    void appendText(const String& text);
    void formatInteger(uint64_t magnitude, bool negative, bool isSigned);
    void formatCharacter(uint32_t code);
    /// Takes the argument of a "*" width or precision; false when none waits.
    bool takePendingArgument(int64_t value);
    void checkNothingPending(const char* method) const;

    [[noreturn]] void raiseInvalidFormat(
        const char* method = "CStringFormat::goToNextFormatField") const;
    [[noreturn]] void raiseArgumentMismatch(const char* method) const;

    String m_format;
    /// The format's UTF-8 bytes (its own buffer, or the buffer of
    /// m_formatUtf8 when it had to be converted).
    String m_formatUtf8;
    const char* m_formatData = nullptr;
    size_t m_formatLength = 0;
    /// Byte offset in the format: while a field is current, the first byte
    /// after it; -1 once no field is left.
    int64_t m_position = 0;
    /// The text made so far, UTF-8; m_result holds it once no field is left.
    std::string m_output;
    String m_result{SNull()};
    bool m_finished = false;

    EFieldKind m_kind = EFieldKind::none;
    char m_conversion = 0;
    bool m_widthPending = false;
    bool m_precisionPending = false;
    int32_t m_width = -1;
    int32_t m_precision = -1;
    bool m_zeroPadding = false;
    bool m_leftJustify = false;
    bool m_alternateForm = false;
    bool m_plusSign = false;
    bool m_spaceSign = false;
    /// "%" and the field's flag characters, in the order written.
    std::string m_spec;
    /// printf's output for floating-point fields; grown, never shrunk.
    std::string m_workBuffer;
};

}  // namespace peru
