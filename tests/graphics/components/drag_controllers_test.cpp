// Move, rubber-band, resize and rotate drags on a real document: snapping
// by modifier keys, the threshold at several zooms, the drag limit, the
// one undo step each drag records and the document after its undo.
#include "graphics/components/drag_move_controller.h"

#include <cmath>

#include <wx/dcmemory.h>

#include "graphics/components/drag_fixture.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_rotate_controller.h"
#include "graphics/components/drag_select_controller.h"
#include "graphics/components/operation_history.h"

namespace graphics::components::test {
namespace {

// Each test builds a controller over fresh infos, calls begin, feeds it pointer positions in
// device pixels through onMove, and then looks at the elements. A drag ends either with cancel,
// which puts the elements back, or with restore and finish, whose step goes through the history.
// The modifier keys are faked with keys() and stay set until changed, so a test sets them before
// the moves that depend on them. Table tests reuse one element for all their cases, so each case
// has to leave the document as it found it.
class DragControllersTest : public CDragTest {
protected:
    /// Runs a drag to its end as the editor does: restore, finish, execute;
    /// undo must give back the start document.
    void endAndCheckUndo(CDragController& drag, const std::string& start) {
        // The lasting change must come from the step and not from the drag. So restore puts the
        // elements back first, finish then hands out the step, and executing it applies the change
        // again.
        drag.restore();
        peru::P<COperation> step = drag.finish();
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(m_history->execute(step));
        // Without this check, a step that does nothing would pass the undo comparison below.
        EXPECT_NE(documentXml(), start);
        m_history->undo();
        EXPECT_EQ(documentXml(), start);
        // The change is in force again on return, so callers can check the redone state. They have
        // to undo once more to get back to the start.
        m_history->redo();
    }
    static wxPoint device(const SMatrix& view, const SPoint& p) {
        // Pointer events carry whole pixels, so positions are rounded: a document x of 48.5 at
        // zoom 1 becomes pixel 49.
        const SPoint d = view.transformPoint(p);
        return wxPoint(int(std::lround(d.x)), int(std::lround(d.y)));
    }
    /// Two events at the point, so that the second counts as slow.
    static void moveSlowly(CDragController& drag, const SMatrix& view, const SPoint& p) {
        const wxPoint at = device(view, p);
        drag.onMove(at.x, at.y, view);
        drag.onMove(at.x, at.y, view);
    }

