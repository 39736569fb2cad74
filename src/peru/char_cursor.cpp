// peru/char_cursor.cpp: batch refills and seeking.
#include "peru/char_cursor.h"

#include "peru/i_string.h"

namespace peru {

void CCharCursor::startOver(const IString& text, SStringPosition start, bool forward) {
    m_buffer = static_cast<const uint8_t*>(text.getData());
    m_byteLength = text.getByteLength();
    // The string holds a reference to its encoding for as long as it lives.
    m_encoding = text.getEncoding().get();
    m_total = text.getLength();
    m_forward = forward;
    m_start = start;
    m_count = 0;
    m_current = -1;
    seek(start);
}

void CCharCursor::startOver(const void* buffer, int byteLength, const ICharEncoding* encoding,
                            int total) {
    m_buffer = static_cast<const uint8_t*>(buffer);
    m_byteLength = byteLength;
    m_encoding = encoding;
    m_total = total;
    m_forward = true;
    m_start = SStringPosition();
    m_count = 0;
    m_current = -1;
    reset(m_start);
}

void CCharCursor::reset(SStringPosition position) {
    m_batchIndex = position.charIndex;
    m_nextByte = position.byteOffset;
    m_count = 0;
    m_current = -1;
    m_bytePositions[0] = position.byteOffset;
    if (m_forward)
        m_remaining = m_total < 0 ? -1 : m_total - position.charIndex;
    else
        m_remaining = position.charIndex;
}

void CCharCursor::seek(SStringPosition position) {
    if (position.charIndex < 0)
        position = SStringPosition(getTotal(), m_byteLength);
    if (m_forward) {
        int first = m_batchIndex - m_count;
        if (m_count > 0 && position.charIndex >= first && position.charIndex < m_batchIndex) {
            m_current = position.charIndex - first - 1;
            return;
        }
    } else {
        int wanted = position.charIndex - 1;
        if (m_count > 0 && wanted >= m_batchIndex && wanted < m_batchIndex + m_count) {
            m_current = m_batchIndex + m_count - 1 - wanted - 1;
            return;
        }
    }
    reset(position);
}

bool CCharCursor::refill() {
    m_current = 0;
    m_count = 0;
    int n = kBatchSize;
    if (m_remaining != -1 && m_remaining < n)
        n = m_remaining;
    if (n <= 0)
        return false;
    if (m_forward) {
        m_nextByte = m_encoding->decodeManyForward(m_codePoints, n, m_count, m_buffer, m_byteLength,
                                                   m_nextByte, m_bytePositions);
        m_batchIndex += m_count;
    } else {
        m_nextByte = m_encoding->decodeManyBackward(m_codePoints, n, m_count, m_buffer,
                                                    m_byteLength, m_nextByte, m_bytePositions);
        m_batchIndex -= m_count;
    }
    if (m_remaining != -1)
        m_remaining -= m_count;
    m_bytePositions[m_count] = m_nextByte;
    return m_count > 0;
}

int CCharCursor::getTotal() {
    if (m_total < 0) {
        if (m_start.charIndex < 0)
            m_total = m_encoding->countChars(m_buffer, m_byteLength, 0);
        else
            m_total = m_start.charIndex +
                      m_encoding->countChars(m_buffer, m_byteLength, m_start.byteOffset);
    }
    return m_total;
}

int CCharCursor::getCountFromStart() {
    int total = getTotal();
    if (m_forward)
        return m_start.charIndex < 0 ? 0 : total - m_start.charIndex;
    return m_start.charIndex < 0 ? total : m_start.charIndex;
}

}  // namespace peru
