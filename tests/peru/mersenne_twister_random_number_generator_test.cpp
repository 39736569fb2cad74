// The MT19937 generator against the reference sequence and libstdc++'s
// std::mt19937, which the C++ standard pins to the same algorithm.
#include "peru/mersenne_twister_random_number_generator.h"

#include <random>

#include <gtest/gtest.h>

namespace peru {
namespace {

TEST(CMersenneTwisterRandomNumberGeneratorTest, ReferenceSeedGivesTheReferenceSequence) {
    P<CMersenneTwisterRandomNumberGenerator> seeded =
        newObject<CMersenneTwisterRandomNumberGenerator>();
    seeded->seed(5489);
    // Never seeded: the first draw seeds with 5489.
    P<CMersenneTwisterRandomNumberGenerator> unseeded =
        CMersenneTwisterRandomNumberGenerator::createUnseededForTesting();

    EXPECT_EQ(3499211612u, seeded->next());
    EXPECT_EQ(3499211612u, unseeded->next());
    for (int i = 2; i < 10000; ++i)
        ASSERT_EQ(seeded->next(), unseeded->next()) << "output " << i;
    EXPECT_EQ(4123659995u, seeded->next());
    EXPECT_EQ(4123659995u, unseeded->next());
}

TEST(CMersenneTwisterRandomNumberGeneratorTest, EqualsStdMt19937ForRandomSeeds) {
    std::random_device device;
    P<CMersenneTwisterRandomNumberGenerator> generator = getRandomNumberGenerator();
    for (int round = 0; round < 20; ++round) {
        uint32_t seed = device();
        generator->seed(seed);
        std::mt19937 reference(seed);
        // 5000 outputs run through eight regenerations of the state.
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(reference(), generator->next()) << "seed " << seed << ", output " << i;
    }
}

}  // namespace
}  // namespace peru
