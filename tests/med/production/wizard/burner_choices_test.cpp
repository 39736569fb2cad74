// The burner page's window-free choices, as tables.
#include "med/production/wizard/burner_choices.h"

#include <string>

#include <gtest/gtest.h>

namespace med {
namespace {

// States 0, 1 and 2 have an animation name; both neighbours, 3 and -1, give a null pointer, so a
// caller has to test the result before using it as a string.
TEST(BurnerChoicesTest, AnimationsByDiscState) {
    EXPECT_STREQ(discStateAnimation(0), "insert_disc.anm");
    EXPECT_STREQ(discStateAnimation(1), "burnfailed.anm");
    EXPECT_STREQ(discStateAnimation(2), "burndone.anm");
    EXPECT_EQ(discStateAnimation(3), nullptr);
    EXPECT_EQ(discStateAnimation(-1), nullptr);
}

TEST(BurnerChoicesTest, InitialDrive) {
    struct SCase {
        int32_t last;
        int32_t count;
        int32_t selected;
    };
    // An index equal to the count is already out of range: 2 of 2 falls back to 0, as -1 does.
    // Without drives the answer is -1, even for a last index of 0.
    const SCase cases[] = {{5, 2, 0}, {1, 2, 1}, {-1, 2, 0}, {2, 2, 0}, {0, 0, -1}, {3, 0, -1}};
    for (const SCase& c : cases)
        EXPECT_EQ(initialDriveSelection(c.last, c.count), c.selected)
            << c.last << " of " << c.count;
}

// Of these four pairs only (2, 2) enables the choice; raising the first value to 3 does not make
// up for a second value of 1 or 0.
TEST(BurnerChoicesTest, SpeedChoice) {
    EXPECT_TRUE(isSpeedChoiceEnabled(2, 2));
    EXPECT_FALSE(isSpeedChoiceEnabled(1, 2));
    EXPECT_FALSE(isSpeedChoiceEnabled(3, 1));
    EXPECT_FALSE(isSpeedChoiceEnabled(3, 0));
}

}  // namespace
}  // namespace med
