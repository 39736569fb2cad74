// peru/mersenne_twister_random_number_generator.cpp: seeding, regeneration
// and tempering of MT19937.
#include "peru/mersenne_twister_random_number_generator.h"

#include "peru/global_obj_factory.h"
#include "peru/time_manager.h"

namespace peru {

namespace {

// Produces 32-bit pseudorandom numbers from a state of 624 words. seed fills the state and marks
// it as used up, so the following next regenerates before it reads a word; after that each call
// tempers one word and moves the index on, with a new regeneration every 624 draws.
constexpr int32_t kMiddleDistance = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr uint32_t kDefaultSeed = 5489u;

P<CMersenneTwisterRandomNumberGenerator> createRandomNumberGenerator() {
    return newObject<CMersenneTwisterRandomNumberGenerator>();
}

}  // namespace

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator() {
    seed(static_cast<uint32_t>(getTimeManager()->getCurrentTime()));
}

P<CMersenneTwisterRandomNumberGenerator>
CMersenneTwisterRandomNumberGenerator::createUnseededForTesting() {
    P<CMersenneTwisterRandomNumberGenerator> generator;
    generator.attach(new CMersenneTwisterRandomNumberGenerator(SUnseeded()));
    return generator;
}

void CMersenneTwisterRandomNumberGenerator::seed(uint32_t value) {
    m_state[0] = value;
    // The added index keeps the state from staying zero: seed 0 gives m_state[1] = 1. Products
    // wrap modulo 2^32.
    for (int32_t i = 1; i < kStateSize; ++i) {
        uint32_t previous = m_state[i - 1];
        m_state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    m_index = kStateSize;
}

void CMersenneTwisterRandomNumberGenerator::regenerate() {
    // The update runs in place and in ascending order, which matters: from i = 227 on, (i + 397) %
    // 624 reaches words already renewed in this pass, starting with word 0.
    for (int32_t i = 0; i < kStateSize; ++i) {
        uint32_t y = (m_state[i] & kUpperMask) | (m_state[(i + 1) % kStateSize] & kLowerMask);
        m_state[i] = m_state[(i + kMiddleDistance) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
    m_index = 0;
}

uint32_t CMersenneTwisterRandomNumberGenerator::next() {
    // kUnseeded is 625, so this test also catches a generator that was never seeded.
    if (m_index >= kStateSize) {
        if (m_index == kUnseeded)
            seed(kDefaultSeed);
        regenerate();
    }
    uint32_t y = m_state[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator() {
    // The address of key, not its value, identifies the global object.
    static char key;
    return getGlobalObject<CMersenneTwisterRandomNumberGenerator>(&key,
                                                                  &createRandomNumberGenerator);
}

}  // namespace peru
