// peru/parser_base.h: the character-level base of the text parsers, reading
// UTF-16LE code units through a look-ahead stream.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/peekable_in_stream.h"

namespace peru {

/// Reads 16-bit code units (two stream bytes each, low byte first) and
/// compares them one by one, never joining surrogate pairs. A subclass sets
/// the input with `setInput` before it reads. One thread at a time. Raises
/// `CParserBaseException` with the texts below, and the stream's
/// `CEndOfStreamError` where a fixed number of units is read.
class PERU_EXPORT CParserBase : public CObject {
public:
    CParserBase();
    ~CParserBase() override;

    /// True when the input is not at its end.
    bool hasMore();
    /// Skips n units.
    void skipChars(int32_t n);
    /// The next unit, not consumed; "unexpected end of stream" at the end.
    char16_t peekChar();
    /// Consumes the next unit, which must be `c`.
    void expectChar(char16_t c);
    /// Consumes `c` in its upper- or lower-case form (ASCII).
    void expectCharNoCase(char16_t c);
    /// 0 to 9 for a decimal digit; otherwise -1, or "not a number value"
    /// raised when `raise` is set.
    int32_t digitValue(char16_t c, bool raise);
    bool isDigit();
    bool isZeroDigit();
    bool isNonZeroDigit();
    /// Consumes tab, line feed, carriage return and blank; raises "end of
    /// stream found while advancing ignored chars" when the input then ends.
    void skipWhitespace();

protected:
    /// Replaces the input (the previous one is released).
    void setInput(IInStream* input);
    CPeekableInStream* getInput() const { return m_input.get(); }
    /// Consumes and answers one unit; the stream's end error at the end.
    char16_t readChar();

private:
    P<CPeekableInStream> m_input;
};

}  // namespace peru