    peru::P<COperationHistory> m_history = peru::newObject<COperationHistory>();
};

TEST_F(DragControllersTest, MoveSnapsByKeysAtFourDevicePixels) {
    // With 28.5 the pointer goes from 20 to 48.5, rounded to 49. The element is 20 wide, so its
    // right edge is at 59, one short of the other element's edge at 60, and Alt pulls the centre
    // to 50. With 78.5 the centre reaches 99, one short of the centre of the 200 wide page. With
    // 103.5 the right edge reaches 134, one short of the guide line.
    const struct {
        const char* name;
        bool alt, control, fast;
        double by;         // how far the pointer moves (document units, x)
        double expectedX;  // the dragged element's centre x afterwards
    } cases[] = {
        {"no key: free", false, false, false, 28.5, 48.5},
        {"Alt: right edge onto 60", true, false, false, 28.5, 50},
        {"Ctrl: centre onto the page centre 100", false, true, false, 78.5, 100},
        {"Ctrl fast: no centres", false, true, true, 78.5, 98.5},
        {"Ctrl fast: still the guide line at 135", false, true, true, 103.5, 125},
    };
    auto guide = CGuideLine::create(1);
    guide->setPosition(SPoint(135, 0));  // the moved right edge lands at 134
    m_editor.guideLines = {guide};
    auto dragged = add(SRect(10, 40, 20, 20), true);
    add(SRect(60, 0, 20, 20));
    const SMatrix view = SMatrix::identity();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys(c.alt, c.control, false);
        // The press is on the element's centre, so in a free move the centre follows the pointer
        // exactly and expectedX can be read as a pointer position.
        const wxPoint start = device(view, SPoint(20, 50));
        auto drag = peru::newObject<CDragMoveController>(nullptr, infosOf({dragged}), start.x,
                                                         start.y, view);
        drag->begin();
        const SPoint to(20 + c.by, 50);
        // One long jump counts as fast, and Ctrl then leaves centres out: the element stays at 99
        // instead of going to 100. Guide lines still attract it.
        if (c.fast)
            drag->onMove(device(view, to).x, device(view, to).y, view);  // from (0, 0)
        else
            moveSlowly(*drag, view, to);
        // The tolerance has to cover the half pixel lost in rounding, as in the free case that
        // ends at 49 for an expected 48.5.
        EXPECT_NEAR(dragged->getCenter().x, c.expectedX, 0.6);
        // Every match reported must have a bit in common with the mask for the held key. A free
        // move passes with an empty list.
        for (const auto& result : drag->getResults())
            EXPECT_TRUE(result->getType() & (c.alt ? 0xF0C3 : 0xCC30));
        // The next case starts from the same element, so the drag must be taken back completely.
        drag->cancel();
        EXPECT_EQ(dragged->getCenter(), SPoint(20, 50));
    }
}

TEST_F(DragControllersTest, ThresholdIsFourDevicePixelsAtEveryZoom) {
    auto dragged = add(SRect(10, 40, 20, 20), true);
    add(SRect(60, 0, 20, 20));
    keys(true, false, false);
    // The gap is fixed in device pixels while its size in document units changes with the zoom. At
    // 0.5 a gap of 3 pixels leaves the edge 6 units short and still snaps; at 3.0 a gap of 5
    // pixels is only 1.67 units and must not.
    for (double zoom : {0.5, 1.0, 3.0})
        for (int gap : {3, 5}) {  // device pixels left between the right edge and 60
            SCOPED_TRACE(std::to_string(zoom) + " / " + std::to_string(gap));
            const SMatrix view = SMatrix::makeScale(zoom, zoom);
            // The press at (0, 0) is outside the element. That doesn't matter here, since the
            // element moves by the pointer's travel and not to its position.
            auto drag =
                peru::newObject<CDragMoveController>(nullptr, infosOf({dragged}), 0, 0, view);
            drag->begin();
            // The right edge starts at 30 and the target is at 60, so 30 units of travel would
            // close the gap. At zoom 0.5 that is 15 pixels, less 3 makes 12.
            const int px = int(std::lround(30 * zoom)) - gap;
            drag->onMove(px, 0, view);
            // The repeated position makes the second event a slow one, as in moveSlowly.
            drag->onMove(px, 0, view);
            const double right = dragged->getBoundingRect().x + 20;
            // Snapping has to land on 60 itself, hence the tight tolerance. Only the gap of 3 may
            // do so.
            EXPECT_EQ(std::fabs(right - 60) < 1e-3, gap < 4) << right;
            drag->cancel();
        }
}

TEST_F(DragControllersTest, MoveRecordsOneStepOrNothingAndKeepsInTheLimit) {
    auto a = add(SRect(10, 10, 20, 20), true), b = add(SRect(60, 10, 20, 20), true);
    const SMatrix view = SMatrix::identity();
    const std::string start = documentXml();

    auto still = peru::newObject<CDragMoveController>(nullptr, infosOf({a}), 20, 20, view);
    still->begin();
    still->onMove(20, 20, view);
    still->restore();
    EXPECT_EQ(still->finish(), nullptr) << "less than 0.01 units: nothing recorded";
    EXPECT_EQ(documentXml(), start);

    auto move = peru::newObject<CDragMoveController>(nullptr, infosOf({a, b}), 20, 20, view);
    move->begin();
    // The pointer travels 13 right and 7 down, and both elements take the same shift: the centre
    // of b goes from (70, 20) to (83, 27).
    move->onMove(33, 27, view);
    EXPECT_EQ(a->getCenter(), SPoint(33, 27));
    EXPECT_EQ(move->getCursor(), static_cast<int>(wxCURSOR_HAND));
    EXPECT_EQ(move->getLastPointerPosition(), wxPoint(33, 27));
    endAndCheckUndo(*move, start);
    EXPECT_EQ(b->getCenter(), SPoint(83, 27));
    // The helper left the move redone, so it is undone here to give the next drag the start
    // positions.
    m_history->undo();

    // A selection 70 wide in a limit 50 wide ends on the limit's right edge.
    auto limited = peru::newObject<CDragMoveController>(nullptr, infosOf({a, b}), 20, 20, view);
    limited->setLimitRect(SRect(0, 0, 50, 100));
    limited->begin();
    // The pointer asks for 5 right and 20 down, which would put the right edge at 85. The limit
    // pulls it back to 50, so the selection shifts 30 to the left and a ends up beyond the limit's
    // left edge. The vertical move fits and is kept in full.
    limited->onMove(25, 40, view);
    EXPECT_DOUBLE_EQ(b->getBoundingRect().x + 20, 50);
    EXPECT_DOUBLE_EQ(a->getBoundingRect().y, 30);
    limited->cancel();
    EXPECT_EQ(documentXml(), start);
}

TEST_F(DragControllersTest, RubberBandSelectsAndKeepsTheStartSelection) {
    auto inside = add(SRect(40, 40, 10, 10)), kept = add(SRect(150, 80, 5, 5));
    // This element lies outside the band and was selected before the drag, so it must survive
    // every change of the band.
    m_editor.selection = {kept};
    const SMatrix view = SMatrix::identity();
    auto band =
        peru::newObject<CDragSelectController>(nullptr, infosOf({}), 35, 35, view, &m_editor);
    // With no infos there is nothing to search, and the move reports that it did nothing.
    EXPECT_FALSE(peru::newObject<CDragSelectController>(nullptr, nullptr, 0, 0, view, &m_editor)
                     ->onMove(5, 5, view));
    wxBitmap canvas(200, 100, 24);
    // Paints the band on a cleared white canvas and counts the pixels that are no longer white in
    // red or blue. Each call starts afresh, so counts don't add up between calls.
    auto paintedPixels = [&] {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.matrix = view;
        band->paint(context);
        // The bitmap has to be released from the device context before it is converted to an
        // image.
        dc.SelectObject(wxNullBitmap);
        const wxImage image = canvas.ConvertToImage();
        int changed = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                changed += image.GetRed(x, y) != 255 || image.GetBlue(x, y) != 255;
        return changed;
    };
    ASSERT_TRUE(band->onMove(40, 70, view));  // 5 pixels wide: selects, not drawn
    EXPECT_EQ(paintedPixels(), 0);
    ASSERT_TRUE(band->onMove(60, 70, view));
    EXPECT_GT(paintedPixels(), 100);
    // The elements found by the band come first and the start selection follows.
    ASSERT_EQ(m_editor.selection.size(), 2u);
    EXPECT_EQ(m_editor.selection[0].get(), inside.get());
    EXPECT_EQ(m_editor.selection[1].get(), kept.get());
    // Selecting changes no document content, so there is no step to record.
    EXPECT_EQ(band->finish(), nullptr);
}

TEST_F(DragControllersTest, ResizeByEachRole) {
    // Every case drags its handle 10 right and 5 down on a box of 20 by 20. A side handle changes
    // one axis only. A corner keeps the aspect by taking the smaller of the two scales, with the
    // opposite corner fixed: at the bottom right 30 by 25 is asked for and 25 by 25 results, at
    // the top left 10 by 15 becomes 10 by 10.
    const struct {
        int32_t role;
        SPoint handle;
        SRect expected;
    } cases[] = {
        {kRoleTopLeft, {10, 10}, {20, 20, 10, 10}},
        {kRoleTopRight, {30, 10}, {10, 15, 15, 15}},
        {kRoleBottomRight, {30, 30}, {10, 10, 25, 25}},
        {kRoleBottomLeft, {10, 30}, {20, 10, 10, 10}},
        {kRoleLeft, {10, 20}, {20, 10, 10, 20}},
        {kRoleTop, {20, 10}, {10, 15, 20, 15}},
        {kRoleRight, {30, 20}, {10, 10, 30, 20}},
        {kRoleBottom, {20, 30}, {10, 10, 20, 25}},
    };
    auto element = add(SRect(10, 10, 20, 20), true);
    const SMatrix view = SMatrix::identity();
    const std::string start = documentXml();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        auto drag = peru::newObject<CDragResizeController>(
            nullptr, infosOf({element}), int(c.handle.x), int(c.handle.y), view, c.role);
        drag->begin();
        drag->onMove(int(c.handle.x) + 10, int(c.handle.y) + 5, view);
        const SRect box = element->getBoundingRect();
        EXPECT_NEAR(box.x, c.expected.x, 1e-6);
        EXPECT_NEAR(box.y, c.expected.y, 1e-6);
        EXPECT_NEAR(box.width, c.expected.width, 1e-6);
        EXPECT_NEAR(box.height, c.expected.height, 1e-6);
        endAndCheckUndo(*drag, start);
        // The helper returns with the step redone, so this checks that redo gives the same size as
        // the drag did.
        EXPECT_NEAR(element->getBoundingRect().width, c.expected.width, 1e-6);
        // Back to 20 by 20 for the next role.
        m_history->undo();
    }
    // Ctrl pins the start centre: both edges move by half.
    keys(false, true, false);
    // The 10 units of travel are added to the width once and shared by both sides. The box goes
    // from 10..30 to 5..35, still centred on 20, so its edge stays behind the pointer.
    auto pinned = peru::newObject<CDragResizeController>(nullptr, infosOf({element}), 30, 20, view,
                                                         kRoleRight);
    pinned->begin();
    pinned->onMove(40, 20, view);
    EXPECT_EQ(element->getBoundingRect().x, 5);
    EXPECT_EQ(element->getBoundingRect().width, 30);
    pinned->cancel();
    EXPECT_EQ(pinned->getCursor(), static_cast<int>(wxCURSOR_SIZEWE));
}

