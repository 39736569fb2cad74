// The row list box driven as a person drives it (the toolkit's input
// simulator on the X server): selection by clicks with Ctrl and Shift, the
// drag threshold, drops and cancelled drags, resizing by the edge handles,
// the clicks that pick a time, Delete and Ctrl+A, and automatic scrolling.
#include "med/row_list_box/dynamic_row_list_box.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/scrolbar.h>
#include <wx/uiaction.h>

#include "med/row_list_box/i_dynamic_row_item_change_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_drag_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_resize_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_select_time_listener.h"
#include "med/timeline_gui_fixture.h"
#include "peru/object.h"

namespace med {
namespace {

using test::pump;

/// Every listener call as one line, in order.
class CRecorder : public peru::CObject,
                  public virtual IDynamicRowListBoxDragListener,
                  public virtual IDynamicRowListBoxResizeListener,
                  public virtual IDynamicRowListBoxSelectTimeListener,
                  public virtual IDynamicRowItemChangeListener {
public:
    // The kind comes first and is followed by a space, which `only` relies on to pick out calls.
    void onDragStart(CDynamicRowListBox*, int row, int item) override {
        add("dragStart " + std::to_string(row) + " " + std::to_string(item));
    }
    void onDragMove(CDynamicRowListBox*, int row, int item) override {
        add("dragMove " + std::to_string(row) + " " + std::to_string(item));
    }
    void onDrop(CDynamicRowListBox*, int row, int item, int x) override {
        add("drop " + std::to_string(row) + " " + std::to_string(item) + " " + std::to_string(x));
    }
    void onResizeStart(CDynamicRowListBox*, int row, int item) override {
        add("resizeStart " + std::to_string(row) + " " + std::to_string(item));
    }
    // Writes down the limits as they arrive and leaves both references unchanged, so the list box
    // goes on with the values it passed in.
    void getResizeLimits(CDynamicRowListBox*, int row, int item, double& minimum,
                         double& maximum) override {
        add("limits " + std::to_string(row) + " " + std::to_string(item) + " " +
            std::to_string(static_cast<int>(minimum)) + " " +
            std::to_string(static_cast<int>(maximum)));
    }
    void onResizeEnd(CDynamicRowListBox*, int row, int item, int x) override {
        add("resizeEnd " + std::to_string(row) + " " + std::to_string(item) + " " +
            std::to_string(x));
    }
    // Time is kept in whole tenths of a second, so 17 seconds becomes "170".
    void onSelectTime(CDynamicRowListBox*, double seconds, int button) override {
        add("time " + std::to_string(static_cast<int>(seconds * 10)) + " " +
            std::to_string(button));
    }
    // Only the start time is written, so the first item of either row reads "selected 0".
    void onItemSelected(CDynamicRowListBox*, CDynamicRowListBoxRowItem* item) override {
        add("selected " + std::to_string(static_cast<int>(item->getFrom())));
    }
    // The suffix shows whether the removal was reported while the list box was inside an update.
    void onItemRemoved(CDynamicRowListBox* listBox, CDynamicRowListBoxRowItem* item) override {
        add("removed " + std::to_string(static_cast<int>(item->getFrom())) +
            (listBox->isUpdating() ? " in update" : ""));
    }

    /// The calls of one kind (the first word), in order.
    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // The space is part of the comparison, so asking for "drag" would not return
            // "dragStart" or "dragMove" lines.
            if (call.compare(0, kind.size() + 1, kind + " ") == 0)
                found.push_back(call);
        }
        return found;
    }
    /// The calls without the repeated moves and limits.
    std::vector<std::string> milestones() const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // `rfind` with position 0 tests the prefix only. How many moves arrive depends on the
            // mouse events, so exact lists are compared without them.
            if (call.rfind("dragMove", 0) != 0 && call.rfind("limits", 0) != 0)
                found.push_back(call);
        }
        return found;
    }

    std::vector<std::string> calls;

private:
    void add(const std::string& call) { calls.push_back(call); }
};

// Row 0: four 4-s items; row 1: two 8-s items; at 20 px/s an item of row 0
// spans 80 pixels from x = 5 + 80 i.
class CListBoxInteractionTest : public test::CListBoxTest {
protected:
    // The base set-up has to run first, since the rows and listeners go into its `m_box`. The
    // pointer is then parked at x 390, past the items, which end at 5 + 16 * 20 = 325.
    void SetUp() override {
        CListBoxTest::SetUp();
        m_row0 = addRow(4, 4);
        m_row1 = addRow(2, 8);
        m_box->setZoom(20);
        m_recorder = new CRecorder;
        m_box->setDragListener(m_recorder.get());
        m_box->setResizeListener(m_recorder.get());
        m_box->setSelectTimeListener(m_recorder.get());
        m_box->setItemChangeListener(m_recorder.get());
        relayout();
        moveTo(390, 290);
    }

