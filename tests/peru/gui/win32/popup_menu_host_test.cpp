// A core popup menu under the wx host, under Xvfb: the menu shows as a GTK
// menu, and keys typed into it (xdotool) choose the item that runs.
#include "peru/gui/win32/core_menu_item.h"
#include "peru/gui/win32/core_top_level_menu.h"

#include <gtk/gtk.h>
#include <wx/timer.h>

#include "host_fixture.h"
#include "peru/gui/i_menu_item_model.h"
#include "support/outside_tool.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

// Shows a two-item core popup menu and drives it by keyboard, to check which item's activate runs
// and that showPopup hands back its value. Each core is made from its model and then held by it.
// Since showPopup returns only once the menu is done, a timer started beforehand types the keys
// from within the menu's loop. The popup lists its items by raw pointer, so the test's own item
// list has to keep them alive.
class CPopupModel : public CObject, public virtual IMenuModel {
public:
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return nullptr; }
    P<IBase> getCoreMenu() override { return core; }
    int32_t indexOf(IMenuElement* element) override {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == element)
                return int32_t(i);
        return -1;
    }
    String getText() override { return String("popup"); }
    P<IWindow> getWindow() override { return nullptr; }
    std::vector<IMenuElement*> elements;
    P<IBase> core;
};

class CPopupItem : public CObject, public virtual IMenuItemModel {
public:
    CPopupItem(String text, IMenuModel* parent) : text(std::move(text)), parent(parent) {}
    bool isEnabled() override { return true; }
    P<IMenuModel> getParent() override { return P<IMenuModel>(parent); }
    String getText() override { return text; }
    P<IBase> getImage() override { return nullptr; }
    bool isChecked() override { return false; }
    // The first call gives 41 and a second would give 42, so the number shows that an item ran and
    // how often.
    int32_t activate() override { return ++activations + 40; }
    String text;
    IMenuModel* parent;
    int32_t activations = 0;
    P<IBase> core;
};

/// Types keys once a menu holds the GTK grab, polling from inside the
/// menu's own loop.
class CMenuTyper : public wxTimer {
public:
    explicit CMenuTyper(std::string keys) : m_keys(std::move(keys)) {}
    void Notify() override {
        if (!gtk_grab_get_current() || m_typed)
            return;
        // Set before the tool runs, so that a later tick under the same grab types nothing more.
        m_typed = true;
        lumi_test::runTool("xdotool key " + m_keys);
    }

private:
    std::string m_keys;
    bool m_typed = false;
};

class CPopupMenuHostTest : public testing::CHostFixture {};

TEST_F(CPopupMenuHostTest, KeysInTheShownMenuChooseTheItemThatRuns) {
    P<testing::CTestWindow> top = newObject<testing::CTestWindow>(system.get());
    top->style = WS_POPUP | WS_VISIBLE;
    top->initialRect = RECT{100, 100, 400, 300};
    top->realizeTopLevel();
    ASSERT_NE(wxPoint(-1, -1), settledOrigin(top->hwnd));

    P<CPopupModel> popup = newObject<CPopupModel>();
    popup->core = CCorePopupMenu::create(popup.get(), system.get());
    std::vector<P<CPopupItem>> items;
    for (const char* text : {"First", "Second"}) {
        P<CPopupItem> item = newObject<CPopupItem>(String(text), popup.get());
        // Listed before its core is made, so indexOf already finds the item while create runs.
        popup->elements.push_back(item.get());
        item->core = CCoreMenuItem::create(item.get());
        items.push_back(item);
    }
    // The first Down selects First, the second moves on to Second, and Return runs it.
    CMenuTyper typer("Down Down Return");
    typer.Start(50);
    int32_t result = query<ICorePopupMenu>(popup->core.get())->showPopup(top.get(), CPoint{20, 20});
    typer.Stop();
    EXPECT_EQ(41, result);
    EXPECT_EQ(0, items[0]->activations);
    EXPECT_EQ(1, items[1]->activations);
    // Last item first: each core is released while its item is still the last element, so the
    // indexes of the others never shift. The popup's own core goes after those of its items.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        (*item)->core = nullptr;
        popup->elements.pop_back();
    }
    popup->core = nullptr;
}

}  // namespace
}  // namespace peru::gui::win32