TEST_F(DragControllersTest, ResizeRefusesTinyAndInvertedBoxes) {
    auto element = add(SRect(10, 10, 20, 20), true);
    const SMatrix view = SMatrix::identity();
    auto drag = peru::newObject<CDragResizeController>(nullptr, infosOf({element}), 30, 30, view,
                                                       kRoleBottomRight);
    drag->begin();
    // The width asked for would be 5 - 10 = -5. The move is refused and the box keeps its size
    // instead of flipping over.
    drag->onMove(5, 5, view);  // past the opposite corner
    EXPECT_EQ(element->getBoundingRect(), SRect(10, 10, 20, 20));
    drag->onMove(14, 14, view);  // 4 x 4: too small
    EXPECT_EQ(element->getBoundingRect(), SRect(10, 10, 20, 20));
    drag->restore();
    // Both moves were refused, so there is no change to record.
    EXPECT_EQ(drag->finish(), nullptr);
    // The earlier restore and finish did not end the drag; a later move to a valid size is still
    // applied.
    drag->onMove(40, 40, view);  // back out: applied
    EXPECT_EQ(element->getBoundingRect(), SRect(10, 10, 30, 30));
    drag->cancel();
    // A role without a resize cursor gives -1.
    EXPECT_EQ(peru::newObject<CDragResizeController>(nullptr, infosOf({element}), 0, 0, view, 9)
                  ->getCursor(),
              -1);
}

