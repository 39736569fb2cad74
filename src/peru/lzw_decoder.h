// peru/lzw_decoder.h: `CLZWDecoder`, the decoder of variable-width LZW code
// streams with clear and end codes, as GIF image data uses them.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/bit_reader.h"
#include "peru/bit_writer.h"
#include "peru/p.h"

namespace peru {

/// Reads codes with its own bit reader (least significant bit first) and
/// writes every decoded value with the user's bit writer, `outputBits` bits
/// each. The user points the reader at the data (`getReader().init`) and
/// sets the writer before `decode`; decoding continues across calls, so data
/// that arrives in pieces is decoded piece by piece. A plain class for one
/// thread. A code beyond the next free code, or the next free code right
/// after a clear code (it names no string yet), raises
/// `CFileCorruptedError`; what was decoded before stays in the writer.
class PERU_EXPORT CLZWDecoder {
public:
    /// `maxWidth`: the largest code width (12 for GIF); `maxLiteral`: the
    /// highest literal value (2^m - 1 for the minimum code size m); an
    /// `initialWidth` of 0 or less is derived from `maxLiteral`;
    /// `outputBits` -1 means the literal's bit length. Impossible values
    /// raise `CInvalidArgError`.
    CLZWDecoder(int32_t maxWidth, int32_t maxLiteral, int32_t initialWidth, int32_t outputBits);
    ~CLZWDecoder();
    CLZWDecoder(const CLZWDecoder&) = delete;
    CLZWDecoder& operator=(const CLZWDecoder&) = delete;

    CBitReader& getReader() { return *m_reader; }
    void setWriter(const P<CBitWriter>& writer) { m_writer = writer; }
    const P<CBitWriter>& getWriter() const { return m_writer; }

    /// Decodes while the next code ends within the first `maxBytes` bytes of
    /// the reader's data; stops at the end code. Answers the number of
    /// values written by this call.
    int32_t decode(int32_t maxBytes);

    int32_t getInitialWidth() const { return m_initialWidth; }
    int32_t getWidth() const { return m_width; }
    int32_t getClearCode() const { return m_clearCode; }
    int32_t getEndCode() const { return m_endCode; }
    int32_t getFirstFree() const { return m_firstFree; }
    int32_t getLiteralBits() const { return m_literalBits; }

private:
    /// Writes the string of `code`, first value first.
    void output(int32_t code);
    /// Adds the entry after the previous string and grows the width.
    void addEntry();

    std::vector<uint32_t> m_table;
    int32_t m_count;
    int32_t m_capacity;
    int32_t m_maxWidth;
    int32_t m_literalBits;
    uint32_t m_valueMask;
    int32_t m_initialWidth;
    int32_t m_firstFree;
    int32_t m_clearCode;
    int32_t m_endCode;
    int32_t m_emitted = 0;
    int64_t m_firstValue = -1;
    int32_t m_maxCode;
    int32_t m_previous = -1;
    P<CBitWriter> m_writer;
    int32_t m_outputBits;
    P<CBitReader> m_reader;
    int32_t m_width;
    std::vector<uint32_t> m_stringValues;  // scratch of `output`
};

}  // namespace peru
