// The editor driven as a person would: xdotool presses, moves in steps and
// releases on a shown editor, and the shown editor with a two-element
// selection and a guide line is captured and judged against a reviewed
// reference picture.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include <wx/frame.h>

#include "graphics/components/editor.h"
#include "graphics/components/view_fixture.h"
#include "graphics/components/screen_driver.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"

namespace graphics::components::test {
namespace {

// Each test gets a fresh frame holding a 360 by 240 editor over a 160 by 100 document with two
// rectangles, m_a at the left and m_b at the right. SetUp waits until the editor is on screen,
// because the pointer tool acts on the real display and not on the widget. Tests give points in
// document units; screenAt() turns them into screen pixels and dragOnScreen() plays the gesture.
// What the editor did is then read from its selection, its undo history and the elements
// themselves.
class EditorWindowTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, so the base's has to be called by
        // hand.
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, kEditorTitle, wxPoint(0, 0), wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE);
        m_frame->SetClientSize(360, 240);
        m_editor = new CEditor(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(360, 240), wxNO_BORDER);
        m_editor->clearStyle(kStyleHints);  // no tool tips in the pictures
        m_editor->showCaption(false);
        m_editor->setBackground(SFill(wxColour(235, 235, 235), wxColour(235, 235, 235), 1));
        m_a = rectangleAt(SRect(20, 30, 30, 20), wxColour(40, 120, 200));
        m_b = rectangleAt(SRect(90, 30, 30, 20), wxColour(200, 120, 40));
        m_editor->setDocument(documentOf(SRect(0, 0, 160, 100), {m_a, m_b}));
        m_frame->Show();
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return m_editor->IsShownOnScreen(); }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
    }
    void TearDown() override {
        // The pressed button is state of the display, not of the window: a test that stops in
        // mid-drag would leave it down for the next one.
        lumi_test::runTool("xdotool mouseup 1");
        m_frame->Destroy();
    }
    wxPoint screenAt(const SPoint& p) {
        const SPoint w = m_editor->documentToWindow(p);
        return m_editor->ClientToScreen(wxPoint(int(std::lround(w.x)), int(std::lround(w.y))));
    }
    /// Press at `from`, move there to `to` in steps of 4 pixels, release.
    void dragOnScreen(const wxPoint& from, const wxPoint& to) {
        driveScreen("mousemove " + screenPoint(from) + " mousedown 1");
        // A way of 25 by 20 pixels gives 25 / 4 + 1 = 7 steps. The + 1 keeps the count above zero
        // when both points are equal, and the division at i == steps lands exactly on `to`.
        const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 4 + 1;
        for (int i = 1; i <= steps; ++i) {
            const wxPoint p(from.x + (to.x - from.x) * i / steps,
                            from.y + (to.y - from.y) * i / steps);
            driveScreen("mousemove " + screenPoint(p));
        }
        driveScreen("mouseup 1");
    }

    static constexpr const char* kEditorTitle = "lumi editor window test";
    wxFrame* m_frame = nullptr;
    CEditor* m_editor = nullptr;
    peru::P<CGraphicRectangle> m_a, m_b;
};

TEST_F(EditorWindowTest, PressAndMoveRecordsOneMoveStep) {
    dragOnScreen(screenAt(SPoint(35, 40)), screenAt(SPoint(60, 60)));
    ASSERT_EQ(1, m_editor->getSelectionCount());
    EXPECT_EQ(m_a.get(), m_editor->getSelectedAt(0).get());
    ASSERT_EQ(1, m_editor->getOperationHistory()->getCount());
    EXPECT_EQ("Move", m_editor->getUndoOperation()->getName());
    // The centre starts at x = 35 and the full way of 25 would bring it to 60; asking for more
    // than 45 leaves room for pixel rounding.
    EXPECT_GT(m_a->getCenter().x, 45);
    EXPECT_FALSE(m_editor->getActiveDrag());
}

TEST_F(EditorWindowTest, RubberBandSelectsWhatItCovers) {
    dragOnScreen(screenAt(SPoint(5, 5)), screenAt(SPoint(130, 70)));
    EXPECT_EQ(2, m_editor->getSelectionCount());
    // Selecting is no undo step.
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
}

TEST_F(EditorWindowTest, HandleDragRecordsOneResizeStep) {
    m_editor->setSelection({m_a}, true);
    peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
    // (50, 50) is the lower right corner of m_a. The full way would turn 30 by 20 into 50 by 35,
    // so the bounds below ask for about half the growth.
    dragOnScreen(screenAt(SPoint(50, 50)), screenAt(SPoint(70, 65)));
    ASSERT_EQ(1, m_editor->getOperationHistory()->getCount());
    EXPECT_GT(m_a->getSize().x, 40);
    EXPECT_GT(m_a->getSize().y, 28);
}

TEST_F(EditorWindowTest, ClickInTheTopRulerAddsAGuideLine) {
    m_editor->showRulers(true);
    peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
    const int r = m_editor->getRulerSize();
    driveScreen("mousemove " + screenPoint(m_editor->ClientToScreen(wxPoint(150, r / 2))));
    driveScreen("mousemove " + screenPoint(m_editor->ClientToScreen(wxPoint(156, r / 2))));
    // The drag is already active with no button pressed: moving over the ruler starts it, and the
    // click only sets the line.
    ASSERT_TRUE(m_editor->getActiveDrag());
    driveScreen("click 1");
    EXPECT_EQ(1, m_editor->getGuideLineCount());
    EXPECT_EQ(1, m_editor->getOperationHistory()->getCount());
}

TEST_F(EditorWindowTest, SelectionWithHandlesAndGuideLineLooksAsReviewed) {
    m_editor->setSelection({m_a, m_b}, true);
    auto line = CGuideLine::create(1);
    line->setPosition(SPoint(70, 0));
    m_editor->addGuideLine(line);
    peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
    judgeWindow(kEditorTitle, "editor_selection.png", 300);  // of 86,400
}

}  // namespace
}  // namespace graphics::components::test
