// Frame parts: spans added apart stay apart while a line has two, touching ones are joined,
// a third joins the nearer, and nothing outside the frame is kept.
#include "platform/moviedisc/core/frame_parts.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Turns one line's spans into text such as "[10,20)[50,60)", so a single string comparison checks
// their number, their order and both ends. Each test resets a FrameParts to a size, adds spans or
// boxes and reads lines back through this text. An empty text means that the line keeps nothing.
std::string spansOf(const FrameParts& parts, int y) {
    std::string text;
    for (int i = 0; i < parts.count(y); ++i)
        text += "[" + std::to_string(parts.spans(y)[i].from) + "," +
                std::to_string(parts.spans(y)[i].to) + ")";
    return text;
}

TEST(FramePartsTest, KeepsAtMostTwoSpansALineAndLosesNoColumn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> added;
        const char* spans;
    };
    // In "a third joins the nearer", 24 to 30 lies 4 columns from the first span and 20 from the
    // second. It joins the first, and the columns 20 to 24 between them are kept as well, giving
    // [10,30).
    const Case cases[] = {
        {"none", {}, ""},
        {"one", {{3, 9}}, "[3,9)"},
        {"empty and reversed ones", {{5, 5}, {9, 3}}, ""},
        {"clamped to the frame", {{-4, 3}, {95, 130}}, "[0,3)[95,100)"},
        {"apart, right one first", {{50, 60}, {10, 20}}, "[10,20)[50,60)"},
        {"touching ones joined", {{10, 20}, {20, 30}}, "[10,30)"},
        {"overlapping ones joined", {{10, 20}, {15, 40}}, "[10,40)"},
        {"a third joins the nearer", {{10, 20}, {50, 60}, {24, 30}}, "[10,30)[50,60)"},
        {"a third beyond both", {{10, 20}, {50, 60}, {80, 90}}, "[10,20)[50,90)"},
        {"a third bridging both", {{10, 20}, {50, 60}, {18, 52}}, "[10,60)"},
        {"a third joining one up to the other", {{10, 20}, {50, 60}, {30, 50}}, "[10,20)[30,60)"},
    };
    for (const Case& c : cases) {
        FrameParts parts;
        parts.reset(100, 3, false);
        for (const auto& [from, to] : c.added)
            parts.add(1, from, to);
        EXPECT_EQ(spansOf(parts, 1), c.spans) << c.name;
        EXPECT_EQ(spansOf(parts, 0) + spansOf(parts, 2), "") << c.name;
    }
}

TEST(FramePartsTest, WholeFramesAndBoxes) {
    FrameParts parts;
    parts.reset(40, 4, true);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(spansOf(parts, y), "[0,40)");
    // The same object held whole lines just before, so a span that outlived the reset would show
    // below.
    parts.reset(40, 4, false);
    // The arguments are left, top, right, bottom, with the last two exclusive: lines -2 to 1 leave
    // 0 and 1 inside the frame.
    parts.addBox(5, -2, 12, 2);
    parts.addBox(30, 1, 50, 9);
    EXPECT_EQ(spansOf(parts, 0), "[5,12)");
    EXPECT_EQ(spansOf(parts, 1), "[5,12)[30,40)");
    EXPECT_EQ(spansOf(parts, 3), "[30,40)");
    parts.add(-1, 0, 10);  // outside the frame: nothing
    parts.add(4, 0, 10);
    EXPECT_EQ(spansOf(parts, 0), "[5,12)");
    EXPECT_EQ(spansOf(parts, 2), "[30,40)");
    EXPECT_EQ(spansOf(parts, 3), "[30,40)");
}

}  // namespace
}  // namespace quorvane
