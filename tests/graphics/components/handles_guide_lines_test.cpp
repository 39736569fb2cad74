// Selection handles (hit squares, looks, the drags they start, the play
// button) and the guide-line drag (snapping onto lines and elements, add
// and remove clicks as undo steps, no duplicates).
#include "graphics/components/graphic_handle.h"

#include <wx/dcmemory.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/components/drag_fixture.h"
#include "graphics/components/drag_move_controller.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_rotate_controller.h"
#include "graphics/components/guide_line_drag_controller.h"
#include "graphics/components/operation_guide_line.h"
#include "graphics/components/operation_history.h"

namespace graphics::components::test {
namespace {

// Covers the small controls on a selection and the drag that places guide lines. A handle answers
// hit tests, gives a cursor and a hint, and creates the drag controller for its role; the play
// handle instead starts and stops the animation of its element. The guide-line drag looks for a
// target near the pointer on a move, and a click then yields an operation: removal when a line is
// selected, adding otherwise. The fixture's click() runs that operation through the history, so
// the last move decides what a click does.
class HandlesTest : public CDragTest {};

TEST_F(HandlesTest, HitSquareCursorAndTheDragEachRoleStarts) {
    SPaintContext context(nullptr, nullptr);
    context.matrix = SMatrix::identity();
    auto handle = peru::newObject<CGraphicHandleMoveResize>();
    handle->setCenter(SPoint(10, 10));
    // Of these two bits 0x08 has to be set and 0x10 clear.
    EXPECT_EQ(handle->getStateFlags() & 0x18u, 0x08u);
    // The square is 8 pixels wide and reaches from 4 before the centre to 3 after it: for 10 that
    // is 6 to 13, so 14 misses, in y as well.
    for (int x : {5, 6, 13, 14})
        EXPECT_EQ(handle->hitTest(x, 10, context), x >= 6 && x <= 13) << x;
    EXPECT_FALSE(handle->hitTest(10, 14, context));

    auto infos = infosOf({add(SRect(0, 0, 20, 20), true)});
    const SMatrix view = SMatrix::identity();
    // Runs one past both ends of the valid roles 0 to 8, where a handle gives no controller, the
    // cursor -1 and an empty hint.
    for (int32_t role = -1; role <= 9; ++role) {
        SCOPED_TRACE(role);
        handle->setRole(role);
        peru::P<CDragController> drag = handle->createDragController(infos, 10, 10, view);
        if (role < 0 || role > 8) {
            EXPECT_EQ(drag, nullptr);
            EXPECT_EQ(handle->getCursor(), -1);
            EXPECT_TRUE(handle->getHintText().empty());
        } else if (role == kRoleMove) {
            EXPECT_NE(dynamic_cast<CDragMoveController*>(drag.get()), nullptr);
            EXPECT_TRUE(handle->getHintText().empty());
        } else {
            auto* resize = dynamic_cast<CDragResizeController*>(drag.get());
            ASSERT_NE(resize, nullptr);
            EXPECT_EQ(resize->getRole(), role);
            EXPECT_FALSE(handle->getHintText().empty());
        }
    }
    auto rotate = peru::newObject<CGraphicHandleRotate>();
    EXPECT_NE(
        dynamic_cast<CDragRotateController*>(rotate->createDragController(infos, 0, 0, view).get()),
        nullptr);
    EXPECT_EQ(rotate->getHintText(), "Rotate");
}

TEST_F(HandlesTest, AHoveredHandleIsRed) {
    auto handle = peru::newObject<CGraphicHandleMoveResize>();
    handle->setCenter(SPoint(10, 10));
    for (bool hover : {false, true}) {
        handle->setHover(hover);
        wxBitmap canvas(20, 20, 24);
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        handle->paint(context);
        // The bitmap has to be released from the device context before it is read.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = canvas.ConvertToImage();
        EXPECT_EQ(pixelAt(image, 10, 10), hover ? wxColour(255, 0, 0) : wxColour(255, 255, 255));
    }
}

TEST_F(HandlesTest, PlayButtonFollowsTheAnimation) {
    auto animation = peru::newObject<animation::CAnimation>(100);
    animation->addFrame(new wxBitmap(8, 8, 24), true);
    auto element = peru::newObject<animation::CGraphicAnimationImage>();
    element->setAnimation(animation);
    element->setSize(SPoint(100, 80));
    element->setCenter(SPoint(60, 50));
    auto play = peru::newObject<CGraphicHandleAnimation>(element.get());
    EXPECT_TRUE(play->isClickable());
    EXPECT_EQ(play->getOverlayName(), "play_overlay_normal.png");
    EXPECT_EQ(play->getHintText(), "Play");

    SPaintContext context(nullptr, nullptr);
    // The order matters: zoom 0.5 comes last and leaves the button hidden for the click below.
    for (double zoom : {1.0, 0.5}) {
        context.matrix = SMatrix::makeScale(zoom, zoom);
        play->followSelection(context, infosOf({element}));
        EXPECT_EQ(play->isVisible(), zoom == 1.0) << "80 high at zoom 0.5 is 40 pixels";
    }
    EXPECT_EQ(play->getCenter(), SPoint(60, 50));
    play->onClick(nullptr);  // hidden: nothing
    EXPECT_FALSE(element->isAnimationRunning());

    // Back to full size, 80 pixels high, so that the button is shown and takes clicks again.
    context.matrix = SMatrix::identity();
    play->followSelection(context, infosOf({element}));
    play->onClick(nullptr);
    EXPECT_TRUE(element->isAnimationRunning());
    EXPECT_EQ(play->getHintText(), "Stop");
    EXPECT_TRUE(play->getOverlayName().empty()) << "no stop button until the pointer is over it";
    // The element and the button each have a hover state; with both set the stop picture appears.
    element->setHover(true);
    play->setHover(true);
    EXPECT_EQ(play->getOverlayName(), "stop_overlay_hover.png");
    play->onClick(nullptr);
    EXPECT_FALSE(element->isAnimationRunning());
    // The hit area includes 30 pixels before the centre but only 29 after it.
    EXPECT_TRUE(play->hitTest(60 + 29, 50 - 30, context));
    EXPECT_FALSE(play->hitTest(60 + 30, 50, context));
}

class GuideLineDragTest : public CDragTest {
protected:
    peru::P<CGuideLine> existing(int kind, double at) {
        auto line = CGuideLine::create(kind);
        // Kind 0 is placed by its y and kind 1 by its x; the other coordinate is left at 0.
        line->setPosition(kind == 0 ? SPoint(0, at) : SPoint(at, 0));
        m_editor.guideLines.push_back(line);
        return line;
    }
    /// Executes the click's operation as the editor does.
    bool click(CGuideLineDragController& drag) {
        peru::P<COperation> op;
        // Starts as true so that the check below proves the controller clears it: a click doesn't
        // end this drag.
        bool end = true;
        drag.onClick(op, 0, 0, end);
        EXPECT_FALSE(end);
        if (!op)
            return false;
        // Has to happen before execute(), since a guide-line operation without an editor does
        // nothing.
        if (auto* editorOp = dynamic_cast<COperationEditor*>(op.get()))
            editorOp->setEditor(&m_editor);
        return m_history->execute(op);
    }
    peru::P<CGuideLineDragController> drag(int kind) {
        return peru::newObject<CGuideLineDragController>(nullptr, infosOf({}), 5, 5,
                                                         SMatrix::identity(), kind);
    }

