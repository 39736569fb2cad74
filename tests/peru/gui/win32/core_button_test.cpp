// Buttons and image buttons: text, clicks, size requests, the image button's
// geometry and its themed drawing through an injected theme table.
#include "peru/gui/win32/core_button.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/exception.h"
#include "peru/gui/win32/core_image_button.h"
#include "peru/gui/win32/window_system.h"
#include "peru/object_error.h"
#include "win32ui_controls.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestButton;

// Listeners and handlers write to the same log, so one comparison shows the order across both
// kinds. It outlives each test and is therefore cleared in `SetUp`.
std::vector<std::string>& clickLog() {
    static std::vector<std::string> log;
    return log;
}

class CClickListener : public CObject, public virtual IButtonListener {
public:
    explicit CClickListener(std::string name) : m_name(std::move(name)) {}
    void onButtonPressed(IButton*) override { clickLog().push_back(m_name); }

private:
    std::string m_name;
};

// The user data has to be a zero-terminated string that lives until the click, which the string
// literals used below do.
void logHandler(void* userData, IButton*) {
    clickLog().push_back(static_cast<const char*>(userData));
}

class CCoreButtonTest : public testing::CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        clickLog().clear();
    }
    // Sets the kind, and the text, before the button has a parent, because the kind is fixed once
    // the core window is made.
    P<CTestButton> makeButton(bool image, const char* text = "") {
        P<CTestButton> button = newObject<CTestButton>();
        button->imageButton = image;
        button->setText(String(text));
        return button;
    }
};

TEST_F(CCoreButtonTest, AnAmpersandShowsOnceAndIsStoredDoubled) {
    // Win32 takes a single & in a button's text as the mark of a mnemonic and draws && as one &.
    // The native text therefore carries the doubled form, while `getText` has to give the caller's
    // text back.
    P<CTestButton> button = add(makeButton(false, "Save & Go"));
    EXPECT_EQ(L"Save && Go", nativeText(button->core()->getHWND()));
    EXPECT_EQ(String("Save & Go"), button->core()->getText());
    // Two ampersands from the caller must come back as two, so reading has to undo exactly the
    // doubling that was done on writing.
    button->core()->setText(String("a&&b"));
    EXPECT_EQ(String("a&&b"), button->core()->getText());
}

TEST_F(CCoreButtonTest, AClickTellsListenersLastFirstThenTheHandlersInChainOrder) {
    P<CTestButton> button = makeButton(false, "Go");
    P<CClickListener> first = newObject<CClickListener>("first");
    // This listener is on the owner before the core exists, while "second" is added to the core
    // afterwards. The expected order, "second" then "first", covers both ways in, and the core can
    // also remove this one further down.
    button->listeners.add(first.get(), false);
    // Built back to front, because `firstHandler` needs the address of `second`. Only
    // `firstHandler` goes into `chain`; the other is found through its link.
    SClickHandler second{&logHandler, const_cast<char*>("handler 2"), nullptr};
    SClickHandler firstHandler{&logHandler, const_cast<char*>("handler 1"), &second};
    button->chain.push_back(&firstHandler);
    add(button, CRect{10, 10, 80, 30});
    button->core()->addButtonListener(
        P<IButtonListener>(newObject<CClickListener>("second").get()));

    // The button covers x 10 to 90 and y 10 to 40, and the window sits at the screen's origin, so
    // (40, 20) is inside it.
    test::moveMouse(POINT{40, 20});
    test::pressButton(test::EMouseButton::left, true);
    test::pressButton(test::EMouseButton::left, false);
    pump();
    std::vector<std::string> expected{"second", "first", "handler 1", "handler 2"};
    EXPECT_EQ(expected, clickLog());

    // The same click for a double click; other codes fire nothing.
    HWND hwnd = button->core()->getHWND();
    // A firing code adds four entries, two listeners and two handlers, and the log is emptied
    // before each code so that the counts do not add up.
    for (UINT code : {BN_DOUBLECLICKED, 1u, 2u, 6u}) {
        clickLog().clear();
        // A Win32 control reports to its parent, so the message goes to `top`. The notification
        // code is in the high word of the first parameter and the control's handle is the second,
        // which tells the parent which child it concerns.
        SendMessageW(top->hwnd, WM_COMMAND, MAKEWPARAM(1001, int(code)),
                     reinterpret_cast<LPARAM>(hwnd));
        EXPECT_EQ(code == BN_DOUBLECLICKED ? 4u : 0u, clickLog().size()) << code;
    }
    // The first removal finds the listener and the second does not, so the result tells whether
    // anything was removed.
    EXPECT_TRUE(button->core()->removeButtonListener(first.get()));
    EXPECT_FALSE(button->core()->removeButtonListener(first.get()));
}

