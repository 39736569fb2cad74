// Numbers that never repeat, from many threads at once.
#include "peru/win32/unique_number_generator.h"

#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object.h"
#include "peru/thread_manager.h"
#include "peru/unique_number_generator.h"
#include "peru/win32/creators.h"

namespace unique_number_generator_test {
namespace {

using peru::P;

constexpr int kThreads = 8;
constexpr int kNumbersPerThread = 50000;

class CDrawer : public peru::CObject {
public:
    void draw() {
        const P<peru::IUniqueNumberGenerator>& generator = peru::getUniqueNumberGenerator();
        numbers.reserve(kNumbersPerThread);
        for (int i = 0; i < kNumbersPerThread; ++i)
            numbers.push_back(generator->getUniqueNumber());
    }
    std::vector<uint64_t> numbers;
};

TEST(CUniqueNumberGeneratorTest, NumbersFromManyThreadsNeverRepeat) {
    std::vector<P<CDrawer>> drawers;
    std::vector<P<peru::IThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        drawers.push_back(peru::newObject<CDrawer>());
        threads.push_back(
            peru::createThread(peru::bindMethod(drawers.back(), &CDrawer::draw, false)));
    }
    std::unordered_set<uint64_t> seen;
    for (int i = 0; i < kThreads; ++i) {
        threads[i]->join(0);
        seen.insert(drawers[i]->numbers.begin(), drawers[i]->numbers.end());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kNumbersPerThread));
}

TEST(CUniqueNumberGeneratorTest, NumbersLookRandomAndDifferPerGenerator) {
    // Consecutive numbers spread over all bits, and a second generator (as in
    // another process) starts elsewhere.
    P<peru::IUniqueNumberGenerator> first = peru::win32::createUniqueNumberGenerator();
    P<peru::IUniqueNumberGenerator> second = peru::win32::createUniqueNumberGenerator();
    uint64_t a = first->getUniqueNumber();
    uint64_t b = first->getUniqueNumber();
    EXPECT_GE(__builtin_popcountll(a ^ b), 8);
    EXPECT_NE(second->getUniqueNumber(), a);
}

}  // namespace
}  // namespace unique_number_generator_test