    const SMatrix m_view = SMatrix::identity();
    peru::P<COperationHistory> m_history = peru::newObject<COperationHistory>();
};

TEST_F(GuideLineDragTest, ANearLineIsSelectedAndTheClickRemovesItOnce) {
    auto first = existing(0, 50), second = existing(0, 80);
    existing(1, 52);  // the other kind is no target
    auto guide = drag(0);
    EXPECT_TRUE(guide->paintsOverView());
    // The pointer is 3 away from the line at 50 and snaps onto it, so the new line sits at 50 and
    // not at 53.
    guide->onMove(5, 53, m_view);
    EXPECT_EQ(guide->getSelectedLine().get(), first.get());
    EXPECT_EQ(guide->getNewLine()->getPosition().y, 50);
    EXPECT_EQ(guide->getToolTip(), "Click to remove selected guideline");
    ASSERT_TRUE(click(*guide));
    EXPECT_EQ(m_editor.getGuideLineCount(), 2);

    guide->onMove(5, 53, m_view);  // the removed line is gone for the drag too
    EXPECT_EQ(guide->getSelectedLine(), nullptr);
    EXPECT_EQ(guide->getToolTip(), "Click to add guideline");
    guide->onMove(5, 79, m_view);
    EXPECT_EQ(guide->getSelectedLine().get(), second.get());

    m_history->undo();
    EXPECT_EQ(m_editor.getGuideLineCount(), 3) << "undo brings it back once";
}

TEST_F(GuideLineDragTest, PaintsTheSelectedLineRedOverTheOthers) {
    existing(0, 50);
    existing(0, 80);
    auto guide = drag(0);
    guide->onMove(5, 52, m_view);
    wxBitmap canvas(200, 100, 24);
    {
        // The inner block ends the device context before the bitmap is converted, and with it the
        // hold on the bitmap.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.matrix = m_view;
        context.targetRect = SRect(0, 0, 200, 100);
        guide->paint(context);
    }
    const wxImage image = canvas.ConvertToImage();
    EXPECT_EQ(pixelAt(image, 100, 50), wxColour(255, 0, 0)) << "selected: solid red";
    EXPECT_EQ(pixelAt(image, 7, 50), wxColour(150, 0, 0)) << "its marker";
    EXPECT_EQ(pixelAt(image, 7, 80), wxColour(150, 0, 0)) << "another line of the kind";
    // y = 30 is away from both lines, so the white background has to show through there.
    EXPECT_EQ(pixelAt(image, 100, 30), wxColour(255, 255, 255));
}

TEST_F(GuideLineDragTest, FreeLinesFollowThePointerAndTwoClicksAddOne) {
    auto guide = drag(1);
    guide->onMove(37, 5, m_view);
    EXPECT_NEAR(guide->getNewLine()->getPosition().x, 37, 1e-4);
    EXPECT_EQ(guide->getSelectedLine(), nullptr);
    ASSERT_TRUE(click(*guide));
    EXPECT_FALSE(click(*guide)) << "a second click at the same place adds nothing";
    ASSERT_EQ(m_editor.getGuideLineCount(), 1);
    EXPECT_EQ(m_editor.guideLines[0]->getKind(), 1);
    // As the editor holds a copy, moving the drag's own line on leaves the added one at 37.
    EXPECT_NE(m_editor.guideLines[0].get(), guide->getNewLine().get()) << "a copy is added";
    // The line just added at 37 is now a target 1 away.
    guide->onMove(38, 5, m_view);  // then the pointer moves on: the line is selected
    EXPECT_EQ(guide->getSelectedLine().get(), m_editor.guideLines[0].get());
}

TEST_F(GuideLineDragTest, SelectedElementsAreTargetsAndOtherKindsMakeNoLine) {
    add(SRect(30, 20, 10, 10), true);
    auto guide = drag(0);
    // The rectangle's upper edge is at 20, 2 away from the pointer, and draws the new line to it
    // as a guide line would.
    guide->onMove(5, 22, m_view);
    EXPECT_EQ(guide->getNewLine()->getPosition().y, 20);

    // Kind 2 has no line to create, so the drag runs on with null: moves are accepted and clicks
    // give no operation.
    auto odd = drag(2);
    EXPECT_EQ(odd->getNewLine(), nullptr);
    EXPECT_TRUE(odd->onMove(5, 22, m_view));
    EXPECT_FALSE(click(*odd));
    EXPECT_EQ(m_editor.getGuideLineCount(), 0);
}

}  // namespace
}  // namespace graphics::components::test
