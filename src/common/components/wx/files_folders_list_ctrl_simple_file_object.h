// common/components/wx/files_folders_list_ctrl_simple_file_object.h: a
// fetched entry seen as a file object, for the dialog's filters.
#pragma once

#include "common/components/wx/files_folders_list_ctrl.h"
#include "peru/i_file_object.h"

namespace common::components::wx {

/// Made by the list for one filter question, before the entry has a row:
/// answers from the entry, read-only (its setters do nothing). GUI thread.
class CFilesFoldersListCtrl::CSimpleFileObject : public peru::CObject,
                                                 public virtual peru::IFileObject {
public:
    explicit CSimpleFileObject(const peru::P<CFilesFoldersListCtrlThreadItem>& entry)
        : m_entry(entry) {}

    int32_t getKind() override {
        return m_entry->isFolder() ? peru::kFileObjectFolder : peru::kFileObjectFile;
    }
    bool isFile() override { return !m_entry->isFolder(); }
    bool isFolder() override { return m_entry->isFolder(); }
    bool hasSubFolders() override { return false; }
    bool isFileSystemAncestor() override { return false; }
    bool isHidden() override { return false; }
    bool isReadOnly() override { return false; }
    int64_t getSize() override { return m_entry->getSize(); }
    int64_t getCreationTime() override { return m_entry->getTime(); }
    int64_t getLastAccessTime() override { return m_entry->getTime(); }
    int64_t getLastWriteTime() override { return m_entry->getTime(); }
    peru::String getDisplayName() override { return m_entry->getName(); }
    peru::P<peru::IURI> getURI() override { return m_entry->getURI(); }
    int32_t getAttributes() override { return 0; }
    void setAttributes(int32_t) override {}
    void setCreationTime(int64_t) override {}
    void setLastAccessTime(int64_t) override {}
    void setLastWriteTime(int64_t) override {}
    peru::String getTypeName() override { return m_entry->getTypeName(); }
    peru::P<peru::IIcon> getIcon(bool) override { return nullptr; }
    peru::P<peru::IURI> getIconURI(bool open) override {
        return open ? m_entry->getOpenIconURI() : m_entry->getClosedIconURI();
    }

private:
    peru::P<CFilesFoldersListCtrlThreadItem> m_entry;
};

}  // namespace common::components::wx
