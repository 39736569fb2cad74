// Core menus over the stand-in's menus: command ids, literal ampersands,
// enabling under a disabled top-level menu, popup answers and sub-menu
// handles destroyed exactly once.
#include "peru/gui/win32/core_menu_item.h"
#include "peru/gui/win32/core_top_level_menu.h"

#include <algorithm>

#include "core_window_fixture.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/i_menu_item_model.h"
#include "peru/object_error.h"
#include "win32ui_menus.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

class CTestMenu : public CObject, public virtual IMenuModel {
public:
    // The parent is a plain pointer, so the parent model must outlive its children. The fixture's
    // vectors keep them alive.
    CTestMenu(String text, IMenuModel* parent) : text(std::move(text)), parent(parent) {}
    bool isEnabled() override { return enabled; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    P<IBase> getCoreMenu() override { return core; }
    // Gives the element's place among its siblings, or -1 if it isn't listed. The helpers below
    // therefore list an element before they make its core.
    int32_t indexOf(IMenuElement* element) override {
        auto found = std::find(elements.begin(), elements.end(), element);
        return found == elements.end() ? -1 : int32_t(found - elements.begin());
    }
    String getText() override { return text; }
    P<IWindow> getWindow() override { return window; }
    // This and element() give two views of the same core object, and both need `core` to be set
    // first.
    IWin32CoreMenu* native() { return query<IWin32CoreMenu>(core.get()); }
    ICoreMenuElement* element() { return query<ICoreMenuElement>(core.get()); }

    String text;
    IMenuModel* parent;
    bool enabled = true;
    // Not owned. Whoever releases a child must take it out of here too, as drop() does.
    std::vector<IMenuElement*> elements;
    P<IBase> core;
    P<IWindow> window;
};

class CTestItem : public CObject, public virtual IMenuItemModel {
public:
    CTestItem(String text, IMenuModel* parent) : text(std::move(text)), parent(parent) {}
    bool isEnabled() override { return enabled; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    String getText() override { return text; }
    P<IBase> getImage() override { return image; }
    bool isChecked() override { return false; }
    // Returns the running count, so a first activation gives 1. That is the 1 the tests expect
    // from invokeItem and showPopup.
    int32_t activate() override { return ++activations; }
    P<IBase> image;
    ICoreMenuItem* native() { return query<ICoreMenuItem>(core.get()); }

    String text;
    IMenuModel* parent;
    bool enabled = true;
    int32_t activations = 0;
    P<IBase> core;
};

class CTestSeparator : public CObject, public virtual IMenuElement {
public:
    explicit CTestSeparator(IMenuModel* parent) : parent(parent) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    IMenuModel* parent;
    P<IBase> core;
};

class CCoreMenuTest : public testing::CCoreWindowFixture {
protected:
    // The baselines are taken after the base has set up, so menus made there don't count against
    // the test.
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        liveMenus = test::getLiveMenuCount();
        destroyErrors = test::getMenuDestroyErrors();
    }
    void TearDown() override {
        // Children go before their parents, and leave them as the model
        // does.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            drop(item->get(), (*item)->parent, (*item)->core);
        for (auto separator = separators.rbegin(); separator != separators.rend(); ++separator)
            drop(separator->get(), (*separator)->parent, (*separator)->core);
        // Walked backwards, so a sub-menu goes before the menu that holds it.
        for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu)
            drop(menu->get(), (*menu)->parent, (*menu)->core);
        // Back at both baselines: each native menu made by the test is gone, and none was
        // destroyed a second time.
        EXPECT_EQ(liveMenus, test::getLiveMenuCount());
        EXPECT_EQ(destroyErrors, test::getMenuDestroyErrors());
        CCoreWindowFixture::TearDown();
    }
    // The core is taken by reference so that the model's own field is cleared. It is let go while
    // the element is still listed in its parent, so indexOf still finds it during that step. An
    // element without a parent, or one already unlisted, is passed over.
    static void drop(IMenuElement* element, IMenuModel* parent, P<IBase>& core) {
        core = nullptr;
        if (auto* menu = dynamic_cast<CTestMenu*>(parent)) {
            auto found = std::find(menu->elements.begin(), menu->elements.end(), element);
            if (found != menu->elements.end())
                menu->elements.erase(found);
        }
    }
    // The returned pointer is borrowed: `menus` owns the model until the fixture goes.
    CTestMenu* bar(bool popup = false) {
        P<CTestMenu> menu = newObject<CTestMenu>(String("bar"), nullptr);
        menus.push_back(menu);
        if (popup)
            menu->core = CCorePopupMenu::create(menu.get(), system.get());
        else
            menu->core = CCoreWindowMenu::create(menu.get(), system.get());
        return menu.get();
    }
    CTestMenu* subMenu(CTestMenu* parent, const char* text) {
        P<CTestMenu> menu = newObject<CTestMenu>(String(text), parent);
        menus.push_back(menu);
        // Listed before the core is created, since indexOf would otherwise answer -1 for it.
        parent->elements.push_back(menu.get());
        menu->core = CCoreSubMenu::create(menu.get(), system.get());
        return menu.get();
    }
    CTestItem* item(CTestMenu* parent, const String& text, bool enabled = true,
                    IBase* image = nullptr) {
        P<CTestItem> made = newObject<CTestItem>(text, parent);
        // State and picture are set before create() runs, so they are already in place when the
        // core is made from the model.
        made->enabled = enabled;
        made->image = image;
        items.push_back(made);
        parent->elements.push_back(made.get());
        made->core = CCoreMenuItem::create(made.get());
        return made.get();
    }
    // Returns a copy of the native state, so it has to be read again after each change. The check
    // is an EXPECT because a fatal assertion can't be used in a function that returns a value.
    static std::vector<test::SMenuItem> nativeItems(CTestMenu* menu) {
        std::vector<test::SMenuItem> result;
        EXPECT_TRUE(test::getMenuItems(menu->native()->getHandle(), &result));
        return result;
    }
    static bool disabled(const test::SMenuItem& item) { return item.state & MFS_DISABLED; }