    CDynamicRowListBoxRowItem* item(int row, int index) {
        return (row == 0 ? m_row0 : m_row1)->getItem(index).get();
    }
    // Adds 100 to the starts of row 1, so one list shows both row and time: 108 is the item of row
    // 1 that starts at 8 s. The order is that of the selection itself.
    std::vector<double> selectedStarts() {
        std::vector<double> starts;
        for (const auto& selected : m_box->getSelection())
            starts.push_back(selected->getFrom() + (selected->getRow() == m_row1 ? 100 : 0));
        return starts;
    }

    // Copies `m_pressed` into the fixture's input state before moving, so a move during a drag is
    // seen with the button still down.
    void moveTo(int x, int y) {
        m_input.left = m_pressed;
        m_simulator.MouseMove(m_box->ClientToScreen(wxPoint(x, y)));
        pump(20);
    }
    // The state is set before the simulated press, so it already holds when the event is handled.
    void press() {
        m_pressed = m_input.left = true;
        m_simulator.MouseDown();
        pump(20);
    }
    // The state is cleared only after the release event has been pumped, the reverse of the order
    // in `press`.
    void release() {
        m_simulator.MouseUp();
        pump(20);
        m_pressed = m_input.left = false;
    }
    void click(int x, int y) {
        moveTo(x, y);
        press();
        release();
    }

    wxUIActionSimulator m_simulator;
    // The button state that `moveTo` carries over into `m_input.left`; a test that presses without
    // `press` has to set it itself.
    bool m_pressed = false;
    CDynamicRowListBoxRowImpl* m_row0 = nullptr;
    CDynamicRowListBoxRowImpl* m_row1 = nullptr;
    peru::P<CRecorder> m_recorder;
};

TEST_F(CListBoxInteractionTest, ADragStartsBeyondFivePixelsAndDropsWhereReleased) {
    moveTo(45, 25);
    press();
    moveTo(50, 30);  // 5 pixels both ways
    EXPECT_FALSE(m_box->isDragging());
    // Now 6 pixels across from the press at 45, which is over the threshold although the vertical
    // distance is still 5.
    moveTo(51, 30);
    EXPECT_TRUE(m_box->isDragging());
    moveTo(120, 30);
    // The ghost is drawn once and then kept: each further painting draws the
    // dragged item only in its row.
    wxBitmap picture(400, 300);
    wxMemoryDC dc(picture);
    // The cast relies on the fixture filling its rows with `CCountingItem` objects.
    auto* dragged = static_cast<test::CCountingItem*>(item(0, 0));
    m_box->paintContent(dc);
    // Counted after the first painting, which may also draw the item into the ghost. The two
    // paintings that follow must then add exactly one call each.
    const int paints = dragged->paintCalls;
    m_box->paintContent(dc);
    m_box->paintContent(dc);
    EXPECT_EQ(dragged->paintCalls, paints + 2);
    release();
    EXPECT_FALSE(m_box->isDragging());
    // The drop position is relative to the start of the timeline: 120 - 5 = 115.
    EXPECT_EQ(m_recorder->milestones(),
              (std::vector<std::string>{"selected 0", "dragStart 0 0", "drop 0 0 115"}));
    EXPECT_GE(m_recorder->only("dragMove").size(), 2u);
    EXPECT_EQ(m_recorder->only("dragMove").front(), "dragMove 0 0");

    m_recorder->calls.clear();
    moveTo(125, 25);
    press();
    // The threshold holds for each direction alone: x has not moved at all here.
    moveTo(125, 31);  // 6 pixels down
    EXPECT_TRUE(m_box->isDragging());
    release();
    EXPECT_EQ(m_recorder->milestones().back(), "drop 0 1 120");
}

TEST_F(CListBoxInteractionTest, LosingTheCaptureCancelsTheDragWithoutADrop) {
    moveTo(45, 25);
    press();
    moveTo(70, 25);
    ASSERT_TRUE(m_box->isDragging());
    EXPECT_TRUE(m_box->HasCapture());
    // The event is handed straight to the box's handler, so the loss of capture comes at a known
    // point in the drag.
    wxMouseCaptureLostEvent lost(m_box->GetId());
    lost.SetEventObject(m_box);
    m_box->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(m_box->isDragging());
    EXPECT_FALSE(m_box->HasCapture());
    // The button still comes up after the cancelled drag, and this late release must not be taken
    // for a drop.
    release();
    EXPECT_TRUE(m_recorder->only("drop").empty());
    EXPECT_FALSE(m_box->autoScrollTimer().IsRunning());
}

