// The editor's clicks, drags from press to release, auto-scroll and drag
// painting, driven by mouse events sent to a shown editor.
#include "graphics/components/editor.h"

#include <wx/app.h>
#include <wx/tooltip.h>

#include "graphics/components/drag_select_controller.h"
#include "graphics/components/editor_fixture.h"
#include "graphics/components/guide_line_drag_controller.h"
#include "support/temp_folder.h"

namespace graphics::components::test {
namespace {

// Fixture for tests that send mouse events to a shown editor and then read its selection, history
// and drag state. SetUp leaves three ungrouped 30 by 30 rectangles in one row, with centres at
// (35, 35), (85, 35) and (135, 35); the tests compute their hits and misses from these numbers, so
// moving a rectangle changes what many of them prove.
class CEditorMouseTest : public CEditorTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the lines below already use its frame.
        CEditorTest::SetUp();
        m_frame->SetClientSize(400, 300);
        m_frame->Show();
        // Lets the pending show and size events run, so that pixel positions worked out afterwards
        // belong to the final window size.
        wxYield();
        m_a = add(SRect(20, 20, 30, 30));
        m_b = add(SRect(70, 20, 30, 30));
        m_c = add(SRect(120, 20, 30, 30));
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT has left a test halfway through a drag. Ending
        // the drag here keeps the base teardown from meeting an editor that is still dragging.
        if (m_editor->getActiveDrag())
            m_editor->endDrag(true);
        CEditorTest::TearDown();
    }
    /// Press, move in steps of 5 pixels to `to`, release.
    void drag(const wxPoint& from, const wxPoint& to) {
        mouse(wxEVT_LEFT_DOWN, from);
        const int steps = 6;
        // Multiplying before dividing keeps the integer rounding small and makes the last move
        // land exactly on `to`. A 40 pixel drag passes the offsets 6, 13, 20, 26, 33 and 40.
        for (int i = 1; i <= steps; ++i)
            mouse(wxEVT_MOTION,
                  wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps),
                  true);
        mouse(wxEVT_LEFT_UP, to);
    }
    // Goes through the editor's own mapping from document to window, so a test can aim at an
    // element without knowing zoom or offset.
    wxPoint centreOf(CGraphicElement* element) { return pixelOf(element->getCenter()); }

    peru::P<CGraphicRectangle> m_a, m_b, m_c;
};

TEST_F(CEditorMouseTest, ClicksSelectAddAndClearAsTheKeysSay) {
    // Groups b with c and leaves a alone, so the clicks below can tell a single selection from one
    // that brings partners along.
    m_b->setGroups({4});
    m_c->setGroups({4});
    click(centreOf(m_a));
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a}), selection());

    wxutil::setKeyStatesForTesting(false, true, false);  // Ctrl adds, partners too
    click(centreOf(m_b));
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a, m_b, m_c}), selection());

    // Starts again from a alone. With b still selected from the Ctrl click, the Shift check could
    // not show that the click added nothing.
    m_editor->setSelection({m_a}, true);
    wxutil::setKeyStatesForTesting(false, false, true);  // Shift selects nothing
    click(centreOf(m_b));
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a}), selection());
    // The key states stay as set until changed, so they are released before the plain clicks that
    // follow.
    wxutil::setKeyStatesForTesting(false, false, false);

    // Empty canvas inside the selection rectangle keeps it; outside clears.
    m_editor->setSelection({m_a, m_c}, true);
    // a ends at x = 50 and b starts at x = 70, so (60, 35) hits no element, yet it lies inside the
    // rectangle around a and c, which spans 20 to 150 across and 20 to 50 down.
    click(pixelOf(SPoint(60, 35)));  // between a and b
    EXPECT_EQ(2, m_editor->getSelectionCount());
    // y = 120 is below the selection rectangle's lower edge at 50, so this click counts as
    // outside.
    click(pixelOf(SPoint(100, 120)));
    EXPECT_EQ(0, m_editor->getSelectionCount());
}

