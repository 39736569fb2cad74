// The main window's menu bar: the entries and ids of every menu, with no
// internet-services items and with many (a fake library lists them), item
// 203 reaching the problem report, and ids that would reach other commands
// left out.
#include "med/main_window/main_menu_bar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "med/inet/fake_zunet.h"
#include "med/inet/tlm_inet_manager.h"
#include "support/gui_app.h"

namespace med {
namespace {

/// The items the fake library lists, per menu: (id, text).
std::vector<std::pair<int, std::wstring>> g_items[3];

/// "id:label" of every entry ("-" for a separator).
std::vector<std::string> entries(wxMenu* menu) {
    std::vector<std::string> out;
    // GetItemLabelText drops mnemonics and the accelerator part, so an entry is compared by its
    // plain words: New with id 6245 becomes "6245:New".
    for (wxMenuItem* item : menu->GetMenuItems())
        out.push_back(item->IsSeparator() ? "-"
                                          : std::to_string(item->GetId()) + ":" +
                                                item->GetItemLabelText().ToStdString());
    return out;
}

// GetMenuLabel, unlike the label text used in entries(), keeps the mnemonic sign, which is why the
// expected titles read "&File" and "&?".
std::vector<std::string> titles(wxMenuBar* bar) {
    std::vector<std::string> out;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        out.push_back(bar->GetMenuLabel(i).ToStdString());
    return out;
}

// The lists in g_items are the fixture's input. A test fills them first and then calls build(), so
// that the table's functions report them when the menus are made.
class MainMenuBarTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The lists are globals because the lambdas below capture nothing. Clearing them here
        // keeps one test's items out of the next test's menus.
        for (auto& list : g_items)
            list.clear();
        tlm_manager2::SZunetEntryPoints table = med_test::fakeZunetEntryPoints();
        // The menu number indexes g_items directly, so it has to be 0, 1 or 2. In the tests list 0
        // ends up under Settings, 1 under MyTolmerra and 2 under the help menu.
        table.getMenuItemsCount = [](int32_t menu) { return int32_t(g_items[menu].size()); };
        table.getMenuItemsId = [](int32_t menu, int32_t index) {
            return int32_t(g_items[menu].at(size_t(index)).first);
        };
        table.getMenuItemsText = [](int32_t menu, int32_t index) {
            return med_test::wideCopy(g_items[menu].at(size_t(index)).second);
        };
        table.getMenuItemsImagePng = [](int32_t, int32_t) { return med_test::wideCopy(L""); };
        m_manager = peru::newObject<tlm_manager2::CTlmInetManager>(
            nullptr, u"Tolmerra Lumivista 3", u"0866", u"3.0.6", u"", u"key", u"en-US", u"/x",
            false, table);
        m_sources.produceLabel = "Produce";
        m_sources.inetManager = m_manager.get();
    }
    // The bar is never attached to a frame, so no window deletes it and the fixture has to.
    // Deleting the bar also deletes its menus.
    void TearDown() override { delete m_bar.menuBar; }

    // The result is kept in m_bar for TearDown, and the returned copy holds the same pointers.
    // Call it once per test, since a second call would overwrite the only pointer TearDown
    // deletes.
    SMainMenuBar build() {
        m_bar = buildMainMenuBar(m_sources);
        return m_bar;
    }

    peru::P<tlm_manager2::CTlmInetManager> m_manager;
    SMainMenuBarSources m_sources;
    SMainMenuBar m_bar;
};

TEST_F(MainMenuBarTest, MenusWithoutInternetItems) {
    const SMainMenuBar bar = build();
    EXPECT_EQ(titles(bar.menuBar), (std::vector<std::string>{"&File", "&Edit", "&Insert",
                                                             "&Element", "&View", "Settings",
                                                             "&?"}));
    EXPECT_EQ(entries(bar.menuBar->GetMenu(0)),
              (std::vector<std::string>{"6245:New", "-", "6246:Load project", "6247:Save project",
                                        "6248:Save project as...", "-", "6251:Produce", "-",
                                        "5006:Quit"}));
    // GetAccel creates a new entry that belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<wxAcceleratorEntry> quitKey(
        bar.menuBar->FindItem(5006)->GetAccel());
    ASSERT_TRUE(quitKey);
    EXPECT_EQ(wxACCEL_CTRL, quitKey->GetFlags());
    EXPECT_EQ('Q', quitKey->GetKeyCode());
    ASSERT_TRUE(bar.produceItem);
    EXPECT_EQ(bar.produceItem->GetId(), 6251);
    EXPECT_EQ(entries(bar.menuBar->GetMenu(5)),
              (std::vector<std::string>{"6546:Common", "-", "6540:Language"}));
    EXPECT_EQ(entries(bar.menuBar->GetMenu(6)),
              (std::vector<std::string>{"6237:Contents", "-", "6542:About.."}));
    // Without an editor its four menus stay empty.
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(bar.menuBar->GetMenu(i)->GetMenuItemCount(), 0u) << i;
}

TEST_F(MainMenuBarTest, ManyInternetItemsInTheirMenus) {
    for (int i = 1; i <= 100; ++i)
        g_items[0].push_back({i, L"Service " + std::to_wstring(i)});
    // Id 0 becomes a separator. Ordinary ids are shifted by 6338, so News with id 5 becomes
    // command 6343, while 203 goes to the fixed command 6541.
    g_items[1] = {{5, L"News"}, {0, L""}, {203, L"Report a problem"}, {150, L"Out of range"}};
    g_items[2] = {{7, L"Tutorials"}};
    const SMainMenuBar bar = build();
    EXPECT_EQ(titles(bar.menuBar), (std::vector<std::string>{"&File", "&Edit", "&Insert",
                                                             "&Element", "&View", "Settings",
                                                             "&MyTolmerra", "&?"}));
    const std::vector<std::string> settings = entries(bar.menuBar->GetMenu(5));
    // Three fixed entries, one separator and 100 services make 104, so the services fill the
    // indexes 4 to 103.
    ASSERT_EQ(settings.size(), 104u);
    EXPECT_EQ(settings[3], "-");
    EXPECT_EQ(settings[4], "6339:Service 1");
    EXPECT_EQ(settings[103], "6438:Service 100");
    // 203 is the problem report; 150 would be a transition item and is left out.
    EXPECT_EQ(entries(bar.menuBar->GetMenu(6)),
              (std::vector<std::string>{"6343:News", "-", "6541:Report a problem"}));
    EXPECT_EQ(entries(bar.menuBar->GetMenu(7)),
              (std::vector<std::string>{"6237:Contents", "-", "6345:Tutorials", "-",
                                        "6542:About.."}));
}

// Both edges of each accepted range are tried: 0 to 100 and 202 to 204 are added, while their
// neighbours -1, 101, 201 and 205 are refused. The icon path names no real file, which must not
// keep an item out.
TEST_F(MainMenuBarTest, InternetItemIds) {
    wxMenu menu;
    struct SCase {
        int id;
        bool added;
    } const cases[] = {{0, true},    {1, true},     {100, true},  {101, false}, {201, false},
                       {202, true},  {203, true},   {204, true},  {205, false}, {-1, false}};
    for (const SCase& c : cases)
        EXPECT_EQ(appendInternetMenuItem(&menu, c.id, "x", "/no/such/icon.png"), c.added) << c.id;
    // Six rows expect true, and the separator made by id 0 counts as an item too. A refused id
    // must leave nothing behind in the menu.
    EXPECT_EQ(menu.GetMenuItemCount(), 6u);
}

}  // namespace
}  // namespace med