TEST_F(CListBoxInteractionTest, CtrlTogglesShiftSelectsARangeAndAReleaseKeepsTheLast) {
    // Clicks on one item land a few pixels apart, so that none is a double click.
    click(45, 25);
    // Ctrl and Shift are set in the fixture's input state for clicks; no key press is simulated.
    // Each flag stays on until the test clears it.
    m_input.control = true;
    click(205, 25);
    EXPECT_EQ(selectedStarts(), (std::vector<double>{0, 8}));
    click(60, 25);  // Ctrl on a selected item deselects it
    EXPECT_EQ(selectedStarts(), (std::vector<double>{8}));
    m_input.control = false;

    click(30, 25);  // plain click: the release keeps the one selected last
    EXPECT_EQ(selectedStarts(), (std::vector<double>{0}));
    m_input.shift = true;
    // x 285 lies in the fourth item, (285 - 5) / 80 = 3.5, so the range runs from the item at 0 s
    // to the one at 12 s.
    click(285, 25);
    EXPECT_EQ(selectedStarts(), (std::vector<double>{0, 4, 8, 12}));  // in time order
    m_input.shift = false;

    // The press lands on the item at 4 s, yet the release leaves the one at 12 s: what counts is
    // the item selected last, not the one clicked.
    moveTo(125, 25);
    press();
    EXPECT_EQ(selectedStarts().size(), 4u);  // all kept while the button is down
    release();
    EXPECT_EQ(selectedStarts(), (std::vector<double>{12}));

    m_input.shift = true;
    click(45, 75);  // in another row: that item alone
    EXPECT_EQ(selectedStarts(), (std::vector<double>{100}));
    EXPECT_EQ(m_box->getSelectionRow(), 1);
    m_input.shift = false;

    // The run 0, 4, 8, 12 is the Shift range, reported item by item. The final "selected 0" is the
    // first item of row 1, whose start is also 0.
    EXPECT_EQ(m_recorder->only("selected"),
              (std::vector<std::string>{"selected 0", "selected 8", "selected 0", "selected 0",
                                        "selected 0", "selected 4", "selected 8", "selected 12",
                                        "selected 12", "selected 0"}));
}

TEST_F(CListBoxInteractionTest, ClicksOnEmptySpaceReportTheTimeAndTheButton) {
    click(45, 25);
    // (345 - 5) / 20 = 17 seconds, written by the recorder as 170.
    moveTo(345, 25);  // 17 seconds, past the items
    m_simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    pump(30);
    EXPECT_TRUE(m_box->getSelection().empty());
    // Set by hand because the press below bypasses `press`; `moveTo` then passes it on to the
    // input state.
    m_pressed = true;
    moveTo(345, 25);
    m_simulator.MouseDown();
    pump(20);
    release();
    m_simulator.MouseDblClick();
    pump(30);
    const std::vector<std::string> times = m_recorder->only("time");
    // A double click may report more than one time, so only a lower bound and the last entry are
    // checked.
    ASSERT_GE(times.size(), 3u);
    // The last number is the button: 2 for the right one, 1 for the left.
    EXPECT_EQ(times[0], "time 170 2");
    EXPECT_EQ(times[1], "time 170 1");
    EXPECT_EQ(times.back(), "time 170 1");
}

TEST_F(CListBoxInteractionTest, DeleteRemovesTheSelectionInOneUpdateAndCtrlAPicksAll) {
    click(45, 25);
    m_input.control = true;
    click(205, 25);
    m_input.control = false;
    // Simulated keys go to the window with the focus, so the box must have it before Delete is
    // sent.
    m_box->SetFocus();
    pump(20);
    m_simulator.Char(WXK_DELETE);
    pump(30);
    // The later item goes first, and both removals fall within the same update.
    EXPECT_EQ(m_recorder->only("removed"),
              (std::vector<std::string>{"removed 8 in update", "removed 0 in update"}));
    EXPECT_EQ(m_row0->getItemCount(), 2);
    EXPECT_FALSE(m_box->isUpdating());

    // Ctrl is given twice, in the fixture's input state and as the modifier of the simulated key.
    m_input.control = true;
    m_simulator.Char('a', wxMOD_CONTROL);
    pump(30);
    m_input.control = false;
    // Items 4 and 12 are what the deletion left in row 0; 100 and 108 are both items of row 1, so
    // the selection spans rows.
    EXPECT_EQ(selectedStarts(), (std::vector<double>{4, 12, 100, 108}));
}

