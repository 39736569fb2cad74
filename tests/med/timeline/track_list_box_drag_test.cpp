// Dragging, resizing and snapping on a real track list box under Xvfb: the
// snapping rules and the resize limits as tables with the keys held by the
// test, the ripple of later slides, the trimming at the end of a resize, a
// cancelled resize; drops driven with the toolkit's mouse simulator.
#include "med/timeline/track_list_box.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "med/credits/credits_wizard_result.h"
#include "med/row_list_box/i_dynamic_row_list_box_drag_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_resize_listener.h"
#include "med/row_list_box/row_list_box_input_state.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_gui_fixture.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "peru/object.h"
#include "peru/wxutil/key_states.h"

namespace med {
namespace {

// Row numbers as the box lays its rows out. They are handed straight to the drag and resize state
// and to pointAt, so a change in the box's row order has to be repeated here.
constexpr int kSlidesRow = 2;
constexpr int kCreditsSubtitleRow = 4;
constexpr int kSubtitleRow = 5;
constexpr int kMusicRow = 6;
/// Pixels per second: a power of two, so that window x and time convert exactly.
constexpr double kZoom = 8;

std::string span(const CDynamicRowListBoxRowItem& item) {
    std::ostringstream text;
    text << "[" << item.getFrom() << "," << item.getTo() << "]";
    return text.str();
}

// Joins the spans in row order without a separator, so that one comparison pins the number of
// items, their order and their times.
std::string spans(const IDynamicRowListBoxRow& row) {
    std::string text;
    for (int i = 0; i < row.getItemCount(); ++i)
        text += span(*row.getItem(i));
    return text;
}

using test::creditsResult;
using test::textElement;

/// The timeline with the drag and resize state of its base set by the test.
class CDragTrackListBox : public test::CTestTrackListBox {
public:
    using CTestTrackListBox::CTestTrackListBox;

    /// The window x that shows `seconds` (unwrapped, not scrolled).
    int xAt(double seconds) { return timeToPoints(seconds).front().x; }
    void setMouseTime(double seconds) { m_mouse = wxPoint(xAt(seconds), 5); }
    // Puts the box into the state of a running drag without any mouse events. `grabSeconds` is how
    // far into the item the mouse holds it: 0.5 at 8 points per second gives an offset of -4, so
    // with the mouse at 9 the item starts at 8.5.
    void holdDrag(const std::vector<CDynamicRowListBoxRowItem*>& items, int row,
                  double grabSeconds) {
        m_draggedItems.assign(items.begin(), items.end());
        m_dragRow = row;
        // The item's start minus the mouse.
        m_dragOffset = wxPoint(static_cast<int>(-grabSeconds * getZoom()), 0);
    }
    void releaseDrag() { m_draggedItems.clear(); }
    // beginResize takes no arguments and works from the active item, its row and the chosen edge,
    // so these must be set first. Each call needs a matching endResize before the next one.
    void startResize(CDynamicRowListBoxRowItem* item, int row, bool startEdge) {
        m_activeItem.item = item;
        m_activeItem.row = row;
        m_resizeStartEdge = startEdge;
        beginResize();
    }
    // resizeToMouse reads the stored mouse position, so that is set first. At 8 points per second,
    // times in steps of an eighth survive the trip through whole points: 5.5 is point 44 and comes
    // back as 5.5.
    void resizeTo(double seconds) {
        setMouseTime(seconds);
        resizeToMouse();
    }
};

/// Counts drops and ended resizes (what the main window marks modified on)
/// and gives the resize limits the test sets.
class CCountingListener : public peru::CObject,
                          public virtual IDynamicRowListBoxDragListener,
                          public virtual IDynamicRowListBoxResizeListener {
public:
    void onDragStart(CDynamicRowListBox*, int, int) override {}
    void onDragMove(CDynamicRowListBox*, int, int) override {}
    void onDrop(CDynamicRowListBox*, int, int, int) override { ++drops; }
    void onResizeStart(CDynamicRowListBox*, int, int) override {}
    void onResizeEnd(CDynamicRowListBox*, int, int, int) override { ++resizes; }
    void getResizeLimits(CDynamicRowListBox*, int, int, double& minimum, double& maximum) override {
        minimum = minimumDuration;
        maximum = maximumDuration;
    }
    int drops = 0;
    int resizes = 0;
    // A value of -1 leaves the box's own limits in force, as the table of edge limits shows with
    // its 30 and 300 seconds. Values set by a test take effect in the next resize.
    double minimumDuration = -1;
    double maximumDuration = -1;
};

class CTrackListBoxDragTest : public test::CTrackListBoxTest {
protected:
    // Called during the base's SetUp. m_drag and m_box then name the same window, and m_drag adds
    // the access to the drag and resize state.
    test::CTestTrackListBox* createBox() override {
        return m_drag = new CDragTrackListBox(m_frame, nullptr, m_app, m_skin);
    }
    void SetUp() override {
        // The base comes first because it creates the box that the following lines configure.
        CTrackListBoxTest::SetUp();
        m_drag->setInputStateForTesting(&m_keys);
        m_drag->setZoom(kZoom);
        m_drag->setDragListener(&m_listener);
        m_drag->setResizeListener(&m_listener);
    }
    void TearDown() override {
        // Undone before the base's teardown, while m_drag can still be used: no dragged items and
        // no test key state may be left in the box when it goes.
        m_drag->releaseDrag();
        m_drag->setInputStateForTesting(nullptr);
        CTrackListBoxTest::TearDown();
    }
    // A letter that isn't in the string releases its key, so "" releases all three and nothing
    // carries over from the case before.
    void holdKeys(const char* keys) {
        const std::string held(keys);
        m_keys.control = held.find('C') != std::string::npos;
        m_keys.shift = held.find('S') != std::string::npos;
        m_keys.alt = held.find('A') != std::string::npos;
    }
    // The index counts transitions too: after layOutSlides(3) the pictures are at 0, 2 and 4. The
    // row keeps the item alive, not the returned pointer.
    CDynamicRowListBoxRowItem* slide(int index) {
        return m_box->getSlidesRow().getItem(index).get();
    }