TEST_F(CCoreButtonTest, SizeRequestsFrameTheTextAndTheImage) {
    P<CTestButton> plain = add(makeButton(false, "Label"));
    P<CTestButton> image = makeButton(true);
    image->image = solidImage(16, 40, RGB(255, 0, 0));
    add(image);
    for (CTestButton* button : {plain.get(), image.get()})
        EXPECT_EQ((SLayoutSize{-1, -1, true, true}), button->core()->computeSizeRequest(2));

    // The expected size is built from the measured text instead of fixed numbers, so it holds for
    // whatever font is in use. The frame adds 12 to the width and 10 to the height.
    CSize text = plain->core()->measureText(String("Label"), nullptr);
    EXPECT_EQ((SLayoutSize{text.width + 12, text.height + 10, true, true}),
              plain->core()->computeSizeRequest(1));
    // No text: the image's width plus 2, its height above the line height.
    EXPECT_EQ((SLayoutSize{16 + 2 + 12, 40 + 7, true, true}), image->core()->computeSizeRequest(0));

    // A new image is not painted at once, but the next request has it.
    pump();
    // Clears whatever is still waiting to be painted, so that an update region found afterwards
    // could only come from `setImage`.
    ValidateRect(image->core()->getHWND(), nullptr);
    image->imageCore()->setImage(P<IImage>(solidImage(30, 10, RGB(0, 0, 255)).get()));
    RECT update;
    EXPECT_FALSE(GetUpdateRect(image->core()->getHWND(), &update, FALSE));
    EXPECT_EQ(30 + 2 + 12, image->core()->computeSizeRequest(1).width);
    // Asks for the paint that `setImage` left out. The 30 x 10 image then has its top left corner
    // at (35, 10), the pixel checked below.
    image->redraw(nullptr, true);
    pump();
    // Centred in the content (3, 3) to (97, 27).
    EXPECT_EQ(RGB(0, 0, 255), pixel(3 + (94 - 30) / 2, 3 + (24 - 10) / 2));
}

