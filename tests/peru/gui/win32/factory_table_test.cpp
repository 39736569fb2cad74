// The window system's factory table: every key entered once, the pop-up menu
// before the window menu, each factory making its product for an owner that
// asks through the key, no factory keeping its window system alive, and an
// unknown key refused with the key in the text.
#include "peru/gui/win32/window_system.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "frame_window_fixture.h"
#include "peru/exception.h"
#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/i_check_box_owner.h"
#include "peru/gui/i_core_check_box_factory.h"
#include "peru/gui/i_core_check_table_view_factory.h"
#include "peru/gui/i_core_date_time_picker_factory.h"
#include "peru/gui/i_core_drop_list_factory.h"
#include "peru/gui/i_core_menu_factories.h"
#include "peru/gui/i_core_progress_bar_factory.h"
#include "peru/gui/i_core_scroll_content_panel_factory.h"
#include "peru/gui/i_core_scroll_panel_factory.h"
#include "peru/gui/i_core_scroll_top_panel_factory.h"
#include "peru/gui/i_core_select_field_factory.h"
#include "peru/gui/i_core_slider_bar_factory.h"
#include "peru/gui/i_core_tab_view_factory.h"
#include "peru/gui/i_core_table_view_factory.h"
#include "peru/gui/i_file_dialog_factory.h"
#include "peru/gui/i_folder_dialog.h"
#include "peru/gui/i_folder_dialog_factory.h"
#include "peru/gui/i_message_box.h"
#include "peru/gui/i_message_box_factory.h"
#include "peru/gui/i_tab_view_owner.h"
#include "peru/gui/layout_group.h"
#include "peru/gui/win32/i_win32_core_menu.h"
#include "peru/gui/window_system_registry.h"
#include "peru/no_such_object_error.h"
#include "peru/win32/utf8_text.h"
#include "table_view_fixture.h"
#include "value_control_owners.h"
#include "win32ui_dialogs.h"
#include "win32ui_menus.h"

