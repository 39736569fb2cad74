// Tests of the folder tree's commands: the context menu driven by real
// right clicks, adding and removing favourites with the name prompt
// answered by xdotool, the double click, connecting remote file systems
// (with the real error box once), the real menu used once as a person
// would, and following folders entered, created and renamed in the list.
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "folder_tree_fixture.h"
#include "peru/array.h"
#include "peru/localize.h"
#include "peru/xml_value_store.h"
#include "support/answer_box.h"
#include "support/outside_tool.h"

namespace common::components::wx {
namespace files_folders_tree_ctrl_commands_test {
namespace {

namespace fs = std::filesystem;
using peru::IURI;
using peru::P;
using peru::String;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;
using tree_testing::CRemoteRootedFileSystem;
using tree_testing::textOf;

// The ids of the tree's own menu entries. The tests send them as commands and compare them with
// the recorded menus, so they have to match the tree's.
constexpr int kAddToFavorites = 7010;
constexpr int kRemoveFromFavorites = 7011;

/// Notes when an event of one type reaches a window, and lets it go on.
class CEventSeen : public wxEventFilter {
public:
    // Filters are global to the program and kept as plain pointers, so the destructor must take
    // this one out again. Keep the object on the stack around the click it watches.
    CEventSeen(wxWindow* window, wxEventType type) : m_window(window), m_type(type) {
        wxEvtHandler::AddFilter(this);
    }
    ~CEventSeen() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        // A filter is shown the events of other windows too, hence the check of the sender.
        if (event.GetEventType() == m_type && event.GetEventObject() == m_window)
            seen = true;
        // Lets the event go on to its normal handlers; any other answer would end its processing
        // here.
        return Event_Skip;
    }
    bool seen = false;

private:
    wxWindow* m_window;
    wxEventType m_type;
};

// Drives the tree with real pointer input or with menu commands sent directly, over temporary
// folders. The item ids below are filled by showWithFavorites and hold until the tree is next
// rebuilt.
class CFolderTreeCommandsTest : public tree_testing::CFolderTreeTest {
protected:
    /// "Local" rooted at top (folders a, b, c) and favourites of b and c.
    void showWithFavorites() {
        for (const char* name : {"top/a/inner", "top/b", "top/c"})
            folder(name);
        add("Local", rooted({temp.path("top")}));
        P<peru::IValueStore> store = peru::newObject<peru::CXmlValueStore>(
            *peru::win32::toFileURI(temp.path("fav.xml"), false));
        // Stored before the tree gets the store. The tests count on b and c being the only
        // favourites, such as the 2 expected after a cancelled prompt.
        store->setBool(u"firststart", false);
        tree->addFavoritesFileSystem(String("Favorites"), store);
        favorites = tree->getFavorites();
        ASSERT_TRUE(favorites->addFavoriteFolder(uri("top/b").get()));
        ASSERT_TRUE(favorites->addFavoriteFolder(uri("top/c").get()));
        // The two favourites went straight into the file system, past the tree. Adding another
        // file system, here one without roots, rebuilds the tree and so gives them items.
        tree->addFileSystem(String("rebuild"), rooted({}), icons, false);
        // Looked up only after the rebuild, which replaces the items.
        favoritesItem = child(tree->GetRootItem(), "Favorites");
        local = child(tree->GetRootItem(), "Local");
        ASSERT_TRUE(favoritesItem.IsOk() && local.IsOk());
        topItem = child(local, "top");
        // Asking for the labels fills the item, so that a, b and c can be found as its children.
        childLabels(topItem);
    }
    /// A real right or double click in the middle of the item's label.
    void clickOn(const wxTreeItemId& item, bool doubleClick = false) {
        // The tree places its items when it is idle.
        runMainLoopFor(std::chrono::milliseconds(100));
        wxRect rect;
        // Limited to the label, so the middle is neither on the expand button nor on the icon. It
        // fails for an item that is not visible, and the assertion then leaves this helper only,
        // not the test.
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true));
        clickAt(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2), doubleClick);
    }
    void clickAt(const wxPoint& client, bool doubleClick) {
        wxUIActionSimulator input;
        // The pointer moves first and the loop runs, so the tree has seen it arrive before the
        // button goes down.
        input.MouseMove(tree->ClientToScreen(client));
        runMainLoopFor(std::chrono::milliseconds(50));
        // A busy machine may deliver the click long after any fixed wait: the
        // click is done once the event the tree answers has reached it (the
        // press for the context menu, which holds the pointer from then on).
        CEventSeen last(tree, doubleClick ? wxEVT_LEFT_DCLICK : wxEVT_RIGHT_DOWN);
        if (doubleClick)
            input.MouseDblClick();
        else
            input.MouseClick(wxMOUSE_BTN_RIGHT);
        // The 30 seconds are only an upper limit; the wait ends as soon as the event is seen.
        EXPECT_TRUE(runMainLoopUntil([&last] { return last.seen; }, std::chrono::seconds(30)))
            << "the click never reached the tree";
        // The filter notes the event before the tree's handlers run, so this gives them time to
        // select, show a menu or connect.
        runMainLoopFor(std::chrono::milliseconds(200));
    }
    // Sends a menu command without a menu. The handler runs inside this call, so with a prompt it
    // returns only once the prompt is closed; whatever answers the prompt must be set up before.
    void command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(tree);
        tree->ProcessWindowEvent(event);
    }
    /// Clicks the Cancel button of the modal dialog with xdotool each second
    /// while one shows, until `stopClickingCancel`: a click that comes before
    /// the dialog takes the pointer is lost, and the next one closes it.
    void clickCancelOfNextDialog() {
        // A timer works here because the modal dialog runs its own event loop, while the test
        // itself is held up in the call that opened the dialog.
        m_dialogWatch.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                wxWindow* cancel = dialog ? dialog->FindWindow(wxID_CANCEL) : nullptr;
                // Passes over windows that are not dialogs, dialogs without a Cancel button, and
                // those not yet modal or visible, which could not take the click.
                if (!cancel || !dialog->IsModal() || !cancel->IsShownOnScreen())
                    continue;
                // Waited for: the clicks come one after the other.
                const wxRect rect = cancel->GetScreenRect();
                // Aims at the middle of the button and pauses between move and click, so the
                // dialog has noticed the pointer. The timeout keeps a stuck tool from blocking the
                // event loop for good.
                lumi_test::runTool("timeout 10 xdotool mousemove " +
                                   std::to_string(rect.x + rect.width / 2) + " " +
                                   std::to_string(rect.y + rect.height / 2) +
                                   " sleep 0.3 click 1 >/dev/null 2>&1");
                // One dialog for each tick; the list of windows may have changed by the next.
                return;
            }
        });
        m_dialogWatch.Start(1000);
    }
    // Call it before a prompt that should be confirmed, or the watch would cancel that one as
    // well.
    void stopClickingCancel() { m_dialogWatch.Stop(); }

    P<peru::CFavoritesFileSystem> favorites;
    wxTreeItemId favoritesItem, local, topItem;

