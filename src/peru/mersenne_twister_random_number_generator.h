// peru/mersenne_twister_random_number_generator.h: the random number
// generator of the system, the 32-bit Mersenne Twister MT19937 with its
// reference seeding, and the global generator.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// MT19937: a given seed yields the reference sequence of the algorithm's
/// authors (seed 5489 first gives 3499211612). Made with `new` and held
/// through `P<>`, or reached as the global generator; not thread-safe: one
/// thread at a time (the global generator is drawn from on the main thread).
/// Raises nothing.
class PERU_EXPORT CMersenneTwisterRandomNumberGenerator : public CObject {
public:
    /// Seeded with the low 32 bits of the time manager's current time.
    CMersenneTwisterRandomNumberGenerator();

    void seed(uint32_t value);
    uint32_t next();

    /// A generator that was never seeded: its first `next` seeds it with 5489.
    static P<CMersenneTwisterRandomNumberGenerator> createUnseededForTesting();

private:
    static constexpr int32_t kStateSize = 624;
    static constexpr int32_t kUnseeded = kStateSize + 1;

    struct SUnseeded {};
    explicit CMersenneTwisterRandomNumberGenerator(SUnseeded) {}

    void regenerate();

    uint32_t m_state[kStateSize] = {};
    int32_t m_index = kUnseeded;  // the next state word; kStateSize when used up
};

/// The global generator (a global object of the registry), seeded from the
/// clock when it is made.
PERU_EXPORT const P<CMersenneTwisterRandomNumberGenerator>& getRandomNumberGenerator();

}  // namespace peru
