// The wrapped layout's arithmetic: counting and laying out lines (which must
// end whatever the width or the range answers), the band under a height and
// the lines that show a time.
#include "med/row_list_box/row_list_lines.h"

#include <gtest/gtest.h>

namespace med {
namespace {

// Items [0, 4], [4, 8], [8, 12], [12, 16] and [16, 20], kept whole per line.
void fourSecondItems(double start, double end, double& lineStart, double& lineEnd) {
    lineStart = start;
    lineEnd = start;
    for (double from = 0; from < 20; from += 4) {
        if (start <= from && from + 4 <= end)
            lineEnd = from + 4;
    }
    if (lineEnd <= lineStart)
        lineEnd = end;
}

TEST(RowListLinesTest, CountsAndLaysOutLinesOfWholeItems) {
    EXPECT_EQ(countLines(20, 10, fourSecondItems), 3);
    const std::vector<LineRange> lines = layLines({}, 3, 20, 10, -1, -1, fourSecondItems);
    EXPECT_EQ(lines, (std::vector<LineRange>{{0, 8}, {8, 16}, {16, 20}}));
    EXPECT_EQ(countLines(0, 10, fourSecondItems), 0);
}

TEST(RowListLinesTest, RelaysFromAStoredLineAndKeepsTheOthers) {
    const std::vector<LineRange> stored = {{0, 8}, {8, 12}, {12, 14}, {14, 15}};
    const std::vector<LineRange> lines = layLines(stored, 4, 20, 10, 1, 2, fourSecondItems);
    EXPECT_EQ(lines, (std::vector<LineRange>{{0, 8}, {8, 16}, {16, 20}, {14, 15}}));
    // A first line that was never stored relays everything from 0.
    EXPECT_EQ(layLines(stored, 3, 20, 10, 9, -1, fourSecondItems),
              (std::vector<LineRange>{{0, 8}, {8, 16}, {16, 20}}));
    // Lines never stored read (0, 0).
    EXPECT_EQ(layLines({}, 2, 20, 10, 0, 0, fourSecondItems),
              (std::vector<LineRange>{{0, 8}, {0, 0}}));
}

TEST(RowListLinesTest, LinesWithoutProgressEndTheLayout) {
    auto stuck = [](double start, double, double& lineStart, double& lineEnd) {
        lineStart = start;
        lineEnd = start;
    };
    // A zero or negative width, or a range that never advances: one line
    // holds the rest.
    for (double width : {0.0, -35.0, 10.0}) {
        EXPECT_EQ(countLines(20, width, stuck), 1) << width;
        EXPECT_EQ(layLines({}, 1, 20, width, -1, -1, stuck), (std::vector<LineRange>{{0, 20}}))
            << width;
    }
    // A width of zero through the ranges of whole items.
    EXPECT_EQ(countLines(20, 0, fourSecondItems), 1);
}

TEST(RowListLinesTest, FindsTheBandUnderAHeight) {
    struct SCase {
        double y;
        int height, count, line;
    } cases[] = {{320, 150, 3, 2},  {0, 150, 3, 0},   {149.9, 150, 3, 0}, {150, 150, 3, 1},
                 {450, 150, 3, -1}, {-1, 150, 3, -1}, {10, 150, 0, -1},   {10, 0, 3, -1}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lineIndexAt(cases[i].y, cases[i].height, cases[i].count), cases[i].line)
            << "case " << i;
}

TEST(RowListLinesTest, ATimeOnALineBoundaryShowsOnBothLines) {
    const std::vector<LineRange> lines = {{0, 8}, {8, 16}, {16, 20}};
    EXPECT_EQ(linesShowingTime(lines, 8, 0),
              (std::vector<std::pair<int, double>>{{0, 8.0}, {1, 0.0}}));
    EXPECT_EQ(linesShowingTime(lines, 12, 0), (std::vector<std::pair<int, double>>{{1, 4.0}}));
    // A wide margin never gives more than two.
    EXPECT_EQ(linesShowingTime(lines, 12, 100).size(), 2u);
    EXPECT_TRUE(linesShowingTime(lines, 30, 1).empty());
}

}  // namespace
}  // namespace med