    CDragTrackListBox* m_drag = nullptr;
    test::SFixedInputState m_keys;
    // The holder owns the listener and must stay declared above the reference, since members are
    // initialised in the order of their declaration.
    peru::P<CCountingListener> m_listenerHolder = peru::newObject<CCountingListener>();
    CCountingListener& m_listener = *m_listenerHolder;
};

// Slides P0 [0,4] T [4,5] P1 [5,9] T [9,10] P2 [10,14]; subtitles at 2 and
// 7.5; the edit marker at 6.2.
TEST_F(CTrackListBoxDragTest, SnappingByKeysToItemsMarkersAndTheShowsEnd) {
    layOutSlides(3);
    ASSERT_EQ(spans(m_box->getSlidesRow()), "[0,4][4,5][5,9][9,10][10,14]");
    const auto subtitle = m_box->addSubtitle(textElement().get(), 2, 1, false);
    m_box->addSubtitle(textElement().get(), 7.5, 1, false);
    m_box->setTimeMarker(1, 6.2);
    struct SCase {
        const char* name;
        int row;      // the drag's row, or the resized item's row when resizing
        bool resize;  // resize the end edge of P0 instead of dragging
        const char* keys;
        double mouse;
        // A slide goes to the last picture start at or before the mouse: 6.5 gives 5, and 20, past
        // the last slide, gives the show's end at 14. Ctrl does the same for a subtitle, so 9.9
        // gives 5, not the nearer 10 or the transition's 9. Alt uses the starts 2 and 7.5 and,
        // after the last subtitle, its end at 8.5. Shift takes the marker from any distance.
        // Without keys the grab offset counts: 9 - 0.5 = 8.5, and 0.2 - 0.5 is raised to 0.
        double expected;
    } const cases[] = {
        {"slide drag: nearest start before", kSlidesRow, false, "", 6.5, 5},
        {"slide drag: keys change nothing", kSlidesRow, false, "AS", 6.5, 5},
        {"slide drag: past the end", kSlidesRow, false, "", 20, 14},
        {"slide drag: before every start keeps its own", kSlidesRow, false, "", -1, 0},
        {"subtitle drag with Ctrl: slide starts", kSubtitleRow, false, "C", 9.9, 5},
        {"subtitle drag with Alt: subtitle starts", kSubtitleRow, false, "A", 8, 7.5},
        {"subtitle drag with Alt: the row's last end", kSubtitleRow, false, "A", 9.9, 8.5},
        {"subtitle drag with Shift: the edit marker", kSubtitleRow, false, "S", 1, 6.2},
        {"subtitle drag: the grabbed point follows", kSubtitleRow, false, "", 9, 8.5},
        {"subtitle drag: never before 0", kSubtitleRow, false, "", 0.2, 0},
        {"music drag ignores keys", kMusicRow, false, "CAS", 9, 8.5},
        {"slide resize with Alt: next subtitle start", kSlidesRow, true, "A", 3, 7.5},
        {"slide resize with Shift: the edit marker", kSlidesRow, true, "S", 3, 6.2},
        {"slide resize: the mouse", kSlidesRow, true, "", 3.3, 3.3},
    };
    for (const SCase& c : cases) {
        holdKeys(c.keys);
        // The stored position is a whole point, while snapTime below gets the exact time, so 3.3
        // can be expected back unrounded.
        m_drag->setMouseTime(c.mouse);
        // The music case passes the subtitle as well; what makes it a music drag is the row number
        // given to holdDrag.
        CDynamicRowListBoxRowItem* item = c.row == kSlidesRow ? slide(0) : subtitle.get();
        if (c.resize) {
            m_drag->startResize(item, c.row, false);
            EXPECT_NEAR(m_box->snapTime(c.mouse, 0, -1, true), c.expected, 1e-9) << c.name;
            // Ends the resize as cancelled, so that the next case finds P0 at [0,4] again and no
            // resize running.
            m_drag->endResize(true);
        } else {
            m_drag->holdDrag({item}, c.row, 0.5);
            EXPECT_NEAR(m_box->snapTime(c.mouse, item->getFrom(), item->getTo(), false), c.expected,
                        1e-9)
                << c.name;
            m_drag->releaseDrag();
        }
    }
}

TEST_F(CTrackListBoxDragTest, EdgeLimitsAndTheOneSecondMinimum) {
    layOutSlides(3);
    const auto subtitle = m_box->addSubtitle(textElement().get(), 2, 2, false);
    const auto effect = m_box->addMusicEffect(wxFileName("/fx/bell.wav"), 1, 3, "bell", "Bell");
    const auto credits = m_box->addCredits(creditsResult(false, cp_timestamp), 5);
    credits->setFrom(10);
    credits->setTo(14);
    // The credits were moved by hand onto the last picture's [10,14], so the row is put back in
    // order before the table picks its slides by index.
    m_box->getSlidesRow().sortByStart();
    struct SCase {
        const char* name;
        CDynamicRowListBoxRowItem* item;
        int row;
        bool startEdge;
        double mouse;
        // The length limits count from the edge that stays: 10 + 30 = 40 for the picture and 10 +
        // 300 = 310 for the credits. The music effect already has its full 3 seconds, so pulling
        // its end to 12 changes nothing. An end pulled to 3 stops at 5 + 1 = 6, and a start pushed
        // to 12 stops at 9 - 1 = 8.
        const char* expected;
    } const cases[] = {
        {"picture end: 30 s", slide(4), kSlidesRow, false, 50, "[10,40]"},
        {"credits end: 300 s", credits.get(), kSlidesRow, false, 400, "[10,310]"},
        {"subtitle end: the show's end", subtitle.get(), kSubtitleRow, false, 50, "[2,14]"},
        {"music effect end: its file's length", effect.get(), kMusicRow, false, 12, "[1,4]"},
        {"end before from + 1", slide(2), kSlidesRow, false, 3, "[5,6]"},
        {"start past to - 1", slide(2), kSlidesRow, true, 12, "[8,9]"},
        {"start below 0", slide(2), kSlidesRow, true, -5, "[0,9]"},
    };
    for (const SCase& c : cases) {
        const double from = c.item->getFrom();
        const double to = c.item->getTo();
        m_drag->startResize(c.item, c.row, c.startEdge);
        m_drag->resizeTo(c.mouse);
        EXPECT_EQ(span(*c.item), c.expected) << c.name;
        m_drag->endResize(true);
        // Compared exactly, without a tolerance: cancelling has to bring back the very times the
        // item had, not values worked out again from the mouse.
        EXPECT_EQ(c.item->getFrom(), from) << c.name << ": a cancelled resize puts it back";
        EXPECT_EQ(c.item->getTo(), to) << c.name;
    }
    // The listener's limits: at least 2 s, at most 3 s.
    m_listener.minimumDuration = 2;
    m_listener.maximumDuration = 3;
    m_drag->startResize(slide(2), kSlidesRow, false);
    // The slide starts at 5, so the mouse at 20 is held to 5 + 3 = 8 and the mouse at 5.5 to 5 + 2
    // = 7. Both moves belong to one resize, and the second isn't affected by where the first one
    // stopped.
    m_drag->resizeTo(20);
    EXPECT_EQ(span(*slide(2)), "[5,8]");
    m_drag->resizeTo(5.5);
    EXPECT_EQ(span(*slide(2)), "[5,7]");
    m_drag->endResize(true);
    // The resizes in this test were all cancelled, and a cancelled one must not reach the
    // listener, which would mark the show as modified.
    EXPECT_EQ(m_listener.resizes, 0);
}

TEST_F(CTrackListBoxDragTest, LengtheningASlideMovesTheLaterOnesAndCancellingPutsThemBack) {
    // Three 5-second slides with 1-second transitions.
    layOutSlides(3, 5, 1);
    const std::string before = spans(m_box->getSlidesRow());
    ASSERT_EQ(before, "[0,5][5,6][6,11][11,12][12,17]");
    const auto onLast = m_box->addSubtitle(textElement().get(), 13, 2, false);
    m_drag->startResize(slide(2), kSlidesRow, false);
    // The slide's end goes from 11 to 13, so the transition and the slide after it move by the
    // same 2 seconds and keep their lengths. The subtitle [13,15] lies 1 second into the last
    // slide and stays so when that starts at 14.
    m_drag->resizeTo(13);
    EXPECT_EQ(spans(m_box->getSlidesRow()), "[0,5][5,6][6,13][13,14][14,19]");
    EXPECT_EQ(span(*onLast), "[15,17]") << "a subtitle follows its slide at once";
    // Cancelling has to restore the items that were merely pushed along as well as the one being
    // resized, the subtitle included.
    m_drag->endResize(true);
    EXPECT_EQ(spans(m_box->getSlidesRow()), before);
    EXPECT_EQ(span(*onLast), "[13,15]");
    EXPECT_EQ(m_listener.resizes, 0);

    m_drag->startResize(slide(2), kSlidesRow, false);
    m_drag->resizeTo(13);
    // Accepting keeps what the last mouse move showed. The same spans as before the cancel prove
    // that ending the resize doesn't shift the later slides a second time.
    m_drag->endResize(false);
    EXPECT_EQ(spans(m_box->getSlidesRow()), "[0,5][5,6][6,13][13,14][14,19]");
    EXPECT_EQ(span(*onLast), "[15,17]");
    EXPECT_EQ(m_listener.resizes, 1);
}

TEST_F(CTrackListBoxDragTest, EndingAResizeTrimsToTheShowsEnd) {
    layOutSlides(3);
    // Covers [11,14] on the slide [10,14], that is 0.25 to 1 of it. On the shortened [10,12] this
    // becomes 10 + 0.25 * 2 = 10.5 and 12.
    const auto late = m_box->addSubtitle(textElement().get(), 11, 3, false);
    // Starts at 6 and lasts 8 seconds, so it ends at 14. With the show's end at 12 it has to start
    // at 4 to keep its length.
    const auto sound = m_box->addRecording(wxFileName("/rec/a.wav"), 6, 8);
    m_box->addMusicEffect(wxFileName("/fx/c.wav"), 12, 2, "c", "C");
    // The last slide gets shorter: [10,14] becomes [10,12].
    m_drag->startResize(slide(4), kSlidesRow, false);
    m_drag->resizeTo(12);
    m_drag->endResize(false);
    EXPECT_EQ(m_box->getTotalDuration(), 12);
    // The subtitle keeps its place on its slide, in proportion.
    EXPECT_EQ(span(*late), "[10.5,12]");
    // A recording keeps its length and moves back; what starts at the end goes.
    EXPECT_EQ(span(*sound), "[4,12]");
    ASSERT_EQ(m_box->getMusicRow().getItemCount(), 1);
    EXPECT_EQ(m_box->getMusicRow().getItem(0), sound);

    // A resize in the subtitle row lays the lanes out: the widened subtitle
    // now overlaps the one after it.
    m_box->clear();
    layOutSlides(3);
    const auto first = m_box->addSubtitle(textElement().get(), 1, 2, false);
    const auto second = m_box->addSubtitle(textElement().get(), 5, 2, false);
    ASSERT_EQ(second->getLane(), 0);
    m_drag->startResize(first.get(), kSubtitleRow, false);
    m_drag->resizeTo(6);
    m_drag->endResize(false);
    EXPECT_EQ(span(*first), "[1,6]");
    // Widened to [1,6] the first subtitle shares the second from 5 to 6 with [5,7], so they can't
    // both stay in lane 0. Which of them moves is left open.
    EXPECT_NE(first->getLane(), second->getLane());
}

TEST_F(CTrackListBoxDragTest, TransparentCreditsPushNoSlideAside) {
    layOutSlides(2);
    const std::string slides = spans(m_box->getSlidesRow());
    // Held by its handle and not looked up by index later, because the credits join the slides row
    // and shift the indices.
    const auto transition = m_box->getSlidesRow().getItem(1);
    for (bool transparent : {true, false}) {
        const auto credits = m_box->addCredits(creditsResult(transparent, cp_timestamp), 2);
        credits->setFrom(1);
        credits->setTo(3);
        // The credits' counterpart in the credits subtitle row. Resizing it has to resize the
        // credits too, which is what the [1,4] below checks. The pointer is good as long as the
        // credits live.
        CTrackListBoxSubtitleCreditsItem* partner = credits->getCreditsSubtitle().get();
        m_drag->startResize(partner, kCreditsSubtitleRow, false);
        m_drag->resizeTo(4);
        EXPECT_EQ(span(*credits), "[1,4]") << transparent;
        // Over the slides or pushing them aside: [4,5] and [5,9] by a second.
        EXPECT_EQ(span(*transition), transparent ? "[4,5]" : "[5,6]") << transparent;
        m_drag->endResize(true);
        EXPECT_EQ(span(*credits), "[1,3]") << transparent;
        // Takes the credits out again so that the second pass starts from the same slides; the
        // comparison after it shows that no push is left behind.
        m_box->removeItem(credits.get());
        EXPECT_EQ(spans(m_box->getSlidesRow()), slides) << transparent;
    }
}

// Drops driven by the toolkit's mouse simulator over the real window.
class CTrackListBoxDropTest : public CTrackListBoxDragTest {
protected:
    void SetUp() override {
        // The base puts the test's own key and button state into the box. It is taken out again
        // here, since a simulated press has to be seen as a real button, while the modifier keys
        // are fixed as released.
        CTrackListBoxDragTest::SetUp();
        // The real mouse button; the keys stay the test's.
        m_drag->setInputStateForTesting(nullptr);
        wxutil::setKeyStatesForTesting(false, false, false);
        m_drag->setZoom(16);
        // The simulator works in screen coordinates, so a press sent before the window is on the
        // screen would miss it.
        ASSERT_TRUE(pumpUntil([this] { return m_drag->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // The key states are set for the whole program, not for this box, and would otherwise
        // carry over into later tests.
        wxutil::clearKeyStatesForTesting();
        CTrackListBoxDragTest::TearDown();
    }
    /// The window point over `seconds` in row `row`.
    wxPoint pointAt(double seconds, int row) {
        // Ten points below the row's top edge, so that the point lies inside the row and not on
        // its border.
        return wxPoint(m_drag->xAt(seconds), m_drag->rowTop(row) + 10);
    }
    // The move is handled before the button goes down, so the press lands at the new place. A
    // selection in the box is the sign that the press has arrived there.
    void pressAt(const wxPoint& point) {
        m_simulator.MouseMove(m_drag->ClientToScreen(point));
        pump();
        m_simulator.MouseDown();
        ASSERT_TRUE(pumpUntil([this] { return !m_drag->getSelection().empty(); }));
    }
    /// Moves the held mouse in steps, until the drag runs and sits at `to`.
    void dragTo(const wxPoint& from, const wxPoint& to) {
        // A drag starts from movement with the button held, so the mouse travels in four steps
        // instead of one jump. The last step is (to - from) * 4 / 4, which ends exactly on `to`
        // despite the integer division.
        for (int step = 1; step <= 4; ++step) {
            m_simulator.MouseMove(m_drag->ClientToScreen(from + (to - from) * step / 4));
            pump();
        }
        ASSERT_TRUE(pumpUntil([this] { return m_drag->isDragging(); }));
    }
    // Waits for the drag to end and then pumps once more, so that events queued by the drop are
    // handled before the test looks at the result.
    void release() {
        m_simulator.MouseUp();
        ASSERT_TRUE(pumpUntil([this] { return !m_drag->isDragging(); }));
        pump();
    }

    wxUIActionSimulator m_simulator;
};

TEST_F(CTrackListBoxDropTest, DroppedSlidesAreReorderedWithOneSecondGaps) {
    layOutSlides(3);
    const auto p0 = m_box->getSlidesRow().getItem(0);
    const auto p2 = m_box->getSlidesRow().getItem(4);
    // Second 12 is the middle of P2 [10,14], and second 2 lies on P0 [0,4], so P2 is to be
    // inserted before P0.
    pressAt(pointAt(12, kSlidesRow));
    dragTo(pointAt(12, kSlidesRow), pointAt(2, kSlidesRow));
    // The drop marker sits at the insert point, second 0.
    wxBitmap shown(m_drag->GetClientSize());
    {
        // The inner block ends the memory DC's life, which releases the bitmap; it must not be
        // selected into a DC while it is converted to an image. All this happens before the button
        // is released, as the marker belongs to the running drag.
        wxMemoryDC dc(shown);
        m_drag->paintContent(dc);
    }
    const wxImage image = shown.ConvertToImage();
    const int x = m_drag->xAt(0);
    EXPECT_EQ(image.GetRed(x, 22), 255);
    EXPECT_EQ(image.GetGreen(x, 22), 255);
    EXPECT_EQ(image.GetBlue(x, 22), 255);
    release();
    EXPECT_EQ(m_box->getSlidesRow().getItem(0), p2);
    EXPECT_EQ(m_box->getSlidesRow().getItem(1), p0);
    // The items are laid out anew from 0 with a second between neighbours: P2 [0,4], P0 [5,9], the
    // transition [10,11], P1 [12,16] and the other transition [17,18]. Lengths are kept, and the
    // transitions get gaps like the slides.
    EXPECT_EQ(spans(m_box->getSlidesRow()), "[0,4][5,9][10,11][12,16][17,18]");
    EXPECT_EQ(m_listener.drops, 1);
}

TEST_F(CTrackListBoxDropTest, SubtitlesDropWithinTheShow) {
    layOutSlides(3);
    const auto subtitle = m_box->addSubtitle(textElement().get(), 4, 2, false);
    const int row = m_box->getSubtitleRowIndex();
    pressAt(pointAt(5, row));
    // The subtitle [4,6] is held 1 second in, so the mouse at 30 asks for a start at 29. It is
    // pushed back until its end meets the show's end: 14 - 2 = 12.
    dragTo(pointAt(5, row), pointAt(30, row));
    release();
    EXPECT_EQ(span(*subtitle), "[12,14]") << "past the end: it ends at the end";

    pressAt(pointAt(13, row));
    // Point 2 is an eighth of a second at 16 points per second, and less the 1 second of the grab
    // it asks for a start below 0. The mouse itself stays inside the window.
    dragTo(pointAt(13, row), wxPoint(2, pointAt(0, row).y));
    release();
    EXPECT_EQ(span(*subtitle), "[0,2]") << "before 0: it starts at 0";
    EXPECT_EQ(m_listener.drops, 2);
}

TEST_F(CTrackListBoxDropTest, ADropLandsWhereTheButtonWentUp) {
    layOutSlides(3);
    const auto subtitle = m_box->addSubtitle(textElement().get(), 12, 2, false);
    const int row = m_box->getSubtitleRowIndex();
    pressAt(pointAt(13, row));
    dragTo(pointAt(13, row), pointAt(9, row));
    // The release comes before any move to its place was handled.
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(pointAt(5, row));
    up.SetEventObject(m_drag);
    // Handled at once, inside this call, with a position that no move event has announced. The
    // subtitle is held 1 second in, so the release at 5 gives 5 - 1 = 4; the last move, to 9,
    // would have given [8,10].
    m_drag->GetEventHandler()->ProcessEvent(up);
    EXPECT_FALSE(m_drag->isDragging());
    // The simulated button is still down and has to be let go for the tests that follow. The drag
    // is already over, so this second release must not count as another drop.
    m_simulator.MouseUp();
    pump();
    EXPECT_EQ(span(*subtitle), "[4,6]");
    EXPECT_EQ(m_listener.drops, 1);
}

TEST_F(CTrackListBoxDropTest, ACancelledDropChangesNothing) {
    layOutSlides(3);
    const std::string slides = spans(m_box->getSlidesRow());
    pressAt(pointAt(12, kSlidesRow));
    dragTo(pointAt(12, kSlidesRow), pointAt(2, kSlidesRow));
    // The mouse is taken away (another window grabbed it).
    wxMouseCaptureLostEvent lost(m_drag->GetId());
    lost.SetEventObject(m_drag);
    // Losing the capture has to end the drag without a drop. The real button goes up afterwards,
    // and the checks below show that this late release doesn't drop the slide either.
    m_drag->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(m_drag->isDragging());
    m_simulator.MouseUp();
    pump();
    EXPECT_EQ(spans(m_box->getSlidesRow()), slides);
    EXPECT_EQ(m_listener.drops, 0);
}

}  // namespace
}  // namespace med