/// A rectangle that cannot be narrower than 15 units.
class CMinimumWidthRect : public CGraphicRectangle {
public:
    CMinimumWidthRect() : CGraphicRectangle(SRect(10, 10, 20, 20), *wxBLACK_PEN, *wxWHITE_BRUSH) {}
    // The element may end up larger than it was asked to be, so the drag can't rely on the
    // requested size. A request for 10 gives 15.
    void setSize(const SPoint& size) override {
        CGraphicRectangle::setSize(SPoint(std::max(size.x, 15.0), size.y));
    }
};

TEST_F(DragControllersTest, MinimumSizesGrowTheBoxInTheDragDirection) {
    auto element = peru::newObject<CMinimumWidthRect>();
    m_editor.document->add(element);
    const SMatrix view = SMatrix::identity();
    auto drag = peru::newObject<CDragResizeController>(nullptr, infosOf({element}), 30, 20, view,
                                                       kRoleRight);
    drag->begin();
    drag->onMove(20, 20, view);  // asks for 10 wide
    EXPECT_EQ(element->getBoundingRect(), SRect(10, 10, 15, 20)) << "the left edge stays";
    drag->cancel();
}

TEST_F(DragControllersTest, ResizeOfAZeroWidthBoxKeepsThatAxis) {
    // A width of 0 can't be scaled to a new width, since the ratio would divide by zero. The
    // finite checks below catch an infinity or NaN that got into the box.
    auto line = add(SRect(10, 10, 0, 20), true);
    const SMatrix view = SMatrix::identity();
    for (int32_t role : {kRoleBottom, kRoleBottomRight, kRoleRight}) {
        SCOPED_TRACE(role);
        auto drag =
            peru::newObject<CDragResizeController>(nullptr, infosOf({line}), 10, 30, view, role);
        drag->begin();
        drag->onMove(20, 40, view);
        const SRect box = line->getBoundingRect();
        EXPECT_TRUE(std::isfinite(box.x) && std::isfinite(box.width) && std::isfinite(box.y) &&
                    std::isfinite(box.height));
        EXPECT_EQ(box.width, 0);
        // Only the roles with a bottom edge follow the pointer's 10 units down, from 20 to 30. The
        // right handle has just the zero axis to work on, so it changes nothing.
        EXPECT_EQ(box.height, role == kRoleRight ? 20 : 30);
        drag->cancel();
    }
}

