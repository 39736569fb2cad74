// Drags driven by real input on an X server: a small window over a canvas
// routes the mouse to a move, resize or rotate drag as the editor does;
// xdotool holds Alt and moves in small steps. The end states (an edge
// snapped onto another, a rotation in 15 degree steps) are checked, and the
// feedback at fixed pointer positions is captured and judged against
// reviewed reference pictures.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include <wx/frame.h>

#include "graphics/components/drag_move_controller.h"
#include "graphics/components/drag_resize_controller.h"
#include "graphics/components/drag_rotate_controller.h"
#include "graphics/components/graphic_handle.h"
#include "graphics/components/operation_history.h"
#include "graphics/components/view.h"
#include "graphics/components/view_fixture.h"
#include "graphics/graphic_shape.h"
#include "graphics/components/screen_driver.h"
#include "graphics/picture_judge.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components::test {
namespace {

/// Presses start the drag of `mode` on `dragged`, moves feed it, the
/// release records its step; the drag paints over the document.
class CDragWindow : public CView {
public:
    enum EMode { kMove, kResize, kRotate };

    CDragWindow(wxWindow* parent, CGraphicElement* dragged)
        : CView(parent, wxID_ANY, wxPoint(0, 0), wxSize(320, 200), wxNO_BORDER),
          m_dragged(dragged) {
        Bind(wxEVT_LEFT_DOWN, &CDragWindow::onDown, this);
        Bind(wxEVT_MOTION, &CDragWindow::onMotion, this);
        Bind(wxEVT_LEFT_UP, &CDragWindow::onUp, this);
    }

    // Read only at the press, so it has to be set before the drag starts; a change during a drag
    // has no effect until the next one.
    EMode mode = kMove;
    peru::P<COperationHistory> history = peru::newObject<COperationHistory>();

protected:
    void paintOverlay(SPaintContext& context) override {
        // The base overlay goes first so that the drag's feedback lies on top of it.
        CView::paintOverlay(context);
        if (m_drag)
            m_drag->paint(context);
    }

private:
    void onDown(wxMouseEvent& event) {
        // The infos are built anew at each press, so that they describe the document as it is when
        // the drag starts.
        auto infos = peru::newObject<CDragInfos>();
        infos->setDocument(getDocument());
        infos->addElement(m_dragged);
        const SMatrix view = getTransform();
        const int x = event.GetX(), y = event.GetY();
        if (mode == kMove)
            m_drag = peru::newObject<CDragMoveController>(nullptr, infos, x, y, view);
        else if (mode == kResize)
            m_drag = peru::newObject<CDragResizeController>(nullptr, infos, x, y, view,
                                                            kRoleBottomRight);
        else
            m_drag = peru::newObject<CDragRotateController>(m_rotateHandle, infos, x, y, view);
        m_drag->begin();
        m_drag->updateHandles();
        // With the mouse captured, moves and the release still arrive here when the pointer leaves
        // the window. onUp gives the capture back.
        CaptureMouse();
    }
    void onMotion(wxMouseEvent& event) {
        // The transform is read again for every move. A move that reports no change causes no
        // repaint.
        if (m_drag && m_drag->onMove(event.GetX(), event.GetY(), getTransform())) {
            m_drag->updateHandles();
            Refresh(false);
        }
    }
    void onUp(wxMouseEvent&) {
        // A release can come without a press in this window.
        if (!m_drag)
            return;
        // ReleaseMouse asserts in a window that doesn't hold the capture, and the capture may have
        // been lost meanwhile.
        if (HasCapture())
            ReleaseMouse();
        // The elements go back to their start first, so that the change is made by the recorded
        // step and can be undone.
        m_drag->restore();
        // A drag that changed nothing has no step, and the history stays as it was.
        if (peru::P<COperation> step = m_drag->finish())
            history->execute(step);
        // Cleared before the repaint, so that paintOverlay no longer draws the feedback.
        m_drag = nullptr;
        Refresh(false);
    }

