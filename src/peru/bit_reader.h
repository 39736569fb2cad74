// peru/bit_reader.h: reading bit fields from a byte buffer. The writer is in
// bit_writer.h.
#pragma once

#include <cstdint>

#include "peru/object.h"

namespace peru {

/// Reads fields of 1 to 64 bits from bytes it does not own (the caller
/// keeps them alive), in either bit order: order 1 takes the most
/// significant bit of each byte first, any other order the least
/// significant. A read past the end raises `CEndOfStreamError` and leaves
/// the position alone. One thread at a time.
class PERU_EXPORT CBitReader : public CObject {
public:
    static constexpr int32_t kMostSignificantFirst = 1;
    static constexpr int32_t kLeastSignificantFirst = 2;

    CBitReader(const uint8_t* data, int32_t length, int32_t order, int64_t startBit);
    /// Points the reader at other bytes; `startBit` counts from their start.
    void init(const uint8_t* data, int32_t length, int32_t order, int64_t startBit);

    /// The next `n` bits (1 to 64) as a number.
    uint64_t readBits(int32_t n);
    int64_t getBitPosition() const;

private:
    int32_t m_order = kLeastSignificantFirst;
    const uint8_t* m_data = nullptr;
    int32_t m_length = 0;
    int32_t m_byteIndex = 0;
    int32_t m_bitsLeft = 8;
};

}  // namespace peru
