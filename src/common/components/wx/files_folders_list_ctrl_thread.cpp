#include "common/components/wx/files_folders_list_ctrl_thread.h"

#include "peru/i_file_object.h"

namespace common::components::wx {

using peru::P;

CFilesFoldersListCtrlThread::CFilesFoldersListCtrlThread(
    const P<CFilesFoldersListCtrlThreadListenerBridge>& listener,
    const P<peru::IFileSystem>& fileSystem, const peru::IURI* folder, bool includeFolders,
    int64_t generation)
    : wxThread(wxTHREAD_DETACHED), m_includeFolders(includeFolders), m_listener(listener),
      m_folder(folder ? folder->clone() : nullptr), m_fileSystem(fileSystem),
      m_generation(generation) {}

wxThread::ExitCode CFilesFoldersListCtrlThread::Entry() {
    // The thread's boundary: every error becomes a report to the list.
    try {
        walk();
    } catch (const peru::CException& error) {
        // The entries gathered so far still reach the list, then the error:
        // one report, since the list may go as soon as a fetch has ended.
        m_listener->fetchFailed(error, m_generation, true);
    } catch (...) {
        m_listener->fetchFailed(peru::CError(peru::String(u"unknown error in file fetcher thread")),
                                m_generation, false);
    }
    return nullptr;
}

void CFilesFoldersListCtrlThread::walk() {
    if (TestDestroy() || !m_fileSystem || !m_folder) {
        m_listener->fetchCancelled(m_generation);
        return;
    }
    P<peru::IFileObjectCursor> cursor = m_fileSystem->createShellFolderCursor(m_folder.get());
    if (!cursor || TestDestroy()) {
        m_listener->fetchCancelled(m_generation);
        return;
    }
    for (;;) {
        if (!cursor->moveToNext()) {
            m_listener->fetchFinished(m_generation);
            return;
        }
        // A cancel drops what is not yet posted: no last batch, no sort.
        if (TestDestroy()) {
            m_listener->fetchCancelled(m_generation);
            return;
        }
        bool keep = false;
        P<CFilesFoldersListCtrlThreadItem> item = makeItem(cursor.get(), keep);
        if (!keep)
            continue;
        if (TestDestroy()) {
            m_listener->fetchCancelled(m_generation);
            return;
        }
        m_listener->itemFetched(item);
    }
}

P<CFilesFoldersListCtrlThreadItem>
CFilesFoldersListCtrlThread::makeItem(peru::IFileObjectCursor* cursor, bool& keep) {
    // Sub-folders are left out without reading their status when unwanted.
    keep = false;
    if (cursor->isFolder() && !m_includeFolders)
        return nullptr;
    P<peru::IFileObject> entry = cursor->getFileObject();
    const bool container = entry->isFolder();
    if (container && (!m_includeFolders || !entry->isFileSystemAncestor()))
        return nullptr;
    P<CFilesFoldersListCtrlThreadItem> item =
        peru::newObject<CFilesFoldersListCtrlThreadItem>(m_generation);
    item->setName(entry->getDisplayName());
    item->setURI(entry->getURI());
    item->setOpenIconURI(cursor->getIconURI(true));
    item->setClosedIconURI(cursor->getIconURI(false));
    item->setFolder(container);
    item->setSize(container ? -1 : entry->getSize());
    item->setTime(container ? 0 : entry->getLastWriteTime());
    item->setTypeName(entry->getTypeName());
    keep = true;
    return item;
}

}  // namespace common::components::wx
