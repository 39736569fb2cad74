// web/web_browser_test.cpp: the login window's event table and caption,
// headless: events go into the sink as the engine adapter lays them out,
// the frame window stands on the toolkit's recording core frame window, and
// the parent is a window of the window stand-in, wrapped as its owner.
#include "web/web_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/support/fake_core_frame_window.h"
#include "peru/gui/win32/core_frame_window.h"
#include "peru/gui/win32/core_frame_window_factory.h"
#include "peru/gui/win32/window_system.h"
#include "peru/gui/win32/wrapped_window.h"
#include "peru/system.h"
#include "peru/win32/system.h"
#include "peru/gui/window_system_base.h"
#include "peru/win32/utf8_text.h"
#include "web/dispparams_array.h"
#include "win32ui.h"
#include "win32ui_test.h"

namespace {

using peru::String;
using siec2::SDispParams;
using siec2::SVariant;

std::string utf8(const String& text) { return peru::win32::toUTF8Bytes(text); }

SVariant text(const std::u16string& value) {
    SVariant variant;
    variant.vt = siec2::kVtBstr;
    variant.text = value;
    return variant;
}

SVariant integer(int32_t value) {
    SVariant variant;
    variant.vt = siec2::kVtI4;
    variant.intValue = value;
    return variant;
}

/// The engine's view: records where it was sent.
class CRecordingControl : public peru::CObject, public virtual siec2::IBrowserControl {
public:
    void navigate(const String& address) override { navigations.push_back(utf8(address)); }
    bool isBusy() override { return busy; }
    /// Takes key presses, as the engine's view does.
    bool translateAccelerator(const peru::win32::MSG& message) override {
        if (message.message != win32ui::WM_KEYDOWN)
            return false;
        keys.push_back(message.message);
        return true;
    }
    std::vector<std::string> navigations;
    std::vector<uint32_t> keys;
    bool busy = false;
};

/// Records the calls it gets; answers `allow` to navigations.
class CBrowserEventLog : public peru::CObject, public virtual siec2::IWebBrowserListener {
public:
    CBrowserEventLog(std::vector<std::string>& log, std::string name, bool allow)
        : m_log(log), m_name(std::move(name)), m_allow(allow) {}
    void onTitleChange(const String& title) override { add("title " + utf8(title)); }
    bool onBeforeNavigate(const peru::CURI& uri) override {
        add("before " + utf8(uri.getDescription()));
        return m_allow;
    }
    void onNavigateComplete(const peru::CURI& uri) override {
        add("navigated " + utf8(uri.getDescription()));
    }
    void onDocumentComplete(const peru::CURI& uri) override {
        add("loaded " + utf8(uri.getDescription()));
    }
    void onProgressChange(int64_t, int64_t) override { add("progress"); }
    void onStatusTextChange(const String&) override { add("status"); }

private:
    void add(const std::string& line) { m_log.push_back(m_name + " " + line); }
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_allow;
};

win32ui::LRESULT defaultProcedure(win32ui::HWND window, win32ui::UINT message,
                                  win32ui::WPARAM wParam, win32ui::LPARAM lParam) {
    return win32ui::DefWindowProcW(window, message, wParam, lParam);
}

class CWebBrowserTest : public ::testing::Test {
protected:
    CWebBrowserTest() {
        system->registerCoreWindowFactory(String(peru::gui::kCoreFrameWindowFactory),
                                          factory.get());
    }
    ~CWebBrowserTest() override { win32ui::test::reset(); }

    peru::P<siec2::CWebBrowser> makeBrowser(void* parent = nullptr) {
        return peru::newObject<siec2::CWebBrowser>(
            parent,
            [this](peru::gui::IFrameWindow*, siec2::CWebBrowserDispatch*) {
                return peru::P<siec2::IBrowserControl>(control.get());
            },
            system.get());
    }

    /// A BeforeNavigate2 for `address`; true when it was cancelled.
    bool beforeNavigate(siec2::CWebBrowser* browser, const std::u16string& address) {
        int16_t cancel = siec2::kVariantFalse;
        SVariant args[7];
        args[0].vt = siec2::kVtBool | siec2::kVtByRef;
        args[0].boolRef = &cancel;
        args[5] = text(address);
        EXPECT_EQ(siec2::kOk,
                  browser->getDispatch()->invoke(siec2::kDispidBeforeNavigate2, SDispParams{args, 7}));
        return cancel == siec2::kVariantTrue;
    }

