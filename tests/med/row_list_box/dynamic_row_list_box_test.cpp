// The row list box in a frame on the X server: the scroll bar's range, zoom
// and wheel scrolling, nested updates showing a still picture, the wrapped
// layout and its time and point conversions, culled row painting, and bad
// sizes and zooms.
#include "med/row_list_box/dynamic_row_list_box.h"

#include <cmath>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/scrolbar.h>

#include "med/timeline_gui_fixture.h"

namespace med {
namespace {

using test::CListBoxTest;
using test::pump;

// The item lasts width - 10 seconds and the content is as many pixels wide, so the starting zoom
// is 1 px/s. In a window 400 wide, 390 + 10 just fits and the bar stays off; 391 + 10 does not,
// and the range becomes 391 + 30 = 421. The bar and the scroller must get the same extent.
TEST_F(CListBoxTest, EnablesTheScrollBarWhenTheContentAndTenPixelsExceedTheWidth) {
    const int width = m_box->GetClientSize().x;
    CDynamicRowListBoxRowImpl* row = addRow(1, width - 10);
    relayout();
    EXPECT_EQ(m_box->getContentWidth(), width - 10);
    EXPECT_FALSE(m_box->getScrollBar()->IsEnabled());

    row->getItem(0)->setTo(width - 9);
    relayout();
    EXPECT_TRUE(m_box->getScrollBar()->IsEnabled());
    EXPECT_EQ(m_box->getScrollBar()->GetRange(), width - 9 + 30);
    EXPECT_EQ(m_box->getSmoothScroller().getExtent(), width - 9 + 30);
}

// Ten items of 4 s at 25 px/s make 1000 pixels. Time 8 lands at 8 * 25 + 5 = 205, the left edge of
// item 2. An edge does not count as a hit, so the test asks at 206 and gets the offset 205 - 206 =
// -1.
TEST_F(CListBoxTest, PlacesItemsByTimeFivePixelsIn) {
    addRow(10, 4);
    m_box->setZoom(25);
    relayout();
    EXPECT_EQ(m_box->getContentWidth(), 1000);
    EXPECT_EQ(m_box->timeToPoints(8), std::vector<wxPoint>{wxPoint(205, 0)});
    wxPoint offset;
    int index = -1, rowIndex = -1;
    EXPECT_TRUE(m_box->itemAtPoint(206, 10, offset, index, rowIndex));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(offset, wxPoint(-1, -10));
    // jumpTo sets the position at once, with no glide to wait for. Scrolled by 100, time 8 shows
    // at 105, and timeAt turns it back: (105 + 100 - 5) / 25 = 8.
    m_box->getSmoothScroller().jumpTo(100);
    EXPECT_EQ(m_box->timeToPoints(8), std::vector<wxPoint>{wxPoint(105, 0)});
    EXPECT_NEAR(m_box->timeAt(105, 10), 8, 0.001);
}

// Scroller position 0 corresponds to the offset -5, so going back there from 5 is a move of
// exactly five pixels and posts nothing, while from 6 it is six and posts one event.
TEST_F(CListBoxTest, AZoomPostsAScrollEventOnlyWhenTheOffsetMovesBeyondFivePixels) {
    int events = 0;
    m_frame->Bind(wxEVT_SCROLL_CHANGED, [&events](wxScrollEvent&) { ++events; });
    addRow(10, 4);
    struct SCase {
        int current;
        int events;
    } cases[] = {{5, 0}, {6, 1}, {11, 1}};
    for (const SCase& c : cases) {
        m_box->setZoom(25);
        relayout();
        m_box->getSmoothScroller().jumpTo(c.current);
        // Cleared after the setup, so that events from the first zoom, the layout or the jump are
        // not counted. The pump below then lets the posted event arrive before the count is read.
        events = 0;
        // The content becomes narrower than the window: the offset returns to -5.
        m_box->setZoom(1);
        pump(20);
        EXPECT_EQ(events, c.events) << c.current;
    }
}

// The direction of the rotation counts, not its size: -360 moves 50 pixels forward, and a rotation
// of 1 moves the same 50 back. Events go straight to the handler, so no real wheel is needed.
TEST_F(CListBoxTest, TheWheelMovesFiftyPixelsWithinTheRange) {
    addRow(10, 4);
    m_box->setZoom(25);
    relayout();
    wxScrollBar* bar = m_box->getScrollBar();
    auto wheel = [this](int rotation) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        m_box->GetEventHandler()->ProcessEvent(event);
    };
    m_box->setMouseInsideForTesting(false);
    wheel(-360);
    EXPECT_EQ(bar->GetThumbPosition(), 0) << "outside the window the wheel does nothing";