TEST_F(CEditorMouseTest, RightClickWithoutMenuBitActsLikeALeftClick) {
    // Masks out one bit and keeps the element's other state flags, which selecting it may depend
    // on.
    m_a->setStateFlags(m_a->getStateFlags() & ~uint32_t(kStateEditable));
    wxMouseEvent press(wxEVT_RIGHT_DOWN);
    press.SetPosition(centreOf(m_a));
    // Sends the press without a release: the selection must already change when the button goes
    // down.
    m_editor->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a}), selection());
}

TEST_F(CEditorMouseTest, ToolTipSwitchesBetweenHintsAndTheContentSize) {
    ASSERT_TRUE(m_editor->GetToolTip());
    m_a->setHintText("Double click to edit");
    // The tip is worked out while the pointer moves, so each check in this test comes after a
    // fresh motion event.
    mouse(wxEVT_MOTION, centreOf(m_a));
    EXPECT_EQ("Double click to edit", m_editor->GetToolTip()->GetTip());
    mouse(wxEVT_MOTION, pixelOf(SPoint(100, 120)));
    EXPECT_TRUE(m_editor->GetToolTip()->GetTip().StartsWith("Content: "))
        << m_editor->GetToolTip()->GetTip();
    // A placeholder left in the tip would mean that the content size was not filled into the text.
    EXPECT_FALSE(m_editor->GetToolTip()->GetTip().Contains("%WIDTH%"));
    // Without the hint style elements say nothing.
    m_editor->clearStyle(kStyleHints);
    mouse(wxEVT_MOTION, centreOf(m_a));
    EXPECT_EQ("", m_editor->GetToolTip()->GetTip());
}

TEST_F(CEditorMouseTest, LockedEditorIgnoresClicksAndDrags) {
    // The lock has to stop two paths: the plain click, and the press, move and release of a drag.
    // Both are tried, and the position of a is read last to show that nothing moved.
    m_editor->setLocked(true);
    click(centreOf(m_a));
    EXPECT_EQ(0, m_editor->getSelectionCount());
    drag(pixelOf(SPoint(10, 100)), pixelOf(SPoint(160, 140)));
    EXPECT_EQ(0, m_editor->getSelectionCount());
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_EQ(SPoint(35, 35), m_a->getCenter());
}

TEST_F(CEditorMouseTest, KeysOutsideDragsDoNothingAndGoOnToTheWindow) {
    // Gives the keys something to act on. If Delete, Escape or the arrow did work outside a drag,
    // the element count, the selection or the position checked at the end would differ.
    m_editor->setSelection({m_a}, true);
    for (int key : {int(WXK_ESCAPE), int(WXK_DELETE), int(WXK_LEFT), int('A'), int('F')}) {
        // A key the editor took as handled would never reach the window's menu bar
        // (Alt+F) nor its shortcuts (Ctrl+Q).
        for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR, wxEVT_KEY_UP}) {
            // Builds a new event for each type, because a handler can mark an event as skipped and
            // that mark must not carry over to the next send.
            wxKeyEvent event(type);
            event.m_keyCode = key;
            event.m_altDown = key == 'F';
            EXPECT_FALSE(m_editor->GetEventHandler()->ProcessEvent(event)) << key << " " << type;
        }
    }
    EXPECT_EQ(1, m_editor->getSelectionCount());
    EXPECT_EQ(3, m_document->getCount());
    EXPECT_EQ(SPoint(35, 35), m_a->getCenter());
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
}

TEST_F(CEditorMouseTest, PressAndMoveOnAnElementRecordsOneMove) {
    const wxPoint from = centreOf(m_a);
    // Converts window pixels to document units for the distance check below.
    const double scale = m_editor->getTransform().getScaleX();
    drag(from, wxPoint(from.x + 40, from.y));
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a}), selection());
    // Six motion events must end up as one history entry. The ASSERT also guards the next line,
    // which dereferences the undo operation.
    ASSERT_EQ(1, m_editor->getOperationHistory()->getCount());
    EXPECT_EQ("Move", m_editor->getUndoOperation()->getName());
    // The pointer travels 40 pixels and the element must follow for more than 30 of them. At scale
    // 1 the centre has to pass x = 65, where a full move would give 75.
    EXPECT_GT(m_a->getCenter().x, 35 + 30 / scale);
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_FALSE(m_editor->getAutoScrollTimer()->IsRunning());
}