    std::vector<P<CTestMenu>> menus;
    std::vector<P<CTestItem>> items;
    std::vector<P<CTestSeparator>> separators;
    int liveMenus = 0;
    int destroyErrors = 0;
};

// One counter runs through the whole tree in order of creation: "a" gets 1000, "b" inside the
// sub-menu 1001 and "c" 1002. The sub-menu uses up no id and is matched by its handle instead.
TEST_F(CCoreMenuTest, CommandIdsStartAt1000AndContinueAcrossSubMenus) {
    CTestMenu* top = bar();
    item(top, String("a"));
    CTestMenu* sub = subMenu(top, "sub");
    item(sub, String("b"));
    item(top, String("c"));
    std::vector<test::SMenuItem> topItems = nativeItems(top);
    ASSERT_EQ(3u, topItems.size());
    EXPECT_EQ(1000u, topItems[0].id);
    EXPECT_EQ(sub->native()->getHandle(), topItems[1].subMenu);
    EXPECT_EQ(std::wstring(L"sub"), topItems[1].text);
    EXPECT_EQ(1002u, topItems[2].id);
    EXPECT_EQ(1001u, nativeItems(sub)[0].id);
    // The bar finds an item that lies in its sub-menu and returns what activate() returned.
    EXPECT_EQ(1, top->native()->invokeItem(1001));
    EXPECT_EQ(1, items[1]->activations);
    // An id that no item has gives 0 and activates nothing.
    EXPECT_EQ(0, top->native()->invokeItem(4711));
}

TEST_F(CCoreMenuTest, AmpersandsShowLiterally) {
    CTestMenu* top = bar();
    item(top, String("Save & Exit"));
    // A single ampersand in a menu text marks the access key, so each one is doubled: two become
    // four here, and "Save & Exit" gets two.
    items[0]->native()->setText(String("&&Open"));
    EXPECT_EQ(std::wstring(L"&&&&Open"), nativeItems(top)[0].text);
    items[0]->native()->setText(String("Save & Exit"));
    EXPECT_EQ(std::wstring(L"Save && Exit"), nativeItems(top)[0].text);
}

TEST_F(CCoreMenuTest, AnItemPictureIsDrawnIntoANativeBitmapKeptAcrossTextChanges) {
    CTestMenu* top = bar();
    static const CRGBAPixelFormat format(32, 8, 16, 8, 8, 8, 0, 8, 24);
    P<CRGBAImage> picture = newObject<CRGBAImage>(SImageSize{16, 16}, format);
    item(top, String("Open"), true, picture.get());
    // The same handle is expected after the text change, so the picture must neither be drawn
    // again nor lost.
    HBITMAP shown = nativeItems(top)[0].bitmap;
    EXPECT_NE(nullptr, shown);
    items[0]->native()->setText(String("Reopen"));
    EXPECT_EQ(shown, nativeItems(top)[0].bitmap);
    EXPECT_EQ(std::wstring(L"Reopen"), nativeItems(top)[0].text);
}

