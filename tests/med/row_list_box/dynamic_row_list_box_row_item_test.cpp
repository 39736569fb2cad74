// The timeline item base: strict hit tests, resize handle areas by zoom and
// handle size, the XML attributes under any locale, and the refused assign.
#include "med/row_list_box/dynamic_row_list_box_row_item.h"

#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "med/timeline_test_items.h"
#include "peru/exception.h"
#include "support/numeric_locale.h"

namespace med {
namespace {

using test::addItem;
using test::rowContext;

// All four edges are outside. The rectangle runs from x 20 to 60 and y 100 to 150, so the
// outermost hits are 21 and 59 across, 101 and 149 down. hitTest wants a context already moved to
// the item's start, while the row's itemAt is given the row's own context.
TEST(CDynamicRowListBoxRowItemTest, HitsOnlyStrictlyInsideTheRectangle) {
    CDynamicRowListBoxRowImpl row;  // 50 pixels high
    CDynamicRowListBoxRowItem* item = addItem(row, 2, 6);
    // At 10 px/s from y = 100, moved to the item's start: (20, 100, 40, 50).
    const SDynamicRowListBoxContext context = rowContext(10, 100, 0, 100).movedBy(2, 0);
    struct SCase {
        int x, y;
        bool hit;
    } cases[] = {{20, 120, false}, {21, 120, true},  {59, 120, true}, {60, 120, false},
                 {40, 100, false}, {40, 101, true},  {40, 149, true}, {40, 150, false},
                 {19, 120, false}, {40, 151, false}, {21, 101, true}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(item->hitTest(cases[i].x, cases[i].y, context), cases[i].hit) << "case " << i;
}

TEST(CDynamicRowListBoxRowItemTest, HiddenUnselectableOrCulledItemsAreNotHit) {
    CDynamicRowListBoxRowImpl row;
    CDynamicRowListBoxRowItem* item = addItem(row, 2, 6);
    const SDynamicRowListBoxContext context = rowContext(10, 0, 0, 100).movedBy(2, 0);
    // This hit proves the point is good, so each miss below comes from the one setting that was
    // changed.
    ASSERT_TRUE(item->hitTest(40, 20, context));

    // The visible range now starts at 6.5, after the item's end at 6. The point is still inside
    // the rectangle, yet the item must not answer.
    SDynamicRowListBoxContext later = context;
    later.visibleFrom = 6.5;
    later.visibleTo = 20;
    EXPECT_FALSE(item->hitTest(40, 20, later));
    later.visibleFrom = 6;  // touching the end still counts as visible
    EXPECT_TRUE(item->hitTest(40, 20, later));

    item->setVisible(false);
    EXPECT_FALSE(item->hitTest(40, 20, context));
    // Made visible again first, so that the next miss is due to selectable alone.
    item->setVisible(true);
    item->setSelectable(false);
    EXPECT_FALSE(item->hitTest(40, 20, context));
}

// hitArea answers -1 on the start handle, 1 on the end handle and 0 elsewhere. With 4 s at 20 px/s
// the item is 80 px wide, and a handle of 20 puts the band at (50 - 20) / 2 = 15. Heights 15 and
// 25 both hit, while 14 and 26 miss, so unlike hitTest the band includes its edges.
TEST(CDynamicRowListBoxRowItemTest, HandleAreasFollowZoomAndHandleSize) {
    CDynamicRowListBoxRowImpl row;
    struct SCase {
        double duration;
        double zoom;
        int handleSize;
        int dx, dy;  // from the item's top-left corner
        int area;
    } cases[] = {
        // 1.2 s at 5 px/s is 6 px wide, but such items keep 20-px grips.
        {1.2, 5, 10, 5, 25, -1},
        {1.2, 5, 10, 15, 25, 1},
        {1.2, 5, 10, 10, 25, 0},
        // 1.6 s drawn 15 px wide is too narrow for two grips.
        {1.6, 15 / 1.6, 10, 2, 25, 0},
        {1.6, 15 / 1.6, 10, 13, 25, 0},
        // The band is 10 px high from (height - handle) / 2, whatever the handle.
        {4, 20, 20, 5, 15, -1},
        {4, 20, 20, 5, 25, -1},
        {4, 20, 20, 5, 26, 0},
        {4, 20, 20, 5, 14, 0},
        {4, 20, 20, 75, 20, 1},
        {4, 20, 20, 40, 20, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The item is not added to the row; it uses the row for its height of 50. Points are
        // measured from the rectangle's own x, so the start at 3 s does not matter to the table.
        CDynamicRowListBoxRowItem item(&row, 3, 3 + c.duration);
        const SDynamicRowListBoxContext context = rowContext(c.zoom, 100).movedBy(3, 0);
        const wxRect rect = item.getItemWxRect(context);
        EXPECT_EQ(item.hitArea(rect.x + c.dx, 100 + c.dy, c.handleSize, context), c.area)
            << "case " << i;
    }
}

// The item is 80 px wide, so x = 3 lies on the start handle and x = 77 on the end handle. The
// second setResizeEdges replaces the first setting: were the edges added up, 77 would still answer
// 1.
TEST(CDynamicRowListBoxRowItemTest, DisabledEdgesOfferNoHandle) {
    CDynamicRowListBoxRowImpl row;
    CDynamicRowListBoxRowItem item(&row, 0, 4);
    const SDynamicRowListBoxContext context = rowContext(20);
    item.setResizeEdges(CDynamicRowListBoxRowItem::kEndEdge);
    EXPECT_EQ(item.hitArea(3, 25, 10, context), 0);
    EXPECT_EQ(item.hitArea(77, 25, 10, context), 1);
    item.setResizeEdges(CDynamicRowListBoxRowItem::kStartEdge);
    EXPECT_EQ(item.hitArea(77, 25, 10, context), 0);
}

// Stream printing leaves out line breaks and indents, so the element comes back as one line that
// can be compared exactly.
std::string printed(const CDynamicRowListBoxRowItem& item) {
    TiXmlElement element("item");
    item.writeXml(element);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.CStr();
}

// Times are written with six significant digits: 12.3456789 becomes 12.3457 and 1234567 becomes
// 1.23457e+06, which reads back as 1234570. German number formatting uses a decimal comma, which
// must not reach the file. The common item adds autoresizable after the base attributes.
TEST(CDynamicRowListBoxRowItemTest, WritesItsAttributesTheSameUnderEveryLocale) {
    CDynamicRowListBoxRowImpl row;
    CDynamicRowListBoxRowItem plain(&row, 12.3456789, 20);
    CTrackListBoxCommonItem common(&row, 0.5, 1234567);
    common.setLayer(-100);
    common.setResizable(true);
    common.setAutoresizable(false);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        lumi_test::CNumericLocale numbers(locale);
        // Without this check a locale that could not be set would let the German pass merely
        // repeat the first one.
        ASSERT_TRUE(numbers.active) << locale;
        EXPECT_EQ(printed(plain),
                  "<item from=\"12.3457\" to=\"20\" layer=\"0\" selectable=\"true\" "
                  "visible=\"true\" resizable=\"false\" draggable=\"true\" />")
            << locale;
        EXPECT_EQ(printed(common),
                  "<item from=\"0.5\" to=\"1.23457e+06\" layer=\"-100\" selectable=\"true\" "
                  "visible=\"true\" resizable=\"true\" draggable=\"true\" "
                  "autoresizable=\"false\" />")
            << locale;
    }
}

// Two plain base items are not of the same kind even though their class is the same. The null row
// is fine here because none of these calls needs one.
TEST(CDynamicRowListBoxRowItemTest, TheBaseIsNeitherOfAKindNorAssignable) {
    CDynamicRowListBoxRowItem first(nullptr, 0, 1);
    CDynamicRowListBoxRowItem second(nullptr, 2, 3);
    EXPECT_FALSE(first.isSameKind(second));
    // Caught by hand rather than with EXPECT_THROW, because both the type and the text of the
    // error are compared.
    try {
        first.assign(second);
        FAIL() << "assign did not throw";
    } catch (const peru::CError& error) {
        EXPECT_EQ(error.getType(), peru::String("CDynamicRowListBoxRowItem not assignable"));
        EXPECT_EQ(error.getText(),
                  peru::String("Base class for the row items are not assignable!"));
    }
    // The refused assign must leave the target as it was: from is still 0, not 2.
    EXPECT_EQ(first.getFrom(), 0);
}

// New items start without the mark, and one call on the row must reach both of them.
TEST(CDynamicRowListBoxRowItemTest, MarkDirtySetsTheStaleMark) {
    CDynamicRowListBoxRowImpl row;
    CDynamicRowListBoxRowItem* first = addItem(row, 0, 1);
    CDynamicRowListBoxRowItem* second = addItem(row, 1, 2);
    EXPECT_FALSE(first->isDirty());
    row.markAllDirty();
    EXPECT_TRUE(first->isDirty());
    EXPECT_TRUE(second->isDirty());
}

}  // namespace
}  // namespace med