private:
    wxTimer m_dialogWatch;
};

TEST_F(CFolderTreeCommandsTest, ContextMenuOffersWhatFitsTheItem) {
    showWithFavorites();
    const std::string add = std::to_string(kAddToFavorites) + ":Add to favorites";
    const std::string remove = std::to_string(kRemoveFromFavorites) + ":Remove from favorites";
    struct SCase {
        const char* what;
        wxTreeItemId item;
        bool allow;
        // One inner list for each menu the tree made, with its entries as "id:label". So {{add}}
        // is one menu with one entry, {{}} a menu without entries, and {} no menu at all.
        std::vector<std::vector<std::string>> menus;
    };
    const SCase cases[] = {
        {"a folder of the file system", child(topItem, "a"), true, {{add}}},
        {"a favourite", child(favoritesItem, "b"), true, {{remove}}},
        {"a favourite's own folder", child(topItem, "b"), true, {{}}},
        {"a top item", local, true, {}},
        {"a listener says no", child(topItem, "a"), false, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(cases[i].item.IsOk());
        tree->menus.clear();
        listener.allowMenu = cases[i].allow;
        clickOn(cases[i].item);
        // The right click selects the item in every case, also when no menu follows.
        EXPECT_EQ(cases[i].item, tree->GetSelection());
        EXPECT_EQ(cases[i].menus, tree->menus);
    }

    // Empty space: no menu and the selection stays.
    listener.allowMenu = true;
    tree->menus.clear();
    const wxTreeItemId selected = tree->GetSelection();
    // Five pixels above the lower edge, below the few items of this tree.
    clickAt(wxPoint(tree->GetClientSize().x / 2, tree->GetClientSize().y - 5), false);
    EXPECT_TRUE(tree->menus.empty());
    EXPECT_EQ(selected, tree->GetSelection());
}

TEST_F(CFolderTreeCommandsTest, AddingAFavouriteTakesTheNameFromThePrompt) {
    showWithFavorites();
    // The command names no item, so the selected one decides which folder is added.
    tree->SelectItem(child(topItem, "a"));
    // Started before the command, which does not return while the prompt is open.
    clickCancelOfNextDialog();
    command(kAddToFavorites);
    stopClickingCancel();
    EXPECT_EQ(2, favorites->getFavorites()->getCount()) << "a cancelled prompt adds nothing";

    // Collapsed on purpose, so that the last check shows that adding opens it again.
    tree->Collapse(favoritesItem);
    {
        // Confirms the prompt with the name it proposes. The block ends the answerer with this one
        // prompt.
        const lumi_test::CWindowAnswerer confirm("^Insert Folder Name$", "Return");
        ASSERT_TRUE(confirm.started());
        command(kAddToFavorites);
    }
    EXPECT_TRUE(favorites->isURISupported(uri("top/a").get()));
    const std::vector<std::string> labels = childLabels(favoritesItem);
    ASSERT_EQ(3u, labels.size());
    // Order 0 puts it level with the first listed favourite, before c.
    const auto at = [&](const char* label) {
        // The position among the labels; a label that is missing gives 3, the size, and would fail
        // the comparison for a.
        return std::find(labels.begin(), labels.end(), label) - labels.begin();
    };
    EXPECT_LT(at("a"), at("c"));
    EXPECT_EQ(0, tree->getItemData(child(favoritesItem, "a"))->order);
    EXPECT_TRUE(tree->IsExpanded(favoritesItem));
}

TEST_F(CFolderTreeCommandsTest, APersonAddsAFavouriteThroughTheRealMenu) {
    showWithFavorites();
    // Shows the real menu and prompt rather than only recording them.
    tree->realWindows = true;
    // The menu opens at the pointer with its first item just below it. The
    // click runs to its end before the next attempt, so none comes late.
    tree->whileMenuShown = [](const wxPoint& menu) {
        lumi_test::runTool("timeout 10 xdotool mousemove " + std::to_string(menu.x + 30) + " " +
                           std::to_string(menu.y + 10) + " sleep 0.3 click 1 >/dev/null 2>&1");
    };
    // Running before the click, because the prompt opens from within the menu's command, while
    // clickOn is still at work.
    const lumi_test::CWindowAnswerer prompt("^Insert Folder Name$", "Return");
    ASSERT_TRUE(prompt.started());
    clickOn(child(topItem, "a"));
    // Menu, click and prompt take their own time, so the result is waited for rather than expected
    // at once.
    EXPECT_TRUE(runMainLoopUntil([&] { return favorites->isURISupported(uri("top/a").get()); }));
    EXPECT_TRUE(child(favoritesItem, "a").IsOk());
}

TEST_F(CFolderTreeCommandsTest, RemovingAFavouriteDeletesTheFirstMatchingItemOnly) {
    showWithFavorites();
    // A second item of the same favourite, as a stale copy would be.
    const wxTreeItemId b = child(favoritesItem, "b");
    // The tree takes ownership of the item data with AppendItem, so it is not deleted here.
    auto* copy = new CFilesFoldersTreeCtrl::CItemData(0, uri("top/b"));
    tree->AppendItem(favoritesItem, "b copy", -1, -1, copy);
    tree->SelectItem(b);
    command(kRemoveFromFavorites);
    EXPECT_FALSE(favorites->isURISupported(uri("top/b").get()));
    // Both items carried the URI of top/b. The selected first one is gone, and the later copy
    // stays behind c.
    EXPECT_EQ((std::vector<std::string>{"c", "b copy"}), childLabels(favoritesItem));
}

TEST_F(CFolderTreeCommandsTest, DoubleClickExpandsACollapsedFolder) {
    showWithFavorites();
    const wxTreeItemId a = child(topItem, "a");
    // The double click has to start from a collapsed item, or the check after it would prove
    // nothing.
    ASSERT_FALSE(tree->IsExpanded(a));
    clickOn(a, true);
    EXPECT_TRUE(tree->IsExpanded(a));
    EXPECT_EQ(std::vector<std::string>{"inner"}, childLabels(a));
}

/// A file system whose remote face is another object: the tree cannot name it.
class CDelegatingRemoteFileSystem : public tree_testing::CRootedFileSystem {
public:
    explicit CDelegatingRemoteFileSystem(std::vector<std::string> roots)
        : CRootedFileSystem(std::move(roots)),
          remote(peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{}, false)) {
        remote->raises = true;
    }
    // Answers a cast to the remote interface with another object and leaves other types to the
    // base. The tree thus connects an object that it never got under a name, and its error message
    // has an empty one. The member `remote` keeps the returned pointer valid.
    bool queryCast(const std::type_info& type, peru::IBase*& delegate,
                   peru::SCastCandidate*& candidates) override {
        if (type == typeid(peru::IRemoteFileSystem)) {
            delegate = remote.get();
            return true;
        }
        return CRootedFileSystem::queryCast(type, delegate, candidates);
    }
    P<CRemoteRootedFileSystem> remote;
};