TEST_F(CEditorMouseTest, RubberBandSelectsTheCoveredElements) {
    // The band runs from 10 to 110 across and 10 to 60 down. It encloses a (20 to 50) and b (70 to
    // 100), while c starts at 120 and stays out.
    drag(pixelOf(SPoint(10, 10)), pixelOf(SPoint(110, 60)));
    EXPECT_EQ(2, m_editor->getSelectionCount());
    EXPECT_TRUE(m_a->isSelected());
    EXPECT_TRUE(m_b->isSelected());
    EXPECT_FALSE(m_c->isSelected());
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
}

TEST_F(CEditorMouseTest, HandleDragRecordsOneResize) {
    // Handles exist for a selection, so a must be selected before the press. Otherwise there would
    // be no handle at its corner to grab.
    m_editor->selectElement(m_a, true);
    // The lower right corner of a: 20 + 30 in both directions.
    const wxPoint corner = pixelOf(SPoint(50, 50));
    drag(corner, wxPoint(corner.x + 30, corner.y + 30));
    ASSERT_EQ(1, m_editor->getOperationHistory()->getCount());
    EXPECT_GT(m_a->getSize().x, 40);
}

TEST_F(CEditorMouseTest, TopRulerDragAddsAGuideLine) {
    m_editor->showRulers(true);
    const int r = m_editor->getRulerSize();
    // Half the ruler size puts the pointer in the middle of the top band. This motion has no
    // button down; hovering over the ruler is already enough to start the guide drag.
    mouse(wxEVT_MOTION, wxPoint(150, r / 2));
    // The cast gives null for a different controller as well as for no drag, so the ASSERT below
    // covers both.
    auto* guide = dynamic_cast<CGuideLineDragController*>(m_editor->getActiveDrag().get());
    ASSERT_TRUE(guide);
    EXPECT_EQ(1, guide->getGuideLineKind());
    mouse(wxEVT_MOTION, wxPoint(160, r / 2));
    mouse(wxEVT_LEFT_DOWN, wxPoint(160, r / 2));
    mouse(wxEVT_LEFT_UP, wxPoint(160, r / 2));
    EXPECT_EQ(1, m_editor->getGuideLineCount());
    // Leaving the band ends the guide drag.
    mouse(wxEVT_MOTION, wxPoint(160, 150));
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_EQ(1, m_editor->getGuideLineCount());
}

TEST_F(CEditorMouseTest, LostCaptureCancelsTheDrag) {
    const wxPoint from = centreOf(m_a);
    mouse(wxEVT_LEFT_DOWN, from);
    // Two pixels are enough to begin the drag; the larger move after it carries the element away.
    mouse(wxEVT_MOTION, wxPoint(from.x + 2, from.y), true);
    mouse(wxEVT_MOTION, wxPoint(from.x + 40, from.y + 20), true);
    ASSERT_TRUE(m_editor->getActiveDrag());
    // Shows that the element really moves during the drag. Without this, finding it at (35, 35)
    // after the cancel would not prove that it was put back.
    EXPECT_FALSE(SPoint(35, 35) == m_a->getCenter());
    wxMouseCaptureLostEvent lost(m_editor->GetId());
    m_editor->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_EQ(SPoint(35, 35), m_a->getCenter());
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
    EXPECT_FALSE(m_editor->getAutoScrollTimer()->IsRunning());
    EXPECT_FALSE(m_editor->getDragBackgroundForTesting());
    // The button is still released after the capture is gone. That late release must not record
    // the cancelled move.
    mouse(wxEVT_LEFT_UP, wxPoint(from.x + 40, from.y + 20));
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
}

TEST_F(CEditorMouseTest, ReplacingTheDocumentCancelsTheDrag) {
    const wxPoint from = centreOf(m_a);
    mouse(wxEVT_LEFT_DOWN, from);
    mouse(wxEVT_MOTION, wxPoint(from.x + 2, from.y), true);
    mouse(wxEVT_MOTION, wxPoint(from.x + 30, from.y), true);
    // Swaps the document in the middle of a drag. The rollback has to reach the old document's
    // element, which can still be read here because the fixture holds its own pointer to it.
    m_editor->setDocument(documentOf(SRect(0, 0, 100, 100)));
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_EQ(SPoint(35, 35), m_a->getCenter());
    EXPECT_EQ(0, m_editor->getSelectionCount());
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
}

