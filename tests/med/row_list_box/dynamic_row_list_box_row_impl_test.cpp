// Rows of the row list: order keeping (stable sort, front and back moves, the
// start bisection), hit tests by layer, the wrapped-line ranges, removal and
// the spacer.
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"

#include <vector>

#include <gtest/gtest.h>

#include "med/timeline_test_items.h"

namespace med {
namespace {

using test::addItem;
using test::CCountingItem;
using test::rowContext;

// Reads the row's items in index order as raw pointers, so one assertion can compare the whole
// order. The pointers hold nothing; use the result while the row still has its items.
std::vector<CDynamicRowListBoxRowItem*> itemsOf(const CDynamicRowListBoxRowImpl& row) {
    std::vector<CDynamicRowListBoxRowItem*> items;
    for (int i = 0; i < row.getItemCount(); ++i)
        items.push_back(row.getItem(i).get());
    return items;
}

// The starts are 5, 1, 5, 1 for a, b, c, d. A stable sort keeps equal starts in the order they
// were added, hence b before d and a before c; the differing ends 6 and 7 play no part.
TEST(CDynamicRowListBoxRowImplTest, SortsStablyAndMovesItemsToEitherEnd) {
    CDynamicRowListBoxRowImpl row;
    auto* a = addItem(row, 5, 6);
    auto* b = addItem(row, 1, 2);
    auto* c = addItem(row, 5, 7);
    auto* d = addItem(row, 1, 3);
    row.sortByStart();
    EXPECT_EQ(itemsOf(row), (std::vector<CDynamicRowListBoxRowItem*>{b, d, a, c}));

    // Each move takes one item out and puts it at an end, and the others keep their order: a goes
    // from index 2 to 0, and b, d, c follow unchanged.
    row.moveItemToFront(a);
    EXPECT_EQ(itemsOf(row), (std::vector<CDynamicRowListBoxRowItem*>{a, b, d, c}));
    row.moveItemToBack(b);
    EXPECT_EQ(itemsOf(row), (std::vector<CDynamicRowListBoxRowItem*>{a, d, c, b}));

    // The stranger names this row in its constructor but was not added to it. Moving or removing
    // it must leave the order alone. indexOfItem answers 0 for it, the same as for the first item,
    // so a 0 does not prove that the row holds the item.
    peru::P<CDynamicRowListBoxRowItem> stranger = new CCountingItem(&row, 0, 1);
    row.moveItemToFront(stranger.get());
    row.moveItemToBack(stranger.get());
    row.removeItem(stranger.get());
    EXPECT_EQ(itemsOf(row), (std::vector<CDynamicRowListBoxRowItem*>{a, d, c, b}));
    EXPECT_EQ(row.indexOfItem(stranger.get()), 0);
    EXPECT_EQ(row.indexOfItem(c), 2);
}

// The bisection may stop up to two items early but not late, so a walk forward from the index
// still meets the item at that time. Item i covers [2i, 2i + 2]: time 63.9 has the exact index 31,
// and 29 to 31 pass. Time 250 lies past the end and is capped at 99.
TEST(CDynamicRowListBoxRowImplTest, FirstIndexForTimeStartsAtOrBeforeTheTimeAtMostTwoEarly) {
    CDynamicRowListBoxRowImpl row;
    for (int i = 0; i < 100; ++i)
        addItem(row, 2.0 * i, 2.0 * i + 2);
    EXPECT_EQ(row.firstIndexForTime(0), 0);
    EXPECT_EQ(row.firstIndexForTime(-5), 0);
    for (double time : {0.5, 1.0, 7.0, 63.9, 64.0, 100.1, 197.0, 198.0, 250.0}) {
        const int index = row.firstIndexForTime(time);
        const int exact = std::min(static_cast<int>(time / 2), 99);
        EXPECT_LE(row.getItem(index)->getFrom(), time) << time;
        EXPECT_GE(index, exact - 2) << time;
        EXPECT_LE(index, exact) << time;
    }
    // An empty row also answers 0, so the index alone does not show that there is an item to read.
    CDynamicRowListBoxRowImpl empty;
    EXPECT_EQ(empty.firstIndexForTime(12), 0);
}

// At 10 px/s the items cover x 0 to 40 and 20 to 60, so x = 30 lies in both. With equal layers the
// later index wins. The offsets are the item's corner minus the point, here -10 and -20.
TEST(CDynamicRowListBoxRowImplTest, ItemAtPicksTheHighestLayerAndTheLaterAmongEquals) {
    CDynamicRowListBoxRowImpl row;
    auto* first = addItem(row, 0, 4);
    auto* second = addItem(row, 2, 6);
    const SDynamicRowListBoxContext context = rowContext(10, 100, 0, 100);
    int offsetX = -1, offsetY = -1, index = -1;
    EXPECT_EQ(row.itemAt(context, 30, 120, offsetX, offsetY, index).get(), second);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(offsetX, 20 - 30);
    EXPECT_EQ(offsetY, 100 - 120);
    EXPECT_EQ(row.itemAt(context, 10, 120, offsetX, offsetY, index).get(), first);
    EXPECT_EQ(index, 0);

    // A lower layer loses whatever the index: first wins from index 0, and again from index 1
    // after the move.
    second->setLayer(-100);
    EXPECT_EQ(row.itemAt(context, 30, 120, offsetX, offsetY, index).get(), first);
    row.moveItemToBack(first);  // order no longer matters
    EXPECT_EQ(row.itemAt(context, 30, 120, offsetX, offsetY, index).get(), first);
    EXPECT_EQ(index, 1);

    // x = 90 lies past the last end at 60. The 7s show that a miss leaves the caller's values as
    // they were.
    offsetX = offsetY = index = 7;
    EXPECT_FALSE(row.itemAt(context, 90, 120, offsetX, offsetY, index));
    EXPECT_EQ(offsetX, 7);
    EXPECT_EQ(index, 7);
}

// The window [start, end] shrinks to what whole items fill. In the first case [8, 12] crosses the
// end at 10, so the line stops at 8. In the second the item began before the window and ends
// inside it, so the line runs from 5 to 12. An item covering the whole window, or a row without
// items, gives the window itself.
TEST(CDynamicRowListBoxRowImplTest, LineRangesKeepItemsWhole) {
    struct SCase {
        std::vector<std::pair<double, double>> items;
        double start, end;
        double lineStart, lineEnd;
    } cases[] = {
        {{{0, 4}, {4, 8}, {8, 12}}, 0, 10, 0, 8},
        {{{0, 12}}, 5, 15, 5, 12},
        {{{0, 30}}, 5, 15, 5, 15},
        {{{8, 12}}, 0, 10, 0, 10},  // only part of an item: the whole window
        {{}, 3, 9, 3, 9},
        {{{1, 2}, {3, 5}}, 0, 10, 1, 5},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CDynamicRowListBoxRowImpl row;
        for (const auto& [from, to] : cases[i].items)
            addItem(row, from, to);
        // No case expects -1, so a bound left unwritten shows up as a failure.
        double lineStart = -1, lineEnd = -1;
        row.getLineRange(cases[i].start, cases[i].end, lineStart, lineEnd);
        EXPECT_DOUBLE_EQ(lineStart, cases[i].lineStart) << "case " << i;
        EXPECT_DOUBLE_EQ(lineEnd, cases[i].lineEnd) << "case " << i;
    }
}

TEST(CDynamicRowListBoxRowImplTest, RemovalTellsTheItemOnlyThroughRemoveItemAt) {
    CDynamicRowListBoxRowImpl row;
    // These handles let the test read the counters after the row has dropped the items. Once index
    // 0 is removed, second is removed by pointer, and its counter must stay at 0.
    peru::P<CCountingItem> first = addItem(row, 0, 1);
    peru::P<CCountingItem> second = addItem(row, 1, 2);
    row.removeItemAt(0);
    EXPECT_EQ(first->removedCalls, 1);
    EXPECT_TRUE(first->heldWhenRemoved);
    row.removeItem(second.get());
    EXPECT_EQ(second->removedCalls, 0);
    EXPECT_EQ(row.getItemCount(), 0);
}

TEST(CDynamicRowListBoxRowImplTest, ReplacesAndClears) {
    CDynamicRowListBoxRowImpl row;
    auto* first = addItem(row, 0, 1);
    addItem(row, 1, 2);
    peru::P<CDynamicRowListBoxRowItem> replacement = new CCountingItem(&row, 0, 1);
    // After this call first serves just as an address to search for; the test does not read
    // through it again.
    row.replaceItem(first, replacement.get());
    EXPECT_EQ(row.getItem(0), replacement);
    row.replaceItem(first, nullptr);  // no longer held: nothing happens
    EXPECT_EQ(row.getItem(0), replacement);
    row.clearList();
    EXPECT_EQ(row.getItemCount(), 0);
}

TEST(CDynamicRowListBoxRowImplTest, EndTimeCountsVisibleItemsOnly) {
    CDynamicRowListBoxRowImpl row;
    EXPECT_EQ(row.getEndTime(), 0);
    EXPECT_EQ(row.getHeight(), 50);
    addItem(row, 0, 4);
    // The hidden item ends at 9 but the visible one at 4, so the end time stays 4.
    addItem(row, 2, 9)->setVisible(false);
    EXPECT_EQ(row.getEndTime(), 4);
    int offsetX = 0, offsetY = 0, index = 0;
    CDynamicRowListBoxRowImpl empty;
    EXPECT_FALSE(empty.itemAt(rowContext(10), 5, 5, offsetX, offsetY, index));
}

// A spacer acts like a row without items: it returns the asked window [3, 7] as its line range, so
// it does not shorten a wrapped line, and getItem gives null for index 0.
TEST(CDynamicRowListBoxRowSpacerTest, OnlyTakesUpHeight) {
    peru::P<IDynamicRowListBoxRow> spacer = peru::newObject<CDynamicRowListBoxRowSpacer>(12);
    EXPECT_EQ(spacer->getHeight(), 12);
    EXPECT_EQ(spacer->getItemCount(), 0);
    EXPECT_FALSE(spacer->getItem(0));
    EXPECT_EQ(spacer->getEndTime(), 0);
    EXPECT_EQ(spacer->getOwner(), nullptr);
    double lineStart = 0, lineEnd = 0;
    spacer->getLineRange(3, 7, lineStart, lineEnd);
    EXPECT_EQ(lineStart, 3);
    EXPECT_EQ(lineEnd, 7);
    int offsetX = 0, offsetY = 0, index = 0;
    EXPECT_FALSE(spacer->itemAt(rowContext(10), 5, 5, offsetX, offsetY, index));
}

}  // namespace
}  // namespace med
