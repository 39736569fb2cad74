// The canvas window: what its paint and erase draw, the painter's calls and
// phases around windowless children, its font messages, keys for the
// children and the painter's ownership.
#include "peru/gui/win32/core_canvas_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/gui/i_canvas_window_painter_ex.h"
#include "peru/gui/i_draw.h"
#include "peru/object_error.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestCanvas;

// Painter and child both append here, so a comparison with the whole list checks the order between
// them and also that nothing else was called.
std::vector<std::string>& paintLog() {
    static std::vector<std::string> log;
    return log;
}

// Differs from the blue fill and the system's face colour used around it, so a matching pixel
// means the painter drew there.
constexpr uint32_t kPainterColour = RGB(10, 200, 30);

/// Fills the canvas, logs each call and leaves its own colour in the drawing.
class CPainter : public CObject,
                 public virtual ICanvasWindowPainter,
                 public virtual ICanvasWindowPainterEx {
public:
    // Counts on top of the real reference counting, so a holder that keeps or drops one reference
    // too many leaves a value other than 0.
    int references = 0;  // taken minus given back since construction
    void addRef() override {
        ++references;
        CObject::addRef();
    }
    void release() override {
        --references;
        CObject::release();
    }
    // Fills just the clip and does not restore the colour. That leftover is what `CChild::draw`
    // looks for.
    void paint(ICanvasWindow*, IDraw* draw) override {
        paintLog().push_back("paint");
        draw->setColour(kPainterColour);
        draw->fillRect(draw->getClip());
    }
    // Logs although no test expects the entry, so an unexpected background call would break the
    // exact list comparisons.
    void paintBackground(ICanvasWindow*, IDraw*) override { paintLog().push_back("background"); }
    // The number logged is the phase: 0 when the canvas has no windowless children, 1 before they
    // are drawn and 2 after.
    void paint(ICanvasWindow*, IDraw*, int32_t phase) override {
        paintLog().push_back("paintEx " + std::to_string(phase));
    }
};

/// A windowless child's generic window: it has no core window.
class CBareWindow : public CWindow {
public:
    // Makes the protected `setFocused` reachable, since this window has no native one that could
    // take the focus.
    void setFocusedForTesting(bool focused) { setFocused(focused); }

protected:
    void createCoreWindow() override {}
};

class CChild : public CObject, public virtual IVirtualChild {
public:
    // Draws nothing and only reports the colour it finds, which shows whether the canvas restored
    // the drawing state after the painter.
    void draw(IDraw* draw) override {
        paintLog().push_back(draw->getColour() == kPainterColour ? "child sees the painter's colour"
                                                                 : "child");
    }
    bool hitTest(const CPoint&) override { return false; }
    void onKey(IKeyEvent*) override { paintLog().push_back("child key"); }
    void onMouseMove(IMouseMoveEvent*) override {}
    void onMouseButton(IMouseButtonEvent*) override {}
    void onMouseCross(IMouseCrossEvent*) override {}
    void onDragStarted(IMouseDragEvent*) override {}
    void onDragMoved(IMouseDragEvent*) override {}
    void onDragEnded(IMouseDragEvent*, bool) override {}
    void onFileDrop(IFileDropEvent*) override {}
    void onFocusChanged(bool) override {}
};

class CCoreCanvasWindowTest : public testing::CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        paintLog().clear();
        painter = newObject<CPainter>();
    }
    // Painter and buffering are set while the canvas has no core yet. With `owning` false the
    // canvas only borrows the painter, which the fixture keeps alive.
    P<CTestCanvas> makeCanvas(bool owning = true, bool doubleBuffered = false) {
        P<CTestCanvas> canvas = newObject<CTestCanvas>();
        canvas->painter = PFrail<ICanvasWindowPainter>(painter.get(), owning);
        canvas->doubleBuffered = doubleBuffered;
        return canvas;
    }
    /// A windowless child covering (10, 10, 20, 20) of `canvas`.
    void addChild(CTestCanvas* canvas) {
        // The canvas must already have been added to `top`, because its core supplies the virtual
        // parent. The generic window is placed first, and the child that draws and takes keys is
        // then registered for it.
        bare = newObject<CBareWindow>();
        canvas->addChildWindow(bare.get(), nullptr);
        bare->setRect(CRect{10, 10, 20, 20});
        child = newObject<CChild>();
        canvas->core()->getVirtualWindowParent()->addChild(bare.get(), child.get(), 0);
    }
    // `redraw` only asks for the paint; without the `pump` the log and pixels could be read too
    // early.
    void repaint(CTestCanvas* canvas) {
        canvas->redraw(nullptr, true);
        pump();
    }

    P<CPainter> painter;
    P<CBareWindow> bare;
    P<CChild> child;
};

TEST_F(CCoreCanvasWindowTest, WithoutPainterTheClassBrushOrTheBackgroundColourShows) {
    // Blue first, so that the strip between the canvases, x 50 to 100, shows whether either one
    // paints outside its own rectangle.
    fillClient(top->hwnd, RGB(0, 0, 255));
    P<CTestCanvas> plain = newObject<CTestCanvas>();
    add(plain, CRect{0, 0, 50, 50});
    P<CTestCanvas> coloured = newObject<CTestCanvas>();
    coloured->setBackgroundColour(RGB(200, 0, 0));
    add(coloured, CRect{100, 0, 50, 50});
    pump();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), pixel(25, 25));
    EXPECT_EQ(RGB(200, 0, 0), pixel(125, 25));
    EXPECT_EQ(RGB(0, 0, 255), pixel(75, 25));
}

