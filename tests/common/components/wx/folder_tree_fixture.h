// The folder tree's tests share this: the platform's file system rooted at
// chosen folders (and a remote variant), a listener that writes down what
// the tree tells it, a tree that records its context menus and message
// boxes, and a fixture showing the tree in a frame over a temporary folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "common/components/wx/files_folders_tree_ctrl.h"
#include "common/components/wx/i_quick_file_system_navigator_item.h"
#include "peru/cast.h"
#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/i_remote_file_system.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace common::components::wx::tree_testing {

inline std::string textOf(const peru::IURI* uri) {
    return uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>";
}

/// Volume sources that stay as they are: a copy of the mount table, taken
/// once. Other programs mount and unmount while the tests run (the platform
/// file system's own watch test does), and the tree rebuilds itself on each
/// change: the items a test holds would go from under it.
inline const peru::win32::SVolumeSources& steadyVolumeSources() {
    static const lumi_test::CTempFolder folder;
    static const peru::win32::SVolumeSources sources = [] {
        peru::win32::SVolumeSources copy;
        folder.write("mountinfo", lumi_test::readBytes(copy.mountTable));
        copy.mountTable = folder.path("mountinfo");
        return copy;
    }();
    return sources;
}

/// The platform's file system with the given folders as its roots.
class CRootedFileSystem : public peru::win32::CFileSystem {
public:
    explicit CRootedFileSystem(std::vector<std::string> roots)
        : CFileSystem(steadyVolumeSources()), m_roots(std::move(roots)) {}
    peru::P<peru::IConstArray> getRootObjects() override {
        peru::P<peru::CConstArray> uris = peru::CConstArray::create();
        for (const std::string& root : m_roots)
            uris->add(peru::win32::toFileURI(root, true).get());
        return uris;
    }
    /// Folders whose listing raises, as a file system that cannot read them.
    std::vector<std::string> failing;
    peru::P<peru::IFileObjectCursor> createShellFolderCursor(const peru::IURI* uri) override {
        for (const std::string& path : failing) {
            if (peru::win32::toLocalPath(uri) == path)
                throw peru::CError(peru::String(u"cannot list this folder"));
        }
        return CFileSystem::createShellFolderCursor(uri);
    }

private:
    std::vector<std::string> m_roots;
};

/// A rooted file system that must be connected first. `connect` answers
/// `answer` (0 connects) or raises when `raises` is set.
class CRemoteRootedFileSystem : public CRootedFileSystem, public virtual peru::IRemoteFileSystem {
public:
    CRemoteRootedFileSystem(std::vector<std::string> roots, bool connected)
        : CRootedFileSystem(std::move(roots)), m_connected(connected) {}
    bool isConnected() override { return m_connected; }
    int32_t connect(void* parentWindow) override {
        ++connects;
        lastParent = parentWindow;
        if (raises)
            throw peru::CError(peru::String(u"the server did not answer"));
        m_connected = answer == 0;
        return answer;
    }

    int32_t answer = -1;
    bool raises = false;
    int connects = 0;
    void* lastParent = nullptr;

private:
    bool m_connected;
};

/// Writes down what the tree tells its listeners, one line per call.
class CRecordingListener : public IFilesFoldersTreeCtrlListener {
public:
    void fileSystemChanged(peru::IFileSystem* fileSystem, peru::IIconFactory*) override {
        calls.push_back(fileSystem ? "fileSystem" : "fileSystem:none");
    }
    void folderSelected(peru::IURI* uri) override {
        calls.push_back("folder:" + (uri->isEmpty() ? std::string() : textOf(uri)));
    }
    void selectionStatesChanged(peru::IArray* states) override {
        calls.push_back("states:" + std::to_string(states->getCount()));
        lastStates.clear();
        for (int32_t i = 0; i < states->getCount(); ++i) {
            auto* state =
                peru::cast<IFilesFoldersCtrlListenerBase::CItemUriSelectionState>(states->get(i));
            lastStates.push_back(peru::win32::toUTF8Bytes(state->getURI()->getName()) + "=" +
                                 std::to_string(state->getState()));
        }
    }
    void navigatorPathChanged(peru::IArray* path) override {
        std::string line = "path:";
        for (int32_t i = 0; i < path->getCount(); ++i) {
            auto* item = peru::cast<IQuickFileSystemNavigatorItem>(path->get(i));
            line += "/" + peru::win32::toUTF8Bytes(item->getName());
        }
        calls.push_back(line);
    }
    bool allowContextMenu(int32_t, int32_t, peru::IURI*) override { return allowMenu; }

