// Tests of the folder tree over the platform's file system and fakes built
// on it: the top items for one and several file systems and "Online",
// lazy listing and sorting, finding folders, the delayed publishing of the
// selection, volume changes from another thread, listing errors, link
// loops, names that are not UTF-8 and the icon cache.
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "common/components/wx/i_quick_file_system_navigator_item.h"
#include "folder_tree_fixture.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/i_log.h"
#include "peru/i_remote_file_system.h"
#include "peru/log_manager.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"
#include "peru/xml_value_store.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/pinned_home.h"
#include "support/temp_folder.h"

namespace common::components::wx {
namespace files_folders_tree_ctrl_test {
namespace {

namespace fs = std::filesystem;
using peru::IURI;
using peru::P;
using peru::String;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

using tree_testing::CRemoteRootedFileSystem;
using tree_testing::CRootedFileSystem;

// A null URI comes back as "<null>", so a missing selection fails a comparison with readable text
// instead of crashing.
std::string treeTextOf(const IURI* uri) { return tree_testing::textOf(uri); }

/// The process-wide icon factory, counting loads per icon URI.
class CCountingIconFactory : public peru::CObject, public virtual peru::IIconFactory {
public:
    // The count goes up before the real factory is asked, so a load that raises is counted too.
    // The real factory still supplies the icon, which leaves the tree's behaviour unchanged.
    P<peru::IIcon> loadIcon(const IURI* uri) override {
        ++loads[treeTextOf(uri)];
        return peru::getIconFactory()->loadIcon(uri);
    }
    P<IURI> getStandardIconURI(int32_t id) override {
        return peru::getIconFactory()->getStandardIconURI(id);
    }
    P<IURI> createEmbeddedIconURI(const uint8_t* firstRow, int32_t stride,
                                  int32_t height) override {
        return peru::getIconFactory()->createEmbeddedIconURI(firstRow, stride, height);
    }
    // Keyed by the URI's text. An entry appears on the first load, so the size of the map is the
    // number of different icons asked for.
    std::map<std::string, int> loads;
};

/// Keeps the error lines of one log component.
class CRecordingLog : public peru::CObject, public virtual peru::ILog {
public:
    void setFormat(const String&, const String&) override {}
    void setMinimumLevel(int32_t) override {}
    int32_t getMinimumLevel() override { return 0; }
    // Level, component and time are dropped. The other log methods forward here, so lines of each
    // level land in one list and a count of lines covers them all.
    void log(int32_t, const String&, const String& text, int64_t) override {
        lines.push_back(peru::win32::toUTF8Bytes(text));
    }
    void logDebug(const String&, const String& text) override { log(0, String(), text, 0); }
    void logInfo(const String&, const String& text) override { log(1, String(), text, 0); }
    void logWarning(const String&, const String& text) override { log(2, String(), text, 0); }
    void logError(const String&, const String& text) override { log(3, String(), text, 0); }
    void logErrorObject(const String&, const peru::CException& error) override {
        log(3, String(), error.getText(), 0);
    }
    std::vector<std::string> lines;
};

using CFilesFoldersTreeCtrlTest = tree_testing::CFolderTreeTest;

TEST_F(CFilesFoldersTreeCtrlTest, TopItemsFollowTheNumberAndKindOfFileSystems) {
    // "b" comes first on purpose: sorted roots would read "a", "b", so the check below can tell
    // the given order from sorting.
    const std::string b = folder("b"), a = folder("a");
    folder("a/inner");
    const wxTreeItemId root = [&] {
        add("Local", rooted({b, a}));
        return tree->GetRootItem();
    }();
    // One file system: its roots at the top, in its order.
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), childLabels(tree->GetRootItem()));
    EXPECT_FALSE(tree->hasRemoteFileSystem());
    (void)root;