    // The pointer's place is set by hand, which keeps the test independent of where the real
    // pointer is.
    m_box->setMouseInsideForTesting(true);
    wheel(-360);
    EXPECT_EQ(bar->GetThumbPosition(), 50);
    EXPECT_EQ(m_box->getSmoothScroller().getTarget(), 50);
    wheel(1);
    EXPECT_EQ(bar->GetThumbPosition(), 0);
    wheel(120);
    EXPECT_EQ(bar->GetThumbPosition(), 0);
    // Forty steps of 50 ask for 2000 pixels, well past the range of 1000 + 30. The position must
    // stop within one step of the range less the thumb, and the scroller's target must agree with
    // the bar.
    for (int i = 0; i < 40; ++i)
        wheel(-120);
    EXPECT_LE(bar->GetThumbPosition(), bar->GetRange());
    EXPECT_GT(bar->GetThumbPosition(), 1030 - 50 - bar->GetThumbSize());
    EXPECT_EQ(m_box->getSmoothScroller().getTarget(), bar->GetThumbPosition());
}

// contentPaints counts real drawings of the rows, so a paint that merely copies the snapshot
// leaves it unchanged. That is how the test tells a live picture from a still one.
TEST_F(CListBoxTest, NestedUpdatesShowTheFirstSnapshotUntilTheLastEnds) {
    CDynamicRowListBoxRowImpl* row = addRow(3, 4);
    m_box->setZoom(20);
    relayout();
    m_box->Refresh();
    // Lets the pending paints finish first; a late one would otherwise be counted as part of the
    // update.
    pump(50);
    const int livePaints = m_box->contentPaints;
    ASSERT_GT(livePaints, 0);

    m_box->beginUpdate();
    EXPECT_EQ(m_box->contentPaints, livePaints + 1);  // the snapshot
    // The inner begin draws nothing more. The item added next is missing from the still picture,
    // and hit tests find nothing during the update, even where an item lies.
    m_box->beginUpdate();
    test::addItem(*row, 12, 16);
    wxPoint offset;
    int index = 0, rowIndex = 0;
    EXPECT_FALSE(m_box->itemAtPoint(30, 10, offset, index, rowIndex));
    for (int i = 0; i < 3; ++i) {
        m_box->Refresh();
        m_box->Update();
        pump(20);
    }
    EXPECT_EQ(m_box->contentPaints, livePaints + 1);  // every paint copied the snapshot

    // One end for two begins: the box is still updating, and a refresh still shows the snapshot.
    m_box->endUpdate();
    EXPECT_TRUE(m_box->isUpdating());
    m_box->Refresh();
    pump(30);
    EXPECT_EQ(m_box->contentPaints, livePaints + 1);

    m_box->endUpdate();
    EXPECT_FALSE(m_box->isUpdating());
    // The test calls no Refresh after the last endUpdate, so the new live paint must come from
    // endUpdate itself.
    pump(50);
    EXPECT_GT(m_box->contentPaints, livePaints + 1);
    EXPECT_TRUE(m_box->itemAtPoint(30, 10, offset, index, rowIndex));
}

// Three rows of 50 pixels (lines of 150), twenty 4-s items at 10 px/s: lines
// of nine items, [0, 36], [36, 72] and [72, 80].
class CWrappedListBoxTest : public CListBoxTest {
protected:
    // The base setup comes first because the rows go into the box it prepares. The middle row has
    // no items, but it still takes its 50 pixels in each line and does not shorten the lines.
    void SetUp() override {
        CListBoxTest::SetUp();
        addRow(20, 4);
        addRow(0, 4);
        addRow(20, 4);
        m_box->setZoom(10);
        m_box->setWrapMode(true);
        relayout();
    }
};

// Height 320 lies in the line from 300 to 450, 20 pixels down, so in row 0; 420 is 120 pixels
// down, so in row 2. x = 5 is the left margin, where the line's first time, 72, is drawn. Time 36
// ends one line and starts the next, so it has two points: (36 * 10 + 5, 0) and (5, 150).
TEST_F(CWrappedListBoxTest, CutsTheTimelineIntoLinesOfWholeItems) {
    ASSERT_EQ(m_box->getLinesHeight(), 150);
    ASSERT_EQ(m_box->getLineCount(), 3);
    EXPECT_EQ(m_box->getLines(), (std::vector<LineRange>{{0, 36}, {36, 72}, {72, 80}}));
    EXPECT_TRUE(m_box->getScrollBar()->IsEnabled());  // 450 pixels in 300
    EXPECT_EQ(m_box->getScrollBar()->GetRange(), 450);

    int top = -1;
    EXPECT_EQ(m_box->lineAt(320, top), 2);
    EXPECT_EQ(top, 300);
    EXPECT_EQ(m_box->rowIndexAt(320), 0);
    EXPECT_EQ(m_box->rowIndexAt(420), 2);
    EXPECT_NEAR(m_box->timeAt(5, 320), 72, 1e-6);

    const std::vector<wxPoint> boundary = m_box->timeToPoints(36);
    EXPECT_EQ(boundary, (std::vector<wxPoint>{wxPoint(365, 0), wxPoint(5, 150)}));
}

// Points are whole pixels, and one pixel is 0.1 s at this zoom, hence the tolerance.
TEST_F(CWrappedListBoxTest, TimesAndPointsAgreeBothWays) {
    for (double time : {0.0, 3.3, 12.0, 35.5, 40.0, 71.2, 76.5}) {
        const std::vector<wxPoint> points = m_box->timeToPoints(time);
        ASSERT_FALSE(points.empty()) << time;
        for (const wxPoint& point : points) {
            int top = 0;
            const int line = m_box->lineAt(point.y, top);
            const LineRange range = m_box->getLines()[line];
            // A point past a line's end reads that line's continuation.
            if (time < range.first || time > range.second)
                continue;
            EXPECT_NEAR(m_box->timeAt(point.x, point.y), time, 0.1) << time;
            EXPECT_EQ(top, line * 150);
        }
    }
    // Without wrapping there is a single line and so exactly one point for each time. The size is
    // asserted before the first point is read.
    m_box->setWrapMode(false);
    relayout();
    for (double time : {0.0, 3.3, 40.0, 76.5}) {
        const std::vector<wxPoint> points = m_box->timeToPoints(time);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_NEAR(m_box->timeAt(points[0].x, 20), time, 0.1) << time;
    }
}

TEST_F(CWrappedListBoxTest, RowsBeyondTheLastAndLinesBeyondTheContentAreNone) {
    int top = 0;
    m_box->getSmoothScroller().jumpTo(200);
    EXPECT_EQ(m_box->lineAt(260, top), -1);  // content 460 > 450
    EXPECT_EQ(m_box->rowIndexAt(260), -1);
    EXPECT_EQ(m_box->lineAt(0, top), 1);
}

TEST_F(CListBoxTest, RowsPaintEverythingWithoutCullingAndOnlyTheVisibleRangeWithIt) {
    CDynamicRowListBoxRowImpl row;
    std::vector<test::CCountingItem*> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(test::addItem(row, i, i + 1));
    wxBitmap bitmap(100, 60);
    wxMemoryDC dc(bitmap);
    row.paint(dc, test::rowContext(10));
    for (test::CCountingItem* item : items)
        EXPECT_EQ(item->paintCalls, 1);

    // Item i covers [i, i + 1]. Item 10 is partly inside the range from 10.5 to 20, and item 20
    // touches its end, which counts as visible, so items 10 to 20 are painted, eleven in all. The
    // first pass had painted each once, so a painted item now reads 2.
    row.paint(dc, test::rowContext(10, 0, 10.5, 20));
    int painted = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool shown = i >= 10 && i <= 20;
        EXPECT_EQ(items[i]->paintCalls, shown ? 2 : 1) << i;
        painted += items[i]->paintCalls - 1;
    }
    EXPECT_EQ(painted, 11);
}