TEST_F(CFolderTreeCommandsTest, ConnectingARemoteFileSystem) {
    folder("top/local");
    folder("far/one");
    add("Local", rooted({temp.path("top")}));
    P<CRemoteRootedFileSystem> cloud =
        peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{temp.path("far")}, false);
    add("Cloud", cloud);
    // Remote file systems are listed below a common "Online" item, not at the top level.
    const wxTreeItemId online = child(tree->GetRootItem(), "Online");
    const wxTreeItemId item = child(online, "Cloud");
    ASSERT_TRUE(item.IsOk());
    const std::string failed = "Connection failed|The remote filesystem could not establish a "
                               "connection to '%s'.\nPlease try again or contact the support of "
                               "your supplier.";
    // Puts the name in place of the %s: "Cloud" gives "connection to 'Cloud'", an empty name gives
    // "connection to ''".
    auto failure = [&](const std::string& name) {
        std::string text = failed;
        return text.replace(text.find("%s"), 2, name);
    };

    // First case: connecting raises, which gives one message and leaves the item empty.
    cloud->raises = true;
    tree->connectFileSystem(item, true);
    EXPECT_EQ(std::vector<std::string>{failure("Cloud")}, tree->messages);
    EXPECT_EQ(0u, tree->GetChildrenCount(item));
    EXPECT_EQ(tree->GetParent(), cloud->lastParent) << "the top-level window is the parent";

    tree->messages.clear();
    cloud->raises = false;
    // Second case: connecting returns 5 without raising. No message appears, but nothing is listed
    // or expanded either.
    cloud->answer = 5;
    tree->connectFileSystem(item, true);
    EXPECT_TRUE(tree->messages.empty());
    EXPECT_EQ(0u, tree->GetChildrenCount(item));
    EXPECT_FALSE(tree->IsExpanded(item));

    // A double click connects and lists.
    cloud->answer = 0;
    clickOn(item, true);
    // The raising attempt, the one answered with 5 and this one: a failed connect does not keep
    // the tree from trying again.
    EXPECT_EQ(3, cloud->connects);
    EXPECT_EQ(std::vector<std::string>{"far"}, childLabels(item));
    EXPECT_TRUE(tree->IsExpanded(item));

    // A translation may name the file system more than once.
    const String key(u"common.components.wx.CFilesFoldersTreeCtrl.connectFileSystem.message");
    // The localizer is shared by the whole program, so the text is set for one call only and taken
    // back right after it, before any check. The null string brings back the default text, which
    // the last case below expects again.
    peru::getStringLocalizer()->setText(key, u"%REMOTEFILESYSTEM% / %REMOTEFILESYSTEM%");
    tree->messages.clear();
    P<CRemoteRootedFileSystem> again =
        peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{}, false);
    again->raises = true;
    add("Again", again);
    // The items are looked up anew, since adding a file system rebuilds the tree.
    tree->connectFileSystem(child(child(tree->GetRootItem(), "Online"), "Again"), false);
    peru::getStringLocalizer()->setText(key, String(peru::SNull()));
    EXPECT_EQ(std::vector<std::string>{"Connection failed|Again / Again"}, tree->messages);

    P<CDelegatingRemoteFileSystem> hidden =
        peru::newObject<CDelegatingRemoteFileSystem>(std::vector<std::string>{});
    add("Hidden", hidden);
    tree->messages.clear();
    tree->connectFileSystem(child(child(tree->GetRootItem(), "Online"), "Hidden"), false);
    EXPECT_EQ(std::vector<std::string>{failure("")}, tree->messages);
}

