// Tests of the folder tree's check boxes over a real temporary tree, with
// the file list played by the test (its check marks are reported to the
// tree, the tree's answers recorded): clicks on the boxes, spreading up and
// down, the picked URIs, presetting them, and folders without a box.
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "folder_tree_fixture.h"
#include "peru/array.h"
#include "support/pinned_home.h"

namespace common::components::wx {
namespace files_folders_tree_ctrl_check_marks_test {
namespace {

using peru::IURI;
using peru::P;
using peru::testing::runMainLoopFor;
using tree_testing::textOf;

class CFolderTreeCheckMarksTest : public tree_testing::CFolderTreeTest {
protected:
    /// top: A (a.txt, sub with x.txt), B (only.txt), C (one.txt, two.txt)
    /// and z.txt; shown with boxes.
    void showTree() {
        for (const char* name : {"top/A/sub", "top/B", "top/C"})
            folder(name);
        for (const char* name : {"top/A/a.txt", "top/A/sub/x.txt", "top/B/only.txt",
                                 "top/C/one.txt", "top/C/two.txt", "top/z.txt"})
            temp.write(name, "x");
        tree->setCheckBoxes(true);
        add("Local", rooted({temp.path("top")}));
        top = child(tree->GetRootItem(), "top");
        childLabels(top);
        childLabels(child(top, "A"));
    }
    wxTreeItemId item(const std::string& path) {
        wxTreeItemId at = top;
        for (size_t start = 0; start < path.size();) {
            size_t end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            at = child(at, path.substr(start, end - start));
            start = end + 1;
        }
        return at;
    }
    /// "check state / box image" of the item: the image is the state + 1.
    std::string stateOf(const std::string& path) {
        const wxTreeItemId at = path.empty() ? top : item(path);
        return std::to_string(tree->getItemData(at)->checkState) + "/" +
               std::to_string(tree->GetItemState(at));
    }
    /// A real click on the item's box.
    void clickBox(const wxTreeItemId& at) {
        // The tree places its items when it is idle.
        wxRect rect;
        ASSERT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return tree->GetBoundingRect(at, rect, false); }));
        const int y = rect.y + rect.height / 2;
        for (int x = std::max(0, rect.x - 40); x < rect.x + rect.width; ++x) {
            int flags = 0;
            if (tree->HitTest(wxPoint(x, y), flags) == at &&
                (flags & wxTREE_HITTEST_ONITEMSTATEICON)) {
                wxUIActionSimulator input;
                input.MouseMove(tree->ClientToScreen(wxPoint(x + 3, y)));
                runMainLoopFor(std::chrono::milliseconds(50));
                input.MouseClick();
                runMainLoopFor(std::chrono::milliseconds(200));
                return;
            }
        }
        ADD_FAILURE() << "the item shows no box";
    }
    std::vector<std::string> checked() {
        std::vector<std::string> names;
        P<peru::IArray> uris = tree->getCheckedURIs();
        for (int32_t i = 0; i < uris->getCount(); ++i) {
            const IURI* uri = peru::cast<IURI>(uris->get(i));
            std::string name = peru::win32::toUTF8Bytes(uri->getPath());
            names.push_back(name.substr(name.find("/top/") + 5));
        }
        return names;
    }
    /// The file list shows `folder` and the user checks or unchecks `name`.
    void listChecks(const std::string& folderPath, const std::string& name, int32_t state) {
        tree->SelectItem(folderPath.empty() ? top : item(folderPath));
        const bool isFolder = name.back() == '/';
        const std::string path = "top/" + (folderPath.empty() ? "" : folderPath + "/") +
                                 (isFolder ? name.substr(0, name.size() - 1) : name);
        tree->entrySelected(state, uri(path, isFolder).get());
    }

    wxTreeItemId top;
};

TEST_F(CFolderTreeCheckMarksTest, ClickingABoxChecksTheSubTreeAndMarksTheParents) {
    showTree();
    EXPECT_EQ("0/1", stateOf("A"));
    clickBox(item("A"));
    EXPECT_EQ("1/2", stateOf("A"));
    EXPECT_EQ("1/2", stateOf("A/sub"));
    EXPECT_EQ("2/3", stateOf(""));
    // The list shows every entry of the clicked folder checked.
    EXPECT_EQ((std::vector<std::string>{"a.txt=1", "sub=1"}), listener.lastStates);
    EXPECT_EQ(std::vector<std::string>{"A/"}, checked());

    // Everything in top checked: top is checked, and given as itself.
    for (const char* name : {"B", "C"})
        clickBox(item(name));
    listChecks("", "z.txt", 1);
    EXPECT_EQ("1/2", stateOf(""));
    EXPECT_EQ(std::vector<std::string>{""}, checked());

    // A partly checked folder unchecks everything below it.
    listChecks("", "z.txt", 0);
    listChecks("A/sub", "x.txt", 0);
    EXPECT_EQ("2/3", stateOf("A"));
    EXPECT_EQ("0/1", stateOf("A/sub"));
    clickBox(item("A"));
    EXPECT_EQ("0/1", stateOf("A"));
    EXPECT_EQ("0/1", stateOf("A/sub"));
    EXPECT_EQ(0, tree->getItemData(item("A"))->checkedEntries->getCount());
    EXPECT_EQ((std::vector<std::string>{"B/", "C/"}), checked());
}