TEST_F(CCoreMenuTest, EnablingTheBarAgainKeepsItemsDisabledOnTheirOwn) {
    CTestMenu* top = bar();
    item(top, String("on"));
    item(top, String("off"), false);
    // The model's flag is changed first and the core is told second; the test keeps to this order
    // throughout.
    top->enabled = false;
    top->element()->setEnabled(false);
    std::vector<test::SMenuItem> native = nativeItems(top);
    // Both items show disabled although "on" is still enabled in its own model.
    EXPECT_TRUE(disabled(native[0]) && disabled(native[1]));

    // Enabling "off" while the bar is disabled waits for the bar.
    items[1]->enabled = true;
    items[1]->native()->setEnabled(true);
    EXPECT_TRUE(disabled(nativeItems(top)[1]));
    top->enabled = true;
    top->element()->setEnabled(true);
    native = nativeItems(top);
    EXPECT_FALSE(disabled(native[0]));
    EXPECT_FALSE(disabled(native[1]));

    // The other way round: "off" is disabled while the bar is enabled, and turning the bar off and
    // on again must not enable it.
    items[1]->enabled = false;
    items[1]->native()->setEnabled(false);
    top->enabled = false;
    top->element()->setEnabled(false);
    top->enabled = true;
    top->element()->setEnabled(true);
    native = nativeItems(top);
    EXPECT_FALSE(disabled(native[0]));
    EXPECT_TRUE(disabled(native[1]));
}

TEST_F(CCoreMenuTest, ASeparatorOnADisabledBarIsRecordedAndDisabled) {
    CTestMenu* top = bar();
    top->enabled = false;
    top->element()->setEnabled(false);
    // Made by hand in the order the helpers use: owned by the fixture, listed in the parent, then
    // given its core. The bar is already disabled, so the separator has to start out disabled.
    P<CTestSeparator> separator = newObject<CTestSeparator>(top);
    separators.push_back(separator);
    top->elements.push_back(separator.get());
    separator->core = CCoreMenuSeparator::create(separator.get());
    std::vector<test::SMenuItem> native = nativeItems(top);
    ASSERT_EQ(1u, native.size());
    EXPECT_EQ(MFT_SEPARATOR, native[0].type);
    EXPECT_TRUE(disabled(native[0]));
}

TEST_F(CCoreMenuTest, TheScriptedPopupAnswerActivatesItsItemOnce) {
    P<testing::CTestWindow> window = makeTopLevel(WS_POPUP | WS_VISIBLE);
    CTestMenu* popup = bar(true);
    item(popup, String("first"));
    item(popup, String("second"));
    auto* core = query<ICorePopupMenu>(popup->core.get());
    // The queued answer plays the user's choice. Ids start at 1000, so 1001 is "second", and its
    // first activation returns 1.
    test::queuePopupMenuAnswer(1001);
    EXPECT_EQ(1, core->showPopup(window.get(), CPoint{5, 5}));
    EXPECT_EQ(0, items[0]->activations);
    EXPECT_EQ(1, items[1]->activations);
    // 0 is the answer when nothing is chosen: showPopup returns 0 and the count stays at 1.
    test::queuePopupMenuAnswer(0);
    EXPECT_EQ(0, core->showPopup(window.get(), CPoint{5, 5}));
    EXPECT_EQ(1, items[1]->activations);
}

TEST_F(CCoreMenuTest, ASubMenuHandleIsDestroyedExactlyOnce) {
    CTestMenu* top = bar();
    CTestMenu* sub = subMenu(top, "sub");
    item(sub, String("inner"));
    HMENU subHandle = sub->native()->getHandle();
    // The window system can lead from a native handle back to its model; this record must vanish
    // with the handle, as checked below.
    EXPECT_EQ(static_cast<IMenuModel*>(sub), system->findMenuRecord(subHandle).get());
    // The inner item goes before the sub-menu that holds it, as in TearDown.
    items[0]->core = nullptr;
    sub->core = nullptr;
    // The test released the core itself, so it also unlists the sub-menu. TearDown's drop() then
    // finds a null core and no entry, and does nothing.
    top->elements.clear();
    EXPECT_FALSE(IsMenu(subHandle));
    // The parent's native entry went with the sub-menu, so the bar keeps no item that points to a
    // dead handle.
    EXPECT_TRUE(nativeItems(top).empty());
    EXPECT_EQ(nullptr, system->findMenuRecord(subHandle).get());
    EXPECT_EQ(destroyErrors, test::getMenuDestroyErrors());
}

TEST_F(CCoreMenuTest, AParentOfAnotherToolkitIsRefusedAndNothingChanges) {
    P<CTestMenu> foreign = newObject<CTestMenu>(String("foreign"), nullptr);
    // A separator stands in as the parent's core: it is an object, but not a core menu, so the
    // cast inside create() has to fail.
    foreign->core = newObject<CTestSeparator>(nullptr);
    // Held by locals and not by the fixture's vectors, so TearDown doesn't touch these two.
    P<CTestItem> orphan = newObject<CTestItem>(String("x"), foreign.get());
    foreign->elements.push_back(orphan.get());
    EXPECT_THROW(CCoreMenuItem::create(orphan.get()), CCastError);
    // The refusal comes without any native menu left over from the attempt.
    EXPECT_EQ(liveMenus, test::getLiveMenuCount());
}

}  // namespace
}  // namespace peru::gui::win32
