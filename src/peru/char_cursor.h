// peru/char_cursor.h: the cursor that every scanning operation of the strings
// rests on; it decodes 16 characters per call of the encoding.
#pragma once

#include <cstdint>

#include "peru/i_char_encoding.h"
#include "peru/string_position.h"

namespace peru {

class IString;

/// Delivers the characters of a text forward or backward, each with its
/// position. A short-lived value on the stack of one operation: it holds no
/// references, so the text (and its encoding) must outlive it. Copying a
/// cursor gives an independent cursor standing at the same character.
class CCharCursor {
public:
    static constexpr int kBatchSize = 16;

    /// Over a string, from `start`, forward or backward. A backward cursor
    /// delivers the character before `start` first; a start with the index
    /// -1 means the end of the text. The total is the string's length.
    void startOver(const IString& text, SStringPosition start = SStringPosition(),
                   bool forward = true);
    /// Forward over raw text from its start; `total` is the character count
    /// when known, else -1.
    void startOver(const void* buffer, int byteLength, const ICharEncoding* encoding,
                   int total = -1);

    /// The next character into `codePoint`; false when the text is exhausted.
    bool next(uint32_t& codePoint) {
        if (++m_current >= m_count && !refill()) {
            if (m_total < 0 && m_forward)
                m_total = m_batchIndex;
            return false;
        }
        codePoint = m_codePoints[m_current];
        return true;
    }

    /// The position of the character delivered last; invalid before the first
    /// and after the last.
    SStringPosition getPosition() const {
        if (m_current < 0 || m_current >= m_count)
            return SStringPosition::invalid();
        int index =
            m_forward ? m_batchIndex - m_count + m_current : m_batchIndex + m_count - m_current - 1;
        return SStringPosition(index, m_bytePositions[m_current]);
    }

    /// Makes the character at `position` (backward: the one before it) the
    /// next one delivered; the index -1 means the end of the text.
    void seek(SStringPosition position);
    /// Seeks back to where the cursor was started.
    void rewind() { seek(m_start); }

    /// The characters of the whole text, counted on first need.
    int getTotal();
    /// Whether the total is known without decoding.
    bool isTotalKnown() const { return m_total >= 0; }
    /// The characters from the start in the cursor's direction.
    int getCountFromStart();

private:
    bool refill();
    void reset(SStringPosition position);

    const uint8_t* m_buffer = nullptr;
    int m_byteLength = 0;
    const ICharEncoding* m_encoding = nullptr;
    SStringPosition m_start;
    int m_total = -1;
    int m_remaining = -1;  // characters still to decode, -1 = unlimited
    bool m_forward = true;
    int m_current = -1;  // index in the batch of the delivered character
    int m_count = 0;     // characters in the batch
    uint32_t m_codePoints[kBatchSize];
    int m_bytePositions[kBatchSize + 1];
    int m_batchIndex = 0;  // forward: index after the batch; backward: lowest index
    int m_nextByte = 0;    // where the next batch starts
};

}  // namespace peru
