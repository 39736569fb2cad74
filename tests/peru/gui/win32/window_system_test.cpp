// The Win32 window system: the timer that follows the worker tick, the
// cursor table, the entry points bound by name, the mouse-inside walk over
// the registered core windows, the brush cache and the screen queries.
#include "peru/gui/win32/window_system.h"

#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/gui/window_system_registry.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

// Drives CWindowSystem through its public calls and checks the results against test state that the
// CWindowSystemTest fixture resets around each test. Fakes feed it from several sides: workers
// with a fixed interval set the tick that the timer follows, a lookup function given to the
// constructor decides which library functions bind, and probe core windows log what the mouse walk
// tells them. The mouse tests call doWork() directly instead of waiting for a timer. The brush
// tests compare GDI object counts with a baseline, so sharing and release show up as numbers.
class CFixedWorker : public CObject, public virtual IWorker {
public:
    explicit CFixedWorker(int32_t interval) : m_interval(interval) {}
    void doWork() override {}
    int64_t getLastWorkTime() override { return 0; }
    int32_t getWorkInterval() override { return m_interval; }
    void addManager(IWorkerManager*) override {}
    void removeManager(IWorkerManager*) override {}

private:
    int32_t m_interval;
};

struct CWindowSystemTest : ::testing::Test {
    // Resets on both sides of a test, so that it neither inherits the shared test state nor leaves
    // its own behind.
    void SetUp() override { test::reset(); }
    void TearDown() override { test::reset(); }
};

// With one worker the tick is that worker's interval. A tick of 0 gives the idle timer of 100, a
// tick of 5 is raised to the lower bound of 20, and 40 lies within the bounds and is taken as it
// is.
TEST_F(CWindowSystemTest, TheTimerFollowsTheTickWithinItsBounds) {
    struct SCase {
        int32_t tick;
        int32_t timer;
    };
    for (SCase entry : {SCase{0, 100}, SCase{5, 20}, SCase{40, 40}}) {
        P<CWindowSystem> system = newObject<CWindowSystem>();
        P<CFixedWorker> worker = newObject<CFixedWorker>(entry.tick);
        system->addWorker(worker.get());
        EXPECT_EQ(entry.timer, system->getTimerInterval()) << "tick " << entry.tick;
        // The worker is declared after the system and is therefore released first, so its entry
        // has to leave the system's list before the loop body ends.
        system->removeWorker(worker.get());
    }
}

// An interval of 0 means that there is no timer. Switching the own timer back on computes the
// interval anew, which without workers is the idle value of 100 again.
TEST_F(CWindowSystemTest, TheOwnTimerCanBeDroppedAndRebuilt) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    EXPECT_EQ(100, system->getTimerInterval());
    system->setOwnTimer(false);
    EXPECT_EQ(0, system->getTimerInterval());
    system->setOwnTimer(true);
    EXPECT_EQ(100, system->getTimerInterval());
}

TEST_F(CWindowSystemTest, TheResizeCursorsRepeatAndTheTableEndsAtEleven) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    // Indices 8, 9 and 10 repeat the shapes of 3, 4 and 5, so both indices of a pair must give the
    // same handle.
    for (auto [repeat, original] : {std::pair{8, 3}, std::pair{9, 4}, std::pair{10, 5}})
        EXPECT_EQ(system->getMouseCursor(original)->getHandle(),
                  system->getMouseCursor(repeat)->getHandle());
    // Index 11 is the last valid one. Both neighbours of the range, 12 and -1, give an empty
    // pointer instead of a default cursor.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), system->getMouseCursor(11)->getHandle());
    // Backs up the equalities above: they would also hold if every index gave the same handle.
    EXPECT_NE(system->getMouseCursor(0)->getHandle(), system->getMouseCursor(1)->getHandle());
    EXPECT_FALSE(system->getMouseCursor(12));
    EXPECT_FALSE(system->getMouseCursor(-1));
}

// A fake system library table: every function of user32.dll and uxtheme.dll
// except the names in `missingEntryPoints`.
std::set<std::string> missingEntryPoints;
// Raised by fakeTrack. Its address also serves as the non-null theme handle that fakeOpenTheme
// hands out.
int fakeCalls = 0;

