// peru/bit_reader.cpp: bit fields in either order.
#include "peru/bit_reader.h"

#include <algorithm>
#include <typeinfo>

#include "peru/object_error.h"
#include "peru/stream_error.h"

namespace peru {

// The errors name the class, not the object: bit readers and writers live
// on the stack, and an error may outlive them.

CBitReader::CBitReader(const uint8_t* data, int32_t length, int32_t order, int64_t startBit) {
    init(data, length, order, startBit);
}

void CBitReader::init(const uint8_t* data, int32_t length, int32_t order, int64_t startBit) {
    if (length < 0 || startBit < 0 || startBit / 8 > INT32_MAX || (!data && length > 0))
        throw CInvalidArgError(length < 0 ? "length" : "startBit", "init", nullptr,
                               &typeid(CBitReader));
    m_data = data;
    m_length = length;
    m_order = order;
    m_byteIndex = static_cast<int32_t>(startBit / 8);
    m_bitsLeft = 8 - static_cast<int32_t>(startBit % 8);
}

uint64_t CBitReader::readBits(int32_t n) {
    if (n < 1 || n > 64)
        throw CInvalidArgError("n", "readBits", nullptr, &typeid(CBitReader));
    int64_t unread = (int64_t{m_length} - m_byteIndex - 1) * 8 + m_bitsLeft;
    if (n > unread)
        throw CEndOfStreamError();
    uint64_t result = 0;
    int32_t taken = 0;
    while (n > 0) {
        int32_t h = std::min(m_bitsLeft, n);
        uint64_t mask = (uint64_t{1} << h) - 1;
        uint64_t byte = m_data[m_byteIndex];
        if (m_order == kMostSignificantFirst) {
            result = (result << h) | ((byte >> (m_bitsLeft - h)) & mask);
        } else {
            result |= ((byte >> (8 - m_bitsLeft)) & mask) << taken;
            taken += h;
        }
        n -= h;
        m_bitsLeft -= h;
        if (m_bitsLeft == 0) {
            m_bitsLeft = 8;
            ++m_byteIndex;
        }
    }
    return result;
}

int64_t CBitReader::getBitPosition() const { return int64_t{m_byteIndex} * 8 + 8 - m_bitsLeft; }

}  // namespace peru