TEST_F(CEditorMouseTest, NoDocumentMeansNoClicksDragsOrHandles) {
    m_editor->setDocument(nullptr);
    // Starts where a was drawn before the document went away, so the press would have hit an
    // element.
    drag(pixelOf(SPoint(35, 35)), pixelOf(SPoint(90, 90)));
    EXPECT_FALSE(m_editor->getActiveDrag());
    EXPECT_EQ(0, m_editor->getSelectionCount());
    EXPECT_FALSE(m_editor->getHandleLayer());
}

TEST_F(CEditorMouseTest, RemovedElementsLeaveTheSelectionBeforeTheNextPaint) {
    m_editor->setSelection({m_a, m_b}, true);
    // Removes b through the document and not through the editor, so the editor has to notice by
    // itself that its selection holds an element that is gone. The paint below is the latest
    // moment for that.
    m_document->removeElement(m_b);
    paintedImage(*m_editor);
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{m_a}), selection());
    EXPECT_FALSE(m_b->isSelected());
}

TEST_F(CEditorMouseTest, DragPaintsTheBackgroundOnceAndHidesMarkedLayers) {
    auto extra = CGraphicControls::create();
    // The last argument marks the layer as hidden during a drag. The returned index is used to
    // watch its visible flag go off at the start and come back on release.
    const int index = m_editor->addHandlesLayer(2, extra, true);
    const wxPoint from = centreOf(m_a);
    mouse(wxEVT_LEFT_DOWN, from);
    mouse(wxEVT_MOTION, wxPoint(from.x + 2, from.y), true);
    ASSERT_TRUE(m_editor->getActiveDrag());
    EXPECT_FALSE(m_editor->getLayers()[index].visible);
    // Three frames at x offsets 0, 10 and 20, each painted. The background may be built for the
    // first and must be reused for the other two.
    for (int frame = 0; frame < 3; ++frame) {
        mouse(wxEVT_MOTION, wxPoint(from.x + 10 * frame, from.y + 5), true);
        paintedImage(*m_editor);
    }
    EXPECT_EQ(1, m_editor->getDragBackgroundBuildsForTesting());
    // The move drag asks for the translucent picture of what it drags.
    ASSERT_TRUE(m_editor->getDragImageForTesting());
    EXPECT_TRUE(m_editor->getDragImageForTesting()->HasAlpha());
    // The dragged element is not in the cached background.
    const wxImage background = m_editor->getDragBackgroundForTesting()->ConvertToImage();
    const wxPoint start = pixelOf(SPoint(35, 35));
    // This is the centre of the place where the drag began. Blue here would mean that the element
    // had been drawn into the background and would show twice while it moves.
    EXPECT_NE(*wxBLUE, pixelAt(background, start.x, start.y));
    mouse(wxEVT_LEFT_UP, wxPoint(from.x + 20, from.y + 5));
    EXPECT_TRUE(m_editor->getLayers()[index].visible);
    EXPECT_FALSE(m_editor->getDragBackgroundForTesting());
}

// Adds arrow pictures in a temporary art folder to the mouse fixture. Zones are numbered 0 left, 1
// top, 2 right and 3 bottom, the same order as the picture names.
class CEditorScrollTest : public CEditorMouseTest {
protected:
    void SetUp() override {
        CEditorMouseTest::SetUp();
        wxImage arrow(16, 24);
        arrow.SetRGB(wxRect(0, 0, 16, 24), 0, 0, 0);
        for (const char* name : {"left", "top", "right", "bottom"})
            arrow.SaveFile(m_art.path(std::string("arrows_") + name + ".png"), wxBITMAP_TYPE_PNG);
        getSkinManager()->setArtFolder(m_art.path());
    }
    // A member and not a local of SetUp, so the folder object lasts as long as the test that uses
    // its pictures.
    lumi_test::CTempFolder m_art;
};

