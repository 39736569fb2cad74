// peru/win32/unique_number_generator.cpp: a keyed permutation of a counter.
#include "peru/win32/unique_number_generator.h"

#include <array>

#include "peru/win32/creators.h"
#include "peru/win32/os/uuid.h"

namespace peru::win32 {

namespace {

uint64_t readLittleEndian(const uint8_t* bytes) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

/// A bijection of the 64-bit numbers that scatters neighbouring inputs: each
/// xor-shift and each multiplication by an odd constant can be undone. The
/// constants are those of the SplitMix64 finaliser.
uint64_t scramble(uint64_t value) {
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    value ^= value >> 31;
    return value;
}

}  // namespace

CUniqueNumberGenerator::CUniqueNumberGenerator() {
    std::array<uint8_t, 16> key = os::generateRandomUuid();
    m_offsetKey = readLittleEndian(key.data());
    m_maskKey = readLittleEndian(key.data() + 8);
}

uint64_t CUniqueNumberGenerator::getUniqueNumber() {
    uint64_t count = m_counter.fetch_add(1, std::memory_order_relaxed);
    return scramble(count + m_offsetKey) ^ m_maskKey;
}

P<IUniqueNumberGenerator> createUniqueNumberGenerator() {
    return newObject<CUniqueNumberGenerator>();
}

}  // namespace peru::win32