TEST_F(CListBoxInteractionTest, TheContextMenuDeleteRemovesTheClickedSelection) {
    click(45, 25);
    m_input.control = true;
    click(125, 25);
    m_input.control = false;
    moveTo(130, 25);
    m_simulator.MouseClick(wxMOUSE_BTN_RIGHT);  // on a selected item: the selection stays
    pump(30);
    EXPECT_EQ(selectedStarts(), (std::vector<double>{0, 4}));
    // Sends the command that choosing the menu entry would send, without operating the menu
    // itself.
    wxCommandEvent command(wxEVT_MENU, CDynamicRowListBox::kDeleteMenuId);
    m_box->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(m_row0->getItemCount(), 2);
    // Unlike the Delete key, this path reports one more removal after the update. It carries 4,
    // the start of the item under the right click: (130 - 5) / 80 falls in item 1.
    EXPECT_EQ(
        m_recorder->only("removed"),
        (std::vector<std::string>{"removed 4 in update", "removed 0 in update", "removed 4"}));

    m_recorder->calls.clear();
    moveTo(130, 75);  // an unselected item of row 1 becomes the selection
    m_simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    pump(30);
    EXPECT_EQ(selectedStarts(), (std::vector<double>{100}));
    m_box->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(m_row1->getItemCount(), 1);
    EXPECT_EQ(m_recorder->only("removed"),
              (std::vector<std::string>{"removed 0 in update", "removed 0"}));
}

TEST_F(CListBoxInteractionTest, EdgeHandlesResizeWithinOneSecondAndTheTimeline) {
    m_row0->getItem(1)->setResizable(true);
    // The item spans pixels 85 to 165, so x 88 is 3 pixels inside its start.
    moveTo(88, 25);  // the start handle of [4, 8]
    press();
    // x 300 stands for 14.75 s, far beyond the item's end at 8 s, so the start is held at 8 - 1 =
    // 7.
    moveTo(300, 25);
    EXPECT_TRUE(m_box->isResizing());
    EXPECT_DOUBLE_EQ(item(0, 1)->getFrom(), 7);  // a second before the end
    // x 1 lies before the timeline, at -0.2 s, and the start stops at 0. It passes over the
    // neighbour at [0, 4], which does not limit it.
    moveTo(1, 25);
    EXPECT_DOUBLE_EQ(item(0, 1)->getFrom(), 0);
    release();
    EXPECT_FALSE(m_box->isResizing());
    // The end of the resize reports the raw pointer position, 1 - 5 = -4, and not the limited
    // time.
    EXPECT_EQ(m_recorder->milestones(),
              (std::vector<std::string>{"selected 4", "resizeStart 0 1", "resizeEnd 0 1 -4"}));
    // The limits arrive as -1 and the recorder leaves them so; the bounds checked in this test are
    // therefore the box's own.
    EXPECT_EQ(m_recorder->only("limits").front(), "limits 0 1 -1 -1");

    m_recorder->calls.clear();
    moveTo(161, 25);  // the end handle of [0, 8], now 160 pixels wide
    press();
    // x 395 would be 19.5 s; the item's end stops at 16, while the listener still gets 395 - 5 =
    // 390.
    moveTo(395, 25);
    release();
    EXPECT_DOUBLE_EQ(item(0, 1)->getTo(), 16);  // the end of the whole timeline
    EXPECT_EQ(m_recorder->milestones().back(), "resizeEnd 0 1 390");
}

TEST_F(CListBoxInteractionTest, DraggingNearTheEdgeScrollsThirtyPixelsATickToTheRangeEnd) {
    for (int i = 0; i < 16; ++i)
        test::addItem(*m_row0, 16 + 4 * i, 20 + 4 * i);  // 80 s: 1600 pixels
    relayout();
    const int range = m_box->getScrollBar()->GetRange();
    ASSERT_EQ(range, 1630);
    moveTo(45, 25);
    press();
    // The first move starts the drag, 15 pixels from the press; the second brings it near the
    // right edge, where scrolling begins.
    moveTo(60, 25);
    moveTo(395, 25);
    ASSERT_TRUE(m_box->isDragging());
    EXPECT_TRUE(m_box->autoScrollTimer().IsRunning());
    EXPECT_EQ(m_box->autoScrollTimer().GetInterval(), 5);
    // The real timer is stopped and the position reset, so that only the `Notify` calls below
    // count as ticks.
    m_box->autoScrollTimer().Stop();
    m_box->getSmoothScroller().jumpTo(0);
    for (int tick = 1; tick <= 60; ++tick) {
        m_box->autoScrollTimer().Notify();
        // Compares the target, not the position, which may still be on its way there. Tick 54
        // gives 1620; from tick 55 on, 1650 and more are cut to the range of 1630.
        ASSERT_EQ(m_box->getSmoothScroller().getTarget(), std::min(30 * tick, range)) << tick;
    }
    EXPECT_TRUE(m_box->getSmoothScroller().isFast());
    // Ending the drag must also take the scroller out of its fast mode.
    release();
    EXPECT_FALSE(m_box->getSmoothScroller().isFast());
}

}  // namespace
}  // namespace med