// Succeeds only if the caller filled in cbSize, so a true result from trackMouseLeave() also
// proves that the structure was set up before the call.
BOOL fakeTrack(TRACKMOUSEEVENT* track) {
    ++fakeCalls;
    return track->cbSize == sizeof(TRACKMOUSEEVENT);
}
BOOL fakeLayered(HWND, COLORREF, BYTE, DWORD) { return TRUE; }
// Any non-null address will do as a handle, since none of the fakes reads through it.
HTHEME fakeOpenTheme(HWND, LPCWSTR) { return &fakeCalls; }
HRESULT fakeDrawBackground(HTHEME, HDC, int, int, const RECT*, const RECT*) { return S_OK; }
BOOL fakeTransparent(HTHEME, int, int) { return TRUE; }
HRESULT fakeRect(HTHEME, HDC, int, int, const RECT*, RECT*) { return S_OK; }
HRESULT fakeText(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*) { return S_OK; }
HRESULT fakeClose(HTHEME) { return S_OK; }

// Plays two roles. Without a function name it is asked for the library itself and answers with a
// non-null module address; with a name it returns the function's address, or null if the name is
// listed as missing or belongs to the other library.
void* fakeLookup(LPCWSTR library, const char* function) {
    static int module;
    if (!function)
        return &module;
    if (missingEntryPoints.count(function))
        return nullptr;
    const std::pair<const char*, void*> table[] = {
        {"TrackMouseEvent", reinterpret_cast<void*>(&fakeTrack)},
        {"SetLayeredWindowAttributes", reinterpret_cast<void*>(&fakeLayered)},
        {"OpenThemeData", reinterpret_cast<void*>(&fakeOpenTheme)},
        {"DrawThemeBackground", reinterpret_cast<void*>(&fakeDrawBackground)},
        {"IsThemeBackgroundPartiallyTransparent", reinterpret_cast<void*>(&fakeTransparent)},
        {"GetThemeBackgroundContentRect", reinterpret_cast<void*>(&fakeRect)},
        {"GetThemeBackgroundExtent", reinterpret_cast<void*>(&fakeRect)},
        {"DrawThemeText", reinterpret_cast<void*>(&fakeText)},
        {"CloseThemeData", reinterpret_cast<void*>(&fakeClose)},
    };
    bool inUser32 = std::wstring(library) == L"user32.dll";
    for (const auto& [name, address] : table) {
        // Ties each name to its own library. DrawThemeText asked of user32.dll gives null, so a
        // binding that looks in the wrong library fails the test instead of passing by name alone.
        bool user32Function = std::string(name) == "TrackMouseEvent" ||
                              std::string(name) == "SetLayeredWindowAttributes";
        if (std::string(name) == function && user32Function == inUser32)
            return address;
    }
    return nullptr;
}

// A single missing theme function turns off the whole group: without DrawThemeText, hasThemes() is
// false, openThemeData() gives null and even the theme calls whose functions were found report
// E_FAIL. A missing user32 function affects only its own call and leaves the themes working.
TEST_F(CWindowSystemTest, ThemesAreAllOrNothingWhileUser32FunctionsBindAlone) {
    struct SCase {
        const char* missing;
        bool themes;
        bool track;
        bool layered;
    };
    for (SCase entry : {SCase{"", true, true, true}, SCase{"DrawThemeText", false, true, true},
                        SCase{"CloseThemeData", false, true, true},
                        SCase{"TrackMouseEvent", true, false, true},
                        SCase{"SetLayeredWindowAttributes", true, true, false}}) {
        // Replaces the name of the previous case, and does so before the system is built, so that
        // every lookup the system makes sees the new set.
        missingEntryPoints = {entry.missing};
        P<CWindowSystem> system = newObject<CWindowSystem>(&fakeLookup);
        SCOPED_TRACE(entry.missing);
        EXPECT_EQ(entry.themes, system->hasThemes());
        HTHEME theme = system->openThemeData(nullptr, L"BUTTON");
        EXPECT_EQ(entry.themes, theme != nullptr);
        RECT rect{0, 0, 4, 4};
        // The fakes return S_OK, so E_FAIL can only come from the window system's own answer for
        // absent themes.
        HRESULT drawn = entry.themes ? S_OK : E_FAIL;
        EXPECT_EQ(drawn, system->drawThemeBackground(theme, nullptr, 1, 1, &rect, nullptr));
        EXPECT_EQ(drawn, system->getThemeBackgroundContentRect(theme, nullptr, 1, 1, &rect, &rect));
        EXPECT_EQ(drawn, system->getThemeBackgroundExtent(theme, nullptr, 1, 1, &rect, &rect));
        EXPECT_EQ(drawn, system->drawThemeText(theme, nullptr, 1, 1, L"a", 1, 0, 0, &rect));
        EXPECT_EQ(drawn, system->closeThemeData(theme));
        EXPECT_EQ(entry.themes, system->isThemeBackgroundPartiallyTransparent(theme, 1, 1));
        EXPECT_EQ(entry.track, system->trackMouseLeave(nullptr));
        EXPECT_EQ(entry.layered, system->setLayeredWindowAttributes(nullptr, 0, 127, LWA_ALPHA));
    }
    missingEntryPoints.clear();
}

