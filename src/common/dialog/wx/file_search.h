// common/dialog/wx/file_search.h: the file collector's depth-first search of
// folders, apart from its thread and dialog.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wx/arrstr.h>

#include "common_dialog_wx_export.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace common::dialog::wx {

/// The folder stack and the found list a search works on; the file
/// collector's dialog holds them under its lock.
class COMMON_DIALOG_WX_EXPORT IFileSearchState {
public:
    virtual ~IFileSearchState() = default;
    /// The last folder of the stack, removed; null when it is empty.
    virtual peru::P<peru::IURI> popFolder() = 0;
    virtual void pushFolder(peru::IURI* folder) = 0;
    virtual void addFoundFile(peru::IURI* file) = 0;
    /// A folder whose listing failed; the search went on without it.
    virtual void addUnreadableFolder(peru::IURI* folder) = 0;
};

/// A search state over plain lists, for a search that runs on its maker's
/// thread without a dialog; no lock.
class COMMON_DIALOG_WX_EXPORT CPlainFileSearchState : public IFileSearchState {
public:
    peru::P<peru::IURI> popFolder() override;
    void pushFolder(peru::IURI* folder) override;
    void addFoundFile(peru::IURI* file) override;
    void addUnreadableFolder(peru::IURI* folder) override;

    std::vector<peru::P<peru::IURI>> folders;
    std::vector<peru::P<peru::IURI>> found;
    std::vector<peru::P<peru::IURI>> unreadable;
};

/// Takes folders from the end of the state's stack until it is empty,
/// lists each through the file system manager once (a folder reached again
/// through a link is skipped), pushes its subfolders and adds its files
/// whose lower-case extension is in the list (every file for an empty
/// list). A folder the file system cannot list (no permission, gone, a
/// failure midway) goes to the state's unreadable folders, keeping what its
/// listing gave before the failure, and the search goes on. Confined to the
/// thread that runs it; raises nothing of the file system's.
class COMMON_DIALOG_WX_EXPORT CFileSearch {
public:
    /// `extensions` is copied deeply, so the search may run on another
    /// thread than its maker.
    CFileSearch(IFileSearchState& state, const wxArrayString& extensions);

    /// Searches until the stack is empty or `stop` answers true (asked
    /// before each folder).
    void run(const std::function<bool()>& stop);

private:
    void listFolder(peru::IURI* folder);
    bool isWanted(peru::IURI* file) const;

    IFileSearchState& m_state;
    wxArrayString m_extensions;
    std::set<std::string> m_listedFolders;
};

}  // namespace common::dialog::wx