    // Two: a bold top item for each.
    add("Second", rooted({a}));
    std::vector<std::string> top = childLabels(tree->GetRootItem());
    ASSERT_EQ((std::vector<std::string>{"Local", "Second"}), top);
    // Looked up after the second add, because the top level now holds file systems where it held
    // roots. `child` gives an invalid item for a missing label, hence the ASSERT before it.
    wxTreeItemId local = child(tree->GetRootItem(), "Local");
    EXPECT_TRUE(tree->IsBold(local));
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), childLabels(local));

    // Remote ones go under "Online", last; a connected one is listed, one
    // that is not stays closed with its expand button.
    add("Cloud", peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{a}, true));
    add("Away", peru::newObject<CRemoteRootedFileSystem>(std::vector<std::string>{a}, false));
    top = childLabels(tree->GetRootItem());
    ASSERT_EQ((std::vector<std::string>{"Local", "Second", "Online"}), top);
    wxTreeItemId online = child(tree->GetRootItem(), "Online");
    EXPECT_TRUE(tree->IsBold(online));
    EXPECT_EQ((std::vector<std::string>{"Cloud", "Away"}), childLabels(online));
    EXPECT_FALSE(tree->IsBold(child(online, "Cloud")));
    EXPECT_EQ(std::vector<std::string>{"a"}, childLabels(child(online, "Cloud")));
    wxTreeItemId away = child(online, "Away");
    // `childLabels` would expand this item, so it is not used here. The expand button has to show
    // while there are still no items below it.
    EXPECT_TRUE(tree->ItemHasChildren(away));
    EXPECT_EQ(0u, tree->GetChildrenCount(away));

    // Selecting "Online" publishes nothing.
    listener.calls.clear();
    tree->SelectItem(online);
    // Longer than the 400 ms publishing delay, so a selection that was going to be published would
    // have arrived. `published` leaves out the empty folder told at each change.
    runMainLoopFor(std::chrono::milliseconds(600));
    EXPECT_TRUE(listener.published().empty());

    // The icon factory must be the one the file system came with.
    P<CCountingIconFactory> other = peru::newObject<CCountingIconFactory>();
    P<CRootedFileSystem> third = rooted({a});
    // With true as the last argument the new file system replaces those added before: once "Third"
    // is removed below, nothing is left in the tree.
    tree->addFileSystem(String("Third"), third, icons, true);
    try {
        tree->removeFileSystem(third.get(), other.get());
        // Reached only when the call does not raise.
        ADD_FAILURE() << "a wrong icon factory was accepted";
    } catch (const peru::CError& error) {
        EXPECT_EQ("icon factory is invalid for this filesystem",
                  peru::win32::toUTF8Bytes(error.getText()));
    }
    // The refused removal must leave the tree as it was.
    EXPECT_EQ("Third", childLabels(tree->GetRootItem()).at(0));
    tree->removeFileSystem(third.get(), icons.get());
    EXPECT_EQ(0u, tree->GetCount());
}

TEST_F(CFilesFoldersTreeCtrlTest, ThePlatformFileSystemShowsItsShellFoldersInTheirOrder) {
    lumi_test::CPinnedHome home;
    fs::create_directories(home.home("Pictures"));
    fs::create_directories(home.home("aaa"));
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the file system is created.
    std::ofstream(home.configHome() + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    add("Local",
        peru::newObject<peru::win32::CFileSystem>(tree_testing::steadyVolumeSources()));
    // The desktop is the only root and opens at once: home, the user
    // folders and the computer keep the desktop's order; the trash holds no
    // file-system folders and is left out.
    wxTreeItemIdValue cookie;
    wxTreeItemId desktop = tree->GetFirstChild(tree->GetRootItem(), cookie);
    ASSERT_TRUE(desktop.IsOk());
    // Checked before `childLabels`, which expands the item itself and would hide a desktop that
    // had stayed closed.
    EXPECT_TRUE(tree->IsExpanded(desktop));
    EXPECT_EQ((std::vector<std::string>{"Home", "Pictures", "Computer"}), childLabels(desktop));
    // Below home, local folders sort by name.
    std::vector<std::string> inHome = childLabels(child(desktop, "Home"));
    // Guards the `end() - 2` below. Only the last two are compared, as home may list other entries
    // ahead of its local folders. "aaa" before "Pictures" shows that case is ignored: by bytes,
    // "P" sorts before "a".
    ASSERT_GE(inHome.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"aaa", "Pictures"}),
              std::vector<std::string>(inHome.end() - 2, inHome.end()));
}