TEST_F(CFolderTreeCommandsTest, AConnectionErrorShowsARealMessageBox) {
    P<CRemoteRootedFileSystem> cloud =
        peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{}, false);
    cloud->raises = true;
    add("Local", rooted({folder("top")}));
    add("Cloud", cloud);
    tree->realWindows = true;
    const lumi_test::CWindowAnswerer box("^Connection failed$", "Return");
    ASSERT_TRUE(box.started());
    // The call blocks while the box is open, so the time it took shows whether the answerer closed
    // it. The limit is generous for slow machines.
    const auto started = std::chrono::steady_clock::now();
    // Returns once the box is answered.
    tree->connectFileSystem(child(child(tree->GetRootItem(), "Online"), "Cloud"), true);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
    // The message is recorded in real mode too, and a single entry means that a single box was
    // shown.
    EXPECT_EQ(1u, tree->messages.size());
}

TEST_F(CFolderTreeCommandsTest, FollowsFoldersEnteredAndCreatedInTheList) {
    for (const char* name : {"top/open/b", "top/open/c", "top/closed/x"})
        folder(name);
    add("Local", rooted({temp.path("top")}));
    const wxTreeItemId top = child(tree->GetRootItem(), "top");
    const wxTreeItemId open = child(top, "open");
    // Fills "open" but not "closed": the two take a new folder in different ways below.
    childLabels(open);

    tree->folderEntered(uri("top/closed").get());
    EXPECT_EQ(textOf(uri("top/closed").get()), selectedText());
    tree->navigate(nullptr, nullptr, uri("top/open/c").get());
    EXPECT_EQ(textOf(uri("top/open/c").get()), selectedText());
    // No such folder exists, so the selection stays on the one before.
    tree->folderEntered(uri("top/nowhere").get());
    EXPECT_EQ(textOf(uri("top/open/c").get()), selectedText());

    folder("top/open/a");
    tree->folderCreated(uri("top/open/a").get());
    // The new item goes to the end, not to its place in the alphabet.
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), childLabels(open));
    const CFilesFoldersTreeCtrl::CItemData* created = tree->getItemData(child(open, "a"));
    EXPECT_EQ(textOf(uri("top/open/a").get()), textOf(created->uri.get()));
    // Not read yet, so its own sub-folders are only looked up when they are needed.
    EXPECT_FALSE(created->populated);

    const wxTreeItemId closed = child(top, "closed");
    folder("top/closed/y");
    tree->folderCreated(uri("top/closed/y").get());
    // An item that was never filled gets no child for the new folder. Had it got y alone, it might
    // pass for filled and x would be missed; filling it later finds both on disk.
    EXPECT_EQ(0u, tree->GetChildrenCount(closed));
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), childLabels(closed));
}