// Built without a lookup argument, the system binds from its default table. That table offers no
// themes, so theme calls answer as in the missing cases above, while both user32 functions work on
// a real window.
TEST_F(CWindowSystemTest, TheSystemTableHasNoThemesButBothUser32Functions) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    EXPECT_FALSE(system->hasThemes());
    EXPECT_EQ(E_FAIL, system->closeThemeData(nullptr));
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"windowSystemTest";
    RegisterClassExW(&windowClass);
    // SetLayeredWindowAttributes applies only to a window with the layered style, hence
    // WS_EX_LAYERED.
    HWND window = CreateWindowExW(WS_EX_LAYERED, L"windowSystemTest", L"", WS_POPUP, 0, 0, 10,
                                  10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    EXPECT_TRUE(system->trackMouseLeave(window));
    EXPECT_TRUE(system->setLayeredWindowAttributes(window, 0, 127, LWA_ALPHA));
}

/// Counts the cursor queries of the mouse-inside walk.
class CCountingWindowSystem : public CWindowSystem {
public:
    int cursorQueries = 0;
    // Counts and then forwards, so the walk still works with the position that test::moveMouse()
    // set.
    void getCursorPosition(int32_t& x, int32_t& y) override {
        ++cursorQueries;
        CWindowSystem::getCursorPosition(x, y);
    }
};

/// A core window that logs what the window system tells it.
class CTellingCoreWindow : public CCoreWindow {
public:
    // The log is kept by reference and must outlive the window. The fixture owns it, while the
    // tests hold their windows in locals, which go first.
    CTellingCoreWindow(IWindow* window, IWin32WindowSystem* system, HWND hwnd,
                       std::vector<std::pair<HWND, bool>>& told)
        : CCoreWindow(window, system, hwnd, true), m_told(told) {}
    // Logs every call, including one that repeats the current state, and then lets the real core
    // window act on it.
    void setMouseInside(bool inside) override {
        m_told.emplace_back(getHWND(), inside);
        CCoreWindow::setMouseInside(inside);
    }

private:
    std::vector<std::pair<HWND, bool>>& m_told;
};

class CMouseInsideTest : public testing::CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        windowSystem = newObject<CCountingWindowSystem>();
    }

    P<CCountingWindowSystem> windowSystem;
    std::vector<std::pair<HWND, bool>> told;

    // Makes the window build a logging core window. The test applies it before the window is
    // realized or added to a parent, so the factory is in place by the time core() is used.
    P<testing::CTestWindow> telling(P<testing::CTestWindow> window) {
        window->makeCore = [this](testing::CTestWindow* peer, IWin32WindowSystem* system,
                                  HWND hwnd) -> P<CCoreWindow> {
            return newObject<CTellingCoreWindow>(peer, system, hwnd, told);
        };
        return window;
    }
    // Runs one walk and returns only what that walk told, because the log is emptied first.
    std::vector<std::pair<HWND, bool>> tick() {
        told.clear();
        windowSystem->doWork();
        return told;
    }
};

TEST_F(CMouseInsideTest, TheWalkTellsNestedWindowsAsTheCursorMoves) {
    EXPECT_TRUE(tick().empty());
    // With an empty list the walk must end before it asks for the cursor, so an idle tick costs no
    // query.
    EXPECT_EQ(0, windowSystem->cursorQueries) << "nothing registered, no cursor query";

    P<testing::CTestWindow> outer = telling(newObject<testing::CTestWindow>(windowSystem.get()));
    outer->style = WS_POPUP | WS_VISIBLE;
    outer->initialRect = RECT{100, 100, 300, 300};
    outer->realizeTopLevel();
    P<testing::CTestWindow> inner = telling(newObject<testing::CTestWindow>());
    inner->style = WS_VISIBLE;
    // Relative to the parent: the inner window's corner lies at 100 + 50 = 150 on the screen. The
    // point (110, 110) is therefore inside the outer window only, and (170, 170) is inside both.
    inner->initialRect = RECT{50, 50, 100, 100};
    outer->addChildWindow(inner.get(), nullptr);
    windowSystem->registerCoreWindow(outer->core());
    windowSystem->registerCoreWindow(inner->core());
    HWND o = outer->hwnd;
    HWND i = inner->hwnd;

    using SToldList = std::vector<std::pair<HWND, bool>>;
    test::moveMouse(POINT{10, 10});
    EXPECT_EQ((SToldList{{i, false}, {o, false}}), tick()) << "last registered first";
    test::moveMouse(POINT{110, 110});
    EXPECT_EQ((SToldList{{i, false}, {o, true}}), tick());
    // Being inside the inner window does not take the mouse out of the outer one: each window is
    // tested against the cursor by itself.
    test::moveMouse(POINT{170, 170});
    EXPECT_EQ((SToldList{{i, true}, {o, true}}), tick());

    // Registered twice: told twice; one unregistration removes one entry.
    windowSystem->registerCoreWindow(inner->core());
    EXPECT_EQ((SToldList{{i, true}, {i, true}, {o, true}}), tick());
    windowSystem->unregisterCoreWindow(inner->core());
    windowSystem->unregisterCoreWindow(inner->core());
    windowSystem->unregisterCoreWindow(outer->core());
    EXPECT_TRUE(tick().empty());
}