TEST_F(CFilesFoldersTreeCtrlTest, FoldersAreListedOnFirstExpansionAndSortByName) {
    for (const char* name : {"top/10", "top/2", "top/b", "top/A", "top/empty", "top/2/deep"})
        folder(name);
    temp.write("top/file.txt", "not listed");
    add("Local", rooted({temp.path("top")}));
    wxTreeItemId top = child(tree->GetRootItem(), "top");
    ASSERT_TRUE(top.IsOk());
    // Digits compare as numbers: as plain text "10" would come before "2". The file is absent, and
    // "deep" stays out as it lies one level further down.
    EXPECT_EQ((std::vector<std::string>{"2", "10", "A", "b", "empty"}), childLabels(top));
    wxTreeItemId empty = child(top, "empty");
    // The button shows before anyone has looked inside. Expanding finds no folders, takes the
    // button away and marks the item as populated.
    EXPECT_TRUE(tree->ItemHasChildren(empty));
    tree->Expand(empty);
    EXPECT_FALSE(tree->ItemHasChildren(empty));
    EXPECT_TRUE(tree->getItemData(empty)->populated);

    // Items that are not local folders below local folders keep their
    // listing order and come first.
    auto addCrafted = [&](const char* label, bool fileChild, int order) {
        // The tree control owns the data from `AppendItem` on and deletes it with the item.
        auto* data = new CFilesFoldersTreeCtrl::CItemData(0, uri(label));
        data->fileChild = fileChild;
        data->order = order;
        data->name = String(label);
        tree->AppendItem(empty, label, -1, -1, data);
    };
    // The items go in unsorted. "shell" (order 1) and "volume" (order 5) lead by order; "9" and
    // "12" follow by number. If order alone counted, "9" with order 0 would come first.
    addCrafted("9", true, 0);
    addCrafted("volume", false, 5);
    addCrafted("shell", false, 1);
    addCrafted("12", true, 1);
    tree->SortChildren(empty);
    EXPECT_EQ((std::vector<std::string>{"shell", "volume", "9", "12"}), childLabels(empty));
}

