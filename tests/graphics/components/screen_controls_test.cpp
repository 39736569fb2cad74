// Controls and screen buttons: placing on the page rectangle, hit tests
// with and without the zoom, the best size, the cached look with its alpha,
// the hover fade and the click event.
#include "graphics/components/graphic_screen_button.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "graphics/components/graphic_controls.h"
#include "graphics/components/view_fixture.h"
#include "peru/object_error.h"

namespace graphics::components::test {
namespace {

// The tests build buttons with one fixed size and id and ask them about a made-up paint context,
// so most need no shown window. Placement and hit tests read the page rectangle and matrix from
// that context; painting also needs a device context and reports back through `nextRedrawDelay`.
class ScreenControlsTest : public CViewTest {
protected:
    /// A context of a window whose page rectangle is P = (100, 50, 400, 300).
    static SPaintContext pageContext(const SMatrix& matrix = SMatrix::identity()) {
        SPaintContext context(nullptr, nullptr);
        context.matrix = matrix;
        context.visibleRect = SRect(100, 50, 400, 300);
        context.targetRect = SRect(0, 0, 600, 400);
        return context;
    }
    // The target may be null, in which case a click has nobody to tell.
    peru::P<CGraphicScreenButton> button(int type = 1, wxWindow* target = nullptr) {
        auto made = peru::newObject<CGraphicScreenButton>(target, 42, type);
        made->setSize(SPoint(60, 24));
        made->setLabel("OK");
        return made;
    }
};

// The centre is an offset from the anchored edge or middle, and half the size is then taken off.
// For 0x0A that gives x = 500 - 20 - 15 = 465 and y = 350 - 20 - 10 = 320. Without a bit for right
// or centre the left edge counts, and likewise the top, so 0x20 alone still places x from the
// left.
TEST_F(ScreenControlsTest, PlacesOnThePageRectangleByAnchor) {
    const struct {
        int32_t anchor;
        double x, y;
    } cases[] = {
        {0x0A, 500 - 35, 350 - 30},  // right and bottom
        {0x05, 100 - 35, 50 - 30},   // the default: left and top
        {0x02, 500 - 35, 50 - 30},
        {0x10 | 0x08, 300 - 15 - 20, 350 - 30},
        {0x20, 100 - 35, 200 - 10 - 20},
        {0x12, 300 - 15 - 20, 50 - 30},  // centring wins over the right edge
    };
    // One control serves all cases, so a rectangle remembered from the previous anchor would show
    // up as a failure.
    auto control = button();
    control->setSize(SPoint(30, 20));
    control->setCenter(SPoint(-20, -20));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        control->setAnchor(c.anchor);
        const SRect rect = control->getScreenRect(pageContext());
        EXPECT_EQ(rect.x, c.x);
        EXPECT_EQ(rect.y, c.y);
        EXPECT_EQ(rect.width, 30);
        EXPECT_EQ(rect.height, 20);
    }
}

// The expected numbers follow one pattern: round to even, add 8 to the width and 4 to the height,
// and keep the height at 20 or more. A label of 15 by 13 becomes 16 + 8 = 24 and 14 + 4 = 18,
// raised to 20. Layout 0 sets label and pictures side by side, layout 1 stacks them, with 4
// between neighbouring parts: 13 + 4 + 24 = 41, then 42 + 4 = 46.
TEST_F(ScreenControlsTest, BestSizeRoundsToEvenAndPads) {
    const wxBitmap tall(10, 24, 24), square(10, 10, 24);
    const struct {
        wxSize label;
        const wxBitmap* first;
        const wxBitmap* second;
        int32_t layout;
        wxSize expected;
    } cases[] = {
        {wxSize(15, 13), nullptr, nullptr, 0, wxSize(24, 20)},
        {wxSize(30, 22), nullptr, nullptr, 0, wxSize(38, 26)},
        {wxSize(15, 13), &tall, nullptr, 0, wxSize(38, 28)},  // 15 + 4 + 10
        {wxSize(15, 13), &tall, nullptr, 1, wxSize(24, 46)},  // 13 + 4 + 24
        {wxSize(0, 0), &square, &square, 0, wxSize(32, 20)},  // 10 + 4 + 10, no label
        {wxSize(0, 0), nullptr, &square, 0, wxSize(18, 20)},  // no gap before a lone picture
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        EXPECT_EQ(screenButtonBestSize(c.label, c.label.x > 0, c.first, c.second, c.layout),
                  c.expected);
    }
}

// The hotspot lies in document coordinates and moves with the matrix, while the button lies on the
// page rectangle. Point 25 is inside 10 to 30 at both zooms (25 and 12.5), point 65 is outside at
// both (65 and 32.5), and only 45 tells the zooms apart.
TEST_F(ScreenControlsTest, HotSpotsFollowTheZoomScreenControlsDoNot) {
    auto hotspot = peru::newObject<CGraphicHotspot>(SRect(10, 10, 20, 20));
    EXPECT_EQ(hotspot->getStateFlags(), 0x91u);
    auto control = button();
    control->setAnchor(0);
    // With no anchor bit the left edge is 100 + 40 - 30 = 110 and the top 50 + 40 - 12 = 78.
    control->setCenter(SPoint(40, 40));  // window rectangle (110, 78) .. (170, 102)
    for (double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        const SPaintContext context = pageContext(SMatrix::makeScale(zoom, zoom));
        EXPECT_EQ(hotspot->hitTest(45, 45, context), zoom == 2.0);  // document (22.5, 22.5)
        EXPECT_TRUE(hotspot->hitTest(25, 25, context));
        EXPECT_FALSE(hotspot->hitTest(65, 65, context));
        // The left and top edges belong to the control, the right edge does not, so two controls
        // side by side never both claim a point.
        EXPECT_TRUE(control->hitTest(110, 78, context));
        EXPECT_FALSE(control->hitTest(170, 90, context));  // right edge outside
    }
}

TEST_F(ScreenControlsTest, FindControlAtTakesTheTopmostMatch) {
    const SPaintContext context = pageContext();
    auto controls = CGraphicControls::create();
    auto below = peru::newObject<CGraphicHotspot>(SRect(0, 0, 50, 50));
    auto above = peru::newObject<CGraphicHotspot>(SRect(20, 20, 50, 50));
    controls->add(below);
    controls->add(above);
    // Both hotspots hold (30, 30), and the one added later wins. The last argument is a mask: a
    // control qualifies when its state flags share a bit with it.
    EXPECT_EQ(controls->findControlAt(30, 30, context, 0x11).get(), above.get());
    EXPECT_EQ(controls->findControlAt(10, 10, context, 0x11).get(), below.get());
    // A hidden control is passed over and the one beneath it is found, but it keeps its index, as
    // the check of `getControlAt(1)` shows.
    above->setVisible(false);
    EXPECT_EQ(controls->findControlAt(30, 30, context, 0x11).get(), below.get());
    EXPECT_EQ(controls->findControlAt(30, 30, context, 0x40).get(), nullptr);  // no bit shared
    EXPECT_EQ(controls->getControlAt(1).get(), above.get());

    auto screen = CGraphicScreenControls::create();
    auto first = button(), second = button();
    first->setAnchor(0);
    second->setAnchor(0);
    first->setCenter(SPoint(30, 12));
    second->setCenter(SPoint(40, 12));
    screen->add(first);
    screen->add(second);
    // The buttons span x 100 to 160 and 110 to 170, so 140 lies on both and 105 only on the first.
    EXPECT_EQ(screen->findControlAt(140, 60, context, 0x11).get(), second.get());
    EXPECT_EQ(screen->findControlAt(105, 60, context, 0x11).get(), first.get());
    screen->add(peru::newObject<CGraphicHotspot>(SRect(0, 0, 1, 1)));
    // Adding a control of another class is accepted; the cast fails only when that entry is
    // fetched.
    EXPECT_THROW(screen->getControlAt(2), peru::CCastError);
}

TEST_F(ScreenControlsTest, CachedLookHasTheOpacityAndRoundCorners) {
    auto control = button();
    control->setFade(false);
    // The same control is used twice, so a change of state must lead to a new cached picture.
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        control->setStateFlag10(enabled);
        const wxImage look = control->getCachedLook()->ConvertToImage();
        ASSERT_TRUE(look.HasAlpha());
        ASSERT_EQ(look.GetSize(), wxSize(60, 24));
        const int w = 60, h = 24;
        int grey = 0, opaque = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each corner loses three pixels, (0,0), (1,0) and (0,1) at the top left, which
                // makes 12 fully transparent ones in all.
                const bool corner = (x + y <= 1) || (w - 1 - x + y <= 1) || (x + h - 1 - y <= 1) ||
                                    (w - 1 - x + h - 1 - y <= 1);
                if (corner) {
                    EXPECT_EQ(look.GetAlpha(x, y), 0) << x << "," << y;
                    continue;
                }
                // Adds one for every pixel with exactly the expected opacity: 200 when enabled,
                // 150 when disabled. The total must be 60 * 24 - 12 = 1428.
                opaque += look.GetAlpha(x, y) == (enabled ? 200 : 150);
                const int r = look.GetRed(x, y), g = look.GetGreen(x, y), b = look.GetBlue(x, y);
                // The comparison is evaluated before the addition, so this counts pixels whose
                // channels lie at most 2 apart, which is what passes for grey here.
                grey += std::max({r, g, b}) - std::min({r, g, b}) <= 2;
            }
        EXPECT_EQ(opaque, w * h - 12);
        if (enabled)
            EXPECT_LT(grey, w * h / 2) << "type 1 is blue";
        else
            EXPECT_EQ(grey, w * h - 12);
    }
}