TEST_F(CFolderTreeCheckMarksTest, ChecksOfTheListSpreadToTheFolders) {
    showTree();
    listChecks("B", "only.txt", 1);
    EXPECT_EQ("1/2", stateOf("B"));
    EXPECT_EQ("2/3", stateOf(""));
    EXPECT_EQ(std::vector<std::string>{"B/"}, checked());
    listChecks("B", "only.txt", 0);
    EXPECT_EQ("0/1", stateOf("B"));
    EXPECT_EQ("0/1", stateOf(""));
    EXPECT_TRUE(checked().empty());

    listChecks("C", "one.txt", 1);
    EXPECT_EQ("2/3", stateOf("C"));
    EXPECT_EQ(std::vector<std::string>{"C/one.txt"}, checked());

    // A folder checked in the list checks its item and what is below it;
    // at one level folders come before files.
    listChecks("", "z.txt", 1);
    listChecks("", "A/", 1);
    EXPECT_EQ("1/2", stateOf("A"));
    EXPECT_EQ("1/2", stateOf("A/sub"));
    EXPECT_EQ((std::vector<std::string>{"A/", "C/one.txt", "z.txt"}), checked());
    // State 2 unchecks a folder but keeps its sub-tree; 0 takes it along.
    listChecks("", "A/", 2);
    EXPECT_EQ("1/2", stateOf("A/sub"));
    listChecks("", "A/", 1);
    listChecks("", "A/", 0);
    EXPECT_EQ("0/1", stateOf("A/sub"));

    // Selecting a folder publishes its entries, partly checked sub-folders
    // as state 2.
    listener.calls.clear();
    tree->SelectItem(item("B"));
    tree->SelectItem(top);
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return listener.published().size() >= 4; },
                                                std::chrono::milliseconds(2000)));
    EXPECT_EQ((std::vector<std::string>{"C=2", "z.txt=1"}), listener.lastStates);
}

TEST_F(CFolderTreeCheckMarksTest, PresetURIsCheckTheirFoldersAndSkipTheUnknown) {
    showTree();
    folder("elsewhere");
    P<peru::IArray> uris;
    peru::newArray(uris);
    for (const char* path : {"top/C", "top/missing", "elsewhere", "top/A/sub"})
        uris->add(uri(path).get());
    tree->setCheckedURIs(uris.get());
    EXPECT_EQ("1/2", stateOf("C"));
    EXPECT_EQ("1/2", stateOf("A/sub"));
    EXPECT_EQ("2/3", stateOf("A"));
    EXPECT_EQ((std::vector<std::string>{"A/sub/", "C/"}), checked());
    EXPECT_EQ(
        2, std::count_if(listener.calls.begin(), listener.calls.end(), [](const std::string& call) {
            return call.rfind("folder:file:", 0) == 0;
        }));
}

TEST_F(CFolderTreeCheckMarksTest, VirtualFoldersHaveNoBoxButPassTheStatesOn) {
    lumi_test::CPinnedHome home;
    std::filesystem::create_directories(home.home("Pictures/holiday"));
    std::ofstream(home.configHome() + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    tree->setCheckBoxes(true);
    add("Local", peru::newObject<peru::win32::CFileSystem>(tree_testing::steadyVolumeSources()));
    // The desktop is a shell folder; the user folders in it are folders of
    // the file system.
    wxTreeItemIdValue cookie;
    const wxTreeItemId desktop = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId pictures = child(desktop, "Pictures");
    ASSERT_TRUE(pictures.IsOk());
    EXPECT_EQ(wxTREE_ITEMSTATE_NONE, tree->GetItemState(desktop));
    EXPECT_EQ(1, tree->GetItemState(pictures));
    const P<IURI> picturesURI = peru::win32::toFileURI(home.home("Pictures"), true);
    tree->SelectItem(desktop);
    tree->entrySelected(1, picturesURI.get());
    EXPECT_EQ(2, tree->GetItemState(pictures));
    childLabels(pictures);
    EXPECT_EQ(2, tree->GetItemState(child(pictures, "holiday")));
    EXPECT_EQ(2, tree->getItemData(desktop)->checkState) << "passes through the shell folder";
    EXPECT_EQ(wxTREE_ITEMSTATE_NONE, tree->GetItemState(desktop));
    P<peru::IArray> picked = tree->getCheckedURIs();
    ASSERT_EQ(1, picked->getCount());
    EXPECT_EQ(textOf(picturesURI.get()), textOf(peru::cast<IURI>(picked->get(0))));

    // Without boxes the list's check marks change nothing.
    tree->setCheckBoxes(false);
    tree->entrySelected(0, picturesURI.get());
    EXPECT_EQ(1, tree->getItemData(pictures)->checkState);
}

}  // namespace
}  // namespace files_folders_tree_ctrl_check_marks_test
}  // namespace common::components::wx