TEST_F(CFilesFoldersTreeCtrlTest, SelectURIFindsFoldersButNeverFavourites) {
    folder("top/Inner/deeper");
    folder("outside");
    add("Local", rooted({temp.path("top")}));
    P<peru::IValueStore> store =
        peru::newObject<peru::CXmlValueStore>(*peru::win32::toFileURI(temp.path("fav.xml"), false));
    store->setBool(u"firststart", false);
    tree->addFavoritesFileSystem(String("Favorites"), store);
    P<peru::CFavoritesFileSystem> favorites = tree->getFavorites();
    ASSERT_TRUE(favorites);
    ASSERT_TRUE(favorites->addFavoriteFolder(uri("outside").get()));
    ASSERT_TRUE(favorites->addFavoriteFolder(uri("top/Inner").get()));
    // It has no roots, so it brings no folder that `selectURI` could find.
    tree->addFileSystem(String("rebuild"), rooted({}), icons, false);

    const std::string inner = treeTextOf(uri("top/Inner/deeper").get());
    ASSERT_TRUE(tree->selectURI(uri("top/Inner/deeper").get()));
    EXPECT_EQ(inner, selectedText());
    // The text of a folder URI ends in a slash. Without it the same folder must be found, and the
    // selection still reports the form with the slash.
    std::string withoutSlash = inner.substr(0, inner.size() - 1);
    ASSERT_TRUE(tree->selectURI(peru::makeURI(peru::win32::fromUTF8Bytes(withoutSlash)).get()));
    EXPECT_EQ(inner, selectedText());
    // "inner" differs from "Inner" only in case, and names are matched exactly. "outside" exists
    // on disk and as a favourite but under no root of "Local", so it is not found.
    EXPECT_FALSE(tree->selectURI(uri("top/inner/deeper").get()));
    EXPECT_FALSE(tree->selectURI(uri("outside").get()));
    // The favourite's folder is found in the real file system's branch.
    ASSERT_TRUE(tree->selectURI(uri("top/Inner").get()));
    // "Local" has index 1 although it was added first, since the favourites stand before it.
    EXPECT_EQ(1, tree->getItemData(tree->GetSelection())->fileSystemIndex);
    EXPECT_TRUE(tree->expandToURI(uri("top/Inner").get()));
    EXPECT_TRUE(tree->IsExpanded(tree->GetSelection()));

    // The first root skips the favourites.
    tree->selectFirstRoot();
    EXPECT_EQ("Local", tree->GetItemText(tree->GetSelection()).utf8_string());
}

TEST_F(CFilesFoldersTreeCtrlTest, ARunOfSelectionsPublishesOnlyTheLast) {
    for (const char* name : {"top/a", "top/b", "top/c", "top/d", "top/e"})
        folder(name);
    add("Local", rooted({temp.path("top")}));
    wxTreeItemId top = child(tree->GetRootItem(), "top");
    // Called for its side effect: it expands "top", so that the Down key walks through the five
    // folders below it.
    childLabels(top);
    tree->SetFocus();
    tree->SelectItem(top);
    // Lets the selection of "top" be published first, so that it cannot be mistaken for part of
    // the run that follows.
    runMainLoopFor(std::chrono::milliseconds(600));
    listener.calls.clear();

    // Five moves down by key, well within 400 ms of each other.
    wxUIActionSimulator input;
    for (int i = 0; i < 5; ++i) {
        input.Char(WXK_DOWN);
        runMainLoopFor(std::chrono::milliseconds(30));
    }
    ASSERT_TRUE(runMainLoopUntil([&] { return !listener.published().empty(); },
                                 std::chrono::milliseconds(2000)));
    // Waits on after the first publication, so that a second one would still be caught.
    runMainLoopFor(std::chrono::milliseconds(500));
    // Each move tells an empty folder at once, so five moves give five bare "folder:" lines. The
    // count needs the whole string to match, so the published line with a URI is not included.
    EXPECT_EQ(5, std::count(listener.calls.begin(), listener.calls.end(), "folder:"));
    EXPECT_EQ((std::vector<std::string>{"fileSystem", "folder:" + treeTextOf(uri("top/e").get()),
                                        "states:0", "path:/top/e"}),
              listener.published());
}