TEST_F(CEditorScrollTest, CaptionMovesTheZonesUp) {
    const SRect bottom = m_editor->getScrollZoneRect(3);
    const SRect left = m_editor->getScrollZoneRect(0);
    const SRect right = m_editor->getScrollZoneRect(2);
    m_editor->showCaption(true);
    m_editor->setCaption("Moving");
    // The caption takes 22 pixels at the bottom. The bottom zone moves up by all of it, while the
    // side zones, centred in the remaining height, move by half, 11.
    EXPECT_DOUBLE_EQ(bottom.y - 22, m_editor->getScrollZoneRect(3).y);
    EXPECT_DOUBLE_EQ(left.y - 11, m_editor->getScrollZoneRect(0).y);
    EXPECT_DOUBLE_EQ(right.y - 11, m_editor->getScrollZoneRect(2).y);
    // Zones run from 0 to 3; a number past the end gives an empty rectangle.
    EXPECT_DOUBLE_EQ(0, m_editor->getScrollZoneRect(4).width);
}

TEST_F(CEditorScrollTest, RestingInTheRightZoneSpeedsUpToFive) {
    m_editor->setScrollbars(3);
    // Enlarges the page beyond the window, so that there is something to scroll to on the right.
    m_editor->setZoom(3, wxPoint(1, 1));
    paintedImage(*m_editor);
    ASSERT_TRUE(m_editor->canScroll(2));
    const wxPoint from = centreOf(m_a);
    mouse(wxEVT_LEFT_DOWN, from);
    mouse(wxEVT_MOTION, wxPoint(from.x + 2, from.y), true);
    ASSERT_TRUE(m_editor->getActiveDrag());
    const SRect zone = m_editor->getScrollZoneRect(2);
    // Puts the pointer the editor reads in the middle of the right zone, independent of the real
    // mouse.
    m_editor->pointer = wxPoint(int(zone.x + zone.width / 2), int(zone.y + zone.height / 2));
    const int startThumb = m_editor->getScrollBar(false)->GetThumbPosition();
    // Each tick in the zone adds 0.5 until the speed reaches 5 at the tenth tick; the last two
    // entries check that it stays there.
    const double expected[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0, 5.0};
    for (size_t tick = 0; tick < std::size(expected); ++tick) {
        // Painting first makes sure that a background exists and is already counted. The scroll
        // step must then drop it, and the paint after the step must build exactly one more.
        paintedImage(*m_editor);
        const int builds = m_editor->getDragBackgroundBuildsForTesting();
        // Calls the timer's handler directly, so the ticks do not depend on real time.
        m_editor->onAutoScrollTimer();
        // How far the page can scroll depends on its size, so the table may be longer than the way
        // to the end. Speed 0 with no room left ends the loop without a failure.
        if (!m_editor->canScroll(2) && m_editor->getAutoScrollSpeed(2) == 0)
            break;  // reached the end of the page
        EXPECT_DOUBLE_EQ(expected[tick], m_editor->getAutoScrollSpeed(2)) << tick;
        EXPECT_FALSE(m_editor->getDragBackgroundForTesting()) << "cache dropped each step";
        paintedImage(*m_editor);
        EXPECT_EQ(builds + 1, m_editor->getDragBackgroundBuildsForTesting());
    }
    EXPECT_GT(m_editor->getScrollBar(false)->GetThumbPosition(), startThumb);
    EXPECT_EQ(0, m_editor->getAutoScrollSpeed(0));
    // The middle of the 400 by 300 client area. One tick here must bring the speed straight to 0,
    // with no slowing down.
    m_editor->pointer = wxPoint(200, 150);  // away from every zone
    m_editor->onAutoScrollTimer();
    EXPECT_EQ(0, m_editor->getAutoScrollSpeed(2));
}

TEST_F(CEditorMouseTest, ZeroSizeWindowPaintsAndLaysOutNothing) {
    m_editor->SetClientSize(0, 0);
    m_editor->setSelection({m_a}, true);
    // The window has no area of its own to paint, so the view is painted into a small bitmap. The
    // bitmap is declared before the DC and therefore outlives it.
    wxBitmap picture(10, 10);
    wxMemoryDC dc(picture);
    m_editor->paintView(dc);
    EXPECT_EQ(1, m_editor->getSelectionCount());
}

}  // namespace
}  // namespace graphics::components::test