    int32_t send(siec2::CWebBrowser* browser, int32_t id, std::vector<SVariant> args) {
        return browser->getDispatch()->invoke(
            id, SDispParams{args.data(), static_cast<uint32_t>(args.size())});
    }

    std::string caption() { return utf8(factory->last->text); }

    lumi_test::SLifeCounts cores;
    lumi_test::CCallLog coreLog;
    peru::P<peru::gui::CWindowSystemBase> system = peru::newObject<peru::gui::CWindowSystemBase>();
    peru::P<lumi_test::CFakeCoreFrameWindowFactory> factory =
        peru::newObject<lumi_test::CFakeCoreFrameWindowFactory>(cores, coreLog);
    peru::P<CRecordingControl> control = peru::newObject<CRecordingControl>();
    std::vector<std::string> log;
};

TEST_F(CWebBrowserTest, OnlyWebAddressesReachListenersAndAFalseStopsTheWalk) {
    peru::P<siec2::CWebBrowser> browser = makeBrowser();
    peru::P<CBrowserEventLog> first = peru::newObject<CBrowserEventLog>(log, "first", true);
    peru::P<CBrowserEventLog> second = peru::newObject<CBrowserEventLog>(log, "second", true);
    browser->addListener(first.get());
    browser->addListener(second.get());

    for (const char16_t* address :
         {u"mailto:a@example.org", u"javascript:alert(1)", u"file:///etc/passwd", u""})
        EXPECT_FALSE(beforeNavigate(browser.get(), address));
    EXPECT_TRUE(log.empty());

    EXPECT_FALSE(beforeNavigate(browser.get(), u"HTTPS://127.0.0.1/a"));
    EXPECT_EQ((std::vector<std::string>{"first before HTTPS://127.0.0.1/a",
                                        "second before HTTPS://127.0.0.1/a"}),
              log);

    log.clear();
    browser->removeListener(first.get());
    peru::P<CBrowserEventLog> refusing = peru::newObject<CBrowserEventLog>(log, "no", false);
    browser->removeListener(second.get());
    browser->addListener(refusing.get());
    browser->addListener(second.get());
    EXPECT_TRUE(beforeNavigate(browser.get(), u"http://127.0.0.1/b"));
    EXPECT_EQ((std::vector<std::string>{"no before http://127.0.0.1/b"}), log);

    // Completed navigations of other schemes are not reported either.
    log.clear();
    EXPECT_EQ(siec2::kOk, send(browser.get(), siec2::kDispidNavigateComplete2, {text(u"about:blank")}));
    EXPECT_EQ(siec2::kOk, send(browser.get(), siec2::kDispidDocumentComplete, {text(u"file:///x")}));
    EXPECT_EQ((std::vector<std::string>{"no navigated about:blank", "second navigated about:blank"}),
              log);
    EXPECT_EQ(siec2::kNotImplemented, send(browser.get(), 4711, {}));
}

TEST_F(CWebBrowserTest, NewWindowsLoadInPlace) {
    peru::P<siec2::CWebBrowser> browser = makeBrowser();
    int16_t cancel = siec2::kVariantFalse;
    SVariant cancelArg;
    cancelArg.vt = siec2::kVtBool | siec2::kVtByRef;
    cancelArg.boolRef = &cancel;

    // NewWindow2 alone only refuses the window.
    send(browser.get(), siec2::kDispidNewWindow2, {cancelArg});
    EXPECT_EQ(siec2::kVariantTrue, cancel);
    EXPECT_TRUE(control->navigations.empty());

    cancel = siec2::kVariantFalse;
    send(browser.get(), siec2::kDispidNewWindow3, {text(u"http://127.0.0.1/popup")});
    send(browser.get(), siec2::kDispidNewWindow2, {cancelArg});
    EXPECT_EQ(siec2::kVariantTrue, cancel);
    EXPECT_EQ((std::vector<std::string>{"http://127.0.0.1/popup"}), control->navigations);
    // Taken once.
    send(browser.get(), siec2::kDispidNewWindow2, {cancelArg});
    EXPECT_EQ(1u, control->navigations.size());
}

TEST_F(CWebBrowserTest, CaptionShowsTitleAndProgress) {
    peru::P<siec2::CWebBrowser> browser = makeBrowser();
    peru::P<CBrowserEventLog> listener = peru::newObject<CBrowserEventLog>(log, "l", true);
    browser->addListener(listener.get());
    send(browser.get(), siec2::kDispidTitleChange, {text(u"Sign in")});
    EXPECT_EQ("Sign in", caption());

    const struct {
        int32_t maximum, current;
        const char* caption;
    } cases[] = {{200, 50, "Sign in - [25]"}, {3, 1, "Sign in - [33]"}, {200, -1, "Sign in"},
                 {200, 200, "Sign in"},       {0, 0, "Sign in"},        {100, 0, "Sign in - [0]"}};
    for (const auto& c : cases) {
        send(browser.get(), siec2::kDispidProgressChange, {integer(c.maximum), integer(c.current)});
        EXPECT_EQ(c.caption, caption()) << c.maximum << "/" << c.current;
    }
    // Progress and status texts are not passed on; an empty title is.
    send(browser.get(), siec2::kDispidStatusTextChange, {text(u"busy")});
    send(browser.get(), siec2::kDispidTitleChange, {text(u"")});
    EXPECT_EQ("", caption());
    EXPECT_EQ((std::vector<std::string>{"l title Sign in", "l title "}), log);
}

TEST_F(CWebBrowserTest, ArgumentsConvertByType) {
    SVariant referenced = integer(7);
    SVariant byRef;
    byRef.vt = siec2::kVtByRef | siec2::kVtVariant;
    byRef.variantRef = &referenced;
    SVariant flag;
    flag.vt = siec2::kVtBool;
    flag.boolValue = siec2::kVariantTrue;
    SVariant other;
    other.vt = 5;  // a double: not read
    std::vector<SVariant> args = {integer(-3), text(u""), text(u"\u00e9t\u00e9"), flag, byRef, other};
    peru::P<siec2::CDISPPARAMSArray> array = peru::newObject<siec2::CDISPPARAMSArray>(
        SDispParams{args.data(), static_cast<uint32_t>(args.size())});
    ASSERT_EQ(6, array->getCount());
    EXPECT_EQ(-3, array->getInteger(0, -1));
    EXPECT_EQ("", utf8(array->getString(1, String(u"default"))));
    EXPECT_EQ("\u00e9t\u00e9", utf8(array->getString(2, String())));
    EXPECT_EQ(-1, array->getInteger(3, -1)) << "a flag is no integer";
    EXPECT_TRUE(peru::query<peru::CVariantBoolean>(array->get(3).get())->getValue());
    EXPECT_EQ(7, array->getInteger(4, -1));
    EXPECT_TRUE(peru::query<peru::CVariantNull>(array->get(5).get()));
}

TEST_F(CWebBrowserTest, ParentIsDisabledWhileTheWindowIsThere) {
    win32ui::WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &defaultProcedure;
    windowClass.lpszClassName = L"LumiLoginParent";
    win32ui::RegisterClassExW(&windowClass);
    win32ui::HWND parent = win32ui::CreateWindowExW(0, L"LumiLoginParent", L"parent", 0, 0, 0, 100,
                                                    100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent);

    EXPECT_FALSE(makeBrowser()->getFrameWindow()->getOwner());
    peru::P<siec2::CWebBrowser> browser = makeBrowser(parent);
    EXPECT_FALSE(win32ui::IsWindowEnabled(parent));
    // The parent, wrapped as a toolkit window, owns the login window, whose
    // native window was built again as an owned one.
    peru::P<peru::gui::IWindow> owner = browser->getFrameWindow()->getOwner();
    auto* wrapped = peru::query<peru::gui::win32::CWrappedWindow>(owner.get());
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(parent, wrapped->getWrappedHandle());
    EXPECT_FALSE(wrapped->isEnabled());
    std::string lastCreation;
    for (const std::string& line : coreLog)
        if (line.rfind("factory.create", 0) == 0)
            lastCreation = line;
    EXPECT_NE(std::string::npos, lastCreation.find("owner=yes")) << lastCreation;
    // The close box asks the browser (its first frame listener) last.
    peru::P<peru::IFrailEnum> listeners = browser->getFrameWindow()->getFrameWindowListeners();
    ASSERT_TRUE(listeners->hasNext());
    auto* closing = peru::cast<peru::gui::IFrameWindowListener>(listeners->next().get());
    EXPECT_TRUE(closing->onFrameWindowClosing(browser->getFrameWindow()));
    EXPECT_TRUE(win32ui::IsWindowEnabled(parent));

    // Destroyed without being closed: enabled again as well.
    peru::P<siec2::CWebBrowser> second = makeBrowser(parent);
    EXPECT_FALSE(win32ui::IsWindowEnabled(parent));
    second = nullptr;
    EXPECT_TRUE(win32ui::IsWindowEnabled(parent));

    // Navigating shows the hidden window and sends the view on.
    browser->navigate(peru::makeURI(String(u"http://127.0.0.1/start")).get());
    EXPECT_TRUE(browser->getFrameWindow()->isVisible());
    EXPECT_EQ((std::vector<std::string>{"http://127.0.0.1/start"}), control->navigations);
    browser = nullptr;
    // The wrapped parent leaves the native window alone.
    EXPECT_TRUE(win32ui::IsWindow(parent));
    EXPECT_TRUE(win32ui::IsWindowEnabled(parent));
    win32ui::DestroyWindow(parent);
}

TEST_F(CWebBrowserTest, KeysOfTheLoginWindowGoToTheViewWhileNoPageLoads) {
    // The browser on the Win32 frame window, so its window has a handle.
    peru::P<peru::gui::win32::CWindowSystem> win32System =
        peru::newObject<peru::gui::win32::CWindowSystem>();
    win32System->registerCoreWindowFactory(
        String(peru::gui::kCoreFrameWindowFactory),
        peru::newObject<peru::gui::win32::CCoreFrameWindowFactory>().get());
    peru::P<siec2::CWebBrowser> browser = peru::newObject<siec2::CWebBrowser>(
        nullptr,
        [this](peru::gui::IFrameWindow*, siec2::CWebBrowserDispatch*) {
            return peru::P<siec2::IBrowserControl>(control.get());
        },
        win32System.get());
    peru::P<peru::IBase> native = browser->getFrameWindow()->getNativeWindow();
    win32ui::HWND hwnd = peru::gui::win32::findWin32CoreWindow(native.get(), true)->getHWND();
    win32ui::WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &defaultProcedure;
    windowClass.lpszClassName = L"LumiOtherWindow";
    win32ui::RegisterClassExW(&windowClass);
    win32ui::HWND other = win32ui::CreateWindowExW(0, L"LumiOtherWindow", L"", win32ui::WS_POPUP, 0,
                                                   0, 10, 10, nullptr, nullptr, nullptr, nullptr);

    // Offered to the system object's handlers as its loop offers each
    // message, the others dispatched.
    auto* windowsSystem = dynamic_cast<peru::win32::CSystem*>(peru::getSystem().get());
    ASSERT_NE(nullptr, windowsSystem);
    win32ui::PostMessageW(hwnd, win32ui::WM_KEYDOWN, win32ui::VK_TAB, 0);
    win32ui::PostMessageW(other, win32ui::WM_KEYDOWN, win32ui::VK_TAB, 0);
    win32ui::MSG message;
    int dispatched = 0;
    while (win32ui::PeekMessageW(&message, nullptr, 0, 0, win32ui::PM_REMOVE)) {
        if (!windowsSystem->dispatchToMessageHandlers(&message)) {
            win32ui::DispatchMessageW(&message);
            dispatched += message.message == win32ui::WM_KEYDOWN;
        }
    }
    EXPECT_EQ((std::vector<uint32_t>{win32ui::WM_KEYDOWN}), control->keys);
    EXPECT_EQ(1, dispatched);  // the other window's

    control->busy = true;
    peru::win32::MSG key{hwnd, win32ui::WM_KEYDOWN, win32ui::VK_RETURN, 0, 0};
    EXPECT_FALSE(browser->handleMessage(&key));
    control->busy = false;
    EXPECT_TRUE(browser->handleMessage(&key));

    // Gone with the browser.
    browser = nullptr;
    control->keys.clear();
    EXPECT_FALSE(windowsSystem->dispatchToMessageHandlers(&key));
    EXPECT_TRUE(control->keys.empty());
    win32ui::DestroyWindow(other);
}

}  // namespace