namespace peru::gui::win32::testing {
namespace {

using MakeCore = std::function<P<ICoreWindow>(IBase* factory, CWindow* owner)>;

/// An owner whose core window comes from the factory registered under `key`
/// of its effective window system, made by `make`.
template <class TBase> class TFactoryMade : public TBase {
public:
    using TBase::TBase;
    const char* key = nullptr;
    MakeCore make;

protected:
    void createCoreWindow() override {
        P<IBase> factory = this->getEffectiveWindowSystem()->getCoreWindowFactory(String(key));
        P<ICoreWindow> core = make(factory.get(), this);
        this->setCoreWindow(core.get());
    }
};

// Minimal peers of the controls whose test owners live in other tests.
class CCheckBoxPeer : public CWindow, public virtual ICheckBoxOwner {
public:
    void checkedChanged(bool) override {}
    bool getChecked() override { return false; }
};

class CTabViewPeer : public CWindow, public virtual ITabViewOwner {
public:
    int32_t getPageCount() override { return 0; }
    P<ITabPage> getPage(int32_t) override { return nullptr; }
    int32_t indexOfPage(ITabPage*) override { return -1; }
    int32_t getSelectedIndex() override { return -1; }
    void pageSelected(ITabPage*, int32_t) override {}
    P<ILayoutItem> getContentArea() override { return content; }
    P<CLayoutGroup> content = newObject<CLayoutGroup>();
};

class CScrollPanelPeer : public CWindow, public virtual IScrollPanel {
public:
    int32_t getScrollbarPolicy() override { return 3; }
    double getVerticalStepFraction() override { return 0.1; }
    double getHorizontalStepFraction() override { return 0.1; }
    bool isWheelScrollingEnabled() override { return true; }
    void setScrollPosition(const CPoint&) override {}
    CPoint getScrollPosition() override { return CPoint{0, 0}; }
    P<ILayoutItem> getContentPanel() override { return content; }
    P<ILayoutItem> getTopPanel() override { return top; }
    P<CFakePanel> content = newObject<CFakePanel>();
    P<CFakePanel> top = newObject<CFakePanel>();
};

using CDropListPeer = TEmptyDropListOwner<CWindow>;

class CSelectFieldPeer : public CWindow, public virtual ISelectField {
public:
    void setSelected(bool) override {}
    bool isSelected() override { return false; }
};

class CProgressBarPeer : public CWindow, public virtual IProgressBar {
public:
    double getHeightInLines() override { return 1; }
    double getValue() override { return 0; }
    double getMaximum() override { return 100; }
};

class CSliderBarPeer : public CWindow, public virtual ISliderBar {
public:
    int32_t getOrientation() override { return 0; }
    double getHeightInLines() override { return 1; }
    void setValue(double) override {}
    double getValue() override { return 0; }
    double getMaximum() override { return 10; }
    double getStep() override { return 1; }
    double getTickInterval() override { return 0; }
    SCallbackNode* getValueCallbacks() override { return nullptr; }
};

class CDateTimePickerPeer : public CWindow, public virtual IDateTimePicker {
public:
    SDateTimeCallbackNode* getDateTimeCallbacks() override { return nullptr; }
    P<IFrailEnum> getDateTimeChangeListeners() override { return listeners.createEnum(); }
    TFrailArray<IDateTimePickerDateTimeChangeListener> listeners;
};

/// The simple controls' factories take the peer's creation values.
template <class TFactory, class TPeer> MakeCore withValues() {
    return [](IBase* factory, CWindow* owner) {
        return P<ICoreWindow>(
            cast<TFactory>(factory)->create(dynamic_cast<TPeer*>(owner), nullptr).get());
    };
}

/// The other controls' factories take the peer's frail reference.
template <class TFactory> MakeCore withReference() {
    return [](IBase* factory, CWindow* owner) {
        return P<ICoreWindow>(cast<TFactory>(factory)->create(owner, PFrail<IBase>()).get());
    };
}

template <class TProduct> bool isA(IBase* core) { return query<TProduct>(core) != nullptr; }

using MakeOwner = std::function<P<CWindow>(const char* key, const MakeCore& make)>;

/// A new owner of class `TPeer` (made with `args`) that asks for `key`.
template <class TPeer, class... TArgs> MakeOwner peer(TArgs... args) {
    return [=](const char* key, const MakeCore& make) {
        P<TFactoryMade<TPeer>> owner = newObject<TFactoryMade<TPeer>>(args...);
        owner->key = key;
        owner->make = make;
        return P<CWindow>(owner.get());
    };
}

struct SControlRow {
    const char* key;
    MakeOwner makeOwner;
    MakeCore make;
    bool (*isProduct)(IBase*);
};

const SControlRow kControlRows[] = {
    {kCoreButtonFactory, peer<CTestButton>(), withValues<ICoreButtonFactory, IButton>(),
     isA<ICoreButton>},
    {kCoreImageButtonFactory, peer<CTestButton>(),
     withValues<ICoreImageButtonFactory, IImageButton>(), isA<ICoreImageButton>},
    {kCoreTextFieldFactory, peer<CTestTextField>(), withValues<ICoreTextFieldFactory, ITextField>(),
     isA<ICoreTextField>},
    {kCoreTextAreaFactory, peer<CTestTextField>(), withValues<ICoreTextAreaFactory, ITextField>(),
     isA<ICoreTextArea>},
    {kCoreEditFieldFactory, peer<CTestEditField>(), withValues<ICoreEditFieldFactory, IEditField>(),
     isA<ICoreEditField>},
    {kCoreEditAreaFactory, peer<CTestEditField>(), withValues<ICoreEditAreaFactory, IEditField>(),
     isA<ICoreEditArea>},
    {kCoreCanvasWindowFactory, peer<CTestCanvas>(), withValues<ICoreCanvasWindowFactory, IWindow>(),
     isA<ICoreCanvasWindow>},
    {kCoreImageDisplayFactory, peer<CTestImageDisplay>(),
     withValues<ICoreImageDisplayFactory, IImageDisplay>(), isA<ICoreImageDisplay>},
    {kCoreTableViewFactory, peer<CTestTableOwner>(false), withReference<ICoreTableViewFactory>(),
     isA<ICoreTableView>},
    {kCoreCheckTableViewFactory, peer<CTestTableOwner>(true),
     withReference<ICoreCheckTableViewFactory>(), isA<ICoreCheckTableView>},
    {kCoreCheckBoxFactory, peer<CCheckBoxPeer>(), withReference<ICoreCheckBoxFactory>(),
     isA<ICoreCheckBox>},
    {kCoreScrollPanelFactory, peer<CScrollPanelPeer>(), withReference<ICoreScrollPanelFactory>(),
     isA<ICoreScrollPanel>},
    {kCoreScrollContentPanelFactory, peer<CWindow>(),
     withReference<ICoreScrollContentPanelFactory>(), isA<ICoreScrollContentPanel>},
    {kCoreScrollTopPanelFactory, peer<CWindow>(), withReference<ICoreScrollTopPanelFactory>(),
     isA<ICoreScrollTopPanel>},
    {kCoreDropListFactory, peer<CDropListPeer>(), withReference<ICoreDropListFactory>(),
     isA<ICoreDropList>},
    {kCoreProgressBarFactory, peer<CProgressBarPeer>(), withReference<ICoreProgressBarFactory>(),
     isA<ICoreProgressBar>},
    {kCoreSliderBarFactory, peer<CSliderBarPeer>(), withReference<ICoreSliderBarFactory>(),
     isA<ICoreSliderBar>},
    {kCoreDateTimePickerFactory, peer<CDateTimePickerPeer>(),
     [](IBase* factory, CWindow* owner) {
         return P<ICoreWindow>(
             cast<ICoreDateTimePickerFactory>(factory)->create(owner, PFrail<IBase>(), true).get());
     },
     isA<ICoreDateTimePicker>},
    {kCoreSelectFieldFactory, peer<CSelectFieldPeer>(), withReference<ICoreSelectFieldFactory>(),
     isA<ICoreSelectField>},
    {kCoreTabViewFactory, peer<CTabViewPeer>(), withReference<ICoreTabViewFactory>(),
     isA<ICoreTabView>},
};

/// Logs the keys in the order they are entered.
class CKeyLoggingWindowSystem : public CWindowSystem {
public:
    explicit CKeyLoggingWindowSystem(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~CKeyLoggingWindowSystem() override {
        if (m_destroyed)
            *m_destroyed = true;
    }
    void registerCoreWindowFactory(const String& key, IBase* factory) override {
        keys.push_back(peru::win32::toUTF8Bytes(key));
        CWindowSystem::registerCoreWindowFactory(key, factory);
    }
    std::vector<std::string> keys;

private:
    bool* m_destroyed;
};

TEST(CWindowSystemFactoriesTest, EveryKeyIsEnteredOnceWithThePopupMenuBeforeTheWindowMenu) {
    win32ui::test::reset();
    P<CKeyLoggingWindowSystem> system = newObject<CKeyLoggingWindowSystem>();
    system->registerFactories();
    const std::vector<std::string> expected(std::begin(kCoreWindowFactoryKeys),
                                            std::end(kCoreWindowFactoryKeys));
    EXPECT_EQ(expected, system->keys);
    EXPECT_EQ(size_t(30), system->keys.size());
    std::vector<std::string> sorted = system->keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
    auto position = [&](const char* key) {
        return std::find(system->keys.begin(), system->keys.end(), key) - system->keys.begin();
    };
    EXPECT_LT(position(kCorePopupMenuFactory), position(kCoreWindowMenuFactory));
    win32ui::test::reset();
}

TEST(CWindowSystemFactoriesTest, TheFactoriesDoNotKeepTheirWindowSystemAlive) {
    win32ui::test::reset();
    bool destroyed = false;
    P<CKeyLoggingWindowSystem> system = newObject<CKeyLoggingWindowSystem>(&destroyed);
    system->registerFactories();
    system = nullptr;
    EXPECT_TRUE(destroyed);
    win32ui::test::reset();
}

/// The process's window system as the start-up makes it, and a visible
/// top-level window of it for the controls.
class CFactoryTableTest : public CCoreWindowFixture {
protected:
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        windowSystem = registerWindowSystemCreator();
        top = newObject<CTestWindow>(windowSystem.get());
        top->style = win32ui::WS_POPUP | win32ui::WS_VISIBLE;
        top->initialRect = win32ui::RECT{0, 0, 400, 400};
        top->realizeTopLevel();
    }
    void TearDown() override {
        top = nullptr;
        windowSystem = nullptr;
        CCoreWindowFixture::TearDown();
    }

