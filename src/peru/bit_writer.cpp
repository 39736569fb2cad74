// peru/bit_writer.cpp: bit fields in either order into a growing buffer.
#include "peru/bit_writer.h"

#include <algorithm>
#include <typeinfo>

#include "peru/bit_reader.h"
#include "peru/object_error.h"

namespace peru {

// The errors name the class, not the object: bit readers and writers live
// on the stack, and an error may outlive them.

CBitWriter::CBitWriter(int32_t order, int32_t growth) : m_order(order), m_growth(growth) {
    if (growth < 1)
        throw CInvalidArgError("growth", "CBitWriter", nullptr, &typeid(CBitWriter));
}

CBitWriter::~CBitWriter() = default;

int32_t CBitWriter::writeBits(uint64_t value, int32_t n) {
    if (n < 1 || n > 64)
        throw CInvalidArgError("n", "writeBits", nullptr, &typeid(CBitWriter));
    int32_t written = 0;
    while (n > 0) {
        if (m_bitsLeft == 0) {
            if (m_byteIndex + 1 == m_block.getCapacity()) {
                if (m_growth > INT32_MAX - m_block.getCapacity())
                    throw CInvalidArgError("the written bits would exceed 2 GiB", "writeBits",
                                           nullptr, &typeid(CBitWriter));
                // The size first, so that the bytes written so far survive
                // the new allocation.
                m_block.setSize(m_byteIndex + 1);
                m_block.setCapacity(m_growth + m_byteIndex + 1);
            }
            ++m_byteIndex;
            m_bitsLeft = 8;
            m_block.getData()[m_byteIndex] = 0;
        }
        int32_t c = std::min(n, m_bitsLeft);
        uint64_t mask = (uint64_t{1} << c) - 1;
        uint8_t& byte = m_block.getData()[m_byteIndex];
        if (m_order == CBitReader::kMostSignificantFirst)
            byte |= static_cast<uint8_t>(((value >> (n - c)) & mask) << (m_bitsLeft - c));
        else
            byte |= static_cast<uint8_t>(((value >> written) & mask) << (8 - m_bitsLeft));
        m_bitsLeft -= c;
        written += c;
        n -= c;
    }
    int64_t position = int64_t{m_byteIndex} * 8 + 8 - m_bitsLeft;
    m_maxBits = std::max(m_maxBits, position);
    return static_cast<int32_t>(position);
}

int32_t CBitWriter::getByteLength() const { return static_cast<int32_t>((m_maxBits + 7) / 8); }

const uint8_t* CBitWriter::getData() const { return m_block.getData(); }

}  // namespace peru