TEST_F(DragControllersTest, RotateSnapsByKeysAndRecordsOneStep) {
    auto element = add(SRect(80, 80, 40, 40), true);  // centre (100, 100)
    const SMatrix view = SMatrix::identity();
    const std::string start = documentXml();
    // Alt snaps to steps of 15 degrees, Ctrl to 45 and Shift to 90, and only from nearby: 32 and
    // 42 are 2 and 3 degrees off and snap, while 37 is 7 off and stays. Under Ctrl, 32 is 13 away
    // from 45 and stays too. The last case goes past the full turn, where 359.6 becomes 0 and not
    // 360.
    const struct {
        bool alt, control, shift;
        double pointer;  // degrees
        double expected;
        bool snapped;
    } cases[] = {
        {true, false, false, 32, 30, true},  {true, false, false, 37, 37, false},
        {true, false, false, 42, 45, true},  {false, true, false, 47, 45, true},
        {false, false, true, 93, 90, true},  {true, true, true, 32, 30, true},  // Alt wins
        {false, true, false, 32, 32, false}, {true, false, false, 359.6, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        keys(c.alt, c.control, c.shift);
        auto drag =
            peru::newObject<CDragRotateController>(nullptr, infosOf({element}), 200, 100, view);
        drag->begin();
        // The drag starts at (200, 100), straight right of the centre, which is angle 0. A radius
        // of 1000 keeps the error from rounding to whole pixels near 0.04 degrees, inside the 0.1
        // allowed below; at 100 it could reach 0.4.
        const double r = c.pointer * M_PI / 180;
        drag->onMove(int(std::lround(100 + 1000 * std::cos(r))),
                     int(std::lround(100 + 1000 * std::sin(r))), view);
        EXPECT_NEAR(drag->getCurrentAngle(), c.expected, 0.1);
        // 0 is a valid snapped angle, so a missing snap is told by a value that isn't above -1.
        EXPECT_EQ(drag->getSnappedAngle() > -1, c.snapped);
        // The element takes whole degrees with the fraction cut off, not rounded, while the
        // controller keeps the exact angle.
        EXPECT_EQ(element->getRotation(), std::trunc(drag->getCurrentAngle()));
        drag->cancel();
        EXPECT_EQ(element->getRotation(), 0);
    }
    keys(true, false, false);
    auto turn = peru::newObject<CDragRotateController>(nullptr, infosOf({element}), 200, 100, view);
    turn->begin();
    EXPECT_EQ(turn->finish(), nullptr) << "no move yet";
    // This point is straight below the centre. Window y grows downwards, so positive angles turn
    // clockwise and it stands for 90.
    turn->onMove(100, 200, view);  // 90 degrees
    endAndCheckUndo(*turn, start);
    EXPECT_EQ(element->getRotation(), 90);
}

TEST_F(DragControllersTest, StatusTextsOfferTheKeysNotHeld) {
    auto dragged = add(SRect(10, 10, 20, 20), true);
    add(SRect(60, 10, 20, 20));
    const SMatrix view = SMatrix::identity();
    auto move = peru::newObject<CDragMoveController>(nullptr, infosOf({dragged}), 0, 0, view);
    auto resize =
        peru::newObject<CDragResizeController>(nullptr, infosOf({dragged}), 0, 0, view, kRoleRight);
    auto rotate = peru::newObject<CDragRotateController>(nullptr, infosOf({dragged}), 0, 0, view);
    keys(false, false, false);
    EXPECT_EQ(move->getStatusText(),
              "img[KEY_ALT] Align to objects img[KEY_CONTROL] Align to centers");
    EXPECT_EQ(resize->getStatusText(),
              "img[KEY_ALT] Align to objects img[KEY_CONTROL] Pin down at center ");
    EXPECT_EQ(rotate->getStatusText(), "img[KEY_ALT] Snap to 15 degree img[KEY_CONTROL] Snap to "
                                       "45 degree img[KEY_SHIFT] Snap to 90 degree ");
    // The controllers are the same as above, so their texts must follow the keys at the time of
    // the call and not those at construction.
    keys(false, true, false);
    EXPECT_EQ(move->getStatusText(), "img[KEY_SHIFT] Also align to object centers");
    EXPECT_EQ(resize->getStatusText(), "img[KEY_ALT] Align to objects ");
    EXPECT_TRUE(rotate->getStatusText().empty());
    // Without snapping there is nothing to offer, even though Alt is still not held.
    resize->setSnapping(false);
    EXPECT_TRUE(resize->getStatusText().empty());
}

TEST_F(DragControllersTest, RotationTickLabelsNeedRoomAndRadius) {
    const double step = 15 * M_PI / 180;
    for (const auto& tick : rotationTicks(SPoint(100, 100), 50, 0.5, step))
        EXPECT_FALSE(tick.labelled) << "no labels up to 50 pixels";
    const auto ticks = rotationTicks(SPoint(100, 100), 60, 0.5, step);
    // Neighbouring labels are 8.6 pixels apart, so the second and third are about 9 and 17 from
    // the first and are left out. The fourth is about 26 away and has room.
    ASSERT_EQ(ticks.size(), 4u);
    // Labels 33 pixels out, 8.6 apart: the first, then none closer than 20.
    EXPECT_TRUE(ticks[0].labelled);
    EXPECT_FALSE(ticks[1].labelled);
    EXPECT_FALSE(ticks[2].labelled);
    EXPECT_TRUE(ticks[3].labelled);
    EXPECT_EQ(ticks[3].degrees % 15, 0);
    // On a larger circle the ticks spread out and every label fits.
    for (const auto& tick : rotationTicks(SPoint(100, 100), 200, 0.5, step))
        EXPECT_TRUE(tick.labelled);
}

}  // namespace
}  // namespace graphics::components::test