TEST_F(CFolderTreeCommandsTest, FollowsFoldersRenamedInTheList) {
    for (const char* name : {"top/old/kid", "top/other"})
        folder(name);
    temp.write("top/file.txt", "x");
    add("Local", rooted({temp.path("top")}));
    const wxTreeItemId top = child(tree->GetRootItem(), "top");
    childLabels(top);
    const wxTreeItemId item = child(top, "old");
    // Marks the folder as checked, both on its item and by URI in the parent's entries. The rename
    // has to carry the second over, or the parent would go on naming a folder that is gone.
    tree->getItemData(item)->checkState = 1;
    peru::IArray* parentEntries = tree->getItemData(top)->checkedEntries.get();
    parentEntries->add(uri("top/old").get());

    // The tree is only told of a rename, so the folder must already have its new name on disk when
    // the tree reads it again.
    fs::rename(temp.path("top/old"), temp.path("top/new"));
    tree->entryRenamed(uri("top/old").get(), uri("top/new").get());
    EXPECT_EQ("old", tree->GetItemText(item).utf8_string()) << "handled from the event loop";
    EXPECT_TRUE(runMainLoopUntil([&] { return tree->GetItemText(item) == "new"; }));
    EXPECT_EQ(textOf(uri("top/new").get()), textOf(tree->getItemData(item)->uri.get()));
    EXPECT_TRUE(tree->IsExpanded(item));
    ASSERT_EQ(std::vector<std::string>{"kid"}, childLabels(item));
    // The child too has a URI below the new name; one left over from before would point to
    // top/old/kid.
    EXPECT_EQ(textOf(uri("top/new/kid").get()),
              textOf(tree->getItemData(child(item, "kid"))->uri.get()));
    // Still one entry: the old URI was replaced, not joined by the new one.
    ASSERT_EQ(1, parentEntries->getCount());
    EXPECT_EQ(textOf(uri("top/new").get()), textOf(peru::cast<IURI>(parentEntries->get(0))));

    // A file has no item; a folder whose item went with a rebuild neither.
    fs::rename(temp.path("top/file.txt"), temp.path("top/file2.txt"));
    tree->entryRenamed(uri("top/file.txt", false).get(), uri("top/file2.txt", false).get());
    fs::rename(temp.path("top/other"), temp.path("top/moved"));
    tree->entryRenamed(uri("top/other").get(), uri("top/moved").get());
    // Rebuilds the tree while the two renames still wait in the event loop, so their items are
    // gone when they are handled in the next line.
    add("rebuild", rooted({}));
    runMainLoopFor(std::chrono::milliseconds(200));
    const wxTreeItemId rebuilt = child(child(tree->GetRootItem(), "Local"), "top");
    // The names come from the disk, so the rebuilt tree shows both renames. The renamed file is
    // not among them, as the tree lists folders only.
    EXPECT_EQ((std::vector<std::string>{"moved", "new"}), childLabels(rebuilt));
}

}  // namespace
}  // namespace files_folders_tree_ctrl_commands_test
}  // namespace common::components::wx