    P<CWindowSystem> windowSystem;
    P<CTestWindow> top;
};

TEST_F(CFactoryTableTest, EveryControlFactoryMakesItsProductForAnOwnerThatAsksByKey) {
    for (const SControlRow& row : kControlRows) {
        P<CWindow> owner = row.makeOwner(row.key, row.make);
        try {
            top->addChildWindow(owner.get(), nullptr);
        } catch (const CException& error) {
            ADD_FAILURE() << row.key << ": " << error.what();
            top->removeChildWindow(owner.get());
            continue;
        }
        ASSERT_TRUE(owner->hasCoreWindow()) << row.key;
        P<IBase> first = owner->getNativeWindow();
        EXPECT_TRUE(row.isProduct(first.get())) << row.key;
        win32ui::HWND hwnd = cast<IWin32CoreWindow>(first.get())->getHWND();
        EXPECT_TRUE(win32ui::IsWindow(hwnd)) << row.key;

        owner->unrealize();
        EXPECT_FALSE(owner->hasCoreWindow()) << row.key;
        first = nullptr;
        EXPECT_FALSE(win32ui::IsWindow(hwnd)) << row.key;

        owner->realize();
        ASSERT_TRUE(owner->hasCoreWindow()) << row.key;
        EXPECT_TRUE(row.isProduct(owner->getNativeWindow().get())) << row.key;
        top->removeChildWindow(owner.get());
    }
}

template <class TFactory> bool offers(IBase* factory) { return query<TFactory>(factory); }

/// Each key's factory interface, in the table's order.
const std::pair<const char*, bool (*)(IBase*)> kFactoryInterfaces[] = {
    {kCoreFrameWindowFactory, offers<ICoreFrameWindowFactory>},
    {kCoreModalFrameWindowFactory, offers<ICoreModalFrameWindowFactory>},
    {kCoreButtonFactory, offers<ICoreButtonFactory>},
    {kCoreImageButtonFactory, offers<ICoreImageButtonFactory>},
    {kCoreTextFieldFactory, offers<ICoreTextFieldFactory>},
    {kCoreTextAreaFactory, offers<ICoreTextAreaFactory>},
    {kCoreEditFieldFactory, offers<ICoreEditFieldFactory>},
    {kCoreEditAreaFactory, offers<ICoreEditAreaFactory>},
    {kCoreCanvasWindowFactory, offers<ICoreCanvasWindowFactory>},
    {kCoreImageDisplayFactory, offers<ICoreImageDisplayFactory>},
    {kCoreTableViewFactory, offers<ICoreTableViewFactory>},
    {kCoreCheckTableViewFactory, offers<ICoreCheckTableViewFactory>},
    {kCoreCheckBoxFactory, offers<ICoreCheckBoxFactory>},
    {kCoreScrollPanelFactory, offers<ICoreScrollPanelFactory>},
    {kCoreScrollContentPanelFactory, offers<ICoreScrollContentPanelFactory>},
    {kCoreScrollTopPanelFactory, offers<ICoreScrollTopPanelFactory>},
    {kCoreDropListFactory, offers<ICoreDropListFactory>},
    {kCoreProgressBarFactory, offers<ICoreProgressBarFactory>},
    {kCoreSliderBarFactory, offers<ICoreSliderBarFactory>},
    {kFileDialogFactory, offers<IFileDialogFactory>},
    {kFolderDialogFactory, offers<IFolderDialogFactory>},
    {kMessageBoxFactory, offers<IMessageBoxFactory>},
    {kCoreDateTimePickerFactory, offers<ICoreDateTimePickerFactory>},
    {kCoreSelectFieldFactory, offers<ICoreSelectFieldFactory>},
    {kCoreTabViewFactory, offers<ICoreTabViewFactory>},
    {kCoreMenuItemFactory, offers<ICoreMenuItemFactory>},
    {kCoreMenuSeparatorFactory, offers<ICoreMenuSeparatorFactory>},
    {kCoreSubMenuFactory, offers<ICoreSubMenuFactory>},
    {kCorePopupMenuFactory, offers<ICorePopupMenuFactory>},
    {kCoreWindowMenuFactory, offers<ICoreWindowMenuFactory>},
};

TEST_F(CFactoryTableTest, EveryKeyYieldsItsFactoryInterface) {
    for (const auto& [key, isFactory] : kFactoryInterfaces) {
        P<IBase> factory = windowSystem->getCoreWindowFactory(String(key));
        EXPECT_TRUE(isFactory(factory.get())) << key;
    }
}

TEST_F(CFactoryTableTest, TheDialogFactoriesMakeTheSystemDialogs) {
    win32ui::test::CScriptedDialogResponder responder;
    win32ui::setDialogResponder(&responder);
    P<IBase> fileFactory = windowSystem->getCoreWindowFactory(String(kFileDialogFactory));
    P<IBase> folderFactory = windowSystem->getCoreWindowFactory(String(kFolderDialogFactory));
    P<IBase> boxFactory = windowSystem->getCoreWindowFactory(String(kMessageBoxFactory));
    auto* files = query<IFileDialogFactory>(fileFactory.get());
    auto* folders = query<IFolderDialogFactory>(folderFactory.get());
    auto* boxes = query<IMessageBoxFactory>(boxFactory.get());
    ASSERT_TRUE(files && folders && boxes);
    EXPECT_TRUE(files->create(0, 0, nullptr, String(""), nullptr));
    EXPECT_TRUE(folders->create(String("title")));
    EXPECT_TRUE(boxes->create(String("c"), String("t"), 0, 0));
    // A box without an owner is shown without one; Yes answers 2.
    responder.messageBoxAnswers = {win32ui::IDYES};
    EXPECT_EQ(2, boxes->show(nullptr, String("c"), String("t"), 1, 2));
    ASSERT_EQ(1u, responder.messageBoxRequests.size());
    EXPECT_EQ(nullptr, responder.messageBoxRequests[0].owner);
    win32ui::setDialogResponder(nullptr);
}

TEST_F(CFactoryTableTest, AnUnknownKeyIsRefusedWithTheKeyInTheText) {
    // Keys are compared exactly: a registered key in other case is unknown.
    for (const char* key : {"peru.gui.CoreNoSuchFactory", "peru.gui.corebuttonfactory", ""}) {
        try {
            windowSystem->getCoreWindowFactory(String(key));
            ADD_FAILURE() << key;
        } catch (const CNoSuchObjectError& error) {
            EXPECT_EQ("No core window factory of type " + std::string(key) + " was found.",
                      std::string(error.what()));
        }
        EXPECT_FALSE(windowSystem->findCoreWindowFactory(String(key))) << key;
    }
}

TEST_F(CFactoryTableTest, BothFrameFactoriesMakeTheirFramesOnTheDefaultSystem) {
    // Without a window system of its own a frame asks the "default" one.
    P<CFrameWindow> frame = newObject<CFrameWindow>(0, String("frame"), nullptr, nullptr, nullptr);
    P<CTestModalFrame> modal = newObject<CTestModalFrame>(0, windowSystem.get(), frame.get());
    struct SFrame {
        CFrameWindow* window;
        bool (*isProduct)(IBase*);
    };
    for (const SFrame& each : {SFrame{frame.get(), isA<ICoreFrameWindow>},
                               SFrame{modal.get(), isA<ICoreModalFrameWindow>}}) {
        ASSERT_TRUE(each.window->hasCoreWindow());
        EXPECT_EQ(static_cast<IWindowSystem*>(windowSystem.get()),
                  each.window->getEffectiveWindowSystem().get());
        EXPECT_TRUE(each.isProduct(each.window->getNativeWindow().get()));
    }
    modal->unrealize();
    frame->unrealize();
    EXPECT_FALSE(frame->hasCoreWindow());
    frame->realize();
    EXPECT_TRUE(isA<ICoreFrameWindow>(frame->getNativeWindow().get()));
    modal->realize();
    EXPECT_TRUE(isA<ICoreModalFrameWindow>(modal->getNativeWindow().get()));
    modal->unrealize();
    frame->unrealize();
}

class CMenuPeer : public CObject, public virtual IMenuModel {
public:
    explicit CMenuPeer(IMenuModel* parent) : parent(parent) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    P<IBase> getCoreMenu() override { return core; }
    int32_t indexOf(IMenuElement* element) override {
        auto found = std::find(elements.begin(), elements.end(), element);
        return found == elements.end() ? -1 : int32_t(found - elements.begin());
    }
    String getText() override { return String("menu"); }
    P<IWindow> getWindow() override { return nullptr; }
    IMenuModel* parent;
    std::vector<IMenuElement*> elements;
    P<IBase> core;
};

class CMenuItemPeer : public CObject, public virtual IMenuItemModel {
public:
    explicit CMenuItemPeer(IMenuModel* parent) : parent(parent) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    String getText() override { return String("item"); }
    P<IBase> getImage() override { return nullptr; }
    bool isChecked() override { return false; }
    int32_t activate() override { return 1; }
    IMenuModel* parent;
};

class CSeparatorPeer : public CObject, public virtual IMenuElement {
public:
    explicit CSeparatorPeer(IMenuModel* parent) : parent(parent) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    IMenuModel* parent;
};

TEST_F(CFactoryTableTest, EveryMenuFactoryMakesItsElementUnderItsParent) {
    const int liveMenus = win32ui::test::getLiveMenuCount();
    auto factory = [&](const char* key) { return windowSystem->getCoreWindowFactory(String(key)); };
    {
        P<CMenuPeer> bar = newObject<CMenuPeer>(nullptr);
        bar->core =
            cast<ICoreWindowMenuFactory>(factory(kCoreWindowMenuFactory).get())->create(bar.get());
        P<CMenuPeer> popup = newObject<CMenuPeer>(nullptr);
        popup->core =
            cast<ICorePopupMenuFactory>(factory(kCorePopupMenuFactory).get())->create(popup.get());
        P<CMenuPeer> sub = newObject<CMenuPeer>(popup.get());
        popup->elements.push_back(sub.get());
        sub->core =
            cast<ICoreSubMenuFactory>(factory(kCoreSubMenuFactory).get())->create(sub.get());
        P<CMenuItemPeer> item = newObject<CMenuItemPeer>(sub.get());
        sub->elements.push_back(item.get());
        P<ICoreMenuItem> itemCore =
            cast<ICoreMenuItemFactory>(factory(kCoreMenuItemFactory).get())->create(item.get());
        P<CSeparatorPeer> separator = newObject<CSeparatorPeer>(sub.get());
        sub->elements.push_back(separator.get());
        P<ICoreMenuSeparator> separatorCore =
            cast<ICoreMenuSeparatorFactory>(factory(kCoreMenuSeparatorFactory).get())
                ->create(separator.get());

        EXPECT_TRUE(isA<ICoreWindowMenu>(bar->core.get()));
        EXPECT_TRUE(isA<ICorePopupMenu>(popup->core.get()));
        EXPECT_TRUE(isA<ICoreSubMenu>(sub->core.get()));
        EXPECT_TRUE(itemCore && separatorCore);
        // The menus are traced back to their models through this system.
        for (CMenuPeer* menu : {bar.get(), popup.get(), sub.get()}) {
            win32ui::HMENU handle = cast<IWin32CoreMenu>(menu->core.get())->getHandle();
            EXPECT_EQ(static_cast<IMenuModel*>(menu), windowSystem->findMenuRecord(handle).get());
        }
        EXPECT_EQ(2, win32ui::GetMenuItemCount(cast<IWin32CoreMenu>(sub->core.get())->getHandle()));

        // Children leave before their parents, as the menu model does.
        separatorCore = nullptr;
        sub->elements.pop_back();
        itemCore = nullptr;
        sub->elements.pop_back();
        sub->core = nullptr;
        popup->elements.pop_back();
        popup->core = nullptr;
        bar->core = nullptr;
    }
    EXPECT_EQ(liveMenus, win32ui::test::getLiveMenuCount());
}

}  // namespace
}  // namespace peru::gui::win32::testing