TEST_F(CFilesFoldersTreeCtrlTest, VolumeChangesFromAnotherThreadRebuildAndKeepTheSelection) {
    folder("top/kept");
    P<CRootedFileSystem> local = rooted({temp.path("top")});
    add("Local", local);
    ASSERT_TRUE(tree->selectURI(uri("top/kept").get()));
    runMainLoopFor(std::chrono::milliseconds(600));
    // A rebuild creates new items, so a changed id for the same folder shows that it has happened.
    const wxTreeItemId before = tree->GetSelection();

    listener.calls.clear();
    // The thread has ended before the main loop runs; the wait below gives the tree time to act on
    // the report in the GUI thread.
    std::thread([&] { local->notifyVolumeChange(nullptr, true); }).join();
    ASSERT_TRUE(runMainLoopUntil([&] { return tree->GetSelection() != before; }));
    EXPECT_EQ(treeTextOf(uri("top/kept").get()), selectedText());

    // The folder shown is still there: the listeners keep what they show.
    std::thread([&] { local->notifyVolumeChange(nullptr, false); }).join();
    wxTheApp->ProcessPendingEvents();
    runMainLoopFor(std::chrono::milliseconds(600));
    EXPECT_EQ(treeTextOf(uri("top/kept").get()), selectedText());
    // Compares the raw calls, not `published`, so even an empty folder told to the listener would
    // fail. The list was cleared before the first report, so both reports are covered.
    EXPECT_EQ(std::vector<std::string>{}, listener.calls) << "volume came and went elsewhere";

    // The folder went with the volume: no file system is current.
    fs::remove(temp.path("top/kept"));
    std::thread([&] { local->notifyVolumeChange(nullptr, false); }).join();
    ASSERT_TRUE(runMainLoopUntil([&] {
        return std::count(listener.calls.begin(), listener.calls.end(), "fileSystem:none") == 1;
    }));

    // A report of a file system removed meanwhile changes nothing.
    std::thread([&] { local->notifyVolumeChange(nullptr, true); }).join();
    // No events are processed between the report and the removal, so the report is handled when
    // its file system has already left the tree. `local` keeps the object alive meanwhile.
    tree->removeFileSystem(local.get(), icons.get());
    runMainLoopFor(std::chrono::milliseconds(100));
    EXPECT_EQ(0u, tree->GetCount());
}

TEST_F(CFilesFoldersTreeCtrlTest, ListingErrorsAreLoggedAndLinkLoopsOpenOneLevelAtATime) {
    // "hidden" gives the folder real content, so an empty listing can only come from the error.
    folder("top/unreadable/hidden");
    folder("top/a");
    // The link leads back to "top", so listing ahead without a limit would never end.
    fs::create_directory_symlink(temp.path("top"), temp.path("top/a/loop"));
    P<CRootedFileSystem> local = rooted({temp.path("top")});
    local->failing.push_back(temp.path("top/unreadable"));
    add("Local", local);
    P<CRecordingLog> log = peru::newObject<CRecordingLog>();
    peru::getLogManager()->addLog(u"common_wx_filedialog", log.get());

    wxTreeItemId top = child(tree->GetRootItem(), "top");
    EXPECT_EQ((std::vector<std::string>{"a", "unreadable"}), childLabels(top));
    wxTreeItemId unreadable = child(top, "unreadable");
    tree->Expand(unreadable);
    // A failed listing counts as done, and the expand button goes as for an empty folder.
    EXPECT_TRUE(tree->getItemData(unreadable)->populated);
    EXPECT_FALSE(tree->ItemHasChildren(unreadable));
    // Detached before the ASSERT below, which may leave the test early and would otherwise leave
    // this log registered with the shared manager.
    peru::getLogManager()->removeLog(u"common_wx_filedialog", log.get());
    ASSERT_EQ(1u, log->lines.size());
    EXPECT_NE(std::string::npos, log->lines[0].find("cannot list this folder"));

    EXPECT_EQ(std::vector<std::string>{"loop"}, childLabels(child(top, "a")));
    wxTreeItemId loop = child(child(top, "a"), "loop");
    ASSERT_TRUE(loop.IsOk());
    // Checked before `childLabels` expands the link. Afterwards the link shows the same folders as
    // "top", while its own "a" is still unlisted.
    EXPECT_EQ(0u, tree->GetChildrenCount(loop));
    EXPECT_EQ((std::vector<std::string>{"a", "unreadable"}), childLabels(loop));
    EXPECT_EQ(0u, tree->GetChildrenCount(child(loop, "a")));
    ASSERT_TRUE(tree->selectURI(uri("top/a/loop/a/loop/a/").get()));
    // The selected path keeps its links: resolved, it would read "top/a".
    EXPECT_EQ(treeTextOf(uri("top/a/loop/a/loop/a").get()), selectedText());
    EXPECT_FALSE(tree->selectURI(uri("top/a/loop/a/loop/missing").get()));
}