TEST_F(CCoreCanvasWindowTest, DoubleBufferedCanvasAnswersEraseWithOneAndDrawsNothing) {
    P<CTestCanvas> canvas = add(makeCanvas(true, true), CRect{0, 0, 50, 50});
    pump();
    EXPECT_EQ(kPainterColour, pixel(25, 25));  // painted through the buffer
    // Covers the painted result with blue, so any drawing by the erase message would show as a
    // colour change.
    fillClient(canvas->core()->getHWND(), RGB(0, 0, 255));
    HDC dc = GetDC(canvas->core()->getHWND());
    paintLog().clear();
    EXPECT_EQ(
        1, SendMessageW(canvas->core()->getHWND(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0));
    ReleaseDC(canvas->core()->getHWND(), dc);
    EXPECT_EQ(RGB(0, 0, 255), pixel(25, 25));
    EXPECT_TRUE(paintLog().empty());
}

TEST_F(CCoreCanvasWindowTest, PainterPhasesAroundTheWindowlessChildren) {
    P<CTestCanvas> canvas = add(makeCanvas(), CRect{0, 0, 50, 50});
    pump();
    // The canvas was already painted once when it appeared, and those entries must not count.
    paintLog().clear();
    repaint(canvas.get());
    EXPECT_EQ((std::vector<std::string>{"paint", "paintEx 0"}), paintLog());
    EXPECT_EQ(kPainterColour, pixel(25, 25));

    addChild(canvas.get());
    paintLog().clear();
    repaint(canvas.get());
    // The state saved before the painter is back when the child paints.
    EXPECT_EQ((std::vector<std::string>{"paint", "paintEx 1", "child", "paintEx 2"}), paintLog());
    canvas->core()->getVirtualWindowParent()->removeChild(child.get());
}

TEST_F(CCoreCanvasWindowTest, SetFontWithoutRedrawFlagChangesOnlyTheFont) {
    P<CTestCanvas> canvas = add(makeCanvas(), CRect{0, 0, 50, 50});
    pump();
    HWND hwnd = canvas->core()->getHWND();
    // A stock object, which needs no deletion.
    HFONT font = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    paintLog().clear();
    // The low word of the last parameter is the redraw flag. With 0 the font changes but no area
    // becomes invalid, and reading the font back shows that the message took effect all the same.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageW(hwnd, WM_GETFONT, 0, 0));
    EXPECT_TRUE(paintLog().empty());
    // The same font again, now with the flag set. There is no `pump` before the log is read, so
    // the repaint has to happen while the message is being handled.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(1, 0));
    EXPECT_EQ((std::vector<std::string>{"paint", "paintEx 0"}), paintLog());
}

TEST_F(CCoreCanvasWindowTest, OnlyKeysWithoutRepeatReachTheFocusedChild) {
    P<CTestCanvas> canvas = add(makeCanvas(), CRect{0, 0, 50, 50});
    addChild(canvas.get());
    // Both are needed: the native focus brings the key to the canvas, and the generic window's
    // focus decides which child the canvas passes it to.
    bare->setFocusedForTesting(true);
    canvas->setFocus();
    pump();
    paintLog().clear();
    // The repeated press is pumped and checked on its own, so the single entry expected later can
    // only come from the release.
    test::pressKey('A', true, 2);
    pump();
    EXPECT_TRUE(paintLog().empty());
    test::pressKey('A', false);
    pump();
    EXPECT_EQ((std::vector<std::string>{"child key"}), paintLog());
    canvas->core()->getVirtualWindowParent()->removeChild(child.get());
}

TEST_F(CCoreCanvasWindowTest, ABorrowedPainterIsNeverReleasedAndAnOwnedOneIsGivenBack) {
    for (bool owning : {false, true}) {
        // Each round has its own canvas, while the painter and its count carry over. The first
        // round must therefore end at 0 for the second to mean anything.
        P<CTestCanvas> canvas = add(makeCanvas(owning), CRect{0, 0, 50, 50});
        pump();
        // The returned holder has the same kind of ownership as the core's own, so it is reset
        // before the references are counted.
        PFrail<ICanvasWindowPainter> held = canvas->core()->getPainter();
        EXPECT_EQ(owning, held.owns());
        held.reset();
        // Gives the core the painter it already holds. The count has to stay balanced even when
        // the old and the new painter are the same object.
        canvas->core()->setPainter(canvas->core()->getPainter());
        // The core, the owner's `painter` field and the canvas reference all have to go before the
        // count is read, since an owning holder left in any of them would keep it above 0.
        top->removeChildWindow(canvas.get());
        canvas->painter.reset();
        canvas = nullptr;
        EXPECT_EQ(0, painter->references) << owning;
    }
}

TEST_F(CCoreCanvasWindowTest, AnOwnerThatIsNoCanvasIsRefusedBeforeAnyWindowIsMade) {
    // Added to `top` first, so it has a proper Win32 parent and the refusal can only be about its
    // not being a canvas.
    P<testing::CTestWindow> plain = newObject<testing::CTestWindow>();
    top->addChildWindow(plain.get(), nullptr);
    // Asking for an id uses it up. If this gives 7, the next call gives 8 when nothing came
    // between, and a window made meanwhile would have pushed it to 9.
    uint32_t before = top->core()->allocateControlId();
    EXPECT_THROW(CCoreCanvasWindow::create(plain.get(), system.get()), CCastError);
    // No child id was taken, so no window was made.
    EXPECT_EQ(before + 1, top->core()->allocateControlId());
}

}  // namespace
}  // namespace peru::gui::win32