    peru::P<CGraphicElement> m_dragged;
    peru::P<CDragController> m_drag;
    peru::P<CGraphicHandleRotate> m_rotateHandle = peru::newObject<CGraphicHandleRotate>();
};

/// A filled rectangle shape (it turns when rotated).
peru::P<CGraphicShape> boxAt(const SRect& rect, const wxColour& colour) {
    auto shape = peru::newObject<CGraphicShape>(rect, wxPen(colour), wxBrush(colour));
    shape->addStateFlags(kStateDefault | kStateSelectable | kStateEditable);
    return shape;
}

class DragWindowTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the one in the base class, so the base has to be called explicitly.
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, kTitle, wxPoint(0, 0), wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE);
        // Sets the size inside the frame's borders, so the canvas has 320 x 200 pixels whatever
        // decorations the window manager adds.
        m_frame->SetClientSize(320, 200);
        // The dragged box covers x 20 to 50 and the target x 90 to 120, both at the same height,
        // so there are 40 units between the facing edges.
        m_dragged = boxAt(SRect(20, 30, 30, 20), wxColour(40, 120, 200));
        m_dragged->setSelected(true);  // as the editor's dragged elements are
        m_target = boxAt(SRect(90, 30, 30, 20), wxColour(200, 120, 40));
        m_window = new CDragWindow(m_frame, m_dragged);
        m_window->setBackground(SFill(wxColour(235, 235, 235), wxColour(235, 235, 235), 1));
        m_window->setDocument(documentOf(SRect(0, 0, 160, 100), {m_dragged, m_target}));
        m_frame->Show();
        // The tests turn document points into screen positions, which are of use only once the
        // window is really on the screen.
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return m_window->IsShownOnScreen(); }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
    }
    void TearDown() override {
        // Keys and buttons held down belong to the X server and outlast a test. One that stops in
        // mid-drag would otherwise leave Alt or the button pressed for the next.
        lumi_test::runTool("xdotool keyup alt mouseup 1");
        m_frame->Destroy();
    }

    /// The screen position of a document point.
    wxPoint screenAt(const SPoint& p) {
        // The view does the conversion, so the tests hold for any scale or offset it chooses for
        // the page.
        const SPoint w = m_window->documentToWindow(p);
        return m_window->ClientToScreen(wxPoint(int(std::lround(w.x)), int(std::lround(w.y))));
    }
    void drive(const std::string& command) { driveScreen(command); }
    static std::string at(const wxPoint& p) { return screenPoint(p); }
    /// The window now, judged against the reference picture `name`.
    void judge(const std::string& name) { judgeWindow(kTitle, name, 200); }  // of 64,000

    static constexpr const char* kTitle = "lumi drag window test";
    wxFrame* m_frame = nullptr;
    CDragWindow* m_window = nullptr;
    peru::P<CGraphicShape> m_dragged;
    peru::P<CGraphicShape> m_target;
};

TEST_F(DragWindowTest, AltSnapsAMovedEdgeOntoAnother) {
    const wxPoint start = screenAt(SPoint(35, 40));
    // Two pixels short of the target's left edge, in steps of two pixels.
    const int travel = screenAt(SPoint(90, 40)).x - screenAt(SPoint(50, 40)).x - 2;
    drive("mousemove " + at(start) + " keydown alt mousedown 1");
    for (int moved = 0; moved < travel;) {
        // The last step is cut to end exactly on the travel: for 77 the pointer goes to 76 and
        // then to 77.
        moved = std::min(moved + 2, travel);
        drive("mousemove " + std::to_string(start.x + moved) + " " + std::to_string(start.y));
    }
    // The picture has to be taken before the release, which removes the feedback.
    judge("drag_move_feedback.png");
    // The button goes up before Alt, so that the key is held until the end of the drag.
    drive("mouseup 1 keyup alt");
    const SRect box = m_dragged->getBoundingRect();
    // The full 40 units were covered although the pointer stopped two pixels early.
    EXPECT_DOUBLE_EQ(box.x + box.width, 90) << "snapped onto the target's left edge";
    EXPECT_DOUBLE_EQ(box.y, 30);
    EXPECT_TRUE(m_window->history->canUndo());
}

TEST_F(DragWindowTest, ResizeFromTheCornerKeepsTheAspect) {
    m_window->mode = CDragWindow::kResize;
    const wxPoint corner = screenAt(SPoint(50, 50));
    drive("mousemove " + at(corner) + " mousedown 1");
    // Each step goes 3 right and 2 down, the 30 to 20 proportion of the box, so the pointer stays
    // on its diagonal.
    for (int step = 1; step <= 10; ++step)
        drive("mousemove " + std::to_string(corner.x + 3 * step) + " " +
              std::to_string(corner.y + 2 * step));
    judge("drag_resize_feedback.png");
    drive("mouseup 1");
    const SRect box = m_dragged->getBoundingRect();
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.y, 30);
    // The exact width depends on the view's scale, so only the growth and the proportion are
    // checked.
    EXPECT_GT(box.width, 30);
    EXPECT_NEAR(box.width / box.height, 1.5, 1e-9);
}

TEST_F(DragWindowTest, AltTurnsInFifteenDegreeSteps) {
    m_window->mode = CDragWindow::kRotate;
    // The middle of the dragged box: 20 + 30 / 2 and 30 + 20 / 2.
    const SPoint centre(35, 40);
    // The press is at angle 0 of this circle, so the pointer's angle on it is also the rotation
    // asked for.
    auto onCircle = [&](double degrees) {
        const double r = degrees * M_PI / 180;
        return screenAt(SPoint(centre.x + 40 * std::cos(r), centre.y + 40 * std::sin(r)));
    };
    drive("mousemove " + at(onCircle(0)) + " keydown alt mousedown 1");
    // The pointer ends at 32 degrees, 2 past the nearest 15 degree step, so the box must show 30
    // both in the picture and after the release.
    for (double degrees = 4; degrees <= 32; degrees += 4)
        drive("mousemove " + at(onCircle(degrees)));
    judge("drag_rotate_feedback.png");
    drive("mouseup 1 keyup alt");
    EXPECT_EQ(m_dragged->getRotation(), 30);
    // One undo takes back the whole turn, however many moves it was made of.
    m_window->history->undo();
    EXPECT_EQ(m_dragged->getRotation(), 0);
}

}  // namespace
}  // namespace graphics::components::test