TEST_F(CFilesFoldersTreeCtrlTest, NamesThatAreNotUTF8ShowAndSelect) {
    folder("top");
    // Both show as "caf\uFFFD"; each is found again by its own URI.
    const std::vector<std::string> odd = {temp.path("top/caf\xE9"), temp.path("top/caf\xFF")};
    for (const std::string& path : odd)
        ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));
    add("Local", rooted({temp.path("top")}));
    wxTreeItemId top = child(tree->GetRootItem(), "top");
    ASSERT_EQ((std::vector<std::string>{"caf\xEF\xBF\xBD", "caf\xEF\xBF\xBD"}),
              childLabels(top));
    wxTreeItemIdValue cookie;
    // Walked by cookie, because `child` would return the first of the two equal labels both times.
    std::vector<wxTreeItemId> items = {tree->GetFirstChild(top, cookie)};
    items.push_back(tree->GetNextChild(top, cookie));
    std::vector<std::string> paths;
    for (const wxTreeItemId& item : items) {
        P<IURI> itemURI = tree->getItemData(item)->uri;
        paths.push_back(peru::win32::toLocalPath(itemURI.get()));
        ASSERT_TRUE(tree->selectURI(itemURI.get()));
        // Comparing items, not labels, catches a selection that landed on the twin.
        EXPECT_EQ(item, tree->GetSelection());
    }
    // Equal labels give no fixed order, so the paths are sorted before comparing; E9 sorts before
    // FF, as in `odd`.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(odd, paths);
    for (const std::string& path : odd) {
        SCOPED_TRACE(path);
        // A URI made apart from the tree, and its stored text read back.
        P<IURI> fresh = peru::win32::toFileURI(path, true);
        // The escaped text must carry the odd byte through, or the URI read back would name
        // another folder.
        P<IURI> stored = peru::makeURI(fresh->toEscapedString());
        for (const P<IURI>& uri : {fresh, stored}) {
            // Clears the last match, so that a selection left over from the previous round cannot
            // pass the check.
            tree->UnselectAll();
            ASSERT_TRUE(tree->selectURI(uri.get()));
            EXPECT_EQ(path, peru::win32::toLocalPath(tree->getItemData(tree->GetSelection())->uri.get()));
        }
    }
}

TEST_F(CFilesFoldersTreeCtrlTest, ManySubFoldersLoadEachIconOnce) {
    const int count = 10000;
    folder("many");
    for (int i = 0; i < count; ++i)
        fs::create_directory(temp.path("many/" + std::to_string(i)));
    P<CCountingIconFactory> counting = peru::newObject<CCountingIconFactory>();
    tree->addFileSystem(String("Local"), rooted({temp.path("many")}), counting, false);
    wxTreeItemId many = child(tree->GetRootItem(), "many");
    tree->Expand(many);
    // False counts direct children only.
    ASSERT_EQ(size_t(count), tree->GetChildrenCount(many, false));
    for (const auto& [uri, loads] : counting->loads)
        EXPECT_EQ(1, loads) << uri;
    // The loop above would also pass with 10000 different icons loaded once each; this bound makes
    // the folders share theirs.
    EXPECT_LE(counting->loads.size(), 4u);
    wxTreeItemIdValue cookie;
    wxTreeItemId first = tree->GetFirstChild(many, cookie);
    // A directory is read in no fixed order, so "0" and "1" in front show that the long list was
    // sorted.
    EXPECT_EQ("0", tree->GetItemText(first).utf8_string());
    EXPECT_EQ("1", tree->GetItemText(tree->GetNextChild(many, cookie)).utf8_string());
}

}  // namespace
}  // namespace files_folders_tree_ctrl_test
}  // namespace common::components::wx
