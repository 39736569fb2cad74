// The tab view over the stand-in's tab control: tabs from the owner's
// pages, no current tab unless the owner has one, clicks told to the owner,
// and the content area kept inside the tabs.
#include "peru/gui/win32/core_tab_view.h"

#include <algorithm>

#include "core_window_fixture.h"
#include "peru/gui/layout_group.h"
#include "peru/gui/window.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

class CTestPage : public CObject, public virtual ITabPage {
public:
    explicit CTestPage(String title) : title(std::move(title)) {}
    String getTitle() override { return title; }
    String title;
};

class CTestTabOwner : public CWindow, public virtual ITabViewOwner {
public:
    int32_t getPageCount() override { return int32_t(pages.size()); }
    P<ITabPage> getPage(int32_t index) override { return pages.at(size_t(index)); }
    int32_t indexOfPage(ITabPage* page) override {
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].get() == page)
                return int32_t(i);
        return -1;
    }
    int32_t getSelectedIndex() override { return selected; }
    void pageSelected(ITabPage* page, int32_t index) override {
        selections.push_back(index);
        EXPECT_EQ(index == -1 ? nullptr : static_cast<ITabPage*>(pages.at(size_t(index)).get()),
                  page);
    }
    P<ILayoutItem> getContentArea() override { return content; }

    CCoreTabView* view() { return query<CCoreTabView>(getNativeWindow().get()); }
    HWND hwnd() { return view()->getHWND(); }
    test::STabControlState tabState() {
        test::STabControlState state;
        EXPECT_TRUE(test::getTabControlState(hwnd(), &state));
        return state;
    }

    std::vector<P<CTestPage>> pages;
    int32_t selected = -1;
    std::vector<int32_t> selections;
    P<CLayoutGroup> content = newObject<CLayoutGroup>();

protected:
    void createCoreWindow() override {
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        setCoreWindow(CCoreTabView::create(this, system).get());
    }
};

class CCoreTabViewTest : public testing::CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        top = makeTopLevel(WS_POPUP | WS_VISIBLE);
    }
    P<CTestTabOwner> realize(std::vector<const char16_t*> titles, int32_t selected) {
        P<CTestTabOwner> owner = newObject<CTestTabOwner>();
        for (const char16_t* title : titles)
            owner->pages.push_back(newObject<CTestPage>(String(title)));
        owner->selected = selected;
        top->addChildWindow(owner.get(), nullptr);
        owner->view()->setRect(CRect{0, 0, 300, 200});
        return owner;
    }
    void clickAt(HWND hwnd, POINT point) {
        ClientToScreen(hwnd, &point);
        test::moveMouse(point);
        test::pressButton(test::EMouseButton::left, true);
        test::pressButton(test::EMouseButton::left, false);
        pump();
    }

    P<testing::CTestWindow> top;
};

TEST_F(CCoreTabViewTest, NoPagesGiveAnEmptyControlWithNothingToChoose) {
    P<CTestTabOwner> owner = realize({}, -1);
    EXPECT_TRUE(owner->tabState().tabs.empty());
    EXPECT_EQ(-1, owner->tabState().current);
    clickAt(owner->hwnd(), POINT{10, 10});
    EXPECT_TRUE(owner->selections.empty());
}

TEST_F(CCoreTabViewTest, InsertedTabsFollowTheOwnersCurrentPage) {
    P<CTestTabOwner> none = realize({u"One", u"Two", u"Three"}, -1);
    test::STabControlState state = none->tabState();
    EXPECT_EQ((std::vector<std::wstring>{L"One", L"Two", L"Three"}), state.tabs);
    EXPECT_EQ(-1, state.current);
    P<CTestTabOwner> first = realize({u"One", u"Two"}, 0);
    EXPECT_EQ(0, first->tabState().current);
    EXPECT_TRUE(first->selections.empty());

    first->pages[1]->title = String("Renamed");
    first->view()->updateTab(first->pages[1].get());
    EXPECT_EQ(std::wstring(L"Renamed"), first->tabState().tabs[1]);
}

TEST_F(CCoreTabViewTest, RemovingAllTabsSendsOneDeletionPerCountedTab) {
    P<CTestTabOwner> empty = realize({}, -1);
    empty->view()->removeAllTabs();
    test::STabControlState state = empty->tabState();
    EXPECT_EQ(0, int(std::count(state.messages.begin(), state.messages.end(), TCM_DELETEITEM)));

    P<CTestTabOwner> owner = realize({u"One", u"Two"}, 0);
    owner->view()->removeAllTabs();
    state = owner->tabState();
    EXPECT_EQ(2, int(std::count(state.messages.begin(), state.messages.end(), TCM_DELETEITEM)));
    EXPECT_TRUE(state.tabs.empty());
}

TEST_F(CCoreTabViewTest, SelectingDoesNotCallTheOwnerWhileAClickDoes) {
    P<CTestTabOwner> owner = realize({u"One", u"Two", u"Three"}, 0);
    owner->view()->selectTab(owner->pages[2].get(), 2);
    EXPECT_EQ(2, owner->tabState().current);
    EXPECT_TRUE(owner->selections.empty());
    clickAt(owner->hwnd(), POINT{kTabWidth + 10, 10});
    EXPECT_EQ(1, owner->tabState().current);
    EXPECT_EQ(std::vector<int32_t>{1}, owner->selections);
}

TEST_F(CCoreTabViewTest, ResizingPlacesTheContentInsideTheTabs) {
    P<CTestTabOwner> owner = realize({u"One"}, 0);
    EXPECT_EQ((CRect{kTabBorder, kTabHeight + kTabBorder, 300 - 2 * kTabBorder,
                     200 - kTabHeight - 2 * kTabBorder}),
              owner->content->getRect());
    owner->view()->setRect(CRect{5, 5, 120, 90});
    EXPECT_EQ((CRect{kTabBorder, kTabHeight + kTabBorder, 120 - 2 * kTabBorder,
                     90 - kTabHeight - 2 * kTabBorder}),
              owner->content->getRect());
    CSize window = owner->view()->clientToWindowSize(CSize{100, 50});
    EXPECT_EQ((CSize{100, 50}), owner->view()->windowToClientSize(window));
}

}  // namespace
}  // namespace peru::gui::win32