// Small windows can leave no width, or less than none, for a line. The layout must still end and
// give at least one line. The results of timeAt and timeToPoints are ignored: what matters is that
// the calls return.
TEST_F(CListBoxTest, BadSizesZoomsAndItemsNeitherHangNorCrash) {
    addRow(30, 2);
    m_box->setWrapMode(true);
    for (const wxSize& size : {wxSize(8, 100), wxSize(0, 0), wxSize(1, 1), wxSize(30, 40)}) {
        m_box->SetSize(size);
        relayout();
        EXPECT_GE(m_box->getLineCount(), 1) << size.x;
        m_box->Refresh();
        pump(10);
        m_box->timeAt(3, 3);
        m_box->timeToPoints(7);
    }
    // Back to a usable size, so that the zooms below are the one thing out of range.
    m_box->SetSize(wxSize(400, 300));
    for (double zoom : {0.0, -3.0, 1e-9}) {
        m_box->setZoom(zoom);
        relayout();
        EXPECT_GE(m_box->getLineCount(), 1) << zoom;
        m_box->timeAt(50, 50);
        m_box->timeToPoints(7);
        m_box->Refresh();
        pump(10);
    }
    m_box->setWrapMode(false);
    m_box->setZoom(0);
    relayout();
    m_box->timeAt(50, 50);

    // The stranger belongs to no row. Removing it must leave the 30 items alone, and deleting a
    // selection that holds nothing else must empty the selection without touching the row.
    peru::P<CDynamicRowListBoxRowItem> stranger = new test::CCountingItem(nullptr, 0, 1);
    m_box->removeItem(stranger.get());
    EXPECT_EQ(m_box->getRow(0)->getItemCount(), 30);
    m_box->addToSelection(stranger.get(), true);
    m_box->deleteSelection();
    EXPECT_EQ(m_box->getRow(0)->getItemCount(), 30);
    EXPECT_TRUE(m_box->getSelection().empty());
}

}  // namespace
}  // namespace med