TEST_F(CCoreButtonTest, TheImageIsCentredAloneAndLeftOfTheText) {
    // Content rectangle of a 60 x 30 button: (3, 3) to (57, 27).
    struct SCase {
        const char* text;
        int x;
    };
    // Alone, the 10 pixel image starts at 3 + (54 - 10) / 2 = 25. With text beside it, it moves to
    // the content's left edge at 3. The vertical start is 3 + (24 - 10) / 2 = 10 in both cases.
    for (SCase entry : {SCase{"", 3 + (54 - 10) / 2}, SCase{"ab", 3}}) {
        P<CTestButton> button = makeButton(true, entry.text);
        button->image = solidImage(10, 10, RGB(255, 0, 0));
        add(button, CRect{0, 0, 60, 30});
        pump();
        int y = 3 + (24 - 10) / 2;
        // The image's first and last pixels must be red and the neighbours to the left and above
        // must not, which pins its position to the pixel.
        EXPECT_EQ(RGB(255, 0, 0), pixel(entry.x, y)) << entry.text;
        EXPECT_EQ(RGB(255, 0, 0), pixel(entry.x + 9, y + 9)) << entry.text;
        EXPECT_NE(RGB(255, 0, 0), pixel(entry.x - 1, y)) << entry.text;
        EXPECT_NE(RGB(255, 0, 0), pixel(entry.x, y - 1)) << entry.text;
        if (*entry.text) {
            // The glyphs start right of the image and its 2 pixel gap.
            int firstInk = 60;
            // Looks at every content pixel outside the image's columns for a colour other than the
            // button face and keeps the leftmost x. The image's columns are left out for all rows,
            // or its own red would count as ink.
            for (int x = 3; x < 57; ++x)
                for (int row = 3; row < 27; ++row)
                    if ((x < entry.x || x > entry.x + 9) &&
                        pixel(x, row) != GetSysColor(COLOR_BTNFACE))
                        firstInk = std::min(firstInk, x);
            // With the image at 3 the text may start at 3 + 10 + 2 = 15 at the earliest.
            EXPECT_GE(firstInk, entry.x + 10 + 2);
            // The search starts with 60, beyond the content, so a button that draws no text at all
            // fails here.
            EXPECT_LT(firstInk, 57);
        }
        // The next case uses the same rectangle, so this button has to be gone before its pixels
        // are read.
        top->removeChildWindow(button.get());
    }
}

TEST_F(CCoreButtonTest, CastToWin32CoreWindowFindsTheCoreAndRefusesForeignObjects) {
    P<CTestButton> button = add(makeButton(false));
    // Null passes through as null, whereas an object that is not a Win32 core window raises a cast
    // error.
    EXPECT_EQ(nullptr, castToWin32CoreWindow(nullptr));
    IBase* native = button->getNativeWindow().get();
    EXPECT_EQ(static_cast<IWin32CoreWindow*>(button->core()), castToWin32CoreWindow(native));
    P<CObject> foreign = newObject<CObject>();
    EXPECT_THROW(castToWin32CoreWindow(foreign.get()), CCastError);
}

// The themed image button, through a theme table of the test's own.
struct SThemeCall {
    std::string function;
    int state;
};
// The theme functions have fixed signatures with no room for a context pointer, so they record
// their calls in this shared list.
std::vector<SThemeCall>& themeCalls() {
    static std::vector<SThemeCall> calls;
    return calls;
}
// Only its address matters: it serves as the non-null handle returned for whichever window and
// class name is asked.
int fakeTheme;
HTHEME openTheme(HWND, LPCWSTR) { return &fakeTheme; }
HRESULT drawBackground(HTHEME, HDC, int, int state, const RECT*, const RECT*) {
    themeCalls().push_back({"DrawThemeBackground", state});
    return S_OK;
}
BOOL partiallyTransparent(HTHEME, int, int) { return FALSE; }
HRESULT contentRect(HTHEME, HDC, int, int, const RECT* in, RECT* out) {
    *out = RECT{in->left + 4, in->top + 4, in->right - 4, in->bottom - 4};
    return S_OK;
}
// The size depends on the state so that a caller measuring one state alone gets a different
// answer. A 10 x 5 content grows to 18 x 9 in the other states and to 30 x 15 in state 2, and the
// test expects the latter.
HRESULT backgroundExtent(HTHEME, HDC, int, int state, const RECT* in, RECT* out) {
    // Only the hot state is larger.
    int grow = state == 2 ? 20 : 8;
    *out = RECT{in->left, in->top, in->right + grow, in->bottom + grow / 2};
    return S_OK;
}
HRESULT drawText(HTHEME, HDC, int, int state, LPCWSTR, int, DWORD, DWORD, const RECT*) {
    themeCalls().push_back({"DrawThemeText", state});
    return S_OK;
}
HRESULT closeTheme(HTHEME) {
    themeCalls().push_back({"CloseThemeData", 0});
    return S_OK;
}
// A null `function` asks for the library itself, and any non-null address will do as the answer.
// Names in the table lead to the functions above, and anything else goes on to the real system
// lookup.
void* fakeThemeLookup(LPCWSTR library, const char* function) {
    static const std::pair<const char*, void*> table[] = {
        {"OpenThemeData", reinterpret_cast<void*>(&openTheme)},
        {"DrawThemeBackground", reinterpret_cast<void*>(&drawBackground)},
        {"IsThemeBackgroundPartiallyTransparent", reinterpret_cast<void*>(&partiallyTransparent)},
        {"GetThemeBackgroundContentRect", reinterpret_cast<void*>(&contentRect)},
        {"GetThemeBackgroundExtent", reinterpret_cast<void*>(&backgroundExtent)},
        {"DrawThemeText", reinterpret_cast<void*>(&drawText)},
        {"CloseThemeData", reinterpret_cast<void*>(&closeTheme)},
    };
    static int module;
    if (!function)
        return &module;
    // Names are compared by content, since two equal literals need not share an address.
    for (const auto& entry : table)
        if (std::string(entry.first) == function)
            return entry.second;
    return lookUpSystemEntryPoint(library, function);
}