TEST_F(ScreenControlsTest, HoverFadesReplaceTheControllerAndEndWithOneMorePaint) {
    auto control = button();
    wxBitmap target(600, 400, 24);
    wxMemoryDC dc(target);
    SPaintContext context = pageContext();
    context.dc = &dc;
    // A paint without any hover change must not start a fade.
    control->paint(context);
    EXPECT_EQ(control->getFadeController(), nullptr);

    control->setHover(true);
    CTransitionController* first = control->getFadeController();
    ASSERT_NE(first, nullptr);
    control->paint(context);
    // While a fade runs, each paint asks for the next one through this delay.
    EXPECT_EQ(context.nextRedrawDelay, 5);
    control->setHover(false);  // onto the fading button and off again
    CTransitionController* second = control->getFadeController();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    int paints = 0;
    // The fade advances by paints and not by a clock, so the loop needs no waiting. The bound of
    // 20 turns a fade that never ends into a failed count instead of a hang.
    while (control->getFadeController() && paints < 20) {
        // Cleared before each paint, so the value checked after the loop was set by the last paint
        // alone.
        context.nextRedrawDelay = 0;
        control->paint(context);
        ++paints;
    }
    EXPECT_EQ(paints, 10);
    EXPECT_EQ(context.nextRedrawDelay, 10) << "one more paint after the fade";
    control->setFade(false);
    // With fading off, a hover change takes effect at once and creates no controller.
    control->setHover(true);
    EXPECT_EQ(control->getFadeController(), nullptr);
}

// The event carries the button's id, but its event object is the view handed to `onClick`, and the
// extra long holds the type of the mouse event behind it. A handler can thus tell which editor was
// clicked.
TEST_F(ScreenControlsTest, ClickSendsOneButtonEventToTheTarget) {
    int clicks = 0, id = 0;
    long extra = 0;
    wxObject* object = nullptr;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        ++clicks;
        id = event.GetId();
        object = event.GetEventObject();
        extra = event.GetExtraLong();
    });
    auto control = button(0, m_frame);
    auto* editor = makeView(50, 50);
    control->onClick(editor);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(object, editor);
    EXPECT_EQ(extra, static_cast<long>(wxEVT_LEFT_UP));
    EXPECT_EQ(control->getCursor(), static_cast<int>(wxCURSOR_HAND));

    // The count must stay at 1 afterwards, so the event may not take another way to the frame
    // either.
    button(0, nullptr)->onClick(editor);  // no target: nothing, no crash
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace graphics::components::test
