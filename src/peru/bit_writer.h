// peru/bit_writer.h: writing bit fields into a growing byte buffer. The
// reader is in bit_reader.h.
#pragma once

#include <cstdint>

#include "peru/memory_block.h"
#include "peru/object.h"

namespace peru {

/// Appends fields of 1 to 64 bits in either bit order (order 1: most
/// significant bit of each byte first; any other: least significant first)
/// to a buffer it owns, which grows by `growth` bytes whenever it is full.
/// One thread at a time; a growth below 1 raises `CInvalidArgError`.
class PERU_EXPORT CBitWriter : public CObject {
public:
    CBitWriter(int32_t order, int32_t growth);
    ~CBitWriter() override;

    /// Appends the low `n` bits of `value`; answers the bit position after
    /// them.
    int32_t writeBits(uint64_t value, int32_t n);
    /// The bytes that hold every bit written so far.
    int32_t getByteLength() const;
    const uint8_t* getData() const;

private:
    int32_t m_order;
    CMemoryBlock m_block;
    int32_t m_growth;
    int32_t m_byteIndex = -1;
    int32_t m_bitsLeft = 0;
    int64_t m_maxBits = 0;
};

}  // namespace peru
