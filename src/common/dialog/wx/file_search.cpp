// common/dialog/wx/file_search.cpp
#include "common/dialog/wx/file_search.h"

#include "peru/exception.h"
#include "peru/file_system_manager.h"
#include "peru/uri.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {

peru::String componentOrNull(bool present, const peru::String& value) {
    return present ? value : peru::String(peru::SNull());
}

/// The same URI with "/" appended to its path.
peru::P<peru::IURI> inFolderForm(peru::IURI* uri) {
    // A local folder's URI comes from its path's bytes, which a name that is
    // not UTF-8 needs; the decoded path would lose them.
    if (uri->isScheme(u"file"))
        return peru::win32::toFileURI(peru::win32::toLocalPath(uri), true);
    return peru::makeURI(componentOrNull(uri->hasScheme(), uri->getScheme()), uri->getPath() + u"/",
                         componentOrNull(uri->hasHost(), uri->getHost()),
                         componentOrNull(uri->hasPort(), uri->getPortText()),
                         componentOrNull(uri->hasUserInfo(), uri->getUserInfo()),
                         componentOrNull(uri->hasQuery(), uri->getQuery()),
                         componentOrNull(uri->hasFragment(), uri->getFragment()));
}

/// A folder's identity for the cycle check: its resolved local path, or the
/// URI text where it has none.
std::string folderKey(peru::IURI* folder) {
    if (peru::win32::isFileURI(folder)) {
        std::string resolved = peru::win32::os::resolvedPath(peru::win32::toLocalPath(folder));
        if (!resolved.empty())
            return resolved;
    }
    return peru::win32::toUTF8Bytes(folder->toUTF8String());
}

}  // namespace

peru::P<peru::IURI> CPlainFileSearchState::popFolder() {
    if (folders.empty())
        return nullptr;
    peru::P<peru::IURI> folder = folders.back();
    folders.pop_back();
    return folder;
}

void CPlainFileSearchState::pushFolder(peru::IURI* folder) { folders.emplace_back(folder); }

void CPlainFileSearchState::addFoundFile(peru::IURI* file) { found.emplace_back(file); }

void CPlainFileSearchState::addUnreadableFolder(peru::IURI* folder) {
    unreadable.emplace_back(folder);
}

CFileSearch::CFileSearch(IFileSearchState& state, const wxArrayString& extensions)
    : m_state(state) {
    for (const wxString& extension : extensions)
        m_extensions.Add(wxString(extension.wc_str()));
}

void CFileSearch::run(const std::function<bool()>& stop) {
    while (!stop()) {
        peru::P<peru::IURI> folder = m_state.popFolder();
        if (!folder)
            break;
        if (!folder->isFolder())
            folder = inFolderForm(folder.get());
        if (folder->isScheme(u"shellid")) {
            try {
                folder = peru::win32::toFileURI(folder.get());
            } catch (const peru::CError&) {
                continue;  // a shell item without a path has no files to collect
            }
        }
        listFolder(folder.get());
    }
}

void CFileSearch::listFolder(peru::IURI* folder) {
    if (!m_listedFolders.insert(folderKey(folder)).second)
        return;
    try {
        peru::P<peru::IFileObjectCursor> cursor =
            peru::getFileSystemManager()->createFolderCursor(folder, peru::String(peru::SNull()));
        while (cursor->moveToNext()) {
            peru::P<peru::IURI> entry = cursor->getURI();
            if (cursor->isFolder())
                m_state.pushFolder(entry.get());
            else if (isWanted(entry.get()))
                m_state.addFoundFile(entry.get());
        }
    } catch (const peru::CException&) {
        // One folder the user may not read (lost+found, another user's) must not cost the
        // files of all the others; the folder is named to the person instead.
        m_state.addUnreadableFolder(folder);
    }
}

bool CFileSearch::isWanted(peru::IURI* file) const {
    if (m_extensions.empty())
        return true;
    peru::String extension = file->getExtension();
    if (extension->isNull())
        extension = u"";
    peru::String lowered = extension->toLowerCase();
    return m_extensions.Index(wxutil::toWxString(lowered), true) != wxNOT_FOUND;
}

}  // namespace common::dialog::wx
