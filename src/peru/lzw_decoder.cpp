// peru/lzw_decoder.cpp: LZW decoding with clear and end codes.
#include "peru/lzw_decoder.h"

#include "peru/file_error.h"
#include "peru/object_error.h"

namespace peru {

namespace {

int32_t bitLength(int32_t value) {
    int32_t bits = 0;
    while (value > 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

}  // namespace

CLZWDecoder::CLZWDecoder(int32_t maxWidth, int32_t maxLiteral, int32_t initialWidth,
                         int32_t outputBits)
    : m_maxWidth(maxWidth) {
    if (maxLiteral < 0 || maxWidth < 2 || maxWidth > 16)
        throw CInvalidArgError(maxLiteral < 0 ? "maxLiteral" : "maxWidth", "CLZWDecoder");
    m_literalBits = maxLiteral == 0 ? 1 : bitLength(maxLiteral);
    m_valueMask = (uint32_t{1} << m_literalBits) - 1;
    if (initialWidth <= 0) {
        initialWidth = m_literalBits < 2 ? 2 : m_literalBits;
        if (maxLiteral + 2 >= (1 << m_literalBits) + 1)
            ++initialWidth;
    }
    m_capacity = 1 << maxWidth;
    m_clearCode = maxLiteral + 1;
    m_endCode = maxLiteral + 2;
    m_firstFree = maxLiteral + 3;
    // Every literal, both control codes and an entry's shifted prefix must
    // fit the table and its 32-bit entries.
    if (m_firstFree > m_capacity || initialWidth > maxWidth || maxWidth + m_literalBits > 31)
        throw CInvalidArgError("maxWidth", "CLZWDecoder");
    m_initialWidth = initialWidth;
    m_outputBits = outputBits == -1 ? m_literalBits : outputBits;
    if (m_outputBits < 1 || m_outputBits > 64)
        throw CInvalidArgError("outputBits", "CLZWDecoder");
    m_width = initialWidth;
    m_maxCode = (1 << m_width) - 1;
    m_count = m_firstFree;
    m_table.assign(static_cast<size_t>(m_capacity), 0);
    for (int32_t i = 0; i <= maxLiteral + 2; ++i)
        m_table[static_cast<size_t>(i)] = static_cast<uint32_t>(i);
    m_stringValues.reserve(static_cast<size_t>(m_capacity));
    m_reader = newObject<CBitReader>(nullptr, 0, CBitReader::kLeastSignificantFirst, 0);
}

CLZWDecoder::~CLZWDecoder() = default;

void CLZWDecoder::output(int32_t code) {
    // The prefix of an entry is always an earlier code, so the walk ends
    // within the table.
    m_stringValues.clear();
    for (int32_t c = code;;) {
        uint32_t entry = m_table[static_cast<size_t>(c)];
        m_stringValues.push_back(entry & m_valueMask);
        uint32_t prefix = entry >> m_literalBits;
        if (prefix == 0)
            break;
        c = static_cast<int32_t>(prefix - 1);
    }
    for (auto it = m_stringValues.rbegin(); it != m_stringValues.rend(); ++it) {
        if (m_firstValue == -1)
            m_firstValue = *it;
        m_writer->writeBits(*it, m_outputBits);
        ++m_emitted;
    }
}

void CLZWDecoder::addEntry() {
    m_table[static_cast<size_t>(m_count)] =
        (static_cast<uint32_t>(m_previous + 1) << m_literalBits) |
        static_cast<uint32_t>(m_firstValue);
    ++m_count;
    if (m_count > m_maxCode && m_width < m_maxWidth) {
        ++m_width;
        m_maxCode = 2 * m_maxCode + 1;
    }
}

int32_t CLZWDecoder::decode(int32_t maxBytes) {
    if (!m_writer)
        throw CInvalidObjectStateError("no bit writer was set", nullptr, &typeid(CLZWDecoder));
    m_emitted = 0;
    while ((m_reader->getBitPosition() + m_width + 7) / 8 <= maxBytes) {
        auto code = static_cast<int32_t>(m_reader->readBits(m_width));
        if (code == m_endCode)
            break;
        if (code == m_clearCode) {
            m_count = m_firstFree;
            m_width = m_initialWidth;
            m_maxCode = (1 << m_width) - 1;
            m_previous = -1;
            continue;
        }
        if (code < m_count) {
            m_firstValue = -1;
            output(code);
            if (m_previous != -1 && m_count < m_capacity)
                addEntry();
        } else if (code == m_count && m_previous != -1 && m_count < m_capacity) {
            // The code that this very step defines: the previous string
            // followed by its own first value.
            addEntry();
            output(code);
        } else {
            throw CFileCorruptedError();
        }
        m_previous = code;
    }
    return m_emitted;
}

}  // namespace peru