    /// The calls other than the empty folder told at each change.
    std::vector<std::string> published() const {
        std::vector<std::string> kept;
        for (const std::string& call : calls) {
            if (call != "folder:")
                kept.push_back(call);
        }
        return kept;
    }
    std::vector<std::string> calls;
    /// The entries of the last `selectionStatesChanged`: "name=state".
    std::vector<std::string> lastStates;
    bool allowMenu = true;
};

/// The tree, writing down each context menu ("id:label" per item) and
/// message box ("caption|text") it shows; with `realWindows` they are also
/// shown for a person (or xdotool) to answer.
class CRecordingTree : public CFilesFoldersTreeCtrl {
public:
    using CFilesFoldersTreeCtrl::CFilesFoldersTreeCtrl;

    std::vector<std::vector<std::string>> menus;
    std::vector<std::string> messages;
    bool realWindows = false;
    /// With `realWindows`, called every second while the real menu is shown,
    /// with the menu's screen position, until the menu closes: one attempt
    /// at picking an item may come before the menu takes the pointer.
    std::function<void(const wxPoint&)> whileMenuShown;

protected:
    void popUpMenu(wxMenu& menu, const wxPoint& at) override {
        std::vector<std::string> items;
        for (const wxMenuItem* item : menu.GetMenuItems())
            items.push_back(std::to_string(item->GetId()) + ":" +
                            item->GetItemLabelText().utf8_string());
        menus.push_back(items);
        if (!realWindows)
            return;
        wxTimer attempt;
        const wxPoint screenAt = ClientToScreen(at);
        attempt.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (whileMenuShown)
                whileMenuShown(screenAt);
        });
        attempt.Start(1000);
        CFilesFoldersTreeCtrl::popUpMenu(menu, at);
    }
    void showMessage(const wxString& message, const wxString& caption, long style) override {
        messages.push_back(caption.utf8_string() + "|" + message.utf8_string());
        if (realWindows)
            CFilesFoldersTreeCtrl::showMessage(message, caption, style);
    }
};

/// A shown frame holding the tree, with `listener` registered.
class CFolderTreeTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "tree", wxDefaultPosition, wxSize(400, 500));
        tree = new CRecordingTree(m_frame, wxID_ANY);
        tree->addListener(&listener);
        m_frame->Show();
        ASSERT_TRUE(peru::testing::runMainLoopUntil([this] { return m_frame->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // The frame goes at the next idle time, and a timer of its control may
        // fire before that: it must not reach the listener, which goes now.
        tree->removeListener(&listener);
        m_frame->Destroy();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(20));
    }

    std::string folder(const std::string& name) {
        std::filesystem::create_directories(temp.path(name));
        return temp.path(name);
    }
    peru::P<peru::IURI> uri(const std::string& name, bool asFolder = true) {
        return peru::win32::toFileURI(temp.path(name), asFolder);
    }
    /// Labels of the children of `item`, listing them first when needed.
    std::vector<std::string> childLabels(const wxTreeItemId& item) {
        if (tree->ItemHasChildren(item) && item != tree->GetRootItem())
            tree->Expand(item);
        std::vector<std::string> labels;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie)) {
            labels.push_back(tree->GetItemText(child).utf8_string());
        }
        return labels;
    }
    wxTreeItemId child(const wxTreeItemId& item, const std::string& label) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId at = tree->GetFirstChild(item, cookie); at.IsOk();
             at = tree->GetNextChild(item, cookie)) {
            if (tree->GetItemText(at).utf8_string() == label)
                return at;
        }
        return wxTreeItemId();
    }
    peru::P<CRootedFileSystem> rooted(std::vector<std::string> roots) {
        return peru::newObject<CRootedFileSystem>(std::move(roots));
    }
    void add(const char* name, const peru::P<peru::IFileSystem>& fileSystem) {
        tree->addFileSystem(peru::String(name), fileSystem, icons, false);
    }
    std::string selectedText() { return textOf(tree->getSelectedURI(true).get()); }

    lumi_test::CTempFolder temp;
    peru::P<peru::IIconFactory> icons = peru::getIconFactory();
    CRecordingListener listener;
    CRecordingTree* tree = nullptr;

private:
    wxFrame* m_frame = nullptr;
};

}  // namespace common::components::wx::tree_testing