TEST_F(CCoreButtonTest, ThemedImageButtonTracksHoverAndDrawsDisabledEvenUnderTheMouse) {
    // The lookup is given to a window system made for this test alone, so the fixture's `system`
    // and `top` are left out of it. The frame is built on the same themed system, which the button
    // then gets through its parent.
    P<CWindowSystem> themed = newObject<CWindowSystem>(&fakeThemeLookup);
    P<testing::CTestWindow> frame = newObject<testing::CTestWindow>(themed.get());
    frame->style = WS_POPUP | WS_VISIBLE;
    frame->initialRect = RECT{0, 0, 200, 100};
    frame->realizeTopLevel();
    P<CTestButton> button = makeButton(true, "Go");
    frame->addChildWindow(button.get(), nullptr);
    button->setRect(CRect{0, 0, 80, 40});
    CCoreImageButton* core = button->imageCore();
    ASSERT_TRUE(core->hasThemeForTesting());
    // The extents of every state, the largest kept.
    EXPECT_EQ((CSize{30, 15}), core->clientToWindowSize(CSize{10, 5}));

    // Drops the calls made while the button was created and measured, so the first background
    // recorded belongs to the hover.
    themeCalls().clear();
    test::moveMouse(POINT{20, 20});
    pump();
    EXPECT_TRUE(core->isHoverForTesting());
    // Each change is followed by its own `pump`, because paints still waiting would merge into one
    // and the disabled state would never be drawn. The mouse stays over the button throughout.
    button->setEnabled(false);
    pump();
    button->setEnabled(true);
    pump();
    std::vector<int> backgrounds;
    for (const SThemeCall& call : themeCalls())
        if (call.function == "DrawThemeBackground")
            backgrounds.push_back(call.state);
    // More than three paints are allowed, so the test looks at the first and the last two only.
    // The size check comes first because the index below counts back from the end.
    ASSERT_GE(backgrounds.size(), 3u);
    EXPECT_EQ(2, backgrounds.front());                  // hot
    EXPECT_EQ(4, backgrounds[backgrounds.size() - 2]);  // disabled, though hovered
    EXPECT_EQ(2, backgrounds.back());

    // Leaving clears the hover; destruction closes the theme.
    core->setMouseInside(false);
    EXPECT_FALSE(core->isHoverForTesting());
    themeCalls().clear();
    frame->removeChildWindow(button.get());
    // Drops the test's own reference after the frame has let go of the button. The log was emptied
    // just before, so a last entry of CloseThemeData comes from this teardown.
    button = nullptr;
    ASSERT_FALSE(themeCalls().empty());
    EXPECT_EQ("CloseThemeData", themeCalls().back().function);
}

}  // namespace
}  // namespace peru::gui::win32