TEST_F(CWindowSystemTest, TheSameColourSharesOneBrushUntilItsLastRelease) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    int before = test::getGdiObjectCount();
    P<IWin32Brush> red = system->getBrush(0x0000FF);
    ASSERT_TRUE(red->getHandle());
    EXPECT_EQ(red.get(), system->getBrush(0x0000FF).get());
    // The pointer returned here is a temporary, so the green brush is released at the end of the
    // statement. That leaves only the red one, and the count below is the baseline plus one.
    EXPECT_NE(red.get(), system->getBrush(0x00FF00).get());
    EXPECT_EQ(before + 1, test::getGdiObjectCount()) << "the green brush went with its caller";
    // This is the last reference, so the GDI brush must go at once. The cache may not keep it
    // alive, nor may it hand out the dead entry at the next request for the same colour.
    red = nullptr;
    EXPECT_EQ(before, test::getGdiObjectCount());
    P<IWin32Brush> again = system->getBrush(0x0000FF);
    EXPECT_EQ(before + 1, test::getGdiObjectCount()) << "a new red brush";
    EXPECT_TRUE(again->getHandle());
}

TEST_F(CWindowSystemTest, ThreadsSharingABrushNeverGetOneBeingDestroyed) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    int before = test::getGdiObjectCount();
    // Each round takes the brush and drops it again. Whenever the other thread holds no reference,
    // that drop destroys the brush while the other thread may be looking up the same colour, which
    // is the overlap this test is after.
    auto churn = [&system] {
        for (int round = 0; round < 2000; ++round) {
            P<IWin32Brush> brush = system->getBrush(0x010203);
            EXPECT_TRUE(brush->getHandle());
        }
    };
    std::thread other(churn);
    churn();
    // Joined before the count is read, since the other thread may still hold a brush until then.
    // It also uses the system by reference.
    other.join();
    EXPECT_EQ(before, test::getGdiObjectCount());
}

TEST_F(CWindowSystemTest, ABrushOutlivingTheWindowSystemIsFreedWithoutIt) {
    int before = test::getGdiObjectCount();
    P<CWindowSystem> system = newObject<CWindowSystem>();
    P<IWin32Brush> brush = system->getBrush(0x123456);
    // The brush is now the only survivor, so its final release must free the GDI object without
    // going back to the cache it came from.
    system = nullptr;
    EXPECT_TRUE(brush->getHandle());
    brush = nullptr;
    EXPECT_EQ(before, test::getGdiObjectCount());
}

TEST_F(CWindowSystemTest, TheWorkAreaFallsBackToTheScreen) {
    P<CWindowSystem> system = newObject<CWindowSystem>();
    // The starting values differ from the expected ones, so a call that writes nothing cannot
    // pass.
    int32_t x = -1, y = -1, width = 0, height = 0;
    test::setCreationFails("SystemParametersInfoW", true);
    system->getWorkArea(x, y, width, height);
    // Lifted before the expectations, so the forced failure covers only the one call under test.
    test::setCreationFails("SystemParametersInfoW", false);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), height);
}

TEST_F(CWindowSystemTest, TheCreatorEntersOneSystemAsDefault) {
    P<CWindowSystem> made = registerWindowSystemCreator();
    // The cast brings both sides to the same interface type, as a base part of an object may have
    // another address than the object itself.
    EXPECT_EQ(static_cast<IWindowSystem*>(made.get()),
              getWindowSystemRegistry()->find("default").get());
    EXPECT_EQ(made.get(), registerWindowSystemCreator().get());
}

}  // namespace
}  // namespace peru::gui::win32
